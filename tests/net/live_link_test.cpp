// The window's link between two games, headless: both in this process over
// the loopback address, each side's orders given through mission::give and
// read from Qt's event loop. The host's view travels with its orders: the
// rules pick side 1's next unit by it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

#include "engine/orders.h"
#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/state_digest.h"
#include "game/unit_class.h"
#include "keelhaven_version.h"
#include "mission/mission.h"
#include "net/live_link.h"

namespace {

QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "test_net";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* a = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  return a ? *a : *QCoreApplication::instance();
}

bool waitFor(const std::function<bool()>& cond, int ms = 10000) {
  QElapsedTimer t;
  t.start();
  while (!cond() && t.elapsed() < ms) {
    app().processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return cond();
}

struct Game {
  Game(bool host, int port) {
    game::setUpDataPaths(gs.paths, std::string(KEELHAVEN_DATA_DIR));
    gs.DataRoot.set(gs.paths.root().string());
    game::FillCatalogue();
    game::ResetMission(gs);
    game::ResetGame(gs);
    net::LinkOptions o;
    o.host = host;
    o.port = port;
    o.local = true;
    o.version = KEELHAVEN_VERSION;
    o.start = {1, game::CAPTAIN, 99, 0};
    link = std::make_unique<net::LiveLink>(gs, o);
    link->onStart = [this](const net::Start& s) {
      game::ResetMission(gs);
      game::ResetGame(gs);
      mission::NewMission m;
      m.record = s.record;
      m.difficulty = s.difficulty;
      m.seed = s.seed;
      ASSERT_TRUE(mission::newMission(gs, m).ok);
      gs.side2 = game::GameState::Controller::Person;
      link->attach();
      mission::begin(gs, {});
      started = true;
    };
    link->onEnd = [this](const std::string& why) { ended = why; };
    std::string why;
    EXPECT_TRUE(link->open(&why)) << why;
  }
  game::GameState gs;
  std::unique_ptr<net::LiveLink> link;
  bool started = false;
  std::optional<std::string> ended;
};

TEST(LiveLink, TheHostsViewGoesWithItsOrdersAndBothGamesStayOne) {
  app();
  Game host(true, 0);
  Game join(false, host.link->port());
  ASSERT_TRUE(waitFor([&] { return host.started && join.started; }));
  EXPECT_EQ(game::StateDigest(host.gs), game::StateDigest(join.gs));

  // The host looks at a corner, the joining game at another, and side 1's units stand one by one.
  for (int step = 0; step < 4 && !host.gs.playerPhaseOver && !host.gs.side2Waiting; ++step) {
    SCOPED_TRACE(step);
    host.gs.view.ViewOriginX = step % 2 == 0 ? 0 : std::max(0, host.gs.MapW - 14);
    host.gs.view.ViewOriginY = 0;
    join.gs.view.ViewOriginX = std::max(0, join.gs.MapW - 14) - host.gs.view.ViewOriginX;
    join.gs.view.ViewOriginY = std::max(0, join.gs.MapH - 14);
    const int unit = host.gs.GMARKobj;
    if (!game::IsPlayerUnit(unit)) break;
    ASSERT_TRUE(mission::give(host.gs, {.kind = game::OrderKind::Stand, .unit = unit}));
    while (engine::awaitingFire(host.gs)) mission::give(host.gs, {.kind = game::OrderKind::HoldFire});
    ASSERT_TRUE(waitFor([&] { return join.gs.unit(unit).ACTED == 1 && !engine::awaitingFire(join.gs); }));
    ASSERT_TRUE(waitFor([&] { return join.gs.GMARKobj == host.gs.GMARKobj; }))
        << "the next unit was chosen in the host's view";
    EXPECT_EQ(join.gs.view.ViewOriginX, host.gs.view.ViewOriginX) << "the joining game looked where the host did";
    EXPECT_EQ(join.gs.view.ViewOriginY, host.gs.view.ViewOriginY);
    EXPECT_EQ(game::StateDigest(host.gs), game::StateDigest(join.gs));
  }
  EXPECT_FALSE(host.ended) << host.ended.value_or("");
  EXPECT_FALSE(join.ended) << join.ended.value_or("");
  EXPECT_GT(join.link->ordersReceived(), 0);
  EXPECT_FALSE(join.link->delaysUs().empty());
}

}  // namespace
