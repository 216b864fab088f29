#include "ai/opponent.h"

#include "ai/enemy_phase.h"
#include "ai/port_reactions.h"
#include "game/game_state.h"

namespace ai {

void ComputerOpponent::runPhase(game::GameState& gs) { ai::EnemyPhase(gs, submitToRules); }

void ComputerOpponent::portTaken(game::GameState& gs, int port, int unit, bool byPlayer) {
  PortTaken(gs, port, unit, byPlayer);
}

void ComputerOpponent::unitActed(game::GameState& gs, int unit) {
  const game::UnitRecord& u = gs.unit(unit);
  if (u.STANJE != game::Hold && gs.scenario.Objective1.Type == game::ObjectiveConquerPorts && gs.GVREME < 4)
    EarlyGuardTest(gs, unit);
}

}  // namespace ai
