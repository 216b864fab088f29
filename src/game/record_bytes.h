// Little-endian fields and length-prefixed strings of the game's binary
// record files (scenario catalogue, saved games, score tables).
#pragma once
#include <cstdint>
#include <cstring>

#include "game/pstring.h"

namespace game::bytes {

inline void put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v & 0xff);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The length byte, then all N character bytes of the field.
template <std::size_t N>
void putString(std::uint8_t* p, const PString<N>& s) {
  p[0] = s.len;
  std::memcpy(p + 1, s.chars.data(), N);
}
// A length above N (a damaged file) reads as N.
template <std::size_t N>
void getString(const std::uint8_t* p, PString<N>& s) {
  s.len = p[0] > N ? static_cast<std::uint8_t>(N) : p[0];
  std::memcpy(s.chars.data(), p + 1, N);
}

}  // namespace game::bytes
