// A Frontend without a screen for tests and the headless tool: it records
// every event, and answerFire gives a stopped fire phase its Fire orders as
// the map's right clicks would.
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/frontend.h"

namespace game {
struct GameState;
}

namespace engine {

class ScriptedFrontend : public game::Frontend {
 public:
  explicit ScriptedFrontend(game::GameState& gs) : gs_(gs) {}

  // Cells to right-click, one per shot, in order. When they run out and
  // autoFire is set, the first listed contact the shooter can hit is clicked
  // (its own cell, else its second cell's). When no click is accepted the
  // unit holds its fire.
  std::deque<std::pair<int, int>> fireClicks;
  bool autoFire = true;
  bool enhancedLook = false;  // what enhanced answers

  std::vector<game::Event> events;
  // The message list as the player would see it, newest line first.
  std::vector<std::string> messages;
  // The shooter each time answerFire was asked for a shot.
  std::vector<int> firePrompts;
  // Where the view's origin stood at each ShooterShown: where the player looked when it was framed.
  std::vector<std::pair<int, int>> shooterViews;

  // The events of one kind, and how many.
  std::vector<game::Event> named(game::EventKind kind) const;
  int count(game::EventKind kind) const;
  void clear() {
    events.clear();
    messages.clear();
    firePrompts.clear();
    shooterViews.clear();
  }

  bool enhanced() const override { return enhancedLook; }
  void on(const game::Event& e) override;

  // While a unit waits for its target: one Fire order per shot, each
  // counted in firePrompts with the shooter, until its action is over
  // (HoldFire when no click is accepted).
  void answerFire();

 private:
  bool fireOnce();
  // A fire click through the orders; true when it was accepted.
  bool fireAt(int x, int y);
  game::GameState& gs_;
};

}  // namespace engine
