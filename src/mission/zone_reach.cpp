#include "mission/zone_reach.h"

#include <cstdlib>
#include <set>
#include <tuple>

#include "ai/tables.h"
#include "engine/unit_action.h"
#include "game/game_state.h"
#include "game/invariants.h"
#include "game/unit_class.h"
#include "setup/unit_creation.h"

namespace mission {

namespace {

using game::GameState;

constexpr int kShip = game::kComputerBase + 1;
// Submarine, destroyers and two-cell ships of every speed the catalogue has.
constexpr int kClasses[] = {13, 43, 40, 51, 53, 60, 74};
constexpr int kArrival = 3;  // within 3 cells of the centre in both coordinates
constexpr int kMaxTurns = 200;

bool fits(const GameState& gs, int cls, int x, int y, int heading) {
  if (!setup::isFreeSea(gs, x, y)) return false;
  return !game::isTwoCell(cls) || setup::isFreeSea(gs, x - game::headingDx(heading), y - game::headingDy(heading));
}

// The free sea cell nearest to (x, y) where the ship fits, ring by ring.
bool startCell(const GameState& gs, int cls, int heading, int& x, int& y) {
  for (int r = 0; r <= 12; ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        if (fits(gs, cls, x + dx, y + dy, heading)) {
          x += dx;
          y += dy;
          return true;
        }
      }
  return false;
}

void placeShip(GameState& gs, int cls, int x, int y, int heading, int tx, int ty, int zone) {
  game::UnitRecord& u = gs.unit(kShip);
  u = setup::unitFromClass(kShip, cls);
  u.STANJE = game::ToZone;
  u.ZONA = static_cast<std::uint8_t>(zone);
  u.X3 = static_cast<std::uint8_t>(tx);
  u.Y3 = static_cast<std::uint8_t>(ty);
  setup::putOnCell(gs, kShip, x, y, heading);
  if (game::isTwoCell(cls))
    setup::putOnCell(gs, kShip + game::kSecondCellOffset, x - game::headingDx(heading), y - game::headingDy(heading),
                     heading);
  gs.Br_PC_BROD = 1;
}

// Steers the ship as the enemy phase does for a ship on its way to a zone;
// false when its moves repeat before it arrives (they depend on nothing but
// the cell and heading, so it would never get there) or when it is too slow.
bool arrives(GameState& gs, int tx, int ty, int& lastX, int& lastY) {
  std::set<std::tuple<int, int, int>> seen;
  game::UnitRecord& u = gs.unit(kShip);
  // A ship that creeps along a coast a cell a turn gets there in the end, but
  // its group is lost to the game meanwhile: twice the open-sea time is the most.
  const int far = std::max(std::abs(u.X - tx), std::abs(u.Y - ty)) - kArrival;
  const int turns = std::min(kMaxTurns, 2 * ((far + u.SPEED - 1) / std::max<int>(1, u.SPEED)) + 2);
  for (int turn = 0; turn < turns; ++turn) {
    if (std::abs(u.X - tx) <= kArrival && std::abs(u.Y - ty) <= kArrival) return true;
    lastX = u.X;
    lastY = u.Y;
    if (!seen.insert({u.X, u.Y, u.HEADING}).second) return false;
    u.ACTED = 0;
    u.X2 = u.X3;
    u.Y2 = u.Y3;
    engine::UnitAction(gs, kShip);
  }
  return std::abs(u.X - tx) <= kArrival && std::abs(u.Y - ty) <= kArrival;
}

int mapZonesWithoutPortZones(const GameState& gs) {
  int n = 0;
  for (int z = 5; z <= 4 + gs.NO_ZONA && z <= game::kZoneCount; ++z)
    n += gs.zones[static_cast<std::size_t>(z)].Size != 6;
  return n;
}

}  // namespace

std::vector<ZoneReachProblem> unreachableZoneCentres(GameState& gs) {
  std::vector<ZoneReachProblem> problems;
  // With a single map zone a ship counts as arrived as soon as it is sent.
  if (mapZonesWithoutPortZones(gs) == 1) return problems;
  const auto terrain = gs.terrain;
  const auto overlay = gs.overlay;
  const game::UnitRecord ship = gs.unit(kShip), stern = gs.unit(kShip + game::kSecondCellOffset);
  const int pcUnits = gs.Br_PC_BROD;
  auto restore = [&] {
    gs.terrain = terrain;
    gs.overlay = overlay;
    gs.unit(kShip) = ship;
    gs.unit(kShip + game::kSecondCellOffset) = stern;
    gs.Br_PC_BROD = static_cast<std::uint8_t>(pcUnits);
  };

  const int last = std::min(4 + gs.NO_ZONA, game::kZoneCount);
  for (int from = 1; from <= last; ++from) {
    const game::Zone& fz = gs.zones[static_cast<std::size_t>(from)];
    const bool entry = from <= 4;
    // Groups leave only zones without a port (the port attack too sends only those).
    if (ai::portOfZone(gs, from) != 0 || (entry && fz.X0 == 0)) continue;
    for (int to : fz.Links) {
      if (to < 5 || to > last || to == from) continue;
      const game::Zone& tz = gs.zones[static_cast<std::size_t>(to)];
      const int tx = tz.X0 + tz.Size / 2, ty = tz.Y0 + tz.Size / 2;
      // New ships enter in the entry zone's block with its heading; in a map
      // zone a ship may face any way when it is sent off.
      const int sx = entry ? fz.X0 + 2 : fz.X0 + fz.Size / 2;
      const int sy = entry ? fz.Y0 + 2 : fz.Y0 + fz.Size / 2;
      std::vector<int> headings = entry ? std::vector<int>{fz.Size % 8} : std::vector<int>{0, 2, 4, 6};
      bool failed = false;
      for (int cls : kClasses) {
        for (int h : headings) {
          // A one-cell ship moves the same whichever way it faces.
          if (!game::isTwoCell(cls) && h != headings.front()) break;
          int x = sx, y = sy;
          if (!startCell(gs, cls, h, x, y)) continue;
          placeShip(gs, cls, x, y, h, tx, ty, to);
          int lastX = x, lastY = y;
          const bool ok = arrives(gs, tx, ty, lastX, lastY);
          restore();
          if (!ok) {
            problems.push_back({to, from, tx, ty, cls, h, x, y, lastX, lastY});
            failed = true;
            break;
          }
        }
        if (failed) break;
      }
    }
  }
  return problems;
}

}  // namespace mission
