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

#include "mission/summary.h"

namespace game {
struct GameState;
struct Order;
}  // namespace game

namespace engine {
struct OrderResult;
}

namespace mission {

struct Replay;

// Where the scripted player's orders go: the rules (engine::apply) for a
// headless game, or a game window's input for a watched one.
using OrderRoute = std::function<engine::OrderResult(game::GameState&, const game::Order&)>;
const OrderRoute& rulesRoute();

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
  // The screen asks for ENHANCED's texts (only what is shown differs).
  bool enhancedTexts = false;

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

// Plays record o.record from a fresh game state (data folder set, catalogue
// filled) to its end, with the computer opponent in the state's `opponent` for
// the time of the game. Every player order goes through mission::give.
AutoplayResult Autoplay(game::GameState& gs, const AutoplayOptions& o);

// The scripted player's fire phase: while a unit waits for its target, one
// Fire order per shot on the contact most worth it, HoldFire when none can be
// given. Nothing happens when no unit waits.
void answerFirePhase(game::GameState& gs);
void answerFirePhase(game::GameState& gs, const OrderRoute& submit);

}  // namespace mission
