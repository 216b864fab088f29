// A mission's life in one place: a new mission on a catalogue record, the
// setup of the mission the selection or the campaign chose, a saved game
// loaded, the mission begun and ended. The game window, keelhaven-tool and
// the scripted player call these steps and repeat none of them, so a game is
// complete, every invariant holding, before anything paints it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/awards.h"
#include "engine/orders.h"
#include "setup/mission_setup.h"

namespace game {
struct GameState;
struct ScenarioRecord;
class Random;
}  // namespace game

namespace mission {

// Sees the mission layer's steps as they happen: the replay recorder, which
// is the game state's order sink too.
class MissionWatcher {
 public:
  virtual ~MissionWatcher() = default;
  virtual void setUp(std::uint64_t seed) = 0;
  virtual void began() = 0;
  virtual void missionEnded(const game::GameState& gs) = 0;
  virtual void continued() = 0;
};

// While one lives, a replay is playing: the player-turn hook (the autosave)
// is not called, and the game's screens write no saved game, score table,
// resume mark or settings. Replays nest (a seek replays headless inside a
// replay shown in the window).
class Playback {
 public:
  Playback();
  ~Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
};
bool playingBack();

struct Outcome {
  bool ok = true;
  // Why the mission does not start or the file is refused, in the player's words.
  std::string problem;
  setup::SetupReport report;
  // The seed the mission's generator started from (0: it went on from the
  // game's generator, as a campaign's later missions do).
  std::uint64_t seed = 0;
};

struct NewMission {
  int record = 0;  // the catalogue record (a campaign: its first mission)
  int difficulty = 2;
  // The generator's seed; drawn from the game's own generator when absent.
  std::optional<std::uint64_t> seed;
  int campaignPP = 0;  // production points a campaign carries in
};

// A fresh 64-bit seed from the game's generator.
std::uint64_t drawSeed(game::Random& rng);

// A new game on a record, as the menu, the difficulty screen and the
// selection screen leave it, then its setup. The generator is seeded first.
Outcome newMission(game::GameState& gs, const NewMission& m);

// The setup of the mission the selection screen (or a campaign's next
// mission) chose: the record and its map are checked first, then the
// generator is seeded when a seed is given, then the mission is set up. A
// missing catalogue, a damaged record or a map that cannot be read stops
// it before anything is placed.
Outcome setUp(game::GameState& gs, std::optional<std::uint64_t> seed = std::nullopt);

// Why a record cannot be played (empty when it can): the game type, the
// nations, the map, the objective and the restriction must be ones the game knows.
std::string recordProblem(const game::ScenarioRecord& r);

// Called at the start of every player turn of a begun mission, after the
// turn counter moved on and the first unit was selected, before the turn's
// report: the place for an autosave. Never called while a replay plays.
using TurnHook = std::function<void(const game::GameState&)>;

// Opens a new mission for play: the opponent's zones and sectors, the order
// mode, the tactical view, the hull halves of the diagonal two-cell ships;
// then `shown` (the window paints the sea), then the first player turn.
// The computer opponent takes the enemy's side unless `gs.opponent` already
// holds the caller's own (the scripted player's checked one, a replay's).
// `onPlayerTurn` is told of every player turn's start of this mission, the
// first included; it stays with the game state (a loaded game keeps it).
void begin(game::GameState& gs, const std::function<void()>& shown = {}, TurnHook onPlayerTurn = {});

// Replaces the game by a saved game and completes it: the opponent's
// sectors, lanes and group rosters rebuilt from the units, the hull halves
// placed, the opponent handed over as begin does. A refused file leaves the
// game as it was. The generator is seeded
// afresh (Outcome::seed), as the saved game holds none.
Outcome load(game::GameState& gs, const std::filesystem::path& file);
Outcome loadBytes(game::GameState& gs, std::string_view bytes);

// What comes after the end-of-mission screen: the next mission of a campaign
// (its briefing) or the main menu.
engine::NextScreen end(game::GameState& gs);

// --- The turn loop.
//
// engine::apply carries out one order and stops where the rules hand the
// game back: a unit waits for its target (engine::awaitingFire), the next
// unit is selected, or no unit is left to act (gs.playerPhaseOver). The
// turn loop runs what comes next after such an order: the end of the player
// phase, the enemy phase, the end-of-turn check, then the next player turn
// (with its report and the turn hook) or the end of the mission. Every
// driver of a player's game (the window, the scripted player, replays, the
// tools) gives its orders through `give`.

// Runs the turn's end when the last order left no unit to act; nothing otherwise.
void advance(game::GameState& gs);
// With a person on side 2 (gs.side2) the loop stops after side 1's phase
// with gs.side2Waiting: side 2's Act orders and its EndTurn come through
// `give` too, and its END TURN ends its phase and the turn.

// One order (side 1's, or side 2's person's) through engine::apply, then the turn loop.
engine::OrderResult give(game::GameState& gs, const game::Order& order);

}  // namespace mission
