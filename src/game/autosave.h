// The autosave: at the start of each player turn the game is saved as
// "autosave.sav" in the SAVE folder, the one before kept as "autosave-1.sav".
// A mark beside them says a mission is under way; it goes when the mission
// ends or the player leaves the program on purpose, so a game whose window was
// closed by the window manager, or that was killed, can be resumed.
#pragma once
#include <filesystem>
#include <vector>

#include "game/data_paths.h"
#include "game/saved_game.h"

namespace game {

inline constexpr const char* kAutosaveName = "autosave.sav";
inline constexpr const char* kAutosavePreviousName = "autosave-1.sav";

// Saves gs as the turn report's SAVE GAME would at this moment (the file holds
// the previous turn's number), keeping the last autosave as the previous one,
// and marks the mission as under way.
SaveLoadResult writeAutosave(const GameState& gs);

// The mission is over or was left on purpose: nothing to resume.
void clearResumeMark(const DataPaths& paths);

// The autosaves to offer, newest first, when the last mission was left
// without ending; empty otherwise.
std::vector<fs::path> resumeCandidates(const DataPaths& paths);

}  // namespace game
