#include "mission/map_live_check.h"

#include <algorithm>
#include <memory>

#include "game/game_state.h"
#include "game/map_file.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "mission/zone_reach.h"

namespace mission {

namespace {

std::unique_ptr<game::GameState> loaded(const std::string& text, std::vector<MapFault>& faults) {
  auto gs = std::make_unique<game::GameState>();
  game::FillCatalogue();
  game::ResetMission(*gs);
  gs->MapW = gs->MapH = 96;
  game::PrepareMapLayers(*gs);
  const game::MapLoad load = game::LoadMapText(*gs, text);
  if (!load.ok) faults.push_back({std::string(game::kFatalMapError) + " (" + load.problem + ")", 0, 0, "map file"});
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
      faults.push_back({"port " + std::to_string(i) + " at " + at(p.X, p.Y) + " has no sea beside it", p.X, p.Y,
                        "port " + std::to_string(i)});
  }
  for (int n = 1; n <= 4; ++n) {
    const game::Zone& z = gs->zones[static_cast<std::size_t>(n)];
    if (z.X0 == 0) {
      faults.push_back({"no entry zone for nation " + std::to_string(n), 0, 0, "zone " + std::to_string(n)});
      continue;
    }
    int blocked = 0;
    for (int y = z.Y0; y < z.Y0 + 6; ++y)
      for (int x = z.X0; x < z.X0 + 6; ++x)
        if (!seaAt(*gs, x, y)) ++blocked;
    if (blocked > 0)
      faults.push_back(
          {"entry zone " + std::to_string(n) + " has " + std::to_string(blocked) + " cells of land or outside the map",
           z.X0, z.Y0, "zone " + std::to_string(n) + " X0 Y0"});
  }
  const int last = 4 + gs->NO_ZONA;
  if (last < 5)
    faults.push_back({"the map has no zones for the computer opponent (AUTO ZONES places them)", 0, 0, "map zones"});
  for (int n = 1; n <= last && n <= game::kZoneCount; ++n) {
    const game::Zone& z = gs->zones[static_cast<std::size_t>(n)];
    int links = 0;
    for (auto l : z.Links) {
      if (l == 0) continue;
      ++links;
      if (l < 5 || l > last)
        faults.push_back(
            {"zone " + std::to_string(n) + " links to zone " + std::to_string(l) + ", which is not a map zone", z.X0,
             z.Y0, "zone " + std::to_string(n) + " links"});
    }
    if (links == 0)
      faults.push_back(
          {"zone " + std::to_string(n) + " has no links", z.X0, z.Y0, "zone " + std::to_string(n) + " links"});
    if (n >= 5 && z.Size == 6 && (z.LUKA_ZONE < 1 || z.LUKA_ZONE > gs->portCount()))
      faults.push_back({"port zone " + std::to_string(n) + " names port " + std::to_string(z.LUKA_ZONE) +
                            ", which is not on the map",
                        z.X0, z.Y0, "zone " + std::to_string(n) + " port index"});
    if (n >= 5 && (z.X0 < 1 || z.Y0 < 1 || z.X0 + z.Size - 1 > gs->MapW || z.Y0 + z.Size - 1 > gs->MapH))
      faults.push_back({"zone " + std::to_string(n) + " reaches beyond the map", z.X0, z.Y0,
                        "zone " + std::to_string(n) + " X0 Y0"});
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
    faults.push_back({"zone " + std::to_string(p.zone) + ": its centre " + at(p.targetX, p.targetY) +
                          " is not reached from zone " + std::to_string(p.fromZone) + " (" +
                          game::ClassOf(p.cls).Name.str() + " held up at " + at(p.stuckX, p.stuckY) + ")",
                      p.stuckX, p.stuckY, "zone " + std::to_string(p.zone) + " X0 Y0"});
  return faults;
}

}  // namespace mission
