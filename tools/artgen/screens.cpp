// The larger pictures of the screens: menu and splash backgrounds, the
// nation backgrounds, victory and defeat scenes, the headquarters chart, the
// panel backgrounds, the turn report backgrounds, emblem and logo, the
// difficulty portraits and one picture for every mission.
//
// Sizes follow where each screen draws them: full-screen backgrounds drawn
// at (0, 0) are 800 x 600; those drawn at (2, 4) or (3, 3) are sized to end
// inside the 800 x 600 screen; the turn report backgrounds fill its 346 x 240
// window; the tutorial pages are 753 x 415; the mission pictures 720 x 520,
// centred under the title line.
#include "generators.h"
#include "units.h"

#include <QPainterPath>

#include <cmath>
#include <functional>

namespace artgen {
namespace {

// One set of colours per mood. Both flags work together: sunVisible decides whether a disc is
// drawn at all, and moon only turns that disc into a smaller, higher one with a weaker glow. Night
// therefore sets both.
struct Palette {
  QColor skyTop, skyHorizon, seaFar, seaNear, crest, sun, ship, shipDetail;
  bool sunVisible, moon;
};

enum Mood { Day, Dawn, Dusk, Night, Storm, Fog };

Palette palette(Mood m) {
  switch (m) {
    case Dawn:
      return {QColor(58, 70, 124),
              QColor(244, 176, 112),
              QColor(130, 112, 128),
              QColor(30, 40, 72),
              QColor(250, 200, 160),
              QColor(255, 214, 140),
              QColor(44, 40, 52),
              QColor(70, 64, 78),
              true,
              false};
    case Dusk:
      return {QColor(26, 28, 66),
              QColor(222, 112, 72),
              QColor(96, 62, 74),
              QColor(18, 20, 40),
              QColor(230, 150, 110),
              QColor(255, 170, 90),
              QColor(22, 20, 30),
              QColor(44, 40, 54),
              true,
              false};
    case Night:
      return {QColor(6, 10, 28),
              QColor(40, 52, 86),
              QColor(24, 34, 56),
              QColor(6, 10, 22),
              QColor(110, 130, 170),
              QColor(226, 230, 240),
              QColor(10, 12, 20),
              QColor(30, 34, 46),
              true,
              true};
    case Storm:
      return {QColor(56, 62, 70),
              QColor(132, 138, 142),
              QColor(74, 84, 90),
              QColor(28, 34, 40),
              QColor(200, 210, 214),
              QColor(200, 200, 200),
              QColor(36, 40, 46),
              QColor(64, 70, 78),
              false,
              false};
    case Fog:
      return {QColor(168, 174, 178),
              QColor(214, 216, 214),
              QColor(150, 158, 162),
              QColor(96, 108, 116),
              QColor(230, 234, 236),
              QColor(240, 240, 230),
              QColor(100, 106, 112),
              QColor(130, 136, 142),
              false,
              false};
    default:
      return {QColor(66, 116, 178),
              QColor(196, 214, 228),
              QColor(72, 112, 152),
              QColor(24, 54, 94),
              QColor(236, 244, 250),
              QColor(255, 250, 220),
              QColor(76, 82, 92),
              QColor(118, 124, 134),
              true,
              false};
  }
}

struct ShipPlace {
  int icon;
  double x, scale;  // x as a fraction of the width; scale of the 100-unit side view
  int nation;       // flag at the mast, 0 none
};

struct Scene {
  int w, h;
  Mood mood;
  double horizon;  // fraction of the height
  uint64_t seed;
  std::vector<ShipPlace> ships;
  int planes = 0;
  bool coast = false, mountains = false, smoke = false, sinking = false;
  // Touches up sky and sea before the ships and planes are drawn over them.
  std::function<void(QImage&)> underShips = {};
};

void skyAndSea(QPainter& p, const Scene& s, const Palette& c, Rng& rng) {
  const double hy = s.h * s.horizon;
  QLinearGradient sky(0, 0, 0, hy);
  sky.setColorAt(0, c.skyTop);
  sky.setColorAt(1, c.skyHorizon);
  p.fillRect(QRectF(0, 0, s.w, hy + 1), sky);
  if (s.mood == Night)
    for (int i = 0; i < 140; ++i) {
      const QPointF st(rng.range(0, s.w), rng.range(0, hy * 0.8));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 230, 250, 80 + rng.below(170)));
      p.drawEllipse(st, 0.8, 0.8);
    }
  if (c.sunVisible) {
    const QPointF sc(s.w * rng.range(0.62, 0.82), c.moon ? hy * 0.3 : hy * (s.mood == Day ? 0.25 : 0.86));
    const double r = c.moon ? s.h * 0.035 : s.h * 0.05;
    QRadialGradient glow(sc, r * 5);
    QColor g = c.sun;
    g.setAlpha(c.moon ? 60 : 120);
    glow.setColorAt(0, g);
    g.setAlpha(0);
    glow.setColorAt(1, g);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sc, r * 5, r * 5);
    p.setBrush(c.sun);
    p.drawEllipse(sc, r, r);
  }
  // Clouds: soft clusters of ellipses.
  p.setPen(Qt::NoPen);
  const int clouds = s.mood == Storm ? 26 : (s.mood == Fog ? 6 : 12);
  for (int i = 0; i < clouds; ++i) {
    const double cx = rng.range(-0.1, 1.1) * s.w, cy = rng.range(0.05, 0.7) * hy;
    const double cw = rng.range(0.08, 0.22) * s.w;
    QColor cc = s.mood == Storm ? QColor(80, 86, 94) : mix(c.skyHorizon, QColor(255, 255, 255), 0.35);
    if (s.mood == Dusk || s.mood == Dawn) cc = mix(c.skyTop, c.sun, 0.45);
    if (s.mood == Night) cc = QColor(40, 46, 70);
    cc.setAlpha(s.mood == Storm ? 170 : 110);
    p.setBrush(cc);
    for (int k = 0; k < 6; ++k)
      p.drawEllipse(QPointF(cx + rng.range(-0.5, 0.5) * cw, cy + rng.range(-0.12, 0.12) * cw),
                    cw * rng.range(0.25, 0.5), cw * rng.range(0.08, 0.16));
  }
  if (s.mountains || s.coast) {
    // Distant land on the horizon.
    QPainterPath land;
    land.moveTo(0, hy);
    const double peak = s.mountains ? 0.26 : 0.06;
    const double x0 = s.mountains ? 0 : rng.range(0, 0.5) * s.w;
    const double x1 = s.mountains ? s.w : x0 + rng.range(0.25, 0.5) * s.w;
    land.lineTo(x0, hy);
    for (double x = x0; x <= x1; x += s.w / 60.0) {
      const double t = (x - x0) / std::max(1.0, x1 - x0);
      const double hgt =
          s.h * peak * std::sin(M_PI * t) * (0.6 + 0.4 * periodicNoise(x / 40.0, 3.0, 1000, uint32_t(s.seed)));
      land.lineTo(x, hy - hgt);
    }
    land.lineTo(x1, hy);
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(mix(c.skyHorizon, c.ship, 0.55));
    p.drawPath(land);
  }
  QLinearGradient sea(0, hy, 0, s.h);
  sea.setColorAt(0, c.seaFar);
  sea.setColorAt(1, c.seaNear);
  p.fillRect(QRectF(0, hy, s.w, s.h - hy), sea);
  // Wave crests, denser and larger towards the viewer.
  for (int i = 0; i < s.w * s.h / 900; ++i) {
    const double t = std::pow(rng.uniform(), 1.6);
    const double y = hy + (s.h - hy) * t;
    const double x = rng.range(0, s.w);
    const double len = 3 + 26 * t;
    QColor cr = c.crest;
    cr.setAlpha(int(40 + 120 * t * rng.uniform()));
    p.setPen(QPen(cr, 0.6 + 1.6 * t));
    QPainterPath wv;
    wv.moveTo(x - len / 2, y);
    wv.quadTo(x, y - len * 0.12, x + len / 2, y);
    p.drawPath(wv);
  }
  if (c.sunVisible && s.mood != Day) {
    // The sun's glitter path on the water.
    QColor gl = c.sun;
    for (int i = 0; i < 160; ++i) {
      const double t = rng.uniform();
      const double y = hy + (s.h - hy) * t;
      const double x = s.w * 0.72 + rng.range(-1, 1) * (20 + 160 * t);
      gl.setAlpha(int(90 * (1 - t)));
      p.setPen(QPen(gl, 1 + 2 * t));
      p.drawLine(QPointF(x - 4 - 10 * t, y), QPointF(x + 4 + 10 * t, y));
    }
  }
}

void shipOnSea(QPainter& p, const Scene& s, const Palette& c, const ShipPlace& sp) {
  const double hy = s.h * s.horizon;
  // Nearer ships stand lower on the water.
  const double y = hy + (s.h - hy) * std::min(0.85, 0.05 + sp.scale * 0.045);
  const double x = s.w * sp.x;
  // Wake and bow wave.
  p.setPen(Qt::NoPen);
  QColor wake = c.crest;
  wake.setAlpha(110);
  p.setBrush(wake);
  p.drawEllipse(QPointF(x - 10 * sp.scale, y + 0.5 * sp.scale), 60 * sp.scale, 1.6 * sp.scale);
  p.save();
  p.translate(x - 50 * sp.scale, y);
  if (s.sinking && &sp == &s.ships.back()) p.rotate(-9);
  const QColor body = mix(c.ship, c.skyHorizon, std::max(0.0, 0.35 - sp.scale * 0.08));
  drawSideView(p, sp.icon, sp.scale, body, mix(c.shipDetail, c.skyHorizon, std::max(0.0, 0.3 - sp.scale * 0.07)));
  if (sp.nation > 0 && sp.icon != 3 && sp.icon != 4 && sp.icon != 5 && sp.icon != 34) {
    const double fx = 58 * sp.scale, fy = -26 * sp.scale;
    p.setPen(QPen(body, std::max(1.0, sp.scale * 0.4)));
    p.drawLine(QPointF(fx, fy + 8 * sp.scale), QPointF(fx, fy));
    drawFlag(p, sp.nation, QRectF(fx, fy, 7 * sp.scale, 4.4 * sp.scale));
  }
  p.restore();
  if (s.smoke || (s.sinking && &sp == &s.ships.back())) {
    Rng r(uint64_t(sp.icon) * 31 + uint64_t(x));
    for (int i = 0; i < 14; ++i) {
      QColor sm(40, 40, 44, 120);
      p.setBrush(sm);
      p.drawEllipse(QPointF(x + (i * 6 + r.range(-4, 4)) * sp.scale * 0.6, y - (18 + i * 3.5) * sp.scale * 0.6),
                    (3 + i * 0.8) * sp.scale * 0.6, (2 + i * 0.5) * sp.scale * 0.6);
    }
  }
}

void planes(QPainter& p, const Scene& s, const Palette& c, Rng& rng) {
  for (int i = 0; i < s.planes; ++i) {
    const double x = s.w * (0.15 + 0.7 * rng.uniform()), y = s.h * s.horizon * (0.15 + 0.45 * rng.uniform());
    const double sc = rng.range(0.5, 1.1) * std::max(s.h, 420) / 600.0;
    p.save();
    p.translate(x, y);
    p.scale(sc, sc);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(c.ship, c.skyHorizon, 0.15));
    // A plane seen from below: wings, body and tail.
    QPainterPath pl;
    pl.moveTo(22, 0);
    pl.lineTo(6, -2);
    pl.lineTo(2, -24);
    pl.lineTo(-4, -24);
    pl.lineTo(-4, -2);
    pl.lineTo(-16, -2);
    pl.lineTo(-19, -9);
    pl.lineTo(-22, -9);
    pl.lineTo(-21, 0);
    pl.lineTo(-22, 9);
    pl.lineTo(-19, 9);
    pl.lineTo(-16, 2);
    pl.lineTo(-4, 2);
    pl.lineTo(-4, 24);
    pl.lineTo(2, 24);
    pl.lineTo(6, 2);
    pl.closeSubpath();
    p.rotate(-12 + rng.range(-8, 8));
    p.scale(1, 0.55);
    p.drawPath(pl);
    p.restore();
  }
}

QImage paintScene(const Scene& s) {
  QImage img(s.w, s.h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  setupPainter(p);
  Rng rng(s.seed);
  const Palette c = palette(s.mood);
  skyAndSea(p, s, c, rng);
  if (s.underShips) {
    p.end();
    s.underShips(img);
    p.begin(&img);
    setupPainter(p);
  }
  // Far ships first.
  std::vector<ShipPlace> order = s.ships;
  std::stable_sort(order.begin(), order.end(),
                   [](const ShipPlace& a, const ShipPlace& b) { return a.scale < b.scale; });
  Scene copy = s;
  copy.ships = order;
  for (const ShipPlace& sp : copy.ships) shipOnSea(p, copy, c, sp);
  planes(p, s, c, rng);
  p.end();
  return img;
}

// Washes a picture towards a paper colour so dark text reads on it.
void wash(QImage& img, const QColor& paper, double amount) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, mix(img.pixelColor(x, y), paper, amount));
}

void darkenRect(QImage& img, const QRect& r, double from, double to, bool vertical) {
  QPainter p(&img);
  QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
  g.setColorAt(0, QColor(0, 0, 0, int(255 * from)));
  g.setColorAt(1, QColor(0, 0, 0, int(255 * to)));
  p.fillRect(r, g);
}

// Lays a soft, cloudy veil of light over an elliptical patch so that dark
// writing reads there: full strength inside `core` of the radius, fading to
// nothing at its edge, with a ragged noisy rim so it looks like mist.
void haze(QImage& img, QPointF centre, double rx, double ry, const QColor& veil, double strength, uint32_t seed,
          double core = 0.45) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const double dx = (x - centre.x()) / rx, dy = (y - centre.y()) / ry;
      const double n = fractalNoise(x, y, 1024, 64, 3, seed);
      const double d = std::sqrt(dx * dx + dy * dy) + (n - 0.5) * 0.35;
      if (d >= 1.0) continue;
      double t = d <= core ? 1.0 : (1.0 - d) / (1.0 - core);
      t = t * t * (3 - 2 * t);
      const double a = strength * t * (0.85 + 0.3 * n);
      img.setPixelColor(x, y, mix(img.pixelColor(x, y), veil, std::min(1.0, a)));
    }
}

void frame(QImage& img, const QColor& c, int width) {
  QPainter p(&img);
  p.setPen(QPen(c, width));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(width / 2.0, width / 2.0, img.width() - width, img.height() - width));
}

QImage opaque(const QImage& img) {
  QImage o = img.convertToFormat(QImage::Format_RGB32);
  avoidKey(o);
  return o;
}

// ---------------------------------------------------------------- chart, paper, panels

QImage chart(int w, int h, uint32_t seed) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double n = fractalNoise(x, y, 1024, 128, 4, seed);
      const double land = fractalNoise(x + 300, y + 100, 1024, 256, 4, seed + 7);
      QColor c = land > 0.62 ? mix(QColor(214, 196, 150), QColor(196, 176, 126), n)
                             : mix(QColor(206, 220, 222), QColor(186, 206, 214), n);
      if (land > 0.6 && land < 0.62)
        c = QColor(120, 100, 70);
      else if (land > 0.56 && land <= 0.6 && (x + y) % 3 == 0)
        c = QColor(150, 180, 196);
      img.setPixelColor(x, y, c);
    }
  QPainter p(&img);
  setupPainter(p);
  p.setPen(QPen(QColor(120, 140, 160, 120), 1.0));
  for (int x = 0; x < w; x += 64) p.drawLine(x, 0, x, h);
  for (int y = 0; y < h; y += 64) p.drawLine(0, y, w, y);
  // A compass rose.
  const QPointF c(w * 0.82, h * 0.78);
  const double r = std::min(w, h) * 0.12;
  p.setPen(QPen(QColor(90, 70, 50), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.drawEllipse(c, r * 0.8, r * 0.8);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4, len = i % 2 ? r * 0.55 : r;
    QPolygonF pt;
    pt << c << QPointF(c.x() + len * std::cos(a - 0.14) * 0.35, c.y() + len * std::sin(a - 0.14) * 0.35)
       << QPointF(c.x() + len * std::cos(a), c.y() + len * std::sin(a))
       << QPointF(c.x() + len * std::cos(a + 0.14) * 0.35, c.y() + len * std::sin(a + 0.14) * 0.35);
    p.setBrush(i % 2 ? QColor(170, 140, 90) : QColor(140, 50, 40));
    p.drawPolygon(pt);
  }
  // Ship pins and a plotted course.
  Rng rng(seed);
  QPen course(QColor(40, 60, 120), 1.6, Qt::DashLine);
  p.setPen(course);
  p.setBrush(Qt::NoBrush);
  QPainterPath cp;
  cp.moveTo(w * 0.1, h * 0.8);
  cp.cubicTo(w * 0.3, h * 0.5, w * 0.45, h * 0.6, w * 0.6, h * 0.3);
  p.drawPath(cp);
  for (int i = 0; i < 7; ++i) {
    const QPointF pin(rng.range(0.1, 0.7) * w, rng.range(0.15, 0.85) * h);
    p.setPen(QPen(QColor(30, 30, 30), 1.0));
    p.setBrush(i % 2 ? QColor(190, 40, 40) : QColor(30, 60, 150));
    p.drawEllipse(pin, 4, 4);
  }
  p.end();
  frame(img, QColor(80, 60, 40), 6);
  return img;
}

QImage paper(int w, int h, const QColor& tone, uint32_t seed) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double n = fractalNoise(x, y, 512, 64, 4, seed);
      img.setPixelColor(x, y, mix(tone, shade(tone, 0.86), n));
    }
  QPainter p(&img);
  setupPainter(p);
  // A faint anchor watermark.
  p.setPen(QPen(QColor(120, 110, 90, 50), std::min(w, h) * 0.03, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QPointF c(w * 0.78, h * 0.55);
  const double s = std::min(w, h) * 0.3;
  p.drawEllipse(QPointF(c.x(), c.y() - s * 0.62), s * 0.14, s * 0.14);
  p.drawLine(QPointF(c.x(), c.y() - s * 0.48), QPointF(c.x(), c.y() + s * 0.6));
  p.drawLine(QPointF(c.x() - s * 0.32, c.y() - s * 0.28), QPointF(c.x() + s * 0.32, c.y() - s * 0.28));
  QPainterPath arc;
  arc.moveTo(c.x() - s * 0.55, c.y() + s * 0.18);
  arc.quadTo(c.x() - s * 0.45, c.y() + s * 0.66, c.x(), c.y() + s * 0.66);
  arc.quadTo(c.x() + s * 0.45, c.y() + s * 0.66, c.x() + s * 0.55, c.y() + s * 0.18);
  p.drawPath(arc);
  p.end();
  frame(img, shade(tone, 0.6), 3);
  return img;
}

QImage steelPanel(int w, int h, const QColor& tone, uint32_t seed) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double n = fractalNoise(x, y * 0.25, 256, 32, 3, seed);
      QColor c = mix(shade(tone, 0.85), shade(tone, 1.08), n);
      c = mix(c, shade(tone, 0.7), double(y) / h * 0.35);
      img.setPixelColor(x, y, c);
    }
  QPainter p(&img);
  setupPainter(p);
  p.setPen(QPen(shade(tone, 0.55), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
  p.setPen(QPen(shade(tone, 1.2), 1));
  p.drawLine(QPointF(2.5, 2.5), QPointF(w - 3, 2.5));
  for (QPointF r : {QPointF(6, 6), QPointF(w - 6, 6), QPointF(6, h - 6), QPointF(w - 6, h - 6)}) {
    p.setPen(QPen(shade(tone, 0.5), 0.8));
    p.setBrush(shade(tone, 1.15));
    p.drawEllipse(r, 2.2, 2.2);
  }
  p.end();
  return img;
}

// ---------------------------------------------------------------- emblem, logo, portraits

QImage emblem() {
  QImage img = newArgb(150, 110);
  QPainter p(&img);
  setupPainter(p);
  const QPointF c(75, 56);
  const QColor gold(226, 184, 64), goldDark(120, 86, 20), navy(24, 40, 96);
  // Laurel branches.
  for (int side : {-1, 1})
    for (int i = 0; i < 8; ++i) {
      const double a = M_PI / 2 + side * (0.35 + i * 0.27);
      const QPointF leaf(c.x() + 50 * std::cos(a), c.y() + 44 * std::sin(a) - 2);
      p.save();
      p.translate(leaf);
      p.rotate(a * 180 / M_PI + side * 70);
      p.setPen(QPen(QColor(40, 80, 30), 0.8));
      p.setBrush(QColor(70, 130, 56));
      p.drawEllipse(QPointF(0, 0), 7, 3);
      p.restore();
    }
  p.setPen(QPen(goldDark, 2));
  p.setBrush(navy);
  p.drawEllipse(c, 38, 38);
  p.setPen(QPen(gold, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 33, 33);
  // Compass points behind the anchor.
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    QPolygonF pt;
    pt << QPointF(c.x() + 30 * std::cos(a), c.y() + 30 * std::sin(a))
       << QPointF(c.x() + 6 * std::cos(a + 0.8), c.y() + 6 * std::sin(a + 0.8))
       << QPointF(c.x() + 6 * std::cos(a - 0.8), c.y() + 6 * std::sin(a - 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 96, 160));
    p.drawPolygon(pt);
  }
  p.setPen(QPen(gold, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawEllipse(QPointF(c.x(), c.y() - 19), 4.5, 4.5);
  p.drawLine(QPointF(c.x(), c.y() - 14), QPointF(c.x(), c.y() + 22));
  p.drawLine(QPointF(c.x() - 11, c.y() - 8), QPointF(c.x() + 11, c.y() - 8));
  QPainterPath arc;
  arc.moveTo(c.x() - 19, c.y() + 6);
  arc.quadTo(c.x() - 16, c.y() + 23, c.x(), c.y() + 23);
  arc.quadTo(c.x() + 16, c.y() + 23, c.x() + 19, c.y() + 6);
  p.drawPath(arc);
  p.end();
  return toKeyed(img, 120);
}

QImage logo() {
  QImage img = newArgb(160, 60);
  QPainter p(&img);
  setupPainter(p);
  // Three breaking waves over a keel line.
  for (int i = 0; i < 3; ++i) {
    QPainterPath w;
    const double x = 8 + i * 16;
    w.moveTo(x, 44);
    w.cubicTo(x + 4, 22, x + 18, 20, x + 20, 32);
    w.cubicTo(x + 14, 28, x + 10, 34, x + 14, 44);
    w.closeSubpath();
    p.setPen(QPen(QColor(14, 30, 70), 1.4));
    p.setBrush(QColor(40 + 30 * i, 110 + 30 * i, 190 + 20 * i));
    p.drawPath(w);
  }
  p.setPen(QPen(QColor(14, 30, 70), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 48), QPointF(154, 48));
  QFont f("DejaVu Sans");
  // A pixel size keeps the lettering the same on systems with different screen resolutions.
  f.setPixelSize(17);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  p.setFont(f);
  // The words become a path so that they can be stroked and filled separately. The wide dark
  // stroke goes first and the gold fill then covers its inner half, leaving an outline of about
  // 1.3 pixels.
  QPainterPath text;
  text.addText(QPointF(62, 30), f, "KEEL");
  text.addText(QPointF(62, 45), f, "HAVEN");
  p.setPen(QPen(QColor(14, 30, 70), 2.6));
  p.drawPath(text);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 196, 70));
  p.drawPath(text);
  p.end();
  return toKeyed(img, 120);
}

QImage portrait(int rank) {
  QImage img(76, 93, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  setupPainter(p);
  QLinearGradient bg(0, 0, 0, 93);
  bg.setColorAt(0, QColor(150, 176, 200));
  bg.setColorAt(1, QColor(70, 96, 130));
  p.fillRect(img.rect(), bg);
  const QColor navy(22, 32, 64), skin(226, 188, 152), gold(230, 190, 70);
  // Shoulders and jacket.
  QPainterPath body;
  body.moveTo(4, 93);
  body.cubicTo(6, 66, 22, 62, 38, 62);
  body.cubicTo(54, 62, 70, 66, 72, 93);
  body.closeSubpath();
  p.setPen(QPen(QColor(10, 14, 30), 1));
  p.setBrush(navy);
  p.drawPath(body);
  p.setBrush(QColor(240, 240, 240));
  QPolygonF collar;
  collar << QPointF(31, 62) << QPointF(38, 76) << QPointF(45, 62);
  p.drawPolygon(collar);
  // Shoulder boards: more gold for higher ranks.
  for (int side : {-1, 1}) {
    const QRectF board(side < 0 ? 9 : 51, 68, 16, 6);
    p.setBrush(navy);
    p.drawRect(board);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (int k = 0; k < rank + 1; ++k) p.drawRect(QRectF(board.left() + 2 + k * 4.5, board.top() + 1, 2.4, 4));
    p.setPen(QPen(QColor(10, 14, 30), 1));
  }
  // Head and cap.
  p.setBrush(skin);
  p.drawEllipse(QPointF(38, 42), 13, 16);
  p.setBrush(navy);
  QPainterPath cap;
  cap.moveTo(20, 32);
  cap.cubicTo(22, 14, 54, 14, 56, 32);
  cap.closeSubpath();
  p.drawPath(cap);
  p.setBrush(QColor(240, 240, 240));
  p.drawRect(QRectF(22, 29, 32, 4));
  p.setBrush(QColor(20, 20, 20));
  p.drawRoundedRect(QRectF(24, 32, 28, 3.5), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawEllipse(QPointF(38, 25), 3.2, 3.2);
  if (rank >= 1) p.drawRect(QRectF(25, 33, 26, 1.4));
  if (rank >= 2) {
    p.setPen(QPen(gold, 1.4));
    for (int k = 0; k < 4; ++k) p.drawLine(QPointF(26 + k * 6, 35), QPointF(29 + k * 6, 34));
  }
  p.setPen(QPen(QColor(60, 40, 30), 1.2));
  p.drawLine(QPointF(33, 41), QPointF(35, 41));
  p.drawLine(QPointF(41, 41), QPointF(43, 41));
  p.drawLine(QPointF(35, 51), QPointF(41, 51));
  p.end();
  return img;
}

// Paints a harbour over a plain scene. Burning changes three things: the mood becomes fog, the
// ship at the left smokes, and a column of smoke rises over the quay.
QImage portScene(int w, int h, bool burning, uint64_t seed) {
  Scene s{w, h, burning ? Fog : Day, 0.55, seed, {{22, 0.22, 0.8, 0}}, 0, false, false, burning, false};
  QImage img = paintScene(s);
  QPainter p(&img);
  setupPainter(p);
  const double hy = h * 0.55;
  // Quay with warehouses, cranes and a lighthouse.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 116, 108));
  // The quay takes the right 55 percent of the width. Its top edge at hy - 6 is the ground line
  // for the sheds, cranes and lighthouse below.
  p.drawRect(QRectF(w * 0.45, hy - 6, w * 0.55, h * 0.2));
  Rng rng(seed);
  for (int i = 0; i < 6; ++i) {
    const double x = w * (0.47 + i * 0.085), bh = rng.range(14, 30);
    p.setBrush(i % 2 ? QColor(150, 90, 70) : QColor(110, 110, 118));
    p.drawRect(QRectF(x, hy - 6 - bh, w * 0.07, bh));
  }
  p.setPen(QPen(QColor(60, 60, 64), 2.2));
  for (double x : {0.5, 0.7}) {
    p.drawLine(QPointF(w * x, hy - 6), QPointF(w * x, hy - 60));
    p.drawLine(QPointF(w * x, hy - 60), QPointF(w * x - 34, hy - 44));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 240, 236));
  p.drawRect(QRectF(w * 0.93, hy - 70, 10, 64));
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(QRectF(w * 0.93, hy - 56, 10, 8));
  p.drawRect(QRectF(w * 0.93, hy - 34, 10, 8));
  if (burning)
    for (int i = 0; i < 30; ++i) {
      p.setBrush(QColor(50, 46, 46, 110));
      // Every puff sits 4 pixels higher than the last, drifts right and grows. In a picture 240
      // high the thirtieth has its centre above the upper edge, so the column leaves the frame.
      p.drawEllipse(QPointF(w * 0.62 + rng.range(-30, 60) + i * 2, hy - 30 - i * 4), 8 + i * 0.6, 5 + i * 0.4);
    }
  p.end();
  return img;
}

// ---------------------------------------------------------------- mission pictures

const char* kMissionPictures[] = {
    "E101", "E102", "E103", "E104", "E105", "E106", "E107", "E108", "E109", "E112", "G101", "G102", "G103",
    "G104", "G105", "G106", "G107", "G108", "G109", "G110", "G111", "G112", "G113", "G114", "G115", "G116",
    "J101", "J103", "J105", "J106", "J108", "J109", "J112", "J113", "U100", "U101", "U102", "U103", "U105",
    "U106", "U108", "U110", "U112", "U113", "U116", "U117", "U118", "U119", "U120", "U121", "U122", "U123",
    "U124", "X102", "X117", "X122", "X127", "X132", "X17",  "X22",  "X27",  "X32",  "X37",  "X44",  "X46",
    "X48",  "X52",  "X54",  "X56",  "X58",  "X62",  "X67",  "X72",  "X77",  "X87",  "X92",  "X97",  "x42"};

QImage missionPicture(const QString& name) {
  const uint32_t h = hashString(name);
  Rng rng(h);
  const Mood moods[6] = {Day, Dawn, Dusk, Night, Storm, Fog};
  Scene s{720,  520, moods[rng.below(6)], rng.range(0.42, 0.58), h,
          {},   0,   rng.below(3) == 0,   rng.below(5) == 0,     rng.below(4) == 0,
          false};
  const QChar c = name[0].toUpper();
  const int nation = c == 'U' ? 1 : c == 'G' ? 2 : c == 'E' ? 3 : c == 'J' ? 4 : 0;
  // The main ship of the scene and a few companions.
  const int big[] = {0, 1, 2, 18, 19, 20, 37, 6, 7, 8, 35, 3, 34, 21, 22};
  const int small[] = {9, 10, 11, 30, 15, 16, 17, 4, 5, 23};
  const int mainIcon = big[rng.below(int(sizeof(big) / sizeof(big[0])))];
  s.ships.push_back({mainIcon, rng.range(0.35, 0.6), rng.range(3.2, 4.6), nation});
  const int n = 1 + rng.below(4);
  for (int i = 0; i < n; ++i)
    s.ships.push_back({small[rng.below(int(sizeof(small) / sizeof(small[0])))], rng.range(0.05, 0.95),
                       rng.range(0.6, 1.8), nation ? nation : 1 + rng.below(4)});
  s.planes = (mainIcon <= 2) ? 3 + rng.below(4) : rng.below(3);
  QImage img = paintScene(s);
  // A thin frame, like a print in a log book.
  frame(img, QColor(20, 20, 20), 4);
  frame(img, QColor(200, 190, 160), 2);
  return img;
}

}  // namespace

void genScreens(Output& out) {
  // Main menu: a dusk battle line; the left column (buttons) and the upper
  // right (titles) are kept dark and calm.
  {
    Scene s{800, 600, Dusk, 0.6, 101, {{19, 0.56, 4.2, 0}, {10, 0.22, 1.2, 0}, {9, 0.82, 1.6, 0}, {7, 0.95, 0.8, 0}},
            4};
    QImage img = paintScene(s);
    darkenRect(img, QRect(0, 0, 200, 600), 0.55, 0.0, false);
    // A pale sunset haze in the top-left corner, behind the version text and
    // the tutorial's navy heading; it thins out before the first button.
    haze(img, QPointF(24, 12), 260, 66, QColor(240, 208, 190), 0.86, 111, 0.5);
    out.bmp("BMP/MENI/uvod.bmp", opaque(img));
  }
  out.bmp("BMP/MENI/ZNAK.BMP", emblem());
  out.bmp("BMP/MENI/LOGO.BMP", logo());
  {
    Scene s{800, 600, Dawn, 0.56, 102, {{1, 0.45, 4.4, 0}, {7, 0.15, 1.4, 0}, {10, 0.78, 1.9, 0}, {8, 0.92, 1.0, 0}},
            7};
    out.jpg("BMP/MENI/sareni.JPG", paintScene(s));
  }
  {
    Scene s{800, 600, Night, 0.62, 103, {{19, 0.5, 3.6, 0}, {11, 0.16, 1.0, 0}}, 0, false, true};
    QImage img = paintScene(s);
    darkenRect(img, QRect(0, 0, 800, 600), 0.15, 0.35, true);
    out.bmp("BMP/MENI/TIRP.BMP", opaque(img));
    // The purchase screen's foot: black labels stand along its top edge, so
    // a moonlit sea mist lies there.
    QImage foot = img.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    haze(foot, QPointF(120, 6), 330, 52, QColor(206, 212, 226), 0.9, 113, 0.55);
    out.bmp("BMP/MENI/KRATKITIRP.BMP", opaque(foot));
  }
  {
    // The carrier stands right of centre; low sunlit mist lies on the water
    // at the left, behind the tutorial's blue lines there, under the ships.
    Scene s{800, 600, Day, 0.55, 104, {{0, 0.6, 4.2, 0}, {9, 0.9, 1.5, 0}}, 5};
    s.underShips = [](QImage& img) {
      darkenRect(img, QRect(0, 0, 800, 600), 0.25, 0.45, true);
      haze(img, QPointF(170, 330), 310, 80, QColor(222, 234, 242), 0.88, 114, 0.55);
    };
    out.bmp("BMP/MENI/GOTOVnos.BMP", opaque(paintScene(s)));
  }
  // Nation backgrounds: pale, so that the black, navy and red texts of the
  // briefing, the order of battle and the hall of fame read on them.
  {
    const char* files[4] = {"BMP/MENI/GOTOVUSA.JPG", "BMP/MENI/GOTOVSCHAR.JPG", "BMP/MENI/GOTOVENG.JPG",
                            "BMP/MENI/GOTOVJAPAN.JPG"};
    const QColor paperTone[4] = {QColor(214, 226, 240), QColor(222, 224, 214), QColor(232, 224, 204),
                                 QColor(240, 228, 222)};
    const int icons[4] = {1, 37, 20, 18};
    for (int n = 0; n < 4; ++n) {
      Scene s{796,
              592,
              n == 2 ? Fog : Day,
              0.55,
              200 + uint64_t(n),
              {{icons[n], 0.55, 4.4, n + 1}, {10, 0.18, 1.4, n + 1}, {9, 0.86, 1.1, n + 1}},
              3};
      QImage img = paintScene(s);
      wash(img, paperTone[n], 0.62);
      frame(img, shade(paperTone[n], 0.5), 4);
      out.jpg(files[n], img);
    }
  }
  {
    Scene s{753, 415, Day, 0.5, 301, {{20, 0.5, 4.0, 3}, {10, 0.15, 1.2, 3}}, 0};
    QImage img = paintScene(s);
    wash(img, QColor(226, 230, 234), 0.6);
    out.bmp("BMP/MENI/GOTOVHOOD.BMP", opaque(img));
    Scene c{753, 415, Day, 0.5, 302, {{0, 0.55, 4.0, 1}, {9, 0.2, 1.3, 1}}, 5};
    QImage img2 = paintScene(c);
    wash(img2, QColor(226, 230, 234), 0.6);
    out.bmp("BMP/MENI/GOTOVSARA.BMP", opaque(img2));
  }
  // Victory scenes, one per nation; the lower part is darkened for the
  // losses summary drawn over it.
  {
    const char* files[4] = {"BMP/MENI/POBusa.BMP", "BMP/MENI/POBnem.BMP", "BMP/MENI/POBeng.BMP", "BMP/MENI/POBjap.BMP"};
    const Mood moods[4] = {Dusk, Day, Day, Dawn};
    const int icons[4] = {1, 37, 19, 18};
    for (int n = 0; n < 4; ++n) {
      Scene s{794,
              594,
              moods[n],
              0.45,
              400 + uint64_t(n),
              {{icons[n], 0.62, 3.2, n + 1}, {7, 0.25, 1.5, n + 1}, {10, 0.9, 1.2, n + 1}},
              6};
      QImage img = paintScene(s);
      darkenRect(img, QRect(0, 280, 794, 314), 0.35, 0.7, true);
      out.bmp(files[n], opaque(img));
    }
    Scene d{794, 594, Storm, 0.45, 410, {{19, 0.55, 3.2, 0}, {10, 0.2, 1.0, 0}}, 0, false, false, true, true};
    QImage img = paintScene(d);
    darkenRect(img, QRect(0, 280, 794, 314), 0.3, 0.65, true);
    out.bmp("BMP/MENI/PORAZ.BMP", opaque(img));
  }
  out.bmp("BMP/MENI/HQ.BMP", opaque(chart(796, 596, 77)));
  {
    Scene s{796, 592, Night, 0.4, 501, {{22, 0.3, 1.6, 0}, {10, 0.7, 1.2, 0}}, 0, false, false, true, false};
    QImage img = paintScene(s);
    darkenRect(img, QRect(0, 250, 796, 342), 0.4, 0.8, true);
    out.bmp("BMP/MENI/LEX.BMP", opaque(img));
  }
  {
    Scene s{200, 39, Day, 0.45, 601, {{10, 0.55, 1.05, 0}}, 0};
    out.bmp("BMP/MENI/MALIbrod.BMP", opaque(paintScene(s)));
  }
  out.bmp("BMP/MENI/maska.BMP", opaque(steelPanel(205, 285, QColor(120, 140, 166), 31)));
  out.bmp("BMP/MENI/maska2.BMP", opaque(steelPanel(205, 156, QColor(160, 120, 100), 32)));
  {
    Scene s{346, 240, Dusk, 0.8, 701, {{10, 0.7, 0.8, 0}}, 7};
    QImage img = paintScene(s);
    darkenRect(img, QRect(0, 0, 346, 240), 0.45, 0.3, true);
    out.jpg("BMP/MENI/AVIO.JPG", img);
  }
  {
    QImage lost = portScene(346, 240, true, 702);
    wash(lost, QColor(232, 222, 210), 0.5);
    out.jpg("BMP/MENI/LUKA.JPG", lost);
    QImage won = portScene(346, 240, false, 703);
    wash(won, QColor(226, 234, 240), 0.5);
    out.jpg("BMP/MENI/LUKAPC.JPG", won);
  }
  out.jpg("BMP/MENI/PORUKA.JPG", paper(346, 240, QColor(236, 228, 204), 704));
  for (const char* name : kMissionPictures) out.jpg(QString("BMP/1/%1.JPG").arg(name), missionPicture(QString(name)));
  out.jpg("BMP/1/KIM.JPG", portrait(0), 92);
  out.jpg("BMP/1/SPR.JPG", portrait(1), 92);
  out.jpg("BMP/1/NIM.JPG", portrait(2), 92);
}

}  // namespace artgen
