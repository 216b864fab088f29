#include "ui/game/game_actions.h"

#include "ai/opponent.h"
#include "ai/zones.h"
#include "engine/movement.h"
#include "engine/turn_cycle.h"
#include "game/game_state.h"

namespace ui {

void installOpponent(game::GameState& gs) {
  static ai::ComputerOpponent opponent;
  gs.opponent = &opponent;
}

GameActions engineActions() {
  GameActions a;
  a.startPlayerTurn = engine::StartPlayerTurn;
  a.prepareZones = ai::PrepareZones;
  a.placeHullHalves = engine::PlaceHullHalves;
  return a;
}

}  // namespace ui
