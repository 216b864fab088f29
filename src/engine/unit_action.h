// The one operation behind every order of either side: move towards the
// destination (X2, Y2) as far as speed and terrain allow, scan, fire, take a
// port, and hand on to the turn cycle.
#pragma once

namespace game {
struct GameState;
}

namespace engine {

// The unit's order must be in X2, Y2 (its own cell for STAND). Player units
// end with the mission check and the choice of the next unit.
void UnitAction(game::GameState& gs, int unit);

}  // namespace engine
