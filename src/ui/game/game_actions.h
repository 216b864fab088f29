// The screens the game window opens, bound in one place so the window can be
// tested with stand-ins. The player's orders go to engine::apply, a mission's
// start to mission::begin.
#pragma once
#include <functional>

class QWidget;

namespace game {
struct GameState;
}

namespace ui {

struct GameActions {
  // The HQ screen (modal), and the end of the mission.
  std::function<void(game::GameState&, QWidget*)> openHQ;
  std::function<void(game::GameState&)> endOfMission;
};

// Bound to the rules engine and the opponent.
GameActions engineActions();
// The computer opponent plays the state's games (one process-wide opponent).
void installOpponent(game::GameState& gs);

}  // namespace ui
