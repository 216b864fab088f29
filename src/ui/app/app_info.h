// Fixed texts of the program itself.
#pragma once
#include <QIcon>

#include "keelhaven_version.h"

namespace ui {
inline constexpr const char* kVersionText = "Ver " KEELHAVEN_VERSION_SHORT;
// The desktop file's id, so the window matches its launcher on X11 and Wayland.
inline constexpr const char* kDesktopFileId = "io.keelhaven.Stormwake";
// The launcher's icon from the icon theme, else the copy built into the program.
QIcon windowIcon();
}  // namespace ui
