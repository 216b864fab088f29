#include "ui/app/fonts.h"

#include <algorithm>
#include <cmath>

namespace ui {

void installFontSubstitutes() {
  // Arial, Courier New and Times New Roman are aliased by fontconfig already;
  // the rest need telling, and Qt matches family names without regard to case.
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Curier New", "Liberation Mono");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Small Fonts", "Liberation Sans Narrow");
  QFont::insertSubstitution("Small Fonts", "Liberation Sans");
}

double fontScale() { return 1.0; }

int scaledSize(int basePoints) { return static_cast<int>(std::nearbyint(fontScale() * basePoints)); }

QFont gameFont(const QString& family, int points, bool bold) {
  QFont f(family);
  // Points at 96 pixels per inch, so the text takes the room it was laid out for.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace ui
