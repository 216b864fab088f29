// keelhaven --replay: a game the scripted player recorded plays back in the
// game window, its shots taken in the window's fire phase, to the state the
// recording ended its mission with; the player's clicks meanwhile go nowhere.
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_state.h"
#include "game/state_digest.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/waits.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/turn_report_window.h"
#include "ui/game/window_replay.h"

namespace {

// The recording and the playback both start from here, so a difference at the end must come from
// the play itself. The catalogue takes no state argument: it is shared by both games.
std::unique_ptr<game::GameState> freshState(const std::filesystem::path& root) {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

TEST(WindowReplay, ARecordedGamePlaysBackInTheWindowToTheRecordedEnd) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") || !std::filesystem::exists(root / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder in " << root;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "window_replay_test.replay";
  {
    // The recorded game is destroyed at the end of this scope; only the replay file carries it
    // over to the playback.
    auto recorded = freshState(root);
    mission::AutoplayOptions o;
    o.record = 12;
    o.seed = 11;
    o.replayOut = file.string();
    ASSERT_TRUE(mission::Autoplay(*recorded, o).ok);
  }
  std::string problem;
  const auto replay = mission::readReplay(file, &problem);
  // Removed before the assertion, so a file that cannot be read is not left behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(replay) << problem;
  // Zero stands for no mission end found, which the assertion below rules out. If there are
  // several, the last one counts.
  std::uint64_t missionEnd = 0;
  for (const auto& e : replay->entries)
    if (e.kind == mission::ReplayEntry::Kind::MissionEnd) missionEnd = e.digest;
  ASSERT_NE(missionEnd, 0u);

  ui::setWaitSpeed(1000.0);
  auto gs = freshState(root);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  ui::GameWindow window(*gs, strips, ui::engineActions());
  window.show();
  bool over = false;
  // The callback refers to a local variable but hangs on an object reached through a global
  // function, so it is cleared once the replay has stopped.
  ui::screenFlow().onMissionOver = [&](game::GameState&) { over = true; };
  ui::WindowReplay player(*gs, window, *replay);
  bool stopped = false;
  QString why;
  player.onStopped = [&](const QString& reason) {
    stopped = true;
    why = reason;
  };
  // A click on the map meanwhile is not an order.
  int clicks = 0;
  QTimer clicker;
  clicker.setInterval(5);
  // Sends 49 right clicks into the first cell of the view while the replay runs. If one were taken
  // as an order, the final digest could differ.
  QObject::connect(&clicker, &QTimer::timeout, [&] {
    if (++clicks < 50) QTest::mouseClick(&window.view(), Qt::RightButton, {}, QPoint(21, 21));
  });
  QString startProblem;
  ASSERT_TRUE(player.start(&startProblem)) << startProblem.toStdString();
  clicker.start();
  // qWait runs the event loop, which lets the replay and the clicker advance. The bound of 60000
  // rounds of 2 ms, about two minutes, turns a stuck replay into a failure instead of a hang.
  for (int i = 0; i < 60000 && !stopped; ++i) QTest::qWait(2);
  clicker.stop();
  ui::screenFlow().onMissionOver = nullptr;
  ui::setWaitSpeed(1.0);
  ASSERT_TRUE(stopped) << "the replay did not end; turn " << gs->GVREME;
  // An empty reason means the replay ran to its end; otherwise the text says why it broke off.
  EXPECT_TRUE(why.isEmpty()) << why.toStdString();
  EXPECT_TRUE(over);
  // Compared as text, so a failure prints both digests in readable form.
  EXPECT_EQ(game::StateDigestText(*gs), game::digestText(missionEnd));
}

// A replay that parts from its recording stops there with the reason and
// ends the playback; the player-turn hook (the autosave) was never called.
TEST(WindowReplay, AReplayThatPartsFromItsRecordingStopsWithTheReason) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") || !std::filesystem::exists(root / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder in " << root;
  mission::Replay replay;
  {
    auto recorded = freshState(root);
    mission::AutoplayOptions o;
    o.record = 1;
    o.seed = 3;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "window_replay_parts.replay";
    o.replayOut = file.string();
    ASSERT_TRUE(mission::Autoplay(*recorded, o).ok);
    std::string problem;
    const auto read = mission::readReplay(file, &problem);
    std::filesystem::remove(file);
    ASSERT_TRUE(read) << problem;
    replay = *read;
  }
  int marks = 0;
  for (auto& e : replay.entries)
    if (e.kind == mission::ReplayEntry::Kind::Turn && ++marks == 3) {
      e.digest ^= 1;
      break;
    }
  int hooked = 0;
  ui::setWaitSpeed(1000.0);
  auto gs = freshState(root);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  ui::GameWindow window(*gs, strips, ui::engineActions());
  window.playerTurnHook = [&](const game::GameState&) { ++hooked; };
  window.show();
  QString why;
  bool stopped = false;
  {
    ui::WindowReplay player(*gs, window, replay);
    player.onStopped = [&](const QString& reason) {
      stopped = true;
      why = reason;
    };
    QString startProblem;
    ASSERT_TRUE(player.start(&startProblem)) << startProblem.toStdString();
    EXPECT_TRUE(mission::playingBack());
    for (int i = 0; i < 60000 && !stopped; ++i) QTest::qWait(2);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.reachedMissionEnd());
  }
  ui::setWaitSpeed(1.0);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(why.startsWith("Turn 3: the game parts from the recorded one")) << why.toStdString();
  EXPECT_EQ(gs->GVREME, 3);
  EXPECT_EQ(hooked, 0);
  EXPECT_FALSE(mission::playingBack());
}

}  // namespace

namespace {

// The viewer: a pause holds it, Right plays one entry, Page Down plays to the
// next turn's first order and pauses there, Space goes on, and at the instant
// speed it reaches the same mission end as the recording.
TEST(WindowReplay, PauseStepTurnAndSpeedReachTheRecordedEnd) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") || !std::filesystem::exists(root / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder in " << root;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "window_replay_viewer.replay";
  {
    auto recorded = freshState(root);
    mission::AutoplayOptions o;
    o.record = 12;
    o.seed = 11;
    o.replayOut = file.string();
    ASSERT_TRUE(mission::Autoplay(*recorded, o).ok);
  }
  std::string problem;
  const auto replay = mission::readReplay(file, &problem);
  std::filesystem::remove(file);
  ASSERT_TRUE(replay) << problem;
  std::uint64_t missionEnd = 0;
  for (const auto& e : replay->entries)
    if (e.kind == mission::ReplayEntry::Kind::MissionEnd) missionEnd = e.digest;

  ui::setWaitSpeed(1000.0);
  auto gs = freshState(root);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  ui::GameWindow window(*gs, strips, ui::engineActions());
  window.show();
  ui::screenFlow().onMissionOver = [](game::GameState&) {};
  ui::WindowReplay player(*gs, window, *replay);
  bool stopped = false;
  player.onStopped = [&](const QString&) { stopped = true; };
  QString startProblem;
  ASSERT_TRUE(player.start(&startProblem)) << startProblem.toStdString();
  for (int i = 0; i < 2000 && gs->GVREME < 1; ++i) QTest::qWait(2);
  player.setPaused(true);
  const std::size_t at = player.nextEntry();
  QTest::qWait(50);
  EXPECT_EQ(player.nextEntry(), at);
  EXPECT_TRUE(player.bannerText().endsWith("PAUSED")) << player.bannerText().toStdString();
  player.stepOrder();
  EXPECT_GT(player.nextEntry(), at);
  EXPECT_TRUE(player.paused());
  const int turn = gs->GVREME;
  player.stepTurn();
  for (int i = 0; i < 20000 && !player.paused() && !stopped; ++i) QTest::qWait(2);
  EXPECT_TRUE(player.paused());
  EXPECT_EQ(gs->GVREME, turn + 1);
  EXPECT_EQ(player.bannerText(), QString("REPLAY  TURN %1  PAUSED").arg(turn + 1));
  // Space on the window goes on; + up to instant.
  QTest::keyClick(&window, Qt::Key_Space);
  EXPECT_FALSE(player.paused());
  for (int k = 0; k < 5; ++k) QTest::keyClick(&window, Qt::Key_Plus);
  EXPECT_EQ(player.speed(), 4);
  for (int i = 0; i < 60000 && !stopped; ++i) QTest::qWait(2);
  ui::screenFlow().onMissionOver = nullptr;
  ui::setWaitSpeed(1.0);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(player.reachedMissionEnd());
  EXPECT_EQ(game::StateDigestText(*gs), game::digestText(missionEnd));
}

}  // namespace

namespace {

// Going back: the state the window shows after Page Up is the one it showed
// at that turn's start (the same digest), Left undoes one order, Home goes
// to the first turn, and played on from there the replay still reaches the
// recorded end.
TEST(WindowReplay, BackOneOrderOneTurnAndToTheStartReplayHeadlessToThatPoint) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") || !std::filesystem::exists(root / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder in " << root;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "window_replay_back.replay";
  {
    auto recorded = freshState(root);
    mission::AutoplayOptions o;
    o.record = 12;
    o.seed = 11;
    o.replayOut = file.string();
    ASSERT_TRUE(mission::Autoplay(*recorded, o).ok);
  }
  std::string problem;
  const auto replay = mission::readReplay(file, &problem);
  std::filesystem::remove(file);
  ASSERT_TRUE(replay) << problem;
  std::uint64_t missionEnd = 0;
  for (const auto& e : replay->entries)
    if (e.kind == mission::ReplayEntry::Kind::MissionEnd) missionEnd = e.digest;

  ui::setWaitSpeed(1000.0);
  auto gs = freshState(root);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  ui::GameWindow window(*gs, strips, ui::engineActions());
  window.show();
  ui::screenFlow().onMissionOver = [](game::GameState&) {};
  ui::WindowReplay player(*gs, window, *replay);
  bool stopped = false;
  player.onStopped = [&](const QString&) { stopped = true; };
  QString startProblem;
  ASSERT_TRUE(player.start(&startProblem)) << startProblem.toStdString();
  for (int i = 0; i < 2000 && gs->GVREME < 1; ++i) QTest::qWait(2);
  player.setPaused(true);
  player.stepTurn();
  for (int i = 0; i < 20000 && !player.paused() && !stopped; ++i) QTest::qWait(2);
  player.stepTurn();
  for (int i = 0; i < 20000 && !player.paused() && !stopped; ++i) QTest::qWait(2);
  ASSERT_TRUE(player.paused());
  const int turn = gs->GVREME;
  const std::size_t turnStart = player.nextEntry();
  const std::uint64_t atTurnStart = game::StateDigest(*gs);
  for (int k = 0; k < 4; ++k) player.stepOrder();
  const std::size_t later = player.nextEntry();
  const std::uint64_t atLater = game::StateDigest(*gs);
  player.stepOrder();
  // Left: back to where it was before the last order.
  QTest::keyClick(&window, Qt::Key_Left);
  EXPECT_EQ(player.nextEntry(), later);
  EXPECT_EQ(game::StateDigest(*gs), atLater);
  // Page Up: the turn's start.
  QTest::keyClick(&window, Qt::Key_PageUp);
  EXPECT_EQ(player.nextEntry(), turnStart);
  EXPECT_EQ(gs->GVREME, turn);
  EXPECT_EQ(game::StateDigest(*gs), atTurnStart);
  // Home: the first turn.
  QTest::keyClick(&window, Qt::Key_Home);
  EXPECT_EQ(gs->GVREME, 1);
  EXPECT_TRUE(player.paused());
  player.setSpeed(4);
  player.setPaused(false);
  for (int i = 0; i < 60000 && !stopped; ++i) QTest::qWait(2);
  ui::screenFlow().onMissionOver = nullptr;
  ui::setWaitSpeed(1.0);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(player.reachedMissionEnd());
  EXPECT_EQ(game::StateDigestText(*gs), game::digestText(missionEnd));
}

}  // namespace

namespace {

// V while a replay plays: every unit drawn, an enemy the player does not see
// among them, and the banner says so; the game's state (its digest) is the
// same in both views, and the replay still reaches the recorded end.
TEST(WindowReplay, TheRevealedViewShowsAHiddenEnemyAndLeavesTheDigest) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP") || !std::filesystem::exists(root / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder in " << root;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "window_replay_reveal.replay";
  {
    auto recorded = freshState(root);
    mission::AutoplayOptions o;
    o.record = 12;
    o.seed = 11;
    o.replayOut = file.string();
    ASSERT_TRUE(mission::Autoplay(*recorded, o).ok);
  }
  std::string problem;
  const auto replay = mission::readReplay(file, &problem);
  std::filesystem::remove(file);
  ASSERT_TRUE(replay) << problem;
  std::uint64_t missionEnd = 0;
  for (const auto& e : replay->entries)
    if (e.kind == mission::ReplayEntry::Kind::MissionEnd) missionEnd = e.digest;

  ui::setWaitSpeed(1000.0);
  auto gs = freshState(root);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  ui::GameWindow window(*gs, strips, ui::engineActions());
  window.show();
  ui::screenFlow().onMissionOver = [](game::GameState&) {};
  ui::WindowReplay player(*gs, window, *replay);
  bool stopped = false;
  player.onStopped = [&](const QString&) { stopped = true; };
  QString startProblem;
  ASSERT_TRUE(player.start(&startProblem)) << startProblem.toStdString();
  for (int i = 0; i < 2000 && gs->GVREME < 1; ++i) QTest::qWait(2);
  player.setPaused(true);

  // An enemy on the map that the player does not see.
  int hidden = 0, hx = 0, hy = 0;
  for (int x = 1; x <= game::kGridSide && !hidden; ++x)
    for (int y = 1; y <= game::kGridSide && !hidden; ++y) {
      const int v = gs->cell(x, y);
      if (game::GameState::isUnitNumber(v) && game::isComputerSide(v) && gs->unit(v).VID == 0 && gs->unit(v).ALIVE)
        hidden = v, hx = x, hy = y;
    }
  ASSERT_NE(hidden, 0) << "no hidden enemy at the first turn";
  ui::CellPainter& painter = window.view().painter();
  const std::uint64_t before = game::StateDigest(*gs);
  EXPECT_FALSE(painter.shows(hidden));
  painter.drawMapValue(gs->cell(hx, hy), hx, hy);
  const QImage fogged = painter.picture().copy();

  QTest::keyClick(&window, Qt::Key_V);
  EXPECT_TRUE(window.revealAll());
  EXPECT_TRUE(painter.shows(hidden));
  EXPECT_TRUE(player.bannerText().contains("ALL REVEALED")) << player.bannerText().toStdString();
  painter.drawMapValue(gs->cell(hx, hy), hx, hy);
  EXPECT_NE(painter.picture(), fogged) << "the hidden enemy is drawn";
  EXPECT_EQ(game::StateDigest(*gs), before);
  EXPECT_EQ(gs->unit(hidden).VID, 0);

  QTest::keyClick(&window, Qt::Key_V);
  EXPECT_FALSE(window.revealAll());
  EXPECT_FALSE(player.bannerText().contains("ALL REVEALED"));
  painter.drawMapValue(gs->cell(hx, hy), hx, hy);
  EXPECT_EQ(painter.picture(), fogged);
  EXPECT_EQ(game::StateDigest(*gs), before);

  // Played to its end revealed, the replay reaches the recorded digest and
  // the view is the player's again.
  QTest::keyClick(&window, Qt::Key_V);
  player.setSpeed(4);
  player.setPaused(false);
  for (int i = 0; i < 60000 && !stopped; ++i) QTest::qWait(2);
  ui::screenFlow().onMissionOver = nullptr;
  ui::setWaitSpeed(1.0);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(player.reachedMissionEnd());
  EXPECT_EQ(game::StateDigestText(*gs), game::digestText(missionEnd));
  EXPECT_FALSE(window.revealAll());
}

}  // namespace
