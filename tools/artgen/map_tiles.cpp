// Map tiles: the sea sheet, the map symbols, land, the region decorations,
// the anti-air pattern over land and the explosion frames.
//
// Land tiles of MR_ZEM.BMP (land tile t is written in map files as item code
// t + 8; every coast meets its neighbour at the middle of the shared edge):
//   0 grassland   1 forest   2 lowland   3 hills   4 fields   5 town   6 mountains
//   7..10  coast, land on the north / east / south / west half
//   11..14 land in the north-west / north-east / south-east / south-west corner
//   15..18 bay: sea in the north-west / north-east / south-east / south-west corner
//   19..22 land on the north-west / north-east / south-east / south-west diagonal half
//   23..26 cape reaching from the north / east / south / west edge to the middle
//   27 narrow land north to south   28 narrow land west to east   29 islet   30 rocks
//   31..34 coast with a town, land on the north / east / south / west half
//   35..38 coast with forest, land on the north / east / south / west half
//   39 airfield  40 fortress  41 desert  42 jungle  43 snow  44 lake  45 marsh
//   46 volcano   47 islet with lighthouse  48 atoll  49 sandbank
#include "generators.h"

#include <QPainterPath>

#include <cmath>
#include <functional>

namespace artgen {
namespace {

// Draws the sheets of 42-pixel map tiles and hands them to the output as BMP files. Most tiles are
// painted on a transparent canvas, reduced by toKeyed to solid pixels and key colour, and set into
// their sheet at steps of 43 pixels; simple patterns are written straight onto a key-coloured
// tile. The position of a tile in its sheet is its number, which the code that cuts the sheets
// relies on. Random details come from generators seeded by tile, region or frame number, so tiles
// do not affect each other, but adding or moving a random call within one tile changes what
// follows in it.
const QColor kSeaDeep(28, 74, 118);
const QColor kSeaLight(44, 100, 150);

// ---------------------------------------------------------------- sea

QImage seaTexture() {
  const int N = 126;
  QImage img(N, N, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double n = 0.45 * periodicNoise(x / 42.0, y / 42.0, 3, 11) +
                       0.3 * periodicNoise(x / 21.0, y / 21.0, 6, 12) + 0.25 * periodicNoise(x / 9.0, y / 9.0, 14, 13);
      img.setPixelColor(x, y, mix(kSeaDeep, kSeaLight, 0.15 + 0.7 * n));
    }
  QPainter p(&img);
  setupPainter(p);
  Rng rng(77);
  for (int i = 0; i < 46; ++i) {
    const double cx = rng.range(0, N), cy = rng.range(0, N), len = rng.range(3.5, 7.5);
    const int a = 150 + rng.below(70);
    QColor c(120, 170, 210, a);
    for (int ox = -1; ox <= 1; ++ox)
      for (int oy = -1; oy <= 1; ++oy) {
        QPainterPath w;
        const double x = cx + ox * N, y = cy + oy * N;
        w.moveTo(x - len / 2, y + 0.6);
        w.quadTo(x, y - 1.4, x + len / 2, y + 0.6);
        p.setPen(QPen(c, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
      }
  }
  p.end();
  return img;
}

QImage flatSea(const QColor& tint, double amount, int pattern) {
  QImage img(42, 42, QImage::Format_RGB32);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double n = periodicNoise(x / 14.0, y / 14.0, 3, 21);
      QColor c = mix(kSeaDeep, kSeaLight, 0.3 + 0.4 * n);
      c = mix(c, tint, amount);
      if (pattern == 1 && x % 3 == 1 && y % 3 == 1) c = shade(c, 1.25);
      if (pattern == 2 && (x + y) % 3 == 0) c = shade(c, 1.2);
      img.setPixelColor(x, y, c);
    }
  return img;
}

QImage seaSheet() {
  QImage sheet = newSheet(20 * 43, 43, qRgb(28, 74, 118));
  const QImage tex = seaTexture().convertToFormat(QImage::Format_RGB32);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) placeTile(sheet, tex.copy(42 * c, 42 * r, 42, 42), 43 * (11 + c + 3 * r), 0);
  const QColor radar(110, 200, 220), sonar(200, 210, 110);
  for (int i = 0; i < 11; ++i) {
    QImage t;
    // The strategic view shrinks these to 21 or 30 pixels: plain tints, no
    // fine pattern that would shimmer when scaled.
    if (i == 3)
      t = flatSea(sonar, 0.42, 0);
    else if (i == 4 || i == 6)
      t = flatSea(radar, 0.38, 0);
    else if (i == 5)
      t = flatSea(kSeaDeep, 0.0, 0);
    else
      t = tex.copy(42 * (i % 3), 42 * ((i / 3) % 3), 42, 42);
    placeTile(sheet, t, 43 * i, 0);
  }
  avoidKey(sheet);
  return sheet;
}

// ---------------------------------------------------------------- symbols

void anchor(QPainter& p, QPointF c, double s, const QColor& col) {
  p.save();
  p.translate(c);
  p.setPen(QPen(col, s * 0.16, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, -s * 0.62), s * 0.16, s * 0.16);
  p.drawLine(QPointF(0, -s * 0.46), QPointF(0, s * 0.6));
  p.drawLine(QPointF(-s * 0.32, -s * 0.28), QPointF(s * 0.32, -s * 0.28));
  QPainterPath arc;
  arc.moveTo(-s * 0.55, s * 0.18);
  arc.quadTo(-s * 0.45, s * 0.66, 0, s * 0.66);
  arc.quadTo(s * 0.45, s * 0.66, s * 0.55, s * 0.18);
  p.drawPath(arc);
  p.restore();
}

void quay(QPainter& p, bool major) {
  const QColor stone(170, 164, 150), stoneDark(110, 104, 92), roof(150, 70, 50), roof2(90, 96, 104);
  p.setPen(QPen(QColor(40, 38, 34), 1.0));
  p.setBrush(stone);
  QPainterPath q;
  q.addRect(QRectF(0, 33, 42, 9));
  if (major) q.addRect(QRectF(33, 14, 9, 28));
  q.addRect(QRectF(4, 18, 5, 15));
  p.drawPath(q.simplified());
  p.setPen(QPen(stoneDark, 0.8));
  p.drawLine(QPointF(1, 35), QPointF(41, 35));
  p.setPen(QPen(QColor(40, 38, 34), 0.8));
  p.setBrush(roof);
  p.drawRect(QRectF(12, 36, 7, 5));
  p.setBrush(roof2);
  p.drawRect(QRectF(22, 36, 9, 5));
  if (major) {
    p.setBrush(roof);
    p.drawRect(QRectF(35, 18, 5, 7));
    // A crane on the long pier.
    p.setPen(QPen(QColor(230, 180, 40), 1.3));
    p.drawLine(QPointF(37.5, 30), QPointF(30, 25));
    p.setPen(QPen(QColor(40, 38, 34), 0.6));
    p.setBrush(QColor(230, 180, 40));
    p.drawEllipse(QPointF(37.5, 30), 1.6, 1.6);
  }
}

// Port symbols: the player's badge is a light ring around a blue disc, the
// computer's a dark-framed yellow diamond, so they differ in shape too.
QImage portTile(bool major, bool player) {
  QImage img = newArgb(42, 42);
  QPainter p(&img);
  setupPainter(p);
  quay(p, major);
  // The badge of a minor port is smaller and sits slightly lower and further right. Its centre and
  // radius also place the anchor, and the centre's x places the star.
  const QPointF c(major ? 21 : 23, major ? 22 : 24);
  const double r = major ? 8.5 : 6.5;
  if (player) {
    p.setPen(QPen(QColor(250, 250, 250), major ? 2.0 : 1.5));
    p.setBrush(QColor(30, 70, 170));
    p.drawEllipse(c, r, r);
    anchor(p, c, r * 1.05, QColor(250, 250, 250));
  } else {
    // The diamond reaches 1.2 r from the centre, 10.2 pixels for a major port, which makes up for
    // the area it loses against a circle of radius r.
    QPolygonF dia;
    dia << QPointF(c.x(), c.y() - r * 1.2) << QPointF(c.x() + r * 1.2, c.y()) << QPointF(c.x(), c.y() + r * 1.2)
        << QPointF(c.x() - r * 1.2, c.y());
    p.setPen(QPen(QColor(20, 16, 10), major ? 2.0 : 1.5));
    p.setBrush(QColor(240, 190, 40));
    p.drawPolygon(dia);
    anchor(p, c, r * 0.95, QColor(20, 16, 10));
  }
  if (major) {
    // Major ports wear a star above the badge.
    QPolygonF star;
    // Ten points alternate between radius 3.8 and 1.6, 36 degrees apart, which makes five tips.
    // Starting at -90 degrees puts the first tip at the top, as y grows downward.
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 1.6 : 3.8;
      star << QPointF(c.x() + 12.5 + rr * std::cos(a), 6 + rr * std::sin(a));
    }
    p.setPen(QPen(QColor(60, 40, 0), 0.7));
    p.setBrush(QColor(255, 214, 60));
    p.drawPolygon(star);
  }
  p.end();
  return toKeyed(img);
}

QImage sectorTile(bool vertical, bool horizontal) {
  QImage img = newSheet(42, 42);
  const QRgb c = qRgb(150, 190, 222);
  for (int i = 0; i < 42; ++i)
    if (i % 6 < 3) {
      if (vertical) img.setPixel(21, i, c);
      if (horizontal) img.setPixel(i, 21, c);
    }
  if (vertical && horizontal) {
    QImage a = newArgb(42, 42);
    QPainter p(&a);
    setupPainter(p);
    p.setPen(QPen(QColor(150, 190, 222), 1.0));
    p.drawEllipse(QPointF(21.5, 21.5), 4.5, 4.5);
    p.end();
    const QImage k = toKeyed(a, 140);
    for (int y = 0; y < 42; ++y)
      for (int x = 0; x < 42; ++x)
        if (k.pixel(x, y) != kKey) img.setPixel(x, y, k.pixel(x, y));
  }
  return img;
}

// Last-seen markers: a dashed ring with a ghostly outline of the kind of ship
// that was seen; the class mark goes in the gap at the bottom.
QImage lastSeenTile(int kind) {
  QImage img = newArgb(42, 42);
  QPainter p(&img);
  // Drawn without smoothing: thin dashes keep their pixels against the key.
  QPen ring(QColor(255, 150, 60), 2.0, Qt::CustomDashLine, Qt::FlatCap);
  ring.setDashPattern({2.0, 1.5});
  p.setPen(ring);
  p.drawArc(QRectF(3, 3, 36, 36), -55 * 16, 290 * 16);
  p.setPen(QPen(QColor(255, 206, 156), 1.0));
  p.setBrush(Qt::NoBrush);
  const double cx = 21, cy = 15;
  QPainterPath s;
  switch (kind) {
    case 0:  // transporter: a blunt hull
      s.addRoundedRect(QRectF(cx - 9, cy - 3.5, 18, 7), 3, 3);
      break;
    case 1:  // submarine: a low cigar with its tower
      s.addEllipse(QRectF(cx - 10, cy - 2, 20, 4));
      s.addRoundedRect(QRectF(cx - 2, cy - 3.5, 5, 3), 1, 1);
      break;
    case 2:  // escort or destroyer: slim and pointed
      s.moveTo(cx + 11, cy);
      s.lineTo(cx + 3, cy - 3);
      s.lineTo(cx - 10, cy - 2.5);
      s.lineTo(cx - 10, cy + 2.5);
      s.lineTo(cx + 3, cy + 3);
      s.closeSubpath();
      break;
    case 3:  // cruiser or battleship: bigger, with turrets
      s.moveTo(cx + 14, cy);
      s.lineTo(cx + 5, cy - 4.5);
      s.lineTo(cx - 13, cy - 4);
      s.lineTo(cx - 13, cy + 4);
      s.lineTo(cx + 5, cy + 4.5);
      s.closeSubpath();
      s.addEllipse(QPointF(cx + 5, cy), 2, 2);
      s.addEllipse(QPointF(cx - 7, cy), 2, 2);
      break;
    default:  // carrier: a flat deck
      s.addRect(QRectF(cx - 14, cy - 5, 28, 10));
      s.moveTo(cx - 10, cy);
      s.lineTo(cx + 10, cy);
      break;
  }
  p.drawPath(s);
  p.end();
  return toKeyed(img, 120);
}

QImage overlayTile(bool sonar) {
  QImage img = newSheet(42, 42);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      // Sparse patterns that repeat every 42 pixels, so the sea shows through
      // and neighbouring covered cells join: radar a grid of dots, sonar
      // diagonal lines.
      if (!sonar && x % 3 == 1 && y % 3 == 1) img.setPixel(x, y, qRgb(150, 236, 178));
      if (sonar && (x + y) % 6 == 0) img.setPixel(x, y, qRgb(240, 212, 110));
    }
  return img;
}

// The reachable shading: a two-tone frame, pale outside and navy inside, so
// it reads on dark sea, pale land, decorations and both range overlays, and
// the middle stays clear for the unit.
QImage reachableTile() {
  QImage img = newSheet(42, 42);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const int ring = std::min(std::min(x, y), std::min(41 - x, 41 - y));
      if (ring == 1 || ring == 2)
        img.setPixel(x, y, qRgb(255, 250, 170));
      else if (ring == 3)
        img.setPixel(x, y, qRgb(0, 0, 128));
    }
  return img;
}

QImage symbolSheet() {
  QImage sheet = newSheet(16 * 43, 43);
  placeTile(sheet, portTile(true, true), 0, 0);
  placeTile(sheet, portTile(true, false), 43, 0);
  placeTile(sheet, portTile(false, true), 86, 0);
  placeTile(sheet, portTile(false, false), 129, 0);
  placeTile(sheet, sectorTile(true, false), 4 * 43, 0);
  placeTile(sheet, sectorTile(false, true), 5 * 43, 0);
  placeTile(sheet, sectorTile(true, true), 6 * 43, 0);
  for (int k = 0; k < 5; ++k) placeTile(sheet, lastSeenTile(k), (7 + k) * 43, 0);
  placeTile(sheet, reachableTile(), 12 * 43, 0);
  placeTile(sheet, overlayTile(false), 14 * 43, 0);
  placeTile(sheet, overlayTile(true), 15 * 43, 0);
  return sheet;
}

// ---------------------------------------------------------------- land

double sdCircle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) - r; }

// A gentle wave along a coast that vanishes at both ends, so tiles still meet.
double wobble(double t, double amp, int seed) {
  // t runs from 0 to 1 along the edge. The factor s is 0 at both ends, which pins the coast to the
  // edge middle there; in between the shift stays within amp. The seed sets the phase and whether
  // two or three waves fit.
  const double s = std::sin(M_PI * t);
  return amp * s * std::sin(2 * M_PI * t * (2 + seed % 2) + seed);
}

// Signed distance of a land tile's coast in pixels: negative on land.
double landSdf(int t, double x, double y) {
  const double M = 21;
  auto half = [&](int dir) {  // land on the north / east / south / west half
    switch (dir) {
      case 0:
        return y - M - wobble(x / 42, 2.2, 1);
      case 1:
        return M - x - wobble(y / 42, 2.2, 2);
      case 2:
        return M - y - wobble(x / 42, 2.2, 3);
      default:
        return x - M - wobble(y / 42, 2.2, 4);
    }
  };
  const double cx[4] = {0, 42, 42, 0}, cy[4] = {0, 0, 42, 42};
  if (t <= 6 || (t >= 39 && t <= 46)) return -100;
  if (t >= 7 && t <= 10) return half(t - 7);
  if (t >= 31 && t <= 34) return half(t - 31);
  if (t >= 35 && t <= 38) return half(t - 35);
  if (t >= 11 && t <= 14) return sdCircle(x, y, cx[t - 11], cy[t - 11], M);
  if (t >= 15 && t <= 18) return -sdCircle(x, y, cx[t - 15], cy[t - 15], M);
  if (t >= 19 && t <= 22) {
    const double s = 1 / std::sqrt(2.0);
    switch (t) {
      case 19:
        return (x + y - 42) * s;
      case 20:
        return (y - x) * s;
      case 21:
        return (42 - x - y) * s;
      default:
        return (x - y) * s;
    }
  }
  if (t >= 23 && t <= 26) {
    // A cape 21 pixels wide reaching from one edge and ending round in the middle.
    const double w = 10.5;
    double along, across;
    switch (t) {
      case 23:
        along = y;
        across = x - M;
        break;
      case 24:
        along = 42 - x;
        across = y - M;
        break;
      case 25:
        along = 42 - y;
        across = x - M;
        break;
      default:
        along = x;
        across = y - M;
        break;
    }
    if (along <= M) return std::abs(across) - w;
    return std::hypot(across, along - M) - w;
  }
  if (t == 27) return std::abs(x - M) - 10.5;
  if (t == 28) return std::abs(y - M) - 10.5;
  if (t == 29 || t == 47) return sdCircle(x, y, M, M, 12) + 1.5 * std::sin(std::atan2(y - M, x - M) * 3);
  if (t == 30) {
    double d = 100;
    const double rx[4] = {12, 28, 20, 31}, ry[4] = {14, 11, 28, 27}, rr[4] = {4.5, 3.5, 5, 3};
    for (int i = 0; i < 4; ++i) d = std::min(d, sdCircle(x, y, rx[i], ry[i], rr[i]));
    return d;
  }
  if (t == 48) return std::abs(std::hypot(x - M, y - M) - 13) - 3.2;
  if (t == 49) {
    const double u = (x - M) * 0.9 + (y - M) * 0.44, v = -(x - M) * 0.44 + (y - M) * 0.9;
    return std::hypot(u / 1.9, v) - 6;
  }
  return -100;
}

// The order matters: landTile adds the value to its noise seed, so moving an entry changes the
// ground texture.
enum Ground { Grass, Sand, Snow, Jungle, Rock };

Ground groundOf(int t) {
  switch (t) {
    case 41:
    case 49:
      return Sand;
    case 43:
      return Snow;
    case 42:
      return Jungle;
    case 30:
      return Rock;
    default:
      return Grass;
  }
}

QColor groundColour(Ground g, double n) {
  switch (g) {
    case Sand:
      return mix(QColor(206, 186, 130), QColor(226, 206, 150), n);
    case Snow:
      return mix(QColor(214, 222, 230), QColor(244, 246, 250), n);
    case Jungle:
      return mix(QColor(52, 102, 48), QColor(76, 128, 58), n);
    case Rock:
      return mix(QColor(110, 108, 100), QColor(150, 146, 136), n);
    default:
      return mix(QColor(96, 136, 70), QColor(124, 156, 86), n);
  }
}

// Decorations stay three pixels inside the tile, so they never cut at an edge.
void tree(QPainter& p, double x, double y, double r, bool palm, bool snow = false) {
  if (palm) {
    p.setPen(QPen(QColor(30, 70, 30), 1.0));
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5 + 0.3;
      p.drawLine(QPointF(x, y), QPointF(x + r * std::cos(a), y + r * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 40));
    p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    return;
  }
  p.setPen(QPen(QColor(24, 52, 24), 0.7));
  p.setBrush(snow ? QColor(60, 96, 70) : QColor(44, 92, 40));
  p.drawEllipse(QPointF(x, y), r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(snow ? QColor(230, 236, 240) : QColor(82, 136, 60));
  p.drawEllipse(QPointF(x - r * 0.3, y - r * 0.3), r * 0.45, r * 0.45);
}

void house(QPainter& p, double x, double y, double w, double h, const QColor& roof) {
  p.setPen(QPen(QColor(40, 30, 24), 0.7));
  p.setBrush(roof);
  p.drawRect(QRectF(x, y, w, h));
  p.setPen(QPen(shade(roof, 0.7), 0.6));
  p.drawLine(QPointF(x + 0.5, y + h / 2), QPointF(x + w - 0.5, y + h / 2));
}

void hill(QPainter& p, double x, double y, double w) {
  QPainterPath a;
  a.moveTo(x - w, y);
  a.quadTo(x, y - w * 1.1, x + w, y);
  p.setPen(QPen(QColor(92, 80, 44), 1.2));
  p.setBrush(QColor(126, 132, 72));
  p.drawPath(a);
  p.setPen(QPen(QColor(160, 160, 96), 0.8));
  p.drawLine(QPointF(x - w * 0.3, y - w * 0.25), QPointF(x + w * 0.1, y - w * 0.45));
}

void mountain(QPainter& p, double x, double y, double w, bool snowCap = true) {
  QPolygonF m;
  m << QPointF(x - w, y) << QPointF(x, y - w * 1.3) << QPointF(x + w, y);
  p.setPen(QPen(QColor(60, 56, 50), 1.0));
  p.setBrush(QColor(128, 118, 104));
  p.drawPolygon(m);
  QPolygonF shadow;
  shadow << QPointF(x, y - w * 1.3) << QPointF(x + w, y) << QPointF(x + w * 0.2, y);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(96, 88, 78));
  p.drawPolygon(shadow);
  if (snowCap) {
    QPolygonF cap;
    cap << QPointF(x - w * 0.33, y - w * 0.87) << QPointF(x, y - w * 1.3) << QPointF(x + w * 0.33, y - w * 0.87);
    p.setBrush(QColor(240, 242, 246));
    p.drawPolygon(cap);
  }
}

void landDecoration(QPainter& p, int t, Rng& rng) {
  auto scatterTrees = [&](int n, bool palm, bool snow = false) {
    for (int i = 0; i < n; ++i) tree(p, rng.range(6, 36), rng.range(6, 36), rng.range(2.6, 4.0), palm, snow);
  };
  auto town = [&](int n) {
    p.setPen(QPen(QColor(180, 170, 150), 1.6));
    p.drawLine(QPointF(4, 22), QPointF(38, 20));
    p.drawLine(QPointF(21, 4), QPointF(20, 38));
    const QColor roofs[3] = {QColor(170, 70, 50), QColor(150, 90, 60), QColor(110, 110, 120)};
    for (int i = 0; i < n; ++i)
      house(p, rng.range(5, 31), rng.range(5, 31), rng.range(4, 6.5), rng.range(3.5, 5), roofs[rng.below(3)]);
  };
  switch (t) {
    case 1:
    case 35:
    case 36:
    case 37:
    case 38:
      scatterTrees(t == 1 ? 12 : 7, false);
      break;
    case 3:
      hill(p, 14, 20, 7);
      hill(p, 28, 30, 6);
      hill(p, 27, 14, 5);
      break;
    case 4:
      for (int i = 0; i < 4; ++i) {
        const QColor c = i % 2 ? QColor(170, 170, 80) : QColor(130, 160, 70);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(5 + (i % 2) * 16, 5 + (i / 2) * 16, 15, 15));
        p.setPen(QPen(shade(c, 0.8), 0.6));
        for (int k = 1; k < 5; ++k)
          p.drawLine(QPointF(5 + (i % 2) * 16, 5 + (i / 2) * 16 + 3 * k),
                     QPointF(20 + (i % 2) * 16, 5 + (i / 2) * 16 + 3 * k));
      }
      break;
    case 5:
    case 31:
    case 32:
    case 33:
    case 34:
      town(t == 5 ? 9 : 6);
      break;
    case 6:
      mountain(p, 14, 26, 9);
      mountain(p, 28, 34, 8);
      mountain(p, 29, 18, 6);
      break;
    case 39:
      p.setPen(QPen(QColor(40, 40, 40), 0.8));
      p.setBrush(QColor(120, 120, 116));
      p.drawRect(QRectF(4, 17, 34, 8));
      p.setPen(QPen(QColor(240, 240, 240), 1.0));
      for (int i = 0; i < 5; ++i) p.drawLine(QPointF(7 + 6.5 * i, 21), QPointF(10 + 6.5 * i, 21));
      house(p, 10, 29, 8, 5, QColor(120, 130, 110));
      house(p, 24, 29, 8, 5, QColor(120, 130, 110));
      break;
    case 40: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5, r = i % 2 ? 9 : 15;
        star << QPointF(21 + r * std::cos(a), 21 + r * std::sin(a));
      }
      p.setPen(QPen(QColor(60, 56, 50), 1.1));
      p.setBrush(QColor(150, 144, 130));
      p.drawPolygon(star);
      p.setBrush(QColor(110, 130, 80));
      p.drawEllipse(QPointF(21, 21), 6, 6);
      break;
    }
    case 41:
      p.setPen(QPen(QColor(176, 150, 96), 1.0));
      for (int i = 0; i < 5; ++i) {
        const double x = rng.range(7, 33), y = rng.range(8, 34);
        QPainterPath d;
        d.moveTo(x - 5, y);
        d.quadTo(x, y - 3, x + 5, y);
        p.drawPath(d);
      }
      break;
    case 42:
      scatterTrees(14, true);
      break;
    case 43:
      for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(120, 130, 140), 0.7));
        p.setBrush(QColor(160, 168, 176));
        p.drawEllipse(QPointF(rng.range(7, 35), rng.range(7, 35)), 2.2, 1.6);
      }
      scatterTrees(3, false, true);
      break;
    case 44:
      p.setPen(QPen(QColor(50, 70, 60), 1.0));
      p.setBrush(QColor(60, 120, 170));
      p.drawEllipse(QRectF(10, 12, 22, 16));
      break;
    case 45:
      p.setPen(QPen(QColor(70, 120, 150), 1.0));
      for (int i = 0; i < 9; ++i) {
        const double x = rng.range(6, 34), y = rng.range(6, 36);
        p.drawLine(QPointF(x, y), QPointF(x + 4, y));
      }
      p.setPen(QPen(QColor(50, 80, 30), 0.8));
      for (int i = 0; i < 10; ++i) {
        const double x = rng.range(6, 36), y = rng.range(8, 36);
        p.drawLine(QPointF(x, y), QPointF(x - 1, y - 3));
        p.drawLine(QPointF(x, y), QPointF(x + 1, y - 3));
      }
      break;
    case 46: {
      QPolygonF cone;
      cone << QPointF(6, 34) << QPointF(17, 12) << QPointF(25, 12) << QPointF(36, 34);
      p.setPen(QPen(QColor(60, 40, 30), 1.0));
      p.setBrush(QColor(120, 90, 66));
      p.drawPolygon(cone);
      p.setBrush(QColor(200, 70, 30));
      p.drawEllipse(QRectF(16, 9.5, 10, 4.5));
      break;
    }
    case 47:
      p.setPen(QPen(QColor(40, 30, 30), 0.8));
      p.setBrush(QColor(245, 245, 240));
      p.drawRect(QRectF(18.5, 14, 5, 14));
      p.setBrush(QColor(200, 40, 40));
      p.drawRect(QRectF(18.5, 18, 5, 3));
      p.drawRect(QRectF(18.5, 24, 5, 3));
      p.setBrush(QColor(255, 230, 90));
      p.drawEllipse(QPointF(21, 12.5), 3, 3);
      break;
    case 29:
      tree(p, 18, 19, 3.2, false);
      tree(p, 24, 24, 2.8, false);
      break;
    case 48:
      tree(p, 21, 8.5, 3.0, true);
      tree(p, 33, 24, 3.0, true);
      tree(p, 10, 29, 3.0, true);
      break;
    default:
      // Plain land and plain coasts carry nothing, so that large areas of the
      // same tile show no repeating pattern.
      break;
  }
}

QImage landTile(int t) {
  QImage img = newArgb(42, 42);
  const Ground g = groundOf(t);
  std::vector<uint8_t> mask(42 * 42, 0);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double d = landSdf(t, x + 0.5, y + 0.5);
      const double n = fractalNoise(x, y, 42, 21, 3, 5 + uint32_t(g));
      QColor c;
      bool set = true;
      if (d < -2.6)
        c = groundColour(g, n);
      else if (d < -0.9)
        c = g == Snow ? QColor(226, 232, 238) : mix(QColor(212, 196, 146), QColor(228, 214, 166), n);
      else if (d < 0.2)
        c = QColor(84, 74, 52);
      else if (d < 3.2 && ((x + y) & 1) == 0)
        c = QColor(98, 156, 196);
      else
        set = false;
      if (set) img.setPixelColor(x, y, c);
      mask[size_t(y * 42 + x)] = d < -2.8 ? 1 : 0;
    }
  // Decorations only on solid land.
  QImage deco = newArgb(42, 42);
  {
    QPainter p(&deco);
    setupPainter(p);
    Rng rng(1000 + uint64_t(t));
    landDecoration(p, t, rng);
  }
  QPainter p(&img);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const QRgb dc = deco.pixel(x, y);
      if (qAlpha(dc) > 0 && (mask[size_t(y * 42 + x)] > 0 || t == 47 || t == 48)) {
        const QColor under = img.pixelColor(x, y);
        const double a = qAlpha(dc) / 255.0;
        if (under.alpha() == 0 && a < 0.45) continue;
        const QColor top = QColor::fromRgba(qUnpremultiply(dc));
        img.setPixelColor(x, y, under.alpha() == 0 ? top : mix(under, top, a));
      }
    }
  p.end();
  return toKeyed(img);
}

QImage landSheet() {
  QImage sheet = newSheet(5 * 43, 10 * 43);
  for (int t = 0; t < 50; ++t) placeTile(sheet, landTile(t), 43 * (t % 5), 43 * (t / 5));
  return sheet;
}

// ---------------------------------------------------------------- region decorations

enum Climate { Temperate, Cold, Mediterranean, Tropical, Volcanic };

Climate climateOf(int region) {
  static const Climate c[17] = {Temperate, Cold,      Cold,     Temperate, Temperate, Mediterranean,
                                Temperate, Tropical,  Tropical, Tropical,  Volcanic,  Tropical,
                                Tropical,  Temperate, Tropical, Tropical,  Cold};
  return c[region - 1];
}

void islet(QPainter& p, Rng& rng, Climate cl, double cx, double cy, double r) {
  QPainterPath s;
  const int n = 9;
  for (int i = 0; i <= n; ++i) {
    const double a = i * 2 * M_PI / n, rr = r * rng.range(0.75, 1.1);
    const QPointF pt(cx + rr * std::cos(a), cy + rr * 0.8 * std::sin(a));
    if (i == 0)
      s.moveTo(pt);
    else
      s.lineTo(pt);
  }
  s.closeSubpath();
  p.setPen(QPen(QColor(98, 156, 196), 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(s);
  const QColor land = cl == Cold            ? QColor(200, 208, 214)
                      : cl == Tropical      ? QColor(214, 200, 146)
                      : cl == Volcanic      ? QColor(90, 80, 70)
                      : cl == Mediterranean ? QColor(176, 160, 110)
                                            : QColor(110, 140, 80);
  p.setPen(QPen(QColor(70, 62, 46), 0.9));
  p.setBrush(land);
  p.drawPath(s);
  if (cl == Tropical)
    tree(p, cx, cy - 1, r * 0.55, true);
  else if (cl == Temperate)
    tree(p, cx - 1, cy, r * 0.4, false);
  else if (cl == Mediterranean) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 120, 70));
    p.drawEllipse(QPointF(cx, cy), r * 0.35, r * 0.3);
  }
}

void rockGroup(QPainter& p, Rng& rng, double cx, double cy, bool ice) {
  for (int i = 0; i < 3; ++i) {
    const QPointF c(cx + rng.range(-5, 5), cy + rng.range(-4, 4));
    p.setPen(QPen(QColor(240, 246, 250), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 3.2, 2.4);
    p.setPen(QPen(QColor(50, 50, 50), 0.7));
    p.setBrush(ice ? QColor(230, 240, 248) : QColor(112, 108, 100));
    p.drawEllipse(c, 2.2, 1.6);
  }
}

void buoy(QPainter& p, double x, double y, const QColor& c) {
  p.setPen(QPen(QColor(20, 20, 20), 0.7));
  p.setBrush(c);
  p.drawEllipse(QPointF(x, y), 2.2, 2.2);
  p.setPen(QPen(QColor(240, 240, 240), 0.8));
  p.drawLine(QPointF(x, y - 2.2), QPointF(x, y - 5));
}

QImage seaDecoration(int region, int i) {
  QImage img = newArgb(42, 42);
  QPainter p(&img);
  setupPainter(p);
  Rng rng(uint64_t(region) * 131 + uint64_t(i) * 7 + 5);
  const Climate cl = climateOf(region);
  // The decoration keeps to one corner of its cell so a unit on it still reads.
  const double cx = (i % 4 < 2) ? 11 : 31, cy = (i % 4 == 0 || i % 4 == 3) ? 11 : 31;
  switch (i % 5) {
    case 0:
      islet(p, rng, cl, cx, cy, rng.range(5, 7.5));
      break;
    case 1:
      rockGroup(p, rng, cx, cy, cl == Cold);
      break;
    case 2:
      buoy(p, cx - 3, cy, QColor(200, 40, 40));
      buoy(p, cx + 4, cy + 3, QColor(40, 160, 60));
      break;
    case 3:
      if (cl == Tropical || cl == Volcanic) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 190, 200));
        for (int k = 0; k < 5; ++k)
          p.drawEllipse(QPointF(cx + rng.range(-6, 6), cy + rng.range(-5, 5)), rng.range(1.5, 3), rng.range(1.2, 2.4));
      } else {
        islet(p, rng, cl, cx, cy, 5);
        p.setPen(QPen(QColor(40, 30, 30), 0.7));
        p.setBrush(QColor(245, 245, 240));
        p.drawRect(QRectF(cx - 1.5, cy - 7, 3, 7));
        p.setBrush(QColor(255, 220, 80));
        p.drawEllipse(QPointF(cx, cy - 8), 1.8, 1.8);
      }
      break;
    default:
      // A wreck: a dark hull with its mast.
      p.setPen(QPen(QColor(30, 30, 30), 0.8));
      p.setBrush(QColor(88, 70, 52));
      p.save();
      p.translate(cx, cy);
      p.rotate(rng.range(-40, 40));
      p.drawRoundedRect(QRectF(-6, -1.8, 12, 3.6), 1.5, 1.5);
      p.setPen(QPen(QColor(60, 50, 40), 1.0));
      p.drawLine(QPointF(-1, 0), QPointF(3, -4));
      p.restore();
      break;
  }
  p.end();
  return toKeyed(img);
}

QImage landDecorationTile(int region, int i) {
  QImage img = newArgb(42, 42);
  QPainter p(&img);
  setupPainter(p);
  Rng rng(uint64_t(region) * 977 + uint64_t(i) * 13 + 1);
  const Climate cl = climateOf(region);
  switch (i % 7) {
    case 0:
      for (int k = 0; k < 5; ++k)
        tree(p, rng.range(8, 34), rng.range(8, 34), rng.range(2.5, 3.6), cl == Tropical, cl == Cold);
      break;
    case 1:
      for (int k = 0; k < 4; ++k)
        house(p, rng.range(8, 30), rng.range(8, 30), 5, 4,
              cl == Mediterranean ? QColor(230, 226, 210) : QColor(170, 70, 50));
      break;
    case 2:
      hill(p, 21, 28, 9);
      break;
    case 3:
      mountain(p, 21, 32, 11, cl != Tropical);
      break;
    case 4:
      p.setPen(QPen(QColor(40, 40, 40), 0.8));
      p.setBrush(QColor(180, 180, 176));
      p.drawEllipse(QPointF(15, 21), 5, 5);
      p.drawEllipse(QPointF(27, 21), 5, 5);
      break;
    case 5:
      p.setPen(QPen(QColor(60, 60, 60), 1.0));
      p.drawLine(QPointF(21, 34), QPointF(21, 10));
      p.drawLine(QPointF(16, 34), QPointF(21, 14));
      p.drawLine(QPointF(26, 34), QPointF(21, 14));
      break;
    default:
      p.setPen(QPen(QColor(170, 160, 140), 2.0));
      p.drawLine(QPointF(4, 30), QPointF(38, 14));
      house(p, 18, 24, 6, 4, QColor(150, 90, 60));
      break;
  }
  p.end();
  return toKeyed(img);
}

QImage textureSheet() {
  QImage sheet = newSheet(17 * 85, 17 * 43);
  for (int r = 1; r <= 17; ++r)
    for (int j = 0; j < 34; ++j) {
      // Pictures 0 to 19 of a region are for sea and 20 to 33 for land, where the count starts
      // again at 0.
      const QImage t = j < 20 ? seaDecoration(r, j) : landDecorationTile(r, j - 20);
      // One row per region. Two pictures touch and a one-pixel gap follows the pair: picture 21 is
      // the second of pair 10, at x = 85 * 10 + 42 = 892. The contact sheet cuts with the same
      // formula, so the two have to change together.
      placeTile(sheet, t, 85 * (j / 2) + 42 * (j % 2), 43 * (r - 1));
    }
  return sheet;
}

// ---------------------------------------------------------------- anti-air pattern and explosions

QImage antiAirTile(int lineWidth, int period) {
  QImage img = newSheet(42, 42);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x)
      if ((x + y) % period < lineWidth) img.setPixel(x, y, qRgb(226, 70, 52));
  return img;
}

QImage explosionFrame(int f) {
  QImage img = newArgb(42, 42);
  QPainter p(&img);
  setupPainter(p);
  Rng rng(900 + uint64_t(f));
  // Each puff is lit from its upper left: a lighter core fading to its edge.
  auto blob = [&](double r, const QColor& c, int n, double spread) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
      const QPointF at(21 + rng.range(-spread, spread), 21 + rng.range(-spread, spread));
      const double rx = r * rng.range(0.6, 1.0), ry = r * rng.range(0.6, 1.0);
      QRadialGradient g(at - QPointF(rx * 0.3, ry * 0.3), std::max(rx, ry) * 1.2);
      g.setColorAt(0, shade(c, 1.35));
      g.setColorAt(0.6, c);
      g.setColorAt(1, shade(c, 0.75));
      p.setBrush(g);
      p.drawEllipse(at, rx, ry);
    }
  };
  auto sparks = [&](int n, double len) {
    p.setPen(QPen(QColor(255, 230, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < n; ++i) {
      const double a = rng.range(0, 2 * M_PI), r0 = rng.range(4, 7);
      p.drawLine(QPointF(21 + r0 * std::cos(a), 21 + r0 * std::sin(a)),
                 QPointF(21 + (r0 + len) * std::cos(a), 21 + (r0 + len) * std::sin(a)));
    }
  };
  auto splashRing = [&](double r, double w) {
    p.setPen(QPen(QColor(230, 244, 250), w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(21, 21), r, r * 0.9);
  };
  switch (f) {
    case 0:
      blob(5, QColor(255, 240, 160), 1, 0);
      blob(3, QColor(255, 255, 230), 1, 0);
      sparks(6, 4);
      break;
    case 1:
      blob(9, QColor(250, 150, 40), 3, 3);
      blob(6, QColor(255, 226, 120), 2, 2);
      sparks(8, 6);
      break;
    case 2:
      blob(12, QColor(220, 90, 30), 4, 4);
      blob(8, QColor(255, 190, 70), 3, 3);
      blob(4, QColor(255, 250, 200), 1, 1);
      break;
    case 3:
      blob(12, QColor(90, 80, 76), 5, 5);
      blob(8, QColor(230, 110, 40), 3, 3);
      break;
    case 4:
      blob(13, QColor(110, 106, 102), 6, 6);
      blob(6, QColor(150, 146, 140), 3, 4);
      break;
    case 5:
      splashRing(15, 3);
      blob(14, QColor(240, 120, 40), 5, 5);
      blob(9, QColor(255, 230, 140), 3, 3);
      sparks(12, 7);
      break;
    case 6:
      splashRing(17, 2.5);
      blob(15, QColor(200, 70, 30), 5, 6);
      blob(9, QColor(70, 64, 60), 4, 6);
      break;
    case 7:
      splashRing(18, 2);
      blob(13, QColor(220, 236, 244), 6, 6);
      blob(6, QColor(250, 252, 255), 4, 5);
      break;
    case 8:
      splashRing(17, 1.5);
      splashRing(11, 1.2);
      p.setPen(QPen(QColor(240, 250, 255), 1.0));
      for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(21 + rng.range(-8, 8), 21 + rng.range(-8, 8)), 1.4, 1.4);
      break;
    default:
      // Spare frames: drifting smoke and foam.
      blob(10.0 - (f - 9), QColor(120 + 10 * (f - 9), 118 + 10 * (f - 9), 116 + 10 * (f - 9)), 4, 7);
      splashRing(12 + f - 9, 1.0);
      break;
  }
  p.end();
  return toKeyed(img);
}

}  // namespace

void genMapTiles(Output& out) {
  QImage blank = newSheet(42, 42, qRgb(0, 0, 0));
  out.bmp("BMP/0.BMP", blank);
  out.bmp("BMP/MR_POZ.BMP", seaSheet());
  out.bmp("BMP/MR_SIM.BMP", symbolSheet());
  out.bmp("BMP/MR_ZEM.BMP", landSheet());
  out.bmp("BMP/MR_TEX.BMP", textureSheet());
  QImage sara = newSheet(3 * 43, 43);
  placeTile(sara, antiAirTile(1, 6), 0, 0);
  placeTile(sara, antiAirTile(3, 7), 43, 0);
  placeTile(sara, antiAirTile(4, 7), 86, 0);
  out.bmp("BMP/MR_SARA.BMP", sara);
  QImage bum = newSheet(5 * 43, 3 * 43);
  for (int f = 0; f < 15; ++f) placeTile(bum, explosionFrame(f), 43 * (f % 5), 43 * (f / 5));
  out.bmp("BMP/MR_BUM.BMP", bum);
}

}  // namespace artgen
