// The replay the game keeps of every mission the player plays: started when a
// new game's first mission is set up, carried through a campaign's missions,
// written to the replays folder when a mission ends (and at quitting), the
// last 20 kept. A loaded game's replay starts from its saved game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {
struct GameState;
}

namespace ui {

// A new game's first mission was set up from this seed, or a saved game
// (these bytes) was loaded and the generator seeded so: recording begins.
void startRecording(game::GameState& gs, std::uint64_t seed, const std::string& savedGame = {});
// A new game is chosen or a saved game loaded: the recording stops.
void stopRecording(game::GameState& gs);
// Writes what was recorded so far (ended missions and the final state) to
// its file in the replays folder; the file it went to, or nullopt.
// `left`: the game is quitting in the middle of the mission.
std::optional<std::filesystem::path> saveRecording(game::GameState& gs, bool left = false);

}  // namespace ui
