#include "ai/groups.h"

#include <algorithm>
#include <cstdlib>

#include "ai/tables.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace ai {

namespace {

using game::GameState;
using game::Group;

bool hasFreeSectorFor(const GameState& gs, int z, int ships) {
  const game::Zone* zone = zoneAt(gs, z);
  if (!zone) return false;
  // Sectors are numbered from 1 and entry 0 is not used, so the last index is size() - 1, even if
  // SectorCount is larger.
  for (int s = 1; s <= zone->SectorCount && s <= static_cast<int>(zone->Sectors.size()) - 1; ++s) {
    const game::Sector& sec = zone->Sectors[static_cast<std::size_t>(s)];
    if (sec.group == 0 && sec.VELICINA >= ships) return true;
  }
  return false;
}

// Goes by the zone number alone, so a group without ships counts as well.
int groupsInZone(const GameState& gs, int z) {
  int n = 0;
  for (int g = 1; g <= lastGroup(gs); ++g)
    if (gs.groups[static_cast<std::size_t>(g)].ZONA_GRUPE == z) ++n;
  return n;
}

// A zone y that a group of `ships` may move to: it has room for one more group
// and a free sector large enough.
bool hasRoomFor(const GameState& gs, int y, int ships) {
  const game::Zone* zone = zoneAt(gs, y);
  if (!zone) return false;
  // One sector must be left over after the move: with SectorCount 4, two groups already there pass
  // (3 < 4) and three do not (4 < 4).
  return groupsInZone(gs, y) + 1 < zone->SectorCount && hasFreeSectorFor(gs, y, ships);
}

// Searches every zone, because ChangeZone may already have switched ZONA_GRUPE while the old
// zone's sector still carries the group's number.
void freeSectorsHeldBy(GameState& gs, int g) {
  for (int z = 1; z <= game::kZoneCount; ++z)
    for (game::Sector& s : gs.zones[static_cast<std::size_t>(z)].Sectors)
      if (s.group == g) s.group = 0;
}

template <typename F>
void forEachSlot(GameState& gs, Group& grp, F f) {
  for (std::uint16_t n : grp.BRODOVI)
    if (game::GameState::isUnitNumber(n)) f(gs.unit(n), static_cast<int>(n));
}

bool farEndIsEnd1(int x, int y, const game::Lane& lane) {
  const long d0 =
      (lane.EKS0X - x) * static_cast<long>(lane.EKS0X - x) + (lane.EKS0Y - y) * static_cast<long>(lane.EKS0Y - y);
  const long d1 =
      (lane.EKS1X - x) * static_cast<long>(lane.EKS1X - x) + (lane.EKS1Y - y) * static_cast<long>(lane.EKS1Y - y);
  return d1 > d0;
}

}  // namespace

int groupShipCount(const GameState& gs, int g) {
  const Group* grp = groupAt(gs, g);
  if (!grp) return 0;
  int m = 0;
  for (std::uint16_t n : grp->BRODOVI)
    if (n != 0) ++m;
  return m;
}

// Units are taken in number order, so the lowest number gets slot 0 and, through AssignLanes, lane
// 1. The ship count is only raised here, which is why the groups must start empty.
void RebuildGroupRosters(GameState& gs) {
  for (int n = firstEnemyUnit(); n <= lastEnemyUnit(gs); ++n) {
    game::UnitRecord& u = gs.unit(n);
    // A destroyed ship stays out, as it left its group when it sank.
    if (!u.ALIVE || game::isPortArtillery(u.TIP)) continue;
    Group* grp = groupAt(gs, u.GRUPA);
    if (!grp) continue;
    int slot = -1;
    for (int i = 0; i < 4; ++i)
      if (grp->BRODOVI[static_cast<std::size_t>(i)] == 0) {
        slot = i;
        break;
      }
    if (slot < 0) {
      u.STANJE = game::Hold;
      continue;
    }
    ++grp->BrBRODOVA_U_GR;
    // The loop does not stop at a match, so if several entry zones carry the nation, the highest
    // number wins.
    for (int h = 1; h <= 4; ++h)
      if (gs.zones[static_cast<std::size_t>(h)].EntryKey == gs.EnemyNation) {
        grp->ZONA_GRUPE = static_cast<std::uint8_t>(h);
        grp->PrevZone = static_cast<std::uint8_t>(h);
      }
    grp->BRODOVI[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(n);
  }
}

void AssignSector(GameState& gs, int g) {
  Group* grp = groupAt(gs, g);
  if (!grp) return;
  int z = grp->ZONA_GRUPE;
  if (z == 0 && game::GameState::isUnitNumber(grp->BRODOVI[0])) {
    // A group that never had a zone (no entry zone carries the computer's
    // nation) takes its first ship's zone as its own, so its lanes are found.
    z = gs.unit(grp->BRODOVI[0]).ZONA;
  }
  const int ships = grp->BrBRODOVA_U_GR;
  // This also turns away a zone number outside the table, so z can be used as an index below.
  if (!hasFreeSectorFor(gs, z, ships)) {
    forEachSlot(gs, *grp, [](game::UnitRecord& u, int) { u.STANJE = game::Hold; });
    return;
  }
  // The old sector is released only once another free one is known. From here on it is free too
  // and may be drawn again.
  if (grp->SEKTOR_GRUPE != 0) freeSectorsHeldBy(gs, g);
  game::Zone& zone = gs.zones[static_cast<std::size_t>(z)];
  const int count = std::min<int>(zone.SectorCount, static_cast<int>(zone.Sectors.size()) - 1);
  auto fits = [&](int s) {
    const game::Sector& sec = zone.Sectors[static_cast<std::size_t>(s)];
    return sec.group == 0 && sec.VELICINA >= ships;
  };
  int chosen = 0;
  // A fitting sector exists, so the draws end; the cap only guards the loop.
  for (int attempt = 0; attempt < 10000 && chosen == 0; ++attempt) {
    const int s = 1 + gs.rng.below(count);
    if (fits(s)) chosen = s;
  }
  // Takes the first fit if the draws ran out, so chosen is not 0 when it becomes an index.
  for (int s = 1; s <= count && chosen == 0; ++s)
    if (fits(s)) chosen = s;
  grp->ZONA_GRUPE = static_cast<std::uint8_t>(z);
  grp->SEKTOR_GRUPE = static_cast<std::uint8_t>(chosen);
  zone.Sectors[static_cast<std::size_t>(chosen)].group = static_cast<std::uint8_t>(g);
  AssignLanes(gs, g);
}

void AssignLanes(GameState& gs, int g) {
  Group* grp = groupAt(gs, g);
  if (!grp) return;
  const int m = groupShipCount(gs, g);
  int w = 0;
  forEachSlot(gs, *grp, [&](game::UnitRecord& u, int) {
    if (u.TIP >= 1 && u.TIP <= 49)
      w += 1;
    else if (game::isTwoCell(u.TIP))
      w += 2;
  });
  int k = 0;
  forEachSlot(gs, *grp, [&](game::UnitRecord& u, int) {
    ++k;
    if (k == 1)
      u.SINA = 1;
    else if (k == 2 && m == 2)
      u.SINA = w >= 3 ? 3 : 2;
    else if (k == 2 && m == 3 && w >= 3)
      u.SINA = 2;
    else if (k == 3 && m == 3 && w >= 3)
      u.SINA = 3;
  });
}

void SendGroupToLanes(GameState& gs, int g) {
  Group* grp = groupAt(gs, g);
  if (!grp) return;
  const int z = grp->ZONA_GRUPE, s = grp->SEKTOR_GRUPE;
  forEachSlot(gs, *grp, [&](game::UnitRecord& u, int) {
    // A holding ship keeps its state but still receives the sector and a destination.
    if (u.STANJE != game::Hold) u.STANJE = game::ToLane;
    u.SEKTOR = static_cast<std::uint8_t>(s);
    u.AICOUNT = 0;
    const game::Lane* lane = laneAt(gs, z, s, u.SINA);
    if (!lane) return;
    const bool end1 = farEndIsEnd1(u.X, u.Y, *lane);
    u.X3 = static_cast<std::uint8_t>(end1 ? lane->EKS1X : lane->EKS0X);
    u.Y3 = static_cast<std::uint8_t>(end1 ? lane->EKS1Y : lane->EKS0Y);
  });
}

bool ZoneChangeTest(GameState& gs, int u) {
  const Group* grp = groupOfUnit(gs, u);
  if (!grp) return false;
  int portless = 0;
  for (int z = firstMapZone(); z <= lastMapZone(gs); ++z)
    if (!zoneHasPort(gs, z)) ++portless;
  const int z = grp->ZONA_GRUPE;
  if (zoneHasPort(gs, z)) return false;
  // A group in an entry zone wants to leave at once; elsewhere T_U_ZONI must reach 13 and a second
  // zone without a port must exist.
  bool wish = isEntryZone(z) || (grp->T_U_ZONI > 12 && portless > 1);
  if (portless > 1 && gs.GVREME == 1 && !isEntryZone(z)) {
    // A uniform number in [0, 1) above one half.
    wish = gs.rng.next() > 0x80000000u;
  }
  if (!wish) return false;
  const game::Zone* zone = zoneAt(gs, z);
  if (!zone) return false;
  // One linked zone with room is enough here; ChangeZone makes the actual choice by its own draws.
  for (std::uint8_t y : zone->Links)
    if (y != 0 && hasRoomFor(gs, y, grp->BrBRODOVA_U_GR)) return true;
  return false;
}

void ChangeZone(GameState& gs, int u) {
  Group* grp = groupOfUnit(gs, u);
  if (!grp) return;
  const int z = grp->ZONA_GRUPE;
  const game::Zone* zone = zoneAt(gs, z);
  if (!zone) return;
  auto usable = [&](int y) {
    const game::Zone* to = zoneAt(gs, y);
    return to && to->Size != 6;
  };
  int c = 0;
  for (std::uint8_t y : zone->Links)
    if (y != 0 && usable(y)) ++c;
  if (c == 0) return;
  for (int attempt = 0; attempt < 99; ++attempt) {
    const int y = zone->Links[static_cast<std::size_t>(gs.rng.below(c))];
    if (y == 0 || !usable(y) || !hasRoomFor(gs, y, grp->BrBRODOVA_U_GR)) continue;
    grp->PrevZone = static_cast<std::uint8_t>(z);
    grp->ZONA_GRUPE = static_cast<std::uint8_t>(y);
    grp->T_U_ZONI = 0;
    return;
  }
  // No draw succeeded: the group stays, but its clock restarts, so outside an entry zone the wait
  // begins again.
  grp->PrevZone = static_cast<std::uint8_t>(z);
  grp->T_U_ZONI = 0;
}

void SendGroupToZone(GameState& gs, int g) {
  Group* grp = groupAt(gs, g);
  if (!grp) return;
  const game::Zone* zone = zoneAt(gs, grp->ZONA_GRUPE);
  // Unlike SendGroupToLanes, this overrides Hold, so port guards leave with their group.
  forEachSlot(gs, *grp, [&](game::UnitRecord& u, int) {
    if (!u.ALIVE) return;
    u.STANJE = game::ToZone;
    u.AICOUNT = 0;
    u.ZONA = grp->ZONA_GRUPE;
    if (zone) {
      u.X3 = static_cast<std::uint8_t>(zone->X0 + zone->Size / 2);
      u.Y3 = static_cast<std::uint8_t>(zone->Y0 + zone->Size / 2);
    }
  });
}

void ArrivalInZone(GameState& gs, int u) {
  game::UnitRecord& unit = gs.unit(u);
  int openZones = 0;
  for (int z = firstMapZone(); z <= lastMapZone(gs); ++z)
    if (gs.zones[static_cast<std::size_t>(z)].Size != 6) ++openZones;
  // With a single open zone there is nowhere else to travel, so the unit looks for a sector
  // wherever it is.
  if (openZones == 1) {
    if (unit.STANJE != game::Hold) unit.STANJE = game::SeekSector;
    return;
  }
  // A unit that took a port on this move is its guard now and stays one.
  if (unit.STANJE == game::Hold) return;
  // Near means within 3 cells on both axes: offsets of 3 and 3 count, 4 and 0 do not.
  if (std::abs(unit.X - unit.X3) <= 3 && std::abs(unit.Y - unit.Y3) <= 3) {
    unit.STANJE = game::SeekSector;
    const int p = portOfZone(gs, unit.ZONA);
    if (p != 0 && gs.ports[static_cast<std::size_t>(p)].Owner == game::PlayerSide) unit.STANJE = game::ToPort;
  }
}

}  // namespace ai
