#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/radar.h"
#include "engine/reachable.h"
#include "engine/visibility.h"
#include "game/terrain.h"
#include "world.h"

using testing_world::World;

namespace {

using testing_world::P1, testing_world::P2, testing_world::E1, testing_world::E2;

struct DetectCase {
  int scanner, candidate;
  bool seen;
};
class DetectTest : public testing::TestWithParam<DetectCase> {};

TEST_P(DetectTest, WhoFindsWhom) {
  // No World is built here, so the catalogue is filled first; canDetect is asked about class
  // numbers, not unit numbers.
  game::FillCatalogue();
  const DetectCase c = GetParam();
  EXPECT_EQ(engine::canDetect(c.scanner, c.candidate), c.seen) << c.scanner << " scanning " << c.candidate;
}

INSTANTIATE_TEST_SUITE_P(Classes, DetectTest,
                         testing::Values(DetectCase{43, 13, true},    // destroyer with sonar, submarine
                                         DetectCase{63, 13, false},   // battleship without sonar
                                         DetectCase{82, 10, true},    // anti-submarine plane
                                         DetectCase{80, 83, true},    // fighter (air search) against a plane
                                         DetectCase{73, 86, true},    // carrier (air search)
                                         DetectCase{72, 86, true},    // anti-submarine carrier, not air search
                                         DetectCase{82, 86, true},    // anti-submarine naval plane
                                         DetectCase{43, 80, false},   // destroyer against a plane
                                         DetectCase{83, 80, true},    // naval plane (air search)
                                         DetectCase{82, 100, true},   // port artillery seen by a plane
                                         DetectCase{13, 100, false},  // but never by a submarine
                                         DetectCase{13, 43, true}));

// Both pairs stand side by side, so distance can't explain the miss. The second scan also shows
// that the target list and NewContact start afresh with each scan instead of keeping the first
// submarine.
TEST(Scan, SonarFindsTheSubmarineABattleshipMissesIt) {
  World w;
  w.put(P1, 43, 5, 5);
  w.put(E1, 13, 6, 5);
  w.put(P2, 63, 15, 15);
  w.put(E2, 13, 16, 15);
  w.fe.autoFire = false;
  engine::Scan(w.gs, P1, 1);
  ASSERT_EQ(w.gs.AODSTREL.count, 1);
  // The target list counts from slot 1.
  EXPECT_EQ(w.gs.AODSTREL.units[1], E1);
  EXPECT_EQ(w.gs.unit(E1).VID, 1);
  EXPECT_EQ(w.gs.NewContact, 1);
  EXPECT_EQ(w.fe.messages.at(0), "New contact: SU SU201");
  engine::Scan(w.gs, P2, 1);
  EXPECT_EQ(w.gs.AODSTREL.count, 0);
  EXPECT_EQ(w.gs.NewContact, 0);
  EXPECT_EQ(w.gs.unit(E2).VID, 0);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Scan, TwoCellEnemyIsListedOnceUnderItsOwnNumber) {
  World w;
  w.put(P1, 63, 10, 10);     // battleship, pattern 3 covers both cells
  w.put(E1, 53, 12, 10, 0);  // cruiser bow (12, 10), stern (11, 10)
  w.fe.autoFire = false;
  engine::Scan(w.gs, P1, 1);
  ASSERT_EQ(w.gs.AODSTREL.count, 1);
  EXPECT_EQ(w.gs.AODSTREL.units[1], E1);
  EXPECT_EQ(w.gs.unit(E1 + 100).VID, 1);
  EXPECT_EQ(w.fe.count(game::EventKind::MessageLine), 1);
  // Seen through the stern only.
  w.gs.unit(E1).VID = 0;
  w.gs.unit(E1 + 100).VID = 0;
  w.put(60003, 43, 10, 11);  // its 3 x 3 pattern holds the stern, not the bow
  engine::Scan(w.gs, 60003, 1);
  ASSERT_EQ(w.gs.AODSTREL.count, 1);
  EXPECT_EQ(w.gs.AODSTREL.units[1], E1);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

struct DigitCase {
  int oldDigit, scanner;
  bool land;
  int newDigit;
};
class DigitTest : public testing::TestWithParam<DigitCase> {};

// A terrain value packs the tile in the hundreds and above, the radar digit in the tens and the
// number of hull halves in the units. A sonar ship with air search missing, scanning land with
// digit 3, turns 37032 into 37042; tile and halves must survive.
TEST_P(DigitTest, RadarDigitRises) {
  World w;
  const DigitCase c = GetParam();
  w.put(P1, c.scanner, 3, 1);
  const int base = c.land ? 37000 : 500;
  w.gs.cell(5, 5) = static_cast<std::uint16_t>(base + c.oldDigit * 10 + 2);  // two hull halves kept
  engine::raiseRadarDigit(w.gs, 5, 5, P1);
  EXPECT_EQ(w.gs.cell(5, 5), base + c.newDigit * 10 + 2);
}

INSTANTIATE_TEST_SUITE_P(Rules, DigitTest,
                         testing::Values(DigitCase{0, 63, false, 1}, DigitCase{0, 43, false, 2},
                                         DigitCase{1, 43, false, 2}, DigitCase{1, 63, false, 1},
                                         DigitCase{2, 63, false, 2}, DigitCase{3, 63, true, 3},
                                         DigitCase{3, 43, true, 4}, DigitCase{4, 63, true, 4},
                                         DigitCase{0, 73, true, 3}, DigitCase{1, 73, true, 3},
                                         DigitCase{2, 73, true, 4}, DigitCase{0, 73, false, 1},
                                         DigitCase{0, 72, true, 2},   // sonar carrier without air search
                                         DigitCase{5, 63, false, 1},  // a reachable shading is dropped
                                         DigitCase{7, 63, false, 2}));

TEST(Scan, StandWithPatternFiveShadesThirtySevenCellsAndTheEndOfPhaseClearsThem) {
  World w(30, 30);
  w.put(P1, 73, 15, 15, 0);  // carrier, stern at (14, 15)
  w.act(P1, 15, 15);
  int shaded = 0;
  for (int x = 1; x <= 30; ++x)
    for (int y = 1; y <= 30; ++y) shaded += game::decodeValue(w.terrain(x, y)).T % 5 != 0;
  EXPECT_EQ(shaded, 37);
  EXPECT_EQ(w.terrain(14, 15), 10) << "under the stern too";
  EXPECT_EQ(w.fe.count(game::EventKind::RangeCircle), 2) << "drawn by the scan, taken off after it";
  engine::Scan(w.gs, P1, 0);
  for (int x = 1; x <= 30; ++x)
    for (int y = 1; y <= 30; ++y) ASSERT_EQ(w.terrain(x, y), 0) << x << "," << y;
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Scan, ScanOverAShadedCellRemovesTheShading) {
  World w;
  w.put(P1, 43, 10, 10);
  engine::ReachableArea(w.gs, P1, 0);
  ASSERT_GE(game::decodeValue(w.gs.cell(11, 10)).T, 5);
  engine::Scan(w.gs, P1, 1);
  // The shading goes and the destroyer's digit 2 takes its place, giving 20. Cell (13, 10) is
  // within speed 3 but outside the 3 x 3 pattern.
  EXPECT_EQ(w.gs.cell(11, 10), 20);
  EXPECT_GE(game::decodeValue(w.gs.cell(13, 10)).T, 5) << "outside the pattern it stays";
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Visibility, MarkerStaysWhereTheSubmarineWasSeenAndIsRestored) {
  World w;
  w.gs.cell(12, 10) = 1500;  // a place marker (decoration) under the submarine
  w.put(E1, 13, 12, 10);
  w.gs.unit(E1).VID = 1;
  engine::ContactsGoDark(w.gs);
  EXPECT_EQ(w.gs.unit(E1).VID, 0);
  // The marker's tile is 5 + 43 = 48, stored as 4800 in the submarine's POZADINA because the
  // submarine still covers the cell. The LastSeen slot keeps the covered tile, 1500 / 100 = 15,
  // for the restoring.
  EXPECT_EQ(w.gs.unit(E1).POZADINA, (5 + 43) * 100);
  ASSERT_EQ(w.gs.LastSeen.count(), 1);
  EXPECT_EQ(w.gs.LastSeen.slots[1].X, 12);
  EXPECT_EQ(w.gs.LastSeen.slots[1].tile, 15);
  // In the enemy phase the submarine moves on; the marker stays behind.
  w.act(E1, 14, 10);
  EXPECT_EQ(w.gs.unit(E1).X, 14);
  EXPECT_EQ(w.gs.cell(12, 10), 4800);
  // A player unit comes to rest on the marker during the next player phase.
  w.put(P1, 43, 11, 10);
  w.fe.autoFire = false;
  w.act(P1, 12, 10);
  ASSERT_EQ(w.gs.unit(P1).X, 12);
  // The marker now lies in the destroyer's POZADINA. Dividing by 100 leaves out the radar digit
  // that its own scan added.
  EXPECT_EQ(w.gs.unit(P1).POZADINA / 100, 48);
  engine::ContactsGoDark(w.gs);  // the end of that player phase
  // The old tile has to come back through the unit standing on the cell, not through the cell
  // itself, which holds the unit's number.
  EXPECT_EQ(w.gs.unit(P1).POZADINA / 100, 15);
  EXPECT_EQ(w.gs.LastSeen.count(), 0) << "the submarine, out of the destroyer's reach, was not seen again";
  EXPECT_EQ(w.gs.unit(E1).VID, 0);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Visibility, UnitInAPortGoesDarkWithoutMarkerPlanesAndArtilleryStaySeen) {
  World w;
  w.gs.cell(5, 5) = game::kComputerPort;
  w.put(E1, 43, 5, 5);
  w.put(E2, 86, 8, 8);
  w.put(60203, 103, 12, 12);
  w.put(60204, 93, 15, 15);  // auxiliaries have no marker
  // Four contacts, two outcomes: the ship in port and the auxiliary go dark but leave their
  // terrain unmarked, while the plane and the artillery keep VID at 1. No LastSeen slot is used in
  // either case.
  for (int n : {E1, E2, 60203, 60204}) w.gs.unit(n).VID = 1;
  engine::ContactsGoDark(w.gs);
  EXPECT_EQ(w.gs.unit(E1).VID, 0);
  EXPECT_EQ(w.gs.unit(E1).POZADINA, game::kComputerPort);
  EXPECT_EQ(w.gs.unit(E2).VID, 1);
  EXPECT_EQ(w.gs.unit(60203).VID, 1);
  EXPECT_EQ(w.gs.unit(60204).VID, 0);
  EXPECT_EQ(w.gs.unit(60204).POZADINA, 0);
  EXPECT_EQ(w.gs.LastSeen.count(), 0);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

// Going dark may only flip the visible flag of the halves. Their entries and the count in the
// units digit must stay, since movement relies on them to block the diagonal between bow and
// stern.
TEST(Visibility, DarkDiagonalShipKeepsItsHiddenHullHalves) {
  World w;
  w.put(E1, 53, 11, 11, 1);  // hidden: halves placed hidden
  EXPECT_FALSE(engine::HullHalvesAt(w.gs, 10, 11).first.visible);
  engine::RevealContact(w.gs, E1);
  EXPECT_TRUE(engine::HullHalvesAt(w.gs, 10, 11).first.visible);
  EXPECT_TRUE(engine::HullHalvesAt(w.gs, 11, 10).first.visible);
  EXPECT_EQ(w.terrain(10, 11) % 10, 1);
  engine::ContactsGoDark(w.gs);
  const auto h = engine::HullHalvesAt(w.gs, 10, 11);
  EXPECT_NE(h.first.entry, 0);
  EXPECT_FALSE(h.first.visible);
  EXPECT_EQ(w.terrain(10, 11) % 10, 1);
  EXPECT_EQ(w.gs.unit(E1).POZADINA / 100, 13 + 43) << "cruiser marker";
  EXPECT_EQ(w.gs.unit(E1 + 100).POZADINA, 0) << "no marker under the second cell";
  w.put(P1, 43, 11, 10);
  // Speed 1 leaves only the direct diagonal step to (10, 11); with more speed the way round the
  // ship would reach the cell and hide the refusal.
  w.gs.unit(P1).SPEED = 1;
  EXPECT_FALSE(engine::ReachableArea(w.gs, P1, 1).at(10, 11));
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Visibility, RevealGivesOneMessageAndLiftsTheSelectedCircleAroundIt) {
  World w;
  w.put(P1, 43, 5, 5);
  w.gs.GMARKobj = P1;
  w.put(E1, 43, 6, 6);
  engine::RevealContact(w.gs, E1);
  engine::RevealContact(w.gs, E1);
  EXPECT_EQ(w.fe.messages, std::vector<std::string>{"New contact: DE DE201"});
  EXPECT_EQ(w.fe.count(game::EventKind::RangeCircle), 2);
}

}  // namespace
