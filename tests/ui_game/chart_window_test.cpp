// The mission chart in the window (ENHANCED): the chart of the game being
// recorded is the chart of its replay; the after-action list holds its
// events and a chosen line marks its turn; the end-of-mission screen offers
// the chart only with ENHANCED.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/orders.h"
#include "game/game_state.h"
#include "game/state_digest.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"
#include "mission/chart.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/recording.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/chart/chart_window.h"

namespace {

std::unique_ptr<game::GameState> chartState(const std::filesystem::path& root) {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

TEST(ChartWindow, TheRecordingsChartAndItsAfterActionList) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BAZE" / "SCEN")) GTEST_SKIP() << "no built data folder in " << root;
  auto gs = chartState(root);
  ASSERT_TRUE(mission::newMission(*gs, {1, 2, 5, 0}).ok);
  ui::startRecording(*gs, 5);
  ASSERT_NE(ui::recordingReplay(), nullptr);
  mission::begin(*gs);
  // END TURN three times; a unit that finds contacts holds its fire.
  for (int guard = 0; guard < 5000 && gs->GVREME < 4 && !gs->MissionOver; ++guard) {
    if (engine::awaitingFire(*gs))
      mission::give(*gs, {.kind = game::OrderKind::HoldFire});
    else if (!mission::give(*gs, {.kind = game::OrderKind::EndTurn}))
      mission::give(*gs, {.kind = game::OrderKind::EndAirDeployment});
  }
  ASSERT_EQ(gs->GVREME, 4);
  const std::uint64_t before = game::StateDigest(*gs);
  const mission::MissionChart c = ui::chartOfRecording(*gs);
  // The game shown is left as it was.
  EXPECT_EQ(game::StateDigest(*gs), before);
  ASSERT_TRUE(c.ok) << c.failure;
  ASSERT_GE(c.turns.size(), 4u);
  EXPECT_EQ(c.turns.front().turn, 0);
  EXPECT_EQ(c.turns.back().turn, 3);  // the last turn that ended
  const mission::ChartTurn now = mission::chartRow(*gs);
  EXPECT_EQ(c.turns.back().player.value, now.player.value);
  EXPECT_EQ(c.turns.back().enemy.value, now.enemy.value);

  ui::ChartWindow w;
  w.setChart(c);
  ASSERT_EQ(w.events().count(), static_cast<int>(c.events.size()));
  int chosen = -1;
  w.onEvent = [&](const mission::ChartEvent& e) { chosen = e.turn; };
  if (!c.events.empty()) {
    w.events().setCurrentRow(static_cast<int>(c.events.size()) - 1);
    EXPECT_EQ(chosen, c.events.back().turn);
    EXPECT_TRUE(w.events().item(0)->text().startsWith("Turn "));
  }
  ui::stopRecording(*gs);
}

TEST(ChartWindow, TheEndOfMissionScreenOffersTheChartWithEnhancedOnly) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BAZE" / "SCEN")) GTEST_SKIP() << "no built data folder in " << root;
  auto gs = chartState(root);
  ASSERT_TRUE(mission::newMission(*gs, {1, 2, 5, 0}).ok);
  ui::startRecording(*gs, 5);
  mission::begin(*gs);
  gs->MissionOver = 1;
  ui::EndOfMissionScreen end(*gs);
  for (const bool enhancedOn : {false, true}) {
    ui::ScopedLook look(enhancedOn);
    end.open();
    auto* chart = end.findChild<QPushButton*>("btCHART");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(!chart->isHidden(), enhancedOn);
  }
  ui::stopRecording(*gs);
}

}  // namespace

#include <QItemSelectionModel>
#include <QTest>

namespace {

// Only the player's choice of a line moves the viewer: the list made current
// when it takes the focus (the first line, unselected) does not; a click
// does, and a click on the line already chosen does again.
TEST(ChartWindow, OnlyALineThePlayerChoosesMovesTheViewer) {
  mission::MissionChart c;
  for (int t = 1; t <= 3; ++t) {
    mission::ChartEvent e;
    e.turn = t;
    e.text = "event " + std::to_string(t);
    e.entry = static_cast<std::size_t>(10 * t);
    c.events.push_back(e);
  }
  ui::ChartWindow w;
  w.setChart(c);
  w.show();
  std::vector<std::size_t> chosen;
  w.onEvent = [&](const mission::ChartEvent& e) { chosen.push_back(e.entry); };
  QListWidget& list = w.events();
  // What the list does on taking the focus.
  list.selectionModel()->setCurrentIndex(list.model()->index(0, 0), QItemSelectionModel::NoUpdate);
  EXPECT_TRUE(chosen.empty());
  struct Case {
    int row;
    std::size_t entry;
  };
  for (const Case k : {Case{1, 20}, Case{1, 20}, Case{2, 30}, Case{0, 10}}) {
    SCOPED_TRACE(k.row);
    chosen.clear();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(k.row)).center());
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.back(), k.entry);
  }
}

}  // namespace
