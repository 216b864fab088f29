// The rules' own stack. The rules are long routines that pause between the
// steps a player watches (a ship's move, a shot, the computer's phase) and
// stop at every report until it is acknowledged. A Runner lets such a routine
// stop there and hand control back to its caller (the window's event loop),
// and go on later from the same place, so no caller ever waits inside the
// rules: a pause becomes a timer, a report a window whose close sends an
// Acknowledge order.
//
// Headless drivers need none of it: without a runner every stop returns at
// once. A driver that wants the reports as steps (a test, a network peer)
// runs its orders through a runner too.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/orders.h"

namespace game {
struct GameState;
}

namespace mission {

// Where a run stands.
enum class Stop : std::uint8_t {
  Finished,     // the work ran to its end (or never started)
  Pause,        // a pause of pauseMs(): resume() when it is over
  Acknowledge,  // a report or message box is up: acknowledge() when it closes
};

class Runner {
 public:
  Runner();
  ~Runner();  // a stopped run is abandoned (unwound) first
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Starts `work` on the rules' stack and returns when it finishes or
  // stops. Refused (returns false, runs nothing) while a run is going on.
  // An exception the work throws comes out of the call that finished it.
  bool start(std::function<void()> work);
  // Goes on after a pause or an acknowledgement; returns when the run
  // finishes or stops again. Does nothing when nothing has stopped.
  void resume();

  // One order through the turn loop (mission::give), on the rules' stack.
  // An Acknowledge order resumes a run stopped at a report instead. The
  // result comes to `done` once the rules carried the order out; a refused
  // order or an Acknowledge with nothing to acknowledge gets a refusal at once.
  void give(game::GameState& gs, const game::Order& order,
            std::function<void(engine::OrderResult)> done = {});

  bool busy() const { return fiber_ != nullptr; }
  Stop stopped() const { return busy() ? stop_ : Stop::Finished; }
  int pauseMs() const { return pauseMs_; }

  // Unwinds a stopped run from where it stopped, running no more rules (the
  // program is quitting, the window closing): the stop it is in throws.
  void abandon();

  // Called from inside the rules (the frontend's pause and report): stops
  // the run of this thread until resume(). Outside a run it returns false
  // at once, as a headless game goes on without waiting.
  static bool stopHere(Stop why, int pauseMs = 0);
  // The runner whose work runs now on this thread, or nullptr.
  static Runner* current();

  // Called each time a run finishes (after a give's `done`).
  std::function<void()> onFinished;

 private:
  struct Fiber;
  static void entry(unsigned hi, unsigned lo);
  void enter();
  void enterFromEntry();
  void finish();
  std::unique_ptr<Fiber> fiber_;
  Stop stop_ = Stop::Finished;
  int pauseMs_ = 0;
  bool abandoning_ = false;
  std::exception_ptr failure_;
  std::function<void(engine::OrderResult)> done_;
  engine::OrderResult result_;
  std::function<void()> work_;
};

}  // namespace mission
