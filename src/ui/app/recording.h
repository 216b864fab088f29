// The replay the game keeps of every mission the player plays: started when a
// new game's first mission is set up, carried through a campaign's missions,
// each line written to its file in the replays folder as it is recorded (so
// a killed game leaves its replay), the last 20 kept. A loaded game's replay
// starts from its saved game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {
struct GameState;
}
namespace mission {
struct Replay;
}

namespace ui {

// A new game's first mission was set up from this seed, or a saved game
// (these bytes) was loaded and the generator seeded so: recording begins.
void startRecording(game::GameState& gs, std::uint64_t seed, const std::string& savedGame = {});
// A new game is chosen, a saved game loaded or a replay played: the recording
// stops, its file ended as left when the game had not ended.
void stopRecording(game::GameState& gs);
// The recording ends with the final state: the game is over (`left` false:
// the last mission ended and its end-of-mission screen was left) or the
// player leaves it in the middle (`left`: EXIT TO DESKTOP, the window
// closed). The file it went to, or nullopt when nothing was recorded.
std::optional<std::filesystem::path> saveRecording(game::GameState& gs, bool left = false);
// The file being recorded, or empty.
std::filesystem::path recordingFile();
// What was recorded so far, or nullptr when nothing is.
const mission::Replay* recordingReplay();
// Why the replay being recorded cannot be written to its file, once: empty
// when it can, or when this was asked already.
std::string takeRecordingProblem();

}  // namespace ui
