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
