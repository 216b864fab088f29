#include "ui/game/game_actions.h"

#include "ai/opponent.h"
#include "game/game_state.h"

namespace ui {

void installOpponent(game::GameState& gs) {
  static ai::ComputerOpponent opponent;
  gs.opponent = &opponent;
}

GameActions engineActions() { return {}; }

}  // namespace ui
