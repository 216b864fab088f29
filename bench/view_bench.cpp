// How fast the map view composes and puts its cells: the whole tactical view
// (196 cells), the whole strategic view (784 cells) and one edge-scroll step;
// one edge-scroll step and one view switch in the real game window on the
// program's host, which scales its stage 1.6 times into a 1280 x 1024 window; and how long
// cutting every picture strip at start takes.
// Runs on the built pictures when they are there, else on the synthetic folder.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include <memory>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "synthetic_data.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"

namespace {

struct World {
  World() {
    game::FillCatalogue();
    gs = std::make_unique<game::GameState>();
    std::filesystem::path root = KEELHAVEN_DATA_DIR;
    if (!std::filesystem::exists(root / "BMP" / "MR_OBJ.BMP")) {
      testdata::writeSyntheticData(dir.path().toStdString());
      root = dir.path().toStdString();
    }
    gs->paths.setRoot(root);
    game::ResetMission(*gs);
    gs->MapW = gs->MapH = 96;
    gs->PlayerNation = 1;
    gs->EnemyNation = 2;
    strips.LoadStrips(gs->paths);
    strips.LoadRegionTextures(gs->paths, 1);
    // A busy map: land with decorations, ports, shading, radar ranges, ships.
    for (int x = 1; x <= 96; ++x)
      for (int y = 1; y <= 96; ++y) {
        int v = 0;
        if ((x * 7 + y * 3) % 5 == 0)
          v = 37000 + 100 * (x % 5);
        else if ((x + y) % 4 == 0)
          v = 100 * (1 + x % 30) + 10;
        else if ((x * y) % 7 == 0)
          v = 60;
        gs->cell(x, y) = static_cast<std::uint16_t>(v);
      }
    int n = 60001;
    for (int x = 2; x <= 95 && n <= 60089; x += 3)
      for (int y = 2; y <= 95 && n <= 60089; y += 11) place(n++, 43, x, y);
    n = 60201;
    for (int x = 3; x <= 95 && n <= 60299; x += 4)
      for (int y = 5; y <= 95 && n <= 60299; y += 13) place(n++, 80, x, y);
    view = std::make_unique<ui::MapView>(*gs, strips);
  }
  void place(int n, int cls, int x, int y) {
    game::UnitRecord& u = gs->unit(n);
    u.TIP = static_cast<std::uint8_t>(cls);
    u.BMP = game::ClassOf(cls).Picture;
    u.OKLOP = game::ClassOf(cls).Armor;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.HEADING = static_cast<std::uint8_t>((x + y) % 8);
    u.VID = 1;
    u.ALIVE = 1;
    u.POZADINA = gs->cell(x, y);
    gs->cell(x, y) = static_cast<std::uint16_t>(n);
  }
  QTemporaryDir dir;
  std::unique_ptr<game::GameState> gs;
  ui::PictureStrips strips;
  std::unique_ptr<ui::MapView> view;
};

World& world() {
  static World w;
  return w;
}

void TacticalView(benchmark::State& state) {
  World& w = world();
  w.gs->view.kind = game::ViewKind::Tactical;
  w.gs->view.ViewOriginX = w.gs->view.ViewOriginY = 20;
  for (auto _ : state) {
    w.view->paintTacticalView();
    benchmark::DoNotOptimize(w.view->image().constBits());
  }
}
BENCHMARK(TacticalView)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

void StrategicView(benchmark::State& state) {
  World& w = world();
  w.gs->view.kind = game::ViewKind::Strategic;
  w.gs->view.ViewOriginX = w.gs->view.ViewOriginY = 20;
  for (auto _ : state) {
    w.view->paintStrategicView();
    benchmark::DoNotOptimize(w.view->image().constBits());
  }
  w.gs->view.kind = game::ViewKind::Tactical;
}
BENCHMARK(StrategicView)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

void ScrollStep(benchmark::State& state) {
  World& w = world();
  w.gs->view.kind = game::ViewKind::Tactical;
  w.gs->view.ViewOriginX = w.gs->view.ViewOriginY = 20;
  w.view->paintTacticalView();
  int dir = 1;
  for (auto _ : state) {
    if (w.gs->view.ViewOriginX >= 80) dir = -1;
    if (w.gs->view.ViewOriginX <= 1) dir = 1;
    w.view->scrollByOne(dir, 0);
    benchmark::DoNotOptimize(w.view->image().constBits());
  }
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// One step of edge scrolling as the running game does it: the timer's tick on
// the game window shown on the program's host, and the window's repaint and
// flush that follow (the offscreen platform keeps the flushed picture).
void ScrollStepInTheWindow(benchmark::State& state) {
  World& w = world();
  ui::ScreenHost host;
  ui::GameWindow window(*w.gs, w.strips, ui::engineActions(), host.stage());
  host.setScreen(&window);
  // 1280 x 1024 device pixels; where Qt's global factor scales, the host is that much smaller.
  const double factor =
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
  host.resize(static_cast<int>(1280 / factor), static_cast<int>(1024 / factor));
  host.show();
  w.gs->view.kind = game::ViewKind::Tactical;
  w.gs->view.ViewOriginX = w.gs->view.ViewOriginY = 20;
  window.view().paintView();
  QCoreApplication::processEvents();
  int dir = 2;
  for (auto _ : state) {
    if (w.gs->view.ViewOriginX >= 80) dir = 1;
    if (w.gs->view.ViewOriginX <= 1) dir = 2;
    window.startEdgeScroll(dir);
    window.T1SKROLTimer();
    // The repaint the step asked for, as the event loop would do it next.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  window.stopEdgeScroll();
}
BENCHMARK(ScrollStepInTheWindow)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// One switch between the tactical and the strategic view in the window on
// the program's host (each iteration switches and repaints once; the host's
// 1280 x 1024 as above).
void ViewSwitchInTheWindow(benchmark::State& state) {
  World& w = world();
  ui::ScreenHost host;
  ui::GameWindow window(*w.gs, w.strips, ui::engineActions(), host.stage());
  host.setScreen(&window);
  const double factor =
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
  host.resize(static_cast<int>(1280 / factor), static_cast<int>(1024 / factor));
  host.show();
  w.gs->view.kind = game::ViewKind::Tactical;
  w.gs->view.ViewOriginX = w.gs->view.ViewOriginY = 20;
  window.view().paintView();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    window.sbtSTRClick();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  if (w.gs->view.kind != game::ViewKind::Tactical) window.sbtSTRClick();
}
BENCHMARK(ViewSwitchInTheWindow)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// The whole minimap of a 96 x 96 map, done at every turn start.
void MinimapRepaint(benchmark::State& state) {
  World& w = world();
  ui::Minimap mm(*w.gs);
  mm.sizeForMap();
  for (auto _ : state) {
    mm.repaintMinimap();
    benchmark::DoNotOptimize(mm.image().constBits());
  }
}
BENCHMARK(MinimapRepaint)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// Every picture strip cut from the data folder, as at program start, plus one
// mission's region textures.
void LoadAllStrips(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    ui::PictureStrips strips;
    strips.LoadStrips(w.gs->paths);
    strips.LoadRegionTextures(w.gs->paths, 1);
    benchmark::DoNotOptimize(&strips);
  }
}
BENCHMARK(LoadAllStrips)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Five repetitions unless --benchmark_repetitions says otherwise (a
  // repetition count in the code would override the flag).
  std::vector<char*> args(argv, argv + argc);
  std::string five = "--benchmark_repetitions=5";
  const bool given = std::any_of(args.begin(), args.end(), [](const char* a) {
    return std::string_view(a).rfind("--benchmark_repetitions", 0) == 0;
  });
  if (!given) args.push_back(five.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
