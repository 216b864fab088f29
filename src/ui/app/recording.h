// The replay the game keeps of every mission the player plays: started when a
// new game's first mission is set up, carried through a campaign's missions,
// written to the replays folder when a mission ends (and at quitting), the
// last 20 kept. A loaded game is not recorded: it did not start from a seed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace game {
struct GameState;
}

namespace ui {

// A new game's first mission was set up from this seed: recording begins.
void startRecording(game::GameState& gs, std::uint64_t seed);
// A new game is chosen or a saved game loaded: the recording stops.
void stopRecording(game::GameState& gs);
// Writes what was recorded so far (ended missions and the final state) to
// its file in the replays folder; the file it went to, or nullopt.
std::optional<std::filesystem::path> saveRecording(game::GameState& gs);

}  // namespace ui
