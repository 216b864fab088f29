// What the unit action needs from the rest of the game: the turn cycle's steps
// (implemented in this layer by the turn cycle files) and the shared port and
// convoy rules, which live with the opponent one layer up and are reached
// through an interface that layer installs.
#pragma once

namespace game {
struct GameState;
}

namespace engine {

// --- Turn cycle, view, victory and awards (turn_cycle.cpp, view.cpp,
// victory.cpp, awards.cpp).
// The immediate mission check after a player unit's action.
void MissionCheck(game::GameState& gs);
// Choose the next player unit that still has to act, or end the player phase.
void SelectNextUnit(game::GameState& gs);
// Scroll the map view so that the unit is visible.
void CentreViewOnUnit(game::GameState& gs, int unit);
// Pay an award event (10, 20, 30, 40, 50, 100) for a class.
void Award(game::GameState& gs, int event, int cls);

// --- The shared unit rules around ports and convoys. The defaults do nothing
// (no port changes hands, no convoy arrives); the opponent layer installs the
// real rules at start-up with setSharedRules.
class SharedRules {
 public:
  virtual ~SharedRules() = default;
  // A unit that ended its move on a port of owner `ownerCode` takes it.
  virtual void CaptureAfterMove(game::GameState&, int /*unit*/, int /*ownerCode*/) {}
  // In the first turns of a major-port mission an enemy ship on its zone's major port guards it.
  virtual void EarlyGuardTest(game::GameState&, int /*unit*/) {}
  virtual bool ConvoyArrivalTest(game::GameState&, int /*unit*/) { return false; }
  virtual void ConvoyArrival(game::GameState&, int /*unit*/) {}
  // Hand over to the end-of-mission screen (awards, campaign record, screen).
  virtual void EndOfMission(game::GameState&) {}
};

// Installs the rules (nullptr goes back to the do-nothing rules). Not owned.
void setSharedRules(SharedRules* rules);
SharedRules& sharedRules();

}  // namespace engine
