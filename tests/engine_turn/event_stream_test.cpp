// The events the rules emit for one short mission turn, order by order: a
// STAND that stops in its fire phase, three Fire orders that resume it one
// shot each, and the turn's end the last shot leads to, up to the next turn's
// report, which holds the rules until an Acknowledge order closes it. The
// window presents exactly this stream; the table pins it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/orders.h"
#include "game/event.h"
#include "mission/mission.h"
#include "mission/runner.h"
#include "turn_fixture.h"

namespace {

using game::Event;
using game::EventKind;

// Records every event; with stopAtReports a report stops the rules' run
// until it is acknowledged, as the window's report does.
struct Stream : game::Frontend {
  std::vector<Event> events;
  bool stopAtReports = false;
  void on(const Event& e) override {
    events.push_back(e);
    if (stopAtReports && e.kind == EventKind::Report) mission::Runner::stopHere(mission::Stop::Acknowledge);
  }
};

// What an order showed, in three parts: the events the player notices (as
// describe prints them), the length of all its pauses, and how many cells
// were drawn. Cells, minimap cells, the later frames of each explosion and
// the banner's repaint are left to the counts.
struct Seen {
  std::vector<std::string> lines;
  int pauseMs = 0;
  int cells = 0;
};

Seen seen(const std::vector<Event>& events) {
  Seen s;
  for (const Event& e : events) {
    switch (e.kind) {
      case EventKind::Pause:
        s.pauseMs += e.value;
        break;
      case EventKind::CellShown:
        ++s.cells;
        break;
      case EventKind::MinimapCell:
      case EventKind::BannerRepainted:
        break;
      case EventKind::ShotFrame:
        if (e.value == 0) s.lines.push_back(game::describe(e));
        break;
      default:
        s.lines.push_back(game::describe(e));
    }
  }
  return s;
}

TEST(EventStream, OneTurnOrderByOrder) {
  turn_test::Mission m;
  Stream fe;
  fe.stopAtReports = true;
  m.gs.frontend = &fe;
  m.gs.scenario.Objective1.Type = 6;
  m.gs.GVREME = 1;
  m.place(60001, 13, 10, 10);     // a submarine: 3 shots
  m.place(60201, 63, 11, 10, 4);  // a battleship beside it, stern at (12, 10): it outlasts them
  m.gs.GMARKobj = 60001;
  using game::OrderKind;
  const std::vector<std::string> shot = {"Hit 60201 at 11,10 by 60001",
                                         "Sound 113",
                                         "ShotFrame 11,10 frame 0",
                                         "ShotFrame 12,10 frame 0",
                                         "ValueRow 60001 row 1",
                                         "ValueRow 60201 row 2",
                                         "HQEnabled on"};
  auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  using mission::Stop;
  struct Row {
    game::Order order;
    Seen expected;
    Stop after = Stop::Finished;  // where the rules' run stands once the order is in
  };
  const std::vector<Row> rows = {
      {{.kind = OrderKind::Stand, .unit = 60001},
       {{"RepairEnabled off", "UnitsToActStrip", "RangeCircle 60001", "RangeDisplay on", "RangeCircle 60001",
         "RangeCircle 60001", "ContactRevealed 60201 at 11,10", "MessageLine \"New contact: BB UNIT 60201\"",
         "HQEnabled off"},
        0,
        11}},
      // Five frames of 60 ms each; the shot ends with the unit awaiting its next target.
      {{.kind = OrderKind::Fire, .x = 11, .y = 10}, {then(shot, {"HQEnabled off"}), 5 * 60, 2}},
      {{.kind = OrderKind::Fire, .x = 11, .y = 10}, {then(shot, {"HQEnabled off"}), 5 * 60, 2}},
      // The last shot ends the unit's action, the player phase, the enemy's and the turn.
      {{.kind = OrderKind::Fire, .x = 11, .y = 10},
       {then(shot, {"RangeDisplay off", "RangeCircle 60001", "ReadyForOrders off",
                    "BannerShown \"END OF PLAYER PHASE\" yellow on navy",
                    "BannerShown \"CLEARING RADAR RANGES\" aqua on navy", "BannerHidden",
                    "BannerShown \"START OF ENEMY PHASE\" yellow on red", "BannerShown \"ENEMY PHASE\" black on red",
                    "EnemyPhaseRunning on", "MessageLine \"--------------------------End of 1. turn\"",
                    "EnemyPhaseRunning off", "BannerShown \"END OF ENEMY PHASE\" yellow on red", "BannerHidden",
                    "TurnStarted 2", "UnitsToActStrip", "RepairEnabled off", "UnitData 60001 on", "Report 1"}),
        // The frames, then the rules' pauses around the phases and their banners.
        5 * 60 + 200 + 500 + (10 + 1000) + (10 + 700) + 10 + (10 + 1000) + (10 + 300) + 400 + (10 + 900) + 10, 40},
       Stop::Acknowledge},
      // Closing the report lets the new turn's player phase begin.
      {{.kind = OrderKind::Acknowledge}, {{"MinimapRepainted", "ReadyForOrders on"}, 0, 0}},
  };
  mission::Runner runner;
  std::vector<engine::OrderResult> results;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + ": " + std::string(engine::kindName(rows[i].order.kind)));
    fe.events.clear();
    runner.give(m.gs, rows[i].order, [&](engine::OrderResult r) { results.push_back(r); });
    EXPECT_EQ(runner.stopped(), rows[i].after);
    const Seen s = seen(fe.events);
    EXPECT_EQ(s.lines, rows[i].expected.lines);
    EXPECT_EQ(s.pauseMs, rows[i].expected.pauseMs);
    EXPECT_EQ(s.cells, rows[i].expected.cells);
  }
  // Every order was taken: the last Fire's result came once the report was closed.
  ASSERT_EQ(results.size(), rows.size());
  for (const engine::OrderResult& r : results) EXPECT_TRUE(r.accepted());
  EXPECT_EQ(m.gs.GVREME, 2);
  EXPECT_EQ(m.gs.unit(60201).OKLOP, game::ClassOf(63).Armor - 3);
}

// A sunk unit's events: its hit, then its loss with the cell it left, and
// the sinking's frames 4..8.
TEST(EventStream, ASinkingShotNamesTheUnitAndTheCellItLeft) {
  turn_test::Mission m;
  Stream fe;
  m.gs.frontend = &fe;
  m.gs.GVREME = 1;
  m.place(60001, 13, 10, 10);
  m.place(60201, 43, 11, 10);
  m.gs.unit(60201).VID = 1;
  m.gs.unit(60201).OKLOP = 1;
  m.gs.GMARKobj = 60001;
  ASSERT_TRUE(mission::give(m.gs, {.kind = game::OrderKind::Stand, .unit = 60001}));
  fe.events.clear();
  ASSERT_TRUE(mission::give(m.gs, {.kind = game::OrderKind::Fire, .x = 11, .y = 10}));
  std::vector<std::string> lines;
  for (const Event& e : fe.events)
    if (e.kind == EventKind::Hit || e.kind == EventKind::UnitDestroyed || e.kind == EventKind::Sound ||
        e.kind == EventKind::ShotFrame)
      lines.push_back(game::describe(e));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Hit 60201 at 11,10 by 60001", "Sound 250", "ShotFrame 11,10 frame 4",
                                      "ShotFrame 11,10 frame 5", "ShotFrame 11,10 frame 6", "ShotFrame 11,10 frame 7",
                                      "ShotFrame 11,10 frame 8", "UnitDestroyed 60201 at 11,10"}));
  EXPECT_EQ(m.gs.unit(60201).ALIVE, 0);
}

// One line per event names its kind and the fields that kind uses.
TEST(EventStream, DescribeNamesTheKindAndItsFields) {
  struct Case {
    Event event;
    const char* line;
  };
  const std::vector<Case> cases = {
      {{.kind = EventKind::CellShown, .unit = 60001, .x = 10, .y = 10}, "CellShown 10,10 unit 60001"},
      {{.kind = EventKind::CellShown, .x = 3, .y = 4, .value = 5900}, "CellShown 3,4 terrain 5900"},
      {{.kind = EventKind::UnitMoved, .unit = 60002, .x = 14, .y = 12, .x2 = 13, .y2 = 11},
       "UnitMoved 60002 14,12->13,11"},
      {{.kind = EventKind::MinimapCell, .x = 5, .y = 6}, "MinimapCell 5,6 dot 0,0"},
      {{.kind = EventKind::HQEnabled, .value = 1}, "HQEnabled on"},
      {{.kind = EventKind::UnitData, .unit = 60201}, "UnitData 60201 off"},
      {{.kind = EventKind::Pause, .value = 1560}, "Pause 1560"},
      {{.kind = EventKind::MessageBox, .text = "FATAL ERROR LOADING FILE"}, "MessageBox \"FATAL ERROR LOADING FILE\""},
      {{.kind = EventKind::BannerShown,
        .text = "ENEMY PHASE",
        .background = game::Colour::Red,
        .colour = game::Colour::Black},
       "BannerShown \"ENEMY PHASE\" black on red"},
      {{.kind = EventKind::EndOfMission}, "EndOfMission"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::describe(c.event), c.line);
}

TEST(EventStream, EventsAreEqualFieldByField) {
  const Event a{.kind = EventKind::MessageLine, .text = "New contact: SU SU201"};
  Event b = a;
  EXPECT_EQ(a, b);
  b.text = "New contact: SU SU202";
  EXPECT_NE(a, b);
  b = a;
  b.unit = 60201;
  EXPECT_NE(a, b);
  b = a;
  b.kind = EventKind::MessageBox;
  EXPECT_NE(a, b);
}

// The window's helpers form exactly the event of their kind, so the rules'
// calls need no other change.
TEST(EventStream, EachHelperFormsItsEvent) {
  Stream fe;
  fe.showUnitCell(60001, 4, 5);
  fe.showTerrainCell(10, 6, 7);
  fe.moveMinimapDot(60003, 16, 8, 15, 8);
  fe.showPhaseBanner("END OF PLAYER PHASE", game::Colour::Navy, game::Colour::Yellow);
  fe.showTurnReport(55);
  fe.wait(150);
  EXPECT_EQ(fe.events, (std::vector<Event>{
                           {.kind = EventKind::CellShown, .unit = 60001, .x = 4, .y = 5},
                           {.kind = EventKind::CellShown, .x = 6, .y = 7, .value = 10},
                           {.kind = EventKind::UnitMoved, .unit = 60003, .x = 16, .y = 8, .x2 = 15, .y2 = 8},
                           {.kind = EventKind::BannerShown,
                            .text = "END OF PLAYER PHASE",
                            .background = game::Colour::Navy,
                            .colour = game::Colour::Yellow},
                           {.kind = EventKind::Report, .value = 55},
                           {.kind = EventKind::Pause, .value = 150},
                       }));
}

}  // namespace
