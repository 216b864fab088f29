// Blocking pauses that keep the window painted but take no player input.
#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QDialog;
class QEventLoop;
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

// The game's pause: returns once the elapsed time plus 15 ms reaches the
// request, so requests of 15 ms or less return at once. Input queued by the
// window system while it ran is thrown away before it returns.
void blockingWait(int milliseconds);
// How long such a pause really waits at the current speed (0 or less: not at all).
int pauseLength(int milliseconds);

// Delivers every event already queued, swallowing the player's input among
// them: clicks and keys given while the game was busy never reach what
// comes next.
void discardQueuedInput();

// Keeps the window going (painting, timers, reports answered) until `ready`
// holds or `milliseconds` passed; false on the timeout or when quitting. For
// a driver of the window (watch mode), never for the rules.
bool pumpUntil(const std::function<bool()>& ready, int milliseconds);

// Swallows input for as long as it lives (a banner, the enemy phase); on
// leaving, what was queued meanwhile is thrown away too.
class BusyInput {
 public:
  BusyInput() { InputSwallower::instance().push(); }
  ~BusyInput() {
    if (!quiet_) discardQueuedInput();
    InputSwallower::instance().pop();
  }
  // For a window going away: no events are delivered on the way out.
  void leaveQuietly() { quiet_ = true; }
  BusyInput(const BusyInput&) = delete;
  BusyInput& operator=(const BusyInput&) = delete;

 private:
  bool quiet_ = false;
};

}  // namespace ui
