// Any bytes as the difficulty pictures file LEVEL.TXT; the first byte picks
// the cell size of the view the pictures are laid out for.
#include <cstdint>
#include <string>

#include "ui/auxiliary/text_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const int cells[] = {42, 21, 30};
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  (void)ui::levelItems(text, cells[data[0] % 3]);
  return 0;
}
