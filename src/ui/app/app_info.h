// Fixed texts of the program itself.
#pragma once
#include "keelhaven_version.h"

namespace ui {
inline constexpr const char* kVersionText = "Ver " KEELHAVEN_VERSION_SHORT;
// The desktop file's id, so the window matches its launcher on X11 and Wayland.
inline constexpr const char* kDesktopFileId = "io.keelhaven.Stormwake";
}  // namespace ui
