// keelhaven-tool setup: sets a scenario's mission up with a seed and prints
// the state it leaves; fails when the invariant checker finds a fault.
#include <iostream>

#include "common.h"
#include "game/invariants.h"
#include "game/map_file.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "mission/mission.h"
#include "setup/scenario_selection.h"
#include "setup/unit_creation.h"

namespace {

using nlohmann::json;

json unitJson(const game::GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  json j{{"number", n},      {"class", u.TIP},       {"x", u.X},
         {"y", u.Y},         {"heading", u.HEADING}, {"name", tool::text(u.IME.str())},
         {"group", u.GRUPA}, {"zone", u.ZONA},       {"stanje", u.STANJE},
         {"vid", u.VID}};
  if (game::isTwoCell(u.TIP) && u.X != 0) {
    const game::UnitRecord& s = gs.unit(n + game::kSecondCellOffset);
    j["stern"] = {{"x", s.X}, {"y", s.Y}};
  }
  return j;
}

int runSetup(const tool::Args& args) {
  auto record = args.number("--record");
  const long difficulty = args.number("--difficulty", 2);
  const long campaignPP = args.number("--campaign-pp", 0);
  if (!record || difficulty < 1 || difficulty > 3 || campaignPP < 0 || campaignPP > 65535) {
    std::cerr << "keelhaven-tool setup: --record N is required; --difficulty is 1, 2 or 3; --campaign-pp 0..65535\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  const auto seed = tool::seedOption(args);
  const mission::Outcome started = mission::newMission(
      *gs, {static_cast<int>(*record), static_cast<int>(difficulty), seed, static_cast<int>(campaignPP)});
  if (!started.ok) {
    std::cerr << "keelhaven-tool setup: " << started.problem << "\n";
    return tool::kExitDataFile;
  }
  const setup::SetupReport& report = started.report;

  json units = json::array();
  for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + gs->BrBROD; ++n)
    if (gs->unit(n).ALIVE) units.push_back(unitJson(*gs, n));
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs->Br_PC_BROD; ++n)
    if (gs->unit(n).ALIVE) units.push_back(unitJson(*gs, n));
  json ports = json::array();
  for (int p = 1; p <= gs->portCount(); ++p) {
    const game::Port& port = gs->ports[static_cast<std::size_t>(p)];
    ports.push_back({{"index", p},
                     {"x", port.X},
                     {"y", port.Y},
                     {"owner", port.Owner},
                     {"kind", port.Kind},
                     {"zone", port.LUKA_ZONE},
                     {"name", tool::text(game::PortName(*gs, p))}});
  }
  json groups = json::array();
  for (int g = 1; g <= game::kGroupCount; ++g) {
    const game::Group& grp = gs->groups[static_cast<std::size_t>(g)];
    if (grp.BrBRODOVA_U_GR == 0) continue;
    json ships = json::array();
    for (int s = 0; s < grp.BrBRODOVA_U_GR; ++s) ships.push_back(grp.BRODOVI[static_cast<std::size_t>(s)]);
    groups.push_back({{"group", g}, {"zone", grp.ZONA_GRUPE}, {"prevZone", grp.PrevZone}, {"ships", ships}});
  }
  const std::vector<std::string> faults = game::checkInvariants(*gs);
  json j{{"record", *record},
         {"seed", seed},
         {"title", tool::text(gs->scenario.Title.str())},
         {"gameType", gs->TIP_IGRE},
         {"map", gs->BB_MAPE},
         {"playerNation", gs->PlayerNation},
         {"enemyNation", gs->EnemyNation},
         {"units", units},
         {"ports", ports},
         {"groups", groups},
         {"BrBROD", gs->BrBROD},
         {"Br PC BROD", gs->Br_PC_BROD},
         {"BrGRUPA", gs->BrGRUPA},
         {"PCVALUE", gs->PCVALUE},
         {"PARE JA", gs->PARE_JA},
         {"dataErrors", report.dataErrors},
         {"notes", report.notes},
         {"invariantViolations", faults}};
  tool::printJson(j);
  if (!faults.empty()) {
    for (const auto& f : faults) std::cerr << "keelhaven-tool setup: invariant violated: " << f << "\n";
    return tool::kExitRefused;
  }
  return 0;
}

tool::Registrar setupCommand{
    {"setup", "setup --data DIR --record N [--difficulty 1|2|3] [--seed S] [--campaign-pp P]", runSetup, ""}};

}  // namespace
