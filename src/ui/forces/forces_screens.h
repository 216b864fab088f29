// Creates the purchase, HQ, order-of-battle, score submission and tutorial
// screens, registers them with the screen flow ("purchase", "hq",
// "orderofbattle", "submit", "tutorial"), sets the flow's openHQ hook and
// binds the purchase's refusals and air deployment to the game window.
#pragma once

namespace game {
struct GameState;
}

namespace ui {

class GameWindow;

void installForcesScreens(game::GameState& gs, GameWindow& window);

}  // namespace ui
