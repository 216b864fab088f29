// The rules the game window's commands call, gathered in one place so the
// window can be tested with stand-ins and each rule is bound where it lives.
#pragma once
#include <functional>

class QWidget;

namespace game {
struct GameState;
}

namespace ui {

struct GameActions {
  std::function<void(game::GameState&)> startPlayerTurn;
  std::function<void(game::GameState&)> selectNextUnit;
  std::function<void(game::GameState&)> deselect;
  // Brings unit n into the view's middle, as the turn cycle does for the unit it picks.
  std::function<void(game::GameState&, int)> centreView;
  std::function<void(game::GameState&, int)> select;
  std::function<void(game::GameState&, int)> updateRepairButton;
  std::function<void(game::GameState&)> repair;
  // The unit action: move to (X2, Y2), scan, fire, take a port.
  std::function<void(game::GameState&, int)> unitAction;
  std::function<bool(game::GameState&, int, int)> canFire;
  std::function<void(game::GameState&, int, int)> shot;
  // Whether a plane may be based at (x, y) for the side.
  std::function<bool(game::GameState&, int, int, int)> airBaseTest;
  std::function<void(game::GameState&)> prepareZones;
  // The hull halves of a diagonal two-cell ship, after a saved game was loaded.
  std::function<void(game::GameState&, int)> placeHullHalves;
  // The HQ screen (modal), and the end of the mission.
  std::function<void(game::GameState&, QWidget*)> openHQ;
  std::function<void(game::GameState&)> endOfMission;
};

// Bound to the rules engine and the opponent's shared rules.
GameActions engineActions();
// Installs the computer opponent's phase and the port and convoy rules into the engine (once at start).
void installOpponent();

}  // namespace ui
