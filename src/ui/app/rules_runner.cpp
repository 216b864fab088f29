#include "ui/app/rules_runner.h"

#include <utility>

#include "ui/app/waits.h"

namespace ui {

StackRunner::StackRunner(bool holdsInput) : holdsInput_(holdsInput) {
  pause_.setSingleShot(true);
  pause_.setTimerType(Qt::PreciseTimer);
  connect(&pause_, &QTimer::timeout, this, [this] {
    if (runner_.stopped() != mission::Stop::Pause) return;
    guarded([this] { runner_.resume(); });
  });
}

StackRunner::~StackRunner() { abandon(); }

void StackRunner::hold() {
  if (held_ || !holdsInput_) return;
  held_ = true;
  InputSwallower::instance().push();
}

void StackRunner::release() {
  if (!held_) return;
  held_ = false;
  dropQueuedInput();
  InputSwallower::instance().pop();
}

void StackRunner::guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    // The rules failed: the window takes input again, nothing waits for them.
    pause_.stop();
    release();
    then_ = nullptr;
    after_.clear();
    throw;
  }
  if (runner_.stopped() == mission::Stop::Pause) pause_.start(hurrying() ? 0 : runner_.pauseMs());
}

void StackRunner::finished() {
  release();
  std::vector<std::function<void()>> after = std::move(after_);
  after_.clear();
  for (auto& a : after) a();
  if (std::function<void()> t = std::exchange(then_, nullptr)) t();
}

void StackRunner::give(game::GameState& gs, const game::Order& order,
                       std::function<void(engine::OrderResult)> then) {
  if (runner_.busy()) {
    if (then) then({game::Refusal::WrongMode});
    return;
  }
  gs_ = &gs;
  hold();
  guarded([&] {
    runner_.give(gs, order, [this, then = std::move(then)](engine::OrderResult r) {
      then_ = then ? std::function<void()>([then, r] { then(r); }) : nullptr;
      finished();
    });
  });
}

void StackRunner::run(game::GameState& gs, std::function<void()> work, std::function<void()> then) {
  if (runner_.busy()) return;
  gs_ = &gs;
  hold();
  runner_.onFinished = [this] {
    runner_.onFinished = nullptr;
    finished();
  };
  then_ = std::move(then);
  guarded([&] { runner_.start(std::move(work)); });
}

void StackRunner::acknowledge() {
  // From the event loop, never from inside the box's own click handler: what
  // the rules do next may close the window the box belongs to.
  QTimer::singleShot(0, this, [this] {
    if (runner_.stopped() != mission::Stop::Acknowledge || gs_ == nullptr) return;
    guarded([this] { runner_.give(*gs_, {.kind = game::OrderKind::Acknowledge}); });
  });
}

void StackRunner::hurry() {
  if (runner_.stopped() == mission::Stop::Pause) pause_.start(0);
}

void StackRunner::abandon() {
  pause_.stop();
  then_ = nullptr;
  after_.clear();
  runner_.abandon();
  release();
}

void StackRunner::afterRun(std::function<void()> action) {
  if (!runner_.busy() || mission::Runner::current() != &runner_) {
    action();
    return;
  }
  after_.push_back(std::move(action));
}

StackRunner& rulesRunner() {
  static StackRunner* r = new StackRunner();
  return *r;
}

}  // namespace ui
