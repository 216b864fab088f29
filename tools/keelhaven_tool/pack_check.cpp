#include "pack_check.h"

#include <set>

#include "game/unit_class.h"
#include "keelhaven_version.h"
#include "setup/naming.h"

namespace tool {

game::Pack readPackForCheck(const std::string& dir, game::DataPaths& paths) {
  game::Pack pack = game::readPack(dir, KEELHAVEN_VERSION);
  game::usePack(paths, pack);
  return pack;
}

std::string packFileLabel(const game::Pack& pack, const std::string& dataFile) {
  const std::string key = game::DataOverlay::key(dataFile);
  if (key == "baze/scen/scenario.fls" || key == "scenario.fls") return "scenarios.txt";
  if (key == "baze/takt.txt") return "TAKT.TXT";
  const std::string zem = "baze/zem/f";
  if (key.rfind(zem, 0) == 0 && key.size() > zem.size() + 8) {
    const std::string digits = key.substr(zem.size(), key.size() - zem.size() - 8);
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    const std::string name = "F" + digits + "_OST.TXT";
    for (int m : pack.mapNumbers)
      if (m == n) return name;
    return name + " (the game's)";
  }
  return dataFile;
}

std::vector<std::string> nationClassProblems(const game::GameState& gs, const game::ScenarioRecord& r, int number,
                                             const game::ForcesBlock& player, const game::ForcesBlock& computer) {
  std::vector<std::string> out;
  const std::string who =
      "record " + std::to_string(number) + " \"" + r.Title.str() + "\" (key " + std::to_string(r.Key) + ")";
  const game::ForcesBlock* blocks[2] = {&player, &computer};
  const int nations[2] = {r.PlayerNation, r.EnemyNation};
  for (int side = 0; side < 2; ++side) {
    const std::string rel = setup::nameFilePath(nations[side]);
    std::optional<std::string> text = rel.empty() ? std::nullopt : gs.paths.read(rel);
    if (!text) continue;  // a missing name file is reported by the name check
    std::set<int> classes;
    for (const auto& g : blocks[side]->groups) {
      if (g.empty()) continue;
      classes.insert(g.class1);
      if (g.class2 != 0) classes.insert(g.class2);
    }
    for (int c : classes) {
      if (c < 1 || c > game::kMaxClass || game::ClassOf(c).Name.empty() || game::isPortArtillery(c)) continue;
      if (setup::parseNameList(*text, setup::nameKey(c)).empty())
        out.push_back("block " + std::to_string(r.Key + side) + ": class " + std::to_string(c) + " (" +
                      game::ClassOf(c).Name.str() + ") of " + who + " is not a class of nation " +
                      std::to_string(nations[side]) + ": its name file has no names for it");
    }
  }
  return out;
}

}  // namespace tool
