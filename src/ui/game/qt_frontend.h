// The Frontend of the Qt game: the rules' events reach the game window, the
// sound player and the waits through here.
#pragma once
#include "game/frontend.h"

namespace game {
struct GameState;
}

namespace ui {

// A forward declaration is enough because only a reference is kept here; the .cpp includes the
// full class.
class GameWindow;

class QtFrontend : public game::Frontend {
 public:
  QtFrontend(game::GameState& gs, GameWindow& window) : gs_(gs), w_(window) {}

  void on(const game::Event& e) override;
  bool enhanced() const override;

 private:
  // The three that hold the rules until the player has seen them.
  void wait(int milliseconds);
  void showTurnReport(int code);
  void showMessageBox(const std::string& text);

  void drawExplosionFrame(int x, int y, int frame);
  void showShooter(int unit);
  void showUnitData(int unit, bool show);
  void playSound(int number);

  // Read here for the kind of view, the cell contents and the group and game modes, and handed to
  // the end-of-mission screen.
  game::GameState& gs_;
  GameWindow& w_;
};

}  // namespace ui
