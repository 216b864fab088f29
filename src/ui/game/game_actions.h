// The steps of a mission's start the game window runs, and the screens it
// opens, bound in one place so the window can be tested with stand-ins. The
// player's orders do not go through here: the window submits them to
// engine::apply.
#pragma once
#include <functional>

class QWidget;

namespace game {
struct GameState;
}

namespace ui {

struct GameActions {
  std::function<void(game::GameState&)> startPlayerTurn;
  std::function<void(game::GameState&)> prepareZones;
  // The hull halves of a diagonal two-cell ship, after a saved game was loaded.
  std::function<void(game::GameState&, int)> placeHullHalves;
  // The HQ screen (modal), and the end of the mission.
  std::function<void(game::GameState&, QWidget*)> openHQ;
  std::function<void(game::GameState&)> endOfMission;
};

// Bound to the rules engine and the opponent.
GameActions engineActions();
// The computer opponent plays the state's games (one process-wide opponent).
void installOpponent(game::GameState& gs);

}  // namespace ui
