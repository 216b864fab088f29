// The game's pauses and the input the player may give meanwhile. A pause
// never blocks: it stops the rules (rules_runner.h) and the event loop runs
// on, painting and playing, while the player's input is swallowed.
#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace ui {

// While active, swallows presses, double clicks, keys and wheel turns anywhere
// in the application; releases pass so no button stays stuck down. Input
// aimed at the window that waits for the player's answer (the innermost
// AwaitingAnswer) passes: a report opened by the computer's phase must close.
class InputSwallower : public QObject {
 public:
  static InputSwallower& instance();
  void push() { ++depth_; }
  void pop() {
    if (depth_ > 0) --depth_;
  }
  bool active() const { return depth_ > 0; }
  int swallowed() const { return swallowed_; }
  // The window waiting for an answer now (innermost first), or nullptr.
  QWidget* awaited() const;
  // Lets exactly this event through once: input a driver of the window gives.
  void passOnce(const QEvent* event) { passing_ = event; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InputSwallower();
  bool aimedAtAwaited(QObject* watched) const;
  friend class AwaitingAnswer;
  int depth_ = 0;
  int swallowed_ = 0;
  std::vector<QPointer<QWidget>> awaited_;
  const QEvent* passing_ = nullptr;
};

// Registers a window that waits for the player's click or key (a report, a
// message box, a dialog opened from one) for as long as it lives; nested ones
// stack, and only the innermost takes input while the game is busy.
class AwaitingAnswer {
 public:
  explicit AwaitingAnswer(QWidget* window);
  ~AwaitingAnswer();
  AwaitingAnswer(const AwaitingAnswer&) = delete;
  AwaitingAnswer& operator=(const AwaitingAnswer&) = delete;

 private:
  QWidget* window_;
};

// Runs a dialog modally as a window awaiting the player's answer.
int execAwaitingAnswer(QDialog& dialog);

// Pause factor: a speed of 2 halves every pause. Default 1.
void setWaitSpeed(double speed);
double waitSpeed();

// Set when the program is quitting: pauses and loops return at once from then on.
void setQuitting(bool on);
bool quitting();

// While the computer's phase runs (the game window says when), ENHANCED takes
// Space as "finish it": the running pause and every pause after it return at
// once until the phase ends. CLASSIC swallows Space like any other key.
void setComputerPhase(bool running);
bool hurrying();

// The game's pause, given by the rules: they stop for the request less the
// 15 ms allowance (so requests of 15 ms or less do not stop at all), at the
// pause factor, and a timer goes on with them. Outside the rules' run it
// does nothing.
void rulesPause(int milliseconds);
// How long such a pause really waits at the current speed (0 or less: not at all).
int pauseLength(int milliseconds);

// Throws away the clicks, keys and wheel turns posted but not yet delivered:
// input given while the game was busy never reaches what comes next.
void dropQueuedInput();

// Swallows input for as long as it lives (a banner, the enemy phase); what
// was queued meanwhile goes with it.
class BusyInput {
 public:
  BusyInput() { InputSwallower::instance().push(); }
  ~BusyInput() {
    dropQueuedInput();
    InputSwallower::instance().pop();
  }
  BusyInput(const BusyInput&) = delete;
  BusyInput& operator=(const BusyInput&) = delete;
};

}  // namespace ui
