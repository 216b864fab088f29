// The shared port and convoy rules the unit action runs after a move. They
// live with the opponent one layer up, which installs them through this
// interface. (The turn cycle's steps come from turn_cycle.h, view.h, victory.h
// and awards.h of this layer.)
#pragma once

namespace game {
struct GameState;
}

namespace engine {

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
};

// Installs the rules (nullptr goes back to the do-nothing rules). Not owned.
void setSharedRules(SharedRules* rules);
SharedRules& sharedRules();

}  // namespace engine
