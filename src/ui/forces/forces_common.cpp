/*
 * Gives the forces screens fonts of a set pixel size, text placed by its top-left corner, pictures
 * with a plain fill to fall back on, and switching through the screen flow's host, which may be
 * null.
 */
#include "ui/forces/forces_common.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "game/game_state.h"
#include "ui/app/fonts.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"

namespace ui {

QFont pixelFont(const QString& family, int px, bool bold) {
  // The size 10 only serves to build the font; the pixel size replaces it.
  QFont f = gameFont(family, 10, bold);
  f.setPixelSize(px);
  return f;
}

QFont fittedFont(const QFont& font, const QString& text, int room) {
  QFont f = font;
  if (QFontMetrics(f).horizontalAdvance(text) <= room) return f;
  // Stops at 60 percent, so a very long text can still be wider than the room.
  for (int stretch = 99; stretch >= 60; --stretch) {
    f.setStretch(stretch);
    if (QFontMetrics(f).horizontalAdvance(text) <= room) break;
  }
  return f;
}

void drawTextAt(QPainter& p, int x, int y, const QString& s) {
  // Aligning in a rectangle makes y the top of the text, not its baseline.
  p.drawText(QRect(x, y, 2000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

void drawShadowed(QPainter& p, int x, int y, const QString& s, const QColor& under, const QColor& over) {
  p.setPen(under);
  drawTextAt(p, x, y, s);
  p.setPen(over);
  drawTextAt(p, x - 1, y - 1, s);
}

QImage pictureOr(const game::GameState& gs, const char* relative, int w, int h, const QColor& fill) {
  try {
    return loadPicture(gs.paths, relative);
  } catch (const PictureError&) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
  }
}

QWidget* currentScreen() {
  ScreenHost* host = screenFlow().host();
  return host ? host->currentScreen() : nullptr;
}

bool showScreen(QWidget* screen, const std::string& fallbackName) {
  // Without a host even a valid screen falls through to the name; an empty name gives false.
  ScreenHost* host = screenFlow().host();
  if (screen != nullptr && host != nullptr) {
    host->setScreen(screen);
    return true;
  }
  return !fallbackName.empty() && screenFlow().show(fallbackName);
}

}  // namespace ui
