#include "engine/enemy_phase.h"

#include <string>

#include "engine/turn_cycle.h"
#include "engine/visibility.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

namespace {
class StandInOpponent : public game::Opponent {
 public:
  void runPhase(game::GameState& gs) override {
    beginEnemyPhase(gs);
    reloadEnemyFire(gs);
    endEnemyPhase(gs);
  }
};
}  // namespace

game::Opponent& opponent(game::GameState& gs) {
  static StandInOpponent standIn;
  return gs.opponent ? *gs.opponent : standIn;
}

void beginEnemyPhase(game::GameState& gs) {
  Wait(gs, 300);
  gs.fe().setEnemyPhaseRunning(true);
  gs.fe().insertMessage("--------------------------End of " + std::to_string(gs.GVREME) + ". turn");
  gs.AGONIC = game::HuntList{};
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + 100; ++n) gs.unit(n).ACTED = 0;
}

void reloadEnemyFire(game::GameState& gs) {
  // X 0 marks a unit off the map, which keeps its old PALJBA; beginEnemyPhase, in contrast, clears
  // ACTED whether the unit is on the map or not.
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + 100; ++n) {
    game::UnitRecord& u = gs.unit(n);
    if (u.X != 0) u.PALJBA = game::ClassOf(u.TIP).Fire;
  }
}

void endEnemyPhase(game::GameState& gs) {
  Side2ContactsGoDark(gs);
  gs.fe().setEnemyPhaseRunning(false);
}

}  // namespace engine
