// A whole game on a test data folder: the host window, the game window, the
// flow's screens, message boxes and questions answered by the test, and a
// scripted end of the mission.
#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/awards.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "synthetic_data.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/turn_report_window.h"
#include "ui/menu/flow_screens.h"
#include "ui/menu/load_dialog.h"
#include "ui/menu/main_menu.h"
#include "ui/setup/briefing.h"

namespace flowtest {

namespace fs = std::filesystem;

inline bool waitFor(const std::function<bool()>& cond, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!cond() && t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  return cond();
}

struct FlowWorld {
  FlowWorld() {
    root = fs::path(dir.path().toStdString());
    testdata::writeSyntheticData(root);
    const auto opts = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(FLOW_SETUP_DATA, root, opts);
    fs::copy(FLOW_EXTRA_DATA, root, opts);
    init();
  }
  // A copy of a whole data folder (the shipped one), so the walk writes nothing into it.
  explicit FlowWorld(const fs::path& dataFolder) {
    root = fs::path(dir.path().toStdString());
    fs::copy(dataFolder, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    init();
  }
  void init() {
    game::FillCatalogue();
    gs = std::make_unique<game::GameState>();
    gs->paths.setRoot(root);
    gs->paths.setUserRoot(root / "user");
    game::ResetMission(*gs);
    game::ResetGame(*gs);
    gs->rng.seed(7);
    ui::pictureStrips().LoadStrips(gs->paths);
    host = std::make_unique<ui::ScreenHost>();
    ui::screenFlow().setHost(host.get());
    game = new ui::GameWindow(*gs, ui::pictureStrips(), ui::engineActions(), host->stage());
    game->hide();
    ui::screenFlow().addScreen("game", game);
    screens = &ui::registerFlowScreens(*gs, game);
    ui::TurnReport::autoClose() = true;
    ui::messageHook() = [this](const QString& m) { messages << m; };
    ui::questionHook() = [this](const QString& q) {
      questions << q;
      return answer;
    };
    ui::F2_MENI::helpOpener() = [this](const QString& path) { opened << path; };
    host->resize(800, 600);
    host->show();
  }
  ~FlowWorld() {
    // A network game still set up lets go of this world's window and state.
    ui::endNetworkGame();
    ui::messageHook() = nullptr;
    ui::questionHook() = nullptr;
    ui::loadChooserHook() = nullptr;
    ui::F2_MENI::helpOpener() = nullptr;
    ui::F08_UVOD::HelpPanel() = true;
    ui::screenFlow().onStart = nullptr;
    ui::screenFlow().onMissionOver = nullptr;
    gs->frontend = &game::nullFrontend();
    host.reset();
    ui::screenFlow().setHost(nullptr);
  }

  QWidget* current() const { return host->currentScreen(); }
  QWidget* named(const char* name) const { return ui::screenFlow().screen(name); }
  bool on(const char* name) const { return current() == named(name); }

  // The program's start: splash, then the menu.
  bool start() {
    ui::screenFlow().onStart(*gs);
    return waitFor([this] { return on("menu"); });
  }

  // The scripted end of a mission: the objective is decided and the rules
  // hand over to the end-of-mission screen as after a unit's action.
  void endMission(int result) {
    gs->MissionOver = 1;
    gs->MissionResult = static_cast<std::uint8_t>(result);
    engine::EndOfMission(*gs);
  }

  QTemporaryDir dir;
  fs::path root;
  std::unique_ptr<game::GameState> gs;
  std::unique_ptr<ui::ScreenHost> host;
  ui::GameWindow* game = nullptr;
  ui::FlowScreens* screens = nullptr;
  QStringList messages;
  QStringList questions;
  QStringList opened;
  bool answer = true;
};

}  // namespace flowtest
