#include "ui/app/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "ui/app/screen_flow.h"
#include "ui/app/waits.h"

namespace ui {
namespace {

struct ScreenKeys {
  // A QPointer turns null when its button is deleted, and usable then skips it.
  std::vector<QPointer<QAbstractButton>> escape;
  std::function<bool(QKeyEvent*)> handler;
};

std::map<const QWidget*, ScreenKeys>& registry() {
  static std::map<const QWidget*, ScreenKeys> r;
  return r;
}

ScreenKeys& keysOf(QWidget* screen) {
  auto [it, fresh] = registry().try_emplace(screen);
  // Connected once, when the entry is created. Without the erase, a later screen at the same
  // address would inherit the old keys.
  if (fresh) QObject::connect(screen, &QObject::destroyed, [screen] { registry().erase(screen); });
  return it->second;
}

bool usable(const QAbstractButton* b) { return b != nullptr && b->isVisible() && b->isEnabled(); }

}  // namespace

void setEscapeButton(QWidget* screen, QAbstractButton* button) { keysOf(screen).escape.emplace_back(button); }

QAbstractButton* escapeButton(QWidget* screen) {
  // A plain lookup, so asking about a screen that registered nothing adds no entry for it.
  auto it = registry().find(screen);
  if (it == registry().end()) return nullptr;
  for (const auto& b : it->second.escape)
    if (usable(b)) return b;
  return nullptr;
}

void setScreenKeys(QWidget* screen, std::function<bool(QKeyEvent*)> handler) {
  keysOf(screen).handler = std::move(handler);
}

void makeButtonsReachable(QWidget* screen) {
  // Covers the buttons that exist at the time of the call, so it belongs after the screen is
  // built. Buttons that already have a focus policy keep it.
  for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
    if (b->focusPolicy() == Qt::NoFocus) b->setFocusPolicy(Qt::TabFocus);
}

KeyboardNavigator::KeyboardNavigator() {
  // The constructor runs once, so the first call of instance() must come after the application
  // object exists; otherwise the filter is not installed.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

KeyboardNavigator& KeyboardNavigator::instance() {
  static KeyboardNavigator* k = new KeyboardNavigator();
  return *k;
}

bool KeyboardNavigator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || InputSwallower::instance().active()) return false;
  ScreenHost* host = screenFlow().host();
  auto* target = qobject_cast<QWidget*>(watched);
  // Message boxes and other windows over the screens answer their keys themselves.
  if (host == nullptr || target == nullptr || QApplication::activeModalWidget() != nullptr) return false;
  // The stage is a window of its own, shown inside the host's view.
  QWidget* stage = host->stage();
  if (target != host && !host->isAncestorOf(target) && target != stage && !stage->isAncestorOf(target)) return false;
  // A window laid over the screens (the help page) answers its own keys.
  for (QObject* c : stage->children())
    if (auto* w = qobject_cast<QWidget*>(c); w && w->isVisible() && w->property("keelhavenOverlay").toBool())
      return false;
  QWidget* screen = host->currentScreen();
  if (screen == nullptr) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  auto it = registry().find(screen);
  if (it != registry().end() && it->second.handler && it->second.handler(key)) return true;
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (mods != Qt::NoModifier) return false;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    auto* b = qobject_cast<QAbstractButton*>(stage->focusWidget());
    if (b == nullptr) b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!usable(b) || !screen->isAncestorOf(b)) return false;
    b->click();
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    if (QAbstractButton* b = escapeButton(screen)) {
      b->click();
      return true;
    }
  }
  return false;
}

}  // namespace ui
