// keelhaven-tool scenarios: the rows of the scenario catalogue.
#include <iostream>

#include "common.h"
#include "game/scenario.h"
#include "scenario_json.h"

namespace {

using nlohmann::json;

int runScenarios(const tool::Args& args) {
  auto type = args.number("--type");
  if (type && (*type < 1 || *type > 3)) {
    std::cerr << "keelhaven-tool scenarios: --type is 1 (death match), 2 (mission) or 3 (campaign)\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  std::vector<game::ScenarioRecord> records;
  try {
    records = game::readScenarioCatalogue(gs->paths);
  } catch (const game::DataFileError& e) {
    std::cerr << "keelhaven-tool scenarios: " << e.what() << "\n";
    return tool::kExitDataFile;
  }
  json rows = json::array();
  for (const game::ScenarioRecord& r : records) {
    if (type && r.GameType != *type) continue;
    rows.push_back({{"number", r.Number},
                    {"key", r.Key},
                    {"gameType", r.GameType},
                    {"title", tool::text(r.Title.str())},
                    {"playerNation", r.PlayerNation},
                    {"enemyNation", r.EnemyNation},
                    {"map", r.MapNumber},
                    {"playerPP", r.PlayerPP},
                    {"objective1", tool::objectiveJson(r.Objective1, r.Region)},
                    {"objective2", tool::objectiveJson(r.Objective2, r.Region)},
                    {"campaignKeys", tool::campaignKeysJson(r)}});
  }
  tool::printJson(rows);
  return 0;
}

tool::Registrar scenariosCommand{{"scenarios", "scenarios --data DIR [--type 1|2|3]", runScenarios, ""}};

}  // namespace
