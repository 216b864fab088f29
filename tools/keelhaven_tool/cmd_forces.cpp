// keelhaven-tool forces: the 20 groups of one forces block.
#include <iostream>

#include "common.h"
#include "game/forces_file.h"
#include "game/scenario.h"

namespace {

using nlohmann::json;

int runForces(const tool::Args& args) {
  auto key = args.number("--key");
  auto side = args.number("--side");
  if (!key || !side || (*side != 0 && *side != 1)) {
    std::cerr << "keelhaven-tool forces: --key K and --side 0|1 are required\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  game::ForcesBlock block;
  try {
    block = game::ReadForces(*gs, static_cast<int>(*key), static_cast<int>(*side));
  } catch (const game::DataFileError& e) {
    std::cerr << "keelhaven-tool forces: " << e.what() << "\n";
    return tool::kExitDataFile;
  }
  json groups = json::array();
  for (int g = 1; g <= game::kForceGroups; ++g) {
    const game::ForceGroup& fg = block.groups[static_cast<std::size_t>(g - 1)];
    groups.push_back({{"group", g},
                      {"class1", fg.class1},
                      {"count1", fg.count1},
                      {"class2", fg.class2},
                      {"count2", fg.count2},
                      {"empty", fg.empty()}});
  }
  tool::printJson(
      {{"key", *key}, {"side", *side}, {"block", *key + *side}, {"found", block.found}, {"groups", groups}});
  return 0;
}

tool::Registrar forcesCommand{{"forces", "forces --data DIR --key K --side 0|1", runForces, ""}};

}  // namespace
