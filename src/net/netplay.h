// A headless network game in lockstep: both games run the whole game. The
// host plays side 1 with the scripted player and sends each of its orders as
// it is given; the joining game plays them through engine::apply and plays
// side 2 with the computer opponent, sending each of its orders back, and the
// state digest at the end of each of its phases. The host applies the peer's
// side-2 orders in place of its own opponent's, and compares the digests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "mission/autoplayer.h"

namespace game {
struct GameState;
}

namespace net {

struct NetOptions {
  // Host: where to listen; join: where to go.
  std::string host = "127.0.0.1";
  int port = 47473;
  bool local = false;     // the host listens on the loopback address only
  int waitMs = 120000;    // for the peer to join or to answer at the start
  int silenceMs = 12000;  // in play: a peer silent this long is gone
  std::string version;    // this game's version, for the hello
  // Host: what is played.
  int record = 0;
  int difficulty = 2;
  std::uint64_t seed = 1;
  std::function<void(int port)> listening;
  // A saved game to resume (its bytes; each side loads its own copy, which
  // must be the same game), and where each side saves the game at the end of
  // side 2's phase of turn saveAtTurn (0: never), once both digests agree.
  std::string savedGame;
  int saveAtTurn = 0;
  std::string saveFile;
  // When set, this side's replay of the game is written there. Side 2's orders
  // are not in it: the computer opponent decides them again on playback.
  std::string replayOut;
  std::function<void(const mission::AutoplayTurn&)> onTurn;
  // For tests only: called at the end of each of side 2's phases before its
  // digest goes out, so a test can make the two games differ.
  std::function<void(game::GameState&)> tamper;
};

struct NetStats {
  long sent = 0, received = 0;  // messages
  long orders = 0;              // orders either side gave over the connection
  double seconds = 0;           // from the start message to the end
  // Join: microseconds from the host giving an order to the rules applying it here.
  double delayMedianUs = 0, delayMaxUs = 0;
};

struct NetResult {
  int exitCode = 0;         // 0, 1 a desync, 3 data, 4 the peer (see NetError)
  std::string problem;      // why, when exitCode is not 0
  std::string saveProblem;  // why the game could not be saved at saveAtTurn
  mission::AutoplayResult game;
  int record = 0, difficulty = 2;
  std::uint64_t seed = 0;
  NetStats stats;
};

// The game's data folder is gs's. Both block until the game ends.
NetResult hostGame(game::GameState& gs, const NetOptions& o);
NetResult joinGame(game::GameState& gs, const NetOptions& o);

}  // namespace net
