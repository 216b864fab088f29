// While the computer plays (or a phase banner shows) every click and key is
// swallowed, except those aimed at the window that waits for the player's
// answer: the turn report the enemy phase opens when it takes a port, the
// other reports, the message boxes and the save dialog of the turn report.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/orders.h"
#include "engine/turn_report.h"
#include "game/exit_status.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"
#include "mission/mission.h"
#include "game/state_digest.h"
#include "../ui_common/rules_idle.h"
#include "ui/app/picture_strips.h"
#include "ui/app/waiting_for_player.h"
#include "ui/app/watch_driver.h"
#include "ui/app/waits.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/qt_frontend.h"
#include "ui/game/turn_report_window.h"

namespace {

const std::filesystem::path kRoot = KEELHAVEN_DATA_DIR;

bool haveData() {
  return std::filesystem::exists(kRoot / "BMP" / "MR_OBJ.BMP") && std::filesystem::exists(kRoot / "BAZE" / "SCEN");
}

// A mission in a game window, its first report closed.
struct MissionWindow {
  MissionWindow(int record, int difficulty, std::uint64_t seed) {
    game::FillCatalogue();
    gs = std::make_unique<game::GameState>();
    gs->paths.setRoot(kRoot);
    game::ResetMission(*gs);
    game::ResetGame(*gs);
    strips.LoadStrips(gs->paths);
    const mission::Outcome started = mission::newMission(*gs, {record, difficulty, seed, 0});
    ok = started.ok;
    ui::GameActions actions = ui::engineActions();
    actions.openHQ = [this](game::GameState&, QWidget*) { ++hqOpened; };
    window = std::make_unique<ui::GameWindow>(*gs, strips, actions);
    window->show();
    for (auto* b : window->findChildren<QPushButton*>()) {
      if (b->text() == "STAND") stand = b;
      if (b->text() == "HQ") hq = b;
    }
    ui::TurnReport::autoClose() = true;
    window->activateForMission();
    rulestest::settle();
    ui::TurnReport::autoClose() = false;
  }
  ~MissionWindow() { window->frontend().setEnemyPhaseRunning(false); }

  std::unique_ptr<game::GameState> gs;
  ui::PictureStrips strips;
  std::unique_ptr<ui::GameWindow> window;
  QPushButton* stand = nullptr;
  QPushButton* hq = nullptr;
  int hqOpened = 0;
  bool ok = false;
};

enum class Busy { EnemyPhase, Banner };
enum class Input { Click, Enter, Space, Escape, Letter };

const char* name(Input i) {
  switch (i) {
    case Input::Click:
      return "click";
    case Input::Enter:
      return "Enter";
    case Input::Space:
      return "Space";
    case Input::Escape:
      return "Esc";
    case Input::Letter:
      return "a letter";
  }
  return "?";
}

void give(QWidget* w, Input i, QPoint at = QPoint(60, 120)) {
  switch (i) {
    case Input::Click:
      QTest::mouseClick(w, Qt::LeftButton, {}, at);
      break;
    case Input::Enter:
      QTest::keyClick(w, Qt::Key_Return);
      break;
    case Input::Space:
      QTest::keyClick(w, Qt::Key_Space);
      break;
    case Input::Escape:
      QTest::keyClick(w, Qt::Key_Escape);
      break;
    case Input::Letter:
      QTest::keyClick(w, Qt::Key_A);
      break;
  }
}

// Runs `open` as the rules run (a report or box stops them until it is
// closed) and returns once they are through; once the window is up,
// `answer` gives it the player's input. True when that
// input closed it; a window still open 400 ms later is closed by force.
bool closesByInput(const std::function<void()>& open, const std::function<QWidget*()>& modal,
                   const std::function<void(QWidget*)>& answer) {
  bool answered = false, forced = false;
  int seen = 0;
  QTimer poll, force;
  poll.setInterval(5);
  force.setSingleShot(true);
  force.setInterval(400);
  QObject::connect(&force, &QTimer::timeout, [&] {
    if (QWidget* still = modal(); still != nullptr && still->isVisible()) {
      forced = true;
      if (auto* d = qobject_cast<QDialog*>(still)) d->reject();
    }
  });
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* w = modal();
    if (w == nullptr || !w->isVisible() || answered) return;
    // One tick for the window to be laid out, as a player's eye needs too.
    if (++seen < 2) return;
    answered = true;
    force.start();
    answer(w);
  });
  poll.start();
  static game::GameState rulesState;
  EXPECT_TRUE(rulestest::runRules(rulesState, open, 5000));
  poll.stop();
  // A forced close leaves the outer windows for the next poll: close them too.
  for (int i = 0; i < 3 && forced; ++i)
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  return answered && !forced;
}

void makeBusy(MissionWindow& m, Busy b) {
  if (b == Busy::EnemyPhase)
    m.window->frontend().setEnemyPhaseRunning(true);
  else
    m.window->showBanner("ENEMY PHASE", Qt::red, Qt::black);
}
void endBusy(MissionWindow& m, Busy b) {
  if (b == Busy::EnemyPhase)
    m.window->frontend().setEnemyPhaseRunning(false);
  else
    m.window->hideBanner();
}

// Clicks and keys on the map, HQ and STAND while the game is busy change nothing.
void expectOtherInputIgnored(MissionWindow& m) {
  const int selected = m.gs->GMARKobj;
  ASSERT_TRUE(game::IsPlayerUnit(selected));
  const game::UnitRecord& u = m.gs->unit(selected);
  const QPoint onUnit((u.X - m.gs->view.ViewOriginX - 1) * 42 + 21, (u.Y - m.gs->view.ViewOriginY - 1) * 42 + 21);
  const int before = ui::InputSwallower::instance().swallowed();
  QTest::mouseClick(&m.window->view(), Qt::RightButton, {}, onUnit + QPoint(42, 0));
  QTest::mouseClick(m.hq, Qt::LeftButton);
  QTest::mouseClick(m.stand, Qt::LeftButton);
  QTest::keyClick(m.window.get(), Qt::Key_S);
  EXPECT_EQ(m.hqOpened, 0);
  EXPECT_EQ(u.ACTED, 0) << "STAND reached the unit";
  EXPECT_EQ(u.X2, 0) << "the map took a move order";
  EXPECT_GE(ui::InputSwallower::instance().swallowed() - before, 4);
}

// Every report the rules can open while the computer plays or a banner shows.
TEST(AwaitingAnswer, EveryReportTakesItsClickAndEachKeyWhileTheGameIsBusy) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << kRoot;
  MissionWindow m(1, game::CADET, 7);
  ASSERT_TRUE(m.ok);
  ui::TurnReport& report = m.window->turnReport();
  const int codes[] = {engine::kReportPortLost + 1,   engine::kReportPortLiberated + 1, engine::kReportTurnStart,
                       engine::kReportAirDeployed,    engine::kReportAirDeploy,         engine::kReportAirRefused,
                       engine::kReportOutOfResources, engine::kReportNoFreeLand};
  for (Busy b : {Busy::EnemyPhase, Busy::Banner}) {
    makeBusy(m, b);
    ASSERT_TRUE(ui::InputSwallower::instance().active());
    for (int code : codes)
      for (Input in : {Input::Click, Input::Enter, Input::Space, Input::Escape, Input::Letter}) {
        const bool closed = closesByInput([&] { m.window->frontend().showTurnReport(code); },
                                          [&]() -> QWidget* { return report.running() ? &report : nullptr; },
                                          [&](QWidget* w) { give(w, in); });
        EXPECT_TRUE(closed) << "report " << code << " did not close by " << name(in)
                            << (b == Busy::Banner ? " under a banner" : " in the enemy phase");
        EXPECT_EQ(report.lastCode(), code);
      }
    expectOtherInputIgnored(m);
    endBusy(m, b);
  }
}

TEST(AwaitingAnswer, TheRulesMessageBoxTakesItsClickAndKeysWhileTheGameIsBusy) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << kRoot;
  MissionWindow m(1, game::CADET, 7);
  ASSERT_TRUE(m.ok);
  makeBusy(m, Busy::EnemyPhase);
  auto box = []() -> QWidget* { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
  // What reaches the box and its button. Whether the box then closes at once
  // is the platform's: under the offscreen one a box answered too soon may
  // come back once, so the test looks at the delivery.
  struct Received : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) ++count;
      return false;
    }
  };
  for (Input in : {Input::Click, Input::Enter, Input::Space, Input::Escape}) {
    Received received;
    closesByInput([&] { m.window->frontend().showMessageBox("AIR BASE TAKEN"); }, box,
                  [&](QWidget* w) {
                    QPushButton* ok = nullptr;
                    for (auto* b : w->findChildren<QPushButton*>()) {
                      b->installEventFilter(&received);
                      if (b->isVisible()) ok = b;
                    }
                    w->installEventFilter(&received);
                    if (in == Input::Click && ok != nullptr)
                      QTest::mouseClick(ok, Qt::LeftButton);
                    else
                      give(w, in);
                  });
    EXPECT_GT(received.count, 0) << name(in) << " did not reach the message box";
  }
  expectOtherInputIgnored(m);
}

// SAVE GAME in the turn report opened under a banner: the dialog takes its
// keys, its Esc closes it, and the report closes after it.
TEST(AwaitingAnswer, TheSaveDialogOfTheTurnReportTakesItsKeysWhileTheGameIsBusy) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << kRoot;
  MissionWindow m(1, game::CADET, 7);
  ASSERT_TRUE(m.ok);
  makeBusy(m, Busy::Banner);
  ui::TurnReport& report = m.window->turnReport();
  QString typed;
  bool dialogSeen = false;
  const bool closed = closesByInput([&] { m.window->frontend().showTurnReport(engine::kReportTurnStart); },
                                    [&]() -> QWidget* { return report.running() ? &report : nullptr; },
                                    [&](QWidget* w) {
                                      QPushButton* save = nullptr;
                                      for (auto* b : w->findChildren<QPushButton*>())
                                        if (b->text() == "SAVE GAME") save = b;
                                      ASSERT_NE(save, nullptr);
                                      QTimer::singleShot(20, w, [&] {
                                        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                                        if (dialog == nullptr) return;
                                        dialogSeen = true;
                                        auto* edit = dialog->findChild<QLineEdit*>();
                                        if (edit == nullptr) return;
                                        edit->selectAll();
                                        QTest::keyClicks(edit, "watch");
                                        typed = edit->text();
                                        QTest::keyClick(edit, Qt::Key_Escape);
                                      });
                                      QTest::mouseClick(save, Qt::LeftButton);
                                    });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(dialogSeen);
  EXPECT_EQ(typed, "watch");
  expectOtherInputIgnored(m);
}

// The case the players met: all units STAND turn after turn in the first
// mission of the US campaign until the computer takes a port in its phase;
// the report it opens there closes by a click.
TEST(AwaitingAnswer, ThePortTakenInTheEnemyPhaseReportClosesByAClick) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << kRoot;
  ui::setWaitSpeed(50.0);
  MissionWindow m(1, game::CADET, 1);
  ASSERT_TRUE(m.ok);
  ui::TurnReport& report = m.window->turnReport();
  int portReports = 0, frozen = 0, turnOfCapture = 0;
  QTimer poll, force;
  poll.setInterval(3);
  force.setSingleShot(true);
  force.setInterval(400);
  bool clicked = false;
  QObject::connect(&force, &QTimer::timeout, [&] {
    if (report.running()) {
      ++frozen;
      report.accept();
    }
    clicked = false;
  });
  // Each report the click closed; the phase may take another port at once.
  QObject::connect(&report, &QDialog::finished, [&] {
    if (!clicked) return;
    force.stop();
    clicked = false;
  });
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!report.running() || !report.isVisible()) return;
    const int code = report.lastCode();
    const bool lost = code > engine::kReportPortLost && code <= engine::kReportPortLost + 30;
    if (!lost || !m.window->enemyPhaseRunning()) {
      report.accept();
      return;
    }
    if (clicked) return;
    clicked = true;
    ++portReports;
    turnOfCapture = m.gs->GVREME;
    force.start();
    QTest::mouseClick(&report, Qt::LeftButton, {}, QPoint(170, 200));
  });
  poll.start();
  // A unit that finds contacts on its STAND holds its fire.
  for (int step = 0; step < 400 && m.gs->GVREME <= 12 && portReports == 0 && !m.gs->MissionOver; ++step) {
    if (engine::awaitingFire(*m.gs))
      ui::rulesRunner().give(*m.gs, {.kind = engine::OrderKind::HoldFire});
    else
      m.window->endTurnForAll();
    ASSERT_TRUE(rulestest::settle());
  }
  poll.stop();
  ui::setWaitSpeed(1.0);
  ASSERT_GT(portReports, 0) << "the computer took no port";
  EXPECT_EQ(frozen, 0) << "the report of turn " << turnOfCapture << " did not close by a click";
}

}  // namespace

namespace {

// The query the watch driver reads: the unit awaiting orders, nothing while
// the computer plays, the report or message box over the window.
TEST(WaitingForPlayer, SaysWhatTheWindowWaitsFor) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << kRoot;
  MissionWindow m(12, game::CADET, 1);
  ASSERT_TRUE(m.ok);
  ui::WaitingFor now = ui::waitingForPlayer(*m.gs, *m.window);
  EXPECT_EQ(now.what, ui::Waiting::UnitOrders);
  EXPECT_EQ(now.unit, m.gs->GMARKobj);
  EXPECT_EQ(now.window, m.window.get());

  m.window->frontend().setEnemyPhaseRunning(true);
  EXPECT_EQ(ui::waitingForPlayer(*m.gs, *m.window).what, ui::Waiting::Busy);
  struct Case {
    ui::Waiting what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {ui::Waiting::Report, [&] { m.window->frontend().showTurnReport(engine::kReportPortLost + 1); }},
      {ui::Waiting::MessageBox, [&] { m.window->frontend().showMessageBox("AIR BASE TAKEN"); }},
  };
  for (const Case& c : cases) {
    // What the window waited for while the box was up (after its close the
    // rules go on from the event loop, and the polls see them busy again).
    ui::Waiting seen = ui::Waiting::Busy;
    bool up = true;
    closesByInput(
        c.open,
        [&]() -> QWidget* {
          const ui::WaitingFor w = ui::waitingForPlayer(*m.gs, *m.window);
          if (up) seen = w.what;
          return w.what == c.what ? w.window : nullptr;
        },
        [&](QWidget* w) {
          up = false;
          give(w, Input::Escape);
        });
    EXPECT_EQ(seen, c.what) << ui::waitingName(c.what);
  }
  m.window->frontend().setEnemyPhaseRunning(false);
  EXPECT_EQ(ui::waitingForPlayer(*m.gs, *m.window).what, ui::Waiting::UnitOrders);
}

}  // namespace

namespace {

// A window nobody answers (here a dialog the driver does not know) while the
// watched game waits: after the stall time the program leaves with status 4
// (no progress, as the exit-status table has it),
// naming the window.
void watchUntilStalled() {
  game::FillCatalogue();
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(kRoot);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  ui::GameWindow window(*gs, strips, ui::engineActions());
  ui::setWaitSpeed(50.0);
  ui::WatchDriver driver(*gs, window);
  QDialog stranger(&window);
  QTimer::singleShot(300, &stranger, [&] { ui::execAwaitingAnswer(stranger); });
  driver.start({.record = 12, .difficulty = game::CADET, .seed = 1, .speed = 50.0, .stallSeconds = 1}, {});
  QTimer::singleShot(20000, [] { std::_Exit(0); });
  QCoreApplication::exec();
}

TEST(WatchDriverDeathTest, LeavesWithTheNoProgressStatusWhenAWaitingWindowTakesNoInput) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << kRoot;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(watchUntilStalled(), ::testing::ExitedWithCode(game::kExitStalled), "no input for 1 s while a dialog waits");
}

}  // namespace

namespace {

// V's switch in watch mode: every unit revealed and said in the banner, the
// game's state (its digest) untouched, and back to the player's view.
TEST(WatchDriver, TheRevealedViewLeavesTheDigest) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << kRoot;
  game::FillCatalogue();
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(kRoot);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  mission::newMission(*gs, {12, game::CADET, 1, 0});
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  ui::GameWindow window(*gs, strips, ui::engineActions());
  ui::WatchDriver driver(*gs, window);
  const std::uint64_t before = game::StateDigest(*gs);
  EXPECT_FALSE(driver.bannerText().contains("ALL REVEALED"));
  driver.toggleRevealAll();
  EXPECT_TRUE(window.revealAll());
  EXPECT_TRUE(driver.bannerText().endsWith("ALL REVEALED")) << driver.bannerText().toStdString();
  EXPECT_EQ(game::StateDigest(*gs), before);
  driver.toggleRevealAll();
  EXPECT_FALSE(window.revealAll());
  EXPECT_EQ(game::StateDigest(*gs), before);
}

}  // namespace
