// How large the 800 x 600 screens are presented: the factor that fits the
// screen with the aspect kept (whole numbers only when pixel-exact).
#pragma once

namespace ui {

double chooseScaleFactor(int screenWidth, int screenHeight, bool pixelExact);

}  // namespace ui
