// A scripted player for headless games, a test harness rather than an
// opponent: it plays a scenario (or a whole campaign) against the computer
// through the same orders the game window gives (destination of the selected
// unit, STAND, REPAIR, a click on a contact in the fire phase, placing planes),
// with a screen that never waits, and checks the game state after every action.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {
struct GameState;
struct Order;
}

namespace engine {
struct OrderResult;
}

namespace mission {

struct Replay;

// Where the scripted player's orders go: the rules (engine::apply) for a
// headless game, or a game window's input for a watched one.
using OrderRoute = std::function<engine::OrderResult(game::GameState&, const game::Order&)>;
const OrderRoute& rulesRoute();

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
  int turns = 0;   // the turn counter when the mission ended
  int rank = 0;    // mission rank number, 16 (best) .. 28
  std::uint64_t digest = 0;  // game::StateDigest when the mission ended
  // Why the player gave up from the headquarters (turn limit reached), else empty.
  std::string note;
  // The hall-of-fame place the result took (see hallOfFameName), 0 none, -1
  // when the table could not be written.
  int hallOfFamePlace = 0;
};

struct AutoplayOptions {
  int record = 0;
  int difficulty = 2;
  std::uint64_t seed = 1;
  // Turns after which the player ends the mission from the headquarters; 0:
  // the mission's own last turn plus a grace of two turns (40 turns for a
  // mission without an end by time).
  int maxTurns = 0;
  bool checkInvariants = true;
  // SAVE GAME in the turn report at the start of this turn of the first
  // mission (0: never), under saveName (empty: the name the dialog proposes).
  int saveAtTurn = 0;
  std::string saveName;
  // When set, a result good enough for the hall of fame is entered under this
  // name, as the end-of-mission screen does (a campaign once it is over).
  std::string hallOfFameName;
  // Whether each turn's line carries the digest of the state.
  bool turnDigests = true;
  // When set, the replay of the game is written to this file.
  std::string replayOut;
  std::function<void(const AutoplayTurn&)> onTurn;
  std::function<void(const AutoplayMission&)> onMission;
  // Called before every unit action of either side, with the turn counter.
  std::function<void(int record, int turn)> onProgress;
  // Called with every text the rules put before the player: messages, phase
  // banners, notices, the turn reports' and the end screen's lines.
  std::function<void(const std::string& text)> onShownText;

  // When set, the game starts from this saved game (its bytes) instead of a
  // new mission on `record`, the generator seeded with `seed` after the load.
  std::string savedGame;

  // A network game's host. The replay is kept (written only with replayOut)
  // and onReplay sees it after every action and once more at the end.
  bool keepReplay = false;
  std::function<void(const Replay&)> onReplay;
  // The computer's side: called at the start and the end of each enemy phase;
  // when enemyOrder is set, each order the opponent decides goes there
  // instead of to the rules (the peer's order is applied in its place).
  std::function<void()> enemyPhaseStarts;
  std::function<void()> enemyPhaseEnds;
  std::function<void(game::GameState&, const game::Order&)> enemyOrder;

  // A game played in a window (watch mode): the player's orders go through
  // `submit` instead of the rules, the state's own frontend stays, the
  // mission opens through `beginMission` (which calls `shown` once the sea is
  // set up and the first turn began), the mission is over once
  // `endScreenShown` says so, and a campaign's next mission is reached by
  // `nextMission` (false: the campaign is over).
  OrderRoute submit;
  bool keepFrontend = false;
  std::function<void(game::GameState&, const std::function<void()>& shown)> beginMission;
  std::function<bool()> endScreenShown;
  std::function<bool(game::GameState&)> nextMission;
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
  long turns = 0;        // turns played over all missions
  std::uint64_t digest = 0;  // game::StateDigest when the game stopped
  std::string replayProblem;  // why the replay file could not be written
};

// Plays record o.record from a fresh game state (data folder set, catalogue
// filled) to its end, with the computer opponent in the state's `opponent` for
// the time of the game. Every player order goes through mission::give.
AutoplayResult Autoplay(game::GameState& gs, const AutoplayOptions& o);

// The scripted player's fire phase: while a unit waits for its target, one
// Fire order per shot on the contact most worth it, HoldFire when none can be
// given. Nothing happens when no unit waits.
void answerFirePhase(game::GameState& gs);
void answerFirePhase(game::GameState& gs, const OrderRoute& submit);

// The summary of the game at the end of a turn (or of the mission), and the
// end of a mission, as autoplay and a replay print them.
// The digest is left 0 unless asked for: it costs about as much as a unit's action.
AutoplayTurn turnSummary(const game::GameState& gs, int mission, int record, bool digest = true);
void missionEnded(AutoplayMission& m, game::GameState& gs);

// The result's name for the JSON lines: the screen's name, or "RESULT n" for a code that is none.
std::string resultName(int result);

}  // namespace mission
