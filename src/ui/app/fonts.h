// The game's font names ("Arial", "Courier New", "Small Fonts", the misspelt
// "CURIER NEW" ...) mapped onto metric-compatible free fonts.
#pragma once
#include <QFont>
#include <QString>

namespace ui {

// Registers the substitutes; call once after the application object exists.
void installFontSubstitutes();

// Screens size text as Round(font scale x base size). The whole screen is
// scaled by the window system already, so the scale stays 1.0 here.
double fontScale();
int scaledSize(int basePoints);

// A font by the game's name and size in points (at 96 pixels per inch).
QFont gameFont(const QString& family, int points, bool bold = false);

}  // namespace ui
