// Fixed texts of the program itself.
#pragma once

namespace ui {
inline constexpr const char* kVersionText = "Ver 1.73";
}  // namespace ui
