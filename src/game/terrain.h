// Terrain codes of the map grid: the symbol K and the two overlay digits T and
// U, the family, port symbols and land.
#pragma once
#include <cstdint>

namespace game {

struct GameState;

// Ports and marks in the terrain layer (cell values).
constexpr std::uint16_t kPlayerMajorPort = 3700;
constexpr std::uint16_t kComputerMajorPort = 3800;
constexpr std::uint16_t kPlayerPort = 3900;
constexpr std::uint16_t kComputerPort = 4000;
constexpr std::uint16_t kColumnMark = 4100;
constexpr std::uint16_t kRowMark = 4200;
constexpr std::uint16_t kCrossMark = 4300;
constexpr std::uint16_t kPlainLand = 37000;

struct CellCode {
  std::uint16_t value = 0;  // the terrain code (under a unit: its POZADINA)
  int K = 0;                // symbol, value div 100
  int T = 0;                // shading and radar digit
  int U = 0;                // hull halves held by the overlay layer
  int family = 0;           // value div 3700
  int portSymbol = 0;       // 1..4 for K 37..40, else 0
  bool land = false;        // family 10..16
};

CellCode decodeValue(std::uint16_t terrainCode);
// The terrain code of the cell (through a unit) decoded.
CellCode DecodeCell(const GameState& gs, int x, int y);

inline bool isLandCode(std::uint16_t v) {
  int h = v / 3700;
  return h >= 10 && h <= 16;
}

}  // namespace game
