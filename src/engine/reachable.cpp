#include "engine/reachable.h"

#include "engine/movement.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

bool hullBlocksLeaving(std::uint16_t overlayValue, int i, int j, bool visibleOnly) {
  // Straight steps cross no corner and are never refused.
  if (i == 0 || j == 0) return false;
  // The corner of the cell the step passes: 1 (-1,-1), 2 (+1,-1), 3 (+1,+1), 4 (-1,+1).
  const int corner = j < 0 ? (i < 0 ? 1 : 2) : (i > 0 ? 3 : 4);
  const HullHalves h = decodeHullHalves(overlayValue);
  for (const HullHalf& e : {h.first, h.second})
    if (e.entry != 0 && e.corner == corner && (!visibleOnly || e.visible)) return true;
  return false;
}

bool hiddenComputerUnit(const GameState& gs, int v) {
  return game::isComputerSide(v) && GameState::isUnitNumber(v) && gs.unit(v).VID == 0;
}

ReachableGrid ReachableArea(GameState& gs, int n, int mode) {
  game::UnitRecord& u = gs.unit(n);
  ReachableGrid grid;
  grid.cx = u.X;
  grid.cy = u.Y;
  const int speed = u.SPEED > ReachableGrid::kRadius ? ReachableGrid::kRadius : u.SPEED;
  const bool air = game::isPlane(u.TIP);

  struct Cell {
    std::uint8_t x, y;
  };
  // Every cell of the 21 x 21 box is accepted at most once, so this holds any frontier.
  std::array<Cell, ReachableGrid::kSide * ReachableGrid::kSide> frontier{}, next{};
  std::size_t count = 0;
  frontier[count++] = {u.X, u.Y};

  for (int layer = 0; layer < speed && count > 0; ++layer) {
    std::size_t nextCount = 0;
    for (std::size_t f = 0; f < count; ++f) {
      const int fx = frontier[f].x, fy = frontier[f].y;
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
          const int x = fx + i, y = fy + j;
          if (!gs.onMap(x, y) || !grid.contains(x, y)) continue;
          const std::uint16_t v = gs.cell(x, y);
          if (mode == 1) {
            if (game::isUnitValue(v) || grid.at(x, y)) continue;
          } else {
            const bool terrain = !game::isUnitValue(v);
            const bool reserved = game::isReservedSlot(v);
            if (!terrain && !reserved && !hiddenComputerUnit(gs, v)) continue;
            if (game::decodeValue(terrainSlot(gs, x, y)).T >= 5) continue;
          }
          if (game::decodeValue(terrainSlot(gs, x, y)).land && !air) continue;
          if (hullBlocksLeaving(gs.overlayCell(fx, fy), i, j, mode == 0)) continue;
          if (mode == 1) {
            grid.mark(x, y);
          } else {
            std::uint16_t& code = terrainSlot(gs, x, y);
            const game::CellCode c = game::decodeValue(code);
            code = static_cast<std::uint16_t>(c.K * 100 + (c.T % 5 + 5) * 10 + c.U);
            redrawCell(gs, x, y);
          }
          next[nextCount++] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
        }
    }
    frontier = next;
    count = nextCount;
  }
  if (mode != 1) grid.marks.fill(0);
  return grid;
}

void ClearReachableShading(GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  const int s = u.SPEED;
  for (int x = u.X - s; x <= u.X + s; ++x)
    for (int y = u.Y - s; y <= u.Y + s; ++y) {
      if (!gs.onMap(x, y)) continue;
      const std::uint16_t v = gs.cell(x, y);
      const bool unitThere = game::isUnitValue(v);
      if (unitThere && !(game::isComputerSide(v) || game::isReservedSlot(v))) continue;
      std::uint16_t& code = terrainSlot(gs, x, y);
      const game::CellCode c = game::decodeValue(code);
      if (c.T < 5) continue;
      code = static_cast<std::uint16_t>(c.K * 100 + (c.T % 5) * 10 + c.U);
      redrawCell(gs, x, y);
    }
}

}  // namespace engine
