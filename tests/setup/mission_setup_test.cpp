// The mission setup: forces, the campaign upgrade, fixed positions,
// scattered groups, port guards, plane bases, names and garrisons.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/terrain.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "setup/mission_setup.h"
#include "setup/scenario_selection.h"
#include "setup/unit_creation.h"
#include "test_support.h"

namespace {

using game::GameState;

using test::expectConsistent;

// Fills the block from the front, so the place in the list decides the group number: the third
// entry becomes group 3. The list must not be longer than the groups array, which is not checked
// here.
game::ForcesBlock block(std::initializer_list<game::ForceGroup> groups) {
  game::ForcesBlock b;
  b.found = true;
  std::size_t i = 0;
  for (const auto& g : groups) b.groups[i++] = g;
  return b;
}

// A 40 x 40 sea: the United States enter at (2, 2) eastwards, Japan at
// (34, 2) westwards; two large AI zones and one port zone around a computer
// major port at (30, 30) with land east of it; a player major port at
// (5, 30) with land west of it.
test::MapText harbourMap() {
  test::MapText m(40, 40);
  m.port(1, 5, 30).port(2, 30, 30);
  // Five rows of two land cells lie two or three columns from each port, near enough for
  // basePlanes to use as plane bases.
  for (int y = 28; y <= 32; ++y) m.landLine(2, y, 3, y).landLine(32, y, 33, y);
  m.zone(1, 0, 2, 2, game::UnitedStates).zone(2, 4, 34, 2, game::Japan).zone(3, 0, 2, 12, 3).zone(4, 4, 34, 12, 2);
  // The second argument is the size here: zones 5 and 6 are 12 across with centres at (14, 14) and
  // (26, 14), while zone 7 is 6 across from (26, 27) and so takes in the port at (30, 30).
  m.zone(5, 12, 8, 8).zone(6, 12, 20, 8).zone(7, 6, 26, 27, 1, 2);
  return m;
}

// The order counts: the mission is reset before its fields are set, and the objective type is in
// place before loadMap, because it has a say in the kind a port gets. With type 3 the port at (30,
// 30) comes out as an ordinary one.
GameState setupState(const test::MapText& map, std::uint8_t objectiveType = 1, int mode = game::SingleMission) {
  game::FillCatalogue();
  GameState gs;
  game::ResetMission(gs);
  gs.TIP_IGRE = static_cast<std::uint8_t>(mode);
  gs.PlayerNation = game::UnitedStates;
  gs.EnemyNation = game::Japan;
  gs.scenario.Objective1.Type = objectiveType;
  test::loadMap(gs, map);
  return gs;
}

// --- Forces ---------------------------------------------------------------

TEST(Forces, GroupsBecomeUnitsWithTheirGroupNumbers) {
  // Units are numbered without gaps from 60001 for the player and 60201 for the computer, but
  // GRUPA keeps the place in the block, so an empty group leaves a gap in the group numbers.
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{43, 2, 20, 1}, {0, 0, 53, 3}, {63, 1, 0, 0}}), 0, report);
  EXPECT_EQ(gs.BrBROD, 4);
  EXPECT_EQ(gs.unit(60001).TIP, 43);
  EXPECT_EQ(gs.unit(60002).TIP, 43);
  EXPECT_EQ(gs.unit(60003).TIP, 20);
  EXPECT_EQ(gs.unit(60003).GRUPA, 1);
  // The group with class1 0 creates nothing, its second part included.
  EXPECT_EQ(gs.unit(60004).TIP, 63);
  EXPECT_EQ(gs.unit(60004).GRUPA, 3);
  EXPECT_EQ(gs.unit(60005).ALIVE, 0);
  EXPECT_TRUE(report.dataErrors.empty());

  setup::createSideForces(gs, block({{43, 1, 0, 0}, {0, 0, 0, 0}, {20, 2, 0, 0}}), 1, report);
  EXPECT_EQ(gs.Br_PC_BROD, 3);
  // Counts the computer's groups that have units, not the highest group number: three entries with
  // the middle one empty give 2, while the last unit still says group 3.
  EXPECT_EQ(gs.BrGRUPA, 2);
  EXPECT_EQ(gs.unit(60203).GRUPA, 3);
  expectConsistent(gs);
}

// Checks two separate limits: 89 units for the player, and four units in a group for the computer.
// What goes over is left out and reported as a data error, not carried into the next group.
TEST(Forces, LimitsKeepTheTablesWhole) {
  test::MapText big(96, 96);
  big.zone(1, 0, 2, 2, game::UnitedStates).zone(2, 4, 80, 2, game::Japan);
  GameState gs = setupState(big);
  setup::SetupReport report;
  game::ForcesBlock many;
  many.found = true;
  for (auto& g : many.groups) g = {43, 3, 20, 2};  // 100 units
  setup::createSideForces(gs, many, 0, report);
  // The player's groups are not cut to four: twenty groups of four would give just 80 units, so
  // reaching 89 takes groups of five.
  EXPECT_EQ(gs.BrBROD, 89);
  EXPECT_EQ(gs.unit(60089).ALIVE, 1);
  EXPECT_EQ(gs.unit(60090).ALIVE, 0);
  EXPECT_FALSE(report.dataErrors.empty());

  setup::SetupReport computer;
  // The first group asks for 3 + 3 units and gets four: three of class 43 and one of class 20. The
  // next group therefore starts at 60205, and the two missing units make a single error.
  setup::createSideForces(gs, block({{43, 3, 20, 3}, {53, 1, 0, 0}}), 1, computer);
  EXPECT_EQ(gs.Br_PC_BROD, 5);
  EXPECT_EQ(gs.unit(60204).TIP, 20);
  EXPECT_EQ(gs.unit(60205).TIP, 53);
  EXPECT_EQ(gs.unit(60205).GRUPA, 2);
  EXPECT_EQ(computer.dataErrors.size(), 1u);
  setup::fillSetupGroupRosters(gs);
  EXPECT_EQ(gs.groups[1].BrBRODOVA_U_GR, 4);
  expectConsistent(gs);
}

// The parts of a group are judged apart: unknown class 5 costs one error although it asks for two
// units, and the known 43 behind it is still created as 60001. Class 103 gives the second error.
TEST(Forces, UnknownClassesAreReportedNotCreated) {
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{5, 2, 43, 1}, {103, 1, 0, 0}}), 0, report);
  EXPECT_EQ(gs.BrBROD, 1);
  EXPECT_EQ(gs.unit(60001).TIP, 43);
  EXPECT_EQ(report.dataErrors.size(), 2u);
}

TEST(CampaignUpgrade, FightersAndNavalPlanesByBudget) {
  game::FillCatalogue();
  game::Objective none;
  // The budget is passed by reference and charged by the call: 80 becomes 83 for 10, leaving 85.
  // That is too little to take 83 on to 86, so the next call changes neither class nor budget.
  int budget = 95;
  EXPECT_EQ(setup::campaignUpgradedClass(80, budget, none), 83);
  EXPECT_EQ(budget, 85);
  EXPECT_EQ(setup::campaignUpgradedClass(83, budget, none), 83);
  EXPECT_EQ(budget, 85);
  // Pairs of starting budget and resulting class, set on the edges: 70 is too little and 71
  // enough, 5000 still upgrades and 5001 no longer does.
  const std::pair<int, int> cases[] = {{30, 80}, {70, 80}, {71, 83}, {90, 83}, {91, 83}, {5000, 83}, {5001, 80}};
  for (auto [start, expected] : cases) {
    int b = start;
    EXPECT_EQ(setup::campaignUpgradedClass(80, b, none), expected) << start;
  }
  // The naval planes need more than the fighters: 95 buys the step from 83 to 86, where 85 did
  // not.
  int b = 95;
  EXPECT_EQ(setup::campaignUpgradedClass(83, b, none), 86);
  EXPECT_EQ(b, 85);
  // This step costs 5 instead of 10, so 45 leaves 40.
  b = 45;
  EXPECT_EQ(setup::campaignUpgradedClass(20, b, none), 30);
  EXPECT_EQ(b, 40);
  // Not into the class the player must sink.
  game::Objective hunt;
  hunt.Type = 3;
  hunt.Class = 83;
  b = 95;
  // A refused upgrade is free: class and budget both come back unchanged, although 95 would have
  // paid for the step.
  EXPECT_EQ(setup::campaignUpgradedClass(80, b, hunt), 80);
  EXPECT_EQ(b, 95);
}

TEST(CampaignUpgrade, AppliesToTheComputersGroupsInACampaignOnly) {
  GameState gs = setupState(harbourMap(), 1, game::Campaign);
  gs.campaign.CampaignPP = 95;
  setup::SetupReport report;
  // The budget carries over from group to group within one call. Once the first group's step to 83
  // is paid for, the rest no longer reaches the price of turning the second group's 83 into 86.
  setup::createSideForces(gs, block({{80, 2, 43, 1}, {83, 1, 0, 0}}), 1, report);
  EXPECT_EQ(gs.unit(60201).TIP, 83);
  EXPECT_EQ(gs.unit(60202).TIP, 83);
  EXPECT_EQ(gs.unit(60203).TIP, 43);  // the second part is never upgraded
  EXPECT_EQ(gs.unit(60204).TIP, 83);  // budget 85: naval planes stay

  GameState mission = setupState(harbourMap());
  // The same budget as above, so the mode alone decides that 80 stays 80.
  mission.campaign.CampaignPP = 95;
  setup::createSideForces(mission, block({{80, 1, 0, 0}}), 1, report);
  EXPECT_EQ(mission.unit(60201).TIP, 80);
  setup::createSideForces(mission, block({{80, 1, 0, 0}}), 0, report);
  EXPECT_EQ(mission.unit(60001).TIP, 80);
}

TEST(Rosters, GroupsTakeTheirShipsAndTheComputersEntryZone) {
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{43, 2, 0, 0}, {80, 1, 0, 0}}), 1, report);
  setup::CreateUnitAt(gs, 60204, 100, 32, 30);
  // Puts the artillery in group 1 by force, so that the roster has to leave it out by its class
  // and not for want of a group number.
  gs.unit(60204).GRUPA = 1;  // artillery never joins a group
  // CreateUnitAt is called directly here, so the count is raised by hand to bring 60204 into the
  // range of the computer's units, 60201 to 60204.
  gs.Br_PC_BROD = 4;
  setup::fillSetupGroupRosters(gs);
  EXPECT_EQ(gs.groups[1].BrBRODOVA_U_GR, 2);
  EXPECT_EQ(gs.groups[1].BRODOVI[0], 60201);
  EXPECT_EQ(gs.groups[1].BRODOVI[1], 60202);
  // Zone 2 is where Japan enters on this map. A group without units, such as group 3 below, keeps
  // zone 0.
  EXPECT_EQ(gs.groups[1].ZONA_GRUPE, 2);
  EXPECT_EQ(gs.groups[1].PrevZone, 2);
  EXPECT_EQ(gs.groups[2].BRODOVI[0], 60203);
  EXPECT_EQ(gs.groups[3].BrBRODOVA_U_GR, 0);
  EXPECT_EQ(gs.groups[3].ZONA_GRUPE, 0);
}

// --- Fixed positions --------------------------------------------------------

TEST(FixedPositions, OccupiedTargetMovesOneColumnRightAndTriplesTakeDistinctShips) {
  // Two triples of the same class must not move the same ship twice: the first takes 60001, the
  // second 60002. The target of the first is already held by a computer unit.
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{43, 2, 63, 1}}), 0, report);
  setup::CreateUnit(gs, 60201, 43, 1);  // a unit on the first target cell
  gs.Br_PC_BROD = 1;
  // The blocker's real cell is read back and used as the target, so the test does not depend on
  // where CreateUnit puts a unit.
  const int bx = gs.unit(60201).X, by = gs.unit(60201).Y;
  gs.scenario.FixedHeading = 2;
  gs.scenario.FixedPositions[0] = {43, static_cast<std::uint8_t>(bx), static_cast<std::uint8_t>(by)};
  gs.scenario.FixedPositions[1] = {43, 15, 20};
  gs.scenario.FixedPositions[2] = {63, 20, 20};
  setup::placeFixedPositions(gs, report);
  EXPECT_EQ(gs.unit(60001).X, bx + 1);
  EXPECT_EQ(gs.unit(60001).Y, by);
  EXPECT_EQ(gs.unit(60002).X, 15);
  EXPECT_EQ(gs.unit(60002).Y, 20);
  EXPECT_EQ(gs.unit(60002).HEADING, 2);
  // Heading 2: the second cell one row up.
  EXPECT_EQ(gs.unit(60003).X, 20);
  // The second cell of a long ship has the ship's number plus 100, so 60103 belongs to 60003 and
  // has to move along with it.
  EXPECT_EQ(gs.unit(60103).X, 20);
  EXPECT_EQ(gs.unit(60103).Y, 19);
  EXPECT_TRUE(report.dataErrors.empty());
  expectConsistent(gs);
}

// A zero column in the first triple switches off the whole list, even though the second triple is
// filled in: the ship stays at its entry column, 2.
TEST(FixedPositions, NoneWhenTheFirstColumnIsZeroAndMissingShipsAreReported) {
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{43, 1, 0, 0}}), 0, report);
  gs.scenario.FixedPositions[1] = {43, 15, 20};
  setup::placeFixedPositions(gs, report);
  EXPECT_EQ(gs.unit(60001).X, 2);

  // With the first triple filled in, the list is worked through. Its class 63 has no ship, which
  // costs one error but does not stop the second triple from moving 60001 to column 15.
  gs.scenario.FixedPositions[0] = {63, 15, 20};
  setup::placeFixedPositions(gs, report);
  EXPECT_EQ(gs.unit(60001).X, 15);
  EXPECT_EQ(report.dataErrors.size(), 1u);  // no battleship for the first triple
  expectConsistent(gs);
}

TEST(FixedPositions, LandOrOccupiedAfterTheShiftKeepsTheShipWhereItEntered) {
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{63, 1, 0, 0}}), 0, report);
  gs.scenario.FixedHeading = 0;
  // Moving one column right would not help: at (34, 30) with heading 0 the ship's second cell
  // would lie behind it on (33, 30), which is land.
  gs.scenario.FixedPositions[0] = {63, 33, 30};  // land
  setup::placeFixedPositions(gs, report);
  // Back at the entry: the zone starts at (2, 2), and this two-cell ship, pointing east, has its
  // front cell in column 3.
  EXPECT_EQ(gs.unit(60001).X, 3);
  EXPECT_EQ(gs.unit(60001).Y, 2);
  EXPECT_EQ(report.dataErrors.size(), 1u);
  expectConsistent(gs);
}

TEST(FixedPositions, APlaneClassFindsNoShipAndThePlaneIsBasedAsUsual) {
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{80, 1, 0, 0}}), 0, report);
  // The class matches an existing unit, but a plane has no cell before it is based (X is 0), so
  // the triple must not put it on the sea.
  gs.scenario.FixedPositions[0] = {80, 15, 20};
  setup::placeFixedPositions(gs, report);
  EXPECT_EQ(gs.unit(60001).X, 0);
  // Cells hold unit numbers above 60000 where a unit stands, so a lower value shows that nothing
  // was placed there.
  EXPECT_LT(gs.cell(15, 20), 60000);
  ASSERT_EQ(report.dataErrors.size(), 1u);
  EXPECT_EQ(report.dataErrors[0], "fixed position 1: no player ship of class 80");
  setup::basePlanes(gs, report);
  EXPECT_NE(gs.unit(60001).X, 0);
  expectConsistent(gs);
}

// --- Scattered groups ---------------------------------------------------------

TEST(Scatter, FamilyCodes) {
  // Codes below 100 name a single class. Higher ones name a range: 110 takes in 18 but not 20,
  // while 210 runs from 10 to 49. Code 0 means no family and does not match even class 0.
  EXPECT_TRUE(setup::inScatterFamily(210, 10));
  EXPECT_TRUE(setup::inScatterFamily(210, 49));
  EXPECT_FALSE(setup::inScatterFamily(210, 50));
  EXPECT_TRUE(setup::inScatterFamily(110, 18));
  EXPECT_FALSE(setup::inScatterFamily(110, 20));
  EXPECT_TRUE(setup::inScatterFamily(170, 78));
  EXPECT_TRUE(setup::inScatterFamily(53, 53));
  EXPECT_FALSE(setup::inScatterFamily(53, 54));
  EXPECT_FALSE(setup::inScatterFamily(0, 0));
}

TEST(Scatter, GroupsAreSharedOutOverTheZonesAndPlacedNearTheirCentres) {
  for (int seed = 1; seed <= 30; ++seed) {
    GameState gs = setupState(harbourMap());
    gs.rng.seed(static_cast<std::uint64_t>(seed));
    setup::SetupReport report;
    setup::createSideForces(
        gs, block({{13, 2, 0, 0}, {13, 1, 0, 0}, {53, 2, 0, 0}, {50, 1, 0, 0}, {43, 2, 0, 0}, {83, 1, 0, 0}}), 1,
        report);
    setup::fillSetupGroupRosters(gs);
    gs.scenario.ScatterFamily1 = 110;
    gs.scenario.ScatterFamily2 = 150;
    setup::scatterGroups(gs, report);
    std::map<int, int> perZone;
    for (int g = 1; g <= 4; ++g) {
      const game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
      ++perZone[grp.ZONA_GRUPE];
      EXPECT_NE(grp.ZONA_GRUPE, 7) << "never a port zone";
      const game::Zone& z = gs.zones[grp.ZONA_GRUPE];
      const int cx = z.X0 + z.Size / 2, cy = z.Y0 + z.Size / 2;
      for (int s = 0; s < grp.BrBRODOVA_U_GR; ++s) {
        const game::UnitRecord& u = gs.unit(grp.BRODOVI[static_cast<std::size_t>(s)]);
        EXPECT_LE(std::abs(u.X - cx), 4);
        EXPECT_LE(std::abs(u.Y - cy), 4);
        EXPECT_EQ(u.ZONA, grp.ZONA_GRUPE);
        EXPECT_EQ(u.STANJE, game::SeekSector);
        EXPECT_EQ(u.HEADING, 2);
      }
    }
    // Four groups over two zones: two each.
    EXPECT_EQ(perZone[5], 2) << "seed " << seed;
    EXPECT_EQ(perZone[6], 2) << "seed " << seed;
    // Destroyers are outside both families, planes are never scattered.
    EXPECT_EQ(gs.groups[5].ZONA_GRUPE, 2);
    EXPECT_EQ(gs.groups[6].ZONA_GRUPE, 2);
    expectConsistent(gs);
  }
}

TEST(Scatter, NoFreeSeaNearTheCentreLeavesTheShipAtTheEntry) {
  test::MapText m = harbourMap();
  for (int y = 9; y <= 19; ++y) m.landLine(9, y, 19, y);  // zone 5's middle is land
  m.zone(8, 6, 26, 2, 1, 0);                              // the other zones are port-sized
  GameState gs = setupState(m);
  // Only zone 5 may take groups when zones 6.. are of size 6.
  gs.zones[6].Size = 6;
  setup::SetupReport report;
  setup::createSideForces(gs, block({{13, 1, 0, 0}}), 1, report);
  setup::fillSetupGroupRosters(gs);
  gs.scenario.ScatterFamily1 = 110;
  const int x = gs.unit(60201).X, y = gs.unit(60201).Y;
  setup::scatterGroups(gs, report);
  EXPECT_EQ(gs.groups[1].ZONA_GRUPE, 5);
  EXPECT_EQ(gs.unit(60201).X, x);
  EXPECT_EQ(gs.unit(60201).Y, y);
  EXPECT_EQ(report.notes.size(), 1u);
  expectConsistent(gs);
}

// --- Port guards --------------------------------------------------------------

TEST(PortGuards, SubmarinesPlanesAndConvoysNeverGuard) {
  // Groups 1 and 3 also contain a destroyer, so the test shows that one submarine or convoy ship
  // is enough to rule out the whole group. Many seeds are tried because the choice of a guard is
  // drawn at random.
  for (int seed = 1; seed <= 20; ++seed) {
    GameState gs = setupState(harbourMap());
    gs.rng.seed(static_cast<std::uint64_t>(seed));
    setup::SetupReport report;
    setup::createSideForces(gs, block({{13, 2, 43, 1}, {80, 2, 0, 0}, {43, 1, 3, 1}}), 1, report);
    setup::fillSetupGroupRosters(gs);
    setup::guardPorts(gs, report);
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(gs.groups[static_cast<std::size_t>(g)].ZONA_GRUPE, 2);
    EXPECT_EQ(report.notes.size(), 1u);  // the port stays unguarded
  }
}

TEST(PortGuards, AGroupSearchesAlongTheRowsOfThePortZone) {
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  // The submarine in group 1 cannot guard, which leaves group 2 as the sole candidate and makes
  // the outcome independent of the draw.
  setup::createSideForces(gs, block({{13, 1, 0, 0}, {63, 1, 43, 3}}), 1, report);
  setup::fillSetupGroupRosters(gs);
  setup::guardPorts(gs, report);
  const game::Group& grp = gs.groups[2];
  EXPECT_EQ(grp.ZONA_GRUPE, 7);
  EXPECT_EQ(grp.PrevZone, 7);
  EXPECT_EQ(gs.groups[1].ZONA_GRUPE, 2);
  // Zone 7 starts at (26, 27): searches from (27, 28) right, (30, 28) left,
  // (27, 31) right and, for the fourth ship, (30, 31) left.
  const int expected[4][2] = {{27, 28}, {30, 28}, {27, 31}, {30, 31}};
  // Measured from the zone's corner the searches start at (1, 1), (4, 1), (1, 4) and (4, 4),
  // inside its size of 6. Roster order decides who gets which: the battleship first, then the
  // three destroyers.
  for (int s = 0; s < 4; ++s) {
    const game::UnitRecord& u = gs.unit(grp.BRODOVI[static_cast<std::size_t>(s)]);
    EXPECT_EQ(u.X, expected[s][0]) << s;
    EXPECT_EQ(u.Y, expected[s][1]) << s;
    EXPECT_EQ(u.ZONA, 7);
    EXPECT_EQ(u.STANJE, game::ToPort);  // conquest objective
    EXPECT_EQ(u.HEADING, 2);
  }
  // The battleship is 60202, since the submarine took 60201, so 60302 is its second cell: one row
  // above row 28 for heading 2.
  EXPECT_EQ(gs.unit(60302).Y, 27);
  expectConsistent(gs);
}

TEST(PortGuards, OnlyMajorPortsForPortObjectivesAndAllPortsWhenDefending) {
  test::MapText m = harbourMap();
  m.port(4, 30, 5);
  // Zone 8 runs from (26, 2) and is 6 across, so it takes in the added port at (30, 5) and gives
  // that port a zone to be guarded in.
  m.zone(8, 6, 26, 2, 1, 3);
  GameState defend = setupState(m, 3);
  EXPECT_EQ(defend.ports[2].Kind, 2);  // no port objective: an ordinary port
  defend.scenario.DefendPorts = 1;
  setup::SetupReport report;
  setup::createSideForces(defend, block({{43, 1, 0, 0}, {46, 1, 0, 0}}), 1, report);
  setup::fillSetupGroupRosters(defend);
  setup::guardPorts(defend, report);
  std::set<int> zones{defend.groups[1].ZONA_GRUPE, defend.groups[2].ZONA_GRUPE};
  // Compared as a set because either group may get either port; what matters is that both ports
  // have a guard.
  EXPECT_EQ(zones, (std::set<int>{7, 8}));
  // The order given to a guard depends on the objective: SeekSector here, where type 1 gives
  // ToPort.
  EXPECT_EQ(defend.unit(60201).STANJE, game::SeekSector);

  GameState conquer = setupState(m, 1);
  setup::createSideForces(conquer, block({{43, 1, 0, 0}, {46, 1, 0, 0}}), 1, report);
  setup::fillSetupGroupRosters(conquer);
  setup::guardPorts(conquer, report);
  std::set<int> guarded{conquer.groups[1].ZONA_GRUPE, conquer.groups[2].ZONA_GRUPE};
  // The added port is not a major one, so with a port objective just one group is posted and the
  // other stays in entry zone 2.
  EXPECT_EQ(guarded, (std::set<int>{2, 7}));
}

TEST(PortGuards, ARowWithoutSeaLeavesTheShipAtTheEntry) {
  test::MapText m = harbourMap();
  // The first ship searches along row 28 from (27, 28). With that row all land the search ends
  // empty and does not go on to another row.
  m.landLine(1, 28, 40, 28);
  GameState gs = setupState(m);
  setup::SetupReport report;
  setup::createSideForces(gs, block({{43, 1, 0, 0}}), 1, report);
  setup::fillSetupGroupRosters(gs);
  const int x = gs.unit(60201).X;
  setup::guardPorts(gs, report);
  EXPECT_EQ(gs.groups[1].ZONA_GRUPE, 7);
  EXPECT_EQ(gs.unit(60201).X, x);
  EXPECT_EQ(report.notes.size(), 1u);
  expectConsistent(gs);
}

// --- Plane bases ----------------------------------------------------------------

TEST(PlaneBases, PlanesSpreadOverTheSidesPortsFirst) {
  test::MapText m = harbourMap();
  // The player now has two ports, at (5, 30) and (5, 10), both with land within three cells.
  m.port(3, 5, 10);
  m.landLine(2, 9, 3, 9).landLine(2, 10, 3, 10);
  std::set<int> thirdPorts;
  for (int seed = 1; seed <= 40; ++seed) {
    GameState gs = setupState(m);
    gs.rng.seed(static_cast<std::uint64_t>(seed));
    setup::SetupReport report;
    setup::createSideForces(gs, block({{80, 2, 83, 1}}), 0, report);
    setup::basePlanes(gs, report);
    const game::UnitRecord &a = gs.unit(60001), &b = gs.unit(60002), &c = gs.unit(60003);
    // The first two planes must go to different ports; the third comes when both have one and is
    // free to go to either.
    EXPECT_NE(a.ZONA, b.ZONA);
    for (const game::UnitRecord* u : {&a, &b, &c}) {
      ASSERT_NE(u->X, 0);
      // For a plane, ZONA holds the number of the port it is based at, not a map zone, so it
      // indexes ports here.
      const game::Port& p = gs.ports[u->ZONA];
      EXPECT_EQ(p.Owner, game::PlayerSide);
      EXPECT_LE(std::abs(u->X - p.X), 3);
      EXPECT_LE(std::abs(u->Y - p.Y), 3);
      EXPECT_TRUE(game::isLandCode(u->POZADINA));
      EXPECT_EQ(u->HEADING, 6);
    }
    thirdPorts.insert(c.ZONA);
    expectConsistent(gs);
  }
  // One seed shows one choice, so the ports of the third plane are gathered over 40 seeds until
  // both have turned up.
  EXPECT_EQ(thirdPorts.size(), 2u);  // the third plane goes to either
}

TEST(PlaneBases, WithoutAnOwnPortWithLandThePlaneStaysUnbased) {
  test::MapText m(30, 30);
  // Port 1 has no land around it, port 2 has two cells. The player's plane therefore finds no base
  // and the computer's does, under the same call.
  m.port(1, 10, 10).port(2, 20, 20).landLine(22, 20, 23, 20);
  m.zone(1, 0, 2, 2, game::UnitedStates).zone(2, 4, 24, 2, game::Japan);
  GameState gs = setupState(m);
  setup::SetupReport report;
  setup::createSideForces(gs, block({{80, 1, 0, 0}}), 0, report);
  setup::createSideForces(gs, block({{80, 1, 0, 0}}), 1, report);
  setup::basePlanes(gs, report);
  EXPECT_EQ(gs.unit(60001).X, 0);  // offered for deployment later
  EXPECT_EQ(gs.unit(60001).ZONA, 0);
  EXPECT_EQ(gs.unit(60201).ZONA, 2);
  EXPECT_EQ(report.notes.size(), 1u);
  expectConsistent(gs);
}

// --- Names and garrisons --------------------------------------------------------

TEST(SpecialNames, GoToTheFirstShipOfTheClassOnTheirSide) {
  GameState gs = setupState(harbourMap());
  setup::SetupReport report;
  setup::createSideForces(gs, block({{43, 2, 56, 1}}), 0, report);
  setup::createSideForces(gs, block({{56, 1, 43, 1}}), 1, report);
  gs.scenario.ShipClass1 = 43;
  gs.scenario.ShipName1.set("FIRST FORTY");
  // The hundred marks the computer's side: 156 is class 56 there, while a plain 43 is the
  // player's. Both sides own both classes, so a mix-up of sides would give the name to the wrong
  // ship.
  gs.scenario.ShipClass2 = 156;
  gs.scenario.ShipName2.set("ENEMY CRUISER");
  setup::nameSpecialShips(gs);
  EXPECT_EQ(gs.unit(60001).IME.str(), "FIRST FORTY");
  EXPECT_NE(gs.unit(60002).IME.str(), "FIRST FORTY");
  EXPECT_EQ(gs.unit(60201).IME.str(), "ENEMY CRUISER");
  EXPECT_NE(gs.unit(60003).IME.str(), "ENEMY CRUISER");
  // A class nobody has names nobody.
  gs.scenario.ShipClass1 = 66;
  gs.scenario.ShipName1.set("NOBODY");
  setup::nameSpecialShips(gs);
  for (int n = 60001; n <= 60003; ++n) EXPECT_NE(gs.unit(n).IME.str(), "NOBODY");
}

// A map with one computer port with land all round it.
GameState garrisonState() {
  // Six rows of seven land cells, all within three cells of the port at (15, 15). Row 15 itself is
  // left as sea.
  test::MapText m(30, 30);
  m.port(4, 15, 15);
  for (int y = 12; y <= 18; ++y)
    if (y != 15) m.landLine(12, y, 18, y);
  m.zone(1, 0, 2, 2, game::UnitedStates).zone(2, 4, 24, 2, game::Japan);
  return setupState(m);
}

// Seeds whose first draw below 101 does or does not pass the test.
std::uint64_t seedWhere(bool (*test)(int)) {
  // Seed 0 is left out because 0 is the answer for a search that found nothing, which the caller
  // checks. The result is of use just as long as PlaceGarrisons starts with the same draw.
  for (std::uint64_t s = 1; s < 100000; ++s) {
    game::Random r(0);
    r.seed(s);
    if (test(r.below(101))) return s;
  }
  return 0;
}

TEST(Garrisons, HundredsArePlacedAndTheRestIsAChance) {
  struct Case {
    int strength;
    bool (*draw)(int);
    int batteries;
  };
  const Case cases[] = {
      {170, [](int d) { return d <= 70; }, 2}, {170, [](int d) { return d > 70; }, 1},
      {100, [](int d) { return d == 0; }, 2},  {100, [](int d) { return d > 0; }, 1},
      {250, [](int d) { return d <= 50; }, 3},
  };
  for (const Case& c : cases) {
    GameState gs = garrisonState();
    const std::uint64_t seed = seedWhere(c.draw);
    ASSERT_NE(seed, 0u);
    gs.rng.seed(seed);
    gs.Br_PC_BROD = 0;
    setup::PlaceGarrisons(gs, c.strength, 1);
    EXPECT_EQ(gs.Br_PC_BROD, c.batteries) << c.strength << " seed " << seed;
    for (int n = 60201; n <= 60200 + c.batteries; ++n) {
      EXPECT_EQ(gs.unit(n).TIP, 100);
      EXPECT_LE(std::abs(gs.unit(n).X - 15), 3);
      EXPECT_TRUE(game::isLandCode(gs.unit(n).POZADINA));
    }
    expectConsistent(gs);
  }
}

TEST(Garrisons, KindsChooseAmongTheArtilleryClasses) {
  std::set<int> classes;
  for (int seed = 1; seed <= 30; ++seed) {
    GameState gs = garrisonState();
    gs.rng.seed(static_cast<std::uint64_t>(seed));
    // Kinds 3 lets the draw choose among three classes, where kinds 1 gave class 100 alone. The
    // set is gathered over the seeds so that each class has the chance to appear.
    setup::PlaceGarrisons(gs, 300, 3);
    for (int n = 60201; n <= 60200 + gs.Br_PC_BROD; ++n) classes.insert(gs.unit(n).TIP);
  }
  EXPECT_EQ(classes, (std::set<int>{100, 103, 106}));
  GameState none = garrisonState();
  setup::PlaceGarrisons(none, 0, 3);
  EXPECT_EQ(none.Br_PC_BROD, 0);
}

TEST(Garrisons, NumbersEndAtTheComputersHundredthUnit) {
  GameState gs = garrisonState();
  // One number is left, 60300. Strength 300 asks for at least three batteries, so one is placed
  // and the rest are given up with a single error. Going on to 60301 would run into the numbers
  // used for second cells, such as 60302 for 60202.
  gs.Br_PC_BROD = 99;
  setup::SetupReport report;
  setup::PlaceGarrisons(gs, 300, 1, &report);
  EXPECT_EQ(gs.Br_PC_BROD, 100);
  EXPECT_EQ(gs.unit(60300).TIP, 100);
  EXPECT_EQ(gs.unit(60301).ALIVE, 0);
  EXPECT_EQ(report.dataErrors.size(), 1u);
}

TEST(FindLandNear, PicksFreeLandWithinTheDistance) {
  GameState gs = garrisonState();
  for (int i = 0; i < 50; ++i) {
    setup::Cell c = setup::FindLandNear(gs, 15, 15, 3);
    ASSERT_NE(c.x, 0);
    EXPECT_LE(std::abs(c.x - 15), 3);
    EXPECT_LE(std::abs(c.y - 15), 3);
    EXPECT_TRUE(game::isLandCode(gs.cell(c.x, c.y)));
  }
  // The land ends at row 18 and the search around row 25 reaches up to row 22, so nothing is
  // found; x 0 is the answer for that, which callers must test before using the cell.
  EXPECT_EQ(setup::FindLandNear(gs, 5, 25, 3).x, 0);
}

// --- The whole setup on the test folder -----------------------------------------

TEST(SetupMission, EveryFixtureRecordSetsUpConsistently) {
  for (int record = 1; record <= 4; ++record) {
    for (int seed = 1; seed <= 10; ++seed) {
      GameState gs = test::fixtureState();
      gs.rng.seed(static_cast<std::uint64_t>(seed));
      setup::SetupReport report = setup::startMission(gs, record, 2, 95);
      SCOPED_TRACE("record " + std::to_string(record) + " seed " + std::to_string(seed));
      // The message is evaluated just when the check fails, so front is not called on an empty
      // list.
      EXPECT_TRUE(report.dataErrors.empty()) << report.dataErrors.front();
      EXPECT_EQ(gs.SetupDone, 1);
      EXPECT_GT(gs.BrBROD, 0);
      EXPECT_GT(gs.Br_PC_BROD, 0);
      for (int n = 60001; n <= 60000 + gs.BrBROD; ++n) {
        EXPECT_EQ(gs.unit(n).ALIVE, 1);
        EXPECT_NE(gs.unit(n).X, 0) << n;  // every plane found a base here
        EXPECT_FALSE(gs.unit(n).IME.empty());
      }
      expectConsistent(gs);
    }
  }
}

TEST(SetupMission, FixtureStraitAsDesigned) {
  GameState gs = test::fixtureState();
  // The fixed seed makes the run repeatable, but where the draw decides, the checks below accept
  // each outcome allowed instead of the one this seed happens to give.
  gs.rng.seed(7);
  setup::startMission(gs, 1, game::ADMIRAL);
  EXPECT_EQ(gs.TIP_IGRE, game::SingleMission);
  EXPECT_EQ(gs.scenario.Objective1.Major, 9);
  EXPECT_EQ(gs.PARE_JA, 200);
  EXPECT_EQ(gs.BrBROD, 11);
  EXPECT_EQ(gs.BrGRUPA, 6);
  // Battleship and heavy destroyer at their fixed cells, heading east.
  EXPECT_EQ(gs.unit(60001).X, 8);
  EXPECT_EQ(gs.unit(60001).Y, 20);
  // Heading east, the second cell lies one column behind the front cell: 7 behind 8.
  EXPECT_EQ(gs.unit(60101).X, 7);
  EXPECT_EQ(gs.unit(60011).X, 10);
  EXPECT_EQ(gs.unit(60002).IME.str(), "LUCKY LADY");
  EXPECT_EQ(gs.unit(60202).IME.str(), "KIRISAME II");
  // Submarines and cruisers scattered, one to each open zone; the battleship
  // group or the carrier group guards the major port.
  std::set<int> scattered{gs.groups[2].ZONA_GRUPE, gs.groups[3].ZONA_GRUPE};
  EXPECT_EQ(scattered, (std::set<int>{5, 6}));
  EXPECT_TRUE(gs.groups[1].ZONA_GRUPE == 7 || gs.groups[4].ZONA_GRUPE == 7);
  EXPECT_EQ(gs.groups[6].ZONA_GRUPE, 2);  // the convoy stays
  // 14 ships and planes, then one or two batteries at each computer port.
  EXPECT_GE(gs.Br_PC_BROD, 14 + 2);
  EXPECT_LE(gs.Br_PC_BROD, 14 + 4);
  for (int n = 60215; n <= 60200 + gs.Br_PC_BROD; ++n) EXPECT_TRUE(gs.unit(n).TIP == 100 || gs.unit(n).TIP == 103);
}

TEST(SetupMission, ACampaignStartsWithItsFirstMission) {
  GameState gs = test::fixtureState();
  setup::startMission(gs, 4, game::CADET, 95);
  EXPECT_EQ(gs.TIP_IGRE, game::Campaign);
  EXPECT_EQ(gs.IDX_SCEN, 10);
  EXPECT_EQ(gs.BR_SCEN, 1);
  EXPECT_EQ(gs.BB_MAPE, 10);
  EXPECT_EQ(gs.PlayerNation, game::UnitedStates);
  EXPECT_EQ(gs.EnemyNation, game::Japan);
  // The last argument of startMission is added to the 200 that a single mission starts with.
  EXPECT_EQ(gs.PARE_JA, 200 + 95);
  EXPECT_EQ(gs.campaign.CampaignName.str(), "FIXTURE CAMPAIG");  // fifteen characters
  EXPECT_EQ(gs.campaign.CampaignMission, 1);
  EXPECT_EQ(gs.scenario.Objective1.Major, 12);
  // The naval planes of group 5 became bombers on a budget of 95.
  EXPECT_EQ(gs.unit(gs.groups[5].BRODOVI[0]).TIP, 86);
}

TEST(SetupMission, RunsOnceAndNotOverPlacedUnits) {
  GameState gs = test::fixtureState();
  setup::startMission(gs, 2, game::CAPTAIN);
  const int units = gs.Br_PC_BROD;
  const int x = gs.unit(60001).X;
  // A second run with the forces in place adds only garrisons, as the game does.
  setup::SetupMission(gs);
  EXPECT_EQ(gs.unit(60001).X, x);
  // Not an equality, since the second run may add batteries; the unchanged column of 60001 is what
  // shows that the forces were not set up again.
  EXPECT_GE(gs.Br_PC_BROD, units);
  expectConsistent(gs);
}

}  // namespace

namespace {

TEST(SetupMission, MissingFilesAreDataErrorsAndAMissingBlockLeavesTheSideEmpty) {
  test::TempData data;
  game::ScenarioRecord r;
  r.Number = 1;
  r.Key = 50;
  r.GameType = 2;
  r.PlayerNation = 1;
  r.EnemyNation = 4;
  r.MapNumber = 10;
  data.writeCatalogue({r});
  data.writeFile("BAZE/ZEM/F10_OST.TXT", *game::readWholeFile(test::fixtureRoot() / "BAZE" / "ZEM" / "F10_OST.TXT"));
  GameState gs = data.state();
  EXPECT_THROW(setup::startMission(gs, 1, 2), game::DataFileError);  // no forces file
  std::string zeros;
  for (int i = 0; i < 76; ++i) zeros += " 0";
  data.writeFile("BAZE/TAKT.TXT", "50\n0 43 2 0 0\n" + zeros + "\n");
  GameState gs2 = data.state();
  setup::SetupReport report = setup::startMission(gs2, 1, 2);
  EXPECT_EQ(gs2.BrBROD, 2);
  EXPECT_EQ(gs2.Br_PC_BROD, 0);
  EXPECT_EQ(gs2.BrGRUPA, 0);
  EXPECT_EQ(report.notes.size(), 1u);                                 // no block 51
  EXPECT_THROW(setup::startMission(gs2, 2, 2), game::DataFileError);  // no such record
}

}  // namespace

namespace {

// A group may carry planes behind its ships; the planes are based at a port,
// never scattered or posted with the ships, and leave no cell behind.
TEST(SetupForcesSteps, PlanesInAShipGroupGoToTheirBaseOnly) {
  struct Case {
    const char* step;
    std::uint8_t objective;
    std::uint8_t scatter;
  };
  // The two cases drive the same group down different paths. Code 140 covers class 43, so the
  // group is scattered; code 0 matches nothing, so the group is still at its entry when guardPorts
  // looks for a guard.
  const Case cases[] = {{"scattered", 3, 140}, {"guard", 1, 0}};
  for (const Case& c : cases) {
    test::MapText m = harbourMap();
    m.landLine(28, 33, 29, 33);  // free land by the computer's port
    GameState gs = setupState(m, c.objective);
    gs.rng.seed(3);
    gs.scenario.ScatterFamily1 = c.scatter;
    setup::SetupReport report;
    setup::createSideForces(gs, block({{43, 1, 80, 1}}), 1, report);
    // The rosters come first because scattering and guarding work on groups, and basing comes
    // last, after the group has moved, so that a plane wrongly moved along would show up in the
    // checks.
    setup::fillSetupGroupRosters(gs);
    setup::scatterGroups(gs, report);
    setup::guardPorts(gs, report);
    setup::basePlanes(gs, report);
    SCOPED_TRACE(c.step);
    EXPECT_NE(gs.groups[1].ZONA_GRUPE, 2);  // the group left its entry zone
    const game::UnitRecord& plane = gs.unit(60202);
    // Entry zone 2 has the same number as the port, so this check alone could not tell a based
    // plane from one left behind; the land under it, checked next, does.
    EXPECT_EQ(plane.ZONA, 2);  // based at the computer's port
    EXPECT_TRUE(game::isLandCode(plane.POZADINA));
    // The ships' orders, SeekSector or ToPort, must not be passed on to the plane in their group.
    EXPECT_EQ(plane.STANJE, 0);
    expectConsistent(gs);
  }
}

}  // namespace
