// The keys every screen answers: Tab and Shift+Tab reach the buttons, Enter
// and Space press the one with the focus, Esc presses the screen's back or
// close button. A screen may take further keys of its own. Keys pressed
// during the game's pauses are swallowed before they get here.
#pragma once
#include <QObject>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace ui {

// The buttons Esc presses on a screen: the first of them that is shown and enabled.
void setEscapeButton(QWidget* screen, QAbstractButton* button);
QAbstractButton* escapeButton(QWidget* screen);
// A screen's own keys; the handler returns true for a key it used.
void setScreenKeys(QWidget* screen, std::function<bool(QKeyEvent*)> handler);
// Lets Tab reach every button of a screen (a click still leaves the focus where it was).
void makeButtonsReachable(QWidget* screen);

class KeyboardNavigator : public QObject {
 public:
  // Installed once on the application, after the input swallower.
  static KeyboardNavigator& instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyboardNavigator();
};

}  // namespace ui
