#include <gtest/gtest.h>

#include "ai/opponent.h"
#include "ai/port_reactions.h"
#include "engine/port_rules.h"
#include "engine/movement.h"
#include "engine/scripted_frontend.h"
#include "game/terrain.h"
#include "world.h"

using namespace game;
using aitest::TinyMap;
using aitest::World;

namespace {

struct PortWorld : World {
  engine::ScriptedFrontend fe{gs};
  ai::ComputerOpponent opponent;
  PortWorld(const TinyMap& m, int objectiveType) : World(m, objectiveType) {
    gs.frontend = &fe;
    gs.opponent = &opponent;
  }
  std::vector<int> reports() const {
    std::vector<int> codes;
    for (const auto& c : fe.named(game::EventKind::Report)) codes.push_back(c.value);
    return codes;
  }
};

// Port 1: a computer major port at (10, 10) in the port zone 6; port 2 a
// player major port at (20, 20) in zone 7.
TinyMap twoPorts() {
  TinyMap m;
  m.port(2, 10, 10)
      .port(1, 20, 20)
      .zone("5 12 1 1 6 7 0 0 0 0 0")
      .zone("6 6 8 8 5 0 0 0 0 0 1")
      .zone("7 6 18 18 5 0 0 0 0 0 2");
  return m;
}

}  // namespace

TEST(CaptureTest, SubmarinesTransportersPlanesAndAuxiliariesNeverTakePorts) {
  for (int cls : {13, 3, 86, 93}) {
    PortWorld w(twoPorts(), 2);
    w.put(60001, cls, 10, 10, 0);
    EXPECT_FALSE(engine::CaptureTest(w.gs, 60001, engine::kTakesComputerPorts)) << cls;
    EXPECT_EQ(w.gs.ports[1].Owner, ComputerSide);
    EXPECT_EQ(w.unit(60001).POZADINA, kComputerMajorPort);
  }
  PortWorld w(twoPorts(), 2);
  w.put(60201, 13, 20, 20, 0);
  EXPECT_FALSE(engine::CaptureTest(w.gs, 60201, engine::kTakesPlayerPorts));
  EXPECT_EQ(w.gs.ports[2].Owner, PlayerSide);
}

TEST(CaptureAfterMove, TwoCellSternOnThePortTakesIt) {
  PortWorld w(twoPorts(), 2);
  w.put(60001, 53, 11, 10, 0);  // bow at (11, 10), stern on the port
  ASSERT_EQ(w.unit(60101).X, 10);
  const int before = w.gs.PARE_JA;
  engine::CaptureAfterMove(w.gs, 60001, engine::kTakesComputerPorts);
  EXPECT_EQ(w.gs.ports[1].Owner, PlayerSide);
  EXPECT_EQ(w.gs.ports[1].Awarded, 1);
  EXPECT_EQ(w.unit(60101).POZADINA, kPlayerMajorPort);
  EXPECT_EQ(w.gs.PARE_JA, before + 30);
  EXPECT_EQ(w.reports(), (std::vector<int>{101}));
  EXPECT_TRUE(w.problems().empty());
}

TEST(TakePort, ASecondCapturePaysNothing) {
  PortWorld w(twoPorts(), 2);
  w.put(60001, 43, 10, 10, 0);
  ASSERT_TRUE(engine::CaptureTest(w.gs, 60001, engine::kTakesComputerPorts));
  const int afterFirst = w.gs.PARE_JA;
  // The enemy takes it back ...
  w.gs.cell(10, 10) = w.unit(60001).POZADINA;
  w.unit(60001).X = w.unit(60001).Y = 0;
  w.put(60201, 43, 10, 10, 0);
  ASSERT_TRUE(engine::CaptureTest(w.gs, 60201, engine::kTakesPlayerPorts));
  EXPECT_EQ(w.gs.ports[1].Owner, ComputerSide);
  EXPECT_EQ(w.unit(60201).POZADINA, kComputerMajorPort);
  // ... and the player once more.
  w.gs.cell(10, 10) = w.unit(60201).POZADINA;
  w.unit(60201).X = w.unit(60201).Y = 0;
  w.put(60002, 43, 10, 10, 0);
  ASSERT_TRUE(engine::CaptureTest(w.gs, 60002, engine::kTakesComputerPorts));
  EXPECT_EQ(w.gs.PARE_JA, afterFirst);
  EXPECT_EQ(w.reports(), (std::vector<int>{101, 131, 101}));
}

TEST(TakePort, PlainPortAwardAndScore) {
  TinyMap m;
  m.port(4, 10, 10);
  PortWorld w(m, 0);
  w.put(60001, 43, 10, 10, 0);
  engine::TakePort(w.gs, 1);
  EXPECT_EQ(w.gs.PARE_JA, 15);
  EXPECT_EQ(w.gs.SCORE, 8);
  EXPECT_EQ(w.unit(60001).POZADINA, kPlayerPort);
}

TEST(GuardPort, TheTakerGuardsTheRestOfTheGroupSeeksSectors) {
  PortWorld w(twoPorts(), 1);
  w.group(1, {w.put(60201, 43, 20, 20, 0), w.put(60202, 43, 22, 22, 0), w.put(60203, 43, 18, 22, 0)}, 7);
  for (int n : {60201, 60202, 60203}) w.unit(n).STANJE = ToPort;
  engine::CaptureAfterMove(w.gs, 60201, engine::kTakesPlayerPorts);
  EXPECT_EQ(w.gs.ports[2].Owner, ComputerSide);
  EXPECT_EQ(w.unit(60201).STANJE, Hold);
  EXPECT_EQ(w.unit(60202).STANJE, SeekSector);
  EXPECT_EQ(w.unit(60203).STANJE, SeekSector);
  EXPECT_EQ(w.reports(), (std::vector<int>{132}));
}

// The capture runs once for the bow and once for the stern's record, and the
// record that stands on the port is the one put on hold. When that is the
// stern, the ship itself is one of the group and looks for a sector with it.
TEST(GuardPort, ASternTakingThePortPutsTheSternsRecordOnHold) {
  PortWorld w(twoPorts(), 2);
  w.group(1, {w.put(60201, 53, 21, 20, 0), w.put(60202, 43, 22, 22, 0)}, 7);
  w.unit(60201).STANJE = ToPort;
  w.unit(60202).STANJE = ToPort;
  ASSERT_EQ(w.unit(60301).X, 20);
  engine::CaptureAfterMove(w.gs, 60201, engine::kTakesPlayerPorts);
  EXPECT_EQ(w.gs.ports[2].Owner, ComputerSide);
  EXPECT_EQ(w.unit(60301).STANJE, Hold);
  EXPECT_EQ(w.unit(60201).STANJE, SeekSector);
  EXPECT_EQ(w.unit(60202).STANJE, SeekSector);
}

// A port outside every zone has zone 0 and is matched like any other zone:
// the first group whose zone is 0 seeks sectors and the taker holds the port.
// Without such a group nothing changes.
TEST(GuardPort, APortWithoutAZoneGoesByTheFirstGroupWithZoneZero) {
  TinyMap m;
  m.port(2, 10, 10).port(1, 20, 20).zone("5 12 1 1 6 0 0 0 0 0 0").zone("6 6 8 8 5 0 0 0 0 0 1");
  for (const bool zeroGroup : {true, false}) {
    PortWorld w(m, 1);
    ASSERT_EQ(w.gs.ports[2].LUKA_ZONE, 0);
    w.group(1, {w.put(60201, 43, 20, 20, 0), w.put(60202, 43, 24, 24, 0)}, 5);
    w.group(2, {w.put(60203, 43, 26, 26, 0)}, zeroGroup ? 0 : 6);
    for (int n : {60201, 60202, 60203}) w.unit(n).STANJE = Patrol;
    engine::CaptureAfterMove(w.gs, 60201, engine::kTakesPlayerPorts);
    EXPECT_EQ(w.gs.ports[2].Owner, ComputerSide);
    EXPECT_EQ(w.unit(60201).STANJE, zeroGroup ? Hold : Patrol) << zeroGroup;
    EXPECT_EQ(w.unit(60202).STANJE, Patrol) << zeroGroup;
    EXPECT_EQ(w.unit(60203).STANJE, zeroGroup ? SeekSector : Patrol) << zeroGroup;
  }
}

TEST(RetakePort, APortWithoutAZoneCallsBackTheFirstGroupWithZoneZero) {
  TinyMap m;
  m.port(2, 10, 10).port(1, 20, 20).zone("5 12 1 1 6 0 0 0 0 0 0").zone("6 6 8 8 5 0 0 0 0 0 2");
  PortWorld w(m, 2);
  ASSERT_EQ(w.gs.ports[1].LUKA_ZONE, 0);
  w.group(1, {w.put(60201, 43, 24, 24, 0)}, 5);
  w.group(2, {w.put(60202, 43, 12, 14, 0)}, 0);
  w.unit(60201).STANJE = Patrol;
  w.unit(60202).STANJE = Patrol;
  w.put(60001, 43, 10, 10, 0);
  engine::CaptureAfterMove(w.gs, 60001, engine::kTakesComputerPorts);
  EXPECT_EQ(w.gs.ports[1].Owner, PlayerSide);
  EXPECT_EQ(w.unit(60201).STANJE, Patrol);
  EXPECT_EQ(w.unit(60202).STANJE, ToPort);
}

TEST(RetakePort, TheZonesGroupTurnsBackToTheLostPort) {
  PortWorld w(twoPorts(), 2);
  w.group(1, {w.put(60201, 43, 12, 12, 0), w.put(60202, 43, 8, 12, 0), w.put(60203, 43, 12, 8, 0)}, 6);
  w.unit(60201).STANJE = Hold;
  w.unit(60202).STANJE = Patrol;
  w.unit(60203).STANJE = Patrol;
  w.unit(60203).ALIVE = 0;
  w.put(60001, 43, 10, 10, 0);
  engine::CaptureAfterMove(w.gs, 60001, engine::kTakesComputerPorts);
  EXPECT_EQ(w.unit(60201).STANJE, Hold);
  EXPECT_EQ(w.unit(60202).STANJE, ToPort);
  EXPECT_EQ(w.unit(60203).STANJE, Patrol);
}

TEST(EarlyGuardTest, AShipOnItsZonesMajorPortGuardsIt) {
  PortWorld w(twoPorts(), 1);
  w.group(1, {w.put(60201, 43, 10, 10, 0), w.put(60202, 43, 12, 12, 0)}, 6);
  w.unit(60202).STANJE = ToPort;
  ai::EarlyGuardTest(w.gs, 60202);  // not on the port
  EXPECT_EQ(w.unit(60202).STANJE, ToPort);
  ai::EarlyGuardTest(w.gs, 60201);
  EXPECT_EQ(w.unit(60201).STANJE, Hold);
  EXPECT_EQ(w.unit(60202).STANJE, SeekSector);
}

// The opponent runs the early guard after each of its units' actions, in the
// first three turns of a mission to take the major ports only.
TEST(EarlyGuardTest, OnlyInTheFirstTurnsOfAMajorPortMission) {
  struct Case {
    int objective, turn;
    bool held;
    bool guards;
  };
  for (const Case c :
       {Case{1, 3, false, true}, Case{1, 4, false, false}, Case{2, 1, false, false}, Case{1, 1, true, false}}) {
    PortWorld w(twoPorts(), c.objective);
    w.group(1, {w.put(60201, 43, 10, 10, 0), w.put(60202, 43, 12, 12, 0)}, 6);
    w.unit(60201).STANJE = c.held ? Hold : ToPort;
    w.unit(60202).STANJE = ToPort;
    w.gs.GVREME = static_cast<std::uint16_t>(c.turn);
    w.opponent.unitActed(w.gs, 60201);
    EXPECT_EQ(w.unit(60202).STANJE, c.guards ? SeekSector : ToPort) << c.objective << " " << c.turn << " " << c.held;
  }
}

TEST(AirBaseTest, FreeLandWithinThreeCellsOfAnOwnPort) {
  TinyMap m;
  m.port(3, 10, 10).land(13, 13).land(14, 10).land(10, 14).land(7, 8).land(12, 11);
  PortWorld w(m, 0);
  EXPECT_TRUE(engine::AirBaseTest(w.gs, 13, 13, PlayerSide));
  EXPECT_TRUE(engine::AirBaseTest(w.gs, 7, 8, PlayerSide));
  EXPECT_FALSE(engine::AirBaseTest(w.gs, 14, 10, PlayerSide));
  EXPECT_FALSE(engine::AirBaseTest(w.gs, 10, 14, PlayerSide));
  EXPECT_FALSE(engine::AirBaseTest(w.gs, 11, 11, PlayerSide));  // sea
  EXPECT_FALSE(engine::AirBaseTest(w.gs, 13, 13, ComputerSide));
  w.put(60002, 80, 12, 11, 6);
  EXPECT_FALSE(engine::AirBaseTest(w.gs, 12, 11, PlayerSide));  // taken
  EXPECT_EQ(w.fe.count(game::EventKind::MessageBox), 0);
  // A plane that took off from (13, 13) this turn keeps the cell as its base.
  w.put(60001, 80, 5, 5, 6);
  w.unit(60001).ACTED = 1;
  w.unit(60001).X3 = 13;
  w.unit(60001).Y3 = 13;
  EXPECT_FALSE(engine::AirBaseTest(w.gs, 13, 13, PlayerSide));
  ASSERT_EQ(w.fe.count(game::EventKind::MessageBox), 1);
  EXPECT_EQ(w.fe.named(game::EventKind::MessageBox)[0].text, "You have already placed air unit here.");
}

TEST(ConvoyArrival, OnlyTheObjectivesClassArrives) {
  TinyMap m;
  m.port(3, 10, 10);
  PortWorld w(m, 4);
  w.gs.scenario.Objective1.Class = 3;
  w.gs.scenario.Objective1.Port = 1;
  w.put(60001, 2, 10, 10, 0);
  EXPECT_FALSE(engine::ConvoyArrivalTest(w.gs, 60001));
  w.gs.cell(10, 10) = w.unit(60001).POZADINA;
  w.unit(60001) = UnitRecord{};
  w.put(60002, 3, 10, 10, 0);
  w.put(60201, 3, 5, 5, 0);
  EXPECT_TRUE(engine::ConvoyArrivalTest(w.gs, 60002));
  w.moveTo(60201, 10, 11);
  EXPECT_FALSE(engine::ConvoyArrivalTest(w.gs, 60201));  // the computer's ships never arrive
  engine::ConvoyArrival(w.gs, 60002);
  EXPECT_EQ(w.gs.scenario.Objective1.Escorted, 1);
  EXPECT_EQ(w.gs.PARE_JA, 20);
  EXPECT_EQ(w.unit(60002).X, 0);
  EXPECT_EQ(w.unit(60002).ALIVE, 0);
  EXPECT_EQ(w.gs.cell(10, 10), kPlayerPort);
  EXPECT_TRUE(w.problems().empty());
}

TEST(ConvoyArrival, DiagonalTwoCellShipLeavesNoHullHalvesBehind) {
  TinyMap m;
  m.port(3, 10, 10);
  PortWorld w(m, 4);
  w.gs.scenario.Objective1.Class = 53;
  w.gs.scenario.Objective1.Port = 1;
  w.put(60001, 53, 10, 10, 1);  // stern at (9, 9)
  engine::PlaceHullHalves(w.gs, 60001);
  ASSERT_NE(w.gs.overlayCell(9, 10), 0);
  ASSERT_TRUE(engine::ConvoyArrivalTest(w.gs, 60001));
  engine::ConvoyArrival(w.gs, 60001);
  EXPECT_EQ(w.gs.overlayCell(9, 10), 0);
  EXPECT_EQ(w.gs.overlayCell(10, 9), 0);
  EXPECT_EQ(w.gs.cell(9, 9), 0);
  EXPECT_EQ(w.unit(60101).ALIVE, 0);
  EXPECT_TRUE(w.problems().empty());
}
