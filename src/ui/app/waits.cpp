#include "ui/app/waits.h"

#include "ui/app/settings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <vector>

namespace ui {
namespace {
double gSpeed = 1.0;
bool gQuitting = false;
bool gComputerPhase = false;
bool gHurry = false;
std::vector<QEventLoop*> gLoops;
}  // namespace

InputSwallower::InputSwallower() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

InputSwallower& InputSwallower::instance() {
  static InputSwallower* s = new InputSwallower();
  return *s;
}

QWidget* InputSwallower::awaited() const {
  for (auto it = awaited_.rbegin(); it != awaited_.rend(); ++it)
    if (!it->isNull()) return it->data();
  return nullptr;
}

bool InputSwallower::aimedAtAwaited(QObject* watched) const {
  QWidget* w = awaited();
  if (w == nullptr || !w->isVisible()) return false;
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == w->window();
  // The window system's event reaches the window before its widgets.
  if (auto* window = qobject_cast<QWindow*>(watched)) return window == w->window()->windowHandle();
  return false;
}

bool InputSwallower::eventFilter(QObject* watched, QEvent* event) {
  // ENHANCED: Space during the computer's phase finishes it at once.
  if (gComputerPhase && !gHurry && event->type() == QEvent::KeyPress && enhanced() &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    gHurry = true;
    for (QEventLoop* loop : gLoops) loop->exit(0);
    ++swallowed_;
    return true;
  }
  if (depth_ > 0) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
        if (event == passing_ || aimedAtAwaited(watched)) break;
        ++swallowed_;
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

AwaitingAnswer::AwaitingAnswer(QWidget* window) { InputSwallower::instance().awaited_.emplace_back(window); }

AwaitingAnswer::~AwaitingAnswer() {
  auto& stack = InputSwallower::instance().awaited_;
  if (!stack.empty()) stack.pop_back();
}

bool pumpUntil(const std::function<bool()>& ready, int milliseconds) {
  QElapsedTimer t;
  t.start();
  while (!ready()) {
    if (t.elapsed() > milliseconds || gQuitting || QCoreApplication::instance() == nullptr) return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

int execAwaitingAnswer(QDialog& dialog) {
  AwaitingAnswer answer(&dialog);
  return dialog.exec();
}

void setWaitSpeed(double speed) { gSpeed = speed > 0.0 ? speed : 1.0; }
double waitSpeed() { return gSpeed; }
void setQuitting(bool on) { gQuitting = on; }

void setComputerPhase(bool running) {
  gComputerPhase = running;
  gHurry = false;
}
bool hurrying() { return gHurry; }
bool quitting() { return gQuitting; }

int pauseLength(int milliseconds) {
  // The 15 ms allowance keeps the game's original tick grain.
  return static_cast<int>(std::lround(milliseconds / gSpeed)) - 15;
}

void blockingWait(int milliseconds) {
  if (gQuitting || gHurry || QCoreApplication::instance() == nullptr) return;
  const int remaining = pauseLength(milliseconds);
  if (remaining <= 0) return;
  InputSwallower& sw = InputSwallower::instance();
  sw.push();
  QEventLoop loop;
  gLoops.push_back(&loop);
  QTimer::singleShot(remaining, Qt::PreciseTimer, &loop, [&loop] { loop.exit(0); });
  loop.exec();
  gLoops.pop_back();
  discardQueuedInput();
  sw.pop();
}

void discardQueuedInput() {
  if (QCoreApplication::instance() == nullptr) return;
  InputSwallower& sw = InputSwallower::instance();
  sw.push();
  // The window system's queue, then what was posted meanwhile; last the
  // posted events alone, which runs no timer that could post more.
  for (int i = 0; i < 2; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
  }
  sw.pop();
}

}  // namespace ui
