// The autosave: at the start of each player turn the game is saved as
// "autosave.sav" in the SAVE folder; the ones of the four turns before are
// kept as "autosave-1.sav" (the newest) to "autosave-4.sav".
// A mark beside them says a mission is under way; it goes when the mission
// ends or the player leaves the program on purpose, so a game whose window was
// closed by the window manager, or that was killed, can be resumed.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/data_paths.h"
#include "game/saved_game.h"

namespace game {

inline constexpr const char* kAutosaveName = "autosave.sav";
inline constexpr const char* kAutosavePreviousName = "autosave-1.sav";
// Autosaves kept: this turn's and the four before it.
inline constexpr int kAutosavesKept = 5;

// The file name of the autosave `age` turns old (0: "autosave.sav").
std::string autosaveName(int age);
// Whether a file name is one of the autosaves.
bool isAutosaveName(const std::string& fileName);

// Saves gs as the turn report's SAVE GAME would at this moment (the file holds
// the previous turn's number), each older autosave moving one place down and
// the oldest dropped, and marks the mission as under way.
SaveLoadResult writeAutosave(const GameState& gs);

// The mission is over or was left on purpose: nothing to resume.
void clearResumeMark(const DataPaths& paths);

// The autosaves to offer, newest first, when the last mission was left
// without ending; empty otherwise.
std::vector<fs::path> resumeCandidates(const DataPaths& paths);

}  // namespace game
