#include "game/autosave.h"

#include "game/game_state.h"
#include "game/pack.h"

namespace game {
namespace {

constexpr const char* kMarkName = "autosave.run";

}  // namespace

SaveLoadResult writeAutosave(const GameState& gs) {
  auto folder = saveFolder(gs.paths);
  if (!folder) return {false, "no folder for saved games"};
  std::error_code ec;
  fs::create_directories(*folder, ec);
  const fs::path current = *folder / kAutosaveName;
  if (fs::exists(current, ec)) fs::rename(current, *folder / kAutosavePreviousName, ec);
  // The note naming a pack mission's pack goes along with its saved game.
  fs::remove(companionPath(*folder / kAutosavePreviousName), ec);
  if (fs::exists(companionPath(current), ec))
    fs::rename(companionPath(current), companionPath(*folder / kAutosavePreviousName), ec);
  SaveLoadResult r = writeSavedGameFile(gs, current, static_cast<std::uint16_t>(gs.GVREME - 1));
  // The mark comes with the first autosave of a mission and stays while it is played.
  if (r.ok && !fs::exists(*folder / kMarkName, ec)) writeFileAtomic(*folder / kMarkName, "");
  return r;
}

void clearResumeMark(const DataPaths& paths) {
  if (auto folder = saveFolder(paths)) {
    std::error_code ec;
    fs::remove(*folder / kMarkName, ec);
  }
}

std::vector<fs::path> resumeCandidates(const DataPaths& paths) {
  std::vector<fs::path> out;
  auto folder = saveFolder(paths);
  std::error_code ec;
  if (!folder || !fs::exists(*folder / kMarkName, ec)) return out;
  for (const char* name : {kAutosaveName, kAutosavePreviousName})
    if (fs::is_regular_file(*folder / name, ec)) out.push_back(*folder / name);
  return out;
}

}  // namespace game
