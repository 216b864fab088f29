#include "ui/app/scaling.h"

#include <algorithm>
#include <cmath>

namespace ui {

double chooseScaleFactor(int w, int h, bool pixelExact) {
  if (w <= 0 || h <= 0) return 1.0;
  double f = std::min(w / 800.0, h / 600.0);
  if (pixelExact) f = std::floor(f);
  // A screen smaller than the layout still shows it whole, only smaller.
  if (f <= 0.0) f = std::min(w / 800.0, h / 600.0);
  return f;
}

}  // namespace ui
