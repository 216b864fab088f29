#include "ai/orders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "ai/groups.h"
#include "ai/tables.h"
#include "engine/orders.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace ai {

namespace {

using game::GameState;

// Combines the group's zone with the unit's own sector number, so it fits only while the two
// belong together.
const game::Sector* sectorOfUnit(const GameState& gs, int u) {
  const game::UnitRecord& unit = gs.unit(u);
  const game::Group* grp = groupAt(gs, unit.GRUPA);
  if (!grp) return nullptr;
  return sectorAt(gs, grp->ZONA_GRUPE, unit.SEKTOR);
}

// Within 3 cells of w, with the lower bound cut at the map edge: for w = 2 the range is 0 to 5.
bool near(int v, int w) { return std::max(0, w - 3) <= v && v <= w + 3; }

// First and last entries (0-based) of each ring of the neighbour table.
constexpr std::array<std::array<int, 2>, 6> kRings = {{{0, 0}, {1, 4}, {5, 8}, {9, 12}, {13, 20}, {21, 36}}};

// The third pass takes whatever the first two leave, so no class is missed by a hunt.
bool inPass(int pass, int cls) {
  if (pass == 1) return game::isPlane(cls);
  if (pass == 2) return cls >= 10 && cls <= 79;
  return !game::isPlane(cls) && !(cls >= 10 && cls <= 79);
}

}  // namespace

game::Order actOrder(int n, Cell to) {
  return {.kind = game::OrderKind::Act, .unit = n, .x = to.x, .y = to.y, .side = game::kSide2};
}

void perform(GameState& gs, const SubmitFn& submit, int n, Cell to) {
  if (submit) submit(gs, actOrder(n, to));
  // Every action counts, whatever the action did: no unit runs twice a phase.
  gs.unit(n).ACTED = 1;
}

void submitToRules(GameState& gs, const game::Order& order) { engine::apply(gs, order); }

void LaneReachedTest(GameState& gs, int u) {
  game::UnitRecord& unit = gs.unit(u);
  const game::Sector* sector = sectorOfUnit(gs, u);
  if (!sector) return;
  const int dx = std::abs(unit.X - unit.X3), dy = std::abs(unit.Y - unit.Y3);
  bool reached = false;
  if (sector->type == 'H')
    reached = dy <= 1;
  else if (sector->type == 'V')
    reached = dx <= 1;
  else if (sector->type == 'K')
    reached = dx <= 2 && dy <= 2;
  if (reached) unit.STANJE = game::Patrol;
}

void PatrolStep(GameState& gs, int u) {
  game::UnitRecord& unit = gs.unit(u);
  const game::Group* grp = groupAt(gs, unit.GRUPA);
  if (!grp) return;
  const game::Sector* sector = sectorAt(gs, grp->ZONA_GRUPE, unit.SEKTOR);
  const game::Lane* lane = laneAt(gs, grp->ZONA_GRUPE, unit.SEKTOR, unit.SINA);
  if (!sector || !lane) return;
  const int x0 = lane->EKS0X, y0 = lane->EKS0Y, x1 = lane->EKS1X, y1 = lane->EKS1Y;
  // The turning margin is wider in a zone without a port. With x0 = 10, x1 = 20 and e = 2, a ship
  // turns back at X = 12 or less and at X = 18 or more.
  const int e = zoneHasPort(gs, grp->ZONA_GRUPE) ? 1 : 2;
  const int X = unit.X, Y = unit.Y;
  bool atStart = false, atEnd = false;
  switch (sector->type) {
    case 'H':
      atStart = X <= x0 + e && near(Y, y0);
      atEnd = X >= x1 - e && near(Y, y1);
      break;
    case 'V':
      atStart = Y <= y0 + e && near(X, x0);
      atEnd = Y >= y1 - e && near(X, x1);
      break;
    case 'K':
      atStart = near(X, x0) && near(Y, y0);
      atEnd = near(X, x1) && near(Y, y1);
      break;
    default:
      return;
  }
  if (atStart) {
    unit.X3 = static_cast<std::uint8_t>(x1);
    unit.Y3 = static_cast<std::uint8_t>(y1);
    ++unit.AICOUNT;
  }
  // On a very short lane both ends can match at once; then end 0 is the final target and AICOUNT
  // rises by two.
  if (atEnd) {
    unit.X3 = static_cast<std::uint8_t>(x0);
    unit.Y3 = static_cast<std::uint8_t>(y0);
    ++unit.AICOUNT;
  }
}

bool AirDestination(GameState& gs, int u) {
  game::UnitRecord& unit = gs.unit(u);
  const int c = static_cast<std::int8_t>(unit.SPEED);
  auto cellFor = [&](int h, int kind, int sx, int sy) {
    int dx = 0, dy = 0;
    if (kind == 1)
      dx = sx * c / h;
    else if (kind == 2)
      dy = sx * c / h;
    else {
      dx = sx * c / h;
      dy = sy * c / h;
    }
    return Cell{static_cast<std::int8_t>(unit.X + dx), static_cast<std::int8_t>(unit.Y + dy)};
  };
  auto acceptable = [&](Cell cell) { return gs.onMap(cell.x, cell.y) && !isLand(gs, cell.x, cell.y); };

  // The draws repeat until a cell is accepted; when none of the sixteen cells
  // can be, the unit does not strike rather than draw for ever.
  Cell fallback;
  bool any = false;
  for (int h = 1; h <= 2 && !any; ++h)
    for (int kind = 1; kind <= 3 && !any; ++kind)
      for (int sx : {1, -1})
        for (int sy : {1, -1})
          if (!any && acceptable(cellFor(h, kind, sx, sy))) {
            fallback = cellFor(h, kind, sx, sy);
            any = true;
          }
  if (!any) return false;
  Cell chosen = fallback;
  for (int attempt = 0; attempt < 10000; ++attempt) {
    const int h = 1 + gs.rng.below(2);
    const int kind = 1 + gs.rng.below(3);
    const int sx = gs.rng.below(2) == 0 ? 1 : -1;
    const int sy = gs.rng.below(2) == 0 ? 1 : -1;
    const Cell cell = cellFor(h, kind, sx, sy);
    if (acceptable(cell)) {
      chosen = cell;
      break;
    }
  }
  unit.X3 = static_cast<std::uint8_t>(chosen.x);
  unit.Y3 = static_cast<std::uint8_t>(chosen.y);
  return true;
}

int Reach(const GameState& gs, int u, int x, int y) {
  const game::UnitRecord& unit = gs.unit(u);
  const int d = roundedDistance(unit.X, unit.Y, x, y);
  // One cell is kept in hand: speed 4 and range 3 reach a distance of 6 but not 7. A distance of 0
  // also returns 0, which Hunt reads as out of reach.
  return d + 1 <= unit.SPEED + unit.RANGE ? d : 0;
}

int standOffRings(int cls) {
  if (cls == 20 || cls == 23 || cls == 26 || cls == 30) return 1;
  if (game::isSubmarine(cls) || game::isDestroyer(cls) || (cls >= 80 && cls <= 83)) return 2;
  if (game::isCruiser(cls) || (cls >= 86 && cls <= 89)) return 3;
  if (game::isBattleship(cls)) return 4;
  if (game::isCarrier(cls)) return 5;
  return 1;
}

Cell ApproachCell(const GameState& gs, int u, int x, int y) {
  const game::UnitRecord& unit = gs.unit(u);
  const auto& ring = game::NeighbourRing();
  const bool air = game::isPlane(unit.TIP);
  const int reach2 = unit.SPEED * unit.SPEED;
  const int rings = standOffRings(unit.TIP);
  for (int r = 1; r <= rings; ++r)
    for (int i = kRings[static_cast<std::size_t>(r)][0]; i <= kRings[static_cast<std::size_t>(r)][1]; ++i) {
      const int cx = x + ring[static_cast<std::size_t>(i)].dx, cy = y + ring[static_cast<std::size_t>(i)].dy;
      if (!gs.onMap(cx, cy)) continue;
      if (game::isUnitValue(gs.cell(cx, cy))) continue;
      if (!air && isLand(gs, cx, cy)) continue;
      const int ddx = cx - unit.X, ddy = cy - unit.Y;
      if (ddx * ddx + ddy * ddy > reach2) continue;
      return {cx, cy};
    }
  return {};
}

void Hunt(GameState& gs, int t, const SubmitFn& submit) {
  if (!GameState::isUnitNumber(t)) return;
  for (int pass = 1; pass <= 3; ++pass) {
    // Each round runs one unit, which then counts as having acted, so a pass
    // ends after at most as many rounds as there are computer units.
    for (;;) {
      const game::UnitRecord& target = gs.unit(t);
      // A destroyed target leaves the map; nobody hunts the empty corner.
      if (target.X == 0) return;
      int hunter = 0;
      Cell to;
      for (int e = firstEnemyUnit(); e <= lastEnemyUnit(gs) && hunter == 0; ++e) {
        const game::UnitRecord& h = gs.unit(e);
        if (h.STANJE == game::ToPort || !inPass(pass, h.TIP) || h.X == 0 || h.ACTED) continue;
        if (Reach(gs, e, target.X, target.Y) == 0) continue;
        const Cell c = ApproachCell(gs, e, target.X, target.Y);
        if (c == Cell{}) continue;
        hunter = e;
        to = c;
      }
      if (hunter == 0) break;
      game::UnitRecord& h = gs.unit(hunter);
      if (game::isPlane(h.TIP)) {
        // A hunting plane notes the cell as its destination too; its order
        // gives the strike's centre.
        h.X2 = static_cast<std::uint8_t>(to.x);
        h.Y2 = static_cast<std::uint8_t>(to.y);
      }
      perform(gs, submit, hunter, to);
    }
  }
}

int ChooseGroupForZone(GameState& gs, int tz) {
  // Zone 0 is no zone: an empty link slot must not count as a link to it.
  const game::Zone* target = zoneAt(gs, tz);
  if (!target || tz == 0) return 0;
  int chosen = 0, best = 0;
  // Every contender is weighed (the groups are at most 20).
  for (int g = 1; g <= lastGroup(gs); ++g) {
    const game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
    // A group in a zone with a port is not pulled away from it.
    if (grp.BrBRODOVA_U_GR == 0 || zoneHasPort(gs, grp.ZONA_GRUPE)) continue;
    const game::Zone* from = zoneAt(gs, grp.ZONA_GRUPE);
    if (!from) continue;
    bool linked = false;
    for (std::uint8_t l : from->Links)
      if (l == tz) linked = true;
    if (!linked) continue;
    int x = 0, y = 0;
    // There is no break, so the last filled slot gives the position.
    for (std::uint16_t n : grp.BRODOVI)
      if (GameState::isUnitNumber(n)) {
        x = gs.unit(n).X;
        y = gs.unit(n).Y;
      }
    const int d = roundedDistance(x, y, target->X0, target->Y0);
    // The strict comparison keeps the lower group number on a tie.
    if (d < 24 && (chosen == 0 || d < best)) {
      chosen = g;
      best = d;
    }
  }
  return chosen;
}

void PortAttack(GameState& gs) {
  const int period = gs.scenario.AttackPeriod;
  // Turn 0 is excluded by hand, as 0 % period is 0 as well. A period of 5 attacks on turns 5, 10,
  // 15 and so on.
  if (period == 0 || gs.GVREME == 0 || gs.GVREME % period != 0) return;
  struct Entry {
    int port = 0;
    int zone = 0;
    // Entries start as used, so the ones beyond the last candidate are skipped when drawn.
    bool used = true;
  };
  std::array<Entry, game::kMaxPorts + 1> entries{};
  const int P = std::min(gs.portCount(), game::kMaxPorts);
  int candidates = 0;
  for (int k = 1; k <= P; ++k) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(k)];
    if (port.Owner != game::PlayerSide || port.Kind != 1) continue;
    bool covered = false;
    for (int g = 1; g <= lastGroup(gs) && !covered; ++g) {
      const game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
      // Only a group with a living ship covers the port; its zone number alone is not enough.
      if (grp.ZONA_GRUPE != port.LUKA_ZONE || grp.BrBRODOVA_U_GR == 0) continue;
      for (std::uint16_t n : grp.BRODOVI)
        if (GameState::isUnitNumber(n) && gs.unit(n).ALIVE) covered = true;
    }
    if (covered) continue;
    entries[static_cast<std::size_t>(++candidates)] = {k, port.LUKA_ZONE, false};
  }
  if (candidates == 0) return;
  // The running total grows by every used entry at each attempt; once one
  // entry is used it grows every time, so the attempts end by 2P.
  int total = 0;
  // With P = 4 and one candidate, three entries are used: the total is 3, then 6, then 9, which
  // ends the loop. That leaves two draws, so an attack can fail to start even though a port is
  // open.
  for (;;) {
    for (int i = 1; i <= P; ++i)
      if (entries[static_cast<std::size_t>(i)].used) ++total;
    if (total >= 2 * P) return;
    Entry& e = entries[static_cast<std::size_t>(1 + gs.rng.below(P))];
    if (e.used) continue;
    e.used = true;
    const int g = ChooseGroupForZone(gs, e.zone);
    if (g == 0) continue;
    game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
    // The old zone is saved before it is overwritten, and SendGroupToZone comes last because it
    // reads the new one.
    grp.PrevZone = grp.ZONA_GRUPE;
    grp.ZONA_GRUPE = static_cast<std::uint8_t>(e.zone);
    grp.T_U_ZONI = 0;
    SendGroupToZone(gs, g);
    return;
  }
}

}  // namespace ai
