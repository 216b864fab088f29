// Pauses that take no input, the fire phase's loop, and the sound table and player.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ui/app/options.h"
#include "ui/app/scaling.h"
#include "ui/app/screen_flow.h"
#include "ui/app/sound_player.h"
#include "ui/app/settings.h"
#include "game/game_state.h"
#include "mission/runner.h"
#include "ui/app/waits.h"
#include "../ui_common/rules_idle.h"

namespace {

// A pause as the rules give it, on the rules' own stack; back once it is over.
void rulesPause(int ms) {
  static game::GameState gs;
  ASSERT_TRUE(rulestest::runRules(gs, [ms] { ui::rulesPause(ms); }));
}

// Counts what reaches its handlers, so a test can tell whether an event was delivered or dropped.
// The handlers do not call the base class.
class Counter : public QWidget {
 public:
  int presses = 0, keys = 0, releases = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
  void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Posts instead of sending: the three events sit in Qt's queue, which owns and deletes them, until
// an event loop runs. What the code under test does with that queue therefore decides whether they
// reach the widget.
void postClickAndKey(QWidget* w) {
  const QPointF p(5, 5);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
}

// The game's tick grain: a pause lasts its request less 15 ms, so requests of
// 15 ms or less do not wait at all; the speed divides the request first.
TEST(Waits, PauseLengthKeepsTheFifteenMillisecondGrain) {
  struct Case {
    double speed;
    int request, waits;
  } cases[] = {{1.0, 500, 485}, {1.0, 16, 1},    {1.0, 15, 0},
               {1.0, 10, 0},    {1.0, 0, 0},     {2.0, 500, 235},
               {4.0, 60, 0},    {ui::kInstantSpeed, 12000, 0}};
  for (const Case& c : cases) {
    ui::setWaitSpeed(c.speed);
    EXPECT_EQ(std::max(0, ui::pauseLength(c.request)), c.waits) << c.request << " ms at speed " << c.speed;
  }
  ui::setWaitSpeed(1.0);
}

TEST(Waits, InputDuringAPauseIsDiscardedNotReplayed) {
  Counter w;
  w.show();
  QTimer::singleShot(20, &w, [&] { postClickAndKey(&w); });
  QElapsedTimer t;
  t.start();
  rulesPause(120);
  EXPECT_GE(t.elapsed(), 95);  // 120 less the 15 ms allowance, less timer grain
  QCoreApplication::processEvents();
  EXPECT_EQ(w.presses, 0);
  EXPECT_EQ(w.keys, 0);
  EXPECT_EQ(w.releases, 1) << "releases pass, so no button stays down";
  // After the pause input arrives again.
  postClickAndKey(&w);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.presses, 1);
  EXPECT_EQ(w.keys, 1);
}

// Space during the computer's phase: ENHANCED finishes the phase's pauses at
// once until the phase ends; CLASSIC swallows it like any key.
TEST(Waits, SpaceFinishesTheComputersPhaseOnlyInEnhanced) {
  struct Case {
    bool enhanced;
    bool finishes;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.enhanced ? "ENHANCED" : "CLASSIC");
    ui::ScopedLook look(c.enhanced);
    Counter w;
    w.show();
    ui::setComputerPhase(true);
    QTimer::singleShot(20, &w, [&] {
      QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    });
    QElapsedTimer t;
    t.start();
    rulesPause(600);
    const qint64 first = t.elapsed();
    t.restart();
    rulesPause(300);
    const qint64 second = t.elapsed();
    EXPECT_EQ(ui::hurrying(), c.finishes);
    if (c.finishes) {
      EXPECT_LT(first, 400) << "the running pause ends at the key";
      EXPECT_LT(second, 50) << "and the pauses after it";
    } else {
      EXPECT_GE(first, 550);
      EXPECT_GE(second, 250);
    }
    ui::setComputerPhase(false);
    EXPECT_FALSE(ui::hurrying());
    t.restart();
    rulesPause(120);
    EXPECT_GE(t.elapsed(), 95) << "the next phase pauses again";
    QCoreApplication::processEvents();
    EXPECT_EQ(w.keys, 0) << "the key reaches nothing else";
  }
}

TEST(Waits, InputQueuedWhileBusyIsThrownAwayWhenTheBusySpellEnds) {
  Counter w;
  w.show();
  {
    ui::BusyInput busy;
    postClickAndKey(&w);  // queued, not yet delivered
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(w.presses, 0);
  EXPECT_EQ(w.keys, 0);
  // Queued just as a pause ends: thrown away with the pause.
  QTimer::singleShot(30, &w, [&] { postClickAndKey(&w); });
  QTimer::singleShot(31, &w, [] {});
  rulesPause(46);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.presses, 0);
  postClickAndKey(&w);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.presses, 1);
}

// INSTANT: the rules never stop for a pause, so a phase of pauses runs
// through within the order that started it.
TEST(Waits, AtInstantTheRulesNeverStopForAPause) {
  static game::GameState gs;
  ui::setWaitSpeed(ui::kInstantSpeed);
  int ran = 0;
  ui::rulesRunner().run(gs, [&] {
    for (int i = 0; i < 20; ++i, ++ran) ui::rulesPause(3000);
  });
  EXPECT_FALSE(ui::rulesRunner().busy());
  EXPECT_EQ(ran, 20);
  ui::setWaitSpeed(1.0);
}

// Quitting while the rules pause or wait for a report: they are unwound
// where they stopped and nothing after that point runs.
TEST(Waits, QuittingUnwindsTheRulesWhereTheyStopped) {
  static game::GameState gs;
  for (bool atReport : {false, true}) {
    SCOPED_TRACE(atReport ? "at a report" : "in a pause");
    bool ranOn = false, unwound = false;
    struct Mark {
      bool& gone;
      ~Mark() { gone = true; }
    };
    ui::rulesRunner().run(gs, [&] {
      Mark m{unwound};
      if (atReport)
        mission::Runner::stopHere(mission::Stop::Acknowledge);
      else
        ui::rulesPause(5000);
      ranOn = true;
    });
    ASSERT_TRUE(ui::rulesRunner().busy());
    ui::setQuitting(true);
    EXPECT_FALSE(ui::rulesRunner().busy());
    EXPECT_TRUE(unwound);
    EXPECT_FALSE(ranOn);
    EXPECT_FALSE(ui::InputSwallower::instance().active()) << "the window takes input again";
    ui::setQuitting(false);
  }
}

TEST(Waits, ShortRequestsReturnAtOnceAndSpeedShortensPauses) {
  QElapsedTimer t;
  t.start();
  rulesPause(15);
  EXPECT_LT(t.elapsed(), 10);
  ui::setWaitSpeed(10.0);
  t.restart();
  rulesPause(500);
  EXPECT_LT(t.elapsed(), 200);
  ui::setWaitSpeed(1.0);
}

TEST(Sound, TableOfFiles) {
  struct Case {
    int n;
    const char* file;
    int pause;
  };
  const Case cases[] = {
      {2, "SIR10.WAV", 0},       {9, "SIR10.WAV", 0},       {10, "SIR_SON.WAV", 0},   {19, "SIR_SON.WAV", 0},
      {20, "SIR10.WAV", 0},      {49, "SIR10.WAV", 0},      {50, "SIR20.WAV", 0},     {60, "SIR30.WAV", 0},
      {79, "SIR30.WAV", 0},      {80, "SIR_AV.WAV", 0},     {90, "SIR10.WAV", 0},     {102, "BUM_FRCO.WAV", 0},
      {110, "BUM_SUB.WAV", 220}, {119, "BUM_SUB.WAV", 220}, {120, "BUM_FRCO.WAV", 0}, {130, "BUM_FRCO.WAV", 0},
      {140, "BUM_DE.WAV", 0},    {150, "BUM_CR.WAV", 0},    {160, "BUM_BB.WAV", 0},   {170, "BUM_AV.WAV", 500},
      {189, "BUM_AV.WAV", 500},  {190, "BUM_FRCO.WAV", 0},  {200, "BUM_ART.WAV", 0},  {250, "POTOP.WAV", 0},
      {253, "1CLICK.wav", 0},    {254, "1CLICK.wav", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::soundFile(c.n).value_or("-"), c.file) << c.n;
    EXPECT_EQ(ui::soundPauseMs(c.n), c.pause) << c.n;
  }
  for (int n : {0, 1, 100, 101, 131, 139, 210, 249, 251, 252, 255}) EXPECT_FALSE(ui::soundFile(n)) << n;
}

// 0.05 s of 8-bit mono silence at 8 kHz; the data chunk may claim another length.
std::string wavBytes(std::uint32_t claimed = 400) {
  const std::uint32_t n = 400;
  std::string f;
  auto u32 = [&](std::uint32_t v) { f.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.append(reinterpret_cast<const char*>(&v), 2); };
  f += "RIFF";
  u32(36 + claimed);
  f += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  f += "data";
  u32(claimed);
  f.append(n, static_cast<char>(128));
  return f;
}

// The temporary stream closes at the end of the statement, so the file is complete before a player
// opens it.
void writeWav(const std::string& path) { std::ofstream(path, std::ios::binary) << wavBytes(); }

TEST(Sound, DecodingRefusesWhatIsNoSoundOfOursWithAReason) {
  const ui::AudioFormat device;
  const std::string good = wavBytes();
  auto ok = ui::decodeWav(good.data(), good.size(), device);
  ASSERT_TRUE(ok);
  // 400 mono samples become 400 stereo frames of 4 bytes, 1600 in all, at an unchanged rate. More
  // than that shows the rate was raised too.
  EXPECT_GT(ok->size(), 4 * 400u) << "converted to 16-bit stereo at a higher rate";
  const std::string big(ui::kMaxSoundFileBytes + 1, '\0');
  const struct {
    std::string bytes;
    bool decodes;
  } cases[] = {
      {big, false},
      {"RIFF\x10\0\0\0WAVEjunk", false},
      {std::string(), false},
      {wavBytes(0xFFFFFFF0u), false},  // a data chunk claiming 4 GB in a file of 444 bytes
  };
  // A refusal must come with a text in why, since that is what can be logged for the user.
  for (const auto& c : cases) {
    std::string why;
    auto r = ui::decodeWav(c.bytes.data(), c.bytes.size(), device, &why);
    EXPECT_EQ(r.has_value(), c.decodes) << c.bytes.size();
    if (!c.decodes) {
      EXPECT_FALSE(why.empty());
    }
  }
}

// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
std::vector<std::string> gLogged;
// Keeps just the skip messages, so other Qt output cannot upset the count of one.
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (text.contains("skipped")) gLogged.push_back(text.toStdString());
}

TEST(Sound, AnOversizedFileIsSkippedWithALogLine) {
  QTemporaryDir dir;
  const std::filesystem::path eff = std::filesystem::path(dir.path().toStdString()) / "EFF";
  std::filesystem::create_directories(eff);
  // Starts as a well-formed WAV and is then grown, so its header gives no reason for refusal and
  // the size has to.
  std::ofstream(eff / "SIR10.WAV", std::ios::binary) << wavBytes();
  std::filesystem::resize_file(eff / "SIR10.WAV", 200u * 1024 * 1024);  // sparse: takes no disk
  writeWav((eff / "1CLICK.wav").string());
  game::DataPaths paths(dir.path().toStdString());
  ui::SoundPlayer p;
  p.setPaths(&paths);
  gLogged.clear();
  // The handler is in place only for the two plays. It is restored before the skip and the
  // assertions, which may return early.
  const QtMessageHandler before = qInstallMessageHandler(keepLog);
  const bool played = p.play(2);
  // The second request for the same file must add no log line: a refused file is remembered and
  // not read again.
  p.play(2);
  qInstallMessageHandler(before);
  if (!p.deviceOpen()) GTEST_SKIP() << "no audio driver here";
  EXPECT_FALSE(played);
  ASSERT_EQ(gLogged.size(), 1u) << "tried once";
  EXPECT_NE(gLogged[0].find("SIR10.WAV skipped: larger than 16 MB"), std::string::npos) << gLogged[0];
  EXPECT_TRUE(p.play(253)) << "the other sounds still play";
}

TEST(Sound, PlayerQueuesKnownFilesAndSkipsTheRest) {
  QTemporaryDir dir;
  std::filesystem::create_directories(std::filesystem::path(dir.path().toStdString()) / "EFF");
  writeWav(dir.path().toStdString() + "/EFF/1CLICK.wav");
  writeWav(dir.path().toStdString() + "/EFF/SIR10.WAV");
  game::DataPaths paths(dir.path().toStdString());
  ui::SoundPlayer p;
  p.setPaths(&paths);
  QElapsedTimer t;
  t.start();
  p.play(253);
  p.play(251);  // plays nothing
  p.play(100);  // names no file
  p.play(50);   // the file is missing: silently nothing
  p.play(2);
  EXPECT_LT(t.elapsed(), 500) << "playing never blocks";
  if (!p.deviceOpen()) GTEST_SKIP() << "no audio driver here";
  // Five requests leave two entries: 253 and 2 have files here, while 251, 100 and 50 add nothing.
  EXPECT_EQ(p.history(), (std::vector<std::string>{"1CLICK.wav", "SIR10.WAV"}));
  // A lower volume still plays (mixed down); 0 % plays nothing.
  p.setVolume(40);
  EXPECT_TRUE(p.play(253));
  p.setVolume(0);
  EXPECT_FALSE(p.play(253));
  EXPECT_EQ(p.history().size(), 3u);
  // Full volume again, so that only the disabled switch can explain the silence that follows.
  p.setVolume(100);
  p.setEnabled(false);
  p.play(253);
  EXPECT_EQ(p.history().size(), 3u);
}

TEST(Options, CommandLine) {
  ui::Options o = ui::parseOptions({"--data", "/x", "--seed", "42", "--windowed", "--speed", "2.5", "--no-sound",
                                    "--record", "7", "--difficulty", "3"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.dataDir.value_or(""), "/x");
  EXPECT_EQ(o.seed.value_or(0), 42u);
  EXPECT_EQ(o.fullscreen, std::optional<bool>(false));
  EXPECT_DOUBLE_EQ(o.speed.value_or(0), 2.5);
  EXPECT_TRUE(o.noSound);
  EXPECT_EQ(o.record.value_or(0), 7);
  EXPECT_EQ(o.difficulty.value_or(0), 3);
  for (auto bad : std::vector<std::vector<std::string>>{{"--seed"},
                                                        {"--seed", "x"},
                                                        {"--speed", "0"},
                                                        {"--speed", "-1"},
                                                        {"--speed", "0.0001"},
                                                        {"--speed", "0.99"},
                                                        {"--speed", "4.01"},
                                                        {"--speed", "999"},
                                                        {"--difficulty", "4"},
                                                        {"--frob"},
                                                        {"--record", "0"}})
    EXPECT_FALSE(ui::parseOptions(bad).error.empty()) << bad.front();
  // The range the options screen offers, both ends included.
  EXPECT_DOUBLE_EQ(ui::parseOptions({"--speed", "1"}).speed.value_or(0), 1.0);
  EXPECT_DOUBLE_EQ(ui::parseOptions({"--speed", "4"}).speed.value_or(0), 4.0);
  EXPECT_DOUBLE_EQ(ui::parseOptions({"--speed", "1000"}).speed.value_or(0), ui::kInstantSpeed) << "INSTANT";
  EXPECT_EQ(ui::parseOptions({"--speed", "5"}).error, "--speed takes 1 to 4, the speeds of the options screen");
  EXPECT_TRUE(ui::parseOptions({"--help"}).help);
  EXPECT_TRUE(ui::parseOptions({"--version"}).version);
}

// The smaller of width/800 and height/600 wins: 1920x1080 gives 2.4 and 1.8, hence 1.8. With the
// flag set, factors above 1 drop to a whole number (3.6 becomes 3.0), but one below 1 stays 0.8 so
// the stage still fits.
TEST(Scaling, FitsWithTheAspectKept) {
  EXPECT_DOUBLE_EQ(ui::chooseScaleFactor(800, 600, false), 1.0);
  EXPECT_DOUBLE_EQ(ui::chooseScaleFactor(1024, 768, false), 1.28);
  EXPECT_DOUBLE_EQ(ui::chooseScaleFactor(1920, 1080, false), 1.8);
  EXPECT_DOUBLE_EQ(ui::chooseScaleFactor(1920, 1080, true), 1.0);
  EXPECT_DOUBLE_EQ(ui::chooseScaleFactor(3840, 2160, true), 3.0);
  EXPECT_DOUBLE_EQ(ui::chooseScaleFactor(640, 480, true), 0.8);
}

TEST(Scaling, TheStageFitsAnyWindowAndThePointerFollowsTheScale) {
  ui::ScreenHost host;
  auto* screen = new QWidget(host.stage());
  screen->setFixedSize(800, 600);
  auto* corner = new QPushButton("REPAIR", screen);
  corner->setGeometry(700, 540, 90, 50);  // where the side panel's buttons sit
  int clicks = 0;
  QObject::connect(corner, &QPushButton::clicked, [&] { ++clicks; });
  host.setScreen(screen);
  host.setFullScreenMode(false);
  EXPECT_GE(host.minimumWidth(), 400);
  EXPECT_GE(host.minimumHeight(), 300);
  struct Case {
    QSize window;
    double scale;
    QPoint origin;
  };
  const Case cases[] = {
      {{640, 480}, 0.8, {0, 0}},     // smaller: scaled down, whole
      {{1000, 600}, 1.0, {100, 0}},  // wider: bars left and right
      {{800, 900}, 1.0, {0, 150}},   // taller: bars above and below
      {{1600, 1200}, 2.0, {0, 0}},   // larger: scaled up
      {{400, 300}, 0.5, {0, 0}},     // the smallest window
  };
  for (const Case& c : cases) {
    host.resize(c.window);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(host.stageScale(), c.scale) << c.window.width();
    EXPECT_EQ(host.stageOrigin(), c.origin) << c.window.width();
    const QPoint at = host.toWindow(QPoint(745, 565));
    EXPECT_LE(at.x(), c.window.width());
    EXPECT_LE(at.y(), c.window.height());
    const int before = clicks;
    QWidget* viewport = host.childAt(at);
    ASSERT_NE(viewport, nullptr);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&host, at));
    EXPECT_EQ(clicks, before + 1) << "the click at the scaled place reaches the button, window " << c.window.width();
  }
}

}  // namespace
