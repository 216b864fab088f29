// The one operation behind every order of either side: move towards the
// destination (X2, Y2) as far as speed and terrain allow, scan, fire, take a
// port, and hand on to the turn cycle.
#pragma once

namespace game {
struct GameState;
}

namespace engine {

// The unit's order must be in X2, Y2 (its own cell for STAND). Player units
// end with the mission check and the choice of the next unit, except a player
// unit whose scan found contacts: it returns in order mode 2, waiting for its
// target, with gs.action.unit set; FinishUnitAction ends it once the fire
// phase is over.
void UnitAction(game::GameState& gs, int unit);

// What a player unit's action runs after its fire phase: the range circle,
// the port capture, the convoy's arrival, the mission check and the next unit.
void FinishUnitAction(game::GameState& gs, int unit);

}  // namespace engine
