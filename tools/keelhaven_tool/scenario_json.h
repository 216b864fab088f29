// JSON forms of scenario records and objectives shared by the scenario commands.
#pragma once
#include <nlohmann/json.hpp>

#include "command.h"
#include "game/scenario.h"

namespace tool {

inline nlohmann::json objectiveJson(const game::Objective& o, int region) {
  return {{"type", o.Type},
          {"major", o.Major},
          {"victory", o.Victory},
          {"minor", o.Minor},
          {"class", o.Class},
          {"count", o.Count},
          {"port", o.Port},
          {"escorted", o.Escorted},
          {"turns", o.Turns},
          {"text", tool::text(game::objectiveText(o, region))},
          {"unit", game::objectiveUnitWord(o.Type)}};
}

inline nlohmann::json campaignKeysJson(const game::ScenarioRecord& r) {
  nlohmann::json keys = nlohmann::json::array();
  for (auto k : r.CampaignKeys) {
    // Unused places hold zero, so the first zero ends the list: 3, 7, 0 gives [3,7], and no keys
    // gives [] rather than null.
    if (k == 0) break;
    keys.push_back(k);
  }
  return keys;
}

}  // namespace tool
