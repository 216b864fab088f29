#include "mission/map_live_check.h"

#include <algorithm>
#include <memory>

#include "game/game_state.h"
#include "game/map_file.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "mission/zone_reach.h"

namespace mission {

std::string fillIn(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const std::size_t k = static_cast<std::size_t>(format[i + 1] - '1');
      out += k < args.size() ? args[k] : std::string("%") + format[i + 1];
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

MapFault mapFault(const std::string& format, std::vector<std::string> args, int x, int y, std::string field) {
  MapFault f;
  f.text = fillIn(format, args);
  f.x = x;
  f.y = y;
  f.field = std::move(field);
  f.format = format;
  f.args = std::move(args);
  return f;
}

namespace {

std::string num(int n) { return std::to_string(n); }

std::unique_ptr<game::GameState> loaded(const std::string& text, std::vector<MapFault>& faults) {
  auto gs = std::make_unique<game::GameState>();
  game::FillCatalogue();
  game::ResetMission(*gs);
  gs->MapW = gs->MapH = 96;
  game::PrepareMapLayers(*gs);
  const game::MapLoad load = game::LoadMapText(*gs, text);
  if (!load.ok) faults.push_back(mapFault("%1 (%2)", {game::kFatalMapError, load.problem}, 0, 0, "map file"));
  return gs;
}

bool seaAt(const game::GameState& gs, int x, int y) {
  return x >= 1 && y >= 1 && x <= gs.MapW && y <= gs.MapH && !game::isLandCode(gs.cell(x, y));
}

std::string at(int x, int y) { return std::to_string(x) + "-" + std::to_string(y); }

}  // namespace

std::vector<MapFault> liveMapCheck(const std::string& mapText) {
  std::vector<MapFault> faults;
  auto gs = loaded(mapText, faults);
  if (!faults.empty()) return faults;
  for (int i = 1; i <= gs->portCount(); ++i) {
    const game::Port& p = gs->ports[static_cast<std::size_t>(i)];
    bool coast = false;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) coast = coast || seaAt(*gs, p.X + dx, p.Y + dy);
    if (!coast)
      faults.push_back(
          mapFault("port %1 at %2 has no sea beside it", {num(i), at(p.X, p.Y)}, p.X, p.Y, "port " + num(i)));
  }
  for (int n = 1; n <= 4; ++n) {
    const game::Zone& z = gs->zones[static_cast<std::size_t>(n)];
    if (z.X0 == 0) {
      faults.push_back(mapFault("no entry zone for nation %1", {num(n)}, 0, 0, "zone " + num(n)));
      continue;
    }
    int blocked = 0;
    for (int y = z.Y0; y < z.Y0 + 6; ++y)
      for (int x = z.X0; x < z.X0 + 6; ++x)
        if (!seaAt(*gs, x, y)) ++blocked;
    if (blocked > 0)
      faults.push_back(mapFault("entry zone %1 has %2 cells of land or outside the map", {num(n), num(blocked)}, z.X0,
                                z.Y0, "zone " + num(n) + " X0 Y0"));
  }
  const int last = 4 + gs->NO_ZONA;
  if (last < 5)
    faults.push_back(
        mapFault("the map has no zones for the computer opponent (AUTO ZONES places them)", {}, 0, 0, "map zones"));
  for (int n = 1; n <= last && n <= game::kZoneCount; ++n) {
    const game::Zone& z = gs->zones[static_cast<std::size_t>(n)];
    int links = 0;
    for (auto l : z.Links) {
      if (l == 0) continue;
      ++links;
      if (l < 5 || l > last)
        faults.push_back(mapFault("zone %1 links to zone %2, which is not a map zone", {num(n), num(l)}, z.X0, z.Y0,
                                  "zone " + num(n) + " links"));
    }
    if (links == 0)
      faults.push_back(mapFault("zone %1 has no links", {num(n)}, z.X0, z.Y0, "zone " + num(n) + " links"));
    if (n >= 5 && z.Size == 6 && (z.LUKA_ZONE < 1 || z.LUKA_ZONE > gs->portCount()))
      faults.push_back(mapFault("port zone %1 names port %2, which is not on the map", {num(n), num(z.LUKA_ZONE)}, z.X0,
                                z.Y0, "zone " + num(n) + " port index"));
    if (n >= 5 && (z.X0 < 1 || z.Y0 < 1 || z.X0 + z.Size - 1 > gs->MapW || z.Y0 + z.Size - 1 > gs->MapH))
      faults.push_back(mapFault("zone %1 reaches beyond the map", {num(n)}, z.X0, z.Y0, "zone " + num(n) + " X0 Y0"));
  }
  return faults;
}

std::vector<std::pair<int, int>> unreachableLinks(const std::string& mapText) {
  std::vector<MapFault> faults;
  auto gs = loaded(mapText, faults);
  std::vector<std::pair<int, int>> out;
  if (!faults.empty()) return out;
  for (const ZoneReachProblem& p : unreachableZoneCentres(*gs))
    if (std::find(out.begin(), out.end(), std::pair{p.fromZone, p.zone}) == out.end())
      out.push_back({p.fromZone, p.zone});
  return out;
}

std::vector<MapFault> zoneReachFaults(const std::string& mapText) {
  std::vector<MapFault> faults;
  auto gs = loaded(mapText, faults);
  if (!faults.empty()) return faults;
  for (const ZoneReachProblem& p : unreachableZoneCentres(*gs))
    faults.push_back(mapFault("zone %1: its centre %2 is not reached from zone %3 (%4 held up at %5)",
                              {num(p.zone), at(p.targetX, p.targetY), num(p.fromZone), game::ClassOf(p.cls).Name.str(),
                               at(p.stuckX, p.stuckY)},
                              p.stuckX, p.stuckY, "zone " + num(p.zone) + " X0 Y0"));
  return faults;
}

}  // namespace mission
