// The 47 unit classes, their families, the Sonar and AirSearch sets, the six
// radar patterns and the neighbour ring: fixed tables built into the game.
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "game/pstring.h"

namespace game {

constexpr int kMaxClass = 150;

struct UnitClass {
  PString<20> Name;
  std::uint8_t Speed = 0;
  std::uint8_t Range = 0;
  std::uint8_t Armor = 0;
  std::uint8_t Fire = 0;
  std::uint8_t Price = 0;
  std::uint8_t Hull = 0;
  PString<2> ClassCode;
  std::uint8_t Picture = 0;
  std::uint8_t Silhouette = 0;
  float Ring = 0.0f;
};

// Fills the catalogue, the class sets and the neighbour ring; idempotent.
void FillCatalogue();

// The class record; numbers without a class (and numbers outside 0..150) read
// as an all-zero record.
const UnitClass& ClassOf(int cls);
// Index of the class's 120 x 33 picture in the class picture strip.
int ClassIcon(int cls);
bool HasSonar(int cls);
bool IsAirSearch(int cls);
// Whether the offset (dx, dy), each -3..3, lies inside radar pattern `range`.
bool RadarMask(int range, int dx, int dy);
// The class numbers that exist, ascending.
const std::array<int, 47>& AllClasses();

// Class families by number range.
inline bool isTransporter(int c) { return c >= 1 && c <= 9; }
inline bool isSubmarine(int c) { return c >= 10 && c <= 19; }
inline bool isLightEscort(int c) { return c >= 20 && c <= 39; }
inline bool isDestroyer(int c) { return c >= 40 && c <= 49; }
inline bool isCruiser(int c) { return c >= 50 && c <= 59; }
inline bool isBattleship(int c) { return c >= 60 && c <= 69; }
inline bool isCarrier(int c) { return c >= 70 && c <= 79; }
inline bool isPlane(int c) { return c >= 80 && c <= 89; }
inline bool isAuxiliary(int c) { return c >= 90 && c <= 99; }
inline bool isPortArtillery(int c) { return c >= 100 && c <= 109; }
inline bool isTwoCell(int c) { return c >= 50 && c <= 79; }

struct RingOffset {
  std::int8_t dx;
  std::int8_t dy;
};
// The 37 cells around a centre, ring by ring, starting with the centre itself.
const std::array<RingOffset, 37>& NeighbourRing();

}  // namespace game
