// The main window's view over the map as the rules see it: which cells are
// visible, and the scrolls the turn cycle makes to keep a unit in sight.
#pragma once

namespace game {
struct GameState;
struct ViewState;
}  // namespace game

namespace engine {

// True when (x, y) lies in the visible part of the map:
// origin < x <= origin + ViewCells on both axes.
bool inVisibleView(const game::ViewState& v, int x, int y);
// The same with the visible part widened by `margin` cells on every side.
bool inWidenedView(const game::ViewState& v, int x, int y, int margin);

// Scrolls so that unit n is well inside the view: nothing happens while the
// game window is inactive, after the mission ended, or when the unit already
// stands strictly inside the view; otherwise the view is centred on it and
// kept within the map, and the view and the minimap frame are redrawn.
void CentreViewOnUnit(game::GameState& gs, int n);

// Scrolls so that both cells are in the view, the box they span centred in
// it; false (and nothing moved) when they do not fit in one view.
bool showCellsInView(game::GameState& gs, int x0, int y0, int x1, int y1);

// Scrolls the view by as little as brings (x, y) into it (the widened search
// of the next-unit choice), then redraws the view and the minimap frame.
void scrollViewToInclude(game::GameState& gs, int x, int y);

}  // namespace engine
