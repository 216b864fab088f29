#include <gtest/gtest.h>

#include "engine/scripted_frontend.h"
#include "engine/turn_cycle.h"
#include "engine/unit_action.h"
#include "mission/mission.h"
#include "game/invariants.h"
#include "turn_fixture.h"

namespace {

// Two whole turns driven through the scripted frontend: a destroyer stands
// beside an enemy patrol boat, fires both shots, the turn ends, the boat goes
// dark, and in the next turn the destroyer finds and sinks it.
TEST(WholeTurn, StandFireEndOfTurnAndSinkNextTurn) {
  turn_test::Mission m;
  engine::ScriptedFrontend fe(m.gs);
  m.gs.frontend = &fe;
  m.gs.scenario.Objective1.Type = 6;
  m.gs.GVREME = 1;
  m.gs.PARE_JA = 100;
  m.place(60001, 43, 10, 10);  // a destroyer: 2 shots
  m.place(60201, 23, 11, 10);  // a patrol boat: armour 3
  m.gs.GMARKobj = 60001;
  auto stand = [&] {
    m.gs.unit(60001).X2 = 10;
    m.gs.unit(60001).Y2 = 10;
    engine::UnitAction(m.gs, 60001);
    fe.answerFire();
    mission::advance(m.gs);
    const auto problems = game::checkInvariants(m.gs);
    EXPECT_TRUE(problems.empty()) << problems.front();
  };

  stand();
  EXPECT_EQ(m.gs.unit(60201).OKLOP, 1);
  EXPECT_EQ(m.gs.GVREME, 2) << "the only unit acted: the turn ended";
  EXPECT_EQ(m.gs.unit(60201).VID, 0) << "contacts go dark at the end of the player phase";
  EXPECT_EQ(m.gs.unit(60001).PALJBA, 2);
  EXPECT_EQ(m.gs.unit(60001).ACTED, 0);
  EXPECT_EQ(fe.count(game::EventKind::Report), 1);
  EXPECT_EQ(fe.named(game::EventKind::Report).front().value, 1);
  EXPECT_EQ(fe.count(game::EventKind::BannerShown), 5);

  fe.clear();
  stand();
  EXPECT_EQ(m.gs.unit(60201).ALIVE, 0);
  EXPECT_EQ(m.gs.cell(11, 10) / 100, 0) << "the boat left the map";
  ASSERT_EQ(m.gs.Losses.count, 1);
  EXPECT_EQ(m.gs.Losses.entries[1].cls, 23);
  EXPECT_EQ(m.gs.Losses.entries[1].side, 2);
  EXPECT_EQ(m.gs.PARE_JA, 103);  // 20 x 0.14 = 2.8
  EXPECT_EQ(m.gs.SCORE, 2);
  EXPECT_EQ(m.gs.unit(60001).PALJBA, 2) << "reloaded again at the end of the phase";
  EXPECT_EQ(m.gs.GVREME, 3);
}

}  // namespace
