// How fast the network game's messages go over the loopback address: side 2's
// orders streamed one way (orders per second), and one order answered by the
// other game (the round trip; half of it is what a player waits between the
// other side's order and its arrival, before the rules carry it out).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <future>
#include <memory>
#include <thread>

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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
