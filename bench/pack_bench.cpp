// Scenario packs and the map editor: AUTO ZONES on a 96 x 96 map (target
// under 2 s) and the editor's live check of a 96 x 96 map after one brush
// stroke (target under 100 ms).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "game/game_state.h"
#include "game/map_file.h"
#include "mission/map_live_check.h"
#include "mission/zone_placement.h"

namespace {

std::string mapText(int number) {
  std::ifstream in(std::string(KEELHAVEN_DATA_DIR) + "/BAZE/ZEM/F" + std::to_string(number) + "_OST.TXT");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string itemsOf(const std::string& text) { return text.substr(0, text.find("end of items") + 12); }

std::array<mission::EntryZone, 4> entriesOf(const std::string& text) {
  auto gs = std::make_unique<game::GameState>();
  game::PrepareMapLayers(*gs);
  game::LoadMapText(*gs, text);
  std::array<mission::EntryZone, 4> e{};
  for (int n = 1; n <= 4; ++n)
    e[static_cast<std::size_t>(n - 1)] = {gs->zones[n].X0, gs->zones[n].Y0, gs->zones[n].Size};
  return e;
}

// Map 102 (96 x 96) takes the most repair of the shipped maps.
void BM_AutoZones96(benchmark::State& state) {
  const std::string text = mapText(static_cast<int>(state.range(0)));
  const mission::ZoneMap m = mission::readZoneMap(itemsOf(text));
  const auto entries = entriesOf(text);
  for (auto _ : state) benchmark::DoNotOptimize(mission::autoZones(m, entries, 0, true).zones.size());
}
BENCHMARK(BM_AutoZones96)->Arg(102)->Arg(517)->Unit(benchmark::kMillisecond)->Iterations(3);

// The editor's live check after a 3 x 3 brush of land: the map loaded again
// from its text, then every map rule but the zone reach (which runs after it,
// in the background).
void BM_LiveCheckAfterStroke96(benchmark::State& state) {
  std::string text = mapText(102);
  const std::size_t end = text.find("0 0 0 0 end of items");
  std::string stroke;
  for (int y = 40; y < 43; ++y)
    for (int x = 40; x < 43; ++x) stroke += "1 8 " + std::to_string(x) + " " + std::to_string(y) + " land\n";
  text.insert(end, stroke);
  for (auto _ : state) benchmark::DoNotOptimize(mission::liveMapCheck(text).size());
}
BENCHMARK(BM_LiveCheckAfterStroke96)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
