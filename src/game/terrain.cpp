/*
 * Splits a terrain value into decimal symbol, digits and family: 37012 gives K 370, T 1, U 2,
 * family 10, so land.
 */
#include "game/terrain.h"

#include "game/game_state.h"

namespace game {

CellCode decodeValue(std::uint16_t v) {
  CellCode c;
  c.value = v;
  c.K = v / 100;
  c.T = (v % 100) / 10;
  c.U = v % 10;
  c.family = v / 3700;
  c.portSymbol = (c.K >= 37 && c.K <= 40) ? c.K - 36 : 0;
  c.land = c.family >= 10 && c.family <= 16;
  return c;
}

CellCode DecodeCell(const GameState& gs, int x, int y) { return decodeValue(TerrainAt(gs, x, y)); }

}  // namespace game
