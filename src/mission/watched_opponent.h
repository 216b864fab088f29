// The computer opponent with a watcher after each enemy unit's action and at
// the end of its phase: the scripted player checks the game state there, and
// a replay compares it with the recording. A network game hooks in here too:
// the side that plays the computer sends each order on, the other side gives
// the rules the peer's order in place of its own opponent's.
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
  // Before the phase's first order.
  std::function<void()> atStart;
  // Where each order goes instead of the rules, when set.
  ai::SubmitFn submit;
  // Each order once the rules carried it out.
  std::function<void(const game::Order&)> afterOrder;
  void runPhase(game::GameState& gs) override {
    if (atStart) atStart();
    ai::EnemyPhase(gs, [this](game::GameState& g, const game::Order& order) {
      if (submit)
        submit(g, order);
      else
        ai::submitToRules(g, order);
      if (afterOrder) afterOrder(order);
      if (afterAction) afterAction(order.unit);
    });
    if (atEnd) atEnd();
  }
};

}  // namespace mission
