// Small things the forces screens share: fonts by pixel height, text drawn
// with a shadow, pictures that may be missing, and the way back to the
// screen that was showing before.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

class QPainter;
class QWidget;

namespace game {
struct GameState;
}

namespace ui {

// The rectangle from (left, top) up to, not including, (right, bottom): the
// way the screens give their boxes.
inline QRect spanRect(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }
// A game font whose characters are `px` pixels high.
QFont pixelFont(const QString& family, int px, bool bold = true);
// The font narrowed just enough that `text` takes at most `room` pixels.
QFont fittedFont(const QFont& font, const QString& text, int room);
// Text with its top-left corner at (x, y), no clipping.
void drawTextAt(QPainter& p, int x, int y, const QString& s);
// The same text twice: `under` at (x, y), then `over` one pixel up and left.
void drawShadowed(QPainter& p, int x, int y, const QString& s, const QColor& under, const QColor& over);
// A picture below the data folder; a plain fill of w x h when it cannot be read.
QImage pictureOr(const game::GameState& gs, const char* relative, int w, int h, const QColor& fill);
// The screen the host shows now (call before showing another).
QWidget* currentScreen();
// Shows a screen again, or the named one when it is gone; false when neither exists.
bool showScreen(QWidget* screen, const std::string& fallbackName = {});

}  // namespace ui
