// The colour-safe markings: on a rendered map cell each side's label and
// shape keep apart under simulated protanopia, deuteranopia and tritanopia,
// and without the setting the cells are drawn exactly as before.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "fixture.h"
#include "ui/app/settings.h"
#include "ui/game/cell_painter.h"
#include "ui/game/colours.h"

namespace {
using namespace testdata;

using Matrix = std::array<std::array<double, 3>, 3>;

// Full-severity colour vision deficiencies on linear RGB (Machado, Oliveira and Fernandes, 2009).
const Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double toLinear(int c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
int toSrgb(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return static_cast<int>(std::lround(255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
}

// A whole picture as a colour-blind player would see it.
QImage simulate(const QImage& in, const Matrix& m) {
  QImage out = in.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const QColor c = out.pixelColor(x, y);
      const double l[3] = {toLinear(c.red()), toLinear(c.green()), toLinear(c.blue())};
      int s[3];
      for (int i = 0; i < 3; ++i) s[i] = toSrgb(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
      out.setPixelColor(x, y, QColor(s[0], s[1], s[2]));
    }
  return out;
}

double distance(QColor a, QColor b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

struct Cells {
  QImage player, acted, enemy, lastSeen;
};

// One cell of each side's unit, heading 0, and an enemy's last-seen mark.
Cells render(bool safe) {
  SyntheticWorld w;
  w.place(60001, 43, 5, 5);
  w.place(60002, 43, 6, 5).ACTED = 1;
  w.place(60201, 43, 7, 5);
  ui::ScopedLook look(true);
  ui::setColourSafe(safe);
  ui::CellPainter painter(*w.gs, w.strips);
  Cells c;
  painter.drawUnitCell(60001, false);
  c.player = painter.picture().copy();
  painter.drawUnitCell(60002, false);
  c.acted = painter.picture().copy();
  painter.drawUnitCell(60201, false);
  c.enemy = painter.picture().copy();
  painter.drawTerrainCell(4400, 8, 5);
  c.lastSeen = painter.picture().copy();
  ui::setColourSafe(false);
  return c;
}

// The class mark of heading 0 stands at (13, 3); its field shows at (25, 8),
// right of the letters. The side's shape is at the lower right corner.
QColor label(const QImage& cell) { return cell.pixelColor(25, 8); }
QColor shape(const QImage& cell) { return cell.pixelColor(36, 36); }

TEST(ColourSafe, TheSidesLabelsDifferInEverySimulatedVision) {
  const Cells c = render(true);
  if (qEnvironmentVariableIsSet("KH_DUMP")) {
    c.player.scaled(168, 168).save("/tmp/i18n/cp.png");
    c.acted.scaled(168, 168).save("/tmp/i18n/ca.png");
    c.enemy.scaled(168, 168).save("/tmp/i18n/ce.png");
    c.lastSeen.scaled(168, 168).save("/tmp/i18n/cl.png");
  }
  EXPECT_EQ(label(c.player), ui::kSafePlayer);
  EXPECT_EQ(label(c.acted), ui::kSafeActed);
  EXPECT_EQ(label(c.enemy), ui::kSafeEnemy);
  EXPECT_EQ(shape(c.enemy), ui::kSafeEnemy);
  EXPECT_EQ(shape(c.lastSeen), ui::kSafeEnemy) << "the last-seen mark carries the enemy's diamond";
  EXPECT_EQ(c.lastSeen.pixelColor(27, 30), ui::kSafeEnemy) << "and the enemy's label colour";
  // The shapes differ too: the square fills its corner, the diamond leaves it empty.
  EXPECT_EQ(c.player.pixelColor(33, 33), ui::kSafePlayer);
  EXPECT_NE(c.enemy.pixelColor(33, 33), ui::kSafeEnemy);
  struct Vision {
    const char* name;
    const Matrix* m;
  };
  for (const Vision& v : {Vision{"protanopia", &kProtanopia}, Vision{"deuteranopia", &kDeuteranopia},
                          Vision{"tritanopia", &kTritanopia}}) {
    SCOPED_TRACE(v.name);
    const QColor p = label(simulate(c.player, *v.m)), a = label(simulate(c.acted, *v.m)),
                 e = label(simulate(c.enemy, *v.m));
    EXPECT_GT(distance(p, a), 100) << "player and acted";
    EXPECT_GT(distance(p, e), 100) << "player and enemy";
    EXPECT_GT(distance(a, e), 60) << "acted and enemy";
  }
}

TEST(ColourSafe, OffDrawsTheCellsAsBefore) {
  SyntheticWorld w;
  w.place(60001, 43, 5, 5);
  ui::CellPainter painter(*w.gs, w.strips);
  painter.drawUnitCell(60001, false);
  const QImage before = painter.picture().copy();
  const Cells off = render(false);
  EXPECT_EQ(off.player, before);
  EXPECT_NE(render(true).player, before);
}

}  // namespace
