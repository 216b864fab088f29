// What the data checker adds for scenario packs: the pack's own file names in
// its reports, and the rule that a side's classes have names in its nation's list.
#pragma once
#include <string>
#include <vector>

#include "game/data_paths.h"
#include "game/forces_file.h"
#include "game/game_state.h"
#include "game/pack.h"

namespace tool {

// Reads the pack for the checker and puts it in front of the data folder.
game::Pack readPackForCheck(const std::string& dir, game::DataPaths& paths);

// A data folder's file as the pack names it: "scenarios.txt" for the
// catalogue, "TAKT.TXT", "F<n>_OST.TXT" (with "(the game's)" when the pack
// takes that map from the game's data).
std::string packFileLabel(const game::Pack& pack, const std::string& dataFile);

// Classes of a side's forces, or of its fixed positions and named ships, that
// its nation's name file has no list for: the nation does not have them.
std::vector<std::string> nationClassProblems(const game::GameState& gs, const game::ScenarioRecord& r, int number,
                                             const game::ForcesBlock& player, const game::ForcesBlock& computer);

}  // namespace tool
