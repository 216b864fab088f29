// What autoplay, a replay and a network game print of a game: the state at
// the end of each turn, each mission's end, and the whole game's result.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {
struct GameState;
}

namespace mission {

// The state at the end of one turn's enemy phase (or when the mission ended
// inside a player phase).
struct AutoplayTurn {
  int mission = 1;  // position in a campaign, 1 otherwise
  int record = 0;   // the mission's catalogue record
  int turn = 0;
  int playerAlive = 0, enemyAlive = 0;  // units, not second cells; port artillery counts for the computer
  int playerPorts = 0, enemyPorts = 0;
  int playerLosses = 0, enemyLosses = 0;
  int score = 0;
  int productionPoints = 0;
  std::uint64_t digest = 0;  // game::StateDigest at that moment
};

struct AutoplayMission {
  int mission = 1;
  int record = 0;
  std::string title;
  int objectiveType = 0;
  int result = 0;  // 0 defeat .. 3 major victory, 100 aborted
  int score = 0;
  int maxScore = 0;
  int turns = 0;             // the turn counter when the mission ended
  int rank = 0;              // mission rank number, 16 (best) .. 28
  std::uint64_t digest = 0;  // game::StateDigest when the mission ended
  // Why the player gave up from the headquarters (turn limit reached), else empty.
  std::string note;
  // The hall-of-fame place the result took (see hallOfFameName), 0 none, -1
  // when the table could not be written.
  int hallOfFamePlace = 0;
};

struct AutoplayResult {
  bool ok = true;
  // What went wrong: a broken invariant, a phase or mission that does not
  // end, data that cannot be read. Empty when ok.
  std::string failure;
  int failedRecord = 0;
  int failedTurn = 0;
  std::vector<AutoplayMission> missions;
  bool campaign = false;
  int campaignScore = 0;
  int campaignRank = 0;  // 1 (best) .. 28 once the campaign is over, else 0
  long actions = 0;      // unit actions of both sides
  // The saved game written at saveAtTurn, and why not when it failed.
  std::string savedFile;
  std::string saveProblem;
  long turns = 0;             // turns played over all missions
  std::uint64_t digest = 0;   // game::StateDigest when the game stopped
  std::string replayProblem;  // why the replay file could not be written
};

// The summary of the game at the end of a turn (or of the mission), and the
// end of a mission, as autoplay and a replay print them.
// The digest is left 0 unless asked for: it costs about as much as a unit's action.
AutoplayTurn turnSummary(const game::GameState& gs, int mission, int record, bool digest = true);
void missionEnded(AutoplayMission& m, game::GameState& gs);

// The result's name for the JSON lines: the screen's name, or "RESULT n" for a code that is none.
std::string resultName(int result);

}  // namespace mission
