#include <gtest/gtest.h>

#include "ai/enemy_phase.h"
#include "ai/groups.h"
#include "ai/opponent.h"
#include "ai/zones.h"
#include "engine/scripted_frontend.h"
#include "engine/orders.h"
#include "game/terrain.h"
#include "world.h"

using namespace game;
using aitest::StandInAction;
using aitest::TinyMap;
using aitest::World;

namespace {

// Zone 2 is the entry zone, without sectors and with a single link, to zone 5. Zones 5 and 6 are
// linked to each other.
TinyMap openSea() {
  TinyMap m;
  m.zone("2 0 1 20 5 0 0 0 0 2 0").zone("5 12 1 1 6 2 0 0 0 0 0").zone("6 12 13 1 5 0 0 0 0 0 0");
  return m;
}

}  // namespace

TEST(EnemyPhaseDriver, AHitShipMakesItsGroupChangeSector) {
  World w(openSea());
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 6, 4, 0), w.put(60202, 43, 9, 6, 0)}, 5);
  w.grp(1).SEKTOR_GRUPE = 1;
  w.zone(5).Sectors[1].group = 1;
  for (int n : {60201, 60202}) {
    w.unit(n).STANJE = Patrol;
    w.unit(n).SEKTOR = 1;
  }
  w.unit(60201).SINA = 1;
  w.unit(60202).SINA = 2;
  w.unit(60201).AICOUNT = 100;  // just hit
  w.unit(60202).AICOUNT = 1;
  StandInAction act;
  ai::runEnemyUnit(w.gs, 60201, std::ref(act));
  const int s = w.grp(1).SEKTOR_GRUPE;
  EXPECT_EQ(w.zone(5).Sectors[static_cast<std::size_t>(s)].group, 1);
  EXPECT_EQ(w.unit(60202).STANJE, ToLane);
  EXPECT_EQ(w.unit(60202).AICOUNT, 0);
  EXPECT_EQ(w.unit(60202).SEKTOR, s);
  EXPECT_EQ(w.unit(60201).AICOUNT, 0);
  EXPECT_EQ(act.acted, (std::vector<int>{60201}));
  // The decision is one order of side 2's, towards the new lane's far end.
  ASSERT_EQ(act.orders.size(), 1u);
  EXPECT_EQ(act.orders[0], (game::Order{.kind = game::OrderKind::Act,
                                        .unit = 60201,
                                        .x = w.unit(60201).X3,
                                        .y = w.unit(60201).Y3,
                                        .side = game::kSide2}));
}

// A group takes a new sector only after more than four lane ends: at an
// AICOUNT of 4 it keeps patrolling its sector, at 5 it is sent to new lanes.
TEST(EnemyPhaseDriver, ANewSectorOnlyAfterMoreThanFourLaneEnds) {
  for (const int ends : {4, 5}) {
    World w(openSea());
    ai::PrepareZones(w.gs);
    w.group(1, {w.put(60201, 43, 6, 4, 0), w.put(60202, 43, 9, 6, 0)}, 5);
    w.grp(1).SEKTOR_GRUPE = 1;
    w.zone(5).Sectors[1].group = 1;
    for (int n : {60201, 60202}) {
      w.unit(n).STANJE = Patrol;
      w.unit(n).SEKTOR = 1;
      w.unit(n).AICOUNT = 1;
    }
    w.unit(60201).AICOUNT = static_cast<std::uint8_t>(ends);
    StandInAction act;
    ai::runEnemyUnit(w.gs, 60201, std::ref(act));
    EXPECT_EQ(act.acted, (std::vector<int>{60201})) << ends;
    if (ends == 4) {
      EXPECT_EQ(w.grp(1).SEKTOR_GRUPE, 1);
      EXPECT_EQ(w.unit(60202).STANJE, Patrol);
      EXPECT_EQ(w.unit(60202).AICOUNT, 1);
    } else {
      EXPECT_EQ(w.unit(60202).STANJE, ToLane);
      EXPECT_EQ(w.unit(60202).AICOUNT, 0);
    }
  }
}

// The phase runs every computer unit up to the last one in use (60200 +
// Br PC BROD), in each of its three passes: port artillery, units that hold,
// and all others.
TEST(EnemyPhaseDriver, TheLastComputerUnitTakesItsTurn) {
  struct Case {
    int cls, state;
  };
  for (const Case c : {Case{103, None}, Case{43, Hold}, Case{43, SeekSector}}) {
    TinyMap m = openSea();
    m.land(26, 25);
    World w(m);
    ai::PrepareZones(w.gs);
    w.gs.GVREME = 5;
    w.put(60201, 43, 10, 20, 0);  // waiting in no group: never acts
    w.group(1, {w.put(60202, c.cls, c.cls == 103 ? 26 : 6, c.cls == 103 ? 25 : 4, 0)}, 5);
    w.unit(60202).STANJE = static_cast<std::uint8_t>(c.state);
    ASSERT_EQ(w.gs.Br_PC_BROD, 2);
    StandInAction act;
    ai::EnemyPhase(w.gs, std::ref(act));
    EXPECT_EQ(act.acted, (std::vector<int>{60202})) << c.cls << " state " << c.state;
    EXPECT_EQ(w.unit(60202).ACTED, 1);
  }
}

TEST(EnemyPhaseDriver, NoFreeSectorKeepsTheGroupPatrolling) {
  World w(openSea());
  ai::PrepareZones(w.gs);
  // Marks each sector as held by group 9, so the search for a free one finds nothing.
  for (int s = 1; s <= w.zone(5).SectorCount; ++s) w.zone(5).Sectors[static_cast<std::size_t>(s)].group = 9;
  w.group(1, {w.put(60201, 43, 6, 4, 0), w.put(60202, 43, 9, 6, 0)}, 5);
  w.grp(1).SEKTOR_GRUPE = 1;
  w.unit(60201).STANJE = Patrol;
  w.unit(60202).STANJE = Patrol;
  w.unit(60201).AICOUNT = 5;
  StandInAction act;
  ai::runEnemyUnit(w.gs, 60201, std::ref(act));
  EXPECT_EQ(w.unit(60201).STANJE, Patrol);
  EXPECT_EQ(w.unit(60202).STANJE, Patrol);
  // The count is cleared although no sector was found.
  EXPECT_EQ(w.unit(60201).AICOUNT, 0);
}

TEST(EnemyPhaseDriver, AfterALoadGroupsStartFromTheEntryZone) {
  World w(openSea());
  ai::PrepareZones(w.gs);
  // Saved states: group 1 patrolled zone 5, group 2 was seeking a sector.
  w.put(60201, 43, 6, 4, 0, 1);
  w.unit(60201).STANJE = Patrol;
  w.unit(60201).ZONA = 5;
  w.put(60202, 43, 20, 6, 0, 2);
  w.unit(60202).STANJE = SeekSector;
  w.unit(60202).ZONA = 6;
  // The units carry their group numbers but the rosters are empty, so the rebuild below has to
  // fill them from the units.
  w.gs.BrGRUPA = 2;
  w.gs.GVREME = 8;
  ai::RebuildGroupRosters(w.gs);
  // The rebuild puts the group in zone 2 even though its ship was saved with zone 5.
  ASSERT_EQ(w.grp(1).ZONA_GRUPE, 2);
  StandInAction act;
  ai::runEnemyUnit(w.gs, 60201, std::ref(act));
  EXPECT_EQ(w.grp(1).ZONA_GRUPE, 5);  // the entry zone's one link
  EXPECT_EQ(w.grp(1).PrevZone, 2);
  // Sent to the zone's centre, it got there (the stand-in jumps) and arrived.
  EXPECT_EQ(w.unit(60201).ZONA, 5);
  // The centre of zone 5 is its corner plus half its side: 1 + 12 / 2 = 7.
  EXPECT_EQ(w.unit(60201).X, 7);
  EXPECT_EQ(w.unit(60201).Y, 7);
  EXPECT_EQ(w.unit(60201).STANJE, SeekSector);
  ai::runEnemyUnit(w.gs, 60202, std::ref(act));
  EXPECT_EQ(w.unit(60202).STANJE, Hold);  // no sectors in the entry zone
}

TEST(EnemyPhaseDriver, PhaseOrderAndBookkeeping) {
  TinyMap m = openSea();
  m.port(4, 25, 25).land(26, 25);
  World w(m);
  engine::ScriptedFrontend fe(w.gs);
  w.gs.frontend = &fe;
  ai::PrepareZones(w.gs);
  w.gs.GVREME = 5;
  w.group(1, {w.put(60201, 43, 6, 4, 0)}, 5);
  w.unit(60201).STANJE = SeekSector;
  w.group(2, {w.put(60202, 43, 20, 6, 0)}, 6);
  w.unit(60202).STANJE = Hold;
  w.put(60203, 103, 26, 25, 0);
  w.put(60204, 43, 10, 20, 0);  // in no group, waiting: never acts
  w.unit(60201).PALJBA = 0;
  w.unit(60201).ACTED = 1;
  w.grp(1).T = 4;
  w.grp(1).T_U_ZONI = 2;
  StandInAction act;
  ai::EnemyPhase(w.gs, std::ref(act));
  EXPECT_EQ(act.acted, (std::vector<int>{60203, 60202, 60201}));
  EXPECT_EQ(w.unit(60201).STANJE, ToLane);
  EXPECT_EQ(w.unit(60201).PALJBA, ClassOf(43).Fire);
  EXPECT_EQ(w.grp(1).T, 5);
  EXPECT_EQ(w.grp(1).T_U_ZONI, 3);
  EXPECT_EQ(w.grp(2).T, 1);
  ASSERT_FALSE(fe.messages.empty());
  EXPECT_EQ(fe.messages.front(), "--------------------------End of 5. turn");
  EXPECT_EQ(fe.count(game::EventKind::EnemyPhaseRunning), 2);
  EXPECT_TRUE(w.problems().empty());
}

TEST(EnemyPhaseDriver, HuntsComeBeforeEachUnitsOwnOrder) {
  World w(openSea());
  ai::PrepareZones(w.gs);
  w.put(60001, 43, 15, 15, 0);
  w.group(1, {w.put(60201, 43, 6, 4, 0)}, 5);
  w.unit(60201).STANJE = SeekSector;
  w.put(60202, 43, 12, 15, 0);
  w.gs.AGONIC.units[2] = 60001;
  // The count is the last slot in use, not the number of targets: slot 1 is empty and slot 2 must
  // still be read.
  w.gs.AGONIC.count = 2;  // slot 1 was emptied by a kill
  StandInAction act;
  ai::runEnemyUnit(w.gs, 60201, std::ref(act));
  // 60202 belongs to no group and acts only as a hunter, ahead of the unit that was run. It ends
  // at column 14, next to the target at 15.
  EXPECT_EQ(act.acted, (std::vector<int>{60202, 60201}));
  EXPECT_EQ(w.unit(60202).X, 14);
}

namespace {

// The engine's unit action with the invariants checked after every action.
struct CheckedAction {
  std::vector<std::string>* problems;
  void operator()(GameState& gs, const game::Order& order) const {
    const engine::OrderResult res = engine::apply(gs, order);
    if (!res)
      problems->push_back("unit " + std::to_string(order.unit) + ": refused, " +
                          std::string(engine::refusalText(res.refusal)));
    for (auto& p : checkInvariants(gs)) problems->push_back("after unit " + std::to_string(order.unit) + ": " + p);
  }
};

}  // namespace

TEST(EnemyPhaseDriver, ShipsPatrolThroughTheEnginesUnitAction) {
  TinyMap m;
  m.width = m.height = 30;
  m.landRow(20, 5, 12).zone("5 18 1 1 0 0 0 0 0 0 0");
  World w(m);
  engine::ScriptedFrontend fe(w.gs);
  w.gs.frontend = &fe;
  ai::ComputerOpponent opponent;
  w.gs.opponent = &opponent;
  ai::PrepareZones(w.gs);
  w.group(1, {w.put(60201, 43, 8, 8, 2), w.put(60202, 53, 12, 12, 2)}, 5);
  w.group(2, {w.put(60203, 20, 4, 14, 0)}, 5);
  for (int n : {60201, 60202, 60203}) w.unit(n).STANJE = SeekSector;
  w.put(60001, 43, 28, 28, 0);  // far off, sees nothing
  std::vector<std::string> problems;
  std::vector<std::pair<int, int>> track;
  for (int turn = 1; turn <= 20; ++turn) {
    // The test advances the turn number itself before each phase.
    w.gs.GVREME = static_cast<std::uint16_t>(turn);
    ai::EnemyPhase(w.gs, CheckedAction{&problems});
    track.emplace_back(w.unit(60201).X, w.unit(60201).Y);
    EXPECT_NE(w.unit(60201).STANJE, SeekSector) << turn;
  }
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  int moves = 0;
  // 20 recorded positions give 19 comparisons, and the ship must have changed its cell in at least
  // 10 of them.
  for (std::size_t i = 1; i < track.size(); ++i) moves += track[i] != track[i - 1];
  EXPECT_GE(moves, 10);
  // PatrolStep raises AICOUNT at each turn-round, so at least one of the two ships must have
  // reached a lane's end.
  EXPECT_GE(w.unit(60201).AICOUNT + w.unit(60202).AICOUNT, 1);
}

// Sent to the port of a zone that has none, a ship holds its cell and scans
// instead of steering for the map's corner.
TEST(EnemyPhaseDriver, AShipSentToThePortOfAZoneWithoutOneHoldsItsCell) {
  TinyMap m;
  m.zone("5 12 1 1 0 0 0 0 0 0 0");
  World w(m, 1);
  engine::ScriptedFrontend fe(w.gs);
  w.gs.frontend = &fe;
  ai::ComputerOpponent opponent;
  w.gs.opponent = &opponent;
  ai::PrepareZones(w.gs);
  w.gs.GVREME = 6;
  w.group(1, {w.put(60201, 43, 8, 9, 0)}, 5);
  w.unit(60201).STANJE = ToPort;
  w.put(60001, 43, 2, 28, 0);
  std::vector<std::string> problems;
  ai::runEnemyUnit(w.gs, 60201, CheckedAction{&problems});
  EXPECT_TRUE(problems.empty());
  // The turn is used up while the order stays ToPort, so the ship is not released from it.
  EXPECT_EQ(w.unit(60201).ACTED, 1);
  EXPECT_EQ(w.unit(60201).X, 8);
  EXPECT_EQ(w.unit(60201).Y, 9);
  EXPECT_EQ(w.unit(60201).STANJE, ToPort);
}

TEST(EnemyPhaseDriver, AShipSentToAPlayerPortTakesItAndGuardsIt) {
  TinyMap m;
  m.port(1, 20, 20).zone("5 12 1 1 6 0 0 0 0 0 0").zone("6 6 18 18 5 0 0 0 0 0 1");
  World w(m, 1);
  engine::ScriptedFrontend fe(w.gs);
  w.gs.frontend = &fe;
  ai::ComputerOpponent opponent;
  w.gs.opponent = &opponent;
  ai::PrepareZones(w.gs);
  w.gs.GVREME = 6;
  w.group(1, {w.put(60201, 43, 17, 20, 0), w.put(60202, 43, 15, 16, 0)}, 6);
  w.unit(60201).STANJE = ToPort;
  w.unit(60202).STANJE = ToPort;
  w.put(60001, 43, 2, 28, 0);
  std::vector<std::string> problems;
  ai::runEnemyUnit(w.gs, 60201, CheckedAction{&problems});
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(w.unit(60201).X, 20);
  EXPECT_EQ(w.unit(60201).Y, 20);
  EXPECT_EQ(w.gs.ports[1].Owner, ComputerSide);
  EXPECT_EQ(w.unit(60201).POZADINA, kComputerMajorPort);
  EXPECT_EQ(w.unit(60201).STANJE, Hold);
  EXPECT_EQ(w.unit(60202).STANJE, SeekSector);
  ASSERT_EQ(fe.count(game::EventKind::Report), 1);
  EXPECT_EQ(fe.named(game::EventKind::Report)[0].value, 131);
}
