#include <gtest/gtest.h>

#include <set>

#include "ai/groups.h"
#include "ai/zones.h"
#include "world.h"

using namespace game;
using aitest::TinyMap;
using aitest::World;

namespace {

// The computer (Germany) enters in zone 2.
const char* kEnemyEntry = "2 0 1 1 5 0 0 0 0 2 0";

int countType(const Zone& z, char type) {
  // Sectors are numbered from 1, so the loop skips slot 0 and includes SectorCount itself.
  int n = 0;
  for (int s = 1; s <= z.SectorCount; ++s) n += z.Sectors[static_cast<std::size_t>(s)].type == type;
  return n;
}

}  // namespace

TEST(PrepareZones, SmallZonesHaveNoStraightSectors) {
  TinyMap m;
  // The fields of a zone string are number, size, left column, top row, five links, an entry mark
  // (2 for the computer) and the port number. Both zones have size 5, so only the port in the last
  // field explains why zone 6 ends with no sectors.
  m.zone("5 5 2 2 0 0 0 0 0 0 0").zone("6 5 10 10 0 0 0 0 0 0 1");
  World w(m);
  ai::PrepareZones(w.gs);
  EXPECT_EQ(w.zone(5).SectorCount, 6);
  EXPECT_EQ(countType(w.zone(5), 'K'), 6);
  EXPECT_EQ(w.zone(6).SectorCount, 0);  // a port zone gets no diagonals
}

TEST(PrepareZones, PortZoneOfSixHasOneStripEachWay) {
  TinyMap m;
  m.port(3, 12, 12).zone("5 6 10 10 0 0 0 0 0 0 1");
  World w(m);
  ai::PrepareZones(w.gs);
  const Zone& z = w.zone(5);
  ASSERT_EQ(z.SectorCount, 2);
  EXPECT_EQ(z.Sectors[1].type, 'H');
  EXPECT_EQ(z.Sectors[2].type, 'V');
  // FU is the coordinate that stays fixed along a lane: the row in an H sector, the column in a V
  // sector. The three lanes lie 0, 3 and 5 cells from the zone's edge, here 10, 13 and 15, so a
  // zone of size 6 is filled by one strip.
  EXPECT_EQ(z.Sectors[1].lanes[1].FU, 10);
  EXPECT_EQ(z.Sectors[1].lanes[2].FU, 13);
  EXPECT_EQ(z.Sectors[1].lanes[3].FU, 15);
  EXPECT_EQ(z.Sectors[2].lanes[3].FU, 15);
  EXPECT_EQ(z.Sectors[1].lanes[1].EKS0X, 10);
  EXPECT_EQ(z.Sectors[1].lanes[1].EKS1X, 15);
  EXPECT_EQ(z.Sectors[1].group, 0);
  EXPECT_EQ(w.gs.ports[1].LUKA_ZONE, 5);
}

TEST(PrepareZones, ZoneWithoutPortGetsSixDiagonalsPulledOffLand) {
  TinyMap m;
  m.land(1, 1).land(2, 2).land(12, 12).zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  const Zone& z = w.zone(5);
  ASSERT_EQ(z.SectorCount, 10);
  EXPECT_EQ(countType(z, 'H'), 2);
  EXPECT_EQ(countType(z, 'V'), 2);
  // The straight sectors come first, two H and two V, so the six diagonals start at number 5.
  const Sector& k1 = z.Sectors[5];
  EXPECT_EQ(k1.type, 'K');
  EXPECT_EQ(k1.VELICINA, 3);
  // (1, 1) and (2, 2) are land: end 0 walks two cells along the diagonal.
  EXPECT_EQ(k1.lanes[1].EKS0X, 3);
  EXPECT_EQ(k1.lanes[1].EKS0Y, 3);
  // End 1 starts on the land at (12, 12) and is pulled back one cell to (11, 11). What remains
  // runs from 3 to 11, nine cells, which gives lane type 3.
  EXPECT_EQ(k1.lanes[1].EKS1X, 11);
  EXPECT_EQ(k1.lanes[1].EKS1Y, 11);
  // Lane 3 has the same start as lane 1, unlike in a straight sector, where the lanes lie side by
  // side.
  EXPECT_EQ(k1.lanes[3].EKS0X, 3);
  EXPECT_EQ(k1.lanes[2].TIP_SH, 3);
  // A diagonal has no fixed row or column, so FU is 0.
  EXPECT_EQ(k1.lanes[2].FU, 0);
  const Sector& k2 = z.Sectors[6];
  EXPECT_EQ(k2.VELICINA, 1);
  EXPECT_EQ(k2.lanes[1].EKS0X, 1);
  EXPECT_EQ(k2.lanes[1].EKS0Y, 5);
  EXPECT_EQ(k2.lanes[1].EKS1X, 8);
  EXPECT_EQ(k2.lanes[1].EKS1Y, 12);
  // This one runs against the others: the column rises from 1 to 12 while the row falls from 12 to
  // 1.
  const Sector& k4 = z.Sectors[8];
  EXPECT_EQ(k4.lanes[1].EKS0X, 1);
  EXPECT_EQ(k4.lanes[1].EKS0Y, 12);
  EXPECT_EQ(k4.lanes[1].EKS1X, 12);
  EXPECT_EQ(k4.lanes[1].EKS1Y, 1);
}

TEST(PrepareZones, LaneOfOnlyLandKeepsItsOldEnds) {
  TinyMap m;
  m.landRow(1, 1, 12).zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  // The reference is read again after PrepareZones, so the sector storage must stay where it is
  // during that call.
  Lane& lane = w.zone(5).Sectors[1].lanes[1];
  // With row 1 all land there is no sea cell to pull an end to, so these values must survive. Type
  // and FU are still worked out afresh: columns 3 to 7 make length 5, hence type 2.
  lane.EKS0X = 3;
  lane.EKS0Y = 1;
  lane.EKS1X = 7;
  lane.EKS1Y = 1;
  ai::PrepareZones(w.gs);
  EXPECT_EQ(lane.EKS0X, 3);
  EXPECT_EQ(lane.EKS1X, 7);
  EXPECT_EQ(lane.TIP_SH, 2);  // length 5 from the old ends
  EXPECT_EQ(lane.FU, 1);
}

TEST(PrepareZones, LaneTypesAtSizeTwelve) {
  struct Case {
    int length;
    int type;
    int capacity;
  };
  // The lengths sit on both sides of each break, 4 to 5 and 8 to 9, and end with the full 12. A
  // change to either limit fails at least one case.
  for (Case c : {Case{4, 1, 2}, Case{5, 2, 3}, Case{8, 2, 3}, Case{9, 3, 3}, Case{12, 3, 3}}) {
    TinyMap m;
    // Land fills row 1 from the left, leaving the wanted length at the right end. For length 4 it
    // covers columns 1 to 8, so the lane starts at 13 - 4 = 9 and ends at 12. Length 12 needs no
    // land, and the range would be empty.
    if (c.length < 12) m.landRow(1, 1, 12 - c.length);
    m.zone("5 12 1 1 0 0 0 0 0 0 0");
    World w(m);
    ai::PrepareZones(w.gs);
    const Sector& s = w.zone(5).Sectors[1];
    EXPECT_EQ(s.lanes[1].EKS0X, 13 - c.length) << c.length;
    EXPECT_EQ(s.lanes[1].EKS1X, 12) << c.length;
    EXPECT_EQ(s.lanes[1].TIP_SH, c.type) << c.length;
    EXPECT_EQ(s.VELICINA, c.capacity) << c.length;
  }
}

TEST(PrepareZones, SectorsNeverOverflowTheZoneRecord) {
  TinyMap m;
  // The map must grow with the zone, which covers cells 1 to 96 both ways.
  m.width = m.height = 96;
  m.zone("5 96 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  EXPECT_EQ(w.zone(5).SectorCount, 28);  // 11 strips each way and the six diagonals
}

TEST(RebuildGroupRosters, FillsSlotsAndPutsGroupsIntoTheEntryZone) {
  TinyMap m;
  m.zone(kEnemyEntry).zone("5 12 10 10 0 0 0 0 0 0 0");
  World w(m);
  w.put(60201, 43, 20, 20, 0, 1);
  w.put(60202, 103, 22, 20, 0, 1);  // port artillery is never grouped
  w.put(60203, 46, 24, 20, 0, 1);
  w.put(60204, 43, 26, 20, 0, 2);
  w.unit(60204).ALIVE = 0;  // sunk before the save: it left the group then
  w.gs.BrGRUPA = 2;
  ai::RebuildGroupRosters(w.gs);
  EXPECT_EQ(w.grp(1).BrBRODOVA_U_GR, 2);
  EXPECT_EQ(w.grp(1).BRODOVI[0], 60201);
  // Slots are filled without gaps: 60203 moves up to the second place because 60202 is skipped.
  EXPECT_EQ(w.grp(1).BRODOVI[1], 60203);
  EXPECT_EQ(w.grp(1).BRODOVI[2], 0);
  EXPECT_EQ(w.grp(1).ZONA_GRUPE, 2);
  EXPECT_EQ(w.grp(1).PrevZone, 2);
  // Group 2 has only a dead ship, so it gets no roster and is not put into the entry zone either.
  EXPECT_EQ(w.grp(2).BrBRODOVA_U_GR, 0);
  EXPECT_EQ(w.grp(2).ZONA_GRUPE, 0);
}

TEST(RebuildGroupRosters, AFifthShipStaysOutAndHolds) {
  TinyMap m;
  m.zone(kEnemyEntry);
  World w(m);
  for (int i = 0; i < 5; ++i) w.put(60201 + i, 43, 5 + 2 * i, 20, 0, 1);
  // Starting from another state makes the change to Hold visible. A ship outside the roster gets
  // no orders through the group, so it must not be left seeking a sector.
  w.unit(60205).STANJE = SeekSector;
  w.gs.BrGRUPA = 1;
  ai::RebuildGroupRosters(w.gs);
  EXPECT_EQ(w.grp(1).BrBRODOVA_U_GR, 4);
  EXPECT_EQ(w.grp(1).BRODOVI[3], 60204);
  EXPECT_EQ(w.unit(60205).STANJE, Hold);
  EXPECT_TRUE(w.problems().empty());
}

TEST(AssignLanes, WeightsOfHeavyAndLightShips) {
  struct Case {
    std::vector<int> classes;
    std::vector<int> lanes;
  };
  const Case cases[] = {
      {{50, 53}, {1, 3}},         // two cruisers weigh 4
      {{43, 46}, {1, 2}},         // two destroyers weigh 2
      {{43, 43, 43}, {1, 2, 3}},  // weight 3
      {{43, 90, 93}, {1, 0, 0}},  // weight 1: the others keep their lanes
      {{43, 43, 43, 43}, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TinyMap m;
    m.zone("5 12 1 1 0 0 0 0 0 0 0");
    World w(m);
    std::vector<int> ships;
    for (std::size_t i = 0; i < c.classes.size(); ++i)
      ships.push_back(w.put(60201 + static_cast<int>(i), c.classes[i], 3 + 4 * static_cast<int>(i), 5, 0, 1));
    w.group(1, ships, 5);
    ai::AssignLanes(w.gs, 1);
    for (std::size_t i = 0; i < ships.size(); ++i)
      EXPECT_EQ(w.unit(ships[i]).SINA, c.lanes[i]) << c.classes[0] << " " << i;
  }
}

TEST(AssignSector, MayDrawTheSectorItJustLeft) {
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  Zone& z = w.zone(5);
  // Sector 3 is the group's own; of the others only sector 4 is free and fits three.
  for (int s = 1; s <= z.SectorCount; ++s)
    if (z.Sectors[static_cast<std::size_t>(s)].VELICINA >= 3) z.Sectors[static_cast<std::size_t>(s)].group = 2;
  z.Sectors[3].group = 1;
  z.Sectors[4].group = 0;
  w.group(1, {w.put(60201, 43, 3, 3, 0), w.put(60202, 43, 6, 6, 0), w.put(60203, 43, 9, 9, 0)}, 5);
  // The group and the sector must name each other: sector 3 carries group 1, and the group carries
  // sector 3.
  w.grp(1).SEKTOR_GRUPE = 3;
  std::set<int> drawn;
  // The state carries over from seed to seed, so a round starts from the sector drawn in the round
  // before. That also checks that the old sector is released when the draw moves on.
  for (int seed = 1; seed <= 40; ++seed) {
    w.gs.rng.seed(static_cast<std::uint64_t>(seed));
    ai::AssignSector(w.gs, 1);
    const int s = w.grp(1).SEKTOR_GRUPE;
    drawn.insert(s);
    EXPECT_EQ(z.Sectors[static_cast<std::size_t>(s)].group, 1);
    EXPECT_EQ(z.Sectors[static_cast<std::size_t>(7 - s)].group, 0);  // the other of 3 and 4 is free
  }
  EXPECT_EQ(drawn, (std::set<int>{3, 4}));
  // AssignSector deals out the lanes as well: three ships of weight 1 go to lanes 1, 2 and 3.
  EXPECT_EQ(w.unit(60202).SINA, 2);
  EXPECT_EQ(w.unit(60203).SINA, 3);
}

TEST(AssignSector, OwnSectorDoesNotCountAsFree) {
  // Nothing else fits: the group holds (and the driver lets it patrol on).
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  Zone& z = w.zone(5);
  for (int s = 1; s <= z.SectorCount; ++s)
    if (z.Sectors[static_cast<std::size_t>(s)].VELICINA >= 3) z.Sectors[static_cast<std::size_t>(s)].group = 2;
  z.Sectors[3].group = 1;
  w.group(1, {w.put(60201, 43, 3, 3, 0), w.put(60202, 43, 6, 6, 0), w.put(60203, 43, 9, 9, 0)}, 5);
  w.grp(1).SEKTOR_GRUPE = 3;
  // The search for a free sector leaves out the group's own one, so here it fails and sector 3
  // stays taken. Only once another sector is free does the own one join the draw, as in the test
  // above.
  ai::AssignSector(w.gs, 1);
  EXPECT_EQ(w.unit(60201).STANJE, Hold);
  EXPECT_EQ(w.grp(1).SEKTOR_GRUPE, 3);
  EXPECT_EQ(z.Sectors[3].group, 1);
}

TEST(AssignSector, NoFreeSectorMakesTheGroupHold) {
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  // The small sectors are taken too, because two ships would need less room than three.
  for (int s = 1; s <= w.zone(5).SectorCount; ++s) w.zone(5).Sectors[static_cast<std::size_t>(s)].group = 3;
  w.group(1, {w.put(60201, 43, 3, 3, 0), w.put(60202, 43, 6, 6, 0)}, 5);
  w.unit(60201).STANJE = SeekSector;
  ai::AssignSector(w.gs, 1);
  EXPECT_EQ(w.unit(60201).STANJE, Hold);
  EXPECT_EQ(w.unit(60202).STANJE, Hold);
  EXPECT_EQ(w.grp(1).SEKTOR_GRUPE, 0);
}

TEST(AssignSector, GroupWithoutZoneWorksInItsFirstShipsZone) {
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 3, 3, 0)}, 5);
  // Zero means the group has no zone. AssignSector has to find one from the first ship and store
  // it in the group, not just use it for the draw.
  w.grp(1).ZONA_GRUPE = 0;
  ai::AssignSector(w.gs, 1);
  EXPECT_EQ(w.grp(1).ZONA_GRUPE, 5);
  // Stops the test here if no sector was drawn, as the next call needs one to find the lane ends.
  ASSERT_NE(w.grp(1).SEKTOR_GRUPE, 0);
  ai::SendGroupToLanes(w.gs, 1);
  EXPECT_NE(w.unit(60201).X3, 0);
}

TEST(SendGroupToLanes, TargetIsTheFartherEnd) {
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 3, 2, 0), w.put(60202, 43, 11, 4, 0)}, 5);
  w.unit(60201).SINA = 1;
  w.unit(60202).SINA = 2;
  w.unit(60202).STANJE = Hold;
  w.unit(60201).AICOUNT = 7;
  w.grp(1).SEKTOR_GRUPE = 1;  // H, lanes on rows 1, 4 and 6 from column 1 to 12
  ai::SendGroupToLanes(w.gs, 1);
  EXPECT_EQ(w.unit(60201).STANJE, ToLane);
  // From column 3 the ends of lane 1 are 2 and 9 cells away, so the ship goes to column 12. The
  // second ship at column 11 is 10 cells from column 1 and 1 from column 12, so it goes to column
  // 1.
  EXPECT_EQ(w.unit(60201).X3, 12);
  EXPECT_EQ(w.unit(60201).Y3, 1);
  EXPECT_EQ(w.unit(60201).AICOUNT, 0);
  EXPECT_EQ(w.unit(60201).SEKTOR, 1);
  // A holding ship keeps its state but still receives the target of its lane.
  EXPECT_EQ(w.unit(60202).STANJE, Hold);
  EXPECT_EQ(w.unit(60202).X3, 1);
  EXPECT_EQ(w.unit(60202).Y3, 4);
}

TEST(ZoneChangeTest, PortZoneIsNeverLeftOnItsOwn) {
  TinyMap m;
  m.port(3, 3, 3).zone("5 12 1 1 6 0 0 0 0 0 1").zone("6 12 13 1 5 0 0 0 0 0 0").zone("7 12 1 13 5 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 5, 5, 0)}, 5);
  // The long stay and the two open neighbours would both speak for leaving, so the port in zone 5
  // is what must hold the group back.
  w.grp(1).T_U_ZONI = 50;
  w.gs.GVREME = 1;
  // A copy of the generator gives the numbers the game would draw next, without using them up.
  Random before = w.gs.rng;
  EXPECT_FALSE(ai::ZoneChangeTest(w.gs, 60201));
  EXPECT_EQ(before.next(), w.gs.rng.next());  // and nothing was drawn
}

TEST(ZoneChangeTest, TurnOneDrawsOnceWithTwoPortlessZones) {
  TinyMap m;
  m.zone("5 12 1 1 6 0 0 0 0 0 0").zone("6 12 13 1 5 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 5, 5, 0)}, 5);
  w.gs.GVREME = 1;
  for (int seed = 1; seed <= 10; ++seed) {
    w.gs.rng.seed(static_cast<std::uint64_t>(seed));
    Random before = w.gs.rng;
    // The copy makes the one draw expected of the game, and the wish is true in the upper half of
    // the 32-bit range. Comparing the next numbers afterwards proves that exactly one was drawn.
    const bool wish = before.next() > 0x80000000u;
    EXPECT_EQ(ai::ZoneChangeTest(w.gs, 60201), wish);
    EXPECT_EQ(before.next(), w.gs.rng.next());
  }
}

TEST(ZoneChangeTest, NoDrawWithASinglePortlessZone) {
  TinyMap m;
  // Zone 6 has a port, which leaves zone 5 as the only portless one, with nothing to choose
  // between.
  m.port(3, 15, 3).zone("5 12 1 1 6 0 0 0 0 0 0").zone("6 12 13 1 5 0 0 0 0 0 1");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 5, 5, 0)}, 5);
  w.gs.GVREME = 1;
  Random before = w.gs.rng;
  EXPECT_FALSE(ai::ZoneChangeTest(w.gs, 60201));
  EXPECT_EQ(before.next(), w.gs.rng.next());
}

TEST(ZoneChangeTest, EntryZoneGroupLeavesWhenALinkedZoneHasRoom) {
  TinyMap m;
  m.zone("2 0 1 20 5 0 0 0 0 2 0").zone("5 12 1 1 2 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 3, 22, 0)}, 2);
  EXPECT_TRUE(ai::ZoneChangeTest(w.gs, 60201));
  // A zone full of groups has no room: groups + 1 must stay below its sectors.
  for (int g = 2; g <= 10; ++g) w.grp(g).ZONA_GRUPE = 5;
  // Raises the group count to cover the groups just placed in zone 5.
  w.gs.BrGRUPA = 10;
  EXPECT_FALSE(ai::ZoneChangeTest(w.gs, 60201));
}

TEST(ChangeZone, NeverChoosesAPortZoneOfSizeSix) {
  TinyMap m;
  // Zone 7 stands in the first link slot and is the only usable link, so it is the one that can be
  // drawn.
  m.port(3, 15, 3).zone("5 12 1 1 7 6 0 0 0 0 0").zone("6 6 13 1 5 0 0 0 0 0 1").zone("7 12 1 13 5 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 5, 5, 0)}, 5);
  for (int seed = 1; seed <= 10; ++seed) {
    w.gs.rng.seed(static_cast<std::uint64_t>(seed));
    // The previous round moved the group to zone 7, so its start has to be restored for the next
    // seed.
    w.grp(1).ZONA_GRUPE = 5;
    w.grp(1).T_U_ZONI = 9;
    ai::ChangeZone(w.gs, 60201);
    EXPECT_EQ(w.grp(1).ZONA_GRUPE, 7);
    EXPECT_EQ(w.grp(1).PrevZone, 5);
    EXPECT_EQ(w.grp(1).T_U_ZONI, 0);
  }
}

TEST(ChangeZone, PicksAmongTheFirstSlotsOnlySoAPortZoneFirstBlocksIt) {
  // One usable link, so only the first slot is drawn, and it is the port zone.
  TinyMap m;
  m.port(3, 15, 3).zone("5 12 1 1 6 7 0 0 0 0 0").zone("6 6 13 1 5 0 0 0 0 0 1").zone("7 12 1 13 5 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 5, 5, 0)}, 5);
  w.grp(1).T_U_ZONI = 9;
  ai::ChangeZone(w.gs, 60201);
  EXPECT_EQ(w.grp(1).ZONA_GRUPE, 5);
  EXPECT_EQ(w.grp(1).PrevZone, 5);
  // The counter restarts although the group did not move.
  EXPECT_EQ(w.grp(1).T_U_ZONI, 0);
}

TEST(SendGroupToZone, LivingShipsHeadForTheCentre) {
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0").zone("6 13 13 1 0 0 0 0 0 0 0");
  World w(m);
  w.group(1, {w.put(60201, 43, 5, 5, 0), w.put(60202, 43, 8, 8, 0)}, 6);
  // The dead ship stays on the roster, so SendGroupToZone itself has to pass over it.
  w.unit(60202).ALIVE = 0;
  w.unit(60201).AICOUNT = 3;
  ai::SendGroupToZone(w.gs, 1);
  EXPECT_EQ(w.unit(60201).STANJE, ToZone);
  // The centre is the corner plus half the size, rounded down: 13 + 6 = 19 and 1 + 6 = 7.
  EXPECT_EQ(w.unit(60201).X3, 19);
  EXPECT_EQ(w.unit(60201).Y3, 7);
  EXPECT_EQ(w.unit(60201).ZONA, 6);
  EXPECT_EQ(w.unit(60201).AICOUNT, 0);
  EXPECT_EQ(w.unit(60202).STANJE, 0);
}

TEST(ArrivalInZone, WithinThreeOfTheCentre) {
  TinyMap m;
  m.port(1, 20, 20).zone("5 12 1 1 0 0 0 0 0 0 0").zone("6 12 13 13 0 0 0 0 0 0 1");
  World w(m, 1);
  w.put(60201, 43, 10, 10, 0, 1);
  game::UnitRecord& u = w.unit(60201);
  u.X3 = 7;
  u.Y3 = 7;
  u.ZONA = 5;
  u.STANJE = ToZone;
  // The ship at (10, 10) is 3 off on both axes from (7, 7) and has arrived, so the distance is
  // taken per axis. At (11, 10) it is 4 off in the column and sails on.
  ai::ArrivalInZone(w.gs, 60201);
  EXPECT_EQ(u.STANJE, SeekSector);
  w.moveTo(60201, 11, 10);
  u.STANJE = ToZone;
  ai::ArrivalInZone(w.gs, 60201);
  EXPECT_EQ(u.STANJE, ToZone);
  // In a zone whose port the player holds, the ship heads for the port.
  w.moveTo(60201, 20, 21);
  u.X3 = 19;
  u.Y3 = 19;
  u.ZONA = 6;
  // The state is still ToZone from the check before, which this step relies on.
  ai::ArrivalInZone(w.gs, 60201);
  EXPECT_EQ(u.STANJE, ToPort);
}

TEST(ArrivalInZone, WithOneOpenZoneAnyDistanceCounts) {
  // The port zone of size 6 does not count.
  TinyMap m;
  m.port(3, 20, 20).zone("5 12 1 1 0 0 0 0 0 0 0").zone("6 6 18 18 0 0 0 0 0 0 1");
  World w(m);
  // The ship is 18 cells off on both axes, far beyond the usual three.
  w.put(60201, 43, 25, 25, 0, 1);
  w.unit(60201).X3 = 7;
  w.unit(60201).Y3 = 7;
  w.unit(60201).STANJE = ToZone;
  ai::ArrivalInZone(w.gs, 60201);
  EXPECT_EQ(w.unit(60201).STANJE, SeekSector);
}

TEST(ArrivalInZone, AGuardMadeOnTheWayStaysOnGuard) {
  TinyMap m;
  m.port(1, 20, 20).zone("5 12 1 1 0 0 0 0 0 0 0").zone("6 6 18 18 0 0 0 0 0 0 1");
  World w(m, 1);
  w.put(60201, 43, 20, 20, 0, 1);
  w.unit(60201).X3 = 21;
  w.unit(60201).Y3 = 21;
  w.unit(60201).ZONA = 6;
  // Position and target would otherwise count as an arrival and turn the ship to the port, so the
  // state has to be tested first.
  w.unit(60201).STANJE = Hold;  // Guard port ran during the move
  ai::ArrivalInZone(w.gs, 60201);
  EXPECT_EQ(w.unit(60201).STANJE, Hold);
}
