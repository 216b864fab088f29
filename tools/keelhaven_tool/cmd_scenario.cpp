// keelhaven-tool scenario: one record as the game reads it at a difficulty.
#include <iostream>

#include "common.h"
#include "game/scenario.h"
#include "scenario_json.h"

namespace {

using nlohmann::json;

int runScenario(const tool::Args& args) {
  auto number = args.number("--record");
  const long difficulty = args.number("--difficulty", 2);
  if (!number || difficulty < 1 || difficulty > 3) {
    std::cerr << "keelhaven-tool scenario: --record N is required; --difficulty is 1, 2 or 3\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  gs->DifficultyLevel = static_cast<std::uint8_t>(difficulty);
  try {
    game::ReadScenario(*gs, static_cast<int>(*number));
  } catch (const game::DataFileError& e) {
    std::cerr << "keelhaven-tool scenario: " << e.what() << "\n";
    return tool::kExitDataFile;
  }
  const game::ScenarioRecord& s = gs->scenario;
  json fixed = json::array();
  for (const auto& t : s.FixedPositions) fixed.push_back({t.Class, t.Column, t.Row});
  const game::RestrictionLines rest = game::briefingRestriction(s.Restriction, s.Title.str());
  json j{{"record", *number},
         {"difficulty", difficulty},
         {"key", s.Key},
         {"title", tool::text(s.Title.str())},
         {"playerNation", s.PlayerNation},
         {"enemyNation", s.EnemyNation},
         {"map", s.MapNumber},
         {"region", s.Region},
         {"playerPP", s.PlayerPP},
         {"garrisonStrength", s.GarrisonStrength},
         {"garrisonKinds", s.GarrisonKinds},
         {"attackPeriod", s.AttackPeriod},
         {"restriction", s.Restriction},
         {"restrictionHeading", tool::text(rest.heading)},
         {"restrictionConsequence", tool::text(rest.consequence)},
         {"defendPorts", s.DefendPorts},
         {"objective1", tool::objectiveJson(s.Objective1, s.Region)},
         {"objective2", tool::objectiveJson(s.Objective2, s.Region)},
         {"shipName1", tool::text(s.ShipName1.str())},
         {"shipName2", tool::text(s.ShipName2.str())},
         {"shipClass1", s.ShipClass1},
         {"shipClass2", s.ShipClass2},
         {"scatterFamily1", s.ScatterFamily1},
         {"scatterFamily2", s.ScatterFamily2},
         {"fixedPositions", fixed},
         {"fixedHeading", s.FixedHeading}};
  tool::printJson(j);
  return 0;
}

tool::Registrar scenarioCommand{{"scenario", "scenario --data DIR --record N [--difficulty 1|2|3]", runScenario, ""}};

}  // namespace
