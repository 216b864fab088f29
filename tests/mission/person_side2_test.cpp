// Side 2 played by a person: the turn loop stops after side 1's phase and
// waits; side 2's Act orders and its END TURN come through mission::give, the
// computer opponent decides nothing, and each side waits while the other plays.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/orders.h"
#include "game/game_state.h"
#include "game/invariants.h"
#include "mission/mission.h"
#include "mission_world.h"

namespace {

using game::GameState;
using game::Order;
using game::OrderKind;
using game::Refusal;

// Side 1 ends its turn: every unit stands, no shot fired.
void side1EndsTurn(GameState& gs) {
  mission::give(gs, {.kind = OrderKind::EndTurn});
  while (engine::awaitingFire(gs)) mission::give(gs, {.kind = OrderKind::HoldFire});
}

std::vector<int> side2Units(const GameState& gs) {
  std::vector<int> units;
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n)
    if (gs.unit(n).ALIVE && gs.unit(n).X != 0) units.push_back(n);
  return units;
}

TEST(PersonOnSide2, TheTurnLoopWaitsForSideTwosOrdersAndItsEndTurn) {
  auto gs = missiontest::fresh();
  ASSERT_TRUE(mission::newMission(*gs, {1, game::CAPTAIN, 5, 0}).ok);
  gs->side2 = GameState::Controller::Person;
  mission::begin(*gs);
  ASSERT_EQ(gs->GVREME, 1);
  const Order early{.kind = OrderKind::EndTurn, .side = game::kSide2};
  EXPECT_EQ(engine::apply(*gs, early).refusal, Refusal::WrongMode) << "side 1's phase: side 2 waits";
  ASSERT_FALSE(side2Units(*gs).empty());
  const int first = side2Units(*gs).front();
  EXPECT_EQ(
      engine::apply(
          *gs,
          {.kind = OrderKind::Act, .unit = first, .x = gs->unit(first).X, .y = gs->unit(first).Y, .side = game::kSide2})
          .refusal,
      Refusal::WrongMode);

  std::map<int, int> states;
  for (int n : side2Units(*gs)) states[n] = gs->unit(n).STANJE;
  for (int turn = 1; turn <= 4 && !gs->MissionOver; ++turn) {
    SCOPED_TRACE(turn);
    side1EndsTurn(*gs);
    ASSERT_TRUE(gs->side2Waiting) << "side 1's phase is over: side 2's begins and waits";
    EXPECT_EQ(gs->GVREME, turn);
    EXPECT_EQ(engine::apply(*gs, {.kind = OrderKind::NextUnit}).refusal, Refusal::WrongMode) << "side 1 waits";
    // The person moves its first ship one cell on when it can, the rest stay.
    const std::vector<int> units = side2Units(*gs);
    const int n = units.front();
    const game::UnitRecord& u = gs->unit(n);
    const int toX = u.X > 1 ? u.X - 1 : u.X + 1;
    const engine::OrderResult r =
        mission::give(*gs, {.kind = OrderKind::Act, .unit = n, .x = toX, .y = u.Y, .side = game::kSide2});
    EXPECT_TRUE(r) << engine::refusalText(r.refusal);
    EXPECT_EQ(gs->unit(n).ACTED, 1);
    EXPECT_EQ(mission::give(*gs, {.kind = OrderKind::Act, .unit = n, .x = toX, .y = u.Y, .side = game::kSide2}).refusal,
              Refusal::NoUnit)
        << "once a phase";
    EXPECT_TRUE(gs->side2Waiting) << "its phase goes on until its END TURN";
    ASSERT_TRUE(mission::give(*gs, early));
    EXPECT_FALSE(gs->side2Waiting);
    if (gs->MissionOver) break;
    EXPECT_EQ(gs->GVREME, turn + 1) << "side 2's END TURN ends the turn";
    for (int m : side2Units(*gs)) EXPECT_EQ(gs->unit(m).ACTED, 1) << "END TURN: the rest stood and scanned";
    const std::vector<std::string> faults = game::checkInvariants(*gs);
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
  EXPECT_GE(gs->GVREME, 3);
  // The computer opponent decided nothing for side 2's units.
  for (const auto& [n, state] : states)
    if (gs->unit(n).ALIVE) EXPECT_EQ(gs->unit(n).STANJE, state) << n;
}

}  // namespace
