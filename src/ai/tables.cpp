/*
 * Gives the rest of the opponent bounded access to the game tables, plus its distance measure.
 * Lookups return null or 0 for a number outside the table, and callers test for that instead of
 * checking ranges themselves. The last-number helpers cap the stored counts at the table sizes, so
 * loops up to them stay inside.
 */
#include "ai/tables.h"

#include <algorithm>
#include <cmath>

#include "game/terrain.h"

namespace ai {

game::Zone* zoneAt(game::GameState& gs, int z) {
  if (z < 1 || z > game::kZoneCount) return nullptr;
  return &gs.zones[static_cast<std::size_t>(z)];
}
const game::Zone* zoneAt(const game::GameState& gs, int z) {
  if (z < 1 || z > game::kZoneCount) return nullptr;
  return &gs.zones[static_cast<std::size_t>(z)];
}
game::Group* groupAt(game::GameState& gs, int g) {
  if (g < 1 || g > game::kGroupCount) return nullptr;
  return &gs.groups[static_cast<std::size_t>(g)];
}
const game::Group* groupAt(const game::GameState& gs, int g) {
  if (g < 1 || g > game::kGroupCount) return nullptr;
  return &gs.groups[static_cast<std::size_t>(g)];
}

const game::Sector* sectorAt(const game::GameState& gs, int z, int s) {
  const game::Zone* zone = zoneAt(gs, z);
  if (!zone) return nullptr;
  const int count = std::min<int>(zone->SectorCount, static_cast<int>(zone->Sectors.size()) - 1);
  // Sector 0, which a group has before its first assignment, ends here as null.
  if (s < 1 || s > count) return nullptr;
  return &zone->Sectors[static_cast<std::size_t>(s)];
}

const game::Lane* laneAt(const game::GameState& gs, int z, int s, int lane) {
  const game::Sector* sector = sectorAt(gs, z, s);
  if (!sector) return nullptr;
  // An unset or odd lane number falls back to lane 1, so an existing sector always yields a lane.
  if (lane < 1 || lane > 3) lane = 1;
  return &sector->lanes[static_cast<std::size_t>(lane)];
}

// The first four numbers come on top of NO_ZONA: a value of 6 gives 10, unless kZoneCount is
// lower.
int lastMapZone(const game::GameState& gs) { return std::min(4 + static_cast<int>(gs.NO_ZONA), game::kZoneCount); }

bool zoneHasPort(const game::GameState& gs, int z) {
  const game::Zone* zone = zoneAt(gs, z);
  return zone && zone->LUKA_ZONE != 0;
}

int portOfZone(const game::GameState& gs, int z) {
  const game::Zone* zone = zoneAt(gs, z);
  if (!zone) return 0;
  const int p = zone->LUKA_ZONE;
  // A port number beyond the current port count is treated as no port, so the result can index the
  // ports once it is not 0.
  return p >= 1 && p <= gs.portCount() ? p : 0;
}

int lastEnemyUnit(const game::GameState& gs) {
  return game::kComputerBase + std::min<int>(gs.Br_PC_BROD, game::kMaxComputerUnits);
}

game::Group* groupOfUnit(game::GameState& gs, int n) { return groupAt(gs, gs.unit(n).GRUPA); }

bool isLand(const game::GameState& gs, int x, int y) { return game::isLandCode(game::TerrainAt(gs, x, y)); }

// Exact halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int roundHalfEven(double x) {
  const double low = std::floor(x);
  const double diff = x - low;
  auto r = static_cast<long long>(low);
  if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) ++r;
  return static_cast<int>(r);
}

// Straight-line distance: offsets of 3 and 2 give 3.61, so 4.
int roundedDistance(int x1, int y1, int x2, int y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  return roundHalfEven(std::sqrt(dx * dx + dy * dy));
}

int lastGroup(const game::GameState& gs) { return std::min<int>(gs.BrGRUPA, game::kGroupCount); }

}  // namespace ai
