// The player's orders through engine::apply: a hand-written order list with
// its refusals, where a move really ends (the destination chosen before the
// path search), a plane's strike from where it flew, the group formation,
// plane basing, STAND and REPAIR.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/orders.h"
#include "engine/path.h"
#include "engine/reachable.h"
#include "game/terrain.h"
#include "world.h"

using engine::Order;
using engine::OrderKind;
using engine::Refusal;
using testing::ElementsAre;
using testing_world::World;

namespace {

using testing_world::P1, testing_world::P2, testing_world::P3, testing_world::E1, testing_world::E2;

Refusal apply(World& w, const Order& o) {
  const Refusal why = engine::apply(w.gs, o).refusal;
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty()) << engine::kindName(o.kind);
  return why;
}

// Port k of the player at (x, y) with land around it.
void ownPort(World& w, int k, int x, int y, int owner = game::PlayerSide) {
  w.gs.ports[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(x),
                                             static_cast<std::uint8_t>(y),
                                             static_cast<std::uint8_t>(owner),
                                             static_cast<std::uint8_t>(owner),
                                             0,
                                             2,
                                             0};
  if (w.gs.portCount() < k) w.gs.setPortCount(k);
  w.gs.cell(x, y) = owner == game::PlayerSide ? game::kPlayerPort : game::kComputerPort;
}

// A plane waiting in the air deployment panel.
void planeInPanel(World& w, int n, int cls) {
  w.put(n, cls, 1, 1);
  w.gs.cell(1, 1) = 0;
  w.gs.unit(n).X = w.gs.unit(n).Y = 0;
  w.gs.unit(n).POZADINA = 0;
}

struct Recorder : game::OrderSink {
  std::vector<std::string> log;
  void applied(const game::GameState&, const Order& o) override {
    log.push_back(std::string(engine::kindName(o.kind)));
  }
  void refused(const game::GameState&, const Order& o, Refusal why) override {
    log.push_back(std::string(engine::kindName(o.kind)) + " refused: " + std::string(engine::refusalText(why)));
  }
};

struct Step {
  Order order;
  Refusal want;
};

TEST(Orders, AHandWrittenOrderListWithItsRefusals) {
  World w;
  w.put(P1, 43, 5, 5);
  w.put(P2, 43, 5, 9);
  planeInPanel(w, P3, 83);
  w.put(E1, 43, 8, 5);  // hidden
  ownPort(w, 1, 15, 15);
  w.land(16, 16);
  Recorder recorder;
  w.gs.orderSink = &recorder;
  const std::vector<Step> steps = {
      {{.kind = OrderKind::Move, .unit = P1, .x = 7, .y = 5}, Refusal::NoUnit},  // nothing selected yet
      {{.kind = OrderKind::Select, .unit = E1}, Refusal::NoUnit},
      {{.kind = OrderKind::Select, .unit = P1}, Refusal::None},
      {{.kind = OrderKind::Move, .unit = P2, .x = 7, .y = 5}, Refusal::NotSelected},
      {{.kind = OrderKind::Move, .unit = P1, .x = 0, .y = 5}, Refusal::OffMap},
      {{.kind = OrderKind::Move, .unit = P1, .x = 15, .y = 14}, Refusal::NotReachable},
      {{.kind = OrderKind::Fire, .x = 8, .y = 5}, Refusal::WrongMode},
      {{.kind = OrderKind::Stand, .unit = P2}, Refusal::NotSelected},
      {{.kind = OrderKind::Repair, .unit = P1}, Refusal::NotAvailable},
      {{.kind = OrderKind::GroupMove, .x = 7, .y = 7}, Refusal::NoGroup},
      {{.kind = OrderKind::PlacePlane, .unit = P1, .x = 16, .y = 16}, Refusal::NoUnit},
      {{.kind = OrderKind::PlacePlane, .unit = P3, .x = 3, .y = 3}, Refusal::NoAirBase},
      {{.kind = OrderKind::PlacePlane, .unit = P3, .x = 16, .y = 16}, Refusal::None},
      {{.kind = OrderKind::PlacePlane, .unit = P3, .x = 16, .y = 16}, Refusal::NoUnit},
      {{.kind = OrderKind::Move, .unit = P1, .x = 8, .y = 5}, Refusal::None},  // its scan finds the ship
      {{.kind = OrderKind::Stand, .unit = P1}, Refusal::WrongMode},            // it waits for its target
      {{.kind = OrderKind::EndMission}, Refusal::WrongMode},
      {{.kind = OrderKind::Fire, .x = 8, .y = 5}, Refusal::None},
      {{.kind = OrderKind::Fire, .x = 8, .y = 5}, Refusal::None},  // its last fire point
      {{.kind = OrderKind::HoldFire}, Refusal::WrongMode},
      {{.kind = OrderKind::Select, .unit = P1}, Refusal::None},   // the turn cycle had chosen P2
      {{.kind = OrderKind::Stand, .unit = P1}, Refusal::NoUnit},  // it has acted
      {{.kind = OrderKind::Select, .unit = P2}, Refusal::None},
      {{.kind = OrderKind::Stand, .unit = P2}, Refusal::None},
      {{.kind = OrderKind::EndMission}, Refusal::None},
      {{.kind = OrderKind::EndMission}, Refusal::WrongMode},
  };
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(apply(w, steps[i].order), steps[i].want) << "step " << i << ": " << engine::kindName(steps[i].order.kind);
  EXPECT_EQ(w.gs.unit(P3).X, 16);
  EXPECT_EQ(w.gs.cell(16, 16), P3);
  EXPECT_EQ(w.gs.unit(P1).X, 7) << "ordered onto the hidden ship, it stops beside it";
  EXPECT_EQ(w.gs.unit(P2).X, 5);
  EXPECT_EQ(w.gs.unit(P2).ACTED, 1);
  EXPECT_EQ(w.gs.MissionResult, game::Aborted);
  EXPECT_EQ(w.fe.named(game::EventKind::Report).front().value, 54) << "the refused base shows message 54";
  // The watcher saw every order in turn, the two shots of the move's fire
  // phase right after the move that stopped for them.
  ASSERT_EQ(recorder.log.size(), steps.size());
  EXPECT_EQ(recorder.log[0], "move refused: no unit able to take the order");
  EXPECT_EQ(recorder.log[2], "select");
  EXPECT_EQ(recorder.log[11], "place plane refused: " + std::string(engine::refusalText(Refusal::NoAirBase)));
  EXPECT_THAT(
      std::vector<std::string>(recorder.log.begin() + 14, recorder.log.begin() + 22),
      ElementsAre("move", "stand refused: not in this order mode", "end mission refused: not in this order mode",
                  "fire", "fire", "hold fire refused: not in this order mode", "select",
                  "stand refused: no unit able to take the order"));
  w.gs.orderSink = nullptr;
}

TEST(Orders, RefusedOrdersChangeNothing) {
  World w;
  w.put(P1, 43, 5, 5);
  w.put(E1, 43, 9, 5);
  ASSERT_EQ(apply(w, {.kind = OrderKind::Select, .unit = P1}), Refusal::None);
  const game::GameState before = w.gs;
  EXPECT_EQ(apply(w, {.kind = OrderKind::Move, .unit = P1, .x = 15, .y = 15}), Refusal::NotReachable);
  EXPECT_EQ(apply(w, {.kind = OrderKind::Fire, .x = 9, .y = 5}), Refusal::WrongMode);
  EXPECT_EQ(apply(w, {.kind = OrderKind::Repair, .unit = P1}), Refusal::NotAvailable);
  EXPECT_EQ(std::memcmp(w.gs.units.data(), before.units.data(), sizeof(w.gs.units)), 0);
  EXPECT_EQ(w.gs.terrain, before.terrain);
}

// The destination of a far order, chosen before the path search: the far axis
// goes to the edge of the range box, the near one half way; with equal
// distances the column counts as the far axis. A one-unit group gives the far
// order (a right click on one unit only reaches shaded cells).
struct FarCase {
  int orderX, orderY, endX, endY;
};
class FarOrder : public testing::TestWithParam<FarCase> {};

TEST_P(FarOrder, EndsOnTheClampedTarget) {
  const FarCase c = GetParam();
  World w;
  w.put(P1, 43, 10, 10);  // speed 3
  ASSERT_EQ(apply(w, {.kind = OrderKind::SelectArea, .x = 10, .y = 10, .x2 = 10, .y2 = 10}), Refusal::None);
  ASSERT_EQ(apply(w, {.kind = OrderKind::GroupMove, .x = c.orderX, .y = c.orderY}), Refusal::None);
  EXPECT_EQ(w.gs.unit(P1).X, c.endX);
  EXPECT_EQ(w.gs.unit(P1).Y, c.endY);
}

INSTANTIATE_TEST_SUITE_P(Orders, FarOrder,
                         testing::Values(FarCase{20, 12, 13, 11}, FarCase{11, 20, 10, 13},
                                         FarCase{20, 20, 13, 13},  // diagonal, equal distances
                                         FarCase{4, 16, 7, 13},    // diagonal the other way
                                         FarCase{16, 4, 13, 7},    // and the third
                                         FarCase{10, 1, 10, 7},
                                         // Equal distances within twice the speed: which axis counts
                                         // as the far one decides the cell. The column does.
                                         FarCase{14, 14, 13, 12}, FarCase{6, 6, 7, 8}, FarCase{15, 5, 13, 8}));

// Which cells a move may end on: the player's units end next to anything;
// most computer ships keep one cell of water to every other computer unit.
struct AcceptCase {
  int unit, cls, neighbour, stanje;
  bool accepted;
};
class AcceptableCell : public testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptableCell, ForEachSide) {
  const AcceptCase c = GetParam();
  World w;
  w.put(c.unit, c.cls, 10, 10);
  w.gs.unit(c.unit).STANJE = static_cast<std::uint8_t>(c.stanje);
  w.put(c.neighbour, 43, 14, 10);
  EXPECT_EQ(engine::Acceptable(w.gs, c.unit, 13, 10), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Orders, AcceptableCell,
                         testing::Values(AcceptCase{P1, 43, E1, 0, true}, AcceptCase{P1, 43, P2, 0, true},
                                         AcceptCase{E1, 43, P1, 0, true}, AcceptCase{E1, 43, E2, 0, false},
                                         AcceptCase{E1, 43, E2, game::ToPort, true}, AcceptCase{E1, 20, E2, 0, true},
                                         AcceptCase{E1, 30, E2, 0, true}));

TEST(Orders, APlayerMoveEndsBesideTheEnemyItWasSentTo) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(E1, 43, 13, 10);
  w.gs.unit(E1).VID = 1;
  ASSERT_EQ(apply(w, {.kind = OrderKind::Select, .unit = P1}), Refusal::None);
  EXPECT_EQ(apply(w, {.kind = OrderKind::Move, .unit = P1, .x = 13, .y = 10}), Refusal::NotReachable)
      << "a visible enemy's cell takes no move order";
  EXPECT_EQ(apply(w, {.kind = OrderKind::Move, .unit = P1, .x = 12, .y = 10}), Refusal::None);
  EXPECT_EQ(w.gs.unit(P1).X, 12);
}

// A plane flies, then scans and fires from where it flew: the ship beside its
// take-off cell stays unseen, the one beside its target is found and hit.
TEST(Orders, APlayerPlaneStrikesFromWhereItFlew) {
  World w;
  w.put(P1, 83, 5, 5);  // naval plane: speed 6, range 1
  w.put(E1, 43, 12, 5);
  w.put(E2, 43, 4, 6);
  const int armour = w.gs.unit(E1).OKLOP;
  ASSERT_EQ(apply(w, {.kind = OrderKind::Select, .unit = P1}), Refusal::None);
  ASSERT_EQ(apply(w, {.kind = OrderKind::Move, .unit = P1, .x = 11, .y = 5}), Refusal::None);
  w.fe.answerFire();
  EXPECT_EQ(w.gs.unit(P1).X, 11);
  EXPECT_EQ(w.gs.unit(P1).X3, 5) << "the base it flew from";
  EXPECT_EQ(w.gs.unit(P1).Y3, 5);
  EXPECT_EQ(w.gs.unit(E1).VID, 1);
  EXPECT_LT(w.gs.unit(E1).OKLOP, armour);
  EXPECT_EQ(w.gs.unit(E2).VID, 0);
  EXPECT_EQ(w.gs.unit(E2).OKLOP, game::ClassOf(43).Armor);
}

// Records each unit's destination when the group's order is shown.
struct FormationFrontend : engine::ScriptedFrontend {
  using ScriptedFrontend::ScriptedFrontend;
  game::GameState* gs = nullptr;
  std::vector<std::array<int, 3>> shown;
  void on(const game::Event& e) override {
    ScriptedFrontend::on(e);
    if (e.kind != game::EventKind::GroupOrder || !shown.empty()) return;
    for (int n : gs->GroupList) shown.push_back({n, gs->unit(n).X2, gs->unit(n).Y2});
  }
};

// Units spread from column 2 to 10 (centre 6) sent to column 3 keep their
// offsets except where the map ends: the units from columns 2 and 3 both get
// column 3. The nearest moves first. Planes and units that acted are not picked.
TEST(Orders, AGroupKeepsItsFormationOnTheMap) {
  World w;
  FormationFrontend fe(w.gs);
  fe.gs = &w.gs;
  w.gs.frontend = &fe;
  w.put(P1, 43, 2, 10);
  w.put(P2, 43, 3, 10);
  w.put(P3, 43, 6, 10);
  w.put(60004, 43, 10, 10);
  w.put(60005, 83, 4, 10);  // a plane
  w.put(60006, 43, 5, 10);
  w.gs.unit(60006).ACTED = 1;
  ASSERT_EQ(apply(w, {.kind = OrderKind::SelectArea, .x = 10, .y = 10, .x2 = 2, .y2 = 10}), Refusal::None);
  EXPECT_THAT(w.gs.GroupList, ElementsAre(P1, P2, P3, 60004));
  EXPECT_EQ(w.gs.G_MOD_GRUPNI, game::GroupPicked);
  EXPECT_EQ(w.gs.unit(P1).SELECTED, 1);
  ASSERT_EQ(apply(w, {.kind = OrderKind::GroupMove, .x = 3, .y = 10}), Refusal::None);
  using D = std::array<int, 3>;
  EXPECT_THAT(fe.shown, ElementsAre(D{P2, 3, 10}, D{P1, 3, 10}, D{P3, 3, 10}, D{60004, 7, 10}));
  EXPECT_EQ(fe.count(game::EventKind::GroupOrder), 2) << "drawn, then erased";
  EXPECT_TRUE(w.gs.GroupList.empty());
  EXPECT_EQ(w.gs.G_MOD_GRUPNI, game::NoGroupPicked);
  EXPECT_EQ(w.gs.unit(60004).X, 7);
  for (int n : {P1, P2, P3, 60004}) EXPECT_EQ(w.gs.unit(n).ACTED, 1) << n;
  EXPECT_EQ(w.gs.unit(60005).ACTED, 0);
  w.gs.frontend = &w.fe;
}

// An offset that lands exactly on the map's last column or row is kept; one
// cell more and the unit goes to the destination's column or row itself.
// Units at columns 2 and 10 (centre 6) sent to column 16 get 12 and 20, and
// the same in rows.
TEST(Orders, AGroupOffsetOnTheMapsLastColumnOrRowIsKept) {
  struct Case {
    int mapSize;
    int farEnd;
  };
  for (const Case c : {Case{20, 20}, Case{19, 16}}) {
    for (const bool rows : {false, true}) {
      World w(c.mapSize, c.mapSize);
      FormationFrontend fe(w.gs);
      fe.gs = &w.gs;
      w.gs.frontend = &fe;
      auto at = [rows](int along) { return rows ? std::pair{5, along} : std::pair{along, 5}; };
      w.put(P1, 43, at(2).first, at(2).second);
      w.put(P2, 43, at(10).first, at(10).second);
      ASSERT_EQ(apply(w, {.kind = OrderKind::SelectArea, .x = 1, .y = 1, .x2 = c.mapSize, .y2 = c.mapSize}),
                Refusal::None);
      ASSERT_EQ(apply(w, {.kind = OrderKind::GroupMove, .x = at(16).first, .y = at(16).second}), Refusal::None);
      using D = std::array<int, 3>;
      const auto [nearX, nearY] = at(c.farEnd);
      const auto [farX, farY] = at(12);
      EXPECT_THAT(fe.shown, ElementsAre(D{P2, nearX, nearY}, D{P1, farX, farY}))
          << "map " << c.mapSize << (rows ? " rows" : " columns");
      w.gs.frontend = &w.fe;
    }
  }
}

// AddToGroup, one unit at a time, picks what a drag would pick: the first
// drops the selected unit, and a unit that acted, a plane, an enemy, a sunk
// ship or one already in the group is refused, as is any pick while a unit
// waits for its target. The group then moves as a dragged one does.
TEST(Orders, AddToGroupPicksUnitByUnitWhatADragWould) {
  World w;
  w.put(P1, 43, 2, 10);
  w.put(P2, 43, 15, 18);  // far apart: no view bounds a pick by unit
  w.put(P3, 43, 6, 10);
  w.put(60004, 83, 4, 4);  // a plane
  w.put(60005, 43, 5, 5);
  w.gs.unit(60005).ACTED = 1;
  w.put(60006, 43, 7, 7);
  w.gs.cell(7, 7) = 0;  // sunk
  w.gs.unit(60006) = game::UnitRecord{};
  w.put(E1, 43, 12, 12);
  w.gs.BrBROD = 6;
  ASSERT_EQ(apply(w, {.kind = OrderKind::Select, .unit = P3}), Refusal::None);
  ASSERT_EQ(w.gs.unit(P3).SELECTED, 1);
  EXPECT_EQ(engine::fleetToAct(w.gs), (std::vector<int>{P1, P2, P3}));
  EXPECT_EQ(engine::groupInArea(w.gs, 1, 1, 20, 20), (std::vector<int>{P1, P3, P2})) << "row by row";
  ASSERT_EQ(apply(w, {.kind = OrderKind::AddToGroup, .unit = P2}), Refusal::None);
  EXPECT_EQ(w.gs.unit(P3).SELECTED, 0) << "the single selection is dropped";
  EXPECT_EQ(w.gs.G_MOD_GRUPNI, game::GroupPicked);
  struct Case {
    int unit;
    Refusal why;
  };
  for (const Case c : {Case{60004, Refusal::NoUnit}, Case{60005, Refusal::NoUnit}, Case{60006, Refusal::NoUnit},
                       Case{E1, Refusal::NoUnit}, Case{P2, Refusal::NoUnit}, Case{0, Refusal::NoUnit},
                       Case{P1, Refusal::None}, Case{P3, Refusal::None}})
    EXPECT_EQ(apply(w, {.kind = OrderKind::AddToGroup, .unit = c.unit}), c.why) << c.unit;
  EXPECT_THAT(w.gs.GroupList, ElementsAre(P2, P1, P3));
  for (int n : {P1, P2, P3}) EXPECT_EQ(w.gs.unit(n).SELECTED, 1) << n;
  w.gs.cell(12, 12) = 0;  // no contact for the move
  w.gs.unit(E1) = game::UnitRecord{};
  ASSERT_EQ(apply(w, {.kind = OrderKind::GroupMove, .x = 10, .y = 14}), Refusal::None);
  for (int n : {P1, P2, P3}) EXPECT_EQ(w.gs.unit(n).ACTED, 1) << n;
  EXPECT_EQ(w.gs.G_MOD_GRUPNI, game::NoGroupPicked);
  EXPECT_EQ(apply(w, {.kind = OrderKind::AddToGroup, .unit = P1}), Refusal::NoUnit) << "it has acted";
  w.gs.unit(P1).ACTED = 0;
  w.gs.G_MOD_IGRE = game::AwaitingFireTarget;
  EXPECT_EQ(apply(w, {.kind = OrderKind::AddToGroup, .unit = P1}), Refusal::WrongMode);
  w.gs.G_MOD_IGRE = game::MovementOrders;
}

// The rules' drag and groupInArea pick the same units in the same order, 50 at most.
TEST(Orders, ADragPicksWhatGroupInAreaNames) {
  World w(40, 40);
  int n = game::kFirstUnit;
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 8; ++x) w.put(n++, 43, x, y);
  w.gs.BrBROD = static_cast<std::uint16_t>(n - game::kFirstUnit);
  const std::vector<int> named = engine::groupInArea(w.gs, 8, 8, 1, 1);
  ASSERT_EQ(named.size(), 50u);
  ASSERT_EQ(apply(w, {.kind = OrderKind::SelectArea, .x = 1, .y = 1, .x2 = 8, .y2 = 8}), Refusal::None);
  EXPECT_EQ(std::vector<int>(w.gs.GroupList.begin(), w.gs.GroupList.end()), named);
  EXPECT_EQ(engine::fleetToAct(w.gs).size(), 50u);
}

TEST(Orders, ADragOverNoUnitDropsEveryMark) {
  World w;
  w.put(P1, 43, 5, 5);
  w.gs.unit(P1).SELECTED = 1;
  w.gs.unit(P1).ACTED = 1;  // so the turn cycle chooses no unit to mark again
  EXPECT_EQ(apply(w, {.kind = OrderKind::SelectArea, .x = 9, .y = 9, .x2 = 9, .y2 = 9}), Refusal::None);
  EXPECT_TRUE(w.gs.GroupList.empty());
  EXPECT_EQ(w.gs.G_MOD_GRUPNI, game::NoGroupPicked);
  EXPECT_EQ(w.gs.unit(P1).SELECTED, 0);
}

// The air-base test: free land within 3 cells of one of the player's ports.
struct BaseCase {
  int x, y;
  Refusal want;
};
class PlaneBase : public testing::TestWithParam<BaseCase> {};

TEST_P(PlaneBase, OnlyFreeLandNearAnOwnPort) {
  const BaseCase c = GetParam();
  World w;
  ownPort(w, 1, 10, 10);
  ownPort(w, 2, 3, 17, game::ComputerSide);
  for (auto [x, y] : {std::pair{12, 12}, {14, 10}, {2, 16}, {11, 9}}) w.land(x, y);
  w.put(P2, 83, 11, 9);  // a plane based next to the port: the cell is taken
  planeInPanel(w, P1, 86);
  EXPECT_EQ(apply(w, {.kind = OrderKind::PlacePlane, .unit = P1, .x = c.x, .y = c.y}), c.want);
  if (c.want == Refusal::None) {
    EXPECT_EQ(w.gs.unit(P1).X, c.x);
    EXPECT_EQ(w.gs.unit(P1).POZADINA, game::kPlainLand);
    EXPECT_EQ(w.fe.count(game::EventKind::Report), 0);
  } else {
    EXPECT_EQ(w.gs.unit(P1).X, 0);
    EXPECT_EQ(w.gs.cell(c.x, c.y) == P1, false);
    ASSERT_EQ(w.fe.count(game::EventKind::Report), 1);
    EXPECT_EQ(w.fe.named(game::EventKind::Report)[0].value, 54);
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, PlaneBase,
                         testing::Values(BaseCase{12, 12, Refusal::None},
                                         BaseCase{14, 10, Refusal::NoAirBase},   // 4 cells away
                                         BaseCase{9, 9, Refusal::NoAirBase},     // sea
                                         BaseCase{11, 9, Refusal::NoAirBase},    // a unit stands there
                                         BaseCase{2, 16, Refusal::NoAirBase}));  // beside the computer's port

// The notice that a plane is already based on the cell comes only from a
// plane that has acted this turn and took off from there. A plane that has
// not acted and stands on the cell refuses the placement as any unit does,
// without the notice.
TEST(Orders, ABaseTakenByAPlaneThatHasNotActedIsRefusedWithoutTheNotice) {
  for (const bool acted : {false, true}) {
    World w;
    ownPort(w, 1, 10, 10);
    w.land(12, 12);
    w.land(12, 11);
    w.put(P2, 86, 12, 12);
    w.gs.unit(P2).X3 = 12;
    w.gs.unit(P2).Y3 = 12;
    if (acted) {
      // It flew off and comes back to its base at the end of the phase.
      w.gs.cell(12, 12) = w.gs.unit(P2).POZADINA;
      w.stand(P2, 12, 11);
      w.gs.unit(P2).ACTED = 1;
    }
    planeInPanel(w, P1, 86);
    EXPECT_EQ(apply(w, {.kind = OrderKind::PlacePlane, .unit = P1, .x = 12, .y = 12}), Refusal::NoAirBase) << acted;
    EXPECT_EQ(w.gs.unit(P1).X, 0);
    if (acted) {
      ASSERT_EQ(w.fe.count(game::EventKind::MessageBox), 1);
      EXPECT_EQ(w.fe.named(game::EventKind::MessageBox)[0].text, "You have already placed air unit here.");
    } else {
      EXPECT_EQ(w.fe.count(game::EventKind::MessageBox), 0);
    }
  }
}

TEST(Orders, StandScansWhereTheUnitIsAndIsRefusedOutsideTheMovementMode) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(E1, 43, 11, 11);
  ASSERT_EQ(apply(w, {.kind = OrderKind::Select, .unit = P1}), Refusal::None);
  ASSERT_GE(game::decodeValue(w.gs.cell(13, 13)).T, 5) << "shaded on selection";
  w.gs.G_MOD_IGRE = game::AwaitingFireTarget;
  EXPECT_EQ(apply(w, {.kind = OrderKind::Stand, .unit = P1}), Refusal::WrongMode);
  w.gs.G_MOD_IGRE = game::MovementOrders;
  w.gs.G_MOD_GRUPNI = game::GroupPicked;
  EXPECT_EQ(apply(w, {.kind = OrderKind::Stand, .unit = P1}), Refusal::WrongMode);
  w.gs.G_MOD_GRUPNI = game::NoGroupPicked;
  EXPECT_EQ(apply(w, {.kind = OrderKind::Stand, .unit = P1}), Refusal::None);
  EXPECT_EQ(w.gs.unit(P1).X, 10);
  EXPECT_EQ(w.gs.unit(P1).ACTED, 1);
  EXPECT_EQ(w.gs.cell(13, 13), 0) << "the shading is gone";
  EXPECT_EQ(w.gs.unit(E1).VID, 1) << "the scan found the ship beside it";
}

TEST(Orders, StandLetsAPlaneWithoutABasePass) {
  World w;
  planeInPanel(w, P1, 83);
  w.gs.GMARKobj = P1;
  EXPECT_EQ(apply(w, {.kind = OrderKind::Stand, .unit = P1}), Refusal::None);
  EXPECT_EQ(w.gs.unit(P1).ACTED, 1);
  EXPECT_EQ(w.gs.unit(P1).X, 0);
}

TEST(Orders, RepairBesideAnAuxiliary) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(P2, 93, 11, 10);
  const int full = game::ClassOf(43).Armor;
  ASSERT_EQ(apply(w, {.kind = OrderKind::Select, .unit = P1}), Refusal::None);
  EXPECT_EQ(apply(w, {.kind = OrderKind::Repair, .unit = P1}), Refusal::NotAvailable) << "nothing to repair";
  w.gs.unit(P1).OKLOP = static_cast<std::uint8_t>(full - 3);
  w.gs.G_MOD_GRUPNI = game::GroupPicked;
  EXPECT_EQ(apply(w, {.kind = OrderKind::Repair, .unit = P1}), Refusal::WrongMode);
  w.gs.G_MOD_GRUPNI = game::NoGroupPicked;
  EXPECT_EQ(apply(w, {.kind = OrderKind::Repair, .unit = P2}), Refusal::NotSelected);
  EXPECT_EQ(apply(w, {.kind = OrderKind::Repair, .unit = P1}), Refusal::None);
  EXPECT_GT(w.gs.unit(P1).OKLOP, full - 3);
  EXPECT_EQ(w.gs.unit(P1).ACTED, 1);
  ASSERT_EQ(apply(w, {.kind = OrderKind::Select, .unit = P1}), Refusal::None) << "the turn cycle had chosen P2";
  EXPECT_EQ(apply(w, {.kind = OrderKind::Repair, .unit = P1}), Refusal::NotAvailable) << "once a turn";
}

}  // namespace
