// A network game played in the game window, in lockstep: each game gives
// its own side's orders through mission::give and sends each one the moment
// the rules accept it; the other side's orders come in over the connection,
// read from Qt's event loop (never a blocking wait), and are given through
// mission::give when the rules are between orders. Both games send the state
// digest at the start of every turn; a difference ends the game on both.
// The host plays side 1 and picks the mission; the joining game plays side 2.
#pragma once
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/orders.h"
#include "game/game_state.h"
#include "game/order.h"
#include "mission/mission.h"
#include "net/protocol.h"

class QTcpServer;
class QTcpSocket;

namespace game {
struct GameState;
}

namespace net {

struct LinkOptions {
  bool host = true;
  std::string address = "127.0.0.1";  // join: where the host is
  int port = kDefaultPort;            // host: 0 takes any free port
  bool local = false;                 // host: listen on the loopback address only
  std::string version;                // this game's, for the hello
  Start start;                        // host: the mission both play
  // A saved game both resume (its bytes; each game loads its own copy, which
  // must be the same game); empty: a new mission.
  std::string savedGame;
};

// The digest of the game a saved game holds, loaded aside, with its record and
// difficulty; 0 and why when it is refused.
std::uint64_t savedGameDigest(const game::GameState& gs, const std::string& bytes, int* record, int* difficulty,
                              std::string* problem);

class LiveLink : public QObject, public game::OrderSink, public mission::MissionWatcher {
 public:
  LiveLink(game::GameState& gs, LinkOptions o);
  ~LiveLink() override;

  // Host: listens (port() says where); join: starts connecting. False and why
  // when the port cannot be had.
  bool open(std::string* problem);
  int port() const;
  int side() const { return o_.host ? game::kSide1 : game::kSide2; }
  const std::string& peerName() const { return peerName_; }
  bool connected() const { return stage_ >= Stage::Greeted && !ended_; }
  bool ended() const { return ended_; }

  // Once onStart has set the mission up, before it begins: this game's
  // orders go out and the peer's come in from then on.
  void attach();
  // The game state is left alone from now on (the game is over here).
  void detach();
  // Whether the rules are between orders here (no pause or box of theirs is
  // running an event loop); the owner may then leave the game.
  bool betweenOrders() const;
  // Leaves the game, telling the peer why (End: the mission is over or the
  // player left it).
  void leave(Bye why);

  // The handshake is over: both games start this mission (host and join
  // alike); a resumed game's start has `state` set and both load savedGame().
  std::function<void(const Start&)> onStart;
  const std::string& savedGame() const { return o_.savedGame; }
  // The game over the connection is over: why, for the player (the peer left,
  // the connection was lost, a refused order, "the games differ from turn N").
  std::function<void(const std::string& why)> onEnd;
  // Whether the rules are between orders, so one of the peer's may be given now.
  std::function<bool()> rulesIdle;
  // Gives one of the peer's orders, `done` once the rules carried it out (the
  // window's runner may stop at a pause or a report first); unset: at once
  // through mission::give.
  std::function<void(const game::Order&, std::function<void(engine::OrderResult)> done)> give;
  // After each of the peer's orders was given.
  std::function<void()> onPeerOrder;
  // For tests: called before this game's digest of a turn goes out.
  std::function<void(game::GameState&)> tamper;

  // The figures: orders each way, and the delay from the host giving an
  // order to this game giving it (measured on the joining side, in µs).
  long ordersSent() const { return ordersSent_; }
  long ordersReceived() const { return ordersReceived_; }
  const std::vector<double>& delaysUs() const { return delays_; }

  // game::OrderSink: this side's applied orders go to the peer, the turn's
  // digest at every turn start.
  void applied(const game::GameState& gs, const game::Order& order) override;
  void refused(const game::GameState& gs, const game::Order& order, game::Refusal why) override;
  void playerTurnStarted(const game::GameState& gs) override;
  game::OrderSink* passesTo() const override { return next_; }
  // mission::MissionWatcher: passed on to the sink behind (the recorder).
  void setUp(std::uint64_t seed) override;
  void began() override;
  void missionEnded(const game::GameState& gs) override;
  void continued() override;

 private:
  enum class Stage { Waiting, Greeted, Started };
  void accepted();
  void connectedToHost();
  void readLines();
  void handle(const Message& m);
  void send(const Message& m);
  void pump();
  bool mayApply() const;
  void compare(int turn);
  void finish(const std::string& why, Bye tell);
  void lost();

  game::GameState& gs_;
  LinkOptions o_;
  QTcpServer* server_ = nullptr;
  QTcpSocket* socket_ = nullptr;
  std::string buffer_;
  std::string peerName_;
  Stage stage_ = Stage::Waiting;
  bool attached_ = false, ended_ = false, applying_ = false, reading_ = false;
  game::OrderSink* next_ = nullptr;  // the sink before this one (a recorder)
  std::deque<game::Order> queue_;
  // The host's view with each of side 1's orders queued, and the view of the
  // last one given: side 2's END TURN starts side 1's next turn in it on both
  // games, whatever either player looked at meanwhile.
  std::deque<game::ViewState> views_;
  game::ViewState lastView_;
  bool hasLastView_ = false;
  QTimer pumpTimer_;
  int baseLoopLevel_ = 0;
  std::map<int, std::uint64_t> mine_, theirs_;
  long ordersSent_ = 0, ordersReceived_ = 0;
  std::vector<double> delays_;
};

}  // namespace net
