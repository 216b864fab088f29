// Two players over the network in the game window: the window hosts or joins
// a second game in this process over the loopback address; both play the
// whole game and their digests agree turn by turn. A forced desync, a data
// or version mismatch and a vanished peer each end the game with a message.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <optional>

#include "engine/orders.h"
#include "flow_world.h"
#include "game/state_digest.h"
#include "mission/mission.h"
#include "keelhaven_version.h"
#include "net/live_link.h"
#include "game/saved_game.h"
#include "game/second_player.h"
#include "mission/replay.h"
#include "ui/menu/load_dialog.h"
#include "ui/app/recording.h"
#include "ui/app/settings.h"
#include "ui/menu/network_game.h"
#include "ui/menu/network_screen.h"

namespace netwindow {

using flowtest::FlowWorld;
using flowtest::waitFor;

void click(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
  QTest::mouseClick(w, b, {}, w->rect().center());
}

// The other game, headless in this process: the same data folder, its own state.
struct Peer {
  Peer(const FlowWorld& w, bool host, int port, const std::string& version = KEELHAVEN_VERSION,
       const std::string& savedGame = {}) {
    gs.paths.setRoot(w.root);
    gs.paths.setUserRoot(w.root / "peer");
    game::ResetMission(gs);
    game::ResetGame(gs);
    net::LinkOptions o;
    o.host = host;
    o.port = port;
    o.local = true;
    o.version = version;
    o.start = {1, game::CAPTAIN, 4242, 0};
    o.savedGame = savedGame;
    link = std::make_unique<net::LiveLink>(gs, o);
    link->onStart = [this](const net::Start& s) {
      game::ResetMission(gs);
      game::ResetGame(gs);
      mission::ReplayStart from;
      from.record = s.record;
      from.difficulty = s.difficulty;
      from.seed = s.seed;
      from.savedGame = s.state != 0 ? link->savedGame() : std::string();
      from.twoPlayers = true;
      ASSERT_TRUE(mission::startReplayed(gs, from).ok);
      link->attach();
      mission::begin(gs, {});
      started = true;
    };
    link->onEnd = [this](const std::string& why) { ended = why; };
    std::string why;
    EXPECT_TRUE(link->open(&why)) << why;
  }
  // Side 1's END TURN here, its fire phases held.
  void endSide1Turn() {
    ASSERT_TRUE(mission::give(gs, {.kind = game::OrderKind::EndTurn}));
    while (engine::awaitingFire(gs) && !gs.side2Waiting) mission::give(gs, {.kind = game::OrderKind::HoldFire});
  }
  game::GameState gs;
  std::unique_ptr<net::LiveLink> link;
  bool started = false;
  std::optional<std::string> ended;
};

int firstSideTwoShip(const game::GameState& gs) {
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n)
    if (gs.unit(n).ALIVE && !gs.unit(n).ACTED && gs.unit(n).X != 0 && !game::isPlane(gs.unit(n).TIP)) return n;
  return 0;
}

QLabel* waitingLine(FlowWorld& w) { return w.game->findChild<QLabel*>("lbNETWAITING"); }

// The menu's TWO PLAYERS -> NETWORK, then HOST on any free port of this machine.
int hostFromTheMenu(FlowWorld& w) {
  ui::F2_MENI& menu = *w.screens->menu;
  click(menu.button("SBtTWO"));
  EXPECT_TRUE(menu.button("SBtNET")->isVisible());
  click(menu.button("SBtNET"));
  EXPECT_TRUE(w.on("network"));
  ui::NetworkScreen& screen = *w.screens->network;
  screen.setRecord(1);
  screen.setPort(0);
  screen.setLocal(true);
  click(screen.findChild<QPushButton*>("SBtHOST"));
  EXPECT_TRUE(w.screens->netGame != nullptr);
  if (!w.screens->netGame) return 0;
  EXPECT_TRUE(screen.findChild<QLabel*>("lbSTATUS")->text().startsWith("WAITING FOR THE OTHER ADMIRAL ON PORT"));
  return w.screens->netGame->port();
}

TEST(NetworkWindow, TheWindowHostsAndTheOtherGameJoinsAndPlaysSideTwo) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  const int port = hostFromTheMenu(w);
  ASSERT_GT(port, 0);
  Peer peer(w, false, port);
  ASSERT_TRUE(waitFor([&] { return peer.started && w.on("game"); }));
  EXPECT_EQ(w.gs->side2, game::GameState::Controller::Person);
  EXPECT_EQ(w.game->netSide(), game::kSide1);
  EXPECT_EQ(w.gs->BR_SCEN, peer.gs.BR_SCEN);
  EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(peer.gs)) << "both games start the same mission";

  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE(turn);
    // Side 1 ends its turn in the window; the other game follows it.
    click(w.game->findChild<QPushButton*>("btENDTURN"));
    ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && peer.gs.side2Waiting; }));
    ASSERT_TRUE(waitFor([&] { return waitingLine(w) && waitingLine(w)->isVisible(); }));
    EXPECT_TRUE(waitingLine(w)->text().endsWith("PLAYS: PLEASE WAIT"));
    EXPECT_FALSE(w.game->handOverShown()) << "no hand-over screen over the network";
    EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(peer.gs));

    // Side 2 plays in the other game: one unit stands and scans, then END TURN.
    const int mine = firstSideTwoShip(peer.gs);
    ASSERT_NE(mine, 0);
    const game::UnitRecord& u = peer.gs.unit(mine);
    ASSERT_TRUE(mission::give(peer.gs, {.kind = game::OrderKind::Act, .unit = mine, .x = u.X, .y = u.Y, .side = 2}));
    if (engine::awaitingFire(peer.gs)) mission::give(peer.gs, {.kind = game::OrderKind::HoldFire, .side = 2});
    ASSERT_TRUE(waitFor([&] { return w.gs->unit(mine).ACTED == 1; })) << "the peer's order came through the rules here";
    ASSERT_TRUE(mission::give(peer.gs, {.kind = game::OrderKind::EndTurn, .side = 2}));
    ASSERT_TRUE(waitFor([&] { return w.gs->GVREME == turn + 1 && !w.gs->side2Waiting; }));
    EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(peer.gs)) << "the two games are one";
    EXPECT_FALSE(waitingLine(w)->isVisible());
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(peer.ended) << peer.ended.value_or("");
  EXPECT_GT(peer.link->ordersReceived(), 0);
  EXPECT_GT(peer.link->ordersSent(), 0);

  // The host's replay holds both sides' orders and plays back to this state.
  const mission::Replay* recorded = ui::recordingReplay();
  ASSERT_NE(recorded, nullptr);
  EXPECT_TRUE(recorded->start.twoPlayers);
  game::GameState again;
  again.paths.setRoot(w.root);
  again.paths.setUserRoot(w.root / "again");
  game::ResetMission(again);
  game::ResetGame(again);
  const mission::AutoplayResult replayed = mission::playReplay(again, *recorded);
  ASSERT_TRUE(replayed.ok) << replayed.failure;
  EXPECT_EQ(replayed.digest, game::StateDigest(*w.gs));

  // The mission's end on both; leaving the end screen ends the link quietly.
  w.endMission(game::Victory);
  ASSERT_TRUE(w.on("endmission"));
  w.screens->endOfMission->SBtOKClick();
  ASSERT_TRUE(w.on("menu"));
  ASSERT_TRUE(waitFor([&] { return peer.ended.has_value(); }));
  EXPECT_EQ(w.messages.size(), 0) << w.messages.join("|").toStdString();
}

TEST(NetworkWindow, TheWindowJoinsAndPlaysSideTwoByItsClicks) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  Peer host(w, true, 0);
  ui::F2_MENI& menu = *w.screens->menu;
  click(menu.button("SBtTWO"));
  click(menu.button("SBtNET"));
  ASSERT_TRUE(w.on("network"));
  w.screens->network->setAddress(QString("127.0.0.1:%1").arg(host.link->port()));
  click(w.screens->network->findChild<QPushButton*>("SBtJOIN"));
  ASSERT_TRUE(waitFor([&] { return host.started && w.on("game"); }));
  EXPECT_EQ(w.game->netSide(), game::kSide2);
  EXPECT_EQ(w.game->view().painter().viewer(), game::kSide2) << "side 2 sees its own view";
  ASSERT_TRUE(waitFor([&] { return waitingLine(w) && waitingLine(w)->isVisible(); }))
      << "side 1 plays first: the joining window waits";

  host.endSide1Turn();
  ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting; }));
  EXPECT_TRUE(w.game->messages().isEmpty()) << "side 1's lines are not side 2's to read";
  ASSERT_TRUE(waitFor([&] { return !waitingLine(w)->isVisible(); }));
  EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(host.gs));
  // Each player looks elsewhere meanwhile; side 1's next turn still picks
  // its first unit alike in both games.
  w.gs->view.ViewOriginX = std::max(0, w.gs->MapW - 14);
  w.gs->view.ViewOriginY = std::max(0, w.gs->MapH - 14);
  host.gs.view.ViewOriginX = host.gs.view.ViewOriginY = 0;
  // Side 2's END TURN in the window ends its phase at once: no hand-over.
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  EXPECT_FALSE(w.game->handOverShown());
  ASSERT_TRUE(waitFor([&] { return host.gs.GVREME == 2 && !host.gs.side2Waiting; }));
  EXPECT_EQ(w.gs->GVREME, 2);
  EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(host.gs));
  EXPECT_EQ(w.gs->GMARKobj, host.gs.GMARKobj);
  // Side 1's unit stands, as the host's player would click it.
  const int chosen = host.gs.GMARKobj;
  ASSERT_TRUE(mission::give(host.gs, {.kind = game::OrderKind::Stand, .unit = chosen}));
  while (engine::awaitingFire(host.gs)) mission::give(host.gs, {.kind = game::OrderKind::HoldFire});
  ASSERT_TRUE(waitFor([&] { return w.gs->unit(chosen).ACTED == 1; }));
  EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(host.gs));
  EXPECT_EQ(w.gs->GMARKobj, host.gs.GMARKobj) << "the next unit chosen in the host's view in both games";
  QCoreApplication::processEvents();
  EXPECT_FALSE(host.ended) << host.ended.value_or("");
  if (!host.link->delaysUs().empty()) std::cout << "host order to join window: " << host.link->delaysUs().size() << "\n";
}

TEST(NetworkWindow, ADesyncIsToldAndEndsTheGameOnBothSides) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  const int port = hostFromTheMenu(w);
  Peer peer(w, false, port);
  // The other game parts from this one at the start of turn 2.
  peer.link->tamper = [](game::GameState& g) {
    if (g.GVREME == 2) g.unit(game::kFirstUnit).OKLOP = 1;
  };
  ASSERT_TRUE(waitFor([&] { return peer.started && w.on("game"); }));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return peer.gs.side2Waiting; }));
  ASSERT_TRUE(mission::give(peer.gs, {.kind = game::OrderKind::EndTurn, .side = 2}));
  // The game as it stands is offered for saving before the menu.
  std::string proposed;
  ui::NetworkGame::saveNameHook() = [&](const std::string& p) {
    proposed = p;
    return std::optional<std::string>("parted");
  };
  ASSERT_TRUE(waitFor([&] { return peer.ended.has_value() && w.on("menu"); }));
  ui::NetworkGame::saveNameHook() = nullptr;
  EXPECT_EQ(*peer.ended, "the games differ from turn 2");
  ASSERT_EQ(w.messages.size(), 1);
  EXPECT_EQ(w.messages[0], "THE NETWORK GAME IS OVER.\nthe games differ from turn 2");
  EXPECT_EQ(w.questions.count("SAVE THE GAME?"), 1) << w.questions.join("|").toStdString();
  EXPECT_FALSE(proposed.empty());
  EXPECT_TRUE(std::filesystem::exists(w.root / "SAVE" / "parted.sav"));
  EXPECT_TRUE(std::filesystem::exists(game::secondPlayerFile(w.root / "SAVE" / "parted.sav")))
      << "saved as a game of two players";
  EXPECT_EQ(w.gs->side2, game::GameState::Controller::Computer) << "the window plays one player again";
  EXPECT_EQ(w.game->netSide(), 0);
}

TEST(NetworkWindow, OtherDataOrVersionIsRefusedBeforeTheGame) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  const int port = hostFromTheMenu(w);
  Peer peer(w, false, port, "0.0.1");
  ASSERT_TRUE(waitFor([&] { return peer.ended.has_value(); }));
  EXPECT_FALSE(peer.started);
  EXPECT_NE(peer.ended->find("cannot play with this game: the peer runs Keelhaven " KEELHAVEN_VERSION
                             ", this game is 0.0.1"),
            std::string::npos)
      << *peer.ended;
  // Each game checks the other's hello; whichever word comes first, the host's screen says it.
  ASSERT_TRUE(waitFor([&] {
    const QString status = w.screens->network->findChild<QLabel*>("lbSTATUS")->text();
    return status.contains("cannot play with this game") || status.contains("refuses to play");
  })) << w.screens->network->findChild<QLabel*>("lbSTATUS")->text().toStdString();
  EXPECT_TRUE(w.on("network")) << "the host's screen says why and stays";
  EXPECT_TRUE(w.screens->network->findChild<QPushButton*>("SBtHOST")->isEnabled());
}

TEST(NetworkWindow, AVanishedPeerIsToldAndTheWindowGoesBackToTheMenu) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  const int port = hostFromTheMenu(w);
  auto peer = std::make_unique<Peer>(w, false, port);
  ASSERT_TRUE(waitFor([&] { return peer->started && w.on("game"); }));
  w.answer = false;  // no save this time
  peer.reset();      // its socket goes without a word
  ASSERT_TRUE(waitFor([&] { return w.on("menu"); }));
  EXPECT_EQ(w.questions, QStringList{"SAVE THE GAME?"});
  ASSERT_EQ(w.messages.size(), 1);
  EXPECT_TRUE(w.messages[0].contains("lost the connection to 127.0.0.1:")) << w.messages[0].toStdString();
}

// A saved game of two players resumed over the network: the host chooses it,
// the other game joins with its own copy of the same game.
TEST(NetworkWindow, BothGamesResumeTheSameSavedGame) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  std::filesystem::create_directories(w.root / "SAVE");
  const auto file = w.root / "SAVE" / "two.sav";
  std::string bytes;
  {
    // A game of two players played to its second turn, saved.
    game::GameState g;
    g.paths.setRoot(w.root);
    g.paths.setUserRoot(w.root / "saver");
    game::ResetMission(g);
    game::ResetGame(g);
    ASSERT_TRUE(mission::newMission(g, {1, game::CAPTAIN, 77, 0}).ok);
    g.side2 = game::GameState::Controller::Person;
    mission::begin(g, {});
    ASSERT_TRUE(mission::give(g, {.kind = game::OrderKind::EndTurn}));
    while (engine::awaitingFire(g) && !g.side2Waiting) mission::give(g, {.kind = game::OrderKind::HoldFire});
    ASSERT_TRUE(mission::give(g, {.kind = game::OrderKind::EndTurn, .side = 2}));
    ASSERT_EQ(g.GVREME, 2);
    ASSERT_TRUE(game::writeSavedGameFile(g, file).ok);
    bytes = *game::readWholeFile(file);
  }
  ui::loadChooserHook() = [file] { return std::optional<std::filesystem::path>(file); };
  ui::F2_MENI& menu = *w.screens->menu;
  click(menu.button("SBtTWO"));
  click(menu.button("SBtNET"));
  ui::NetworkScreen& screen = *w.screens->network;
  click(screen.findChild<QPushButton*>("SBtSAVED"));
  EXPECT_EQ(screen.findChild<QLabel*>("lbSAVED")->text(), "RESUME two.sav");
  screen.setPort(0);
  screen.setLocal(true);
  click(screen.findChild<QPushButton*>("SBtHOST"));
  ASSERT_TRUE(w.screens->netGame != nullptr);

  // A game that joins without it, or with another game, is refused.
  w.answer = false;  // nothing to save of a game refused at its start
  {
    Peer without(w, false, w.screens->netGame->port());
    ASSERT_TRUE(waitFor([&] { return without.ended.has_value(); }));
    EXPECT_NE(without.ended->find("resumes a saved game"), std::string::npos) << *without.ended;
  }
  // The host had begun the game: it is told and goes back to the menu.
  ASSERT_TRUE(waitFor([&] { return w.on("menu"); }));
  ASSERT_EQ(w.messages.size(), 1);
  EXPECT_TRUE(w.messages[0].contains("refuses to play")) << w.messages[0].toStdString();
  w.answer = true;
  click(menu.button("SBtTWO"));
  click(menu.button("SBtNET"));
  EXPECT_EQ(screen.findChild<QLabel*>("lbSAVED")->text(), "RESUME two.sav") << "the choice is kept";
  click(screen.findChild<QPushButton*>("SBtHOST"));
  ASSERT_TRUE(w.screens->netGame != nullptr);
  Peer peer(w, false, w.screens->netGame->port(), KEELHAVEN_VERSION, bytes);
  ASSERT_TRUE(waitFor([&] { return peer.started && w.on("game"); }));
  EXPECT_EQ(w.gs->side2, game::GameState::Controller::Person);
  EXPECT_EQ(w.gs->GVREME, peer.gs.GVREME);
  EXPECT_GE(w.gs->GVREME, 2);
  EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(peer.gs)) << "one game, resumed on both";
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && peer.gs.side2Waiting; }));
  EXPECT_EQ(game::StateDigest(*w.gs), game::StateDigest(peer.gs));
  EXPECT_FALSE(peer.ended) << peer.ended.value_or("");
  ui::loadChooserHook() = nullptr;
}

TEST(NetworkWindow, AForgedMessageDropsThePeer) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  const int port = hostFromTheMenu(w);
  QTcpSocket s;
  s.connectToHost("127.0.0.1", static_cast<quint16>(port));
  ASSERT_TRUE(waitFor([&] { return s.state() == QAbstractSocket::ConnectedState; }));
  s.write(R"({"type":"exec","command":"rm -rf /"})" "\n");
  s.flush();
  ASSERT_TRUE(waitFor([&] {
    return w.screens->network->findChild<QLabel*>("lbSTATUS")->text().contains("an unknown kind of message");
  }));
  EXPECT_TRUE(w.on("network"));
}

}  // namespace netwindow
