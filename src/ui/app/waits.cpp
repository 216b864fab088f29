#include "ui/app/waits.h"

#include "ui/app/settings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "mission/runner.h"
#include "ui/app/rules_runner.h"

namespace ui {
namespace {
double gSpeed = 1.0;
bool gQuitting = false;
bool gComputerPhase = false;
bool gHurry = false;
}  // namespace

InputSwallower::InputSwallower() {
  // This runs once, at the first call of instance(), so the application object must exist by then
  // for the filter to work.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

InputSwallower& InputSwallower::instance() {
  // Never deleted, so no destructor runs during static teardown, when the application object may
  // be gone.
  static InputSwallower* s = new InputSwallower();
  return *s;
}

QWidget* InputSwallower::awaited() const {
  for (auto it = awaited_.rbegin(); it != awaited_.rend(); ++it)
    if (!it->isNull()) return it->data();
  return nullptr;
}

namespace {
// The views showing a widget laid on the stage (a graphics scene), empty for a window's widget.
QList<QGraphicsView*> stageViews(const QWidget* w) {
  const QGraphicsProxyWidget* proxy = w->window()->graphicsProxyWidget();
  return proxy != nullptr && proxy->scene() != nullptr ? proxy->scene()->views() : QList<QGraphicsView*>{};
}
}  // namespace

bool InputSwallower::aimedAtAwaited(QObject* watched) const {
  QWidget* w = awaited();
  if (w == nullptr || !w->isVisible()) return false;
  // A panel laid on the stage (ENHANCED's report and boxes): its own widgets,
  // and the way there: the window showing the stage and its view.
  if (!w->isWindow()) {
    const QList<QGraphicsView*> views = stageViews(w);
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
      if (widget == w || w->isAncestorOf(widget)) return true;
      for (QGraphicsView* v : views)
        if (widget == v || widget == v->viewport() || widget == v->window()) return true;
      return false;
    }
    // A key reaches the panel through the stage's scene and the item that carries the stage.
    if (QGraphicsProxyWidget* proxy = w->window()->graphicsProxyWidget())
      if (watched == proxy || watched == proxy->scene()) return true;
    if (auto* window = qobject_cast<QWindow*>(watched)) {
      for (QGraphicsView* v : views)
        if (window == v->window()->windowHandle()) return true;
    }
    return false;
  }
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
    rulesRunner().hurry();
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
        // A panel laid on the stage takes its key wherever the stage's focus
        // went (a click beside it moves the focus, and the key would be lost).
        if (event->type() == QEvent::KeyPress)
          if (QWidget* panel = awaited(); panel != nullptr && !panel->isWindow() && panel->isVisible())
            if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->window() == panel->window()) {
              const auto* k = static_cast<QKeyEvent*>(event);
              QKeyEvent copy(QEvent::KeyPress, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(),
                             static_cast<ushort>(k->count()));
              QCoreApplication::sendEvent(panel, &copy);
              return true;
            }
        ++swallowed_;
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

AwaitingAnswer::AwaitingAnswer(QWidget* window) : window_(window) {
  InputSwallower::instance().awaited_.emplace_back(window);
}

AwaitingAnswer::~AwaitingAnswer() {
  // A box the rules wait for may close after one opened above it.
  auto& stack = InputSwallower::instance().awaited_;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (it->data() == window_ || it->isNull()) {
      stack.erase(std::next(it).base());
      return;
    }
  }
}

int execAwaitingAnswer(QDialog& dialog) {
  AwaitingAnswer answer(&dialog);
  return dialog.exec();
}

void setWaitSpeed(double speed) { gSpeed = speed > 0.0 ? speed : 1.0; }
double waitSpeed() { return gSpeed; }
void setQuitting(bool on) {
  gQuitting = on;
  // No more rules run: where they stopped they are unwound.
  if (on) rulesRunner().abandon();
}

void setComputerPhase(bool running) {
  gComputerPhase = running;
  gHurry = false;
}
bool hurrying() { return gHurry; }
bool quitting() { return gQuitting; }

// The allowance comes off after scaling: 500 ms at speed 2 gives 250 - 15 = 235, and 15 ms at
// speed 1 gives 0, which blockingWait takes as no wait.
int pauseLength(int milliseconds) {
  // The 15 ms allowance keeps the game's original tick grain.
  return static_cast<int>(std::lround(milliseconds / gSpeed)) - 15;
}

void dropQueuedInput() {
  if (QCoreApplication::instance() == nullptr) return;
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::KeyPress,
                         QEvent::ShortcutOverride, QEvent::Wheel, QEvent::TouchBegin})
    QCoreApplication::removePostedEvents(nullptr, t);
}

void rulesPause(int milliseconds) {
  if (gQuitting || gHurry) return;
  if (const int ms = pauseLength(milliseconds); ms > 0) mission::Runner::stopHere(mission::Stop::Pause, ms);
}

}  // namespace ui
