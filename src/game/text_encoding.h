// The game's texts (names, titles, the data files) are in its own single-byte
// encoding, Latin-1, as the Qt side reads them; JSON and other UTF-8 files
// need them converted, and converted back when read.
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

// Back from UTF-8: characters beyond Latin-1, and bytes that are no UTF-8,
// become '?'.
inline std::string utf8ToLatin1(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(text[i]);
      continue;
    }
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if ((c == 0xC2 || c == 0xC3) && (next & 0xC0) == 0x80) {
      out.push_back(static_cast<char>(((c & 0x03) << 6) | (next & 0x3F)));
      ++i;
      continue;
    }
    // Skip the rest of a longer sequence.
    while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
    out.push_back('?');
  }
  return out;
}

}  // namespace game
