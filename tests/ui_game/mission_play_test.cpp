// A whole mission on the shipped data folder, played through the game window's
// own controls: STAND for every unit, and in each fire phase a right click on
// an enemy the unit can hit, until the mission ends.
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/combat.h"
#include "game/game_state.h"
#include "game/invariants.h"
#include "game/unit_class.h"
#include "game/state_digest.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/picture_strips.h"
#include "ui/app/recording.h"
#include "ui/app/screen_flow.h"
#include "ui/app/waits.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/turn_report_window.h"

namespace {

TEST(MissionPlay, ConquestMissionRunsToItsDeadlineThroughTheWindow) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") || !std::filesystem::exists(root / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder in " << root;
  ui::setWaitSpeed(1000.0);
  ui::TurnReport::autoClose() = true;
  game::FillCatalogue();
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  // Conquer the major ports; defeat after turn Minor. Recorded as the game records it.
  ASSERT_TRUE(mission::newMission(*gs, {12, game::CAPTAIN, 11, 0}).ok);
  ui::startRecording(*gs, 11);
  const int deadline = gs->scenario.Objective1.Minor;

  ui::GameWindow window(*gs, strips, ui::engineActions());
  bool over = false;
  std::vector<std::string> problems;
  ui::screenFlow().onMissionOver = [&](game::GameState& g) {
    over = true;
    problems = game::checkInvariants(g);
  };
  window.show();
  QPushButton* stand = nullptr;
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == "STAND") stand = b;
  ASSERT_NE(stand, nullptr);

  int shots = 0;
  bool busy = false;    // a STAND click is on its way
  bool aiming = false;  // a shot is on its way
  QTimer player;
  player.setInterval(1);
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (over) return;
    if (gs->G_MOD_IGRE == 2) {
      if (aiming) return;
      for (int e = 60201; e <= 60400; ++e) {
        const game::UnitRecord& u = gs->unit(e);
        if (!u.ALIVE || u.VID != 1 || u.X == 0 || !engine::CanFire(*gs, gs->GMARKobj, e)) continue;
        const QPoint p((u.X - gs->view.ViewOriginX - 1) * 42 + 21, (u.Y - gs->view.ViewOriginY - 1) * 42 + 21);
        ++shots;
        aiming = true;
        QTimer::singleShot(0, [&, p] {
          QTest::mouseClick(&window.view(), Qt::RightButton, {}, p);
          aiming = false;
        });
        return;
      }
      return;
    }
    // The turn report is modal: no order is given while it is open.
    if (busy || window.turnReport().running()) return;
    busy = true;
    QTimer::singleShot(0, [&] {
      if (!window.turnReport().running()) QTest::mouseClick(stand, Qt::LeftButton);
      busy = false;
    });
  });
  QElapsedTimer guard;
  guard.start();
  player.start();
  window.activateForMission();
  // The mission runs inside the clicks; wait here until it is over.
  while (!over && guard.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  player.stop();
  ui::screenFlow().onMissionOver = nullptr;
  ui::TurnReport::autoClose() = false;
  ui::setWaitSpeed(1.0);
  ASSERT_TRUE(over) << "the mission did not end; turn " << gs->GVREME;
  EXPECT_EQ(gs->GVREME, deadline);
  EXPECT_TRUE(gs->MissionOver);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_GT(shots, 0) << "no fire phase was met";

  // The replay the game wrote plays again, headless, to the same state.
  const auto file = ui::saveRecording(*gs);
  ui::stopRecording(*gs);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->parent_path(), mission::replayFolder());
  std::string problem;
  const auto replay = mission::readReplay(*file, &problem);
  ASSERT_TRUE(replay) << problem;
  auto again = std::make_unique<game::GameState>();
  again->paths.setRoot(root);
  game::ResetMission(*again);
  game::ResetGame(*again);
  const mission::AutoplayResult r = mission::playReplay(*again, *replay);
  ASSERT_TRUE(r.ok) << r.failure;
  EXPECT_EQ(r.digest, game::StateDigest(*gs));
  ASSERT_EQ(r.missions.size(), 1u);
  EXPECT_EQ(r.missions[0].turns, deadline);
}

}  // namespace
