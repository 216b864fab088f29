// The replay viewer's bar: the turn slider seeks, the three views switch at
// any moment, an after-action line moves the viewer to its moment, the
// pointer and the order's frame stand on the cell of the order just given,
// and the speed scales the game's own pauses (none at the instant speed).
#include <QPushButton>
#include <QSlider>
#include <QGraphicsView>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "game/game_state.h"
#include "game/state_digest.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"
#include "mission/chart.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/waits.h"
#include "ui/chart/chart_window.h"
#include "ui/game/cell_painter.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/window_replay.h"
#include "ui/app/rules_runner.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/menu/replay_browser.h"

namespace viewer_test {

std::unique_ptr<game::GameState> freshState(const std::filesystem::path& root) {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

bool haveData() {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  return std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") && std::filesystem::exists(root / "BAZE" / "SCEN");
}

// One recorded mission of the scripted player, shared by the tests.
const mission::Replay& recorded() {
  static const mission::Replay replay = [] {
    // The process id keeps tests run at once (ctest -j) off each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("replay_viewer_test_" + std::to_string(::getpid()) + ".replay");
    auto gs = freshState(KEELHAVEN_DATA_DIR);
    mission::AutoplayOptions o;
    o.record = 12;
    o.seed = 11;
    o.replayOut = file.string();
    EXPECT_TRUE(mission::Autoplay(*gs, o).ok);
    std::string problem;
    auto r = mission::readReplay(file, &problem);
    std::filesystem::remove(file);
    EXPECT_TRUE(r) << problem;
    return r ? *r : mission::Replay{};
  }();
  return replay;
}

std::uint64_t missionEndDigest(const mission::Replay& r) {
  for (const auto& e : r.entries)
    if (e.kind == mission::ReplayEntry::Kind::MissionEnd) return e.digest;
  return 0;
}

// The state headless playback reaches before entry `index`.
std::uint64_t headlessDigestBefore(const mission::Replay& r, std::size_t index) {
  auto gs = freshState(KEELHAVEN_DATA_DIR);
  mission::ReplayOptions o;
  o.checkInvariants = false;
  o.stopBefore = index;
  EXPECT_TRUE(mission::playReplay(*gs, r, o).ok);
  return game::StateDigest(*gs);
}

class ReplayViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveData()) GTEST_SKIP() << "no built data folder in " << KEELHAVEN_DATA_DIR;
    ASSERT_FALSE(recorded().entries.empty());
    ui::setWaitSpeed(1000.0);
    gs_ = freshState(KEELHAVEN_DATA_DIR);
    strips_.LoadStrips(gs_->paths);
    window_ = std::make_unique<ui::GameWindow>(*gs_, strips_, ui::engineActions());
    window_->show();
    ui::screenFlow().onMissionOver = [this](game::GameState&) { ++missionOvers_; };
    player_ = std::make_unique<ui::WindowReplay>(*gs_, *window_, recorded());
    player_->onStopped = [this](const QString& why) {
      stopped_ = true;
      why_ = why;
    };
    QString problem;
    ASSERT_TRUE(player_->start(&problem)) << problem.toStdString();
    for (int i = 0; i < 2000 && gs_->GVREME < 1; ++i) QTest::qWait(2);
    player_->setPaused(true);
  }
  void TearDown() override {
    player_.reset();
    window_.reset();
    host_.reset();
    ui::screenFlow().onMissionOver = nullptr;
    ui::setWaitSpeed(1.0);
  }
  // Played on at the instant speed to the end: the recorded mission end.
  void playToTheEnd() {
    player_->setSpeed(4);
    player_->setPaused(false);
    for (int i = 0; i < 60000 && !stopped_; ++i) QTest::qWait(2);
    ASSERT_TRUE(stopped_);
    EXPECT_TRUE(why_.isEmpty()) << why_.toStdString();
    EXPECT_TRUE(player_->reachedMissionEnd());
    EXPECT_EQ(game::StateDigestText(*gs_), game::digestText(missionEndDigest(recorded())));
  }
  template <class T>
  T* bar(const char* name) {
    return player_->bar() ? player_->bar()->findChild<T*>(name) : nullptr;
  }

  std::unique_ptr<game::GameState> gs_;
  ui::PictureStrips strips_;
  std::unique_ptr<ui::ScreenHost> host_;  // when the window is on the program's scaled stage
  std::unique_ptr<ui::GameWindow> window_;
  std::unique_ptr<ui::WindowReplay> player_;
  bool stopped_ = false;
  QString why_;
  int missionOvers_ = 0;
};

// The slider seeks forwards and backwards to a turn's first order, paused
// there, with the digest the recording has at that turn; before the first
// turn it goes to the first, past the last to the last.
TEST_F(ReplayViewer, TheTurnSliderSeeksToATurnWithTheRecordedDigest) {
  std::vector<std::pair<int, std::uint64_t>> marks;  // turn, digest at its first order
  for (const auto& e : recorded().entries)
    if (e.kind == mission::ReplayEntry::Kind::Turn) marks.push_back({e.turn, e.digest});
  ASSERT_GE(marks.size(), 4u);
  const int first = marks.front().first, last = marks.back().first;
  EXPECT_EQ(player_->firstTurn(), first);
  EXPECT_EQ(player_->lastTurn(), last);
  QSlider* slider = player_->turnSlider();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->minimum(), first);
  EXPECT_EQ(slider->maximum(), last);
  auto digestAt = [&](int turn) {
    for (const auto& [t, d] : marks)
      if (t == turn) return d;
    return std::uint64_t{0};
  };
  struct Case {
    int asked, reached;
    bool bySlider;
  };
  const Case cases[] = {
      {last - 1, last - 1, true},  // forwards, far
      {2, 2, true},                // backwards
      {3, 3, false},               // forwards, one turn
      {last + 5, last, false},     // past the end: the last turn
      {0, first, false},           // before the start: the first turn
      {last, last, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seek to turn " << c.asked);
    if (c.bySlider)
      slider->setValue(c.asked);
    else
      player_->seekTurn(c.asked);
    EXPECT_EQ(gs_->GVREME, c.reached);
    EXPECT_TRUE(player_->paused());
    EXPECT_EQ(slider->value(), c.reached);
    EXPECT_EQ(game::StateDigestText(*gs_), game::digestText(digestAt(c.reached)));
    EXPECT_EQ(player_->bannerText(), QString("REPLAY  TURN %1  PAUSED").arg(c.reached));
  }
  player_->seekTurn(2);
  playToTheEnd();
}

// Right after the start, before anything played, the slider already spans
// the mission's turns and a seek goes there (the mission opened first).
TEST_F(ReplayViewer, ASeekRightAfterTheStartOpensTheMissionThenGoesThere) {
  player_.reset();
  player_ = std::make_unique<ui::WindowReplay>(*gs_, *window_, recorded());
  player_->onStopped = [this](const QString& why) {
    stopped_ = true;
    why_ = why;
  };
  ASSERT_TRUE(player_->start(nullptr));
  ASSERT_EQ(player_->nextEntry(), 0u);
  int last = 0;
  std::uint64_t atTurn3 = 0;
  for (const auto& e : recorded().entries)
    if (e.kind == mission::ReplayEntry::Kind::Turn) {
      last = e.turn;
      if (e.turn == 3) atTurn3 = e.digest;
    }
  EXPECT_EQ(player_->firstTurn(), 1);
  EXPECT_EQ(player_->lastTurn(), last);
  EXPECT_EQ(player_->turnSlider()->maximum(), last);
  player_->seekTurn(3);
  for (int i = 0; i < 20000 && player_->seeking(); ++i) QTest::qWait(2);
  EXPECT_EQ(gs_->GVREME, 3);
  EXPECT_TRUE(player_->paused());
  EXPECT_EQ(game::StateDigestText(*gs_), game::digestText(atTurn3));
  playToTheEnd();
}

// The bar's buttons take clicks while the game takes none: PLAY goes on,
// PAUSE holds, a step plays one order.
TEST_F(ReplayViewer, TheBarTakesClicksThatTheGameDoesNot) {
  QPushButton* play = bar<QPushButton>("btREPLAYPLAY");
  QPushButton* stepButton = bar<QPushButton>("btREPLAYSTEP");
  ASSERT_NE(play, nullptr);
  ASSERT_NE(stepButton, nullptr);
  EXPECT_TRUE(player_->bar()->isVisible());
  EXPECT_TRUE(ui::InputSwallower::instance().active());
  EXPECT_EQ(play->text(), "PLAY");
  const std::size_t at = player_->nextEntry();
  QTest::mouseClick(stepButton, Qt::LeftButton);
  EXPECT_GT(player_->nextEntry(), at);
  EXPECT_TRUE(player_->paused());
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_FALSE(player_->paused());
  EXPECT_EQ(play->text(), "PAUSE");
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_TRUE(player_->paused());
  QTest::mouseClick(bar<QPushButton>("btREPLAYSPEED"), Qt::LeftButton);
  EXPECT_EQ(player_->speed(), 1);
  playToTheEnd();
  EXPECT_FALSE(player_->bar()->isVisible());
}

// On the program's stage, scaled to a larger window, a click reaches the
// bar through the stage's view, which the game's input guard sees first.
TEST_F(ReplayViewer, TheBarTakesClicksThroughTheScaledStage) {
  player_.reset();
  window_.reset();
  host_ = std::make_unique<ui::ScreenHost>();
  host_->resize(1024, 768);
  host_->show();
  window_ = std::make_unique<ui::GameWindow>(*gs_, strips_, ui::engineActions(), host_->stage());
  window_->show();
  player_ = std::make_unique<ui::WindowReplay>(*gs_, *window_, recorded());
  player_->onStopped = [this](const QString& why) {
    stopped_ = true;
    why_ = why;
  };
  ASSERT_TRUE(player_->start(nullptr));
  for (int i = 0; i < 2000 && gs_->GVREME < 1; ++i) QTest::qWait(2);
  player_->setPaused(true);
  auto* view = host_->findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr) << "the stage is shown through a view";
  QPushButton* play = bar<QPushButton>("btREPLAYPLAY");
  ASSERT_NE(play, nullptr);
  const QPoint at = view->viewport()->mapFromGlobal(play->mapToGlobal(play->rect().center()));
  ASSERT_TRUE(view->viewport()->rect().contains(at));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(player_->paused()) << "PLAY was clicked through the stage";
  // The map under the bar takes none: a click on it is no order.
  const int before = ui::InputSwallower::instance().swallowed();
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->viewport()->rect().center() / 2);
  EXPECT_GT(ui::InputSwallower::instance().swallowed(), before);
  playToTheEnd();
}

// The three views, by key and by the bar, at any moment: what each draws of
// an enemy the player does not see and of a player unit the computer does
// not see; the digest never changes.
TEST_F(ReplayViewer, ThePlayersTheComputersAndTheRevealedViewSwitchAtAnyMoment) {
  using View = ui::WindowReplay::View;
  int hiddenEnemy = 0, unseenOwn = 0;
  for (int x = 1; x <= game::kGridSide; ++x)
    for (int y = 1; y <= game::kGridSide; ++y) {
      const int v = gs_->cell(x, y);
      if (!game::GameState::isUnitNumber(v) || !gs_->unit(v).ALIVE) continue;
      if (game::isComputerSide(v) && gs_->unit(v).VID == 0 && !hiddenEnemy) hiddenEnemy = v;
      if (game::IsPlayerUnit(v) && !gs_->side2View.sees(v) && !unseenOwn) unseenOwn = v;
    }
  ASSERT_NE(hiddenEnemy, 0) << "no hidden enemy at the first turn";
  ASSERT_NE(unseenOwn, 0) << "no player unit out of the computer's sight";
  ui::CellPainter& painter = window_->view().painter();
  const std::uint64_t digest = game::StateDigest(*gs_);
  struct Case {
    const char* how;  // a key, or a bar button
    View view;
    bool enemyShown, ownShown;
    const char* banner;
  };
  const Case cases[] = {
      {"C", View::Computer, true, false, "COMPUTER'S VIEW"},
      {"V", View::Revealed, true, true, "ALL REVEALED"},
      {"btVIEWCOMPUTER", View::Computer, true, false, "COMPUTER'S VIEW"},
      {"C", View::Player, false, true, nullptr},
      {"btVIEWALL", View::Revealed, true, true, "ALL REVEALED"},
      {"V", View::Player, false, true, nullptr},
      {"btVIEWPLAYER", View::Player, false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    if (std::strlen(c.how) == 1)
      QTest::keyClick(window_.get(), c.how[0] == 'C' ? Qt::Key_C : Qt::Key_V);
    else
      QTest::mouseClick(bar<QPushButton>(c.how), Qt::LeftButton);
    EXPECT_EQ(player_->view(), c.view);
    EXPECT_EQ(painter.shows(hiddenEnemy), c.enemyShown);
    EXPECT_EQ(painter.shows(unseenOwn), c.ownShown);
    EXPECT_EQ(window_->revealAll(), c.view == View::Revealed);
    EXPECT_EQ(window_->minimap().isVisible(), c.view != View::Computer);
    const QString banner = player_->bannerText();
    EXPECT_EQ(banner.contains("COMPUTER'S VIEW"), c.view == View::Computer) << banner.toStdString();
    EXPECT_EQ(banner.contains("ALL REVEALED"), c.view == View::Revealed) << banner.toStdString();
    if (c.banner) {
      EXPECT_TRUE(banner.contains(c.banner));
    }
    EXPECT_TRUE(bar<QPushButton>(c.view == View::Player     ? "btVIEWPLAYER"
                                 : c.view == View::Computer ? "btVIEWCOMPUTER"
                                                            : "btVIEWALL")
                    ->isChecked());
    EXPECT_EQ(game::StateDigest(*gs_), digest);
  }
  // The range circle of the player's unit that acts: in his view and the
  // revealed one, not in the computer's.
  for (int n = 0; n < 200 && !window_->view().circleShown() && !stopped_; ++n) {
    player_->stepOrder();
    for (int i = 0; i < 10000 && ui::rulesRunner().busy(); ++i) QTest::qWait(2);
  }
  ASSERT_TRUE(window_->view().circleShown()) << "no range circle shown in the first orders";
  for (const auto& [key, shown] : {std::pair{Qt::Key_C, false}, std::pair{Qt::Key_V, true}, std::pair{Qt::Key_V, true}}) {
    QTest::keyClick(window_.get(), key);
    EXPECT_EQ(window_->view().circleShown(), shown) << static_cast<int>(player_->view());
  }
  // The computer's view holds through a step and a seek, and the end gives the player's back.
  QTest::keyClick(window_.get(), Qt::Key_C);
  player_->stepTurn();
  for (int i = 0; i < 20000 && !player_->paused() && !stopped_; ++i) QTest::qWait(2);
  player_->seekTurn(1);
  EXPECT_EQ(player_->view(), View::Computer);
  EXPECT_EQ(painter.viewer(), game::kSide2);
  playToTheEnd();
  EXPECT_EQ(painter.viewer(), game::kSide1);
  EXPECT_FALSE(window_->revealAll());
}

// A line of the after-action list moves the viewer to the moment after its
// entry, with the state headless playback has there; from the chart beside
// the viewer, and after the end from the end-of-mission screen's list.
TEST_F(ReplayViewer, AnAfterActionLineMovesTheViewerToItsMoment) {
  const mission::MissionChart chart = ui::chartOfReplay(*gs_, recorded());
  ASSERT_TRUE(chart.ok) << chart.failure;
  ASSERT_GE(chart.events.size(), 3u);
  std::size_t lastOrder = 0;
  for (std::size_t i = 0; i < recorded().entries.size(); ++i)
    if (recorded().entries[i].kind == mission::ReplayEntry::Kind::Order) lastOrder = i;
  const std::size_t picks[] = {chart.events.size() - 1, 0, chart.events.size() / 2};
  for (const std::size_t k : picks) {
    const mission::ChartEvent& e = chart.events[k];
    SCOPED_TRACE(e.text);
    ASSERT_TRUE(player_->seekAfterEntry(e.entry));
    const std::size_t expected = std::min(e.entry + 1, lastOrder);
    EXPECT_EQ(player_->nextEntry(), expected);
    EXPECT_TRUE(player_->paused());
    EXPECT_EQ(game::StateDigest(*gs_), headlessDigestBefore(recorded(), expected));
    EXPECT_EQ(gs_->GVREME, e.turn);
  }
  EXPECT_FALSE(player_->seekAfterEntry(recorded().entries.size() + 3));

  // The chart beside the viewer: choosing a line moves it.
  player_->openChart();
  ui::ChartWindow* chartWindow = player_->chart();
  ASSERT_NE(chartWindow, nullptr);
  ASSERT_EQ(chartWindow->events().count(), static_cast<int>(chart.events.size()));
  chartWindow->events().setCurrentRow(1);
  EXPECT_EQ(player_->nextEntry(), std::min(chart.events[1].entry + 1, lastOrder));

  // After the end: the end-of-mission screen's line takes the window back there.
  playToTheEnd();
  EXPECT_EQ(missionOvers_, 1);
  const mission::ChartEvent& e = chart.events[chart.events.size() / 2];
  ASSERT_TRUE(player_->reopenAt(e.entry));
  EXPECT_FALSE(player_->finished());
  EXPECT_TRUE(player_->paused());
  EXPECT_TRUE(player_->bar()->isVisible());
  EXPECT_EQ(player_->nextEntry(), e.entry + 1);
  EXPECT_EQ(game::StateDigest(*gs_), headlessDigestBefore(recorded(), e.entry + 1));
  stopped_ = false;
  playToTheEnd();
  EXPECT_EQ(missionOvers_, 2);
}

// The pointer and the order's frame stand on the cell of the last order
// given on the map; an order with no cell, or a seek, takes them away.
TEST_F(ReplayViewer, ThePointerAndTheOrdersFrameStandOnTheClickedCell) {
  struct Seen {
    game::OrderKind kind;
    int x, y;
    QPoint shown;
  };
  std::vector<Seen> seen;
  for (int n = 0; n < 2000 && gs_->GVREME < 4 && !player_->finished(); ++n) {
    const std::size_t i = player_->nextEntry();
    const mission::ReplayEntry e = recorded().entries[i];
    const game::ViewState view = gs_->view;
    player_->stepOrder();
    if (e.kind != mission::ReplayEntry::Kind::Order) continue;
    const bool inView = e.order.x > view.ViewOriginX && e.order.x <= view.ViewOriginX + view.ViewCells &&
                        e.order.y > view.ViewOriginY && e.order.y <= view.ViewOriginY + view.ViewCells &&
                        view.kind == game::ViewKind::Tactical && e.order.kind != game::OrderKind::SelectArea;
    if (e.order.x == 0 || inView) seen.push_back({e.order.kind, e.order.x, e.order.y, player_->clickedCell()});
  }
  int onCell = 0, none = 0;
  for (const Seen& s : seen) {
    SCOPED_TRACE(testing::Message() << "order kind " << static_cast<int>(s.kind) << " at " << s.x << "," << s.y);
    if (s.x == 0) {
      EXPECT_EQ(s.shown, QPoint()) << "an order without a cell shows no pointer";
      ++none;
    } else {
      EXPECT_EQ(s.shown, QPoint(s.x, s.y));
      ++onCell;
    }
  }
  EXPECT_GT(onCell, 5);
  EXPECT_GT(none, 0);
  // Drawn on the map: the frame's yellow on the cell's edge.
  player_->seekTurn(2);
  EXPECT_EQ(player_->clickedCell(), QPoint());
  for (int n = 0; n < 100 && player_->clickedCell().isNull(); ++n) player_->stepOrder();
  const QPoint cell = player_->clickedCell();
  ASSERT_FALSE(cell.isNull());
  const QImage shot = window_->view().grab().toImage();
  const int cx = (cell.x() - gs_->view.ViewOriginX - 1) * ui::kCell, cy = (cell.y() - gs_->view.ViewOriginY - 1) * ui::kCell;
  EXPECT_EQ(QColor(shot.pixel(cx + 21, cy + 1)), QColor(255, 216, 74));
  playToTheEnd();
  EXPECT_EQ(player_->clickedCell(), QPoint());
}

// The speed goes into the game's own pauses (moves, shots, sounds): halved
// at x2 and so on, none at all at the instant speed or while Page Down runs,
// and the game's own factor back once the viewer ends.
TEST_F(ReplayViewer, TheSpeedScalesTheGamesPausesAndInstantLeavesNone) {
  player_.reset();
  ui::setWaitSpeed(1.0);
  player_ = std::make_unique<ui::WindowReplay>(*gs_, *window_, recorded());
  player_->onStopped = [this](const QString& why) {
    stopped_ = true;
    why_ = why;
  };
  ASSERT_TRUE(player_->start(nullptr));
  player_->setPaused(true);
  struct Case {
    int speed;
    int pause;  // what a pause of 1000 ms lasts
    const char* shown;  // on the bar's speed button
  };
  const Case cases[] = {{0, 985, "x1"}, {1, 485, "x2"},  {2, 235, "x4"},
                        {3, 110, "x8"}, {4, -15, "x\u221e"}, {0, 985, "x1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    player_->setSpeed(c.speed);
    EXPECT_EQ(ui::pauseLength(1000), c.pause);
    EXPECT_EQ(bar<QPushButton>("btREPLAYSPEED")->text(), QString::fromUtf8(c.shown));
  }
  EXPECT_GT(ui::pauseLength(1000), 0);
  player_->stepTurn();
  EXPECT_LE(ui::pauseLength(1000), 0) << "Page Down runs to the next turn without pauses";
  for (int i = 0; i < 60000 && !player_->paused() && !stopped_; ++i) QTest::qWait(1);
  EXPECT_EQ(ui::pauseLength(1000), 985);
  playToTheEnd();
  EXPECT_EQ(ui::pauseLength(1000), 985) << "the game's own factor after the end";
}

// The same lines where a player chooses them: the end-of-mission screen's
// MISSION CHART after the viewer reached the end (ENHANCED), and the replay
// browser's chart, whose line plays the replay from that moment.
TEST_F(ReplayViewer, TheEndOfMissionScreensAndTheBrowsersChartLinesMoveTheViewer) {
  ui::ScopedLook look(true);
  const mission::MissionChart chart = ui::chartOfReplay(*gs_, recorded());
  ASSERT_GE(chart.events.size(), 3u);
  playToTheEnd();
  ui::EndOfMissionScreen end(*gs_);
  end.open();
  auto* button = end.findChild<QPushButton*>("btCHART");
  ASSERT_NE(button, nullptr);
  ASSERT_FALSE(button->isHidden()) << "the replay's chart is offered after its end";
  button->click();
  auto* list = end.findChild<QListWidget*>("afterAction");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), static_cast<int>(chart.events.size()));
  const mission::ChartEvent& e = chart.events[1];
  list->setCurrentRow(1);
  EXPECT_FALSE(player_->finished()) << "the viewer has the window again";
  EXPECT_EQ(player_->nextEntry(), e.entry + 1);
  EXPECT_EQ(game::StateDigest(*gs_), headlessDigestBefore(recorded(), e.entry + 1));

  // The browser: its chart's line starts the replay there, paused.
  player_.reset();
  QTemporaryDir dir;
  const std::filesystem::path folder(dir.path().toStdString());
  ASSERT_TRUE(mission::writeReplay(folder / "watched.replay", recorded()));
  ui::ReplayBrowser browser(*gs_);
  browser.setFolder(folder);
  browser.refresh();
  ASSERT_EQ(browser.listing().size(), 1u);
  browser.play = [this](const std::filesystem::path& file) {
    std::string problem;
    const auto r = mission::readReplay(file, &problem);
    ASSERT_TRUE(r) << problem;
    player_ = std::make_unique<ui::WindowReplay>(*gs_, *window_, *r);
    ASSERT_TRUE(player_->start(nullptr));
  };
  browser.chartClick();
  auto* lines = browser.findChild<QListWidget*>("afterAction");
  ASSERT_NE(lines, nullptr);
  const mission::ChartEvent& later = chart.events[chart.events.size() / 2];
  lines->setCurrentRow(static_cast<int>(chart.events.size() / 2));
  ASSERT_TRUE(player_);
  EXPECT_TRUE(player_->paused());
  EXPECT_EQ(player_->nextEntry(), later.entry + 1);
  EXPECT_EQ(game::StateDigest(*gs_), headlessDigestBefore(recorded(), later.entry + 1));
  stopped_ = false;
  player_->onStopped = [this](const QString& why) {
    stopped_ = true;
    why_ = why;
  };
  playToTheEnd();
}

// A seek asked while the rules stand at a pause in an order (at the game's
// own pace) waits for them to finish it, then goes to the turn asked for.
TEST_F(ReplayViewer, ASeekDuringAnOrdersPauseWaitsForTheRules) {
  player_.reset();
  ui::setWaitSpeed(1.0);
  player_ = std::make_unique<ui::WindowReplay>(*gs_, *window_, recorded());
  player_->onStopped = [this](const QString& why) {
    stopped_ = true;
    why_ = why;
  };
  ASSERT_TRUE(player_->start(nullptr));
  for (int i = 0; i < 20000 && (gs_->GVREME < 1 || ui::rulesRunner().busy()); ++i) QTest::qWait(2);
  player_->setPaused(true);
  for (int i = 0; i < 10000 && ui::rulesRunner().busy(); ++i) QTest::qWait(2);
  bool atPause = false;
  for (int n = 0; n < 200 && !atPause && !stopped_; ++n) {
    player_->stepOrder();
    atPause = ui::rulesRunner().busy();
    if (!atPause)
      for (int i = 0; i < 10000 && ui::rulesRunner().busy(); ++i) QTest::qWait(2);
  }
  ASSERT_TRUE(atPause) << "no order paused at the game's pace";
  std::uint64_t atTurn3 = 0;
  for (const auto& e : recorded().entries)
    if (e.kind == mission::ReplayEntry::Kind::Turn && e.turn == 3) atTurn3 = e.digest;
  player_->seekTurn(3);
  EXPECT_TRUE(player_->seeking()) << "not while the rules are at the order";
  for (int i = 0; i < 20000 && player_->seeking(); ++i) QTest::qWait(2);
  EXPECT_FALSE(player_->seeking());
  EXPECT_FALSE(ui::rulesRunner().busy());
  EXPECT_EQ(gs_->GVREME, 3);
  EXPECT_TRUE(player_->paused());
  EXPECT_EQ(game::StateDigestText(*gs_), game::digestText(atTurn3));
  playToTheEnd();
}

}  // namespace viewer_test
