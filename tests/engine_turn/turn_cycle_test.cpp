#include <gtest/gtest.h>

#include "engine/enemy_phase.h"
#include "engine/turn_cycle.h"
#include "mission/mission.h"
#include "engine/unit_action.h"
#include "engine/victory.h"
#include "game/invariants.h"
#include "turn_fixture.h"

namespace {

using turn_test::Mission;

// The message after the stream operator is evaluated only when the check fails, so front() is not
// called on an empty list.
void expectConsistent(const game::GameState& gs) {
  const auto problems = game::checkInvariants(gs);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// An enemy phase that only records that it ran and marks the enemy as acted.
class CountingEnemyPhase : public game::Opponent {
 public:
  int runs = 0;
  // The order copies a real phase: the beginning clears the acted flags, so marking the units has
  // to come after it, and the reload comes before the end.
  void runPhase(game::GameState& gs) override {
    ++runs;
    engine::beginEnemyPhase(gs);
    for (int n = 60201; n <= 60200 + gs.Br_PC_BROD; ++n) gs.unit(n).ACTED = 1;
    engine::reloadEnemyFire(gs);
    engine::endEnemyPhase(gs);
  }
};

struct Cycle : Mission {
  Cycle() {
    gs.scenario.Objective1.Type = 6;  // no end by objective
    gs.GVREME = 3;
  }
  // The unit that just acted sits at (10, 10) and is selected.
  void centreOn(int n, int x, int y) {
    // ACTED keeps the search from choosing the centre unit itself again, and GMARKobj makes its
    // cell the middle of the rings.
    place(n, 43, x, y);
    gs.unit(n).ACTED = 1;
    gs.unit(n).SELECTED = 1;
    gs.GMARKobj = n;
  }
};

struct RingCase {
  const char* why;
  std::vector<std::array<int, 3>> units;  // number, x, y
  int chosen;
};
class RingSearch : public ::testing::TestWithParam<RingCase> {};

// The search widens square rings around the unit that just acted. Within a ring it looks at the
// upper row, the lower row, the left column and then the right column. Where two units compete,
// the one that must lose has the lower number, so a plain search by number would fail these cases.
TEST_P(RingSearch, FindsTheNearestUnitToActInItsOrder) {
  Cycle m;
  m.centreOn(60001, 10, 10);
  for (const auto& u : GetParam().units) m.place(u[0], 43, u[1], u[2]);
  engine::SelectNextUnit(m.gs);
  EXPECT_EQ(m.gs.GMARKobj, GetParam().chosen) << GetParam().why;
  EXPECT_EQ(m.gs.unit(60001).SELECTED, 0);
  EXPECT_EQ(m.gs.unit(GetParam().chosen).SELECTED, 1);
  // The old unit is released before the new one is marked, so two units are not shown as ready at
  // once.
  EXPECT_EQ(m.fe.only("ready "), (std::vector<std::string>{"ready off", "ready on"}));
  EXPECT_TRUE(m.fe.saw("panel " + std::to_string(GetParam().chosen) + " on"));
  expectConsistent(m.gs);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RingSearch,
    ::testing::Values(RingCase{"the row above before the row below", {{60002, 9, 11}, {60003, 11, 9}}, 60003},
                      RingCase{"a row before a column", {{60002, 9, 10}, {60003, 11, 11}}, 60003},
                      RingCase{"the smaller x within a row", {{60002, 11, 9}, {60003, 9, 9}}, 60003},
                      RingCase{"the left column before the right", {{60002, 11, 10}, {60003, 9, 10}}, 60003},
                      RingCase{"in a column y runs", {{60002, 12, 11}, {60003, 12, 10}}, 60003},
                      RingCase{"a nearer ring before a lower number", {{60002, 13, 10}, {60003, 11, 10}}, 60003},
                      RingCase{"ten rings out", {{60002, 20, 14}}, 60002}));

TEST(TurnCycle, RingSearchSkipsActedUnitsAndFindsShipsByTheirSecondCell) {
  Cycle m;
  m.centreOn(60001, 10, 10);
  m.place(60002, 43, 11, 9);
  m.gs.unit(60002).ACTED = 1;
  m.place(60003, 53, 13, 11, 0);  // a cruiser whose stern lies at (12, 11)
  m.place(60004, 43, 7, 13);      // three rings out
  engine::SelectNextUnit(m.gs);
  EXPECT_EQ(m.gs.GMARKobj, 60003);
  expectConsistent(m.gs);
}

// Once ten rings find nothing in view, distance no longer matters: 60003 is 13 columns away and
// 60004 only 12, yet the lower number wins. The direct neighbour at column 10 is passed over
// because choosing it would mean scrolling.
TEST(TurnCycle, OutsideTheViewTheFirstUnitInTheViewIsChosen) {
  Cycle m;
  m.gs.view.ViewOriginX = 10;  // the view shows columns 11..24
  m.centreOn(60001, 11, 10);
  m.place(60002, 43, 10, 10);  // beside it, but outside the view
  m.place(60003, 43, 24, 14);  // both beyond ten rings
  m.place(60004, 43, 23, 2);
  engine::SelectNextUnit(m.gs);
  EXPECT_EQ(m.gs.GMARKobj, 60003) << "the lower number in the view";
  EXPECT_EQ(m.gs.view.ViewOriginX, 10);
  expectConsistent(m.gs);
}

struct ScrollCase {
  int x, y;
  int ox, oy;
  bool waited;
};
class WidenedSearch : public ::testing::TestWithParam<ScrollCase> {};

// With the origin at 10 the view covers cells 11 to 24 on both axes. A unit at x = 25 needs one
// more column, so the origin becomes 11 and the view ends at 25. For a unit far off the origin is
// its position less 7: 40 - 7 = 33.
TEST_P(WidenedSearch, ScrollsJustEnough) {
  Cycle m;
  m.gs.MapW = m.gs.MapH = 60;
  m.gs.view.ViewOriginX = m.gs.view.ViewOriginY = 10;
  m.centreOn(60001, 15, 15);
  m.place(60002, 43, GetParam().x, GetParam().y);
  engine::SelectNextUnit(m.gs);
  EXPECT_EQ(m.gs.GMARKobj, 60002);
  EXPECT_EQ(m.gs.view.ViewOriginX, GetParam().ox);
  EXPECT_EQ(m.gs.view.ViewOriginY, GetParam().oy);
  EXPECT_TRUE(m.fe.saw("repaintView"));
  EXPECT_EQ(m.fe.saw("wait 150"), GetParam().waited);
  expectConsistent(m.gs);
}

INSTANTIATE_TEST_SUITE_P(Margins, WidenedSearch,
                         ::testing::Values(ScrollCase{25, 15, 11, 10, false},   // one column right
                                           ScrollCase{27, 27, 13, 13, false},   // three cells out on both axes
                                           ScrollCase{10, 9, 9, 8, false},      // up and left
                                           ScrollCase{40, 40, 33, 33, true}));  // far away: wait, then centre

// GMARKobj still names the sunk unit, so the choice of the next one must work without a living
// unit in the middle.
TEST(TurnCycle, ADestroyedSelectedUnitStillLeadsToTheNext) {
  Cycle m;
  m.centreOn(60001, 10, 10);
  m.kill(60001);
  m.place(60002, 43, 5, 5);
  engine::SelectNextUnit(m.gs);
  EXPECT_EQ(m.gs.GMARKobj, 60002);
  expectConsistent(m.gs);
}

// The acted flags are cleared before the choice, and the lowest number still alive is selected, so
// the sunk 60001 is skipped.
TEST(TurnCycle, StartPlayerTurnCountsAndSelectsTheFirstLivingUnit) {
  Cycle m;
  m.place(60001, 43, 5, 5);
  m.kill(60001);
  m.place(60002, 43, 6, 6);
  m.place(60003, 43, 7, 7);
  m.gs.unit(60002).ACTED = m.gs.unit(60003).ACTED = 1;
  engine::StartPlayerTurn(m.gs);
  EXPECT_EQ(m.gs.GVREME, 4);
  EXPECT_EQ(m.gs.unit(60002).ACTED, 0);
  EXPECT_EQ(m.gs.unit(60003).ACTED, 0);
  EXPECT_EQ(m.gs.GMARKobj, 60002);
  EXPECT_EQ(m.gs.unit(60002).SELECTED, 1);
  EXPECT_EQ(m.fe.calls.back(), "report 1");
  EXPECT_TRUE(m.fe.saw("strip"));
  expectConsistent(m.gs);

  // With the mission over the call must not count another turn.
  m.gs.MissionOver = 1;
  engine::StartPlayerTurn(m.gs);
  EXPECT_EQ(m.gs.GVREME, 4);
  expectConsistent(m.gs);
}

// Every unit has acted: the end of the player phase with its banners and
// pauses, the enemy phase, the end-of-turn check and the next turn.
TEST(TurnCycle, EndOfPlayerPhaseSequence) {
  Cycle m;
  m.centreOn(60001, 10, 10);
  m.place(60201, 43, 20, 20);
  m.gs.unit(60001).PALJBA = 0;
  m.gs.unit(60001).HITBY = 123;
  m.gs.unit(60001).HITBYPORT = 4;
  m.gs.unit(60201).PALJBA = 1;
  engine::SelectNextUnit(m.gs);
  mission::advance(m.gs);  // the turn loop runs the turn's end

  std::vector<std::string> seen;
  for (const auto& c : m.fe.calls)
    if (c.rfind("banner", 0) == 0 || c.rfind("wait", 0) == 0 || c == "hideBanner" || c == "repaintBanner" ||
        c.rfind("enemyPhase", 0) == 0 || c.rfind("report", 0) == 0 || c.rfind("message", 0) == 0)
      seen.push_back(c);
  const std::vector<std::string> want = {"wait 500",
                                         "banner END OF PLAYER PHASE navy yellow",
                                         "wait 10",
                                         "repaintBanner",
                                         "wait 1000",
                                         "banner CLEARING RADAR RANGES navy aqua",
                                         "wait 10",
                                         "repaintBanner",
                                         "wait 700",
                                         "hideBanner",
                                         "wait 10",
                                         "repaintBanner",
                                         "banner START OF ENEMY PHASE red yellow",
                                         "wait 10",
                                         "repaintBanner",
                                         "wait 1000",
                                         "banner ENEMY PHASE red black",
                                         "wait 10",
                                         "repaintBanner",
                                         "wait 300",
                                         "enemyPhase on",
                                         "message --------------------------End of 3. turn",
                                         "enemyPhase off",
                                         "wait 400",
                                         "banner END OF ENEMY PHASE red yellow",
                                         "wait 10",
                                         "repaintBanner",
                                         "wait 900",
                                         "hideBanner",
                                         "wait 10",
                                         "repaintBanner",
                                         "report 1"};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(m.gs.GVREME, 4);
  EXPECT_EQ(m.gs.GMARKobj, 60001);
  EXPECT_EQ(m.gs.unit(60001).ACTED, 0);
  EXPECT_EQ(m.gs.unit(60001).PALJBA, game::ClassOf(43).Fire);
  EXPECT_EQ(m.gs.unit(60001).HITBY, 0);
  EXPECT_EQ(m.gs.unit(60001).HITBYPORT, 0);
  EXPECT_EQ(m.gs.unit(60201).PALJBA, game::ClassOf(43).Fire);
  EXPECT_EQ(m.fe.calls.back(), "ready on");
  EXPECT_TRUE(m.fe.saw("repaintMinimap"));
  expectConsistent(m.gs);
}

TEST(TurnCycle, EndOfTurnCheckCanEndTheMission) {
  Cycle m;
  m.gs.scenario.Objective1 = game::Objective{2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 3};
  m.addPort(3, 3, 1, 1);
  m.centreOn(60001, 10, 10);
  m.place(60201, 43, 20, 20);
  CountingEnemyPhase phase;
  m.gs.opponent = &phase;
  engine::SelectNextUnit(m.gs);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  m.gs.opponent = nullptr;
  EXPECT_EQ(phase.runs, 1);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::MajorVictory);
  EXPECT_EQ(m.gs.GVREME, 3) << "no new turn";
  EXPECT_TRUE(m.fe.saw("endScreen"));
  EXPECT_FALSE(m.fe.saw("report 1"));
  expectConsistent(m.gs);
}

// The sunk unit's fire is set to 0 after the kill so that a reload would show. The AGONIC list is
// counted from 1, so its first entry is units[1]; both the count and the entry must be cleared.
TEST(TurnCycle, TheStandInEnemyPhaseClearsAndReloads) {
  Cycle m;
  m.place(60201, 46, 20, 20);
  m.place(60202, 46, 22, 22);
  m.kill(60202);
  m.gs.unit(60202).PALJBA = 0;
  m.gs.unit(60201).ACTED = 1;
  m.gs.unit(60201).PALJBA = 0;
  m.gs.AGONIC.count = 1;
  m.gs.AGONIC.units[1] = 60001;
  engine::opponent(m.gs).runPhase(m.gs);
  EXPECT_EQ(m.gs.unit(60201).ACTED, 0);
  EXPECT_EQ(m.gs.unit(60201).PALJBA, game::ClassOf(46).Fire);
  EXPECT_EQ(m.gs.unit(60202).PALJBA, 0) << "a unit off the map is not reloaded";
  EXPECT_EQ(m.gs.AGONIC.count, 0);
  EXPECT_EQ(m.gs.AGONIC.units[1], 0);
  expectConsistent(m.gs);
}

TEST(TurnCycle, AirUnitsReturnToASharedTakeOffCell) {
  Cycle m;
  m.place(60001, 73, 10, 10, 0);  // a carrier, stern at (9, 10)
  m.place(60002, 80, 14, 12);
  m.place(60003, 80, 16, 8);
  for (int n : {60001, 60002, 60003}) m.gs.unit(n).ACTED = 1;
  for (int n : {60002, 60003}) {
    m.gs.unit(n).X3 = 10;
    m.gs.unit(n).Y3 = 10;
  }
  m.gs.GMARKobj = 60001;
  engine::SelectNextUnit(m.gs);
  mission::advance(m.gs);  // the turn loop runs the turn's end

  const game::UnitRecord& a = m.gs.unit(60002);
  const game::UnitRecord& b = m.gs.unit(60003);
  EXPECT_EQ(m.gs.cell(10, 10), 60003) << "the last one placed shows";
  EXPECT_EQ(b.POZADINA, 60002);
  EXPECT_EQ(a.POZADINA, 60001);
  EXPECT_EQ(a.X, 10);
  EXPECT_EQ(b.Y, 10);
  EXPECT_EQ(m.gs.cell(14, 12), 0);
  EXPECT_EQ(m.gs.cell(16, 8), 0);
  EXPECT_TRUE(m.fe.saw("dot 60002 14,12->10,10"));
  EXPECT_TRUE(m.fe.saw("dot 60003 16,8->10,10"));
  expectConsistent(m.gs);
}

TEST(TurnCycle, AnAirUnitReturnsEvenWhenItsCarrierMovedAway) {
  Cycle m;
  m.place(60001, 73, 15, 10, 0);  // the carrier sailed on from (10, 10)
  m.place(60002, 80, 12, 14);
  m.place(60003, 43, 10, 10);  // a destroyer now lies on the take-off cell
  for (int n : {60001, 60002, 60003}) m.gs.unit(n).ACTED = 1;
  m.gs.unit(60002).X3 = 10;
  m.gs.unit(60002).Y3 = 10;
  m.gs.GMARKobj = 60001;
  engine::SelectNextUnit(m.gs);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  EXPECT_EQ(m.gs.cell(10, 10), 60002);
  EXPECT_EQ(m.gs.unit(60002).POZADINA, 60003);
  expectConsistent(m.gs);
}

struct RepairCase {
  const char* why;
  int helperClass;  // 0 none
  int hx, hy;       // where the helper stands
  bool ownPort;     // the damaged ship stands in an own port
  int armourBefore;
  int availability;
  int gained;
};
class Repairs : public ::testing::TestWithParam<RepairCase> {};

TEST_P(Repairs, AmountByNeighbourOrPort) {
  Cycle m;
  const RepairCase& c = GetParam();
  if (c.ownPort) m.addPort(10, 10, 1, 2);
  m.place(60001, 53, 10, 10, 0);  // a cruiser (armour 7), stern at (9, 10)
  m.gs.unit(60001).OKLOP = static_cast<std::uint8_t>(c.armourBefore);
  if (c.helperClass) m.place(60002, c.helperClass, c.hx, c.hy);
  m.place(60003, 43, 20, 20);  // still to act, so the phase goes on
  m.gs.GMARKobj = 60001;
  EXPECT_EQ(engine::RepairAvailability(m.gs, 60001), c.availability) << c.why;
  EXPECT_EQ(engine::RepairEnabled(m.gs, 60001), c.gained > 0) << c.why;
  engine::Repair(m.gs);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  EXPECT_EQ(m.gs.unit(60001).OKLOP, c.armourBefore + c.gained) << c.why;
  if (c.gained > 0) {
    EXPECT_EQ(m.gs.unit(60001).ACTED, 1);
    ASSERT_GE(m.fe.messages.size(), 2u);
    EXPECT_EQ(m.fe.messages[0], "CR UNIT 60001");
    EXPECT_EQ(m.fe.messages[1], "           repaired for " + std::to_string(c.gained) + " armor");
    EXPECT_TRUE(m.fe.saw("repair off"));
  }
  expectConsistent(m.gs);
}

INSTANTIATE_TEST_SUITE_P(Cases, Repairs,
                         ::testing::Values(RepairCase{"beside a heavy auxiliary", 96, 11, 11, false, 2, 3, 3},
                                           RepairCase{"capped at the class armour", 96, 11, 9, false, 6, 3, 1},
                                           RepairCase{"beside an auxiliary ship", 93, 11, 10, false, 2, 2, 2},
                                           RepairCase{"beside a light auxiliary at the stern", 90, 8, 11, false, 2, 2,
                                                      2},
                                           RepairCase{"two cells away", 96, 12, 10, false, 2, 0, 0},
                                           RepairCase{"in an own port", 0, 0, 0, true, 2, 2, 2},
                                           RepairCase{"undamaged", 96, 11, 11, false, 7, 3, 0}));

// During a group pick the order must leave the armour as it was, even though the unit is damaged,
// selected and beside a helper.
TEST(TurnCycle, RepairIsRefusedToPlanesActedUnitsAndDuringAGroupPick) {
  Cycle m;
  m.place(60001, 43, 10, 10);
  m.place(60002, 96, 11, 10);
  m.place(60003, 80, 10, 11);
  m.gs.unit(60001).OKLOP = 1;
  m.gs.unit(60003).OKLOP = 1;
  EXPECT_FALSE(engine::RepairEnabled(m.gs, 60003)) << "planes";
  m.gs.GMARKobj = 60001;
  m.gs.G_MOD_GRUPNI = 1;
  engine::Repair(m.gs);
  EXPECT_EQ(m.gs.unit(60001).OKLOP, 1);
  expectConsistent(m.gs);
  m.gs.G_MOD_GRUPNI = 0;
  m.gs.unit(60001).ACTED = 1;
  EXPECT_FALSE(engine::RepairEnabled(m.gs, 60001));
  // An auxiliary that is not of the three repair classes decides too: nothing.
  m.gs.unit(60001).ACTED = 0;
  EXPECT_EQ(engine::RepairAvailability(m.gs, 60001), 3);
}

TEST(TurnCycle, RepairOfTheLastUnitEndsThePlayerPhase) {
  Cycle m;
  m.place(60001, 43, 10, 10);
  m.place(60002, 96, 11, 10);
  m.gs.unit(60002).ACTED = 1;
  m.gs.unit(60001).OKLOP = 2;
  m.gs.GMARKobj = 60001;
  engine::Repair(m.gs);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  EXPECT_TRUE(m.fe.saw("banner END OF PLAYER PHASE navy yellow"));
  EXPECT_EQ(m.gs.GVREME, 4);
  EXPECT_EQ(m.fe.calls.back(), "ready on");
  expectConsistent(m.gs);
}

TEST(TurnCycle, StandOfTheLastUnitRunsThroughTheWholeTurn) {
  Cycle m;
  m.place(60001, 43, 10, 10);
  m.place(60201, 20, 20, 20);
  m.gs.GMARKobj = 60001;
  m.gs.unit(60001).X2 = 10;
  m.gs.unit(60001).Y2 = 10;
  engine::UnitAction(m.gs, 60001);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  EXPECT_EQ(m.gs.GVREME, 4);
  EXPECT_EQ(m.gs.unit(60001).ACTED, 0);
  EXPECT_EQ(m.gs.GMARKobj, 60001);
  expectConsistent(m.gs);
}

TEST(TurnCycle, APlaneStillWaitingForDeploymentDoesNotHoldThePhaseUp) {
  Cycle m;
  m.place(60001, 43, 10, 10);
  m.place(60201, 20, 20, 20);
  game::UnitRecord& plane = m.gs.unit(60002);  // bought, but no own port has free land
  plane.ALIVE = 1;
  plane.TIP = 80;
  plane.HULL = 1;
  m.gs.BrBROD = 2;
  m.gs.GMARKobj = 60001;
  m.gs.unit(60001).X2 = 10;
  m.gs.unit(60001).Y2 = 10;
  engine::UnitAction(m.gs, 60001);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  EXPECT_EQ(m.gs.GVREME, 4) << "the turn ran on to the next one";
  EXPECT_EQ(m.gs.GMARKobj, 60001) << "the new turn starts with the ship, not the plane";
  EXPECT_EQ(plane.X, 0);
  expectConsistent(m.gs);
}

// The last turn of an escort mission is rated once every unit on the map has
// acted; a plane still waiting to be deployed is skipped here as it is by the
// choice of the next unit, both after the player's last action and at the end
// of the turn.
TEST(TurnCycle, AWaitingPlaneDoesNotKeepTheEscortsLastTurnFromBeingRated) {
  // Two paths lead to the rating, the last action of the player and the check at the end of the
  // turn, and both must skip the waiting plane. The 7 escorted reach the 6 for a minor victory but
  // not the 8 for the next grade.
  for (const bool inPlayerPhase : {true, false}) {
    SCOPED_TRACE(inPlayerPhase ? "after the last action" : "at the end of the turn");
    Cycle m;
    m.gs.scenario.Objective1 = game::Objective{4, 10, 8, 6, 0, 3, 0, 1, 7, 0, 3};  // 7 of 6/8/10 escorted, 3 turns
    m.place(60001, 3, 10, 10);
    m.place(60201, 20, 20, 20);
    game::UnitRecord& plane = m.gs.unit(60002);
    plane.ALIVE = 1;
    plane.TIP = 80;
    plane.HULL = 1;
    m.gs.BrBROD = 2;
    m.gs.GMARKobj = 60001;
    if (inPlayerPhase) {
      m.gs.unit(60001).X2 = 10;
      m.gs.unit(60001).Y2 = 10;
      engine::UnitAction(m.gs, 60001);
      EXPECT_EQ(m.gs.GVREME, 3) << "no further turn";
    } else {
      m.gs.unit(60001).ACTED = 1;
      engine::EndOfTurnCheck(m.gs);
    }
    EXPECT_TRUE(m.gs.MissionOver);
    EXPECT_EQ(m.gs.MissionResult, game::MinorVictory);
    EXPECT_EQ(plane.ACTED, 0);
  }
}

int radarCells(const game::GameState& gs) {
  int n = 0;
  // The tens digit of the terrain value carries the radar mark, and both 0 and 5 there mean none:
  // 120 is counted, 150 is not. Map cells are numbered from 1.
  for (int x = 1; x <= gs.MapW; ++x)
    for (int y = 1; y <= gs.MapH; ++y) n += (game::TerrainAt(gs, x, y) % 100 / 10) % 5 != 0;
  return n;
}

TEST(TurnCycle, RadarRangesAreClearedAtTheEndOfThePlayerPhase) {
  Cycle m;
  m.place(60001, 73, 10, 10, 0);  // a carrier scans the 37-cell pattern
  m.place(60002, 43, 20, 20);
  m.place(60201, 20, 22, 3);
  m.gs.GMARKobj = 60001;
  m.gs.unit(60001).X2 = 10;
  m.gs.unit(60001).Y2 = 10;
  engine::UnitAction(m.gs, 60001);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  EXPECT_EQ(radarCells(m.gs), 37);
  EXPECT_EQ(m.gs.GMARKobj, 60002);
  expectConsistent(m.gs);
  m.gs.unit(60002).X2 = 20;
  m.gs.unit(60002).Y2 = 20;
  engine::UnitAction(m.gs, 60002);
  mission::advance(m.gs);  // the turn loop runs the turn's end
  EXPECT_TRUE(m.fe.saw("banner CLEARING RADAR RANGES navy aqua"));
  EXPECT_EQ(m.gs.GVREME, 4);
  EXPECT_EQ(radarCells(m.gs), 0);
  expectConsistent(m.gs);
}

// Turn 3 is past the Major limit of 2 but within the Victory limit of 40, hence a plain victory.
// The end is tested before the next unit is chosen, so 60002 is not selected although it could
// still act.
TEST(TurnCycle, UnitActedHandsOverWhenTheMissionIsOver) {
  Cycle m;
  m.gs.scenario.Objective1 = game::Objective{5, 2, 40, 50, 0, 0, 0, 0, 0, 0, 0};
  m.place(60001, 43, 10, 10);
  m.place(60002, 43, 12, 10);
  m.gs.unit(60001).ACTED = 1;
  m.gs.GMARKobj = 60001;
  engine::UnitActed(m.gs, 60001);  // no enemy unit left
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::Victory);
  EXPECT_TRUE(m.fe.saw("endScreen"));
  EXPECT_EQ(m.gs.GMARKobj, 60001) << "no next unit";
  expectConsistent(m.gs);

  Cycle group;
  group.place(60001, 43, 10, 10);
  group.place(60002, 43, 12, 10);
  group.gs.unit(60001).ACTED = 1;
  group.gs.GMARKobj = 60001;
  // In a group move UnitActed leaves the selection alone, as jumping to another unit would break
  // up the running move.
  group.gs.G_MOD_GRUPNI = 2;
  engine::UnitActed(group.gs, 60001);
  EXPECT_EQ(group.gs.GMARKobj, 60001) << "a group move chooses no unit";
  expectConsistent(group.gs);
}

}  // namespace
