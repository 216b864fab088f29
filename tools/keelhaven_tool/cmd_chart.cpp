// keelhaven-tool chart: plays a replay headless and draws its mission chart
// (each side's unit value and armour, the ports held and the score per turn,
// the sinkings marked) to a PNG or SVG file with the game's own painter;
// --csv prints the numbers, --events the after-action list.
#include <QGuiApplication>
#include <iostream>

#include "chart/chart_painter.h"
#include "common.h"
#include "mission/chart.h"
#include "mission/replay.h"

namespace {

int runChart(const tool::Args& args) {
  const auto out = args.value("--out");
  const bool csv = args.flag("--csv"), events = args.flag("--events");
  if (args.positional().size() != 1 || (!out && !csv && !events)) {
    std::cerr << "keelhaven-tool chart: name one replay file and --out FILE.png|FILE.svg, --csv or --events\n";
    return tool::kExitUsage;
  }
  std::string problem;
  const auto replay = mission::readReplay(args.positional()[0], &problem);
  if (!replay) {
    std::cerr << "keelhaven-tool chart: " << problem << "\n";
    return tool::kExitRefused;
  }
  auto state = tool::openState(args);
  const mission::MissionChart c = mission::chartOf(*state, *replay);
  if (csv) std::cout << mission::chartCsv(c);
  if (events)
    for (const mission::ChartEvent& e : c.events) std::cout << "turn " << e.turn << ": " << e.text << "\n";
  if (out) {
    // Drawn off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "keelhaven-tool";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QString why;
    if (!chart::writeChart(c, QString::fromStdString(*out), &why)) {
      std::cerr << "keelhaven-tool chart: " << why.toStdString() << "\n";
      return 1;
    }
  }
  if (!c.ok) {
    // The chart goes as far as the replay played.
    std::cerr << "keelhaven-tool chart: the replay stops early: " << c.failure << "\n";
    return 1;
  }
  return 0;
}

tool::Registrar chartCommand{
    {"chart", "chart --data DIR FILE [--out FILE.png|FILE.svg] [--csv] [--events]", runChart, "--csv --events"}};

}  // namespace
