// The map editor's whole step after one brush stroke on a 96 x 96 map: the
// stroke, the live checks of the map and of every record, and the picture
// drawn again where the terrain changed (target under 100 ms).
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "game/data_paths.h"
#include "game/unit_class.h"
#include "ui/editor/editor_document.h"
#include "ui/editor/editor_picture.h"

namespace {

std::string mapText(int number) {
  std::ifstream in(std::string(KEELHAVEN_DATA_DIR) + "/BAZE/ZEM/F" + std::to_string(number) + "_OST.TXT");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Map 102 (96 x 96): a 3 x 3 brush of land, then of sea, on the same place, so each stroke changes nine cells.
void BM_EditorStroke96(benchmark::State& state) {
  game::FillCatalogue();
  const game::DataPaths paths{std::filesystem::path(KEELHAVEN_DATA_DIR)};
  ui::editor::EditorDocument doc;
  if (!doc.loadMap(mapText(102)) || doc.width() != 96) {
    state.SkipWithError("map 102 cannot be read");
    return;
  }
  ui::editor::MapPicture picture;
  picture.update(doc, paths, 5);
  if (!picture.drawnWithTiles()) {
    state.SkipWithError("the picture strips cannot be read");
    return;
  }
  bool land = true;
  for (auto _ : state) {
    doc.paint(48, 48, 3, land);
    land = !land;
    benchmark::DoNotOptimize(doc.liveChecks().size());
    picture.update(doc, paths, 5);
  }
  state.counters["cells_drawn"] = picture.lastRedrawn();
}
BENCHMARK(BM_EditorStroke96)->Unit(benchmark::kMillisecond);

// The whole 96 x 96 picture drawn anew (a new map, a map opened, another region): every cell through the cell painter.
void BM_EditorWholePicture96(benchmark::State& state) {
  game::FillCatalogue();
  const game::DataPaths paths{std::filesystem::path(KEELHAVEN_DATA_DIR)};
  ui::editor::EditorDocument doc;
  doc.loadMap(mapText(102));
  const int cell = 5;
  for (auto _ : state) {
    ui::editor::MapPicture picture;  // nothing kept: every cell drawn
    picture.update(doc, paths, cell);
    benchmark::DoNotOptimize(picture.lastRedrawn());
  }
}
BENCHMARK(BM_EditorWholePicture96)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
