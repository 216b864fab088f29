// One short mission turn as the player gives it, order by order, with what the
// rules tell the screen after each: a STAND that stops in its fire phase, the
// three Fire orders that resume it one shot each, and the turn's end the last
// shot leads to, up to the next turn's report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/orders.h"
#include "mission/mission.h"
#include "turn_fixture.h"

namespace {

// Every shot's first explosion frame stands for it. The coarse part of what the rules show: the HQ button, shots,
// banners, the computer's phase and the turn report.
class FlowFrontend : public turn_test::RecordingFrontend {
 public:
  void on(const game::Event& e) override {
    if (e.kind == game::EventKind::HQEnabled) calls.push_back(std::string("hq ") + (e.value ? "on" : "off"));
    if (e.kind == game::EventKind::ShotFrame && e.value == 0)
      calls.push_back("shot " + std::to_string(e.x) + "," + std::to_string(e.y));
    RecordingFrontend::on(e);
  }
  std::vector<std::string> coarse() const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      for (const char* p : {"hq ", "shot ", "banner ", "enemyPhase ", "report "})
        if (c.rfind(p, 0) == 0) out.push_back(c);
    return out;
  }
};

TEST(OrderFlow, AStandStoppedByItsFirePhaseThreeShotsAndTheTurnsEnd) {
  turn_test::Mission m;
  FlowFrontend fe;
  m.gs.frontend = &fe;
  m.gs.scenario.Objective1.Type = 6;
  m.gs.GVREME = 1;
  m.place(60001, 13, 10, 10);     // a submarine: 3 shots
  m.place(60201, 63, 11, 10, 4);  // a battleship beside it, stern at (12, 10) (a hit shows on both): it outlasts them
  m.gs.GMARKobj = 60001;
  using game::OrderKind;
  struct Row {
    game::Order order;
    bool waitingAfter;
    int turnAfter;
    std::vector<std::string> events;
  };
  const std::vector<Row> rows = {
      {{.kind = OrderKind::Stand, .unit = 60001}, true, 1, {"hq off"}},
      {{.kind = OrderKind::Fire, .x = 11, .y = 10}, true, 1, {"shot 11,10", "shot 12,10", "hq on", "hq off"}},
      {{.kind = OrderKind::Fire, .x = 11, .y = 10}, true, 1, {"shot 11,10", "shot 12,10", "hq on", "hq off"}},
      {{.kind = OrderKind::Fire, .x = 11, .y = 10},
       false,
       2,
       {"shot 11,10", "shot 12,10", "hq on", "banner END OF PLAYER PHASE navy yellow",
        "banner CLEARING RADAR RANGES navy aqua", "banner START OF ENEMY PHASE red yellow",
        "banner ENEMY PHASE red black", "enemyPhase on", "enemyPhase off", "banner END OF ENEMY PHASE red yellow",
        "report 1"}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + ": " + std::string(engine::kindName(rows[i].order.kind)));
    fe.calls.clear();
    ASSERT_TRUE(mission::give(m.gs, rows[i].order));
    EXPECT_EQ(engine::awaitingFire(m.gs), rows[i].waitingAfter);
    EXPECT_EQ(m.gs.GVREME, rows[i].turnAfter);
    EXPECT_EQ(fe.coarse(), rows[i].events);
  }
  EXPECT_EQ(m.gs.unit(60201).OKLOP, game::ClassOf(63).Armor - 3 * 1) << "three hits of one point";
}

}  // namespace
