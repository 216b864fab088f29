#!/usr/bin/env python3
"""Draws a map file's terrain layer as a PNG, to look a map over by eye:
sea, land, ports by side and kind, place markers, and the AI zones
(entry zones thick, port zones thin).  Standard library only.
    tools/mapview/mapview.py MAPFILE OUT.png [--cell 6]
"""
import argparse
import struct
import sys
import zlib

SEA = (40, 80, 150)
MARK = (60, 100, 170)
LAND = (120, 150, 80)
PORT = {1: (255, 230, 0), 2: (230, 30, 30), 3: (255, 170, 0), 4: (160, 30, 120)}
MARKER = (240, 240, 240)
ENTRY = {1: (0, 255, 255), 2: (255, 255, 255), 3: (0, 255, 0), 4: (255, 0, 255)}
ZONE = (20, 20, 20)
PORTZONE = (255, 140, 140)


def ints(line):
    out = []
    for tok in line.split():
        try:
            out.append(int(tok))
        except ValueError:
            break
    return out


def read_map(path):
    lines = open(path).read().split("\n")
    w, h = ints(lines[0])[:2]
    grid = {}
    for x in range(1, w + 1):
        for y in range(1, h + 1):
            grid[(x, y)] = "mark" if x % 8 == 0 or y % 8 == 0 else "sea"
    ports, markers, zones = [], [], []
    i = 1
    start = None
    while True:
        v = ints(lines[i])
        i += 1
        if not v or v[0] == 0:
            break
        if v[0] != 1:
            continue
        _, code, x, y = v[:4]
        if 1 <= code <= 4:
            ports.append((code, x, y))
            grid[(x, y)] = "port"
        elif 8 <= code <= 57:
            grid[(x, y)] = ("land", code - 8)
        elif code == 60:
            if start is None:
                start = (x, y)
            else:
                (x0, y0), start = start, None
                if x0 != x or y0 == y:
                    for cx in range(x0, x + 1):
                        grid[(cx, y0)] = ("land", 0)
                else:
                    for cy in range(y0, y + 1):
                        grid[(x0, cy)] = ("land", 0)
        elif 101 <= code <= 120:
            markers.append((x, y))
            grid[(x, y)] = "marker"
    i += 3
    while i < len(lines):
        v = ints(lines[i])
        i += 1
        if not v or v[0] == 0:
            break
        zones.append(v[:11])
    return w, h, grid, ports, markers, zones


def read_bmp(path):
    """A 24-bit uncompressed BMP as rows of (r, g, b), top row first."""
    data = open(path, "rb").read()
    off = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    if bpp != 24:
        raise SystemExit("only 24-bit BMP sheets are drawn")
    stride = (w * 3 + 3) & ~3
    rows = []
    for r in range(abs(h)):
        src_row = (abs(h) - 1 - r) if h > 0 else r
        base = off + src_row * stride
        rows.append([(data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x]) for x in range(w)])
    return rows


def png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw_tiles(a, w, h, grid, ports):
    sheet = read_bmp(a.tiles)
    x0, y0, cw, ch = a.window or (1, 1, w, h)
    c = 42
    pix = [[SEA] * (cw * c) for _ in range(ch * c)]
    owners = {(x, y): code for code, x, y in ports}
    for cy in range(ch):
        for cx in range(cw):
            x, y = x0 + cx, y0 + cy
            kind = grid.get((x, y), "sea")
            if kind[0] == "land":
                t = kind[1]
                tx, ty = 43 * (t % 5), 43 * (t // 5)
                for py in range(c):
                    for px in range(c):
                        col = sheet[ty + py][tx + px]
                        if col != (255, 0, 255):
                            pix[cy * c + py][cx * c + px] = col
            elif (x, y) in owners:
                for py in range(10, 32):
                    for px in range(10, 32):
                        pix[cy * c + py][cx * c + px] = PORT[owners[(x, y)]]
    png(a.out, cw * c, ch * c, pix)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("map")
    ap.add_argument("out")
    ap.add_argument("--cell", type=int, default=6)
    ap.add_argument("--tiles", help="MR_ZEM.BMP of a built data folder: draw the land tiles (cell 42)")
    ap.add_argument("--window", nargs=4, type=int, metavar=("X0", "Y0", "W", "H"), help="cells to draw")
    a = ap.parse_args()
    w, h, grid, ports, markers, zones = read_map(a.map)
    if a.tiles:
        return draw_tiles(a, w, h, grid, ports)
    c = a.cell
    pix = [[SEA] * (w * c) for _ in range(h * c)]

    def fill(x, y, col, inset=0):
        for py in range((y - 1) * c + inset, y * c - inset):
            for px in range((x - 1) * c + inset, x * c - inset):
                pix[py][px] = col

    for (x, y), kind in grid.items():
        fill(x, y, LAND if kind[0] == "land" else MARK if kind == "mark" else SEA)
    for x, y in markers:
        fill(x, y, MARKER, c // 3)
    for code, x, y in ports:
        fill(x, y, PORT[code])

    def rect(x0, y0, x1, y1, col, thick):
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(w * c - 1, x1), min(h * c - 1, y1)
        for t in range(thick):
            for px in range(x0, x1 + 1):
                pix[min(y0 + t, h * c - 1)][px] = col
                pix[max(y1 - t, 0)][px] = col
            for py in range(y0, y1 + 1):
                pix[py][min(x0 + t, w * c - 1)] = col
                pix[py][max(x1 - t, 0)] = col

    for z in zones:
        n, size, x0, y0 = z[:4]
        if n <= 4:
            cols = (x0, x0 + 5)
            rect((cols[0] - 1) * c, (y0 - 1) * c, cols[1] * c - 1, (y0 + 5) * c - 1, ENTRY.get(z[9], ENTRY[1]), 2)
        elif size == 6:
            rect((x0 - 1) * c, (y0 - 1) * c, (x0 + 5) * c - 1, (y0 + 5) * c - 1, PORTZONE, 1)
        else:
            rect((x0 - 1) * c + 1, (y0 - 1) * c + 1, (x0 + size - 1) * c - 2, (y0 + size - 1) * c - 2, ZONE, 1)
    png(a.out, w * c, h * c, pix)


if __name__ == "__main__":
    sys.exit(main())
