// The screens the game window opens, bound in one place so the window can be
// tested with stand-ins. The player's orders do not go through here: the
// window submits them to engine::apply, and a mission's start is the mission
// layer's.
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

// Nothing bound yet: the screen flow binds the screens.
GameActions engineActions();

}  // namespace ui
