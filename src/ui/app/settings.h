// The player's settings kept between runs (~/.config/keelhaven): scaling,
// window or full screen, pause speed and sound.
#pragma once

namespace ui {

struct AppSettings {
  bool pixelExact = false;  // scale by whole numbers only
  bool fullscreen = true;
  double speed = 1.0;
  bool sound = true;
  // How far the mission is, in the turn report and on the HQ screen.
  bool objectiveProgress = true;
};

// The objective progress lines are drawn while this is set (from the
// settings at start; an options screen may switch it).
bool& showObjectiveProgress();

AppSettings loadSettings();
void saveSettings(const AppSettings& s);

}  // namespace ui
