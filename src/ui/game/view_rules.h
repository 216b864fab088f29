// The view's arithmetic without a window: the strategic view's size, switching
// between the views, the cell under the pointer, the minimap's size and jumps.
#pragma once

namespace game {
struct ViewState;
}

namespace ui {

// 2.0, or 24 / 14 when a map side is 24.
double strategicScale(int mapW, int mapH);
// Cells across the strategic view: 28, or 24 (the whole side) on maps with a side of 24.
int strategicCells(int mapW, int mapH);
// Pixels per strategic cell: 21, or 24 on maps with a side of 24.
int strategicCellSize(int mapW, int mapH);
// Maps with a side of 18, and maps too small for the strategic view's cells
// (sides 19..23 and 25..27), have only the tactical view.
bool hasStrategicView(int mapW, int mapH);

// The view switch: the origin moves so the view stays centred on the same part.
void switchToStrategic(game::ViewState& v, int mapW, int mapH);
void switchToTactical(game::ViewState& v, int mapW, int mapH);

// The cell under pixel p for cells of c pixels: p / c rounded up (0 gives 0).
int pointerCell(int p, int c);

// Minimap cell size for the larger map side (2, 3 or 4); sizes the game never
// named get the largest size that fits the 200-pixel square.
int minimapCellSize(int largerSide);
// The view origin after a minimap click at pixel p (cells of m pixels), with
// n = Round(s x 14) cells shown, kept on a map side of `side` cells.
int minimapJumpOrigin(int p, int m, double s, int side);

// Round half to even, as the game rounds reals.
int roundEven(double v);

}  // namespace ui
