// How fast the network game's messages go over the loopback address: side 2's
// orders streamed one way (orders per second), and one order answered by the
// other game (the round trip; half of it is what a player waits between the
// other side's order and its arrival, before the rules carry it out).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "keelhaven_version.h"
#include "mission/mission.h"
#include "net/live_link.h"
#include "net/protocol.h"
#include "net/session.h"

namespace {

const net::Message kOrder =
    net::orderMessage({.kind = game::OrderKind::Act, .unit = 60207, .x = 41, .y = 17, .side = game::kSide2});

// A peer in its own thread: it reads `count` orders, then answers with one.
struct Echo {
  std::promise<int> port;
  std::thread thread;
  explicit Echo(long count, bool echoEach) {
    thread = std::thread([this, count, echoEach] {
      auto peer = net::Peer::accept(true, 0, 5000, [this](int p) { port.set_value(p); });
      for (;;) {
        for (long i = 0; i < count; ++i) {
          const net::Message m = peer->receive(5000);
          if (m.type == net::Message::Type::Bye) return;
          if (echoEach) peer->send(m);
        }
        if (!echoEach) peer->send(kOrder);
      }
    });
  }
  ~Echo() { thread.join(); }
};

void BM_OrdersStreamed(benchmark::State& state) {
  const long batch = 1000;
  Echo echo(batch, false);
  auto peer = net::Peer::connect("127.0.0.1", echo.port.get_future().get(), 5000);
  for (auto _ : state) {
    for (long i = 0; i < batch; ++i) peer->send(kOrder);
    benchmark::DoNotOptimize(peer->receive(5000));
  }
  state.SetItemsProcessed(state.iterations() * batch);
  peer->leave(net::Bye::End, 0);
}
BENCHMARK(BM_OrdersStreamed)->Unit(benchmark::kMillisecond);

void BM_OrderRoundTrip(benchmark::State& state) {
  Echo echo(1, true);
  auto peer = net::Peer::connect("127.0.0.1", echo.port.get_future().get(), 5000);
  for (auto _ : state) {
    peer->send(kOrder);
    benchmark::DoNotOptimize(peer->receive(5000));
  }
  state.SetItemsProcessed(state.iterations());
  peer->leave(net::Bye::End, 0);
}
BENCHMARK(BM_OrderRoundTrip)->Unit(benchmark::kMicrosecond);

// Reading and writing one message line, without the connection.
void BM_MessageLine(benchmark::State& state) {
  std::string line = net::messageLine(kOrder);
  line.pop_back();
  for (auto _ : state) {
    auto m = net::parseMessage(line, nullptr);
    benchmark::DoNotOptimize(net::messageLine(*m));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MessageLine);

// The window's link: two games in this thread over the loopback address, read
// from the event loop. Side 1's orders given by the host through the rules
// arrive and are given by the rules of the joining game.
struct LinkedGame {
  LinkedGame(bool host, int port) {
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
    o.start = {1, game::CAPTAIN, 5, 0};
    link = std::make_unique<net::LiveLink>(gs, o);
    link->onStart = [this](const net::Start& s) {
      game::ResetMission(gs);
      game::ResetGame(gs);
      mission::NewMission m;
      m.record = s.record;
      m.difficulty = s.difficulty;
      m.seed = s.seed;
      mission::newMission(gs, m);
      gs.side2 = game::GameState::Controller::Person;
      link->attach();
      mission::begin(gs, {});
      started = true;
    };
    link->onPeerOrder = [this] { ++given; };
    link->open(nullptr);
  }
  game::GameState gs;
  std::unique_ptr<net::LiveLink> link;
  bool started = false;
  long given = 0;
};

void untilTrue(const std::function<bool()>& cond) {
  while (!cond()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct LinkedPair {
  LinkedGame host{true, 0};
  LinkedGame join{false, host.link->port()};
  LinkedPair() { untilTrue([this] { return host.started && join.started; }); }
};

// Side 1's SELECT and deselect, streamed: orders per second through both games' rules.
void BM_LinkOrdersStreamed(benchmark::State& state) {
  LinkedPair p;
  const int unit = game::kFirstUnit;
  const long batch = 200;
  for (auto _ : state) {
    const long before = p.join.given;
    for (long i = 0; i < batch; ++i)
      mission::give(p.host.gs, i % 2 == 0 ? game::Order{.kind = game::OrderKind::Select, .unit = unit}
                                          : game::Order{.kind = game::OrderKind::Deselect});
    untilTrue([&] { return p.join.given >= before + batch; });
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_LinkOrdersStreamed)->Unit(benchmark::kMillisecond);

// One order from the host's rules to the joining game's rules having given
// it: what a player waits between the other side's order and its display.
void BM_LinkOrderToDisplay(benchmark::State& state) {
  LinkedPair p;
  long i = 0;
  for (auto _ : state) {
    const long before = p.join.given;
    mission::give(p.host.gs, i++ % 2 == 0 ? game::Order{.kind = game::OrderKind::Select, .unit = game::kFirstUnit}
                                          : game::Order{.kind = game::OrderKind::Deselect});
    untilTrue([&] { return p.join.given > before; });
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinkOrderToDisplay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
