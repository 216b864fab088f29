#include "game/autosave.h"

#include "game/game_state.h"
#include "game/pack.h"

namespace game {
namespace {

constexpr const char* kMarkName = "autosave.run";

}  // namespace

std::string autosaveName(int age) { return age == 0 ? kAutosaveName : "autosave-" + std::to_string(age) + ".sav"; }

bool isAutosaveName(const std::string& fileName) {
  for (int age = 0; age < kAutosavesKept; ++age)
    if (fileName == autosaveName(age)) return true;
  return false;
}

SaveLoadResult writeAutosave(const GameState& gs) {
  auto folder = saveFolder(gs.paths);
  if (!folder) return {false, "no folder for saved games"};
  std::error_code ec;
  fs::create_directories(*folder, ec);
  // Each autosave moves one turn down, with the note naming a pack mission's
  // pack that goes along with it; the oldest goes.
  const auto at = [&](int age) { return *folder / autosaveName(age); };
  fs::remove(at(kAutosavesKept - 1), ec);
  fs::remove(companionPath(at(kAutosavesKept - 1)), ec);
  for (int age = kAutosavesKept - 2; age >= 0; --age) {
    fs::remove(companionPath(at(age + 1)), ec);
    if (fs::exists(at(age), ec)) fs::rename(at(age), at(age + 1), ec);
    if (fs::exists(companionPath(at(age)), ec)) fs::rename(companionPath(at(age)), companionPath(at(age + 1)), ec);
  }
  const fs::path current = at(0);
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
  for (int age = 0; age < kAutosavesKept; ++age)
    if (fs::is_regular_file(*folder / autosaveName(age), ec)) out.push_back(*folder / autosaveName(age));
  return out;
}

}  // namespace game
