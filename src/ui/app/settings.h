// The player's settings kept between runs (~/.config/keelhaven): scaling,
// window or full screen, pause speed and sound.
#pragma once

namespace ui {

struct AppSettings {
  bool pixelExact = false;  // scale by whole numbers only
  bool fullscreen = true;
  double speed = 1.0;
  bool sound = true;
};

AppSettings loadSettings();
void saveSettings(const AppSettings& s);

}  // namespace ui
