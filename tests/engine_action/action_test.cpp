#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/reachable.h"
#include "game/terrain.h"
#include "world.h"

using testing::ElementsAre;
using testing_world::World;

namespace {

using testing_world::P1, testing_world::P2, testing_world::E1;

// An opponent that records what the shared rules tell it.
struct RecordingOpponent : game::Opponent {
  std::vector<std::string> log;
  void runPhase(game::GameState&) override {}
  void portTaken(game::GameState&, int port, int unit, bool byPlayer) override {
    log.push_back("port " + std::to_string(port) + " to " + std::to_string(unit) +
                  (byPlayer ? " player" : " computer"));
  }
  void unitActed(game::GameState&, int unit) override { log.push_back("acted " + std::to_string(unit)); }
};

// Port k at (x, y), its code in the map.
void addPort(World& w, int k, int x, int y, int owner, int kind) {
  w.gs.ports[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(x),
                                             static_cast<std::uint8_t>(y),
                                             static_cast<std::uint8_t>(owner),
                                             static_cast<std::uint8_t>(owner),
                                             0,
                                             static_cast<std::uint8_t>(kind),
                                             0};
  if (w.gs.portCount() < k) w.gs.setPortCount(k);
  const bool major = kind == 1;
  w.gs.cell(x, y) = owner == game::PlayerSide ? (major ? game::kPlayerMajorPort : game::kPlayerPort)
                                              : (major ? game::kComputerMajorPort : game::kComputerPort);
}

TEST(UnitAction, EachSideTakesTheOthersPortsAndTheOpponentIsTold) {
  World w;
  RecordingOpponent opponent;
  w.gs.opponent = &opponent;
  addPort(w, 1, 6, 5, game::ComputerSide, 2);
  addPort(w, 2, 14, 15, game::PlayerSide, 2);
  w.put(P1, 43, 5, 5);
  w.put(E1, 43, 15, 15);
  w.act(P1, 6, 5);
  w.act(E1, 14, 15);
  EXPECT_EQ(w.gs.ports[1].Owner, game::PlayerSide);
  EXPECT_EQ(w.gs.ports[2].Owner, game::ComputerSide);
  // Port captures are told for both sides, but the end of an action just for the computer's unit,
  // and after its capture.
  EXPECT_THAT(opponent.log, ElementsAre("port 1 to 60001 player", "port 2 to 60201 computer", "acted 60201"));
}

TEST(UnitAction, AShipOnItsOwnSidesPortTakesNothing) {
  World w;
  RecordingOpponent opponent;
  w.gs.opponent = &opponent;
  addPort(w, 1, 6, 5, game::PlayerSide, 1);
  w.put(P1, 43, 5, 5);
  w.act(P1, 6, 5);
  EXPECT_EQ(w.gs.ports[1].Owner, game::PlayerSide);
  EXPECT_TRUE(opponent.log.empty());
}

TEST(UnitAction, ArrivedConvoyShipDoesNotScanAndLeavesTheMap) {
  World w;
  w.gs.scenario.Objective1.Type = 4;
  w.gs.scenario.Objective1.Class = 3;
  w.gs.scenario.Objective1.Port = 1;
  addPort(w, 1, 6, 5, game::PlayerSide, 2);
  w.put(P1, 3, 5, 5);
  w.put(P2, 43, 10, 10);
  w.act(P1, 6, 5);
  EXPECT_EQ(w.fe.count(game::EventKind::RangeCircle), 0);
  EXPECT_EQ(w.gs.unit(P1).ALIVE, 0);
  EXPECT_EQ(w.gs.unit(P1).X, 0);
  EXPECT_EQ(w.gs.scenario.Objective1.Escorted, 1);
  EXPECT_EQ(w.gs.cell(6, 5), game::kPlayerPort);
  w.fe.clear();
  w.act(P2, 11, 10);
  EXPECT_EQ(w.fe.count(game::EventKind::RangeCircle), 2) << "an escort is no convoy ship: it scans";
  EXPECT_EQ(w.gs.scenario.Objective1.Escorted, 1);
}

TEST(UnitAction, TransportersAndAuxiliariesNeverScan) {
  World w;
  w.put(P1, 3, 5, 5);
  w.put(P2, 96, 10, 10);
  w.put(E1, 43, 6, 5);
  w.act(P1, 5, 5);
  w.act(P2, 11, 10);
  EXPECT_EQ(w.gs.unit(E1).VID, 0);
  EXPECT_EQ(w.fe.count(game::EventKind::RangeCircle), 0);
  EXPECT_EQ(w.gs.cell(6, 6), 0) << "no radar range shaded";
  EXPECT_THAT(w.fe.named(game::EventKind::RangeDisplay).size(), 2u);
}

TEST(UnitAction, PortArtilleryAndHeldUnitsStayButScan) {
  World w;
  w.put(E1, 106, 10, 10);
  w.put(60202, 43, 15, 15);
  w.gs.unit(60202).STANJE = game::Hold;
  w.put(P1, 43, 16, 15);
  w.act(E1, 12, 12);
  w.act(60202, 12, 15);
  EXPECT_EQ(w.gs.unit(E1).X, 10);
  // The order is dropped as well as the move, so it cannot be carried out later.
  EXPECT_EQ(w.gs.unit(E1).X2, 0);
  EXPECT_EQ(w.gs.unit(60202).X, 15);
  // A destroyer has armour 5 and fire 2: 5 - 2 = 3.
  EXPECT_EQ(w.gs.unit(P1).OKLOP, 3) << "the held destroyer still fired both points";
}

TEST(UnitAction, StandClearsTheShadingAndScans) {
  World w;
  w.put(P1, 43, 10, 10);
  engine::ReachableArea(w.gs, P1, 0);
  ASSERT_GE(game::decodeValue(w.gs.cell(13, 13)).T, 5);
  w.act(P1, 10, 10);
  EXPECT_EQ(w.gs.cell(13, 13), 0);
  EXPECT_EQ(w.gs.cell(11, 11), 20) << "the sonar range of the destroyer";
  EXPECT_EQ(w.gs.unit(P1).X, 10);
  EXPECT_EQ(w.fe.count(game::EventKind::Sound), 0) << "no move, no sound";
  EXPECT_EQ(w.fe.count(game::EventKind::RangeCircle), 2);
  const auto display = w.fe.named(game::EventKind::RangeDisplay);
  ASSERT_EQ(display.size(), 2u);
  EXPECT_EQ(display[0].value, 1);
  EXPECT_EQ(display[1].value, 0);
}

TEST(UnitAction, GroupMoveKeepsOtherUnitsShading) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(P2, 43, 5, 5);
  engine::ReachableArea(w.gs, P2, 0);
  // The group mode has to be set before the action, as it is what spares the other unit's shading.
  w.gs.G_MOD_GRUPNI = 2;
  w.act(P1, 12, 10);
  EXPECT_GE(game::decodeValue(w.gs.cell(3, 3)).T, 5) << "the shading is left alone during a group move";
}

TEST(UnitAction, NoLegalDestinationStillScansAndFires) {
  World w;
  w.put(P1, 43, 10, 10);
  // Walls the ship in on all eight sides, then reopens (11, 11) and fills it with the enemy.
  for (int x = 9; x <= 11; ++x)
    for (int y = 9; y <= 11; ++y)
      if (x != 10 || y != 10) w.land(x, y);
  w.gs.cell(11, 11) = 0;
  w.put(E1, 43, 11, 11);  // the only sea cell beside it holds an enemy
  w.act(P1, 14, 14);
  EXPECT_EQ(w.gs.unit(P1).X, 10);
  EXPECT_EQ(w.gs.unit(E1).OKLOP, 3);
}

TEST(UnitAction, TheTurnCycleTakesOverAfterAPlayerAction) {
  World w;
  w.put(P1, 43, 5, 5);
  w.put(P2, 43, 7, 7);
  w.gs.GMARKobj = P1;
  w.act(P1, 6, 5);
  EXPECT_EQ(w.gs.GMARKobj, P2) << "the next unit to act is selected";
  EXPECT_EQ(w.gs.unit(P1).ACTED, 1);
  EXPECT_EQ(w.gs.MissionOver, 0);
}

TEST(UnitAction, EnemyActionLeavesTheSelectionAlone) {
  World w;
  w.put(P1, 43, 5, 5);
  w.put(E1, 43, 15, 15);
  w.gs.GMARKobj = P1;
  w.act(E1, 14, 14);
  EXPECT_EQ(w.gs.GMARKobj, P1);
  EXPECT_EQ(w.fe.count(game::EventKind::HoveredUnitCleared), 1);
  EXPECT_EQ(w.fe.count(game::EventKind::UnitsToActStrip), 0);
}

TEST(UnitAction, DiagonalCruiserMoveKeepsHullHalvesConsistent) {
  World w;
  w.put(P1, 56, 10, 10, 0);  // heavy cruiser, speed 3, stern (9, 10)
  w.act(P1, 13, 13);
  const auto& u = w.gs.unit(P1);
  EXPECT_EQ(u.X, 13);
  EXPECT_EQ(u.Y, 13);
  EXPECT_EQ(u.HEADING, 1);
  EXPECT_EQ(w.gs.unit(P1 + 100).X, 12);
  EXPECT_EQ(w.gs.unit(P1 + 100).Y, 12);
  // A hull lying diagonally from (13, 13) to (12, 12) also clips the two cells beside it, (12, 13)
  // and (13, 12), and each of these gets one half.
  EXPECT_EQ(engine::HullHalvesAt(w.gs, 12, 13).first.corner, 2);
  EXPECT_EQ(engine::HullHalvesAt(w.gs, 13, 12).first.corner, 4);
  int halves = 0;
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 20; ++y) halves += w.gs.overlayCell(x, y) != 0;
  EXPECT_EQ(halves, 2) << "the halves of the earlier steps are gone";
  // Back straight west: the halves go with the turn.
  w.gs.unit(P1).ACTED = 0;
  w.act(P1, 10, 13);
  halves = 0;
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 20; ++y) halves += w.gs.overlayCell(x, y) != 0;
  EXPECT_EQ(halves, 0);
}

TEST(UnitAction, CarrierLeavesThePlanesOnItsCell) {
  World w;
  w.put(P1, 73, 10, 10, 0);  // carrier, stern (9, 10)
  // Two planes landed on the carrier's cell: each keeps what it covers.
  for (int n : {P2, 60003}) {
    w.put(n, 80, 1, 1);
    // The plane was first put at (1, 1); its mark there must go, or it would be on the map twice.
    w.gs.cell(1, 1) = 0;
    w.stand(n, 10, 10);
  }
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
  w.act(P1, 12, 10);
  EXPECT_EQ(w.gs.unit(P1).X, 12);
  EXPECT_EQ(w.at(10, 10), 60003);
  // The stack is now plane on plane on sea: each unit remembers what lies beneath it, so the
  // carrier has to be taken out of the middle.
  EXPECT_EQ(w.gs.unit(60003).POZADINA, P2);
  EXPECT_EQ(game::decodeValue(w.gs.unit(P2).POZADINA).K, 0) << "the sea under the carrier, not the carrier";
  // One plane takes off again; the other stays.
  w.act(60003, 14, 14);
  EXPECT_EQ(w.at(10, 10), P2);
}

}  // namespace
