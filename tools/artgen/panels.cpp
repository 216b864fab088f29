// Panel pictures: national flags, class marks, attack marks, the side views
// of the classes, medals, sleeve insignia and the small radar marker.
#include "generators.h"
#include "units.h"

#include <QPainterPath>

#include <cmath>
#include <map>

namespace artgen {

// ---------------------------------------------------------------- flags

// Stylised national flags in nation order: United States, Germany, Great
// Britain, Japan. Only the plain national colours are used.
void drawFlag(QPainter& p, int nation, const QRectF& r) {
  p.save();
  p.setClipRect(r);
  p.setPen(Qt::NoPen);
  const double w = r.width(), h = r.height();
  switch (nation) {
    case 1: {
      for (int i = 0; i < 13; ++i) {
        p.setBrush(i % 2 ? QColor(250, 250, 250) : QColor(190, 30, 45));
        p.drawRect(QRectF(r.left(), r.top() + h * i / 13.0, w, h / 13.0 + 0.5));
      }
      const QRectF canton(r.left(), r.top(), w * 0.42, h * 7 / 13.0);
      p.setBrush(QColor(30, 44, 110));
      p.drawRect(canton);
      p.setBrush(QColor(250, 250, 250));
      const double sr = std::max(0.45, h * 0.028);
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < (row % 2 ? 5 : 6); ++col) {
          const double x = canton.left() + canton.width() * (col + (row % 2 ? 1.0 : 0.5)) / 6.0;
          const double y = canton.top() + canton.height() * (row + 0.6) / 5.2;
          p.drawEllipse(QPointF(x, y), sr, sr);
        }
      break;
    }
    case 2: {
      const QColor c[3] = {QColor(20, 20, 20), QColor(210, 30, 30), QColor(250, 200, 40)};
      for (int i = 0; i < 3; ++i) {
        p.setBrush(c[i]);
        p.drawRect(QRectF(r.left(), r.top() + h * i / 3.0, w, h / 3.0 + 0.5));
      }
      break;
    }
    case 3: {
      p.setBrush(QColor(20, 40, 120));
      p.drawRect(r);
      const QPointF a = r.topLeft(), b = r.bottomRight(), c = r.topRight(), d = r.bottomLeft();
      p.setPen(QPen(QColor(250, 250, 250), h * 0.2));
      p.drawLine(a, b);
      p.drawLine(c, d);
      p.setPen(QPen(QColor(200, 30, 40), h * 0.07));
      p.drawLine(a, b);
      p.drawLine(c, d);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 250, 250));
      p.drawRect(QRectF(r.left(), r.center().y() - h * 0.17, w, h * 0.34));
      p.drawRect(QRectF(r.center().x() - h * 0.17, r.top(), h * 0.34, h));
      p.setBrush(QColor(200, 30, 40));
      p.drawRect(QRectF(r.left(), r.center().y() - h * 0.1, w, h * 0.2));
      p.drawRect(QRectF(r.center().x() - h * 0.1, r.top(), h * 0.2, h));
      break;
    }
    default:
      p.setBrush(QColor(250, 250, 250));
      p.drawRect(r);
      p.setBrush(QColor(190, 20, 40));
      p.drawEllipse(r.center(), h * 0.3, h * 0.3);
      break;
  }
  p.restore();
  p.setPen(QPen(QColor(30, 30, 30), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

namespace {

QImage flagSheet(int w, int h, int pitch) {
  QImage img(4 * pitch, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(60, 60, 60));
  QPainter p(&img);
  setupPainter(p);
  for (int n = 1; n <= 4; ++n) drawFlag(p, n, QRectF(pitch * (n - 1), 0, w, h));
  p.end();
  QImage out = img.convertToFormat(QImage::Format_RGB32);
  avoidKey(out);
  return out;
}

// ---------------------------------------------------------------- class marks

// Letters of the class marks, 4 x 7 pixels, row by row.
const std::map<char, const char*>& glyphs() {
  static const std::map<char, const char*> g = {
      {'A', ".##.#..##..######..##..##..#"}, {'B', "###.#..##..####.#..##..####."},
      {'C', ".####...#...#...#...#....###"}, {'D', "###.#..##..##..##..##..####."},
      {'E', "#####...#...###.#...#...####"}, {'F', "#####...#...###.#...#...#..."},
      {'H', "#..##..##..######..##..##..#"}, {'L', "#...#...#...#...#...#...####"},
      {'N', "#..###.###.##.###.###..##..#"}, {'O', ".##.#..##..##..##..##..#.##."},
      {'P', "###.#..##..####.#...#...#..."}, {'R', "###.#..##..####.#.#.#..##..#"},
      {'S', ".####...#....##....#...####."}, {'T', "####.##..##..##..##..##..##."},
      {'U', "#..##..##..##..##..##..#.##."}, {'V', "#..##..##..##..##..#.##..##."},
      {'X', "#..##..#.##..##..##.#..##..#"},
  };
  return g;
}

// The class codes in mark order (mark index = the class Silhouette).
const char* kMarkCodes[45] = {"AH", "AC", "AL", "BH", "BB", "BC", "CH", "CR", "CL", "DH", "DE", "DL", "SH", "SU", "SL",
                              "FR", "CO", "SF", "BO", "NV", "FT", "TH", "TR", "TL", "AF", "AE", "AA", "CE", "CA", "TB",
                              "BS", "NA", "PB", "XH", "XS", "XL", "DF", "CF", "BF", "NL", "FL", "BH", "CS", "AV", ""};

// Indexes into kMarkCodes, so the list must be revised whenever that table is reordered. The
// result only picks the background shade in styles 0 and 2; acted units look the same for planes
// and ships. Marks 3 and 41 share the letters BH and differ by this shade alone.
bool planeMark(int i) { return i == 18 || i == 19 || i == 20 || i == 30 || i == 31 || i == 39 || i == 40 || i == 41; }

// Three looks that differ in brightness and shape, not only in hue: the
// player's ready units light letters on dark blue, acted units dim grey,
// the computer's dark letters on yellow with a heavy bar on the left.
QImage markTile(int index, int style) {
  QImage t(14, 10, QImage::Format_RGB32);
  QRgb bg, border, ink;
  const bool plane = planeMark(index);
  if (style == 0) {
    bg = plane ? qRgb(38, 96, 186) : qRgb(22, 46, 128);
    border = qRgb(160, 200, 250);
    ink = qRgb(255, 255, 255);
  } else if (style == 1) {
    bg = qRgb(128, 128, 126);
    border = qRgb(86, 86, 86);
    ink = qRgb(52, 52, 52);
  } else {
    bg = plane ? qRgb(252, 214, 110) : qRgb(240, 178, 36);
    border = qRgb(20, 16, 8);
    ink = qRgb(20, 16, 8);
  }
  t.fill(bg);
  for (int x = 0; x < 14; ++x) {
    t.setPixel(x, 0, border);
    t.setPixel(x, 9, border);
  }
  for (int y = 0; y < 10; ++y) {
    t.setPixel(0, y, border);
    t.setPixel(13, y, border);
    if (style == 2) t.setPixel(1, y, border);
  }
  const char* code = kMarkCodes[index];
  const int x0 = style == 2 ? 3 : 2;
  for (int k = 0; k < 2 && code[k]; ++k) {
    const auto it = glyphs().find(code[k]);
    if (it == glyphs().end()) continue;
    for (int gy = 0; gy < 7; ++gy)
      for (int gx = 0; gx < 4; ++gx)
        if (it->second[gy * 4 + gx] == '#') t.setPixel(x0 + k * 5 + gx, 1 + gy, ink);
  }
  return t;
}

QImage markSheet(int style) {
  QImage sheet = newSheet(3 * 15, 15 * 11, qRgb(60, 60, 60));
  for (int i = 0; i < 45; ++i) placeTile(sheet, markTile(i, style), 15 * (i % 3), 11 * (i / 3));
  return sheet;
}

// ---------------------------------------------------------------- attack marks

QImage attackSheet() {
  QImage img(4 * 18, 17, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(60, 60, 60));
  QPainter p(&img);
  setupPainter(p);
  for (int k = 0; k < 4; ++k) {
    const QRectF r(18 * k, 0, 17, 17);
    p.setPen(QPen(QColor(200, 210, 230), 1.0));
    p.setBrush(QColor(20, 32, 66));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF c = r.center();
    if (k == 0) {  // air attack: a plane seen from above
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 240, 240));
      QPainterPath pl;
      pl.moveTo(c.x(), c.y() - 6);
      pl.lineTo(c.x() + 1, c.y() - 2);
      pl.lineTo(c.x() + 6.5, c.y());
      pl.lineTo(c.x() + 6.5, c.y() + 1.2);
      pl.lineTo(c.x() + 1, c.y() + 0.8);
      pl.lineTo(c.x() + 0.8, c.y() + 4);
      pl.lineTo(c.x() + 3, c.y() + 5.5);
      pl.lineTo(c.x() - 3, c.y() + 5.5);
      pl.lineTo(c.x() - 0.8, c.y() + 4);
      pl.lineTo(c.x() - 1, c.y() + 0.8);
      pl.lineTo(c.x() - 6.5, c.y() + 1.2);
      pl.lineTo(c.x() - 6.5, c.y());
      pl.lineTo(c.x() - 1, c.y() - 2);
      pl.closeSubpath();
      p.drawPath(pl);
    } else if (k == 1) {  // gunfire: a shell burst
      QPolygonF star;
      for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8, rr = i % 2 ? 2.6 : 6.5;
        star << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
      }
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 150, 40));
      p.drawPolygon(star);
      p.setBrush(QColor(255, 240, 150));
      p.drawEllipse(c, 2.2, 2.2);
    } else if (k == 2) {  // torpedo
      p.setPen(QPen(QColor(20, 20, 20), 0.6));
      p.setBrush(QColor(200, 204, 210));
      p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 1.6, 11, 3.2), 1.6, 1.6);
      p.drawLine(QPointF(c.x() - 6.5, c.y() - 2.6), QPointF(c.x() - 6.5, c.y() + 2.6));
      p.setPen(QPen(QColor(160, 210, 240), 0.8));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(c.x() - 3, c.y() - 4.5), 1, 1);
      p.drawEllipse(QPointF(c.x() + 1, c.y() + 4.8), 1.2, 1.2);
    } else {  // port artillery: a gun on its fort
      p.setPen(QPen(QColor(20, 20, 20), 0.7));
      p.setBrush(QColor(170, 60, 50));
      p.drawRect(QRectF(c.x() - 6, c.y() + 0.5, 12, 5));
      p.setBrush(QColor(200, 200, 200));
      p.drawEllipse(QPointF(c.x() - 1.5, c.y()), 2.8, 2.8);
      p.setPen(QPen(QColor(220, 220, 220), 1.8, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(c.x() - 1, c.y() - 0.5), QPointF(c.x() + 6, c.y() - 5));
    }
  }
  p.end();
  QImage out = img.convertToFormat(QImage::Format_RGB32);
  avoidKey(out);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- side views

namespace {

class SideDraw {
 public:
  SideDraw(QPainter& p, const QColor& body, const QColor& detail) : p_(p), body_(body), detail_(detail) {}

  void hull(double x0, double x1, double h, double rake, double sheer = 1.5, bool transom = true) {
    QPainterPath s;
    s.moveTo(x0 + (transom ? 0 : 3), 0);
    s.lineTo(x1 - rake * 0.3, 0);
    s.lineTo(x1, -h - sheer);
    s.quadTo((x0 + x1) / 2, -h + 0.4, x0, -h - sheer * 0.4);
    s.closeSubpath();
    p_.setPen(QPen(shade(body_, 0.6), 0.7));
    p_.setBrush(body_);
    p_.drawPath(s);
    p_.setPen(QPen(shade(body_, 1.4), 0.6));
    p_.drawLine(QPointF(x0 + 2, -1.2), QPointF(x1 - rake * 0.4, -1.2));
  }
  void box(double x, double w, double h, double base, const QColor* c = nullptr) {
    p_.setPen(QPen(shade(body_, 0.6), 0.6));
    p_.setBrush(c ? *c : detail_);
    p_.drawRect(QRectF(x, base - h, w, h));
  }
  void turret(double x, double base, double w, double h, int dir, int barrels) {
    p_.setPen(QPen(shade(body_, 0.5), 1.0, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < std::min(barrels, 2); ++i)
      p_.drawLine(QPointF(x + w / 2, base - h * 0.55 - i * 1.0),
                  QPointF(x + w / 2 + dir * (w * 0.9 + 3), base - h * 0.6 - i * 1.0 - 0.6));
    QPainterPath t;
    t.moveTo(x, base);
    t.lineTo(x + w, base);
    t.lineTo(x + w - (dir > 0 ? 0.8 : 2.0), base - h);
    t.lineTo(x + (dir > 0 ? 2.0 : 0.8), base - h);
    t.closeSubpath();
    p_.setPen(QPen(shade(body_, 0.6), 0.6));
    p_.setBrush(detail_);
    p_.drawPath(t);
  }
  void funnel(double x, double w, double h, double base) {
    QPainterPath f;
    f.moveTo(x, base);
    f.lineTo(x + w, base);
    f.lineTo(x + w - 1.2, base - h);
    f.lineTo(x - 1.2, base - h);
    f.closeSubpath();
    p_.setPen(QPen(shade(body_, 0.6), 0.6));
    p_.setBrush(shade(detail_, 0.85));
    p_.drawPath(f);
    p_.setPen(Qt::NoPen);
    p_.setBrush(shade(body_, 0.5));
    p_.drawRect(QRectF(x - 1.2, base - h, w, 1.2));
  }
  void mast(double x, double h, double base) {
    p_.setPen(QPen(shade(body_, 0.7), 0.8));
    p_.drawLine(QPointF(x, base), QPointF(x, base - h));
    p_.drawLine(QPointF(x - 2, base - h * 0.8), QPointF(x + 2, base - h * 0.8));
  }
  void tower(double x, double w, double h, double base) {
    QPainterPath t;
    t.moveTo(x, base);
    t.lineTo(x + w, base);
    t.lineTo(x + w * 0.8, base - h);
    t.lineTo(x + w * 0.25, base - h);
    t.closeSubpath();
    p_.setPen(QPen(shade(body_, 0.6), 0.6));
    p_.setBrush(detail_);
    p_.drawPath(t);
    p_.setPen(QPen(shade(body_, 0.4), 0.8));
    p_.drawLine(QPointF(x + w * 0.3, base - h * 0.8), QPointF(x + w * 0.75, base - h * 0.8));
  }
  void plane(double x, double y, double len, int engines, bool floatPlane = false) {
    p_.setPen(QPen(shade(body_, 0.6), 0.6));
    p_.setBrush(body_);
    QPainterPath f;
    f.moveTo(x + len, y);
    f.cubicTo(x + len, y - len * 0.09, x + len * 0.6, y - len * 0.1, x + len * 0.3, y - len * 0.06);
    f.lineTo(x + len * 0.05, y - len * 0.2);
    f.lineTo(x, y - len * 0.2);
    f.lineTo(x + len * 0.04, y + len * 0.02);
    f.cubicTo(x + len * 0.4, y + len * 0.07, x + len * 0.9, y + len * 0.08, x + len, y);
    p_.drawPath(f);
    // The near wing, seen edge-on from slightly above.
    p_.setBrush(detail_);
    QPainterPath wing;
    wing.moveTo(x + len * 0.62, y - len * 0.01);
    wing.lineTo(x + len * 0.4, y + len * 0.1);
    wing.lineTo(x + len * 0.3, y + len * 0.1);
    wing.lineTo(x + len * 0.42, y - len * 0.01);
    wing.closeSubpath();
    p_.drawPath(wing);
    p_.setBrush(QColor(60, 80, 100));
    p_.drawEllipse(QPointF(x + len * 0.72, y - len * 0.07), len * 0.07, len * 0.04);
    for (int i = 0; i < engines; ++i)
      p_.drawRoundedRect(QRectF(x + len * (0.58 - 0.12 * i), y + len * 0.01, len * 0.13, len * 0.05), 1, 1);
    // Propeller discs, seen edge-on.
    p_.setPen(QPen(QColor(40, 40, 44, 200), 0.8));
    if (engines == 0) p_.drawLine(QPointF(x + len + 0.6, y - len * 0.1), QPointF(x + len + 0.6, y + len * 0.1));
    for (int i = 0; i < engines; ++i) {
      const double px = x + len * (0.71 - 0.12 * i) + 0.5;
      p_.drawLine(QPointF(px, y - len * 0.04), QPointF(px, y + len * 0.1));
    }
    if (floatPlane) {
      p_.setBrush(detail_);
      p_.drawRoundedRect(QRectF(x + len * 0.45, y + len * 0.12, len * 0.3, len * 0.05), 1, 1);
    }
  }
  void gun(double x, double base, double len, double angle, double w) {
    p_.setPen(QPen(shade(body_, 0.5), w, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(QPointF(x, base), QPointF(x + len * std::cos(angle), base - len * std::sin(angle)));
  }

 private:
  QPainter& p_;
  QColor body_, detail_;
};

}  // namespace

// Side views in a frame 100 units long, waterline at y = 0, up is negative y.
void drawSideView(QPainter& p, int icon, double scale, const QColor& body, const QColor& detail) {
  p.save();
  p.scale(scale, scale);
  SideDraw s(p, body, detail);
  auto battleship = [&](double L, int turrets, double r) {
    const double x0 = 100 - L;
    s.hull(x0, 100, 6.5, 6);
    const double deck = -6.5;
    s.box(x0 + L * 0.36, L * 0.3, 3.5, deck);
    s.tower(x0 + L * 0.5, L * 0.12, 12, deck - 3.5);
    s.funnel(x0 + L * 0.4, L * 0.07, 6, deck - 3.5);
    s.mast(x0 + L * 0.56, 17, deck);
    s.mast(x0 + L * 0.3, 9, deck);
    s.turret(x0 + L * 0.72, deck, r, 3.2, 1, 2);
    s.turret(x0 + L * 0.62, deck - 2, r, 3.2, 1, 2);
    s.box(x0 + L * 0.62, r, 2, deck);
    s.turret(x0 + L * 0.2, deck, r, 3.2, -1, 2);
    if (turrets > 3) {
      s.box(x0 + L * 0.28, r, 2, deck);
      s.turret(x0 + L * 0.28, deck - 2, r, 3.2, -1, 2);
    }
  };
  auto cruiser = [&](double L, int turrets) {
    const double x0 = 100 - L;
    s.hull(x0, 100, 5.5, 6);
    const double deck = -5.5;
    s.box(x0 + L * 0.38, L * 0.26, 3, deck);
    s.tower(x0 + L * 0.55, L * 0.1, 8, deck - 3);
    s.funnel(x0 + L * 0.42, L * 0.05, 6, deck - 3);
    s.funnel(x0 + L * 0.5, L * 0.05, 6, deck - 3);
    s.mast(x0 + L * 0.6, 13, deck);
    s.turret(x0 + L * 0.74, deck, 6, 2.6, 1, 2);
    s.turret(x0 + L * 0.65, deck - 1.5, 6, 2.6, 1, 2);
    s.box(x0 + L * 0.65, 6, 1.5, deck);
    if (turrets >= 3) s.turret(x0 + L * 0.22, deck, 6, 2.6, -1, 2);
    if (turrets >= 4) {
      s.box(x0 + L * 0.3, 6, 1.5, deck);
      s.turret(x0 + L * 0.3, deck - 1.5, 6, 2.6, -1, 2);
    }
    if (turrets == 2) {
      s.box(x0 + L * 0.08, L * 0.22, 1.2, deck);
      s.plane(x0 + L * 0.12, deck - 3.5, 11, 1, true);
    }
  };
  auto carrier = [&](double L, double islandW, int planes) {
    const double x0 = 100 - L;
    s.hull(x0, 100, 7, 5);
    const QColor deckC = shade(detail, 0.8);
    s.box(x0 - 1, L - 2, 2.2, -7, &deckC);
    s.tower(x0 + L * 0.58, islandW, 8, -9.2);
    s.funnel(x0 + L * 0.6, islandW * 0.5, 4, -13);
    s.mast(x0 + L * 0.62, 14, -9.2);
    for (int i = 0; i < planes; ++i) s.plane(x0 + 4 + i * 8, -10.2, 7, 1);
  };
  auto destroyer = [&](double L, int turrets, int funnels) {
    const double x0 = 100 - L;
    s.hull(x0, 100, 4.5, 5);
    const double deck = -4.5;
    s.box(x0 + L * 0.58, L * 0.14, 4, deck);
    s.mast(x0 + L * 0.62, 11, deck - 4);
    for (int i = 0; i < funnels; ++i) s.funnel(x0 + L * (0.42 - 0.1 * i), L * 0.06, 5, deck);
    s.turret(x0 + L * 0.78, deck, 4.5, 2.2, 1, 1);
    if (turrets >= 2) s.turret(x0 + L * 0.1, deck, 4.5, 2.2, -1, 1);
    if (turrets >= 3) s.turret(x0 + L * 0.7, deck - 1.5, 4.5, 2.2, 1, 1);
    if (turrets >= 4) s.turret(x0 + L * 0.19, deck - 1.2, 4.5, 2.2, -1, 1);
  };
  auto sub = [&](double L, int guns) {
    const double x0 = 100 - L;
    QPainterPath h;
    h.moveTo(x0, -1);
    h.quadTo(x0 + L * 0.1, -3.5, x0 + L * 0.3, -3.5);
    h.lineTo(x0 + L * 0.85, -3.5);
    h.quadTo(x0 + L * 0.97, -3.2, 100, 0);
    h.lineTo(x0 + 2, 0);
    h.closeSubpath();
    p.setPen(QPen(shade(body, 0.6), 0.6));
    p.setBrush(body);
    p.drawPath(h);
    s.tower(x0 + L * 0.45, L * 0.13, 6, -3.5);
    s.mast(x0 + L * 0.52, 11, -9.5);
    for (int i = 0; i < guns; ++i) s.gun(x0 + L * (0.68 - 0.45 * i), -3.8, 4, 0.35, 1.2);
  };
  auto merchant = [&](double L, bool aux) {
    const double x0 = 100 - L;
    s.hull(x0, 100, 7, 3, 1.0);
    s.box(x0 + L * 0.12, L * 0.2, 5, -7);
    s.funnel(x0 + L * 0.2, L * 0.07, 6, -12);
    s.mast(x0 + L * 0.45, 14, -7);
    s.mast(x0 + L * 0.75, 14, -7);
    if (aux) {
      s.gun(x0 + L * 0.6, -7, 16, 1.0, 1.4);
      s.box(x0 + L * 0.5, L * 0.18, 4, -7);
    } else {
      const QColor cargo = shade(detail, 0.8);
      s.box(x0 + L * 0.55, L * 0.12, 2.5, -7, &cargo);
      s.box(x0 + L * 0.3, L * 0.1, 2.5, -7, &cargo);
    }
  };
  auto battery = [&](int size) {
    const QColor hillC(110, 104, 90);
    QPainterPath hill;
    hill.moveTo(10, 0);
    hill.quadTo(40, -15, 90, -9);
    hill.lineTo(96, 0);
    hill.closeSubpath();
    p.setPen(QPen(shade(hillC, 0.7), 0.6));
    p.setBrush(hillC);
    p.drawPath(hill);
    const double bw = 14 + 6 * size;
    s.box(50 - bw / 2, bw, 4 + size, -9);
    s.gun(52, -13 - size, 14 + 5 * size, 0.35, 1.2 + 0.5 * size);
    if (size == 2) s.gun(52, -11.5 - size, 14 + 5 * size, 0.3, 1.7);
  };
  auto planeView = [&](double len, int engines, bool floatPlane) {
    s.plane(50 - len / 2, -14, len, engines, floatPlane);
  };
  switch (icon) {
    case 0:
      carrier(100, 12, 6);
      break;
    case 1:
      carrier(96, 10, 5);
      break;
    case 2:
      carrier(86, 8, 4);
      break;
    case 27:
      carrier(76, 6, 3);
      break;
    case 33:
      carrier(100, 13, 7);
      break;
    case 3:
      sub(80, 2);
      break;
    case 4:
      sub(72, 1);
      break;
    case 5:
      sub(60, 1);
      break;
    case 34:
      sub(88, 2);
      break;
    case 6:
      cruiser(92, 4);
      break;
    case 7:
      cruiser(88, 3);
      break;
    case 8:
      cruiser(84, 4);
      break;
    case 28:
      cruiser(84, 2);
      break;
    case 35:
      cruiser(94, 4);
      break;
    case 9:
      destroyer(78, 4, 2);
      break;
    case 10:
      destroyer(74, 3, 2);
      break;
    case 11:
      destroyer(70, 2, 2);
      break;
    case 30:
      destroyer(80, 4, 1);
      break;
    case 15:
      destroyer(64, 2, 1);
      break;
    case 16:
      destroyer(56, 1, 1);
      break;
    case 17:
      destroyer(42, 1, 1);
      break;
    case 18:
      battleship(100, 4, 10);
      break;
    case 19:
      battleship(96, 4, 9);
      break;
    case 20:
      battleship(96, 3, 8);
      break;
    case 37:
      battleship(100, 4, 10);
      break;
    case 21:
      merchant(88, false);
      break;
    case 22:
      merchant(78, false);
      break;
    case 23:
      merchant(66, true);
      break;
    case 24:
      battery(2);
      break;
    case 25:
      battery(1);
      break;
    case 26:
      battery(0);
      break;
    case 12:
      planeView(34, 0, false);
      break;
    case 36:
      planeView(40, 2, false);
      break;
    case 13:
      planeView(40, 0, false);
      break;
    case 31:
      planeView(54, 2, true);
      break;
    case 14:
      planeView(54, 2, false);
      break;
    case 29:
      planeView(62, 3, false);
      break;
    case 32:
      planeView(70, 4, false);
      break;
    default: {
      // The one spare picture: a lighthouse on its rock.
      s.box(46, 8, 22, -4);
      const QColor rock(100, 96, 90);
      s.box(36, 28, 4, 0, &rock);
      break;
    }
  }
  p.restore();
}

namespace {

// The image is not filled first, so sky and sea together must cover all 33 rows: 26 + 7. The
// waterline at 27.5 lies 1.5 pixels below the horizon, which makes the hull stand in front of the
// sea. The shift of 16 places the 100 unit frame at x = 16 to 116 of the 120 pixels.
QImage classPicture(int icon) {
  QImage img(120, 33, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  setupPainter(p);
  QLinearGradient sky(0, 0, 0, 26);
  sky.setColorAt(0, QColor(150, 182, 212));
  sky.setColorAt(1, QColor(214, 226, 236));
  p.fillRect(QRectF(0, 0, 120, 26), sky);
  QLinearGradient sea(0, 26, 0, 33);
  sea.setColorAt(0, QColor(64, 104, 144));
  sea.setColorAt(1, QColor(40, 72, 110));
  p.fillRect(QRectF(0, 26, 120, 7), sea);
  p.translate(16, 27.5);
  drawSideView(p, icon, 1.0, QColor(74, 80, 90), QColor(116, 122, 132));
  p.end();
  QImage out = img.convertToFormat(QImage::Format_RGB32);
  avoidKey(out);
  return out;
}

// Pictures run down the columns, not along the rows. The first 24 fill eight columns in the upper
// three rows, and the rest start again at the left in the lower three. Picture 7 is at x = 242, y
// = 34; picture 38 is at x = 484, y = 170. The unused cells on the lower right keep the grey of
// the sheet.
QImage velikaSheet() {
  QImage sheet = newSheet(8 * 121, 6 * 34, qRgb(60, 60, 60));
  for (int i = 0; i < 39; ++i) {
    int x, y;
    if (i < 24) {
      x = 121 * (i / 3);
      y = 34 * (i % 3);
    } else {
      x = 121 * ((i - 24) / 3);
      y = 102 + 34 * ((i - 24) % 3);
    }
    placeTile(sheet, classPicture(i), x, y);
  }
  return sheet;
}

// ---------------------------------------------------------------- medals and insignia

void medal(QPainter& p, QPointF o, int design, int grade) {
  const QColor metal[3] = {QColor(232, 190, 60), QColor(200, 204, 212), QColor(186, 118, 60)};
  const QColor m = metal[grade];
  // Ribbon.
  QPainterPath rib;
  rib.moveTo(o.x() + 14, o.y() + 2);
  rib.lineTo(o.x() + 56, o.y() + 2);
  rib.lineTo(o.x() + 46, o.y() + 40);
  rib.lineTo(o.x() + 24, o.y() + 40);
  rib.closeSubpath();
  p.save();
  p.setClipPath(rib);
  const QColor stripes0[5] = {QColor(30, 50, 130), QColor(240, 240, 240), QColor(180, 30, 40), QColor(240, 240, 240),
                              QColor(30, 50, 130)};
  const QColor stripes1[5] = {QColor(30, 100, 60), QColor(236, 200, 80), QColor(30, 100, 60), QColor(236, 200, 80),
                              QColor(30, 100, 60)};
  for (int i = 0; i < 5; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(design == 0 ? stripes0[i] : stripes1[i]);
    p.drawRect(QRectF(o.x() + 14 + i * 8.4, o.y(), 8.5, 42));
  }
  p.restore();
  p.setPen(QPen(QColor(40, 30, 20), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(rib);
  p.setBrush(shade(m, 0.8));
  p.drawRect(QRectF(o.x() + 29, o.y() + 38, 12, 6));
  const QPointF c(o.x() + 35, o.y() + 70);
  if (design == 0) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 11 : 26;
      star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(QPen(shade(m, 0.5), 1.4));
    p.setBrush(m);
    p.drawPolygon(star);
    p.setBrush(shade(m, 1.3));
    p.drawEllipse(c, 7, 7);
  } else {
    p.setPen(QPen(shade(m, 0.5), 1.4));
    p.setBrush(m);
    p.drawEllipse(c, 24, 24);
    p.setPen(QPen(shade(m, 0.6), 1.0));
    p.setBrush(shade(m, 1.2));
    p.drawEllipse(c, 18, 18);
    p.save();
    p.translate(c);
    p.setPen(QPen(shade(m, 0.45), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, -10), 2.5, 2.5);
    p.drawLine(QPointF(0, -7.5), QPointF(0, 11));
    p.drawLine(QPointF(-6, -4.5), QPointF(6, -4.5));
    QPainterPath arc;
    arc.moveTo(-10, 3);
    arc.quadTo(-8, 12, 0, 12);
    arc.quadTo(8, 12, 10, 3);
    p.drawPath(arc);
    p.restore();
  }
}

QImage medalSheet() {
  QImage img = newArgb(220, 410);
  QPainter p(&img);
  setupPainter(p);
  for (int i = 0; i < 6; ++i) medal(p, QPointF(71 * (i % 3), 101 * (i / 3)), i / 3, i % 3);
  p.end();
  return toKeyed(img, 100);
}

QImage insigniaSheet() {
  QImage img(51, 8 * 16, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(60, 60, 60));
  QPainter p(&img);
  setupPainter(p);
  const QColor navy(20, 30, 72), gold(232, 192, 74);
  // Stripe widths for the eight insignia, bottom to top: 1 thin, 2 medium, 4 broad.
  const std::vector<std::vector<int>> bars = {{1}, {2}, {2, 1}, {2, 2}, {2, 1, 2}, {2, 2, 2}, {4, 2}, {4, 2, 2}};
  // The count must match both the number of entries in bars and the image height of 8 * 16. Each
  // badge is 15 high, which leaves one grey row below it.
  for (int i = 0; i < 8; ++i) {
    const QRectF r(0, 16 * i, 51, 15);
    p.fillRect(r, navy);
    // Stripes are stacked upwards from 2 pixels above the lower edge, with gaps of 1.6. The
    // tallest set, 4, 2, 2, takes 13 to 9, 7.4 to 5.4 and 3.8 to 1.8, so it still fits into the 15
    // pixel badge; wider or extra stripes have little room left.
    double y = r.bottom() - 2;
    for (int w : bars[size_t(i)]) {
      p.fillRect(QRectF(13, y - w, 36, w), gold);
      y -= w + 1.6;
    }
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
      const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? 2.0 : 5.0;
      // The star is centred at x = 6.5 with radius 5 and so ends at 11.5 at most, clear of the
      // stripes that begin at 13.
      star << QPointF(6.5 + rr * std::cos(a), r.top() + 7.8 + rr * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPolygon(star);
  }
  p.end();
  QImage out = img.convertToFormat(QImage::Format_RGB32);
  avoidKey(out);
  return out;
}

QImage radarMarker() {
  QImage t(7, 7, QImage::Format_RGB32);
  t.fill(qRgb(132, 232, 168));
  // One loop draws all four sides; the corners are set twice in the same colour.
  for (int i = 0; i < 7; ++i) {
    t.setPixel(i, 0, qRgb(40, 120, 80));
    t.setPixel(i, 6, qRgb(40, 120, 80));
    t.setPixel(0, i, qRgb(40, 120, 80));
    t.setPixel(6, i, qRgb(40, 120, 80));
  }
  t.setPixel(3, 3, qRgb(20, 80, 50));
  t.setPixel(2, 3, qRgb(60, 150, 100));
  t.setPixel(4, 3, qRgb(60, 150, 100));
  t.setPixel(3, 2, qRgb(60, 150, 100));
  t.setPixel(3, 4, qRgb(60, 150, 100));
  return t;
}

}  // namespace

void genPanels(Output& out) {
  out.bmp("BMP/ZASTAVE.BMP", flagSheet(52, 33, 53));
  out.bmp("BMP/MR_MZAS.BMP", flagSheet(17, 12, 18));
  out.bmp("BMP/MR_OZN.BMP", markSheet(0));
  out.bmp("BMP/MR_OZN2.BMP", markSheet(1));
  out.bmp("BMP/MR_OZNpc.BMP", markSheet(2));
  out.bmp("BMP/MR_STETA.BMP", attackSheet());
  out.bmp("BMP/VELIKA.BMP", velikaSheet());
  out.bmp("BMP/MR_MED.BMP", medalSheet());
  QImage pom(70, 100, QImage::Format_RGB32);
  pom.fill(qRgb(255, 255, 255));
  out.bmp("BMP/bmPOM1.BMP", pom);
  out.bmp("BMP/MR_CIN.BMP", insigniaSheet());
  out.bmp("BMP/BRUSH2.BMP", radarMarker());
}

}  // namespace artgen
