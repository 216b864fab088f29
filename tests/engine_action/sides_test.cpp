// Orders carry their side: side 2's Act moves only side 2's units, every
// click order is side 1's, and an order for the other side changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/enemy_phase.h"
#include "engine/orders.h"
#include "engine/radar.h"
#include "game/state_digest.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "world.h"

using engine::Order;
using engine::OrderKind;
using engine::Refusal;
using testing_world::World;

namespace {

using testing_world::P1, testing_world::P2, testing_world::E1, testing_world::E2;

constexpr std::uint8_t S1 = game::kSide1, S2 = game::kSide2;

struct WrongSide {
  std::string what;
  Order order;
  Refusal want;
};

TEST(Sides, OrdersForTheOtherSideAreRefusedAndChangeNothing) {
  World w;
  w.put(P1, 43, 5, 5);
  w.put(P2, 83, 6, 6);
  w.put(E1, 43, 10, 10);
  w.put(E2, 83, 12, 12);
  w.gs.GMARKobj = P1;
  const std::vector<WrongSide> table = {
      {"side 1 acts for a computer ship",
       {.kind = OrderKind::Act, .unit = E1, .x = 11, .y = 10, .side = S1},
       Refusal::WrongSide},
      {"side 1 acts for its own ship",
       {.kind = OrderKind::Act, .unit = P1, .x = 6, .y = 5, .side = S1},
       Refusal::WrongSide},
      {"side 2 acts for a player ship",
       {.kind = OrderKind::Act, .unit = P1, .x = 6, .y = 5, .side = S2},
       Refusal::WrongSide},
      {"side 2 acts for a player plane",
       {.kind = OrderKind::Act, .unit = P2, .x = 6, .y = 5, .side = S2},
       Refusal::WrongSide},
      {"side 2 moves the selected player ship",
       {.kind = OrderKind::Move, .unit = P1, .x = 6, .y = 5, .side = S2},
       Refusal::WrongSide},
      {"side 2 selects", {.kind = OrderKind::Select, .unit = P1, .side = S2}, Refusal::WrongSide},
      {"side 2 stands", {.kind = OrderKind::Stand, .unit = P1, .side = S2}, Refusal::WrongSide},
      {"side 2 fires", {.kind = OrderKind::Fire, .x = 10, .y = 10, .side = S2}, Refusal::WrongSide},
      {"side 2 ends the mission", {.kind = OrderKind::EndMission, .side = S2}, Refusal::WrongSide},
      {"side 2 places a plane",
       {.kind = OrderKind::PlacePlane, .unit = P2, .x = 3, .y = 3, .side = S2},
       Refusal::WrongSide},
      {"side 2 picks the next unit", {.kind = OrderKind::NextUnit, .side = S2}, Refusal::WrongSide},
      {"a side of its own", {.kind = OrderKind::Act, .unit = E1, .x = 11, .y = 10, .side = 3}, Refusal::WrongSide},
      {"side 0", {.kind = OrderKind::Select, .unit = P1, .side = 0}, Refusal::WrongSide},
      {"side 2's END TURN while the computer plays it", {.kind = OrderKind::EndTurn, .side = S2}, Refusal::WrongMode},
      {"side 1 stands a computer ship", {.kind = OrderKind::Stand, .unit = E1}, Refusal::NotSelected},
      {"side 1 selects a computer ship", {.kind = OrderKind::Select, .unit = E1}, Refusal::NoUnit},
      {"side 2 acts for no unit", {.kind = OrderKind::Act, .unit = 0, .side = S2}, Refusal::NoUnit},
      {"side 2 acts for a second cell", {.kind = OrderKind::Act, .unit = E1 + 100, .side = S2}, Refusal::NoUnit},
      {"side 2 acts for a unit not in play", {.kind = OrderKind::Act, .unit = E2 + 5, .side = S2}, Refusal::NoUnit},
      {"side 2 acts off the map", {.kind = OrderKind::Act, .unit = E1, .x = 21, .y = 10, .side = S2}, Refusal::OffMap},
      {"side 2 acts at a negative cell",
       {.kind = OrderKind::Act, .unit = E1, .x = -1, .y = 10, .side = S2},
       Refusal::OffMap},
  };
  const std::uint64_t before = game::StateDigest(w.gs);
  for (const WrongSide& c : table) {
    EXPECT_EQ(engine::apply(w.gs, c.order).refusal, c.want) << c.what;
    EXPECT_EQ(game::StateDigest(w.gs), before) << c.what;
  }
}

TEST(Sides, SideTwosActMovesItsShipOnceAPhase) {
  World w;
  w.put(P1, 43, 2, 2);
  w.put(E1, 43, 10, 10);
  const Order go{.kind = OrderKind::Act, .unit = E1, .x = 12, .y = 10, .side = S2};
  ASSERT_EQ(engine::apply(w.gs, go).refusal, Refusal::None);
  EXPECT_EQ(w.gs.unit(E1).X, 12);
  EXPECT_EQ(w.gs.unit(E1).ACTED, 1);
  EXPECT_EQ(w.gs.cell(12, 10), E1);
  const std::uint64_t after = game::StateDigest(w.gs);
  EXPECT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E1, .x = 14, .y = 10, .side = S2}).refusal,
            Refusal::NoUnit)
      << "it has acted";
  EXPECT_EQ(game::StateDigest(w.gs), after);
  w.gs.unit(E1).ALIVE = 0;
  w.gs.unit(E1).ACTED = 0;
  EXPECT_EQ(engine::apply(w.gs, go).refusal, Refusal::NoUnit) << "a sunk ship gives no orders";
}

TEST(Sides, SideTwosPlaneStrikesAroundTheOrderedCell) {
  World w;
  w.put(P1, 43, 2, 2);
  w.put(E2, 83, 10, 10);
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E2, .x = 13, .y = 11, .side = S2}).refusal,
            Refusal::None);
  EXPECT_EQ(w.gs.unit(E2).X3, 13);
  EXPECT_EQ(w.gs.unit(E2).Y3, 11);
  EXPECT_EQ(w.gs.unit(E2).X, 10) << "a plane strikes without moving";
  EXPECT_EQ(w.gs.unit(E2).ACTED, 1);
}

}  // namespace

namespace {

// Side 1's view as the game itself holds it: the radar digit of every cell
// and every unit's VID.
std::vector<int> side1View(const game::GameState& gs) {
  std::vector<int> v;
  for (int x = 1; x <= gs.MapW; ++x)
    for (int y = 1; y <= gs.MapH; ++y) v.push_back(game::DecodeCell(gs, x, y).T);
  for (int n = game::kFirstUnit; n <= game::kLastUnit; ++n) v.push_back(gs.unit(n).VID);
  return v;
}

TEST(Sides, SideTwoSeesWhatItsScansFindInItsOwnLayer) {
  World w;
  w.put(P1, 53, 12, 10);  // a cruiser: two cells, both in the pattern
  w.put(P2, 43, 2, 18);   // far off
  w.put(E1, 43, 10, 10);
  w.gs.unit(E1).PALJBA = 0;  // it looks without shooting
  const std::vector<int> before = side1View(w.gs);
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E1, .x = 10, .y = 10, .side = S2}).refusal,
            Refusal::None);

  const game::SideView& view = w.gs.side2View;
  EXPECT_TRUE(view.sees(P1));
  EXPECT_TRUE(view.sees(P1 + game::kSecondCellOffset));
  EXPECT_FALSE(view.sees(P2));
  EXPECT_FALSE(view.sees(E1)) << "a side sees the other side's units only";
  EXPECT_GT(view.radarAt(10, 10), 0);
  EXPECT_GT(view.radarAt(11, 10), 0);
  EXPECT_EQ(view.radarAt(2, 18), 0);
  EXPECT_EQ(side1View(w.gs), before) << "side 2's scan leaves side 1's view as it was";

  // Neither the digest nor a one-player saved game holds side 2's view.
  auto without = std::make_unique<game::GameState>(w.gs);
  without->side2View = game::SideView{};
  EXPECT_EQ(game::StateDigest(*without), game::StateDigest(w.gs));

  // At the end of its phase the ship goes out of sight behind a marker of its class.
  engine::endEnemyPhase(w.gs);
  EXPECT_FALSE(view.sees(P1));
  EXPECT_FALSE(view.sees(P1 + game::kSecondCellOffset));
  EXPECT_EQ(view.radarAt(10, 10), 0);
  EXPECT_EQ(view.markers, (std::vector<game::SideView::Marker>{{12, 10, 53, P1}}));
  EXPECT_EQ(side1View(w.gs), before);

  // The next phase's scan finds it again; the old marker goes at the phase's end.
  w.gs.unit(E1).ACTED = 0;
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E1, .x = 10, .y = 10, .side = S2}).refusal,
            Refusal::None);
  EXPECT_TRUE(view.sees(P1));
  engine::endEnemyPhase(w.gs);
  EXPECT_EQ(view.markers, (std::vector<game::SideView::Marker>{{12, 10, 53, P1}}));
}

// A submarine hides from a scanner without sonar in side 2's view as in side 1's.
TEST(Sides, SideTwosScanDetectsByTheSameRules) {
  World w;
  w.put(P1, 13, 11, 10);
  w.put(E1, 20, 10, 10);
  w.gs.unit(E1).PALJBA = 0;
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E1, .x = 10, .y = 10, .side = S2}).refusal,
            Refusal::None);
  EXPECT_EQ(w.gs.side2View.sees(P1), engine::canDetect(20, 13));
  EXPECT_EQ(w.gs.side2View.radarAt(11, 10), game::HasSonar(20) ? 2 : 1);
}

}  // namespace

namespace {

// A person plays side 2: its phase runs on its orders.
void personsPhase(World& w) {
  w.gs.side2 = game::GameState::Controller::Person;
  w.gs.side2Waiting = true;
}

TEST(Sides, APersonOnSideTwoAimsItsUnitsFire) {
  World w;
  w.put(P1, 43, 11, 10);
  w.put(P2, 43, 3, 3);
  w.put(E1, 43, 10, 10);
  w.put(E2, 43, 15, 15);
  personsPhase(w);
  w.gs.unit(E1).PALJBA = 2;
  const int armour = w.gs.unit(P1).OKLOP;
  ASSERT_GE(armour, 3);
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E1, .x = 10, .y = 10, .side = S2}).refusal,
            Refusal::None);
  ASSERT_TRUE(engine::awaitingFire(w.gs)) << "the scan found side 1's ship: side 2's person aims";
  EXPECT_EQ(w.gs.action.unit, E1);
  EXPECT_EQ(w.gs.unit(P1).OKLOP, armour) << "no shot of the computer's choosing";
  EXPECT_TRUE(w.gs.side2View.sees(P1));

  const std::vector<WrongSide> whileAiming = {
      {"another unit acts", {.kind = OrderKind::Act, .unit = E2, .x = 15, .y = 15, .side = S2}, Refusal::WrongMode},
      {"side 2's END TURN", {.kind = OrderKind::EndTurn, .side = S2}, Refusal::WrongMode},
      {"a shot at an empty cell", {.kind = OrderKind::Fire, .x = 12, .y = 12, .side = S2}, Refusal::NoTarget},
      {"a shot at its own ship", {.kind = OrderKind::Fire, .x = 15, .y = 15, .side = S2}, Refusal::NoTarget},
      {"a shot at a ship the scan did not find",
       {.kind = OrderKind::Fire, .x = 3, .y = 3, .side = S2},
       Refusal::NoTarget},
      {"a shot off the map", {.kind = OrderKind::Fire, .x = 0, .y = 10, .side = S2}, Refusal::OffMap},
      {"a repair", {.kind = OrderKind::Repair, .unit = E2, .side = S2}, Refusal::WrongMode},
      {"side 1 fires", {.kind = OrderKind::Fire, .x = 10, .y = 10}, Refusal::WrongMode},
      {"side 1 holds fire", {.kind = OrderKind::HoldFire}, Refusal::WrongMode},
  };
  const std::uint64_t before = game::StateDigest(w.gs);
  for (const WrongSide& c : whileAiming) {
    EXPECT_EQ(engine::apply(w.gs, c.order).refusal, c.want) << c.what;
    EXPECT_EQ(game::StateDigest(w.gs), before) << c.what;
  }

  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Fire, .x = 11, .y = 10, .side = S2}).refusal, Refusal::None);
  EXPECT_EQ(w.gs.unit(P1).OKLOP, armour - 1);
  EXPECT_TRUE(engine::awaitingFire(w.gs)) << "one fire point left";
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Fire, .x = 11, .y = 10, .side = S2}).refusal, Refusal::None);
  EXPECT_EQ(w.gs.unit(P1).OKLOP, armour - 2);
  EXPECT_FALSE(engine::awaitingFire(w.gs)) << "out of fire points: the action is over";
  EXPECT_FALSE(w.gs.side2Aims);
  EXPECT_EQ(w.gs.action.unit, 0);
  EXPECT_EQ(w.gs.AGONIC.count, 1) << "the target goes on the hunt list, as the computer's do";
  // The next unit's orders come again.
  EXPECT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E2, .x = 15, .y = 15, .side = S2}).refusal,
            Refusal::None);
}

TEST(Sides, APersonOnSideTwoMayHoldFireAndEndsItsPhaseByTheComputersFire) {
  World w;
  w.put(P1, 43, 11, 10);
  w.put(E1, 43, 10, 10);
  w.put(E2, 43, 12, 10);
  personsPhase(w);
  const int armour = w.gs.unit(P1).OKLOP;
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Act, .unit = E1, .x = 10, .y = 10, .side = S2}).refusal,
            Refusal::None);
  ASSERT_TRUE(engine::awaitingFire(w.gs));
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::HoldFire, .side = S2}).refusal, Refusal::None);
  EXPECT_FALSE(engine::awaitingFire(w.gs));
  EXPECT_EQ(w.gs.unit(P1).OKLOP, armour);
  EXPECT_EQ(engine::apply(w.gs, {.kind = OrderKind::HoldFire, .side = S2}).refusal, Refusal::WrongMode);
  // END TURN: the units still to act stand, scan and fire as the computer's do.
  w.gs.unit(E2).PALJBA = 1;
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::EndTurn, .side = S2}).refusal, Refusal::None);
  EXPECT_FALSE(engine::awaitingFire(w.gs));
  EXPECT_EQ(w.gs.unit(P1).OKLOP, armour - 1);
  EXPECT_TRUE(w.gs.side2PhaseOver);
}

TEST(Sides, APersonOnSideTwoRepairsBesideItsOwnAuxiliary) {
  World w;
  w.put(P1, 43, 2, 2);
  w.put(P2, 90, 9, 9);  // side 1's auxiliary serves side 1 only
  w.put(E1, 43, 10, 10);
  personsPhase(w);
  w.gs.unit(E1).OKLOP = 1;
  EXPECT_EQ(engine::apply(w.gs, {.kind = OrderKind::Repair, .unit = E1, .side = S2}).refusal, Refusal::NotAvailable);
  w.put(E2, 90, 11, 10);
  EXPECT_EQ(engine::apply(w.gs, {.kind = OrderKind::Repair, .unit = P1, .side = S2}).refusal, Refusal::WrongSide);
  ASSERT_EQ(engine::apply(w.gs, {.kind = OrderKind::Repair, .unit = E1, .side = S2}).refusal, Refusal::None);
  EXPECT_EQ(w.gs.unit(E1).OKLOP, std::min<int>(3, game::ClassOf(43).Armor));
  EXPECT_EQ(w.gs.unit(E1).ACTED, 1);
  EXPECT_EQ(engine::apply(w.gs, {.kind = OrderKind::Repair, .unit = E1, .side = S2}).refusal, Refusal::NotAvailable)
      << "once a phase";
  // The computer's side 2 gives no such order.
  w.gs.side2 = game::GameState::Controller::Computer;
  w.gs.unit(E1).ACTED = 0;
  EXPECT_EQ(engine::apply(w.gs, {.kind = OrderKind::Repair, .unit = E1, .side = S2}).refusal, Refusal::WrongSide);
}

}  // namespace
