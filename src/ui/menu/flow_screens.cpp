#include "ui/app/language.h"
#include "ui/menu/flow_screens.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "game/autosave.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "game/second_player.h"
#include "game/settings_file.h"
#include "game/unit_class.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/logging.h"
#include "ui/app/recording.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/auxiliary/splash.h"
#include "ui/auxiliary/text_window.h"
#include "ui/game/game_window.h"
#include "ui/game/turn_report_window.h"
#include "ui/menu/hall_of_fame.h"
#include "ui/menu/load_dialog.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/network_game.h"
#include "ui/menu/network_screen.h"
#include "net/protocol.h"
#include "ui/menu/options_screen.h"
#include "ui/menu/replay_browser.h"
#include "ui/setup/briefing.h"
#include "ui/setup/scenario_selection_screen.h"

namespace ui {

namespace {

// The single instance is refilled in place at registration, so references to it stay valid and
// callbacks can fetch it without capturing anything.
FlowScreens& flow() {
  static FlowScreens f;
  return f;
}

// Creates a screen hidden, on the host's stage or without a parent when there is no host, and
// registers it under the name that show takes.
template <typename T>
T* make(game::GameState& gs, const char* name) {
  ScreenHost* host = screenFlow().host();
  auto* w = new T(gs, host ? host->stage() : nullptr);
  w->hide();
  screenFlow().addScreen(name, w);
  return w;
}

// A saved game into the briefing, as LOAD GAME does; false when the file was refused (told).
bool loadFile(game::GameState& gs, const std::filesystem::path& file) {
  FlowScreens& f = flow();
  // A saved game is a one-player game, unless its note holds a second player.
  bool damaged = false;
  std::string why;
  const auto second = game::readSecondPlayer(file, &damaged, &why);
  if (damaged) {
    qCWarning(lcSave).noquote() << "cannot load" << QString::fromStdString(file.string()) + ":"
                                << QString::fromStdString(why);
    flowMessage(f.menu, QString::fromStdString(why));
    return false;
  }
  gs.side2 = game::GameState::Controller::Computer;
  gs.side2Waiting = gs.side2PhaseOver = false;
  const mission::Outcome r = mission::load(gs, file);
  if (r.ok && second) game::applySecondPlayer(gs, *second);
  if (!r.ok) {
    qCWarning(lcSave).noquote() << "cannot load" << QString::fromStdString(file.string()) + ":"
                                << QString::fromStdString(r.problem);
    flowMessage(f.menu, QString::fromStdString(r.problem));
    return false;
  }
  startRecording(gs, r.seed, game::readWholeFile(file, game::kMaxSavedGameBytes).value_or(std::string()));
  if (f.game) f.game->setFirstRepaint(true);
  f.loadedTurnPending = true;
  f.briefing->setLoadedGame(true);
  screenFlow().show("briefing");
  return true;
}

void loadGame(game::GameState& gs) {
  FlowScreens& f = flow();
  game::FillCatalogue();
  const auto file = chooseSavedGame(f.menu, gs);
  if (!file) return;
  loadFile(gs, *file);
}

// The autosaves still on offer: a refused one gives way to the one before it.
std::vector<std::filesystem::path> resumeOffer(const game::GameState& gs) {
  std::vector<std::filesystem::path> out;
  // Refused files are kept in the shared FlowScreens, so registering the screens anew offers them
  // again.
  for (const auto& file : game::resumeCandidates(gs.paths))
    if (std::find(flow().refusedAutosaves.begin(), flow().refusedAutosaves.end(), file) ==
        flow().refusedAutosaves.end())
      out.push_back(file);
  return out;
}

void resumeGame(game::GameState& gs) {
  FlowScreens& f = flow();
  const auto offer = resumeOffer(gs);
  if (offer.empty()) return;
  game::FillCatalogue();
  // One press tries one file: if the first of two autosaves is refused, the player returns to the
  // menu and the next press tries the second.
  if (!loadFile(gs, offer.front())) {
    f.refusedAutosaves.push_back(offer.front());
    f.menu->activate();
  }
}

void about(game::GameState& gs) {
  FlowScreens& f = flow();
  if (!f.game) return;
  TurnReport& r = f.game->turnReport();
  // Caption and address must be set first, because showReport builds its contents from them at
  // once and then blocks until the report is closed.
  r.setCaption(aboutCaption());
  r.setWebAddress(game::ReadSettings(gs.paths).get(game::kMakerSite));
  r.showReport(53);
}

}  // namespace

void showMenu(game::GameState&) {
  FlowScreens& f = flow();
  if (!f.splashShown) {
    f.splashShown = true;
    screenFlow().show("splash");
    f.splash->start([] {
      FlowScreens& f = flow();
      if (!f.askLook) {
        screenFlow().show("menu");
        return;
      }
      f.askLook = false;
      f.lookChoice->open([] { screenFlow().show("menu"); });
      screenFlow().show("look");
    });
    return;
  }
  screenFlow().show("menu");
}

FlowScreens& flowScreens() { return flow(); }

void openNetworkScreen() {
  FlowScreens& f = flow();
  if (!f.network) return;
  endNetworkGame();
  f.network->open();
  screenFlow().show("network");
}

void endNetworkGame() {
  FlowScreens& f = flow();
  if (!f.netGame) return;
  f.netGame->leave();
  // Not from inside the link's own call: it goes once the event loop has it back.
  std::shared_ptr<NetworkGame> gone = std::move(f.netGame);
  QTimer::singleShot(0, [gone] {});
}

namespace {
// The link's status on the network screen; when it ends before the mission
// began the screen says why, otherwise the player was told and the menu comes.
NetworkGame& newNetworkGame(game::GameState& gs) {
  FlowScreens& f = flow();
  endNetworkGame();
  f.netGame = std::make_shared<NetworkGame>(gs, *f.game);
  f.netGame->onStatus = [](const QString& text) {
    if (flow().network) flow().network->setStatus(text);
  };
  f.netGame->onOver = [&gs](const QString& why) {
    FlowScreens& f = flow();
    const bool started = screenFlow().host() && screenFlow().host()->currentScreen() != f.network;
    endNetworkGame();
    if (!started && f.network) {
      f.network->setWaiting(false);
      f.network->setStatus(why);
      return;
    }
    game::ResetMission(gs);
    game::ResetGame(gs);
    screenFlow().show("menu");
  };
  return *f.netGame;
}
}  // namespace

void hostNetworkGame(game::GameState& gs, int record, int difficulty, int port, bool local,
                     const std::filesystem::path& savedGame) {
  FlowScreens& f = flow();
  if (!f.game) return;
  if (f.network) screenFlow().show("network");
  NetworkGame& n = newNetworkGame(gs);
  std::string why;
  if (f.network) f.network->setWaiting(true);
  if (!n.host(record, difficulty, mission::drawSeed(gs.rng), port, local, &why, savedGame)) {
    endNetworkGame();
    if (f.network) {
      f.network->setWaiting(false);
      f.network->setStatus(QString::fromStdString(why));
    } else {
      flowMessage(f.game, QString::fromStdString(why));
    }
  }
}

void joinNetworkGame(game::GameState& gs, const std::string& address, const std::filesystem::path& savedGame) {
  FlowScreens& f = flow();
  if (!f.game) return;
  std::string host;
  int port = net::kDefaultPort;
  if (f.network) screenFlow().show("network");
  if (!net::parseHostPort(address, &host, &port)) {
    if (f.network) f.network->setStatus(QString("THAT IS NOT AN ADDRESS: %1").arg(QString::fromStdString(address)));
    return;
  }
  NetworkGame& n = newNetworkGame(gs);
  if (f.network) f.network->setWaiting(true);
  std::string why;
  if (!n.join(host, port, &why, savedGame)) {
    endNetworkGame();
    if (f.network) {
      f.network->setWaiting(false);
      f.network->setStatus(QString::fromStdString(why));
    }
  }
}

void enterGame(game::GameState& gs) {
  // A hook set on the screen flow replaces the normal entry completely, including the activation
  // of the game window.
  if (screenFlow().enterGame) {
    screenFlow().enterGame(gs);
    return;
  }
  FlowScreens& f = flow();
  if (!f.game) return;
  screenFlow().show("game");
  f.game->activateForMission();
}

FlowScreens& registerFlowScreens(game::GameState& gs, GameWindow* gameWindow, F0_KARA* splash) {
  FlowScreens& f = flow();
  f = FlowScreens{};
  f.game = gameWindow;
  f.splash = splash != nullptr ? splash : make<F0_KARA>(gs, "splash");
  f.menu = make<F2_MENI>(gs, "menu");
  f.text = make<F130_TEKST>(gs, "text");
  f.selection = make<F04_SIDE>(gs, "selection");
  f.briefing = make<F08_UVOD>(gs, "briefing");
  f.picture = make<F_JPG>(gs, "picture");
  f.endOfMission = make<EndOfMissionScreen>(gs, "endmission");
  f.hallOfFame = make<F88_SKOR>(gs, "halloffame");
  f.options = make<OptionsScreen>(gs, "options");
  f.replays = make<ReplayBrowser>(gs, "replays");
  f.replays->back = [] { screenFlow().show("menu"); };
  f.replays->play = [](const std::filesystem::path& file) {
    if (screenFlow().playReplay) screenFlow().playReplay(file.string(), "replays");
  };
  f.menu->replays = [] { screenFlow().show("replays"); };
  f.lookChoice = make<LookChoiceScreen>(gs, "look");
  f.network = make<NetworkScreen>(gs, "network");
  f.network->back = [] {
    endNetworkGame();
    screenFlow().show("menu");
  };
  f.network->host = [&gs](int record, int difficulty, int port, bool local) {
    hostNetworkGame(gs, record, difficulty, port, local, flow().network->savedGame());
  };
  f.network->join = [&gs](const std::string& address) {
    joinNetworkGame(gs, address, flow().network->savedGame());
  };
  f.network->chooseSavedGame = [&gs] {
    game::FillCatalogue();
    return chooseSavedGame(flow().network, gs);
  };
  f.menu->network = [] { openNetworkScreen(); };
  screenFlow().openOptions = [](const std::string& backTo) {
    flow().options->open([backTo] { screenFlow().show(backTo); });
    screenFlow().show("options");
  };
  game::GameState* g = &gs;

  f.menu->startMode = [g](int mode) {
    FlowScreens& f = flow();
    f.selection->prepareForMode(mode);
    g->MissionOver = 0;
    f.loadedTurnPending = false;
    // The link lets go of the recorder behind it first.
    endNetworkGame();
    stopRecording(*g);
    // A game of two players may have ended in side 2's phase.
    g->side2 = game::GameState::Controller::Computer;
    g->side2Waiting = g->side2PhaseOver = false;
    g->TIP_IGRE = static_cast<std::uint8_t>(mode);
    if (mode != game::Campaign) g->BR_SCEN = 1;
    f.text->open(0);
    screenFlow().show("text");
  };
  // Side 2 played by a person at this screen; the rest as for one player.
  f.menu->startTwoPlayers = [g](int mode) {
    flow().menu->startMode(mode);
    g->side2 = game::GameState::Controller::Person;
  };
  f.menu->loadGame = [g] { loadGame(*g); };
  f.menu->resumeGame = [g] { resumeGame(*g); };
  f.menu->resumeAvailable = [g] { return !resumeOffer(*g).empty(); };
  if (f.game)
    f.game->playerTurnHook = [](const game::GameState& gs) {
      // A replay writes nothing; the turn a loaded or resumed game starts with
      // is the file it came from, so the autosaves stay as they were.
      if (mission::playingBack()) return;
      // A saved game holds no second player: two players' games write no autosave.
      if (gs.side2 != game::GameState::Controller::Computer) return;
      if (flow().loadedTurnPending) {
        flow().loadedTurnPending = false;
        return;
      }
      // A replay or an autosave that cannot be written is told once in the
      // message list, so the player does not count on them.
      auto tell = [](const std::string& text) { flow().game->insertMessage(rulesText(text)); };
      if (const std::string why = takeRecordingProblem(); !why.empty()) tell("replay is not possible: " + why);
      if (!currentSettings().autosave) return;
      const game::SaveLoadResult r = game::writeAutosave(gs);
      if (!r.ok) {
        qCWarning(lcSave).noquote() << "autosave:" << QString::fromStdString(r.message);
        if (!flow().autosaveProblemTold) tell("autosave is not possible: " + r.message);
        flow().autosaveProblemTold = true;
      }
    };
  if (f.game) f.game->openHelp = [] { flow().menu->SBtHELPClick(); };
  f.menu->hallOfFame = [] {
    flow().hallOfFame->open(1, [] { screenFlow().show("menu"); });
    screenFlow().show("halloffame");
  };
  f.menu->about = [g] { about(*g); };
  f.menu->exitGame = [] {
    if (ScreenHost* host = screenFlow().host())
      host->close();
    else
      QApplication::quit();
  };

  f.text->onOk = [](int mode) {
    FlowScreens& f = flow();
    if (mode == 0) {
      f.selection->buildList();
      screenFlow().show("selection");
      f.selection->open();
    } else {
      screenFlow().show("briefing");
    }
  };
  f.selection->onClose = [g](bool start) {
    FlowScreens& f = flow();
    if (!start) {
      screenFlow().show("menu");
    } else if (g->TIP_IGRE == game::Campaign) {
      f.text->open(1);
      screenFlow().show("text");
    } else {
      screenFlow().show("briefing");
    }
  };
  f.selection->onWatch = [](int record, int difficulty) {
    if (!screenFlow().watchMission) return;
    screenFlow().watchMission(record, difficulty, [] {
      FlowScreens& f = flow();
      f.selection->buildList();
      screenFlow().show("selection");
      f.selection->open();
    });
  };
  f.briefing->onOk = [g](F08_UVOD::Next next) {
    FlowScreens& f = flow();
    switch (next) {
      case F08_UVOD::Next::Picture:
        screenFlow().show("picture");
        f.picture->open();
        break;
      case F08_UVOD::Next::Game:
        enterGame(*g);
        break;
      case F08_UVOD::Next::Back:
        // Opened during play: back to the headquarters when it came from there,
        // else the game goes on as it was.
        if (QWidget* hq = screenFlow().screen("hq"); hq && f.briefing->openedFrom() == hq) {
          screenFlow().show("hq");
          break;
        }
        screenFlow().show("game");
        if (f.game) f.game->repaintAll();
        break;
    }
  };
  // A mission that cannot start goes back to the scenario selection.
  f.briefing->onSetupFailed = [] {
    FlowScreens& f = flow();
    f.selection->buildList();
    screenFlow().show("selection");
    f.selection->open();
  };
  f.picture->onClose = [g] { enterGame(*g); };
  f.endOfMission->showHallOfFame = [](int table, std::function<void()> back) {
    flow().hallOfFame->open(table, [back] {
      screenFlow().show("endmission");
      if (back) back();
    });
    screenFlow().show("halloffame");
  };
  f.endOfMission->onContinue = [](bool briefing) {
    endNetworkGame();
    screenFlow().show(briefing ? "briefing" : "menu");
  };

  screenFlow().onStart = [](game::GameState& gs) { showMenu(gs); };
  screenFlow().onMissionOver = [](game::GameState& gs) {
    FlowScreens& f = flow();
    // A replay's end is not the end of the player's own game, which may still be resumed.
    if (!mission::playingBack()) game::clearResumeMark(gs.paths);
    screenFlow().show("endmission");
    f.endOfMission->open();
  };
  return f;
}

}  // namespace ui
