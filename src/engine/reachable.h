// The cells a unit can reach this turn: the grid the move is planned on
// (mode 1) and the shading shown to the player (mode 0), and its clearing.
#pragma once
#include <array>
#include <cstdint>

namespace game {
struct GameState;
}

namespace engine {

// 21 x 21 cells centred on the unit: offsets -10..10, so speeds and paths
// are at most 10.
struct ReachableGrid {
  static constexpr int kRadius = 10;
  static constexpr int kSide = 2 * kRadius + 1;
  int cx = 0, cy = 0;  // the unit's cell
  std::array<std::uint8_t, kSide * kSide> marks{};

  bool contains(int x, int y) const {
    const int dx = x - cx, dy = y - cy;
    return dx >= -kRadius && dx <= kRadius && dy >= -kRadius && dy <= kRadius;
  }
  bool at(int x, int y) const { return contains(x, y) && marks[index(x, y)] != 0; }
  void mark(int x, int y) { marks[index(x, y)] = 1; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>((x - cx + kRadius) * kSide + (y - cy + kRadius));
  }
};

// Breadth-first over the unit's SPEED layers. Mode 1: any unit blocks and
// every hull half refuses a diagonal step through it; the result is the grid.
// Mode 0: the shading for the player, where hidden enemy units and their hull
// halves are not seen; the cells are marked in the map and redrawn, and the
// grid comes back empty.
ReachableGrid ReachableArea(game::GameState& gs, int unit, int mode);

// Removes the reachable shading within SPEED cells of the unit.
void ClearReachableShading(game::GameState& gs, int unit);

// A computer unit (or second cell) the player cannot see stands on a cell of
// map value v: the player's orders treat the cell as free.
bool hiddenComputerUnit(const game::GameState& gs, int v);

// Whether leaving a cell with these overlay entries by the diagonal step
// (i, j) passes through a hull half; visibleOnly ignores hidden ships.
bool hullBlocksLeaving(std::uint16_t overlayValue, int i, int j, bool visibleOnly);

}  // namespace engine
