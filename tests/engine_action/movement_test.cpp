#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/movement.h"
#include "engine/path.h"
#include "engine/reachable.h"
#include "game/terrain.h"
#include "world.h"

using testing_world::World;

namespace {

using testing_world::P1, testing_world::P2, testing_world::E1;

struct ClampCase {
  int orderX, orderY, wantX, wantY;
};

class ClampTest : public testing::TestWithParam<ClampCase> {};

// A destroyer of speed 3 at (10, 10): the far axis goes to the box edge, the
// other moves half way, even when that half lies within reach.
TEST_P(ClampTest, OrderIsClampedToTheRangeBox) {
  World w;
  w.put(P1, 43, 10, 10);
  const ClampCase c = GetParam();
  EXPECT_EQ(engine::clampOrder(w.gs, P1, c.orderX, c.orderY), (engine::Cell{c.wantX, c.wantY}));
}

INSTANTIATE_TEST_SUITE_P(Examples, ClampTest,
                         testing::Values(ClampCase{20, 12, 13, 11}, ClampCase{11, 20, 10, 13},
                                         ClampCase{20, 20, 13, 13}, ClampCase{12, 9, 12, 9}, ClampCase{1, 10, 7, 10},
                                         ClampCase{10, 1, 10, 7}, ClampCase{3, 19, 7, 13}));

TEST(UnitAction, FarOrderMovesToTheClampedTarget) {
  World w;
  w.put(P1, 43, 10, 10);
  w.act(P1, 20, 12);
  EXPECT_EQ(w.gs.unit(P1).X, 13);
  EXPECT_EQ(w.gs.unit(P1).Y, 11);
  EXPECT_EQ(w.at(13, 11), P1);
  EXPECT_EQ(w.at(10, 10), 0);
  EXPECT_EQ(w.gs.unit(P1).X2, 0);
  EXPECT_EQ(w.gs.unit(P1).ACTED, 1);
  // The move sound is the class number; 18 ms between the three steps.
  EXPECT_EQ(w.fe.named(game::EventKind::Sound).at(0).value, 43);
  int shortWaits = 0;
  for (const auto& c : w.fe.named(game::EventKind::Pause)) shortWaits += c.value == 18;
  EXPECT_EQ(shortWaits, 2);
}

TEST(Reachable, HiddenEnemyBlocksTheMoveButIsShaded) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(E1, 3, 11, 10);  // hidden transporter next to it
  const engine::ReachableGrid grid = engine::ReachableArea(w.gs, P1, 1);
  EXPECT_FALSE(grid.at(11, 10));
  EXPECT_TRUE(grid.at(12, 10));

  engine::ReachableArea(w.gs, P1, 0);
  EXPECT_GE(game::decodeValue(w.gs.unit(E1).POZADINA).T, 5) << "the shading shows the hidden unit's cell";
  EXPECT_EQ(w.at(11, 10), E1);
  EXPECT_GE(game::decodeValue(w.gs.cell(13, 13)).T, 5);
  EXPECT_LT(game::decodeValue(w.gs.cell(14, 10)).T, 5);

  // Once visible the enemy is no longer offered.
  engine::ClearReachableShading(w.gs, P1);
  EXPECT_EQ(w.gs.unit(E1).POZADINA, 0);
  EXPECT_EQ(w.gs.cell(13, 13), 0);
  w.gs.unit(E1).VID = 1;
  engine::ReachableArea(w.gs, P1, 0);
  EXPECT_LT(game::decodeValue(w.gs.unit(E1).POZADINA).T, 5);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(UnitAction, OrderOntoAHiddenEnemyEndsOnTheNearestReachableCell) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(E1, 3, 13, 10);
  w.fe.autoFire = false;
  w.act(P1, 13, 10);
  // Searched around (13, 10): dx from -1 (|3 + 1| is beyond reach, so no +1), dy from -1.
  EXPECT_EQ(w.gs.unit(P1).X, 12);
  EXPECT_EQ(w.gs.unit(P1).Y, 9);
  EXPECT_EQ(w.at(13, 10), E1);
}

TEST(Reachable, ShipsStayOffLandPlanesFlyOver) {
  World w;
  for (int y = 1; y <= 20; ++y) w.land(12, y);
  w.put(P1, 43, 10, 10);
  w.put(P2, 80, 10, 5);
  EXPECT_FALSE(engine::ReachableArea(w.gs, P1, 1).at(12, 10));
  EXPECT_FALSE(engine::ReachableArea(w.gs, P1, 1).at(13, 10));
  EXPECT_TRUE(engine::ReachableArea(w.gs, P2, 1).at(12, 5));
  w.act(P1, 13, 10);
  EXPECT_EQ(w.gs.unit(P1).X, 11);
  w.act(P2, 14, 5);
  EXPECT_EQ(w.gs.unit(P2).X, 14);
  EXPECT_EQ(w.gs.unit(P2).X3, 10) << "the plane remembers where it took off";
  EXPECT_EQ(w.gs.unit(P2).Y3, 5);
}

TEST(UnitAction, TwoCellShipStraightMove) {
  World w;
  w.put(P1, 50, 5, 10, 0);  // light cruiser, stern at (4, 10)
  w.act(P1, 8, 10);
  const auto& bow = w.gs.unit(P1);
  const auto& stern = w.gs.unit(P1 + 100);
  EXPECT_EQ(bow.X, 8);
  EXPECT_EQ(stern.X, 7) << "the stern stands where the bow was after step 2";
  EXPECT_EQ(stern.Y, 10);
  EXPECT_EQ(stern.HEADING, 0);
  EXPECT_EQ(w.at(7, 10), P1 + 100);
  EXPECT_EQ(w.at(4, 10), 0);
  EXPECT_EQ(w.at(5, 10), 0);
  // Both cells' steps move a minimap dot: three each.
  EXPECT_EQ(w.fe.count(game::EventKind::UnitMoved), 6);
}

TEST(Reachable, ShipCannotBackIntoItsStern) {
  World w;
  w.put(P1, 50, 5, 10, 0);
  EXPECT_FALSE(engine::ReachableArea(w.gs, P1, 1).at(4, 10));
  w.act(P1, 4, 10);
  EXPECT_NE(w.gs.unit(P1).X, 4);
}

TEST(HullHalves, TurningFromHeadingOneToThreeMovesTheHalves) {
  World w;
  w.put(P1, 50, 10, 10, 1);  // bow (10, 10), stern (9, 9)
  // A visible player half: row HULL 2, corner + 4, in the first slot (hundreds).
  EXPECT_EQ(w.gs.overlayCell(9, 10), 2600);
  EXPECT_EQ(w.gs.overlayCell(10, 9), 2800);
  EXPECT_EQ(w.terrain(9, 10) % 10, 1);
  EXPECT_EQ(w.terrain(10, 9) % 10, 1);

  engine::OneStep(w.gs, P1, 10, 10, 9, 11, 3);
  engine::OneStep(w.gs, P1 + 100, 9, 9, 10, 10, 3);
  EXPECT_EQ(w.gs.overlayCell(10, 9), 0);
  EXPECT_EQ(w.terrain(10, 9), 0);
  EXPECT_EQ(w.gs.overlayCell(9, 10), 2700);
  EXPECT_EQ(w.gs.overlayCell(10, 11), 2500);
  EXPECT_EQ(w.terrain(9, 10) % 10, 1);
  EXPECT_EQ(w.terrain(10, 11) % 10, 1);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(HullHalves, TwoShipsShareACellAndRemovingOneKeepsTheOther) {
  World w;
  w.put(P1, 50, 10, 10, 1);  // stern (9, 9): halves (9, 10) corner 2, (10, 9) corner 4
  w.put(P2, 53, 8, 10, 5);   // stern (9, 11): halves (8, 11) corner 2, (9, 10) corner 4
  auto h = engine::HullHalvesAt(w.gs, 9, 10);
  EXPECT_EQ(h.first.corner, 2);
  EXPECT_EQ(h.second.corner, 4);
  EXPECT_EQ(w.terrain(9, 10) % 10, 2);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());

  engine::RemoveHullHalves(w.gs, P1);
  h = engine::HullHalvesAt(w.gs, 9, 10);
  EXPECT_EQ(h.first.entry, 0);
  EXPECT_EQ(h.second.corner, 4);
  EXPECT_EQ(w.terrain(9, 10) % 10, 1);
  EXPECT_EQ(w.gs.overlayCell(10, 9), 0);
  // Placing it again fills the free slot.
  engine::PlaceHullHalves(w.gs, P1);
  EXPECT_EQ(w.terrain(9, 10) % 10, 2);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
  // Placing twice only replaces: the count stays.
  engine::PlaceHullHalves(w.gs, P1);
  EXPECT_EQ(w.terrain(9, 10) % 10, 2);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Reachable, DiagonalStepThroughAHiddenShipIsRefused) {
  World w;
  w.put(E1, 50, 11, 11, 1);  // hidden cruiser: bow (11, 11), stern (10, 10)
  w.put(P1, 43, 11, 10);     // on the flanking cell with the corner-4 half
  w.gs.unit(P1).SPEED = 1;
  // (10, 11) is the other flanking cell: the step (-1, +1) would pass between bow and stern.
  EXPECT_FALSE(engine::ReachableArea(w.gs, P1, 1).at(10, 11));
  EXPECT_TRUE(engine::ReachableArea(w.gs, P1, 1).at(12, 11));
  // The shading does not give the hidden ship away.
  engine::ReachableArea(w.gs, P1, 0);
  EXPECT_GE(game::decodeValue(w.terrain(10, 11)).T, 5);
  engine::ClearReachableShading(w.gs, P1);
  // Seen, the same ship refuses the shading too.
  w.gs.unit(E1).VID = 1;
  w.gs.unit(E1 + 100).VID = 1;
  engine::PlaceHullHalves(w.gs, E1);
  engine::ReachableArea(w.gs, P1, 0);
  EXPECT_LT(game::decodeValue(w.terrain(10, 11)).T, 5);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(UnitAction, DetourAroundADiagonalShip) {
  World w;
  w.put(E1, 50, 11, 11, 1);
  w.put(P1, 43, 11, 10);
  w.fe.autoFire = false;
  w.act(P1, 10, 11);
  EXPECT_EQ(w.gs.unit(P1).X, 10);
  EXPECT_EQ(w.gs.unit(P1).Y, 11);
  int steps = 0;
  for (const auto& c : w.fe.named(game::EventKind::UnitMoved)) steps += c.unit == P1;
  EXPECT_EQ(steps, 3) << "the direct diagonal step is refused, the way round takes three";
}

TEST(Path, StraightStepsComeBeforeDiagonalOnes) {
  World w;
  w.put(P1, 43, 10, 10);
  const auto grid = engine::ReachableArea(w.gs, P1, 1);
  // (11, 9) is one diagonal step away; (10, 8) two straight ones.
  auto p = engine::FindPath(w.gs, P1, {11, 9}, grid);
  ASSERT_EQ(p.count, 1);
  EXPECT_EQ(p.steps[0].heading, 7);
  p = engine::FindPath(w.gs, P1, {12, 8}, grid);
  ASSERT_EQ(p.count, 2);
  EXPECT_EQ(p.steps[0].heading, 7);
  EXPECT_EQ(p.steps[1].heading, 7);
  // (11, 7): in the third layer the straight step up from (11, 8) is tried
  // before the diagonal one from (10, 8), so the path ends straight.
  p = engine::FindPath(w.gs, P1, {11, 7}, grid);
  ASSERT_EQ(p.count, 3);
  EXPECT_EQ(p.steps[0].heading, 7);
  EXPECT_EQ(p.steps[1].heading, 6);
  EXPECT_EQ(p.steps[2].heading, 6);
}

TEST(Acceptable, EnemyShipsKeepOneCellOfWaterBetweenThem) {
  World w;
  w.put(E1, 43, 10, 10);
  w.put(60202, 43, 14, 10);
  w.put(60203, 20, 14, 12);  // a corvette does not mind
  EXPECT_FALSE(engine::Acceptable(w.gs, E1, 13, 10));
  EXPECT_TRUE(engine::Acceptable(w.gs, E1, 12, 10));
  EXPECT_TRUE(engine::Acceptable(w.gs, 60203, 14, 11));
  w.gs.unit(E1).STANJE = game::ToPort;
  EXPECT_TRUE(engine::Acceptable(w.gs, E1, 13, 10));
  w.gs.unit(E1).STANJE = 0;
  w.act(E1, 13, 10);
  EXPECT_EQ(w.gs.unit(E1).X, 12) << "the next cell west of the other ship";
}

}  // namespace
