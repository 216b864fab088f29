#include "engine/view.h"

#include <algorithm>

#include "game/game_state.h"

namespace engine {

bool inVisibleView(const game::ViewState& v, int x, int y) { return inWidenedView(v, x, y, 0); }

bool inWidenedView(const game::ViewState& v, int x, int y, int margin) {
  return v.ViewOriginX - margin < x && x <= v.ViewOriginX + v.ViewCells + margin && v.ViewOriginY - margin < y &&
         y <= v.ViewOriginY + v.ViewCells + margin;
}

void CentreViewOnUnit(game::GameState& gs, int n) {
  if (!game::GameState::isUnitNumber(n)) return;
  if (gs.MissionOver) return;
  const game::UnitRecord& u = gs.unit(n);
  game::ViewState& v = gs.view;
  // The last visible row and column count as the edge: a unit there is centred too.
  if (v.ViewOriginX < u.X && u.X < v.ViewOriginX + v.ViewCells && v.ViewOriginY < u.Y &&
      u.Y < v.ViewOriginY + v.ViewCells)
    return;
  gs.fe().drawViewFrame();  // XOR: takes the frame off at the old place
  int ox = std::max(0, u.X - v.ViewCells / 2);
  int oy = std::max(0, u.Y - v.ViewCells / 2);
  if (ox + v.ViewCells > gs.MapW) ox = gs.MapW - v.ViewCells;
  if (oy + v.ViewCells > gs.MapH) oy = gs.MapH - v.ViewCells;
  // A map narrower than the view (the whole-map view) keeps its origin at 0.
  v.ViewOriginX = std::max(0, ox);
  v.ViewOriginY = std::max(0, oy);
  gs.fe().repaintView();
  gs.fe().drawViewFrame();
}

bool showCellsInView(game::GameState& gs, int x0, int y0, int x1, int y1) {
  game::ViewState& v = gs.view;
  const int n = v.ViewCells;
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  if (right - left >= n || bottom - top >= n) return false;
  if (inVisibleView(v, x0, y0) && inVisibleView(v, x1, y1)) return true;
  // The cells to spare are shared on both sides of the box.
  int ox = left - 1 - (n - 1 - (right - left)) / 2;
  int oy = top - 1 - (n - 1 - (bottom - top)) / 2;
  ox = std::max(0, std::min(ox, gs.MapW - n));
  oy = std::max(0, std::min(oy, gs.MapH - n));
  gs.fe().drawViewFrame();
  v.ViewOriginX = ox;
  v.ViewOriginY = oy;
  gs.fe().repaintView();
  gs.fe().drawViewFrame();
  return true;
}

void scrollViewToInclude(game::GameState& gs, int x, int y) {
  game::ViewState& v = gs.view;
  gs.fe().drawViewFrame();
  if (x <= v.ViewOriginX) v.ViewOriginX = x - 1;
  if (x > v.ViewOriginX + v.ViewCells) v.ViewOriginX = x - v.ViewCells;
  if (y <= v.ViewOriginY) v.ViewOriginY = y - 1;
  if (y > v.ViewOriginY + v.ViewCells) v.ViewOriginY = y - v.ViewCells;
  gs.fe().repaintView();
  gs.fe().drawViewFrame();
}

}  // namespace engine
