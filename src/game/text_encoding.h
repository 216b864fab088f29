// The game's texts (names, titles, the data files) are in its own single-byte
// encoding, Latin-1, as the Qt side reads them; JSON and other UTF-8 output
// need them converted.
#pragma once
#include <string>
#include <string_view>

namespace game {

// Each byte as the Unicode character of the same number, in UTF-8.
inline std::string latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace game
