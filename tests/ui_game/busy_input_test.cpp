// Clicks and keys given while the computer plays are thrown away: the next
// turn starts with its report shown and no unit has acted.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "setup/scenario_selection.h"
#include "ui/app/picture_strips.h"
#include "ui/app/waits.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/turn_report_window.h"
#include "../ui_common/rules_idle.h"

namespace {

void postClick(QWidget* w, QPoint p, Qt::MouseButton b) {
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, w->mapToGlobal(p), b, b, Qt::NoModifier));
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), b, Qt::NoButton, Qt::NoModifier));
}

TEST(BusyInput, ClicksAndKeysDuringTheEnemyPhaseReachNothing) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") || !std::filesystem::exists(root / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder in " << root;
  ui::setWaitSpeed(25.0);  // banners of 1000 ms last 40 ms: real pauses, short ones
  ui::TurnReport::autoClose() = false;
  game::FillCatalogue();
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  gs->rng.seed(5);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  setup::startMission(*gs, 12, game::CAPTAIN);

  int hqOpened = 0;
  ui::GameActions actions = ui::engineActions();
  actions.openHQ = [&](game::GameState&, QWidget*) { ++hqOpened; };
  ui::GameWindow window(*gs, strips, actions);
  window.show();
  QPushButton* stand = nullptr;
  QPushButton* hq = nullptr;
  for (auto* b : window.findChildren<QPushButton*>()) {
    if (b->text() == "STAND") stand = b;
    if (b->text() == "HQ") hq = b;
  }
  ASSERT_NE(stand, nullptr);
  ASSERT_NE(hq, nullptr);

  // The reports: the first is closed at once; the second is looked at after
  // a while and then closed by the test.
  int reports = 0;
  bool secondSeen = false;
  int turnAtSecond = 0;
  QTimer closer;
  closer.setInterval(2);
  bool pestering = false;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (!window.turnReport().running()) return;
    if (reports == 0) {
      reports = 1;
      window.turnReport().accept();
      return;
    }
    if (reports == 1) {
      reports = 2;
      pestering = false;
      turnAtSecond = gs->GVREME;
      QTimer::singleShot(150, [&] {
        secondSeen = window.turnReport().isVisible();
        window.turnReport().accept();
      });
    }
  });
  closer.start();
  window.activateForMission();
  ASSERT_TRUE(rulestest::settle());
  ASSERT_EQ(reports, 1);
  ASSERT_EQ(gs->GVREME, 1);

  // Every unit but the selected one has acted; STAND on it ends the player phase.
  for (int n = 60001; n <= 60000 + gs->BrBROD; ++n)
    if (n != gs->GMARKobj) gs->unit(n).ACTED = 1;
  const int lastUnit = gs->GMARKobj;
  const game::UnitRecord& u = gs->unit(lastUnit);
  const QPoint onUnit((u.X - gs->view.ViewOriginX - 1) * 42 + 21, (u.Y - gs->view.ViewOriginY - 1) * 42 + 21);
  const QPoint beside = onUnit + QPoint(42, 0);

  int pests = 0;
  QTimer pest;
  pest.setInterval(3);
  QObject::connect(&pest, &QTimer::timeout, [&] {
    if (!pestering || window.turnReport().running()) return;
    ++pests;
    // Sent at once and queued for later, as a window system delivers them.
    QTest::mouseClick(&window.view(), Qt::LeftButton, {}, onUnit);
    QTest::mouseClick(&window.view(), Qt::RightButton, {}, beside);
    QTest::mouseClick(hq, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Space);
    postClick(&window.view(), onUnit, Qt::LeftButton);
    postClick(&window.view(), beside, Qt::RightButton);
    postClick(hq, QPoint(5, 5), Qt::LeftButton);
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  });
  pest.start();
  pestering = true;
  QTest::mouseClick(stand, Qt::LeftButton);
  ASSERT_TRUE(rulestest::settle());
  pest.stop();
  closer.stop();
  ui::setWaitSpeed(1.0);

  EXPECT_GT(pests, 10) << "the enemy phase gave the clicks no time";
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(turnAtSecond, 2);
  EXPECT_TRUE(secondSeen) << "the next turn's report was closed by input given before it";
  EXPECT_EQ(hqOpened, 0);
  for (int n = 60001; n <= 60000 + gs->BrBROD; ++n) {
    if (!gs->unit(n).ALIVE) continue;
    EXPECT_EQ(gs->unit(n).ACTED, 0) << "unit " << n << " acted";
  }
  EXPECT_EQ(gs->GVREME, 2);
}

}  // namespace
