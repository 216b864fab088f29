// Where a unit really goes: the destination chosen from its order, and the
// path of at most 10 steps to it.
#pragma once
#include <array>
#include <cstdint>

#include "engine/reachable.h"

namespace game {
struct GameState;
}

namespace engine {

// The order clamped to the unit's range box: the far axis goes to the box's
// edge, the near one moves half way (truncated), then into the box.
struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};
Cell clampOrder(const game::GameState& gs, int unit, int orderX, int orderY);

// Whether an enemy unit may end its move on (x, y): most keep one cell of
// water to every other enemy unit. Player units accept every cell.
bool Acceptable(const game::GameState& gs, int unit, int x, int y);

// The destination for the unit's order (X2, Y2), searched around the clamped
// target among the reachable, acceptable cells; (0, 0) when there is none.
Cell ChooseDestination(const game::GameState& gs, int unit, const ReachableGrid& grid);

// The steps from the unit's cell to the destination, in order.
struct Step {
  int x = 0, y = 0, heading = 0;
};
struct Path {
  int count = 0;
  std::array<Step, ReachableGrid::kRadius> steps{};
};
Path FindPath(const game::GameState& gs, int unit, Cell destination, const ReachableGrid& grid);

}  // namespace engine
