// The window's side of the rules' own stack. Every order the window gives
// runs here: when the rules pause, a timer goes on with them after the pause;
// when they show a report or a message box, the box's closing click sends
// the Acknowledge order that lets them go on. In the meantime the event loop
// runs as usual (it paints, plays sound, answers the window system), and the
// player's input is swallowed except the closing click or key of the box the
// rules wait for.
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "engine/orders.h"
#include "mission/runner.h"

namespace game {
struct GameState;
}

namespace ui {

class StackRunner : public QObject {
 public:
  // holdsInput: the player's input is swallowed while a run is going on (the
  // rules' runner; a driver of the window gives input of its own instead).
  explicit StackRunner(bool holdsInput = true);
  ~StackRunner() override;

  // One order through the turn loop; `then` once the rules carried it out
  // (or at once with the refusal). Refused while the rules are busy.
  void give(game::GameState& gs, const game::Order& order, std::function<void(engine::OrderResult)> then = {});
  // Any work that may pause or show a report (a mission's opening).
  void run(game::GameState& gs, std::function<void()> work, std::function<void()> then = {});

  // The rules are running or stopped at a pause or a report.
  bool busy() const { return runner_.busy(); }
  // Called from inside this runner's work (the rules run now).
  bool inside() const { return mission::Runner::current() == &runner_; }
  mission::Stop stopped() const { return runner_.stopped(); }
  // The box the rules wait for was closed: they go on from the event loop.
  void acknowledge();
  // Finishes the running pause at once (the computer's phase hurried).
  void hurry();
  // The program is quitting: a stopped run is unwound, no more rules run.
  void abandon();
  // Runs `action` once the running work has finished (at once when nothing
  // runs): what would pull the window away under the rules, as the
  // end-of-mission screen does.
  void afterRun(std::function<void()> action);

 private:
  void hold();
  void release();
  // One step of the rules; a pause they stop at starts the timer.
  void guarded(const std::function<void()>& step);
  void finished();
  mission::Runner runner_;
  game::GameState* gs_ = nullptr;
  QTimer pause_;
  std::function<void()> then_;
  std::vector<std::function<void()>> after_;
  bool holdsInput_;
  bool held_ = false;  // the input swallower is held for this run
};

// The runner of the game's rules.
StackRunner& rulesRunner();

}  // namespace ui
