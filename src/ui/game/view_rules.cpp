/*
 * Computes how many cells each view shows, where its origin lies and which cell a pixel belongs
 * to, from numbers and the ViewState alone. An origin is the count of cells left out before the
 * first one shown, so it runs from 0 to the side less the cells shown. The tactical view is 14
 * cells wide, and both switches work from that.
 */
#include "ui/game/view_rules.h"

#include <algorithm>
#include <cmath>

#include "game/game_state.h"

namespace ui {

int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// A side of 24 is shown whole: 24 cells of 24 pixels fit the 588-pixel box,
// where 20 of 30 would leave the map's last rows outside it.
double strategicScale(int w, int h) { return (w == 24 || h == 24) ? 24.0 / 14.0 : 2.0; }
int strategicCells(int w, int h) { return roundEven(strategicScale(w, h) * 14); }
int strategicCellSize(int w, int h) { return (w == 24 || h == 24) ? 24 : 21; }

bool hasStrategicView(int w, int h) {
  if (w == 18 || h == 18) return false;
  const int n = strategicCells(w, h);
  return w >= n && h >= n;
}

void switchToStrategic(game::ViewState& v, int w, int h) {
  const int n = strategicCells(w, h);
  const double limitScale = strategicScale(w, h) * 14;
  // On a side of 40, origin 20 moves back 7 to 13 and is then held at 40 - 28 = 12; switching back
  // gives 19, not 20.
  auto shift = [&](int origin, int side) {
    origin -= (n - 14) / 2;
    if (origin < 0) origin = 0;
    if (origin > side - limitScale) origin = side - n;
    return std::max(origin, 0);
  };
  v.ViewOriginX = shift(v.ViewOriginX, w);
  v.ViewOriginY = shift(v.ViewOriginY, h);
  v.kind = game::ViewKind::Strategic;
}

void switchToTactical(game::ViewState& v, int w, int h) {
  const int n = strategicCells(w, h);
  v.ViewOriginX += (n - 14) / 2;
  v.ViewOriginY += (n - 14) / 2;
  v.kind = game::ViewKind::Tactical;
}

int pointerCell(int p, int c) {
  double q = static_cast<double>(p) / c;
  double ip = std::trunc(q);
  // With 42-pixel cells, 42 gives 1 and 43 gives 2.
  return static_cast<int>(ip) + static_cast<int>(std::trunc(q - ip + 0.9999));
}

int minimapCellSize(int L) {
  if (L >= 72) return 2;
  if (L >= 54 && L <= 66) return 3;
  if ((L >= 18 && L <= 36) || (L >= 42 && L <= 48)) return 4;
  // Sizes the map files may have but the layout did not plan for.
  if (L >= 37 && L <= 41) return 4;
  if (L >= 49 && L <= 53) return 3;
  if (L >= 67 && L <= 71) return 2;
  // Only sides below 18 get here.
  return 4;
}

int minimapJumpOrigin(int p, int m, double s, int side) {
  if (m <= 0) return 0;
  const int n = roundEven(s * 14);
  int o = p / m - roundEven(s * 14 * 0.5);
  if (o < 0) o = 0;
  if (o > side - n) o = side - n;
  return std::max(o, 0);
}

}  // namespace ui
