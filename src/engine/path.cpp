#include "engine/path.h"

#include <cstdlib>

#include "engine/movement.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

namespace {
int nearerBound(int low, int high, int target) {
  // The lower bound wins a tie.
  return std::abs(target - low) <= std::abs(target - high) ? low : high;
}
int limit(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }
}  // namespace

Cell clampOrder(const GameState& gs, int n, int ox, int oy) {
  const game::UnitRecord& u = gs.unit(n);
  const int s = u.SPEED;
  const int x0 = std::max(1, u.X - s), x1 = std::min<int>(gs.MapW, u.X + s);
  const int y0 = std::max(1, u.Y - s), y1 = std::min<int>(gs.MapH, u.Y + s);
  if (ox >= x0 && ox <= x1 && oy >= y0 && oy <= y1) return {ox, oy};
  Cell c;
  // The longer axis goes to the bound nearer the order, the shorter one takes half its offset. A
  // unit at (20, 20) with SPEED 5 ordered to (40, 26) on a large map gets (25, 23).
  if (std::abs(ox - u.X) < std::abs(oy - u.Y)) {
    c.y = nearerBound(y0, y1, oy);
    c.x = limit(u.X + (ox - u.X) / 2, x0, x1);
  } else {
    c.x = nearerBound(x0, x1, ox);
    c.y = limit(u.Y + (oy - u.Y) / 2, y0, y1);
  }
  return c;
}

bool Acceptable(const GameState& gs, int n, int x, int y) {
  if (!isEnemySide(n)) return true;
  const game::UnitRecord& u = gs.unit(n);
  if (u.STANJE == game::ToPort || u.TIP == 20 || u.TIP == 30) return true;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) {
      if (!gs.onMap(x + i, y + j)) continue;
      const int v = gs.cell(x + i, y + j);
      if (game::isComputerSide(v) && v != n && v != n + game::kSecondCellOffset) return false;
    }
  return true;
}

Cell ChooseDestination(const GameState& gs, int n, const ReachableGrid& grid) {
  const game::UnitRecord& u = gs.unit(n);
  const int s = u.SPEED;
  const Cell c = clampOrder(gs, n, u.X2, u.Y2);
  auto usable = [&](int x, int y) { return grid.at(x, y) && Acceptable(gs, n, x, y); };
  if (std::abs(c.x - u.X) <= 10 && std::abs(c.y - u.Y) <= 10 && usable(c.x, c.y)) return c;
  const int tx = c.x - u.X, ty = c.y - u.Y;
  // Searches growing blocks around the clamped cell; within a block the lowest x, then the lowest
  // y, wins. A side that would lie more than SPEED from the unit shrinks to 0: with SPEED 5, tx 5
  // and k 1, dx runs from -1 to 0.
  for (int k = 1; k <= 2 * s + 1; ++k) {
    const int dxLow = std::abs(tx - k) > s ? 0 : -k;
    const int dxHigh = std::abs(tx + k) > s ? 0 : k;
    const int dyLow = std::abs(ty - k) > s ? 0 : -k;
    const int dyHigh = std::abs(ty + k) > s ? 0 : k;
    for (int dx = dxLow; dx <= dxHigh; ++dx)
      for (int dy = dyLow; dy <= dyHigh; ++dy)
        if (usable(c.x + dx, c.y + dy)) return {c.x + dx, c.y + dy};
  }
  // Map cells count from 1, so this cannot be mistaken for a real cell.
  return {0, 0};
}

namespace {
// Arriving diagonally is refused by a hull half in the corner the step enters
// through: heading 1 by corner 1, 3 by 2, 5 by 3, 7 by 4.
bool hullBlocksArriving(std::uint16_t overlayValue, int heading) {
  int corner = 0;
  switch (heading) {
    case 1:
      corner = 1;
      break;
    case 3:
      corner = 2;
      break;
    case 5:
      corner = 3;
      break;
    case 7:
      corner = 4;
      break;
    default:
      return false;
  }
  const HullHalves h = decodeHullHalves(overlayValue);
  return (h.first.entry != 0 && h.first.corner == corner) || (h.second.entry != 0 && h.second.corner == corner);
}

// parent is the index in nodes of the cell stepped from, -1 for the start; heading is that of the
// step into this cell.
struct Node {
  std::uint8_t x = 0, y = 0;
  std::int16_t parent = -1;
  std::uint8_t heading = 0;
};
}  // namespace

Path FindPath(const GameState& gs, int n, Cell dest, const ReachableGrid& grid) {
  const game::UnitRecord& u = gs.unit(n);
  const int s = std::min<int>(u.SPEED, ReachableGrid::kRadius);
  Path path;
  ReachableGrid visited;
  visited.cx = u.X;
  visited.cy = u.Y;
  visited.mark(u.X, u.Y);
  std::array<Node, ReachableGrid::kSide * ReachableGrid::kSide> nodes{};
  int nodeCount = 0;
  nodes[nodeCount++] = {u.X, u.Y, -1, 0};
  int layerBegin = 0, layerEnd = 1;
  int found = (u.X == dest.x && u.Y == dest.y) ? 0 : -1;

  static constexpr int kStraight[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  static constexpr int kDiagonal[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (int layer = 0; layer < s && layerBegin < layerEnd; ++layer) {
    for (const auto* steps : {kStraight, kDiagonal})
      for (int p = layerBegin; p < layerEnd; ++p)
        for (int k = 0; k < 4; ++k) {
          const int x = nodes[p].x + steps[k][0], y = nodes[p].y + steps[k][1];
          if (!gs.onMap(x, y) || !visited.contains(x, y) || visited.at(x, y) || !grid.at(x, y)) continue;
          const int heading = headingOf(steps[k][0], steps[k][1]);
          if (hullBlocksArriving(gs.overlayCell(x, y), heading)) continue;
          visited.mark(x, y);
          nodes[nodeCount] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::int16_t>(p),
                              static_cast<std::uint8_t>(heading)};
          if (found < 0 && x == dest.x && y == dest.y) found = nodeCount;
          ++nodeCount;
        }
    layerBegin = layerEnd;
    layerEnd = nodeCount;
  }
  if (found <= 0) return path;
  int length = 0;
  for (int i = found; nodes[i].parent >= 0; i = nodes[i].parent) ++length;
  if (length > ReachableGrid::kRadius) return path;
  path.count = length;
  int k = length - 1;
  for (int i = found; nodes[i].parent >= 0; i = nodes[i].parent, --k)
    path.steps[static_cast<std::size_t>(k)] = {nodes[i].x, nodes[i].y, nodes[i].heading};
  return path;
}

}  // namespace engine
