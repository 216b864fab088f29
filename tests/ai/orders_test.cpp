#include <gtest/gtest.h>

#include <set>

#include "ai/enemy_phase.h"
#include "ai/groups.h"
#include "ai/orders.h"
#include "ai/tables.h"
#include "ai/zones.h"
#include "world.h"

using namespace game;
using aitest::StandInAction;
using aitest::TinyMap;
using aitest::World;

namespace {

// Sets lane `lane` of sector s of zone z by hand.
void setLane(World& w, int z, int s, char type, int lane, int x0, int y0, int x1, int y1) {
  Zone& zone = w.zone(z);
  // The count only grows, so setting a lower sector later does not hide a higher one.
  if (zone.SectorCount < s) zone.SectorCount = static_cast<std::uint8_t>(s);
  Sector& sec = zone.Sectors[static_cast<std::size_t>(s)];
  sec.type = type;
  Lane& l = sec.lanes[static_cast<std::size_t>(lane)];
  l.EKS0X = x0;
  l.EKS0Y = y0;
  l.EKS1X = x1;
  l.EKS1Y = y1;
}

// Number of raw draws that take `before` to `after` (at most `limit`), or -1.
int drawsBetween(Random before, Random after, int limit = 50) {
  // Both generators are copies, so the caller's are not advanced. They are compared by the next
  // number each would give: two draws apart, the loop fails at n = 0 and 1 and returns 2.
  const std::uint32_t next = after.next();
  for (int n = 0; n <= limit; ++n) {
    // The copy looks at the next number without using it up; before moves on only after a
    // mismatch.
    Random probe = before;
    if (probe.next() == next) return n;
    before.next();
  }
  return -1;
}

}  // namespace

TEST(LaneReachedTest, OneOffCountsTwoOffDoesNot) {
  struct Case {
    char type;
    int dx, dy;
    bool reached;
  };
  const Case cases[] = {
      {'H', 5, 1, true},   {'H', 5, -1, true}, {'H', 0, 2, false}, {'V', 1, 5, true},
      {'V', -2, 0, false}, {'K', 2, 2, true},  {'K', 3, 0, false}, {'K', 0, -3, false},
  };
  for (const Case& c : cases) {
    TinyMap m;
    m.zone("5 12 1 1 0 0 0 0 0 0 0");
    World w(m);
    setLane(w, 5, 1, c.type, 1, 2, 2, 10, 10);
    w.group(1, {w.put(60201, 43, 10 + c.dx, 10 + c.dy, 0)}, 5);
    UnitRecord& u = w.unit(60201);
    u.SEKTOR = 1;
    u.STANJE = ToLane;
    u.X3 = 10;
    u.Y3 = 10;
    ai::LaneReachedTest(w.gs, 60201);
    EXPECT_EQ(u.STANJE, c.reached ? Patrol : ToLane) << c.type << " " << c.dx << "," << c.dy;
  }
}

TEST(PatrolStep, TurnsTwoCellsBeforeTheEndWithoutAPortOneWithIt) {
  struct Case {
    bool port;
    int x;
    bool flips;
  };
  for (Case c : {Case{false, 7, true}, Case{false, 8, false}, Case{true, 6, true}, Case{true, 7, false}}) {
    TinyMap m;
    if (c.port)
      m.port(3, 20, 20).zone("5 16 1 1 0 0 0 0 0 0 1");
    else
      m.zone("5 16 1 1 0 0 0 0 0 0 0");
    World w(m);
    setLane(w, 5, 1, 'H', 1, 5, 10, 15, 10);
    w.group(1, {w.put(60201, 43, c.x, 11, 0)}, 5);
    UnitRecord& u = w.unit(60201);
    u.SEKTOR = 1;
    u.SINA = 1;
    u.X3 = 5;
    u.Y3 = 10;
    u.AICOUNT = 2;
    ai::PatrolStep(w.gs, 60201);
    EXPECT_EQ(u.X3, c.flips ? 15 : 5) << c.port << " " << c.x;
    EXPECT_EQ(u.AICOUNT, c.flips ? 3 : 2);
  }
}

// Row 5 is three rows off and still near, row 6 is not. The matching lower limit would be 2 - 3 =
// -1, so row 1 fails if that limit wraps round instead of stopping at 0.
TEST(PatrolStep, NearClampsAtZero) {
  // End 0 at row 2: rows 0 to 5 are near it.
  for (auto [y, near] : {std::pair{5, true}, std::pair{6, false}, std::pair{1, true}}) {
    TinyMap m;
    m.zone("5 16 1 1 0 0 0 0 0 0 0");
    World w(m);
    setLane(w, 5, 1, 'H', 1, 5, 2, 15, 2);
    w.group(1, {w.put(60201, 43, 6, y, 0)}, 5);
    UnitRecord& u = w.unit(60201);
    u.SEKTOR = 1;
    u.SINA = 1;
    ai::PatrolStep(w.gs, 60201);
    // X3 starts at 0, so 0 means that the ship did not turn.
    EXPECT_EQ(u.X3, near ? 15 : 0) << y;
  }
}

TEST(PatrolStep, ShortLaneFlipsTwiceAndEndsAtEndZero) {
  TinyMap m;
  m.zone("5 16 1 1 0 0 0 0 0 0 0");
  World w(m);
  // The lane covers rows 5 to 8 and the ship is at 6, near both ends. The first turn sends it to
  // end 1 and the second straight back to end 0.
  setLane(w, 5, 1, 'V', 1, 8, 5, 8, 8);
  w.group(1, {w.put(60201, 43, 8, 6, 0)}, 5);
  UnitRecord& u = w.unit(60201);
  u.SEKTOR = 1;
  u.SINA = 1;
  ai::PatrolStep(w.gs, 60201);
  EXPECT_EQ(u.X3, 8);
  EXPECT_EQ(u.Y3, 5);
  // The count shows that both turns took place, which the destination alone does not tell.
  EXPECT_EQ(u.AICOUNT, 2);
}

TEST(AirDestination, SpeedEightStrikesEightOrFourAwayAlongAxesAndDiagonals) {
  TinyMap m;
  // Large enough that 20 plus or minus 8 stays on the map in every direction.
  m.width = m.height = 40;
  World w(m);
  w.put(60201, 86, 20, 20, 6);
  w.unit(60201).SPEED = 8;
  std::set<std::pair<int, int>> seen;
  // 2000 choices among 16 cells leave practically no chance of missing one.
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(ai::AirDestination(w.gs, 60201));
    seen.insert({w.unit(60201).X3 - 20, w.unit(60201).Y3 - 20});
  }
  // Two distances times eight directions make 16 offsets.
  std::set<std::pair<int, int>> expected;
  for (int d : {8, 4})
    for (int s : {1, -1}) {
      expected.insert({s * d, 0});
      expected.insert({0, s * d});
      for (int t : {1, -1}) expected.insert({s * d, t * d});
    }
  EXPECT_EQ(seen, expected);
  // Only the destination is set; the unit itself stays where it is.
  EXPECT_EQ(w.unit(60201).X, 20);
  EXPECT_EQ(w.unit(60201).Y, 20);
}

TEST(AirDestination, RejectsCellsOffTheMapAndOnLand) {
  TinyMap m;
  // Eight cells east of the unit, so it would be a valid strike cell if it were sea. Steps west or
  // north lead off the map, since 3 - 4 = -1.
  m.land(11, 3);
  World w(m);
  w.put(60201, 86, 3, 3, 6);
  w.unit(60201).SPEED = 8;
  for (int i = 0; i < 300; ++i) {
    // Asserted, because after a refusal X3 and Y3 would still hold the previous choice.
    ASSERT_TRUE(ai::AirDestination(w.gs, 60201));
    const int x = w.unit(60201).X3, y = w.unit(60201).Y3;
    EXPECT_TRUE(w.gs.onMap(x, y));
    EXPECT_FALSE(x == 11 && y == 3);
  }
}

TEST(AirDestination, BoxedInAirUnitDoesNotStrike) {
  // Every cell at 8 or 4 along the axes and diagonals is land or off the map.
  TinyMap m;
  // Of the 16 strike cells, ten have a coordinate of -1 or -5 and these six are the rest.
  m.land(11, 3).land(7, 3).land(3, 11).land(3, 7).land(11, 11).land(7, 7);
  World w(m);
  w.put(60201, 86, 3, 3, 6, 1);
  w.unit(60201).SPEED = 8;
  // A marker value: it must survive, because a refusal leaves the destination untouched.
  w.unit(60201).X3 = 9;
  EXPECT_FALSE(ai::AirDestination(w.gs, 60201));
  EXPECT_EQ(w.unit(60201).X3, 9);
  // The driver lets it sit the turn out.
  StandInAction act;
  ai::runEnemyUnit(w.gs, 60201, std::ref(act));
  EXPECT_TRUE(act.acted.empty());
  // The unit counts as having acted even though the action was never called.
  EXPECT_EQ(w.unit(60201).ACTED, 1);
}

TEST(Reach, SpeedThreeRangeTwo) {
  TinyMap m;
  World w(m);
  w.put(60201, 53, 10, 10, 0);  // speed 3, range 2
  ASSERT_EQ(w.unit(60201).SPEED, 3);
  ASSERT_EQ(w.unit(60201).RANGE, 2);
  // Speed 3 and range 2 add up to 5, and the distance has to stay below that: 4 is returned as it
  // is, while 5 gives 0.
  EXPECT_EQ(ai::Reach(w.gs, 60201, 14, 10), 4);
  EXPECT_EQ(ai::Reach(w.gs, 60201, 15, 10), 0);
  EXPECT_EQ(ai::Reach(w.gs, 60201, 13, 13), 4);  // 4.24 rounds to 4
  EXPECT_EQ(ai::Reach(w.gs, 60201, 14, 13), 0);  // 5
}

TEST(ApproachCell, CarrierTakesTheOrthogonalNeighbourFirst) {
  TinyMap m;
  World w(m);
  w.put(60201, 73, 10, 10, 2);  // carrier, speed 3, stern at (10, 9)
  w.put(60001, 43, 10, 14, 0);
  EXPECT_EQ(ai::ApproachCell(w.gs, 60201, 10, 14), (ai::Cell{10, 13}));
  // With that neighbour taken, it stands off in ring 3.
  w.put(60002, 43, 10, 13, 0);
  EXPECT_EQ(ai::ApproachCell(w.gs, 60201, 10, 14), (ai::Cell{10, 12}));
  // A destroyer there tries rings 1 and 2 only.
  w.put(60202, 43, 12, 10, 0);
  // Set by hand so that (12, 13), three cells away, is within one move.
  w.unit(60202).SPEED = 3;
  EXPECT_EQ(ai::ApproachCell(w.gs, 60202, 12, 14), (ai::Cell{12, 13}));
  w.put(60003, 43, 12, 13, 0);
  // A default Cell means that no cell was found; here both rings are used up.
  EXPECT_EQ(ai::ApproachCell(w.gs, 60202, 12, 14), (ai::Cell{}));
}

TEST(ApproachCell, ShipsAvoidLandAirUnitsDoNot) {
  TinyMap m;
  // The cell both units would take first. It is 2.83 from the air unit, so for that one only the
  // land could rule it out.
  m.land(10, 13);
  World w(m);
  w.put(60201, 43, 10, 11, 0);
  w.put(60202, 86, 12, 11, 0);
  // (10, 13) is land and the other orthogonal cells are beyond 3: a diagonal one.
  EXPECT_EQ(ai::ApproachCell(w.gs, 60201, 10, 14), (ai::Cell{9, 13}));
  EXPECT_EQ(ai::ApproachCell(w.gs, 60202, 10, 14), (ai::Cell{10, 13}));
}

TEST(StandOffRings, ByClass) {
  EXPECT_EQ(ai::standOffRings(20), 1);
  EXPECT_EQ(ai::standOffRings(13), 2);
  EXPECT_EQ(ai::standOffRings(83), 2);
  EXPECT_EQ(ai::standOffRings(56), 3);
  EXPECT_EQ(ai::standOffRings(88), 3);
  EXPECT_EQ(ai::standOffRings(66), 4);
  EXPECT_EQ(ai::standOffRings(78), 5);
  // Classes without an entry of their own fall back to one ring.
  for (int unlisted : {3, 21, 24, 31, 84, 90, 103}) EXPECT_EQ(ai::standOffRings(unlisted), 1) << unlisted;
}

TEST(Hunt, AirUnitsFirstThenShipsEachScanRestarting) {
  TinyMap m;
  World w(m);
  w.put(60001, 43, 15, 15, 0);
  w.put(60201, 43, 12, 15, 0);  // a ship, in reach
  w.put(60202, 86, 18, 18, 6);  // an air unit, in reach
  w.put(60203, 43, 15, 12, 0);  // a second ship
  w.put(60204, 43, 15, 18, 0);
  w.unit(60204).STANJE = ToPort;  // on its way to a port: never hunts
  w.put(60205, 43, 2, 2, 0);      // too far
  StandInAction act;
  ai::Hunt(w.gs, 60001, std::ref(act));
  EXPECT_EQ(act.acted, (std::vector<int>{60202, 60201, 60203}));
  EXPECT_EQ(w.unit(60202).X3, 15);  // the air unit strikes around the first free neighbour
  EXPECT_EQ(w.unit(60202).Y3, 14);
  EXPECT_EQ(w.unit(60201).X, 14);
  EXPECT_EQ(w.unit(60201).Y, 15);
  EXPECT_EQ(w.unit(60204).ACTED, 0);
  EXPECT_TRUE(w.problems().empty());
}

TEST(Hunt, StopsWhenTheTargetIsDestroyed) {
  TinyMap m;
  World w(m);
  w.put(60001, 43, 15, 15, 0);
  w.put(60201, 43, 12, 15, 0);
  w.put(60202, 43, 15, 12, 0);
  std::vector<int> acted;
  auto sink = [&](GameState& gs, const game::Order& order) {
    acted.push_back(order.unit);
    UnitRecord& t = gs.unit(60001);
    gs.cell(t.X, t.Y) = t.POZADINA;
    t.X = t.Y = 0;
    t.ALIVE = 0;
  };
  ai::Hunt(w.gs, 60001, sink);
  EXPECT_EQ(acted, (std::vector<int>{60201}));
}

TEST(ChooseGroupForZone, NearestContenderUnderTwentyFour) {
  TinyMap m;
  m.width = m.height = 60;
  m.port(3, 45, 45)
      .zone("5 12 1 1 8 0 0 0 0 0 0")
      .zone("6 12 13 1 8 0 0 0 0 0 0")
      .zone("7 12 1 13 0 0 0 0 0 0 0")
      .zone("8 6 40 40 5 6 0 0 0 0 1");
  World w(m);
  w.group(1, {w.put(60201, 43, 20, 20, 0)}, 5);                               // 28 from (40, 40)
  w.group(2, {w.put(60202, 43, 10, 10, 0), w.put(60203, 43, 25, 30, 0)}, 6);  // last ship: 18
  w.group(3, {w.put(60204, 43, 39, 39, 0)}, 7);                               // not linked
  w.group(4, {w.put(60205, 43, 42, 42, 0)}, 8);                               // in a port zone
  EXPECT_EQ(ai::ChooseGroupForZone(w.gs, 8), 2);
  w.moveTo(60203, 10, 10);
  EXPECT_EQ(ai::ChooseGroupForZone(w.gs, 8), 0);  // 42 and 28: none below 24
  w.moveTo(60201, 17, 40);                        // exactly 23
  EXPECT_EQ(ai::ChooseGroupForZone(w.gs, 8), 1);
  w.moveTo(60201, 16, 40);  // 24 is too far
  EXPECT_EQ(ai::ChooseGroupForZone(w.gs, 8), 0);
  EXPECT_EQ(ai::ChooseGroupForZone(w.gs, 0), 0);
}

namespace {

// A player major port in the port zone 6, group 1 waiting in zone 5 next to it.
TinyMap portAttackMap() {
  TinyMap m;
  m.port(1, 22, 22).zone("5 12 1 1 6 0 0 0 0 0 0").zone("6 6 20 20 5 0 0 0 0 0 1");
  return m;
}

}  // namespace

TEST(PortAttack, RunsEveryAttackPeriodTurns) {
  for (int turn = 1; turn <= 9; ++turn) {
    // A new world for each turn, so that a group sent on turn 3 is back in zone 5 for turn 4.
    World w(portAttackMap(), 2);
    w.gs.scenario.AttackPeriod = 3;
    w.gs.GVREME = static_cast<std::uint16_t>(turn);
    w.group(1, {w.put(60201, 43, 10, 10, 0)}, 5);
    w.unit(60201).STANJE = Patrol;
    ai::PortAttack(w.gs);
    const bool sent = turn % 3 == 0;
    EXPECT_EQ(w.grp(1).ZONA_GRUPE, sent ? 6 : 5) << turn;
    EXPECT_EQ(w.unit(60201).STANJE, sent ? ToZone : Patrol) << turn;
    if (sent) {
      EXPECT_EQ(w.grp(1).PrevZone, 5);
      // The centre of zone 6, 20 + 6 / 2, and not the port's own column 22.
      EXPECT_EQ(w.unit(60201).X3, 23);
      EXPECT_EQ(w.unit(60201).ZONA, 6);
    }
  }
}

TEST(PortAttack, NothingWithoutACandidate) {
  World w(portAttackMap(), 2);
  w.gs.scenario.AttackPeriod = 3;
  w.gs.GVREME = 3;
  w.group(1, {w.put(60201, 43, 10, 10, 0)}, 5);
  w.group(2, {w.put(60202, 43, 21, 21, 0)}, 6);  // the port's zone is covered
  // A copy of the generator, kept to compare with its state after the call.
  Random before = w.gs.rng;
  ai::PortAttack(w.gs);
  EXPECT_EQ(w.grp(1).ZONA_GRUPE, 5);
  // With the port's zone covered, the call has to give up before drawing any number.
  EXPECT_EQ(drawsBetween(before, w.gs.rng), 0);
  // A covering group of dead ships covers nothing.
  w.unit(60202).ALIVE = 0;
  ai::PortAttack(w.gs);
  // Same turn and same map: the dead ship is all that changed, and group 1 is sent.
  EXPECT_EQ(w.grp(1).ZONA_GRUPE, 6);
}

TEST(PortAttack, FourPortsOneCandidateMakesAtMostTwoDraws) {
  TinyMap m;
  m.port(1, 22, 22).port(2, 5, 25).port(2, 25, 5).port(4, 28, 28).zone("5 6 20 20 0 0 0 0 0 0 1");
  for (int seed = 1; seed <= 10; ++seed) {
    World w(m, 1);
    w.gs.rng.seed(static_cast<std::uint64_t>(seed));
    w.gs.scenario.AttackPeriod = 2;
    w.gs.GVREME = 4;
    Random before = w.gs.rng;
    ai::PortAttack(w.gs);
    // The number must be the same for all ten seeds; drawing again until a valid port came up
    // would make it vary.
    EXPECT_EQ(drawsBetween(before, w.gs.rng), 2) << seed;
  }
}

TEST(ChooseGroupForZone, MoreThanTenContendersAreAllWeighed) {
  TinyMap m;
  m.width = m.height = 60;
  m.zone("5 12 1 1 6 0 0 0 0 0 0").zone("6 12 30 30 5 0 0 0 0 0 0");
  World w(m);
  // These ships stand in row 1, at least 29 from (30, 30), and so beyond the limit of 24. A search
  // that stopped after ten groups would therefore find none.
  for (int g = 1; g <= 12; ++g) w.group(g, {w.put(60200 + g, 43, 2 * g, 1, 0)}, 5);
  w.moveTo(60212, 20, 25);  // the twelfth is the nearest: 11 from (30, 30)
  EXPECT_EQ(ai::ChooseGroupForZone(w.gs, 6), 12);
}

TEST(AssignLanes, AGapInTheSlotsIsSkipped) {
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  w.group(1, {w.put(60201, 43, 3, 3, 0), w.put(60202, 43, 6, 6, 0)}, 5);
  // Moves the second ship to the third slot and leaves a gap. Lanes go by the count of ships
  // found, so it still gets 2 and not 3.
  w.grp(1).BRODOVI[2] = w.grp(1).BRODOVI[1];
  w.grp(1).BRODOVI[1] = 0;
  ai::AssignLanes(w.gs, 1);
  EXPECT_EQ(w.unit(60201).SINA, 1);
  EXPECT_EQ(w.unit(60202).SINA, 2);  // the second ship of two
}

TEST(EnemyPhaseDriver, OpponentFieldsOutOfRangeDoNoHarm) {
  // A saved game may carry any byte in the opponent's fields.
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m);
  ai::PrepareZones(w.gs);
  // A fixed seed makes a failing round repeatable.
  Random pick(11);
  for (int round = 0; round < 200; ++round) {
    const int n = w.put(60201, 43, 10, 10, 0);
    UnitRecord& u = w.unit(n);
    const std::uint8_t states[] = {0, 1, 2, 10, 11, 12, 20, 99};
    u.STANJE = states[pick.below(8)];
    u.GRUPA = static_cast<std::uint8_t>(pick.below(256));
    u.ZONA = static_cast<std::uint8_t>(pick.below(256));
    u.SEKTOR = static_cast<std::uint8_t>(pick.below(256));
    u.SINA = static_cast<std::uint8_t>(pick.below(256));
    u.AICOUNT = static_cast<std::uint8_t>(pick.below(256));
    u.X3 = static_cast<std::uint8_t>(pick.below(256));
    u.Y3 = static_cast<std::uint8_t>(pick.below(256));
    // Group numbers that do not exist give null, and the ship then runs without any group.
    if (Group* g = ai::groupAt(w.gs, u.GRUPA)) {
      g->BRODOVI = {static_cast<std::uint16_t>(n), 0, 0, 0};
      // 0 to 4 ships are claimed while the roster holds one, so the count and the slots may
      // disagree.
      g->BrBRODOVA_U_GR = static_cast<std::uint8_t>(pick.below(5));
      g->ZONA_GRUPE = static_cast<std::uint8_t>(pick.below(256));
      g->SEKTOR_GRUPE = static_cast<std::uint8_t>(pick.below(256));
      w.gs.BrGRUPA = 20;
    }
    StandInAction act;
    ai::runEnemyUnit(w.gs, n, std::ref(act));
    ai::PortAttack(w.gs);
    const auto problems = w.problems();
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Takes the ship off the map before its record is cleared, because X and Y are needed to find
    // its cell.
    w.gs.cell(u.X, u.Y) = u.POZADINA;
    u = UnitRecord{};
    for (int g = 1; g <= 20; ++g) {
      w.grp(g) = Group{};
      // Clearing a group also wipes its own number, which has to be restored.
      w.grp(g).GRUPA_BR = static_cast<std::uint8_t>(g);
    }
  }
}

TEST(AirDestination, AnUnbasedAirUnitDoesNotStrike) {
  // A computer plane that found no base at setup stays off the map; from
  // (0, 0) its strike cells would fall near the map's corner.
  TinyMap m;
  World w(m);
  w.put(60201, 43, 20, 20, 0, 1);
  game::UnitRecord& plane = w.unit(60202);
  // The record is filled directly instead of through put, so X and Y stay 0 and no map cell refers
  // to the plane.
  plane.ALIVE = 1;
  plane.TIP = 86;
  plane.SPEED = 8;
  w.gs.Br_PC_BROD = 2;
  StandInAction act;
  ai::runEnemyUnit(w.gs, 60202, std::ref(act));
  EXPECT_TRUE(act.acted.empty());
  EXPECT_EQ(plane.ACTED, 1);
  // Still 0, so no strike cell was worked out from (0, 0).
  EXPECT_EQ(plane.X3, 0);
}
