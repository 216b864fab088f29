// The computer opponent with a watcher after each enemy unit's action and at
// the end of its phase: the scripted player checks the game state there, and
// a replay compares it with the recording.
#pragma once

#include <functional>

#include "ai/enemy_phase.h"
#include "ai/opponent.h"
#include "game/game_state.h"

namespace mission {

class WatchedOpponent : public ai::ComputerOpponent {
 public:
  std::function<void(int)> afterAction;
  std::function<void()> atEnd;
  void runPhase(game::GameState& gs) override {
    ai::EnemyPhase(gs, [this](game::GameState& g, const game::Order& order) {
      ai::submitToRules(g, order);
      if (afterAction) afterAction(order.unit);
    });
    if (atEnd) atEnd();
  }
};

}  // namespace mission
