#!/usr/bin/env python3
"""Map generator: rasterises the sea charts of charts.py into map files
"F<n>_OST.TXT" (size, ports, land, place markers, AI zones).

Developer tool, standard library only; its output is committed, so players
can edit the maps by hand afterwards.  Usage:
    tools/mapgen/mapgen.py [--out data/BAZE/ZEM] [MAPNUMBER ...]
"""
import argparse
import math
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import charts  # noqa: E402

SEA, LAND = 0, 1
NATIONS = {1: "USA", 2: "GERMANY", 3: "BRITAIN", 4: "JAPAN"}


class Map:
    def __init__(self, chart):
        self.chart = chart
        self.W, self.H = chart["size"]
        self.grid = [[SEA] * (self.W + 2) for _ in range(self.H + 2)]  # [y][x], 1-based
        self.ports = []      # dicts: x, y, code, name, faction, major
        self.markers = []    # (code, x, y)
        self.entries = {}    # nation -> (x0, y0, d)
        self.zones = []      # dicts: number, size, x0, y0, links, key, port
        self.berths = []

    def inside(self, x, y):
        return 1 <= x <= self.W and 1 <= y <= self.H

    def land(self, x, y):
        return self.inside(x, y) and self.grid[y][x] == LAND

    def sea(self, x, y):
        return self.inside(x, y) and self.grid[y][x] == SEA


# ---------------------------------------------------------------- geography

def cell_of(chart, lon, lat):
    lon0, lon1, lat0 = chart["lon0"], chart["lon1"], chart["lat0"]
    dlon = (lon1 - lon0) / chart["size"][0]
    dlat = chart.get("dlat") or dlon * math.cos(math.radians(lat0 - dlon * chart["size"][1] / 2))
    x = int((lon - lon0) / dlon) + 1
    y = int((lat0 - lat) / dlat) + 1
    return x, y, dlon, dlat


def point_in_poly(px, py, poly):
    inside = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi + 1e-12) + xi:
            inside = not inside
        j = i
    return inside


def raster_chart(m):
    chart = m.chart
    dlon = dlat = 1.0
    if chart["kind"] == "chart":
        _, _, dlon, dlat = cell_of(chart, chart["lon0"], chart["lat0"])
    for shape in chart.get("land", []):
        kind = shape[0]
        if kind == "poly":
            pts = shape[1]
            for y in range(1, m.H + 1):
                lat = chart["lat0"] - (y - 0.5) * dlat
                for x in range(1, m.W + 1):
                    lon = chart["lon0"] + (x - 0.5) * dlon
                    if point_in_poly(lon, lat, pts):
                        m.grid[y][x] = LAND
        elif kind == "dot":  # a small island: n x n cells around the point
            _, lon, lat, n = shape
            cx, cy, _, _ = cell_of(chart, lon, lat)
            for dy in range(n):
                for dx in range(n):
                    x, y = cx + dx - (n - 1) // 2, cy + dy - (n - 1) // 2
                    if m.inside(x, y):
                        m.grid[y][x] = LAND
        elif kind == "ellipse":  # cell coordinates
            _, cx, cy, rx, ry = shape
            for y in range(1, m.H + 1):
                for x in range(1, m.W + 1):
                    if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                        m.grid[y][x] = LAND
        elif kind == "poly_cells":
            for y in range(1, m.H + 1):
                for x in range(1, m.W + 1):
                    if point_in_poly(x, y, shape[1]):
                        m.grid[y][x] = LAND
    smooth(m)
    for shape in chart.get("land", []):
        if shape[0] == "sea":
            _, lon, lat, w, h = shape
            cx, cy = (cell_of(chart, lon, lat)[:2]) if chart["kind"] == "chart" else (lon, lat)
            for dy in range(h):
                for dx in range(w):
                    x, y = cx + dx, cy + dy
                    if m.inside(x, y):
                        m.grid[y][x] = SEA


def raster_noise(m):
    """Fictional archipelagos: smooth value noise, a fixed seed per map."""
    chart = m.chart
    rnd = random.Random(chart["seed"])
    scale = chart.get("scale", 12)
    gw, gh = m.W // scale + 3, m.H // scale + 3
    coarse = [[rnd.random() for _ in range(gw)] for _ in range(gh)]
    fine_s = max(3, scale // 3)
    fw, fh = m.W // fine_s + 3, m.H // fine_s + 3
    fine = [[rnd.random() for _ in range(fw)] for _ in range(fh)]

    def sample(g, s, x, y):
        gx, gy = x / s, y / s
        ix, iy = int(gx), int(gy)
        fx, fy = gx - ix, gy - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = g[iy][ix] * (1 - fx) + g[iy][ix + 1] * fx
        b = g[iy + 1][ix] * (1 - fx) + g[iy + 1][ix + 1] * fx
        return a * (1 - fy) + b * fy

    values = {}
    for y in range(1, m.H + 1):
        for x in range(1, m.W + 1):
            v = 0.7 * sample(coarse, scale, x, y) + 0.3 * sample(fine, fine_s, x, y)
            # keep the chart's edges open water, where the fleets come in
            edge = min(x - 1, y - 1, m.W - x, m.H - y)
            if edge < 4:
                v -= (4 - edge) * 0.08
            values[(x, y)] = v
    ordered = sorted(values.values())
    cut = ordered[int(len(ordered) * (1 - chart.get("land_share", 0.22)))]
    for (x, y), v in values.items():
        if v > cut:
            m.grid[y][x] = LAND
    smooth(m)
    for shape in chart.get("land", []):
        if shape[0] == "sea":
            _, x0, y0, w, h = shape
            for y in range(y0, y0 + h):
                for x in range(x0, x0 + w):
                    if m.inside(x, y):
                        m.grid[y][x] = SEA


def smooth(m, passes=2):
    """Drops one-cell capes and fills one-cell notches, so the coast tiles join."""
    def count(x, y):
        return sum(m.land(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)))

    for _ in range(passes):
        capes = [(x, y) for y in range(1, m.H + 1) for x in range(1, m.W + 1) if m.grid[y][x] == LAND and count(x, y) == 1]
        for x, y in capes:
            m.grid[y][x] = SEA
        notches = [(x, y) for y in range(1, m.H + 1) for x in range(1, m.W + 1) if m.grid[y][x] == SEA and count(x, y) >= 3]
        for x, y in notches:
            m.grid[y][x] = LAND


def sea_components(m):
    comp = {}
    sizes = []
    for y in range(1, m.H + 1):
        for x in range(1, m.W + 1):
            if m.grid[y][x] != SEA or (x, y) in comp:
                continue
            cid = len(sizes)
            stack = [(x, y)]
            comp[(x, y)] = cid
            n = 0
            while stack:
                cx, cy = stack.pop()
                n += 1
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if m.sea(nx, ny) and (nx, ny) not in comp:
                        comp[(nx, ny)] = cid
                        stack.append((nx, ny))
            sizes.append(n)
    return comp, sizes


def fill_lakes(m):
    comp, sizes = sea_components(m)
    if not sizes:
        return
    main = max(range(len(sizes)), key=lambda i: sizes[i])
    for (x, y), c in comp.items():
        if c != main:
            m.grid[y][x] = LAND
    m.main_sea = {p for p, c in comp.items() if c == main}


def land_near(m, x, y, r=3):
    n = 0
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if m.land(x + dx, y + dy):
                n += 1
    return n


# -------------------------------------------------------------------- ports

def place_ports(m):
    chart = m.chart
    taken = set()
    allied_side = chart["allied_side"]
    for p in chart["ports"]:
        name, where, faction, major = p
        if chart["kind"] == "chart":
            tx, ty, _, _ = cell_of(chart, where[0], where[1])
        elif chart["kind"] == "noise":
            tx, ty = int(where[0] * m.W), int(where[1] * m.H)
        else:
            tx, ty = where
        best = None
        reach = 24 if chart["kind"] == "noise" else 9
        for r in range(0, reach):
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    if max(abs(dx), abs(dy)) != r:
                        continue
                    x, y = tx + dx, ty + dy
                    if (x, y) not in m.main_sea or (x, y) in taken:
                        continue
                    if x < 2 or y < 2 or x > m.W - 1 or y > m.H - 1:
                        continue
                    if not any(m.land(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                        continue
                    if any(abs(q["x"] - x) <= 2 and abs(q["y"] - y) <= 2 for q in m.ports):
                        continue
                    ln = land_near(m, x, y)
                    if ln < chart.get("min_land", 10 if chart["kind"] != "cells" else 5):
                        continue
                    score = r * 10 - min(ln, 24)
                    if best is None or score < best[0]:
                        best = (score, x, y)
            if best is not None and r >= 2:
                break
        if best is None:
            best = fallback_port(m, tx, ty, taken, reach)
        if best is None:
            raise SystemExit(f"map {chart['number']}: no coastal cell for port {name or where}")
        _, x, y = best
        thicken(m, x, y)
        side = allied_side if faction == "A" else 3 - allied_side
        code = (1 if side == 1 else 2) if major else (3 if side == 1 else 4)
        m.ports.append({"x": x, "y": y, "code": code, "name": name, "faction": faction, "major": major})
        taken.add((x, y))


def fallback_port(m, tx, ty, taken, reach):
    """Small islands: the coastal cell with the most land near it."""
    best = None
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            x, y = tx + dx, ty + dy
            if (x, y) not in m.main_sea or (x, y) in taken or x < 2 or y < 2 or x > m.W - 1 or y > m.H - 1:
                continue
            if not any(m.land(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                continue
            if any(abs(q["x"] - x) <= 2 and abs(q["y"] - y) <= 2 for q in m.ports):
                continue
            score = abs(dx) + abs(dy) - 3 * land_near(m, x, y)
            if best is None or score < best[0]:
                best = (score, x, y)
    return best


def thicken(m, px, py, want=9):
    """Grows a small island beside a port, so planes and batteries find land."""
    ring = sorted(((abs(dx) + abs(dy), px + dx, py + dy) for dy in range(-3, 4) for dx in range(-3, 4)
                   if max(abs(dx), abs(dy)) >= 2))
    for _, x, y in ring:
        if land_near(m, px, py) >= want:
            break
        if not m.sea(x, y) or x < 2 or y < 2 or x > m.W - 1 or y > m.H - 1:
            continue
        if any((q["x"], q["y"]) == (x, y) for q in m.ports):
            continue
        if any(m.land(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            m.grid[y][x] = LAND
            m.main_sea.discard((x, y))


def place_markers(m):
    named = m.chart.get("named_ports", 0)
    used = {(p["x"], p["y"]) for p in m.ports}
    for i in range(named):
        p = m.ports[i]
        got = 0
        for r in (2, 3, 1, 4):
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    if got == 2 or max(abs(dx), abs(dy)) != r:
                        continue
                    x, y = p["x"] + dx, p["y"] + dy
                    if (x, y) in m.main_sea and (x, y) not in used and not near_entry(m, x, y):
                        # region decorations 2, 7, 12, 17 are buoys; 3, 8, 13, 18 reefs or lighthouses
                        m.markers.append((103 + got + 5 * (i % 4), x, y))
                        used.add((x, y))
                        got += 1
        if got < 2:
            raise SystemExit(f"map {m.chart['number']}: no room for the place markers of port {i + 1}")


# ------------------------------------------------------------- entry zones

def entry_cells(x0, y0, d):
    cols = range(x0, x0 + 10) if d == 0 else range(x0 - 4, x0 + 6)
    return [(x, y) for y in range(y0, y0 + 6) for x in cols]


def near_entry(m, x, y):
    for (x0, y0, d) in m.entries.values():
        if (x, y) in entry_cells(x0, y0, d):
            return True
    return False


def place_entries(m):
    ports = {(p["x"], p["y"]) for p in m.ports}
    busy = set()
    for nation, (fx, fy, d) in sorted(m.chart["entries"].items(), key=lambda kv: (kv[0] + 1) % 2 * 0 + (kv[0] > 2)):
        partner = {1: 3, 3: 1, 2: 4, 4: 2}[nation]
        if m.chart.get("share_entries") and partner in m.entries:
            m.entries[nation] = m.entries[partner]
            continue
        # floats are fractions of the map, integers are cells
        tx = int(fx * m.W) if isinstance(fx, float) else fx
        ty = int(fy * m.H) if isinstance(fy, float) else fy
        best = None
        for r in range(0, max(m.W, m.H)):
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    if max(abs(dx), abs(dy)) != r:
                        continue
                    x0, y0 = tx + dx, ty + dy
                    cells = entry_cells(x0, y0, d)
                    ok = all(m.inside(x, y) and x < m.W and (x, y) in m.main_sea and (x, y) not in ports
                             and (x, y) not in busy for x, y in cells)
                    if ok:
                        best = (x0, y0)
                        break
                if best:
                    break
            if best:
                break
        if not best:
            raise SystemExit(f"map {m.chart['number']}: no sea for the entry zone of nation {nation}")
        m.entries[nation] = (best[0], best[1], d)
        busy.update(entry_cells(best[0], best[1], d))


# ------------------------------------------------------------------- zones

def auto_zones(m, tool):
    """Zones, sectors and lanes for the computer opponent, placed and repaired
    by keelhaven-tool's AUTO ZONES (the map editor runs the same code): a grid
    of zones over the open sea, a port zone before each port, the entry zones
    linked to the zone around them, then the zones whose centres the game's
    own steering fails to reach moved or unlinked."""
    m.zones = [{"number": n, "size": m.entries[n][2], "x0": m.entries[n][0], "y0": m.entries[n][1], "links": [],
                "key": n, "port": 0} for n in (1, 2, 3, 4)]
    s = m.chart.get("zone_size") or 0
    with tempfile.TemporaryDirectory() as d:
        folder = os.path.join(d, "BAZE", "ZEM")
        os.makedirs(folder)
        write(m, folder)
        args = [tool, "zones", "--data", d, "--map", str(m.chart["number"])]
        if s:
            args += ["--zone-size", str(s)]
        out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    zones = []
    for line in out.splitlines()[3:]:
        v = [int(t) for t in line.split()]
        if v == [0]:
            break
        zones.append({"number": v[0], "size": v[1], "x0": v[2], "y0": v[3], "links": [l for l in v[4:9] if l],
                      "key": v[9], "port": v[10]})
    m.zones = zones


def find_berths(m, port_index, count):
    p = m.ports[port_index - 1]
    cells = sorted(((abs(x - p["x"]) + abs(y - p["y"]), x, y) for (x, y) in m.main_sea),
                   key=lambda t: t[0])
    used = {(q["x"], q["y"]) for q in m.ports}
    out = []
    for _, x, y in cells:
        need = [(x, y), (x + 1, y), (x + 2, y)]
        if all(c in m.main_sea and c not in used for c in need) and not near_entry(m, x, y):
            if any(abs(y - b[1]) < 1 and abs(x - b[0]) < 4 for b in out):
                continue
            out.append((x, y))
            for c in need + [(x - 1, y)]:
                used.add(c)
            if len(out) == count:
                break
    return out


# ------------------------------------------------------------------ output

def build(number, tool):
    chart = charts.MAPS[number]
    m = Map(chart)
    if chart.get("kind") in ("chart", "cells"):
        raster_chart(m)
    else:
        raster_noise(m)
    fill_lakes(m)
    place_ports(m)
    fill_lakes(m)
    for p in m.ports:
        if (p["x"], p["y"]) not in m.main_sea:
            raise SystemExit(f"map {chart['number']}: port at {p['x']},{p['y']} is cut off from the sea")
    place_entries(m)
    place_markers(m)
    auto_zones(m, tool)
    return m


# Land tiles of the picture sheet (map item code = tile + 8): 0 grassland,
# 1 forest, 2 lowland, 3 hills, 4 fields, 5 town, 6 mountains; coasts 7..10
# (land on the north / east / south / west half), island corners 11..14 (land in
# the north-west / north-east / south-east / south-west corner), bays 15..18
# (sea in the north-west / north-east / south-east / south-west corner), capes
# 23..26 (from the north / east / south / west edge), narrow land 27 (north to
# south) and 28 (west to east), 29 islet, 31..34 coasts with a town, 42 jungle.
def land_tile(m, x, y, port_cells):
    def ld(a, b):
        return not m.inside(a, b) or m.grid[b][a] == LAND

    n, e, s, w = ld(x, y - 1), ld(x + 1, y), ld(x, y + 1), ld(x - 1, y)
    count = n + e + s + w
    h = (x * 73856093 ^ y * 19349663 ^ m.chart["number"] * 83492791) & 0xFFFF
    if count == 4:
        corners = {15: ld(x - 1, y - 1), 16: ld(x + 1, y - 1), 17: ld(x + 1, y + 1), 18: ld(x - 1, y + 1)}
        sea = [t for t, v in corners.items() if not v]
        if sea:  # one bay corner; a pinch between two bays takes the first
            return sea[0]
        deep = all(ld(x + dx, y + dy) for dx in range(-2, 3) for dy in range(-2, 3))
        palette = m.chart.get("interior") or [0, 0, 0, 0, 2, 4, 1, 3]
        t = palette[h % len(palette)]
        if deep and h % 23 == 0:
            t = 6
        elif deep and h % 31 == 1:
            t = 5
        return t
    if count == 3:
        t = 7 if not s else 8 if not w else 9 if not n else 10
        near_port = any(abs(px - x) <= 1 and abs(py - y) <= 1 for px, py in port_cells)
        return t + 24 if near_port else t
    if count == 2:
        if not n and not w:
            return 13
        if not n and not e:
            return 14
        if not s and not e:
            return 11
        if not s and not w:
            return 12
        return 27 if n else 28
    if count == 1:
        return 23 if n else 24 if e else 25 if s else 26
    return 29


def runs_of(m, tiles):
    for y in range(1, m.H + 1):
        x = 1
        while x <= m.W:
            if tiles.get((x, y)) == 0:
                start = x
                while x + 1 <= m.W and tiles.get((x + 1, y)) == 0:
                    x += 1
                yield start, x, y
            x += 1


def write(m, folder):
    chart = m.chart
    lines = [f"{m.W} {m.H}   map {chart['number']}: {chart['title']}"]
    for i, p in enumerate(m.ports, 1):
        label = (p["name"] or f"port{i}")[:10]
        lines.append(f"1 {p['code']} {p['x']} {p['y']} {label}")
    for code, x, y in m.markers:
        lines.append(f"1 {code} {x} {y} place")
    port_cells = [(p["x"], p["y"]) for p in m.ports]
    tiles = {(x, y): land_tile(m, x, y, port_cells)
             for y in range(1, m.H + 1) for x in range(1, m.W + 1) if m.grid[y][x] == LAND}
    for a, b, y in runs_of(m, tiles):
        if a == b:
            lines.append(f"1 8 {a} {y} land")
        else:
            lines.append(f"1 60 {a} {y} land")
            lines.append(f"1 60 {b} {y} land")
    for (x, y), t in sorted(tiles.items(), key=lambda kv: (kv[0][1], kv[0][0])):
        if t != 0:
            lines.append(f"1 {t + 8} {x} {y} land")
    lines.append("0 0 0 0 end of items")
    lines.append("4 entry zones: number, direction (0 east, 4 west), X0, Y0, five links, nation, 0")
    lines.append(f"{len(m.zones) - 4} map zones: number, size, X0, Y0, five links, 0, port index (size 6)")
    lines.append(f"{len(m.ports)} ports")
    for z in m.zones:
        links = (z["links"] + [0] * 5)[:5]
        lines.append(f"{z['number']} {z['size']} {z['x0']} {z['y0']} {' '.join(map(str, links))} {z['key']} {z['port']}")
    lines.append("0")
    path = os.path.join(folder, f"F{chart['number']}_OST.TXT")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return path


def main():
    ap = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "data", "BAZE", "ZEM"))
    ap.add_argument("--tool", default=os.path.join(here, "..", "..", "build", "keelhaven-tool"),
                    help="keelhaven-tool, which judges whether ships reach the zone centres")
    ap.add_argument("maps", nargs="*", type=int)
    a = ap.parse_args()
    if not os.access(a.tool, os.X_OK):
        print(f"no keelhaven-tool at {a.tool}: build first, or name it with --tool", file=sys.stderr)
        return 1
    os.makedirs(a.out, exist_ok=True)
    failed = 0
    for n in a.maps or sorted(charts.MAPS):
        try:
            m = build(n, a.tool)
        except SystemExit as e:
            print(e, file=sys.stderr)
            failed += 1
            continue
        path = write(m, a.out)
        print(f"{path}: {m.W}x{m.H}, {len(m.ports)} ports, {len(m.zones) - 4} zones")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
