// How fast the rules core runs on the shipped data, with a screen that never
// waits: a whole enemy phase on the largest scenario (and with the computer
// topped up to 100 units on a 96 x 96 map), one unit action with a full path
// search, a map load, a mission setup, a save and a load, and a whole mission
// played by the scripted player.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "mission/autoplayer.h"
#include "ai/groups.h"
#include "ai/opponent.h"
#include "ai/zones.h"
#include "engine/enemy_phase.h"
#include "engine/movement.h"
#include "engine/unit_action.h"
#include "game/game_state.h"
#include "game/map_file.h"
#include "game/saved_game.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "setup/scenario_selection.h"
#include "setup/unit_creation.h"

namespace {

using game::GameState;

std::unique_ptr<GameState> freshState() {
  game::FillCatalogue();
  auto gs = std::make_unique<GameState>();
  gs->paths.setRoot(KEELHAVEN_DATA_DIR);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

// The catalogue record whose mission sets up the most computer units on the
// largest map (campaigns are played through their own records).
int largestRecord() {
  static const int record = [] {
    auto gs = freshState();
    int best = 0, bestUnits = -1, bestCells = -1;
    int n = 0;
    try {
      n = static_cast<int>(game::readScenarioCatalogue(gs->paths).size());
    } catch (const game::DataFileError&) {
      return 0;
    }
    for (int r = 1; r <= n; ++r) {
      auto s = freshState();
      s->rng.seed(1);
      try {
        setup::startMission(*s, r, 2);
      } catch (const game::DataFileError&) {
        continue;
      }
      if (s->TIP_IGRE == game::Campaign) continue;
      const int cells = s->MapW * s->MapH;
      if (cells > bestCells || (cells == bestCells && s->Br_PC_BROD > bestUnits))
        best = r, bestUnits = s->Br_PC_BROD, bestCells = cells;
    }
    return best;
  }();
  return record;
}

// Puts more computer units into the entry zone, in groups of at most four, until
// it has `total`.
void topUpComputer(GameState& gs, int total) {
  const int entry = setup::entryZoneOf(gs, gs.EnemyNation);
  static const int classes[] = {43, 53, 46, 20, 63};
  for (int n = game::kComputerBase + gs.Br_PC_BROD + 1, i = 0; n <= game::kComputerBase + total; ++n, ++i) {
    int g = 1;
    while (g <= game::kGroupCount && gs.groups[static_cast<std::size_t>(g)].BrBRODOVA_U_GR >= 4) ++g;
    if (g > game::kGroupCount) return;
    if (!setup::CreateUnit(gs, n, classes[i % 5], g)) return;
    game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
    grp.BRODOVI[grp.BrBRODOVA_U_GR++] = static_cast<std::uint16_t>(n);
    if (grp.BrBRODOVA_U_GR == 1) grp.ZONA_GRUPE = grp.PrevZone = static_cast<std::uint8_t>(entry);
    if (g > gs.BrGRUPA) gs.BrGRUPA = static_cast<std::uint8_t>(g);
    gs.Br_PC_BROD = static_cast<std::uint8_t>(n - game::kComputerBase);
  }
}

// Every computer ship and submarine sets off for the far side of the map, as
// after a change of zone: each acts with a full path search.
void sendEveryShipAcross(GameState& gs) {
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n) {
    game::UnitRecord& u = gs.unit(n);
    if (!u.ALIVE || u.X == 0 || game::isPlane(u.TIP) || game::isPortArtillery(u.TIP)) continue;
    u.STANJE = game::ToZone;
    u.X3 = static_cast<std::uint8_t>(gs.MapW + 1 - u.X);
    u.Y3 = static_cast<std::uint8_t>(gs.MapH + 1 - u.Y);
  }
}

// The largest mission three enemy phases in, ready for the fourth turn.
// Variant 0: as shipped; 1: topped up to 100 computer units; 2: those 100 all
// on the move.
const GameState& midGame(int variant) {
  static std::unique_ptr<GameState> cache[3];
  const int computerUnits = variant > 0 ? 100 : 0;
  std::unique_ptr<GameState>& slot = cache[variant];
  if (slot) return *slot;
  slot = freshState();
  GameState& gs = *slot;
  gs.rng.seed(7);
  if (largestRecord() == 0) return gs;
  setup::startMission(gs, largestRecord(), 2);
  if (computerUnits > 0) topUpComputer(gs, computerUnits);
  ai::PrepareZones(gs);
  for (int n = game::kFirstUnit; n <= game::kLastUnit; ++n) {
    const game::UnitRecord& u = gs.unit(n);
    const bool bow = (n <= game::kPlayerBase + game::kSecondCellOffset) ||
                     (n > game::kComputerBase && n <= game::kComputerBase + game::kSecondCellOffset);
    if (bow && u.ALIVE && u.X != 0 && game::isTwoCell(u.TIP) && engine::isDiagonal(u.HEADING))
      engine::PlaceHullHalves(gs, n);
  }
  // The copies the benchmarks make keep playing against the computer.
  static ai::ComputerOpponent computer;
  gs.opponent = &computer;
  for (int t = 1; t <= 3; ++t) {
    gs.GVREME = static_cast<std::uint16_t>(t);
    engine::opponent(gs).runPhase(gs);
  }
  gs.GVREME = 4;
  if (variant == 2) sendEveryShipAcross(gs);
  return gs;
}

void BM_EnemyPhase(benchmark::State& state) {
  const GameState& start = midGame(static_cast<int>(state.range(0)));
  if (largestRecord() == 0) {
    state.SkipWithError("no catalogue in the data folder");
    return;
  }
  auto gs = std::make_unique<GameState>(start);
  for (auto _ : state) {
    state.PauseTiming();
    *gs = start;
    state.ResumeTiming();
    engine::opponent(*gs).runPhase(*gs);
  }
  int acted = 0, moved = 0;
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + start.Br_PC_BROD; ++n) {
    acted += gs->unit(n).ACTED != 0;
    moved += gs->unit(n).X != start.unit(n).X || gs->unit(n).Y != start.unit(n).Y;
  }
  state.counters["acted"] = acted;
  state.counters["moved"] = moved;
  state.counters["record"] = largestRecord();
  state.counters["computerUnits"] = start.Br_PC_BROD;
  state.counters["mapCells"] = start.MapW * start.MapH;
}
// 0: the mission as shipped (most of its computer units wait or hold);
// 1: topped up to 100 computer units; 2: the 100 all on the move.
BENCHMARK(BM_EnemyPhase)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_UnitActionFullPathSearch(benchmark::State& state) {
  const GameState& start = midGame(0);
  if (largestRecord() == 0) {
    state.SkipWithError("no catalogue in the data folder");
    return;
  }
  // The fastest player unit on the map, ordered twice its range away.
  int unit = 0;
  for (int n = game::kFirstUnit; n <= game::kPlayerBase + start.BrBROD; ++n) {
    const game::UnitRecord& u = start.unit(n);
    if (u.ALIVE && u.X != 0 && (unit == 0 || u.SPEED > start.unit(unit).SPEED)) unit = n;
  }
  const game::UnitRecord& u = start.unit(unit);
  const int tx = u.X + 2 * u.SPEED <= start.MapW ? u.X + 2 * u.SPEED : u.X - 2 * u.SPEED;
  const int ty = u.Y + u.SPEED <= start.MapH ? u.Y + u.SPEED : u.Y - u.SPEED;
  auto gs = std::make_unique<GameState>(start);
  for (auto _ : state) {
    state.PauseTiming();
    *gs = start;
    gs->GMARKobj = static_cast<std::uint16_t>(unit);
    gs->G_MOD_IGRE = 1;
    gs->unit(unit).X2 = static_cast<std::uint8_t>(std::max(1, tx));
    gs->unit(unit).Y2 = static_cast<std::uint8_t>(std::max(1, ty));
    state.ResumeTiming();
    engine::UnitAction(*gs, unit);
  }
  state.counters["speed"] = u.SPEED;
  state.counters["class"] = u.TIP;
}
BENCHMARK(BM_UnitActionFullPathSearch)->Unit(benchmark::kMicrosecond);

void BM_MapLoad(benchmark::State& state) {
  const GameState& start = midGame(0);
  if (largestRecord() == 0) {
    state.SkipWithError("no catalogue in the data folder");
    return;
  }
  auto gs = freshState();
  gs->scenario = start.scenario;
  for (auto _ : state) {
    game::PrepareMapLayers(*gs);
    benchmark::DoNotOptimize(game::LoadMap(*gs, start.BB_MAPE));
  }
  state.counters["map"] = start.BB_MAPE;
}
BENCHMARK(BM_MapLoad)->Unit(benchmark::kMicrosecond);

void BM_MissionSetup(benchmark::State& state) {
  if (largestRecord() == 0) {
    state.SkipWithError("no catalogue in the data folder");
    return;
  }
  auto gs = freshState();
  for (auto _ : state) {
    gs->rng.seed(3);
    benchmark::DoNotOptimize(setup::startMission(*gs, largestRecord(), 2));
  }
}
BENCHMARK(BM_MissionSetup)->Unit(benchmark::kMicrosecond);

game::SaveLoadHooks loadHooks() {
  game::SaveLoadHooks hooks;
  hooks.rebuildRosters = [](GameState& g) {
    ai::PrepareZones(g);
    ai::RebuildGroupRosters(g);
  };
  return hooks;
}

void BM_Save(benchmark::State& state) {
  const GameState& start = midGame(0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string s = game::encodeSavedGame(start);
    bytes = s.size();
    benchmark::DoNotOptimize(s.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
  const GameState& start = midGame(0);
  const std::string bytes = game::encodeSavedGame(start);
  auto gs = freshState();
  const game::SaveLoadHooks hooks = loadHooks();
  for (auto _ : state) {
    const game::SaveLoadResult r = game::decodeSavedGame(*gs, bytes, hooks);
    if (!r.ok) {
      state.SkipWithError(("the saved game was refused: " + r.message).c_str());
      return;
    }
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// A whole mission of the largest scenario, to its end; the second argument
// runs the invariant checker after every action as the soak does.
void BM_AutoplayMission(benchmark::State& state) {
  if (largestRecord() == 0) {
    state.SkipWithError("no catalogue in the data folder");
    return;
  }
  long turns = 0, actions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto gs = freshState();
    state.ResumeTiming();
    mission::AutoplayOptions o;
    o.record = largestRecord();
    o.seed = 1;
    o.checkInvariants = state.range(0) != 0;
    const mission::AutoplayResult r = mission::Autoplay(*gs, o);
    turns = r.turns;
    actions = r.actions;
  }
  state.counters["turns"] = static_cast<double>(turns);
  state.counters["actions"] = static_cast<double>(actions);
}
BENCHMARK(BM_AutoplayMission)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
