// keelhaven-tool map: what a map file puts into the game state.
#include <iostream>

#include "common.h"
#include "game/map_file.h"
#include "game/terrain.h"
#include "zone_reach.h"

namespace {

using nlohmann::json;

int runMap(const tool::Args& args) {
  auto number = args.number("--map");
  if (!number) {
    std::cerr << "keelhaven-tool map: --map N is required\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  if (args.flag("--port-objective")) gs->scenario.Objective1.Type = 1;
  gs->scenario.Region = static_cast<std::uint8_t>(args.number("--region", 0));
  game::PrepareMapLayers(*gs);
  game::MapLoad load = game::LoadMap(*gs, static_cast<int>(*number));

  json j;
  j["width"] = gs->MapW;
  j["height"] = gs->MapH;
  j["namedPlaces"] = gs->NamedPlaces;
  j["noZona"] = gs->NO_ZONA;
  j["ports"] = json::array();
  for (int i = 1; i <= gs->portCount(); ++i) {
    const game::Port& p = gs->ports[static_cast<std::size_t>(i)];
    j["ports"].push_back({{"index", i},
                          {"x", p.X},
                          {"y", p.Y},
                          {"owner", p.Owner},
                          {"firstOwner", p.FirstOwner},
                          {"kind", p.Kind},
                          {"awarded", p.Awarded},
                          {"zone", p.LUKA_ZONE},
                          {"name", tool::text(game::PortName(*gs, i))}});
  }
  j["zones"] = json::array();
  int lastZone = 4 + gs->NO_ZONA;
  for (int z = 1; z <= lastZone && z <= game::kZoneCount; ++z) {
    const game::Zone& zone = gs->zones[static_cast<std::size_t>(z)];
    j["zones"].push_back({{"number", z},
                          {"size", zone.Size},
                          {"x0", zone.X0},
                          {"y0", zone.Y0},
                          {"links", zone.Links},
                          {"entryKey", zone.EntryKey},
                          {"port", zone.LUKA_ZONE}});
  }
  if (args.flag("--zone-reach")) {
    j["zoneReach"] = json::array();
    for (const tool::ZoneReachProblem& p : tool::unreachableZoneCentres(*gs))
      j["zoneReach"].push_back({{"zone", p.zone},
                                {"from", p.fromZone},
                                {"centre", {p.targetX, p.targetY}},
                                {"class", p.cls},
                                {"heading", p.heading},
                                {"start", {p.startX, p.startY}},
                                {"stuck", {p.stuckX, p.stuckY}}});
  }
  if (args.flag("--cells")) {
    json rows = json::array();
    for (int y = 1; y <= gs->MapH; ++y) {
      json row = json::array();
      for (int x = 1; x <= gs->MapW; ++x) row.push_back(gs->cell(x, y));
      rows.push_back(row);
    }
    j["cells"] = rows;
  }
  if (!load.ok) j["error"] = tool::text(load.problem);
  tool::printJson(j);
  return load.ok ? 0 : 3;
}

int runCell(const tool::Args& args) {
  auto v = args.number("--value");
  if (!v || *v < 0 || *v > 65535) {
    std::cerr << "keelhaven-tool cell: --value V (0..65535) is required\n";
    return tool::kExitUsage;
  }
  game::CellCode c = game::decodeValue(static_cast<std::uint16_t>(*v));
  json j{{"value", c.value},           {"K", c.K},      {"T", c.T}, {"U", c.U}, {"family", c.family},
         {"portSymbol", c.portSymbol}, {"land", c.land}};
  if (game::isUnitValue(static_cast<int>(*v))) j["unitNumber"] = true;
  tool::printJson(j);
  return 0;
}

tool::Registrar mapCommand{{"map", "map --data DIR --map N [--port-objective] [--region R] [--cells] [--zone-reach]",
                            runMap, "--port-objective --cells --zone-reach"}};
tool::Registrar cellCommand{{"cell", "cell --value V", runCell, ""}};

}  // namespace
