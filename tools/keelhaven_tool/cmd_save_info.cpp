// keelhaven-tool save-info: what a saved game holds, loaded as LOAD GAME
// loads it. A damaged file is refused on stderr with exit status 5.
#include <filesystem>
#include <iostream>

#include "common.h"
#include "game/map_file.h"
#include "game/saved_game.h"
#include "game/unit_class.h"
#include "mission/mission.h"

namespace {

using nlohmann::json;

json savedUnitJson(const game::GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  json j{{"number", n},
         {"class", u.TIP},
         {"name", tool::text(u.IME.str())},
         {"x", u.X},
         {"y", u.Y},
         {"heading", u.HEADING},
         {"alive", u.ALIVE},
         {"vid", u.VID},
         {"armor", u.OKLOP},
         {"fire", u.PALJBA},
         {"speed", u.SPEED},
         {"range", u.RANGE},
         {"acted", u.ACTED},
         {"selected", u.SELECTED},
         {"hull", u.HULL},
         {"x2", u.X2},
         {"y2", u.Y2},
         {"x3", u.X3},
         {"y3", u.Y3},
         {"stanje", u.STANJE},
         {"zone", u.ZONA},
         {"sector", u.SEKTOR},
         {"lane", u.SINA},
         {"group", u.GRUPA},
         {"aicount", u.AICOUNT},
         {"hitBy", u.HITBY},
         {"hitByPort", u.HITBYPORT},
         {"pozadina", u.POZADINA},
         {"bmp", u.BMP},
         {"ispod", u.ISPOD}};
  if (game::isTwoCell(u.TIP)) {
    const game::UnitRecord& s = gs.unit(n + game::kSecondCellOffset);
    j["secondCell"] = {{"number", n + game::kSecondCellOffset},
                       {"x", s.X},
                       {"y", s.Y},
                       {"heading", s.HEADING},
                       {"vid", s.VID},
                       {"pozadina", s.POZADINA},
                       {"bmp", s.BMP}};
  }
  return j;
}

int runSaveInfo(const tool::Args& args) {
  if (args.positional().size() != 1) {
    std::cerr << "keelhaven-tool save-info: name one saved game file\n";
    return tool::kExitUsage;
  }
  const std::filesystem::path file = args.positional()[0];
  auto gs = tool::openState(args);
  const mission::Outcome r = mission::load(*gs, file);
  if (!r.ok) {
    std::cerr << "keelhaven-tool save-info: " << r.problem << "\n";
    return tool::kExitRefused;
  }

  json losses = json::array();
  for (int k = 1; k <= gs->Losses.count && k <= game::kMaxLosses; ++k)
    losses.push_back({{"class", gs->Losses.entries[static_cast<std::size_t>(k)].cls},
                      {"side", gs->Losses.entries[static_cast<std::size_t>(k)].side}});
  const game::CampaignState& c = gs->campaign;
  json results = json::array();
  for (int k = 1; k <= 16; ++k) {
    const game::CampaignResult& res = c.CampaignResults[static_cast<std::size_t>(k)];
    results.push_back({{"mission", k}, {"result", res.result}, {"score", res.score}, {"maxScore", res.maxScore}});
  }
  json ports = json::array();
  for (int p = 1; p <= gs->portCount(); ++p) {
    const game::Port& port = gs->ports[static_cast<std::size_t>(p)];
    ports.push_back({{"index", p},
                     {"x", port.X},
                     {"y", port.Y},
                     {"owner", port.Owner},
                     {"firstOwner", port.FirstOwner},
                     {"kind", port.Kind},
                     {"awarded", port.Awarded},
                     {"name", tool::text(game::PortName(*gs, p))}});
  }
  json markers = json::array();
  for (int s = 1; s <= gs->LastSeen.count() && s <= game::kMaxLastSeen; ++s) {
    const game::LastSeenMarker& m = gs->LastSeen.slots[static_cast<std::size_t>(s)];
    markers.push_back({{"slot", s}, {"x", m.X}, {"y", m.Y}, {"tile", m.tile}});
  }
  json units = json::array();
  for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + gs->BrBROD; ++n) units.push_back(savedUnitJson(*gs, n));
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs->Br_PC_BROD; ++n)
    units.push_back(savedUnitJson(*gs, n));

  json j{{"file", file.filename().string()},
         {"header",
          {{"TIP IGRE", gs->TIP_IGRE},
           {"GVREME", gs->GVREME},
           {"BR SCEN", gs->BR_SCEN},
           {"IDX SCEN", gs->IDX_SCEN},
           {"title", tool::text(gs->scenario.Title.str())},
           {"DifficultyLevel", gs->DifficultyLevel},
           {"PARE JA", gs->PARE_JA},
           {"PARE PC", gs->PARE_PC},
           {"BB MAPE", gs->BB_MAPE},
           {"PlayerNation", gs->PlayerNation},
           {"EnemyNation", gs->EnemyNation},
           {"BrBROD", gs->BrBROD},
           {"Br PC BROD", gs->Br_PC_BROD},
           {"BrGRUPA", gs->BrGRUPA}}},
         {"counters", {{"SCORE", gs->SCORE}, {"PCVALUE", gs->PCVALUE}, {"Escorted", gs->scenario.Objective1.Escorted}}},
         {"losses", losses},
         {"campaign",
          {{"BROJ KAMPANJE", c.BROJ_KAMPANJE},
           {"IDX KAPMANJE", c.IDX_KAPMANJE},
           {"CampaignName", tool::text(c.CampaignName.str())},
           {"CampaignPP", c.CampaignPP},
           {"CampaignScore", c.CampaignScore},
           {"CampaignMission", c.CampaignMission},
           {"CampaignOver", c.CampaignOver},
           {"CampaignExtra", c.CampaignExtra},
           {"results", results}}},
         {"ports", ports},
         {"markers", markers},
         {"units", units}};
  tool::printJson(j);
  return 0;
}

tool::Registrar saveInfoCommand{{"save-info", "save-info --data DIR FILE", runSaveInfo, ""}};

}  // namespace
