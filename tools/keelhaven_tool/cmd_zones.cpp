// keelhaven-tool zones: AUTO ZONES on a map, as the map generator and the map
// editor place them: prints the map file's zone section. The entry zones are
// the map's own (zones 1..4), the zone size that of its zones unless given.
// With --check it exits 1 when the map's zones are not the ones placed.
#include <iostream>
#include <sstream>

#include "common.h"
#include "game/map_file.h"
#include "mission/zone_placement.h"

namespace {

// The map file up to and including its end-of-items line, and the rest.
std::pair<std::string, std::string> splitItems(const std::string& text) {
  std::istringstream in(text);
  std::string line, items, rest;
  bool first = true, done = false;
  while (std::getline(in, line)) {
    if (done) {
      rest += line + "\n";
      continue;
    }
    items += line + "\n";
    if (first) {
      first = false;
      continue;
    }
    std::istringstream ls(line);
    long flag = -1;
    if (ls >> flag && flag == 0) done = true;
  }
  return {items, rest};
}

int runZones(const tool::Args& args) {
  auto number = args.number("--map");
  if (!number) {
    std::cerr << "keelhaven-tool zones: --map N is required\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  auto text = gs->paths.read(game::mapPath(static_cast<int>(*number)));
  if (!text) {
    std::cerr << "keelhaven-tool zones: cannot read " << game::mapPath(static_cast<int>(*number)) << "\n";
    return 3;
  }
  game::PrepareMapLayers(*gs);
  if (!game::LoadMapText(*gs, *text).ok) {
    std::cerr << "keelhaven-tool zones: " << game::kFatalMapError << "\n";
    return 3;
  }
  std::array<mission::EntryZone, 4> entries{};
  for (int n = 1; n <= 4; ++n) {
    const game::Zone& z = gs->zones[static_cast<std::size_t>(n)];
    entries[static_cast<std::size_t>(n - 1)] = {z.X0, z.Y0, z.Size};
  }
  int size = static_cast<int>(args.number("--zone-size", 0));
  for (int n = 5; size == 0 && n <= 4 + gs->NO_ZONA && n <= game::kZoneCount; ++n)
    if (gs->zones[static_cast<std::size_t>(n)].Size != 6) size = gs->zones[static_cast<std::size_t>(n)].Size;
  const auto [items, rest] = splitItems(*text);
  std::string problem;
  const mission::ZoneMap m = mission::readZoneMap(items, &problem);
  if (!problem.empty()) {
    std::cerr << "keelhaven-tool zones: " << problem << "\n";
    return 3;
  }
  const mission::ZonePlacement placed = mission::autoZones(m, entries, size, !args.flag("--no-repair"));
  if (!placed.problem.empty()) {
    std::cerr << "keelhaven-tool zones: " << placed.problem << "\n";
    return 1;
  }
  const std::string section = mission::zoneSection(placed.zones, static_cast<int>(m.ports.size()));
  std::cout << section;
  if (args.flag("--check") && section != rest) {
    std::cerr << "keelhaven-tool zones: map " << *number << " holds other zones than AUTO ZONES places\n";
    return 1;
  }
  return 0;
}

tool::Registrar zonesCommand{
    {"zones", "zones --data DIR --map N [--zone-size S] [--no-repair] [--check]", runZones, "--no-repair --check"}};

}  // namespace
