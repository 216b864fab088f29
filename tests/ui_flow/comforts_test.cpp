// The player's comforts around the screens: the options screen and its
// settings file, the command line, the keys of every screen and of the game
// window, and END TURN.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>

#include "engine/orders.h"
#include "engine/view.h"
#include "game/autosave.h"
#include "mission/mission.h"
#include "game/saved_game.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "game/state_digest.h"
#include "mission/replay.h"
#include "setup/scenario_selection.h"
#include "ui/app/keyboard.h"
#include "ui/app/options.h"
#include "ui/app/recording.h"
#include "ui/app/settings.h"
#include "ui/app/sound_player.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/auxiliary/stage_question.h"
#include "ui/auxiliary/text_window.h"
#include "ui/forces/forces_screens.h"
#include "ui/forces/hq_screen.h"
#include "ui/game/map_view.h"
#include "ui/menu/load_dialog.h"
#include "ui/menu/options_screen.h"
#include "ui/setup/scenario_selection_screen.h"
#include "flow_world.h"

namespace {

using flowtest::FlowWorld;

// The settings file in a folder of the test's own; the pause speed of the tests comes back afterwards.
struct SettingsFolder {
  SettingsFolder() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    ui::storedSettings() = ui::AppSettings{};
    ui::currentSettings() = ui::AppSettings{};
  }
  ~SettingsFolder() {
    ui::storedSettings() = ui::AppSettings{};
    ui::currentSettings() = ui::AppSettings{};
    ui::setWaitSpeed(100000);
  }
  QString file() const { return dir.path() + "/keelhaven/keelhaven.ini"; }
  QByteArray bytes() const {
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

// The widget with the focus on the stage (a window of its own inside the host's view).
QWidget* focused(const FlowWorld& w) { return w.host->stage()->focusWidget(); }

TEST(Settings, RoundTripThroughTheFile) {
  SettingsFolder folder;
  ui::AppSettings s;
  s.pixelExact = true;
  s.fullscreen = false;
  s.speed = 1.5;
  s.sound = false;
  s.volume = 35;
  s.enhanced = true;  // not the built-in value
  s.autosave = false;
  ui::saveSettings(s);
  EXPECT_TRUE(QFile::exists(folder.file()));
  EXPECT_EQ(ui::loadSettings(), s);
  // Values out of range in the file give the built-in ones.
  QSettings(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven").setValue("sound/volume", 180);
  EXPECT_EQ(ui::loadSettings().volume, 100);
  // A pause speed outside the options screen's 1 to 4 and INSTANT is ignored
  // (and logged): near 0 every pause would last hours.
  for (const char* speed : {"0.0001", "0.5", "4.5", "999", "1001", "fast"}) {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven").setValue("game/speed", speed);
    EXPECT_DOUBLE_EQ(ui::loadSettings().speed, 1.0) << speed;
  }
  QSettings(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven").setValue("game/speed", "4");
  EXPECT_DOUBLE_EQ(ui::loadSettings().speed, 4.0);
  QSettings(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven").setValue("game/speed", "1000");
  EXPECT_DOUBLE_EQ(ui::loadSettings().speed, ui::kInstantSpeed) << "INSTANT";
}

// Qt reads the settings file whole: one that is no regular file, or larger
// than a settings file can be, is neither read nor written, and the built-in
// values hold.
TEST(Settings, AFileThatIsNoRegularFileOrTooLargeIsLeftAlone) {
  for (const bool link : {true, false}) {
    SettingsFolder folder;
    QDir().mkpath(QFileInfo(folder.file()).path());
    if (link) {
      ASSERT_TRUE(QFile::link("/dev/zero", folder.file()));
    } else {
      {
        QFile f(folder.file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[game]\nspeed=2\n");
      }
      std::filesystem::resize_file(folder.file().toStdString(), std::uintmax_t{1} << 30);  // sparse
    }
    EXPECT_EQ(ui::loadSettings(), ui::AppSettings{}) << link;
    ui::AppSettings changed;
    changed.volume = 30;
    ui::saveSettings(changed);
    EXPECT_EQ(std::filesystem::symlink_status(folder.file().toStdString()).type(),
              link ? std::filesystem::file_type::symlink : std::filesystem::file_type::regular);
    if (!link) EXPECT_EQ(std::filesystem::file_size(folder.file().toStdString()), std::uintmax_t{1} << 30);
  }
}

TEST(Settings, OnlyWhatThePlayerChangedIsStored) {
  ui::AppSettings stored;  // the file: built-in values
  ui::AppSettings before = stored;
  before.sound = false;       // --no-sound
  before.speed = 2.5;         // --speed 2.5
  before.fullscreen = false;  // --windowed
  ui::AppSettings after = before;
  after.volume = 40;
  const ui::AppSettings out = ui::settingsToStore(stored, before, after);
  EXPECT_TRUE(out.sound);
  EXPECT_DOUBLE_EQ(out.speed, 1.0);
  EXPECT_TRUE(out.fullscreen);
  EXPECT_EQ(out.volume, 40);
  after.sound = true;  // switched back on by the player: kept
  EXPECT_TRUE(ui::settingsToStore(stored, before, after).sound);
}

TEST(OptionsScreen, OkWithOneOffOptionsLeavesTheFileAloneCancelWritesNothing) {
  SettingsFolder folder;
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ui::AppSettings saved;
  saved.volume = 70;
  ui::saveSettings(saved);
  ui::storedSettings() = saved;
  const QByteArray original = folder.bytes();
  ui::AppSettings run = saved;  // the one-off options of this run
  run.sound = false;
  run.speed = 2.5;
  run.fullscreen = false;
  ui::currentSettings() = run;

  w.screens->menu->SBtOPTIONSClick();
  ASSERT_TRUE(w.on("options"));
  ui::OptionsScreen& o = *w.screens->options;
  EXPECT_EQ(o.chosen(), run);  // the screen shows what is in force
  o.OKClick();
  EXPECT_TRUE(w.on("menu"));
  EXPECT_EQ(folder.bytes(), original);
  EXPECT_EQ(ui::currentSettings(), run);

  w.screens->menu->SBtOPTIONSClick();
  ui::AppSettings changed = run;
  changed.volume = 20;
  changed.autosave = false;
  changed.speed = 3.0;
  o.setChosen(changed);
  o.CANCELClick();
  EXPECT_TRUE(w.on("menu"));
  EXPECT_EQ(folder.bytes(), original);
  EXPECT_EQ(ui::currentSettings(), run);

  w.screens->menu->SBtOPTIONSClick();
  o.setChosen(changed);
  o.OKClick();
  const ui::AppSettings file = ui::loadSettings();
  EXPECT_EQ(file.volume, 20);
  EXPECT_FALSE(file.autosave);
  EXPECT_DOUBLE_EQ(file.speed, 3.0);
  EXPECT_TRUE(file.sound);  // still the file's own: --no-sound was left alone
  EXPECT_TRUE(file.fullscreen);
  EXPECT_EQ(ui::currentSettings(), changed);
  EXPECT_DOUBLE_EQ(ui::waitSpeed(), 3.0);
  EXPECT_EQ(ui::soundPlayer().volume(), 20);
  changed.enhanced = !changed.enhanced;
  w.screens->menu->SBtOPTIONSClick();
  o.setChosen(changed);
  o.OKClick();
  EXPECT_EQ(ui::enhanced(), changed.enhanced);  // the additions follow at once
  EXPECT_TRUE(ui::lookChosen());
  ui::setEnhanced(false);
  ui::soundPlayer().setVolume(100);
  ui::soundPlayer().setEnabled(true);
}

TEST(OptionsScreen, WithoutAChoiceTheGameIsClassic) {
  SettingsFolder folder;  // no file: the built-in values
  FlowWorld w;
  ASSERT_TRUE(w.start());  // a test never meets the first start's question
  EXPECT_FALSE(ui::loadSettings().enhanced);
  EXPECT_FALSE(ui::lookChosen());
  EXPECT_FALSE(ui::enhanced());
  w.screens->menu->SBtOPTIONSClick();
  ASSERT_TRUE(w.on("options"));
  ui::OptionsScreen& o = *w.screens->options;
  QRadioButton* classic = nullptr;
  QRadioButton* enhanced = nullptr;
  for (QRadioButton* b : o.findChildren<QRadioButton*>()) {
    if (b->text() == "CLASSIC") classic = b;
    if (b->text() == "ENHANCED") enhanced = b;
  }
  ASSERT_NE(classic, nullptr);
  ASSERT_NE(enhanced, nullptr);
  EXPECT_TRUE(classic->isChecked());
  EXPECT_FALSE(o.chosen().enhanced);
  enhanced->click();
  EXPECT_TRUE(o.chosen().enhanced);
  o.CANCELClick();
  EXPECT_FALSE(ui::enhanced());
  EXPECT_FALSE(QFile::exists(folder.file()));
}

// The first start asks once, after the splash; the answer is kept and in force.
TEST(LookChoice, AskedOnceAtTheFirstStart) {
  for (const bool pick : {false, true}) {
    SettingsFolder folder;
    {
      FlowWorld w;
      w.screens->askLook = true;
      ui::screenFlow().onStart(*w.gs);
      ASSERT_TRUE(flowtest::waitFor([&] { return w.on("look"); }));
      ui::LookChoiceScreen& look = *w.screens->lookChoice;
      for (QLabel* l : look.findChildren<QLabel*>()) EXPECT_FALSE(l->text().isEmpty());
      look.button(pick ? "btENHANCED" : "btCLASSIC")->click();
      EXPECT_TRUE(w.on("menu"));
      EXPECT_EQ(ui::enhanced(), pick);
      EXPECT_TRUE(ui::lookChosen());
      EXPECT_EQ(ui::loadSettings().enhanced, pick);
      EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven").value("game/look"),
                pick ? "enhanced" : "classic");
    }
    ui::setEnhanced(false);
  }
}

TEST(OptionsScreen, EveryControlByKeyboard) {
  SettingsFolder folder;
  FlowWorld w;
  ASSERT_TRUE(w.start());
  w.screens->menu->SBtOPTIONSClick();
  ASSERT_TRUE(w.on("options"));
  ui::OptionsScreen& o = *w.screens->options;
  // Tab goes round every control; Space and the arrows change them.
  std::vector<QWidget*> reached;
  o.setFocus();
  for (int i = 0; i < 30; ++i) {
    QTest::keyClick(focused(w) ? focused(w) : &o, Qt::Key_Tab);
    QWidget* f = focused(w);
    ASSERT_NE(f, nullptr);
    if (std::find(reached.begin(), reached.end(), f) == reached.end()) reached.push_back(f);
  }
  auto has = [&](const char* cls) {
    return std::count_if(reached.begin(), reached.end(), [cls](QWidget* x) { return x->inherits(cls); });
  };
  EXPECT_EQ(has("QCheckBox"), 2);
  EXPECT_EQ(has("QSlider"), 1);
  EXPECT_GE(has("QRadioButton"), 4);  // one stop per group: the checked choice
  for (const char* name : {"btOK", "btCANCEL"}) {
    QWidget* b = o.button(name);
    EXPECT_TRUE(std::find(reached.begin(), reached.end(), b) != reached.end()) << name;
  }

  QSlider* volume = o.findChild<QSlider*>();
  volume->setFocus();
  QTest::keyClick(volume, Qt::Key_Left);
  EXPECT_EQ(o.chosen().volume, 95);
  QCheckBox* sound = o.findChildren<QCheckBox*>().front();
  sound->setFocus();
  QTest::keyClick(sound, Qt::Key_Space);
  EXPECT_FALSE(o.chosen().sound);
  // Esc is CANCEL: nothing kept.
  QTest::keyClick(sound, Qt::Key_Escape);
  EXPECT_TRUE(w.on("menu"));
  EXPECT_TRUE(ui::currentSettings().sound);
  EXPECT_FALSE(QFile::exists(folder.file()));
}

TEST(CommandLine, ConventionsOfTheParser) {
  ui::Options o = ui::parseOptions({"--data=/y", "-platform", "offscreen", "--style=fusion", "-reverse", "--speed=2"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.dataDir.value_or(""), "/y");
  EXPECT_DOUBLE_EQ(o.speed.value_or(0), 2.0);
  EXPECT_TRUE(ui::parseOptions({"-h"}).help);
  EXPECT_TRUE(ui::parseOptions({"-v"}).version);
  EXPECT_EQ(ui::parseOptions({"--windowed", "--fullscreen"}).fullscreen, std::optional<bool>(true));
  EXPECT_EQ(ui::parseOptions({"--fullscreen", "--windowed"}).fullscreen, std::optional<bool>(false));
  const std::string unknown = ui::parseOptions({"--frobnicate"}).error;
  EXPECT_NE(unknown.find("frobnicate"), std::string::npos) << unknown;
  EXPECT_NE(ui::parseOptions({"--data"}).error.find("data"), std::string::npos);
  EXPECT_FALSE(ui::parseOptions({"stray"}).error.empty());
}

// Every button of a screen can be reached with Tab.
void expectButtonsReachable(QWidget* screen) {
  for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(screen)) {
      EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->text().toStdString();
    }
}

TEST(Keyboard, TabEnterSpaceAndEscOnTheScreens) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  expectButtonsReachable(w.current());
  // Tab walks the menu's buttons from the top; Enter presses the one reached.
  // The keys go where the window system sends them: to the view that shows the stage.
  QWidget* view = w.host->findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  w.screens->menu->setFocus();
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(focused(w), static_cast<QWidget*>(w.screens->menu->button("BTsSCEN")));
  for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(focused(w), static_cast<QWidget*>(w.screens->menu->button("SBtLOAD")))
      << (focused(w) ? focused(w)->objectName().toStdString() : "none");
  QTest::keyClick(view, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(w), static_cast<QWidget*>(w.screens->menu->button("SBtDEATH")))
      << (focused(w) ? focused(w)->objectName().toStdString() : "none");
  QTest::keyClick(view, Qt::Key_Tab);
  ASSERT_EQ(focused(w), static_cast<QWidget*>(w.screens->menu->button("SBtLOAD")));
  int chooserCalls = 0;
  ui::loadChooserHook() = [&] {
    ++chooserCalls;
    return std::optional<std::filesystem::path>();
  };
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(chooserCalls, 1);
  QTest::keyClick(view, Qt::Key_Space);
  EXPECT_EQ(chooserCalls, 2);

  // Esc is the back or close button of each screen.
  struct Case {
    std::function<void()> open;
    const char* screen;
    const char* back;
  };
  const std::vector<Case> cases = {
      {[&] { w.screens->menu->SBtOPTIONSClick(); }, "options", "menu"},
      {[&] { w.screens->menu->sbSKORClick(); }, "halloffame", "menu"},
      {[&] {
         w.screens->menu->BTsSCENClick();
         w.screens->text->Button1Click();
       },
       "selection", "menu"},
  };
  for (const Case& c : cases) {
    c.open();
    ASSERT_TRUE(w.on(c.screen)) << c.screen;
    expectButtonsReachable(w.current());
    QTest::keyClick(w.current(), Qt::Key_Escape);
    EXPECT_TRUE(w.on(c.back)) << c.screen;
  }
  int exits = 0;
  w.screens->menu->exitGame = [&] { ++exits; };
  QTest::keyClick(w.current(), Qt::Key_Escape);
  EXPECT_EQ(exits, 1);
}

// A mission in the game window, its first turn's report closed.
void intoMission(FlowWorld& w) {
  setup::startMission(*w.gs, 1, 1);
  ui::installForcesScreens(*w.gs, *w.game);
  w.game->actions().openHQ = [](game::GameState& g, QWidget* parent) { ui::screenFlow().openHQ(g, parent); };
  ui::enterGame(*w.gs);
  ASSERT_TRUE(w.on("game"));
  ASSERT_EQ(w.gs->GVREME, 1);
}

int toAct(const game::GameState& gs) {
  int n = 0;
  for (int u = 60001; u <= 60000 + gs.BrBROD; ++u)
    if (gs.unit(u).ALIVE && !gs.unit(u).ACTED && gs.unit(u).X != 0) ++n;
  return n;
}

// ENHANCED asks END TURN on the stage in the screens' look, not in a desktop
// box: Esc answers NO and leaves every unit as it was, Enter answers YES.
// CLASSIC keeps the desktop question (the test's hook answers it).
TEST(Keyboard, TheEndTurnQuestionIsAskedOnTheStageWhenEnhanced) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  intoMission(w);
  ui::GameWindow& g = *w.game;
  w.answer = false;
  const int left = toAct(*w.gs);
  QTest::keyClick(&g, Qt::Key_E);
  ASSERT_EQ(w.questions.size(), 1) << "CLASSIC: the desktop question";

  ui::ScopedLook look(true);
  const auto hook = ui::questionHook();
  ui::questionHook() = nullptr;
  auto question = [&] { return w.host->stage()->findChild<ui::StageQuestion*>(); };
  QTest::keyClick(&g, Qt::Key_E);
  ui::StageQuestion* q = question();
  ASSERT_NE(q, nullptr) << "asked on the stage";
  EXPECT_FALSE(q->isWindow()) << "not a desktop window of its own";
  EXPECT_TRUE(q->isVisible());
  EXPECT_EQ(w.host->stage()->focusWidget(), q) << "the keys go to the question";
  EXPECT_EQ(q->textLabel()->text(), "END THE TURN FOR ALL UNITS STILL TO ACT?");
  QTest::keyClick(q, Qt::Key_Escape);
  QTest::qWait(0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(toAct(*w.gs), left) << "Esc: NO";
  EXPECT_EQ(w.questions.size(), 1);
  EXPECT_EQ(question(), nullptr) << "gone once answered";

  QTest::keyClick(&g, Qt::Key_E);
  q = question();
  ASSERT_NE(q, nullptr);
  QTest::keyClick(q, Qt::Key_Return);
  ui::questionHook() = hook;
  EXPECT_TRUE(w.gs->GVREME > 1 || toAct(*w.gs) < left) << "Enter: YES, the turn goes on";
}

// ENHANCED: G picks every ship still to act in the view as one group; CLASSIC has no such key.
TEST(Keyboard, GPicksTheShipsStillToActInTheViewWhenEnhanced) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  intoMission(w);
  ui::GameWindow& g = *w.game;
  QTest::keyClick(&g, Qt::Key_G);
  EXPECT_TRUE(w.gs->GroupList.empty()) << "CLASSIC";
  ui::ScopedLook look(true);
  QTest::keyClick(&g, Qt::Key_G);
  const game::ViewState& v = w.gs->view;
  int inView = 0;
  for (int u = 60001; u <= 60000 + w.gs->BrBROD; ++u) {
    const game::UnitRecord& r = w.gs->unit(u);
    if (r.ALIVE && !r.ACTED && r.X > v.ViewOriginX && r.X <= v.ViewOriginX + v.ViewCells && r.Y > v.ViewOriginY &&
        r.Y <= v.ViewOriginY + v.ViewCells && !game::isPlane(r.TIP))
      ++inView;
  }
  ASSERT_GT(inView, 0);
  EXPECT_EQ(static_cast<int>(w.gs->GroupList.size()), std::min(inView, 50));
  EXPECT_EQ(w.gs->G_MOD_GRUPNI, game::GroupPicked);
}

TEST(Keyboard, GameWindowKeys) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  intoMission(w);
  ui::GameWindow& g = *w.game;
  ASSERT_GE(toAct(*w.gs), 2);
  expectButtonsReachable(&g);

  const int first = w.gs->GMARKobj;
  QTest::keyClick(&g, Qt::Key_N);
  const int second = w.gs->GMARKobj;
  EXPECT_NE(second, first);
  EXPECT_TRUE(w.gs->unit(second).SELECTED);

  // Keys pressed during a pause are dropped, as clicks are.
  ui::InputSwallower::instance().push();
  QTest::keyClick(&g, Qt::Key_N);
  QTest::keyClick(&g, Qt::Key_S);
  ui::InputSwallower::instance().pop();
  EXPECT_EQ(w.gs->GMARKobj, second);
  EXPECT_FALSE(w.gs->unit(second).ACTED);

  const int before = toAct(*w.gs);
  QTest::keyClick(&g, Qt::Key_S);
  EXPECT_TRUE(w.gs->unit(second).ACTED);
  EXPECT_EQ(toAct(*w.gs), before - 1);

  // T switches the view where the map has a strategic one; arrows scroll the tactical view.
  if (g.strEnabled()) {
    QTest::keyClick(&g, Qt::Key_T);
    EXPECT_EQ(g.viewCaption(), "TAC");
    QTest::keyClick(&g, Qt::Key_T);
    EXPECT_EQ(g.viewCaption(), "STR");
  }
  w.gs->view.ViewOriginX = 0;
  w.gs->view.ViewOriginY = 0;
  QTest::keyClick(&g, Qt::Key_Left);
  EXPECT_EQ(w.gs->view.ViewOriginX, 0);  // the map's edge
  if (w.gs->MapW > 14) {
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(w.gs->view.ViewOriginX, 1);
  }
  if (w.gs->MapH > 14) {
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(w.gs->view.ViewOriginY, 1);
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(w.gs->view.ViewOriginY, 0);
  }

  QTest::keyClick(&g, Qt::Key_F1);
  EXPECT_EQ(w.opened.size(), 1);

  // E asks first; No leaves every unit as it was.
  w.answer = false;
  const int left = toAct(*w.gs);
  QTest::keyClick(&g, Qt::Key_E);
  ASSERT_EQ(w.questions.size(), 1);
  EXPECT_EQ(w.questions[0], "END THE TURN FOR ALL UNITS STILL TO ACT?");
  EXPECT_EQ(toAct(*w.gs), left);

  // H opens the headquarters; its Esc is RETURN TO GAME; its OPTIONS comes back to it.
  QTest::keyClick(&g, Qt::Key_H);
  ASSERT_TRUE(w.on("hq"));
  auto* hq = static_cast<ui::F95_HQ*>(w.current());
  expectButtonsReachable(hq);
  ASSERT_TRUE(hq->button("btOPTIONS")->isVisible());
  hq->btOPTIONSClick();
  ASSERT_TRUE(w.on("options"));
  QTest::keyClick(w.current(), Qt::Key_Escape);
  ASSERT_TRUE(w.on("hq"));
  // The doors of the headquarters: Esc comes back from each.
  const std::vector<std::pair<void (ui::F95_HQ::*)(), const char*>> doors = {
      {&ui::F95_HQ::btORDERClick, "orderofbattle"},
      {&ui::F95_HQ::btLOSSESClick, "orderofbattle"},
      {&ui::F95_HQ::BTobjClick, "briefing"},
      {&ui::F95_HQ::btBUYClick, "purchase"},
  };
  for (const auto& [open, screen] : doors) {
    (hq->*open)();
    ASSERT_TRUE(w.on(screen)) << screen;
    expectButtonsReachable(w.current());
    QTest::keyClick(w.current(), Qt::Key_Escape);
    ASSERT_TRUE(w.on("hq")) << screen;
  }
  QTest::keyClick(w.current(), Qt::Key_Escape);
  EXPECT_TRUE(w.on("game"));
}

// Answers a fire phase the same way in both games: no shot.
void passFirePhase(game::GameState& gs) {
  while (engine::awaitingFire(gs)) mission::give(gs, {.kind = game::OrderKind::HoldFire});
}

std::size_t count(const std::vector<game::Order>& orders, game::OrderKind kind) {
  return static_cast<std::size_t>(
      std::count_if(orders.begin(), orders.end(), [kind](const game::Order& o) { return o.kind == kind; }));
}

// The orders the rules accepted, as a replay records them.
struct Recorder : game::OrderSink {
  void applied(const game::GameState&, const game::Order& o) override {
    if (o.side == game::kSide1) orders.push_back(o);
  }
  std::vector<game::Order> orders;
};

TEST(EndTurn, SameGameAsStandForEachUnit) {
  Recorder clicked, ended;
  std::string byClicks, byEndTurn;
  std::uint64_t digestClicks = 0, digestEndTurn = 0;
  int drawClicks = 0, drawEndTurn = 0;
  {
    FlowWorld w;
    ASSERT_TRUE(w.start());
    intoMission(w);
    ASSERT_GE(toAct(*w.gs), 2);
    w.gs->orderSink = &clicked;
    for (int guard = 0; w.gs->GVREME == 1 && guard < 200; ++guard) {
      w.game->btSTANDClick();
      passFirePhase(*w.gs);
    }
    ASSERT_EQ(w.gs->GVREME, 2);
    byClicks = game::encodeSavedGame(*w.gs);
    digestClicks = game::StateDigest(*w.gs);
    w.gs->orderSink = nullptr;
    drawClicks = w.gs->rng.below(1u << 30);
  }
  {
    FlowWorld w;
    ASSERT_TRUE(w.start());
    intoMission(w);
    w.answer = true;
    w.gs->orderSink = &ended;
    QTest::keyClick(w.game, Qt::Key_E);
    passFirePhase(*w.gs);
    EXPECT_EQ(w.questions.size(), 1);
    ASSERT_EQ(w.gs->GVREME, 2);
    byEndTurn = game::encodeSavedGame(*w.gs);
    digestEndTurn = game::StateDigest(*w.gs);
    w.gs->orderSink = nullptr;
    drawEndTurn = w.gs->rng.below(1u << 30);
  }
  EXPECT_EQ(digestEndTurn, digestClicks);
  EXPECT_EQ(byEndTurn, byClicks);
  EXPECT_EQ(drawEndTurn, drawClicks);
  // END TURN is one order; the fire phases it met are held as in the clicked game.
  ASSERT_FALSE(ended.orders.empty());
  EXPECT_EQ(ended.orders.front().kind, game::OrderKind::EndTurn);
  EXPECT_EQ(count(ended.orders, game::OrderKind::EndTurn), 1);
  EXPECT_EQ(ended.orders.size(), 1 + count(ended.orders, game::OrderKind::HoldFire));
  EXPECT_EQ(count(ended.orders, game::OrderKind::HoldFire), count(clicked.orders, game::OrderKind::HoldFire));
  EXPECT_GE(count(clicked.orders, game::OrderKind::Stand), 2u);
}

}  // namespace

namespace {

TEST(SaveList, NewestFirstWithTheirDetailsAndDelete) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  setup::startMission(*w.gs, 1, 1);
  const auto folder = w.root / "SAVE";
  std::filesystem::create_directories(folder);
  const auto now = std::filesystem::file_time_type::clock::now();
  struct Save {
    const char* name;
    int turn;
    int hoursAgo;
  };
  for (const Save& s : {Save{"older.sav", 4, 5}, Save{"newest.sav", 9, 1}, Save{"middle.SAV", 6, 3}}) {
    w.gs->GVREME = static_cast<std::uint16_t>(s.turn);
    ASSERT_TRUE(game::writeSavedGameFile(*w.gs, folder / s.name).ok);
    std::filesystem::last_write_time(folder / s.name, now - std::chrono::hours(s.hoursAgo));
  }
  game::writeFileAtomic(folder / "notes.txt", std::string("not listed"));
  game::writeFileAtomic(folder / "broken.sav", std::string("short"));
  std::filesystem::last_write_time(folder / "broken.sav", now - std::chrono::hours(8));

  const auto list = ui::listSavedGames(*w.gs);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].file.filename(), "newest.sav");
  EXPECT_EQ(list[1].file.filename(), "middle.SAV");
  EXPECT_EQ(list[2].file.filename(), "older.sav");
  EXPECT_EQ(list[3].file.filename(), "broken.sav");
  EXPECT_EQ(list[0].title, "FIXTURE STRAIT");
  EXPECT_EQ(list[0].turn, 10);  // the file holds the turn before the one the game goes on at
  EXPECT_EQ(list[0].difficulty, "CADET");
  EXPECT_EQ(list[0].nation,
            QString::fromStdString(std::vector<std::string>{"US", "GER", "UK", "JA"}.at(w.gs->PlayerNation - 1)));
  EXPECT_GT(list[0].date, list[1].date);
  EXPECT_EQ(list[3].title, "broken");  // nothing usable in it: its name
  EXPECT_EQ(list[3].turn, 0);

  ui::SaveListDialog d(*w.gs);
  EXPECT_EQ(d.windowTitle(), "Keelhaven  load game");
  EXPECT_EQ(d.list()->topLevelItemCount(), 4);
  EXPECT_EQ(d.list()->topLevelItem(0)->text(0), "newest") << "the name the player typed";
  EXPECT_EQ(d.list()->topLevelItem(0)->text(1), "FIXTURE STRAIT") << "and the mission";
  EXPECT_EQ(d.list()->topLevelItem(0)->text(2), "10");
  d.setCurrentRow(1);
  w.answer = false;
  d.DELETEClick();
  ASSERT_EQ(w.questions.size(), 1);
  EXPECT_TRUE(w.questions[0].startsWith("DELETE THE SAVED GAME FIXTURE STRAIT, TURN 7"));
  EXPECT_TRUE(std::filesystem::exists(folder / "middle.SAV"));
  w.answer = true;
  d.DELETEClick();
  EXPECT_FALSE(std::filesystem::exists(folder / "middle.SAV"));
  EXPECT_EQ(d.list()->topLevelItemCount(), 3);
  EXPECT_EQ(d.currentRow(), 1);  // the next one down
  EXPECT_EQ(d.entries()[1].file.filename(), "older.sav");
  d.LOADClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.chosen().value_or("").filename(), "older.sav");
}

// A file name that is not UTF-8 (Latin-1 "FJ\xd6RD") is listed by its own
// bytes: its date is read, it sorts by that date, and it loads.
TEST(SaveList, ANameThatIsNotUtf8KeepsItsDateAndOrder) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  setup::startMission(*w.gs, 1, 1);
  const auto folder = w.root / "SAVE";
  std::filesystem::create_directories(folder);
  const auto now = std::filesystem::file_time_type::clock::now();
  const std::filesystem::path latin1 = folder / std::string("fj\xd6rd.sav");
  ASSERT_TRUE(game::writeSavedGameFile(*w.gs, latin1).ok);
  std::filesystem::last_write_time(latin1, now - std::chrono::hours(1));
  ASSERT_TRUE(game::writeSavedGameFile(*w.gs, folder / "older.sav").ok);
  std::filesystem::last_write_time(folder / "older.sav", now - std::chrono::hours(2));
  const auto list = ui::listSavedGames(*w.gs);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].file, latin1);
  EXPECT_TRUE(list[0].date.isValid());
  EXPECT_GT(list[0].date, list[1].date);
  EXPECT_EQ(list[0].title, "FIXTURE STRAIT");
  EXPECT_TRUE(std::filesystem::exists(list[0].file));
}

}  // namespace

namespace {

int storedTurn(const std::filesystem::path& file) {
  const auto bytes = game::readWholeFile(file);
  if (!bytes) return -1;
  const auto h = game::readSavedGameHeader(*bytes);
  return h ? h->turn : -1;
}

// Copies a world's data folder as the game left it: what a killed game leaves behind.
void keep(const FlowWorld& w, const QTemporaryDir& into) {
  std::filesystem::copy(w.root, into.path().toStdString(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// The menu's RESUME LAST GAME into the briefing and the game.
bool resume(FlowWorld& w) {
  if (!w.screens->menu->button("SBtRESUME")->isVisible()) return false;
  w.screens->menu->SBtRESUMEClick();
  if (!w.on("briefing")) return false;
  w.screens->briefing->SBTokClick();
  return w.on("game");
}

TEST(Autosave, EachTurnKeepsThePreviousAndAKilledGameIsResumed) {
  QTemporaryDir killed;
  {
    FlowWorld w;
    ASSERT_TRUE(w.start());
    EXPECT_FALSE(w.screens->menu->button("SBtRESUME")->isVisible());
    intoMission(w);
    const auto folder = w.root / "SAVE";
    EXPECT_EQ(storedTurn(folder / "autosave.sav"), 0);  // as SAVE GAME in turn 1's report writes it
    EXPECT_FALSE(std::filesystem::exists(folder / "autosave-1.sav"));
    w.answer = true;
    w.game->endTurnForAll();
    passFirePhase(*w.gs);
    ASSERT_EQ(w.gs->GVREME, 2);
    EXPECT_EQ(storedTurn(folder / "autosave.sav"), 1);
    EXPECT_EQ(storedTurn(folder / "autosave-1.sav"), 0);
    keep(w, killed);
  }
  QTemporaryDir damaged;
  {
    FlowWorld w(std::filesystem::path(killed.path().toStdString()));
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(resume(w));
    EXPECT_EQ(w.gs->GVREME, 2);
    keep(w, damaged);
    // A mission that ends leaves nothing to resume.
    w.endMission(2);
    w.screens->endOfMission->onContinue(false);
    ASSERT_TRUE(w.on("menu"));
    EXPECT_FALSE(w.screens->menu->button("SBtRESUME")->isVisible());
  }
  {
    const auto folder = std::filesystem::path(damaged.path().toStdString()) / "SAVE";
    game::writeFileAtomic(folder / "autosave.sav", std::string("damaged"));
    FlowWorld w(std::filesystem::path(damaged.path().toStdString()));
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.screens->menu->button("SBtRESUME")->isVisible());
    w.screens->menu->SBtRESUMEClick();
    EXPECT_TRUE(w.on("menu"));
    ASSERT_EQ(w.messages.size(), 1);  // refused with its reason, like any saved game
    // Then the one before: autosave-1 of this folder is still turn 1's (the
    // resume before wrote none), saved before that turn began.
    w.screens->menu->SBtRESUMEClick();
    ASSERT_TRUE(w.on("briefing"));
    EXPECT_EQ(w.gs->GVREME, 0);
  }
}

}  // namespace

namespace {

// An autosave that cannot be written is told the player once in the message
// list (the log has each failure), so RESUME LAST GAME is not counted on.
// Running as root, the SAVE folders are made files: nothing can go there.
TEST(Autosave, OneThatCannotBeWrittenIsToldOnceInTheWindow) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  for (const auto& folder : {w.root / "SAVE", w.root / "user" / "SAVE"}) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    game::writeFileAtomic(folder, std::string("no folder"));
  }
  intoMission(w);
  w.answer = true;
  for (int turn = 1; turn < 3 && !w.gs->MissionOver; ++turn) {
    w.game->endTurnForAll();
    passFirePhase(*w.gs);
  }
  ASSERT_GE(w.gs->GVREME, 3);
  const QStringList told = w.game->messages().filter("autosave is not possible: ");
  EXPECT_EQ(told.size(), 1) << w.game->messages().join("\n").toStdString();
}

// The same for the replay the game records: a replays folder that cannot be
// written (a file stands in its place) is told once at the next turn.
TEST(Replays, OneThatCannotBeWrittenIsToldOnceInTheWindow) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  // A user folder of the test's own, whose replays folder is a file.
  QTemporaryDir user;
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", user.path().toUtf8());
  const std::filesystem::path folder = mission::replayFolder();
  std::filesystem::create_directories(folder.parent_path());
  game::writeFileAtomic(folder, std::string("no folder"));
  intoMission(w);
  ui::startRecording(*w.gs, 5);
  w.answer = true;
  for (int turn = 1; turn < 3 && !w.gs->MissionOver; ++turn) {
    w.game->endTurnForAll();
    passFirePhase(*w.gs);
  }
  const QStringList told = w.game->messages().filter("replay is not possible: ");
  EXPECT_EQ(told.size(), 1) << w.game->messages().join("\n").toStdString();
  ui::stopRecording(*w.gs);
  if (before.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", before);
}

// Five turns of autosaves are kept, each named by its turn in the save list,
// and resuming one writes none: the files stay as the killed game left them.
TEST(Autosave, FiveTurnsAreKeptEachLabelledAndAResumeWritesNone) {
  QTemporaryDir killed;
  {
    FlowWorld w;
    ASSERT_TRUE(w.start());
    intoMission(w);
    w.answer = true;
    for (int turn = 1; turn < 7 && !w.gs->MissionOver; ++turn) {
      w.game->endTurnForAll();
      passFirePhase(*w.gs);
    }
    ASSERT_EQ(w.gs->GVREME, 7);
    const auto folder = w.root / "SAVE";
    for (int age = 0; age < game::kAutosavesKept; ++age)
      EXPECT_EQ(storedTurn(folder / game::autosaveName(age)), 6 - age) << age;
    EXPECT_FALSE(std::filesystem::exists(folder / "autosave-5.sav"));
    QStringList names;
    for (const ui::SaveListEntry& e : ui::listSavedGames(*w.gs))
      if (e.autosave) names << e.name;
    names.sort();
    EXPECT_EQ(names, (QStringList{"AUTOSAVE TURN 3", "AUTOSAVE TURN 4", "AUTOSAVE TURN 5", "AUTOSAVE TURN 6",
                                  "AUTOSAVE TURN 7"}));
    keep(w, killed);
  }
  const auto folder = std::filesystem::path(killed.path().toStdString()) / "SAVE";
  std::vector<std::string> before;
  for (int age = 0; age < game::kAutosavesKept; ++age)
    before.push_back(game::readWholeFile(folder / game::autosaveName(age)).value_or(""));
  FlowWorld w(std::filesystem::path(killed.path().toStdString()));
  ASSERT_TRUE(w.start());
  ASSERT_TRUE(resume(w));
  EXPECT_EQ(w.gs->GVREME, 7);
  for (int age = 0; age < game::kAutosavesKept; ++age)
    EXPECT_EQ(game::readWholeFile(w.root / "SAVE" / game::autosaveName(age)).value_or(""), before[age]) << age;
  // The next turn writes again, each file one place down.
  w.answer = true;
  w.game->endTurnForAll();
  passFirePhase(*w.gs);
  ASSERT_EQ(w.gs->GVREME, 8);
  EXPECT_EQ(storedTurn(w.root / "SAVE" / game::autosaveName(0)), 7);
  EXPECT_EQ(game::readWholeFile(w.root / "SAVE" / game::autosaveName(1)).value_or(""), before[0]);
}

}  // namespace

namespace {

// The pixel in the map view at the middle of cell (x, y), at the view's cell size.
QPoint cellPixel(ui::GameWindow& g, const game::GameState& gs, int x, int y) {
  const int c = g.viewCellSize();
  return QPoint((x - gs.view.ViewOriginX - 1) * c + c / 2, (y - gs.view.ViewOriginY - 1) * c + c / 2);
}

void leftClick(ui::GameWindow& g, QPoint at) {
  g.EKRMouseDown(at, Qt::LeftButton);
  g.EKRMouseUp(at, Qt::LeftButton);
}

std::vector<int> picked(const game::GameState& gs) { return {gs.GroupList.begin(), gs.GroupList.end()}; }

// ENHANCED: Shift+G picks the whole fleet still to act, wherever it is, and
// the group stays the group: END TURN lets it stand, the next turn picks it
// again, until the player picks a unit of his own. CLASSIC has no such key
// and keeps no group.
TEST(FleetHandling, ShiftGPicksTheWholeFleetAndTheGroupIsPickedAgainEachTurn) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  intoMission(w);
  ui::GameWindow& g = *w.game;
  game::GameState& gs = *w.gs;
  QTest::keyClick(&g, Qt::Key_G, Qt::ShiftModifier);
  EXPECT_TRUE(gs.GroupList.empty()) << "CLASSIC";
  EXPECT_TRUE(g.keptGroup().empty());

  ui::ScopedLook look(true);
  const std::vector<int> fleet = engine::fleetToAct(gs);
  ASSERT_GE(fleet.size(), 2u);
  QTest::keyClick(&g, Qt::Key_G, Qt::ShiftModifier);
  EXPECT_EQ(picked(gs), fleet);
  EXPECT_EQ(gs.G_MOD_GRUPNI, game::GroupPicked);
  EXPECT_EQ(g.keptGroup(), fleet);
  for (int n : fleet) EXPECT_EQ(gs.unit(n).SELECTED, 1) << n;

  // END TURN with the group picked: every unit stands, and turn 2 picks the group again.
  w.answer = true;
  g.endTurnForAll();
  passFirePhase(gs);
  ASSERT_EQ(gs.GVREME, 2);
  ASSERT_TRUE(flowtest::waitFor([&] { return gs.G_MOD_GRUPNI == game::GroupPicked; }, 3000)) << "picked again";
  std::vector<int> afloat;
  for (int n : fleet)
    if (gs.unit(n).ALIVE) afloat.push_back(n);
  EXPECT_EQ(picked(gs), afloat);
  EXPECT_EQ(g.keptGroup(), afloat);

  // A left click on one of its ships breaks it: that ship alone is selected, now and next turn.
  const int one = afloat.front();
  engine::CentreViewOnUnit(gs, one);
  leftClick(g, cellPixel(g, gs, gs.unit(one).X, gs.unit(one).Y));
  EXPECT_EQ(gs.GMARKobj, one);
  EXPECT_TRUE(gs.GroupList.empty());
  EXPECT_TRUE(g.keptGroup().empty());
  g.endTurnForAll();
  passFirePhase(gs);
  ASSERT_EQ(gs.GVREME, 3);
  flowtest::waitFor([] { return false; }, 300);
  EXPECT_EQ(gs.G_MOD_GRUPNI, game::NoGroupPicked);
  EXPECT_TRUE(gs.GroupList.empty());
}

// An enemy ship of one cell, hidden, moved to (x, y) beside the player's fleet.
int hiddenEnemyAt(game::GameState& gs, int x, int y) {
  for (int e = game::kComputerBase + 1; e <= game::kComputerBase + gs.Br_PC_BROD; ++e) {
    game::UnitRecord& u = gs.unit(e);
    if (!u.ALIVE || u.X == 0 || game::isTwoCell(u.TIP) || game::isPlane(u.TIP) || u.TIP >= 100) continue;
    gs.cell(u.X, u.Y) = u.POZADINA;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.POZADINA = gs.cell(x, y);
    u.VID = 0;
    gs.cell(x, y) = static_cast<std::uint16_t>(e);
    return e;
  }
  return 0;
}

// ENHANCED: G picks the view's ships; a new contact stops their group move
// and the ships still to act stay picked as the group, the kept group the
// whole of it. CLASSIC lets the group go, as the rules do.
TEST(FleetHandling, AGroupStoppedByANewContactStaysPickedForItsShipsStillToAct) {
  for (const bool enhanced : {false, true}) {
    SCOPED_TRACE(enhanced ? "ENHANCED" : "CLASSIC");
    FlowWorld w;
    ASSERT_TRUE(w.start());
    intoMission(w);
    ui::GameWindow& g = *w.game;
    game::GameState& gs = *w.gs;
    ui::ScopedLook look(enhanced);
    g.pickViewGroup();
    ASSERT_EQ(gs.G_MOD_GRUPNI, game::GroupPicked);
    const std::vector<int> group = picked(gs);
    ASSERT_GE(group.size(), 2u);
    EXPECT_EQ(g.keptGroup(), enhanced ? group : std::vector<int>{});
    // The group goes to its first ship's cell, so that ship acts first; a
    // hidden enemy beside it is its contact.
    const game::UnitRecord& first = gs.unit(group.front());
    int ex = 0, ey = 0;
    for (int dy = -1; dy <= 1 && ex == 0; ++dy)
      for (int dx = -1; dx <= 1 && ex == 0; ++dx) {
        const int x = first.X + dx, y = first.Y + dy;
        const game::CellCode code = gs.onMap(x, y) ? game::DecodeCell(gs, x, y) : game::CellCode{};
        if (gs.onMap(x, y) && !game::GameState::isUnitNumber(gs.cell(x, y)) && !code.land && code.K == 0)
          ex = x, ey = y;
      }
    ASSERT_NE(ex, 0);
    ASSERT_NE(hiddenEnemyAt(gs, ex, ey), 0);
    g.EKRMouseDown(cellPixel(g, gs, first.X, first.Y), Qt::RightButton);
    g.EKRMouseUp(cellPixel(g, gs, first.X, first.Y), Qt::RightButton);
    passFirePhase(gs);
    flowtest::waitFor([] { return false; }, 300);
    std::vector<int> left;
    for (int n : group)
      if (gs.unit(n).ALIVE && !gs.unit(n).ACTED) left.push_back(n);
    ASSERT_FALSE(left.empty()) << "the contact stopped the group";
    EXPECT_LT(left.size(), group.size());
    if (enhanced) {
      EXPECT_EQ(picked(gs), left) << "the ships still to act are the group again";
      EXPECT_EQ(g.keptGroup(), group) << "the whole group is kept for the next turn";
    } else {
      EXPECT_TRUE(gs.GroupList.empty());
      EXPECT_EQ(gs.G_MOD_GRUPNI, game::NoGroupPicked);
    }
  }
}

// ENHANCED takes orders in the strategic view: a left click picks a unit, a
// drag over more than the tactical view's 14 cells picks every unit in it, a
// right click moves the unit, and STAND stays enabled. CLASSIC ignores every
// click there, as the rules say.
TEST(FleetHandling, OrdersInTheStrategicViewWhenEnhanced) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  intoMission(w);
  ui::GameWindow& g = *w.game;
  game::GameState& gs = *w.gs;
  if (!g.strEnabled()) GTEST_SKIP() << "the test map has no strategic view";
  const std::vector<int> fleet = engine::fleetToAct(gs);
  ASSERT_GE(fleet.size(), 2u);
  auto inView = [&](int n) {
    const game::UnitRecord& u = gs.unit(n);
    return u.X > gs.view.ViewOriginX && u.X <= gs.view.ViewOriginX + gs.view.ViewCells &&
           u.Y > gs.view.ViewOriginY && u.Y <= gs.view.ViewOriginY + gs.view.ViewCells;
  };
  for (const bool enhanced : {false, true}) {
    SCOPED_TRACE(enhanced ? "ENHANCED" : "CLASSIC");
    ui::ScopedLook look(enhanced);
    g.sbtSTRClick();
    ASSERT_EQ(g.viewCaption(), "TAC");
    EXPECT_EQ(g.standEnabled(), enhanced);
    int target = 0;
    for (int n : fleet)
      if (inView(n) && n != gs.GMARKobj && !gs.unit(n).ACTED) target = n;
    ASSERT_NE(target, 0);
    leftClick(g, cellPixel(g, gs, gs.unit(target).X, gs.unit(target).Y));
    EXPECT_EQ(gs.GMARKobj == target, enhanced);
    if (enhanced) {
      // A drag over the whole strategic view.
      const int far = gs.view.ViewCells * g.viewCellSize() - 2;
      g.EKRMouseDown(QPoint(2, 2), Qt::LeftButton);
      g.EKRMouseMove(QPoint(far, far));
      g.EKRMouseUp(QPoint(far, far), Qt::LeftButton);
      const std::vector<int> want =
          engine::groupInArea(gs, gs.view.ViewOriginX + 1, gs.view.ViewOriginY + 1,
                              gs.view.ViewOriginX + gs.view.ViewCells, gs.view.ViewOriginY + gs.view.ViewCells);
      ASSERT_FALSE(want.empty());
      EXPECT_EQ(picked(gs), want);
      EXPECT_EQ(g.keptGroup(), want);
      // A click on the unit again, then a move to a reachable cell of its range.
      leftClick(g, cellPixel(g, gs, gs.unit(target).X, gs.unit(target).Y));
      ASSERT_EQ(gs.GMARKobj, target);
      EXPECT_TRUE(gs.GroupList.empty());
      int tx = 0, ty = 0;
      for (int dy = -3; dy <= 3 && tx == 0; ++dy)
        for (int dx = -3; dx <= 3 && tx == 0; ++dx) {
          const int x = gs.unit(target).X + dx, y = gs.unit(target).Y + dy;
          if ((dx != 0 || dy != 0) && engine::isMoveTarget(gs, x, y) && !game::GameState::isUnitNumber(gs.cell(x, y))) tx = x, ty = y;
        }
      ASSERT_NE(tx, 0) << "no reachable cell beside the unit";
      g.EKRMouseDown(cellPixel(g, gs, tx, ty), Qt::RightButton);
      g.EKRMouseUp(cellPixel(g, gs, tx, ty), Qt::RightButton);
      passFirePhase(gs);
      EXPECT_TRUE(gs.unit(target).ACTED);
      EXPECT_EQ(g.viewCaption(), "TAC") << "still the strategic view";
    }
    g.sbtSTRClick();
    ASSERT_EQ(g.viewCaption(), "STR");
  }
}

}  // namespace

namespace {

// ENHANCED: a group sent to its own centre keeps its shape on the cells it
// holds: no ship says it stopped short (the rules clear a unit's order when
// its action ends, so the place is the one the move gave it).
TEST(FleetHandling, AGroupThatReachesItsPlacesReportsNoShipStoppedShort) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  intoMission(w);
  ui::GameWindow& g = *w.game;
  game::GameState& gs = *w.gs;
  ui::ScopedLook look(true);
  g.pickViewGroup();
  const std::vector<int> group = picked(gs);
  ASSERT_GE(group.size(), 2u);
  int minX = 1000, maxX = 0, minY = 1000, maxY = 0;
  for (int n : group) {
    minX = std::min<int>(minX, gs.unit(n).X), maxX = std::max<int>(maxX, gs.unit(n).X);
    minY = std::min<int>(minY, gs.unit(n).Y), maxY = std::max<int>(maxY, gs.unit(n).Y);
  }
  const int cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  for (const engine::GroupPlace& p : engine::groupPlaces(gs, cx, cy)) {
    EXPECT_EQ(p.x, gs.unit(p.unit).X) << p.unit;
    EXPECT_EQ(p.y, gs.unit(p.unit).Y) << p.unit;
  }
  engine::CentreViewOnUnit(gs, group.front());
  if (!engine::inVisibleView(gs.view, cx, cy)) GTEST_SKIP() << "the group's centre is out of the view";
  g.EKRMouseDown(cellPixel(g, gs, cx, cy), Qt::RightButton);
  g.EKRMouseUp(cellPixel(g, gs, cx, cy), Qt::RightButton);
  passFirePhase(gs);
  flowtest::waitFor([] { return false; }, 200);
  int moved = 0;
  for (int n : group) moved += gs.unit(n).ACTED;
  EXPECT_GT(moved, 0);
  EXPECT_TRUE(g.messages().filter(" stopped at ").isEmpty()) << g.messages().join("\n").toStdString();
}

}  // namespace
