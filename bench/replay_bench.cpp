// Seeking in a replay: the state at the start of any turn of a 40-turn
// mission (record 41, captain, seed 1973) played headless from the start, as
// the viewer's slider and BACK do; and one turn back from the last turn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"
#include "mission/replay.h"

namespace {

std::unique_ptr<game::GameState> freshState() {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(KEELHAVEN_DATA_DIR);
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

struct Recorded {
  mission::Replay replay;
  std::vector<std::size_t> turnStart;  // by turn: the index of its mark
};

const Recorded& recorded() {
  static const Recorded r = [] {
    Recorded out;
    const auto file =
        std::filesystem::temp_directory_path() / ("replay_bench_" + std::to_string(::getpid()) + ".replay");
    auto gs = freshState();
    mission::AutoplayOptions o;
    o.record = 41;
    o.difficulty = 2;
    o.seed = 1973;
    o.replayOut = file.string();
    mission::Autoplay(*gs, o);
    std::string problem;
    if (auto read = mission::readReplay(file, &problem)) out.replay = *read;
    std::filesystem::remove(file);
    for (std::size_t i = 0; i < out.replay.entries.size(); ++i) {
      const mission::ReplayEntry& e = out.replay.entries[i];
      if (e.kind != mission::ReplayEntry::Kind::Turn) continue;
      if (out.turnStart.size() <= static_cast<std::size_t>(e.turn))
        out.turnStart.resize(static_cast<std::size_t>(e.turn) + 1, 0);
      out.turnStart[static_cast<std::size_t>(e.turn)] = i;
    }
    return out;
  }();
  return r;
}

// The state at the first order of `turn`: everything before its mark played.
void seek(int turn) {
  const Recorded& r = recorded();
  auto gs = freshState();
  mission::ReplayOptions o;
  o.checkInvariants = false;
  o.turnDigests = false;
  o.stopBefore = r.turnStart.at(static_cast<std::size_t>(turn));
  const mission::AutoplayResult played = mission::playReplay(*gs, r.replay, o);
  benchmark::DoNotOptimize(played.digest);
}

void BM_SeekToTurn(benchmark::State& state) {
  const int turn = static_cast<int>(state.range(0));
  if (recorded().turnStart.size() <= static_cast<std::size_t>(turn)) {
    state.SkipWithError("the recorded mission is shorter");
    return;
  }
  for (auto _ : state) seek(turn);
}
BENCHMARK(BM_SeekToTurn)->Arg(1)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

// BACK from the last turn: the turn before it, replayed from the start.
void BM_StepBackFromTheLastTurn(benchmark::State& state) {
  const int last = static_cast<int>(recorded().turnStart.size()) - 1;
  for (auto _ : state) seek(last - 1);
  state.counters["turns"] = last;
}
BENCHMARK(BM_StepBackFromTheLastTurn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
