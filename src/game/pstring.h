// Length-prefixed strings of the game's records: a length byte and up to N characters.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

template <std::size_t N>
struct PString {
  std::uint8_t len = 0;
  std::array<char, N> chars{};

  std::string str() const { return std::string(chars.data(), std::min<std::size_t>(len, N)); }
  // Longer text is cut to N characters, as the fixed field holds no more.
  void set(std::string_view s) {
    chars.fill(0);
    len = static_cast<std::uint8_t>(std::min(s.size(), N));
    std::copy_n(s.begin(), len, chars.begin());
  }
  void clear() { set({}); }
  bool empty() const { return len == 0; }
  static constexpr std::size_t capacity() { return N; }
};

}  // namespace game
