// The computer's turn: port artillery first, then the units that hold, then
// every other unit with its hunts, air strikes, zone and sector changes and
// patrol orders; two port attacks; fire reloaded and the group clocks.
#pragma once
#include "ai/orders.h"

namespace game {
struct GameState;
}

namespace ai {

// The whole enemy phase, every unit's order given through `submit`.
void EnemyPhase(game::GameState& gs, const SubmitFn& submit);

// Step 6 for one unit: its hunts, then its own order.
void runEnemyUnit(game::GameState& gs, int u, const SubmitFn& submit);

}  // namespace ai
