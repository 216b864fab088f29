// The program: options, the display and its scale, the data folder and the
// game state, the pictures, the one window and its first screen.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "game/data_paths.h"
#include "game/exit_status.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/app_info.h"
#include "ui/app/fonts.h"
#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/app/logging.h"
#include "ui/app/options.h"
#include "ui/editor/editor_flow.h"
#include "game/pack_zip.h"
#include "keelhaven_version.h"
#include "ui/app/picture_strips.h"
#include "ui/app/recording.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/sound_player.h"
#include "ui/app/waits.h"
#include "ui/app/watch_driver.h"
#include "ui/auxiliary/splash.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/window_replay.h"
#include "ui/game/qt_frontend.h"
#include "ui/forces/forces_screens.h"
#if __has_include("ui/menu/flow_screens.h")
#include "ui/menu/flow_screens.h"
#include "ui/menu/network_screen.h"
// Set when the menu screens are part of the build; main then registers them before the first
// screen is chosen.
#define KEELHAVEN_FLOW_SCREENS 1
#endif

using ui::Text;

namespace {

// Lets the window system map the window and the first screen paint, so the
// player sees it while the pictures load (at most a moment on a slow display).
void showFirstFrame(ui::ScreenHost& host) {
  // Null when the current screen is not the splash, as in a direct start of a record; the loop
  // below then makes a single pass.
  auto* splash = qobject_cast<ui::F0_KARA*>(host.currentScreen());
  QElapsedTimer waited;
  waited.start();
  do {
    // Clicks and keys are held back until the event loop runs, since the state behind the screens
    // is not set up yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  } while (splash != nullptr && !splash->painted() && waited.elapsed() < 300);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ui::Options opt = ui::parseOptions(args);
  if (!opt.error.empty()) {
    std::cerr << "keelhaven: " << opt.error << "\n" << ui::helpText();
    return game::kExitUsage;
  }
  if (opt.help) {
    std::cout << ui::helpText();
    return 0;
  }
  if (opt.version) {
    std::cout << "Keelhaven: Stormwake Edition " << ui::kVersionText << "\n";
    return 0;
  }

  ui::installLogging(ui::defaultLogFile(), opt.verbose);
  // The one-off options change this run only; the file keeps what the player chose on the options screen.
  ui::storedSettings() = ui::loadSettings();
  ui::AppSettings settings = ui::storedSettings();
  if (opt.fullscreen) settings.fullscreen = *opt.fullscreen;
  if (opt.speed) settings.speed = *opt.speed;
  // Automated runs (the tests' window replays) may skip the pauses almost
  // entirely; the player's own settings stay within the options screen's range.
  if (const char* fast = std::getenv("KEELHAVEN_PAUSE_SPEED")) {
    const double f = std::atof(fast);
    if (f >= 1.0 && f <= 1000.0) settings.speed = f;
  }
  if (opt.noSound) settings.sound = false;
  // A mission started or replayed from the command line shows the rules' screens (CLASSIC).
  const bool scripted = (opt.record && !opt.hostPort) || opt.replay;
  if (scripted) settings.enhanced = false;
  // A watched game writes none of the player's autosaves.
  if (opt.watch) settings.autosave = false;
  ui::currentSettings() = settings;

  QApplication app(argc, argv);
  ui::startupDone();
  QApplication::setApplicationName("keelhaven");
  QApplication::setOrganizationName("keelhaven");
  QGuiApplication::setDesktopFileName(ui::kDesktopFileId);
  ui::installFontSubstitutes();
  ui::InputSwallower::instance();
  ui::applySettings(settings);
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { ui::setQuitting(true); });

  auto gs = std::make_unique<game::GameState>();
  game::setUpDataPaths(gs->paths, opt.dataDir);
  ui::setLanguage(ui::resolvedLanguage(settings.language), gs->paths.root());
  ui::languageHook() = [root = gs->paths.root()](const QString& code) { ui::setLanguage(code, root); };
  if (!std::filesystem::is_directory(gs->paths.root())) {
    ui::reportStartupError(
        Text::tr("The data folder %1 is missing.").arg(QString::fromStdString(gs->paths.root().string())));
    return game::kExitDataFile;
  }

  // The window and the splash's picture come first; the rest loads behind them.
  ui::ScreenHost host;
  ui::screenFlow().setHost(&host);
  ui::F0_KARA* splash = nullptr;
  if (!opt.record) {
    splash = new ui::F0_KARA(*gs, host.stage(), false);
    ui::screenFlow().addScreen("splash", splash);
    host.setScreen(splash);
  }
  host.setPixelExact(settings.pixelExact);
  host.setFullScreenMode(settings.fullscreen);
  ui::fullScreenHook() = [&host](bool on) { host.setFullScreenMode(on); };
  ui::scalingHook() = [&host](bool on) { host.setPixelExact(on); };
  showFirstFrame(host);
  if (splash != nullptr) splash->addText();
  QApplication::setWindowIcon(ui::windowIcon());

  ui::logFolders(gs->paths);
  gs->paths.removeStaleTemporaryFiles();
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  gs->rng.seed(opt.seed ? *opt.seed : static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch()));

  ui::soundPlayer().setPaths(&gs->paths);

  try {
    ui::pictureStrips().LoadStrips(gs->paths);
  } catch (const ui::PictureError& e) {
    qCCritical(ui::lcData).noquote() << e.what();
    ui::reportStartupError(Text::tr("Cannot load the picture file\n%1").arg(QString::fromStdString(e.path())));
    return game::kExitDataFile;
  }

  ui::GameActions actions = ui::engineActions();
  actions.openHQ = [](game::GameState& g, QWidget* parent) {
    if (ui::screenFlow().openHQ) ui::screenFlow().openHQ(g, parent);
  };
  auto* gameWindow = new ui::GameWindow(*gs, ui::pictureStrips(), actions, host.stage());
  gameWindow->hide();
  gs->frontend = &gameWindow->frontend();
  ui::screenFlow().addScreen("game", gameWindow);
  ui::screenFlow().enterGame = [gameWindow](game::GameState&) {
    ui::screenFlow().show("game");
    gameWindow->activateForMission();
  };
#ifdef KEELHAVEN_FLOW_SCREENS
  ui::registerFlowScreens(*gs, gameWindow, splash).askLook = !scripted && !ui::lookChosen();
#endif
  ui::installForcesScreens(*gs, *gameWindow);

  bool gameOverShown = false;
  QObject::connect(gameWindow, &ui::GameWindow::gameOverByClose, [&] {
    gameOverShown = true;
    QApplication::quit();
  });
  host.closeGuard = [&] {
    // Closing the window in the middle of a mission ends the game, as Alt+F4 does;
    // a replay's window just closes: the game shown is not the player's.
    if (!gameOverShown && !mission::playingBack() && host.currentScreen() == gameWindow && gs->GVREME > 0 &&
        !gs->MissionOver) {
      QMessageBox::information(&host, "Keelhaven", ui::rulesText("GAME OVER. NEXT TIME USE EXIT BUTTON"));
      gs->MissionOver = 1;
      gameOverShown = true;
    }
    ui::setQuitting(true);
    QApplication::quit();
    return true;
  };

  auto startRecord =
      [&](int record, int difficulty) {
        mission::NewMission m;
        m.record = record;
        m.difficulty = difficulty;
        m.seed = opt.seed ? *opt.seed : mission::drawSeed(gs->rng);
        const mission::Outcome started = mission::newMission(*gs, m);
        ui::logDataErrors(started.report.dataErrors);
        if (started.ok) ui::startRecording(*gs, started.seed);
        if (!started.ok) {
          qCCritical(ui::lcData).noquote()
              << QString("cannot start scenario %1: %2").arg(record).arg(QString::fromStdString(started.problem));
          // Shown when there is a screen to show it on; the log has it in any case.
          ui::reportStartupError(
              Text::tr("Cannot start scenario %1:\n%2").arg(record).arg(QString::fromStdString(started.problem)));
          QApplication::exit(game::kExitDataFile);
          return;
        }
        ui::screenFlow().enterGame(*gs);
      };

  std::unique_ptr<ui::WindowReplay> replay;
  // After a replay: the menu (the command line's replay too, so the player
  // can go on to a game of his own).
  // Where a replay leads back to: the browser it was chosen in, else the menu.
  std::string replayBack = "menu";
  auto leaveReplay = [&] {
    // Not from inside the replay's own call.
    QTimer::singleShot(0, [&] {
      replay.reset();
      game::ResetMission(*gs);
      game::ResetGame(*gs);
      if (!ui::screenFlow().show(replayBack) && !ui::screenFlow().show("menu")) QApplication::quit();
    });
  };
  ui::screenFlow().leaveReplay = leaveReplay;
  auto startReplay = [&](const std::string& file) {
    std::string problem;
    // A refused replay file exits as a refused saved game does.
    int status = game::kExitRefused;
    auto r = mission::readReplay(file, &problem);
    QString why = QString::fromStdString(problem);
    if (r) {
      ui::stopRecording(*gs);
      const bool early = r->endedEarly;
      replay = std::make_unique<ui::WindowReplay>(*gs, *gameWindow, *r);
      replay->onStopped = [&, file, early](const QString& reason) {
        qCInfo(ui::lcStartup).noquote() << "replay ended:" << (reason.isEmpty() ? QString("played") : reason);
        // The window was closed: the program ends, no box.
        if (ui::quitting()) return;
        if (!reason.isEmpty()) {
          // Refused or parted from the recording: said, and the playback ends
          // (no live game is left at that point); the command line's run fails.
          std::cerr << "keelhaven: the replay " << file << " stops: " << reason.toStdString() << "\n";
          if (replayBack == "menu" && opt.replay) {
            ui::reportStartupError(Text::tr("The replay stops.\n%1").arg(reason));
            QApplication::exit(game::kExitFailure);
            return;
          }
          QMessageBox::warning(&host, "Keelhaven", Text::tr("The replay stops.\n%1").arg(reason));
          leaveReplay();
        } else if (!replay->reachedMissionEnd()) {
          QMessageBox::information(&host, "Keelhaven",
                                   early ? Text::tr("The replay ends here: the game was stopped before its end.")
                                         : Text::tr("The replay ends here: the player left the mission."));
          leaveReplay();
        }
        // At the mission's end the end-of-mission screen is shown; leaving it leaves the replay.
      };
      ui::screenFlow().show("game");
      if (replay->start(&why)) {
        qCInfo(ui::lcStartup).noquote() << "replay started:" << QString::fromStdString(mission::excerpt(file, 200));
        return;
      }
      if (!replay->refusedFile()) status = game::kExitDataFile;
      replay.reset();
    }
    std::cerr << "keelhaven: cannot play the replay " << file << ": " << why.toStdString() << "\n";
    if (replayBack != "menu") {
      // From the browser: said, and back to it.
      QMessageBox::warning(
          &host, "Keelhaven",
          Text::tr("Cannot play the replay %1:\n%2").arg(QString::fromStdString(mission::excerpt(file, 200)), why));
      ui::screenFlow().show(replayBack);
      return;
    }
    ui::reportStartupError(
        Text::tr("Cannot play the replay %1:\n%2").arg(QString::fromStdString(mission::excerpt(file, 200)), why));
    QApplication::exit(status);
  };

  ui::screenFlow().playReplay = [&](const std::string& file, const std::string& backTo) {
    replayBack = backTo;
    startReplay(file);
  };

  // Watch mode: the mission (a campaign to its end) is played through the
  // window's input; the final line goes to standard output.
  std::unique_ptr<ui::WatchDriver> watcher;
  auto startWatch = [&](int record, int difficulty) {
    watcher = std::make_unique<ui::WatchDriver>(*gs, *gameWindow);
    ui::WatchOptions w;
    w.record = record;
    w.difficulty = difficulty;
    w.seed = opt.seed ? *opt.seed : mission::drawSeed(gs->rng);
    w.stallSeconds = ui::waitSpeed() >= 4.0 ? 60 : 0;
    watcher->start(w, [](const ui::WatchOutcome& out) {
      std::cout << out.finalLine << std::endl;
      if (!out.problem.empty()) std::cerr << "keelhaven: watch: " << out.problem << "\n";
      ui::setQuitting(true);
      QApplication::exit(out.exitCode);
    });
  };

  // WATCH on the scenario selection: the same driver, then back to the
  // selection; the player's autosaves are left alone meanwhile.
  ui::screenFlow().watchMission = [&](int record, int difficulty, std::function<void()> after) {
    if (watcher && !watcher->finished()) return;
    const bool autosave = ui::currentSettings().autosave;
    ui::currentSettings().autosave = false;
    watcher = std::make_unique<ui::WatchDriver>(*gs, *gameWindow);
    ui::WatchOptions w;
    w.record = record;
    w.difficulty = difficulty;
    w.seed = mission::drawSeed(gs->rng);
    w.stallSeconds = 0;
    watcher->start(w, [&, autosave, after](const ui::WatchOutcome& out) {
      ui::currentSettings().autosave = autosave;
      if (!out.problem.empty()) std::cerr << "keelhaven: watch: " << out.problem << "\n";
      // The driver returns through this call: it is let go from the event loop.
      QTimer::singleShot(0, [&, after] {
        watcher.reset();
        if (after) after();
      });
    });
  };

  QTimer::singleShot(0, [&] {
    if (opt.packZip) {
      // A shared pack: checked, then unpacked among the player's packs; the game goes on to the menu.
      const game::PackInstall r = game::installPackZip(*opt.packZip, gs->paths.userRoot() / "packs", KEELHAVEN_VERSION);
      if (r.ok)
        QMessageBox::information(
            &host, "Keelhaven",
            Text::tr("The scenario pack is installed in %1.").arg(QString::fromStdString(r.dir.string())));
      else
        QMessageBox::warning(&host, "Keelhaven",
                             Text::tr("The scenario pack is refused:\n%1").arg(QString::fromStdString(r.error)));
    }
#ifdef KEELHAVEN_FLOW_SCREENS
    if (opt.hostPort || opt.join) {
      // The menu is behind the network screen, so a game that ends goes back to it.
      ui::flowScreens().splashShown = true;
      ui::screenFlow().show("menu");
      const std::filesystem::path saved = opt.load ? std::filesystem::path(*opt.load) : std::filesystem::path();
      if (opt.join) {
        ui::joinNetworkGame(*gs, *opt.join, saved);
      } else if (opt.record || opt.load) {
        ui::hostNetworkGame(*gs, opt.record.value_or(1), opt.difficulty.value_or(game::CAPTAIN), *opt.hostPort,
                            opt.hostLocal, saved);
      } else {
        ui::openNetworkScreen();
        if (ui::flowScreens().network) {
          ui::flowScreens().network->setPort(*opt.hostPort);
          ui::flowScreens().network->setLocal(opt.hostLocal);
        }
      }
    } else
#endif
        if (opt.watch) {
      startWatch(*opt.record, opt.difficulty.value_or(game::CAPTAIN));
    } else if (opt.editor) {
      ui::editor::openEditor(*gs,
                             opt.editorPack ? std::filesystem::path(*opt.editorPack) : ui::editor::defaultPackDir(*gs));
    } else if (opt.replay) {
      startReplay(*opt.replay);
    } else if (opt.record) {
      startRecord(*opt.record, opt.difficulty.value_or(game::CAPTAIN));
    } else if (ui::screenFlow().onStart) {
      ui::screenFlow().onStart(*gs);
    } else if (!ui::screenFlow().show("menu")) {
      // Until the menu screens exist the first scenario starts at once.
      startRecord(1, opt.difficulty.value_or(game::CAPTAIN));
    }
  });

  int rc = app.exec();
  ui::screenFlow().watchMission = nullptr;
  ui::screenFlow().leaveReplay = nullptr;
  ui::screenFlow().playReplay = nullptr;
  replay.reset();
  // A mission left in the middle keeps its replay as far as it was played.
  if (gs->GVREME > 0) ui::saveRecording(*gs, true);
  ui::fullScreenHook() = nullptr;
  ui::scalingHook() = nullptr;
  ui::languageHook() = nullptr;
  return rc;
}
