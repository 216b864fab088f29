#include "net/netplay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/orders.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "mission/mission.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "game/text_encoding.h"
#include "mission/replay.h"
#include "net/session.h"

namespace net {

namespace {

Hello myHello(const game::GameState& gs, const NetOptions& o) { return {o.version, dataDigest(gs.paths.root())}; }

// Both sides say hello first; a different game, protocol, version or data
// ends it before anything is played.
void greet(Peer& peer, const Hello& mine, int waitMs) {
  peer.send(helloMessage(mine));
  Message m;
  try {
    m = peer.receive(waitMs);
  } catch (const NetError& e) {
    throw NetError(4, std::string(e.what()));
  }
  if (m.type == Message::Type::Bye && m.bye == Bye::Mismatch)
    throw NetError(4, "the peer " + peer.name() + " refuses to play: its version or data differ from this game's");
  if (m.type != Message::Type::Hello) {
    peer.leave(Bye::BadMessage, 0);
    throw NetError(4, "the peer " + peer.name() + " did not say hello first");
  }
  if (const std::string why = helloProblem(mine, m.hello); !why.empty()) {
    peer.leave(Bye::Mismatch, 0);
    throw NetError(4, "the peer " + peer.name() + " cannot play with this game: " + why);
  }
}

[[noreturn]] void peerLeft(Peer& peer, const Message& m) {
  if (m.bye == Bye::Desync) throw NetError(1, "the games differ from turn " + std::to_string(m.turn));
  if (m.bye == Bye::End) throw NetError(4, "the peer " + peer.name() + " ended the game early");
  throw NetError(4, "the peer " + peer.name() + " left the game (" + std::string(byeName(m.bye)) + ")");
}

[[noreturn]] void desync(Peer& peer, int turn) {
  peer.leave(Bye::Desync, turn);
  throw NetError(1, "the games differ from turn " + std::to_string(turn));
}

// The game a saved game holds, loaded aside: its digest, or 0 and why.
std::uint64_t loadedDigest(const game::GameState& gs, const std::string& bytes, int* record, int* difficulty,
                           std::string* problem) {
  auto scratch = std::make_unique<game::GameState>(gs);
  scratch->opponent = nullptr;
  scratch->orderSink = nullptr;
  const mission::Outcome r = mission::loadBytes(*scratch, bytes);
  if (!r.ok) {
    *problem = r.problem;
    return 0;
  }
  *record = scratch->BR_SCEN;
  *difficulty = scratch->DifficultyLevel;
  return game::StateDigest(*scratch);
}

// Both games save at the same moment of the same game, each into its own file.
void saveAt(game::GameState& gs, const NetOptions& o, NetResult& result) {
  if (o.saveAtTurn == 0 || o.saveAtTurn != gs.GVREME || o.saveFile.empty()) return;
  const game::SaveLoadResult r = game::writeSavedGameFile(gs, o.saveFile);
  if (!r.ok) result.saveProblem = r.message.empty() ? "not saved" : r.message;
}

NetResult failed(const NetError& e) {
  NetResult r;
  r.exitCode = e.exitCode;
  r.problem = e.what();
  return r;
}

}  // namespace

NetResult hostGame(game::GameState& gs, const NetOptions& o) {
  NetResult result;
  result.record = o.record;
  result.difficulty = o.difficulty;
  result.seed = o.seed;
  Start start{o.record, o.difficulty, o.seed, 0};
  if (!o.savedGame.empty()) {
    std::string why;
    start.state = loadedDigest(gs, o.savedGame, &start.record, &start.difficulty, &why);
    if (start.state == 0) {
      result.exitCode = 3;
      result.problem = "the saved game: " + why;
      return result;
    }
    result.record = start.record;
    result.difficulty = start.difficulty;
  }
  std::unique_ptr<Peer> peer;
  try {
    peer = Peer::accept(o.local, o.port, o.waitMs, o.listening);
    greet(*peer, myHello(gs, o), o.waitMs);
    peer->send(startMessage(start));
  } catch (const NetError& e) {
    return failed(e);
  }

  const std::int64_t began = monotonicMicros();
  std::size_t sentEntries = 0;
  mission::AutoplayOptions a;
  a.record = o.record;
  a.difficulty = o.difficulty;
  a.seed = o.seed;
  a.savedGame = o.savedGame;
  a.keepReplay = true;
  a.replayOut = o.replayOut;
  a.onTurn = o.onTurn;
  // Side 1's orders go out as they are given: after every action.
  a.onReplay = [&](const mission::Replay& r) {
    for (; sentEntries < r.entries.size(); ++sentEntries) {
      const mission::ReplayEntry& e = r.entries[sentEntries];
      peer->send(entryMessage(e, monotonicMicros()));
      if (e.kind == mission::ReplayEntry::Kind::Order) ++result.stats.orders;
    }
  };
  // Side 2 is the peer's: each order the opponent here decides is answered by
  // the peer's, which the rules check like any order.
  a.enemyOrder = [&](game::GameState& g, const game::Order&) {
    const Message m = peer->receive(o.silenceMs);
    if (m.type == Message::Type::Bye) peerLeft(*peer, m);
    if (m.type == Message::Type::Phase) desync(*peer, g.GVREME);  // the peer's phase ended sooner
    if (m.type != Message::Type::Order) {
      peer->leave(Bye::BadMessage, 0);
      throw NetError(4, "dropped the peer " + peer->name() + ": a message out of turn");
    }
    const engine::OrderResult res = engine::apply(g, m.order);
    if (!res) {
      peer->leave(Bye::BadMessage, 0);
      throw NetError(4, "dropped the peer " + peer->name() + ": the rules refuse its order " +
                            std::string(engine::kindName(m.order.kind)) + " unit " + std::to_string(m.order.unit) +
                            " (" + std::string(engine::refusalText(res.refusal)) + ")");
    }
    ++result.stats.orders;
  };
  a.enemyPhaseEnds = [&] {
    const Message m = peer->receive(o.silenceMs);
    if (m.type == Message::Type::Bye) peerLeft(*peer, m);
    if (m.type != Message::Type::Phase || m.turn != gs.GVREME || m.digest != game::StateDigest(gs))
      desync(*peer, gs.GVREME);
    saveAt(gs, o, result);
  };
  try {
    result.game = mission::Autoplay(gs, a);
    peer->leave(Bye::End, gs.GVREME);
  } catch (const NetError& e) {
    NetResult r = failed(e);
    r.stats = result.stats;
    return r;
  }
  result.stats.seconds = static_cast<double>(monotonicMicros() - began) / 1e6;
  result.stats.sent = peer->sent();
  result.stats.received = peer->received();
  if (!result.game.ok) {
    result.exitCode = result.game.failure.rfind("data: ", 0) == 0 ? 3 : 2;
    result.problem = result.game.failure;
  }
  return result;
}

NetResult joinGame(game::GameState& gs, const NetOptions& o) {
  NetResult result;
  std::unique_ptr<Peer> peer;
  Start start;
  try {
    peer = Peer::connect(o.host, o.port, std::min(o.waitMs, 15000));
    greet(*peer, myHello(gs, o), o.waitMs);
    const Message m = peer->receive(o.waitMs);
    if (m.type == Message::Type::Bye) peerLeft(*peer, m);
    if (m.type != Message::Type::Start) {
      peer->leave(Bye::BadMessage, 0);
      throw NetError(4, "dropped the peer " + peer->name() + ": no start after the hello");
    }
    start = m.start;
    // A resumed game: the host's saved game and this one's must be the same game.
    if (start.state == 0 && !o.savedGame.empty()) {
      peer->leave(Bye::Mismatch, 0);
      throw NetError(4, "the host " + peer->name() + " starts a new mission; this game was to resume a saved one");
    }
    if (start.state != 0) {
      if (o.savedGame.empty()) {
        peer->leave(Bye::Mismatch, 0);
        throw NetError(4, "the host " + peer->name() + " resumes a saved game: join with the same game loaded");
      }
      std::string why;
      int record = 0, difficulty = 0;
      const std::uint64_t mine = loadedDigest(gs, o.savedGame, &record, &difficulty, &why);
      if (mine != start.state) {
        peer->leave(Bye::Mismatch, 0);
        throw NetError(4, mine == 0 ? "the saved game: " + why
                                    : "the saved games differ (the host's " + game::digestText(start.state) +
                                          ", this one's " + game::digestText(mine) + ")");
      }
    }
  } catch (const NetError& e) {
    return failed(e);
  }
  result.record = start.record;
  result.difficulty = start.difficulty;
  result.seed = start.seed;

  mission::Replay live;
  live.start.record = start.record;
  live.start.difficulty = start.difficulty;
  live.start.seed = start.seed;
  live.start.savedGame = start.state != 0 ? o.savedGame : std::string();
  mission::Replay kept = live;
  try {
    kept.start.title = game::latin1ToUtf8(game::ScenarioTitle(gs, start.record));
  } catch (const game::DataFileError&) {
    // playReplay names the missing record
  }
  const std::int64_t began = monotonicMicros();
  std::vector<double> delays;
  bool ended = false;
  mission::ReplayOptions ro;
  ro.onTurn = o.onTurn;
  ro.more = [&](mission::Replay& r) {
    if (ended) return false;
    const Message m = peer->receive(o.silenceMs);
    if (m.type == Message::Type::Bye) {
      if (m.bye == Bye::End) {
        ended = true;
        return false;
      }
      peerLeft(*peer, m);
    }
    if (m.type != Message::Type::Entry) {
      peer->leave(Bye::BadMessage, 0);
      throw NetError(4, "dropped the peer " + peer->name() + ": a message out of turn");
    }
    r.entries.push_back(m.entry);
    kept.entries.push_back(m.entry);
    if (m.entry.kind == mission::ReplayEntry::Kind::Order) {
      ++result.stats.orders;
      delays.push_back(static_cast<double>(monotonicMicros() - m.sent));
    }
    return true;
  };
  ro.enemyOrder = [&](const game::Order& order) {
    peer->send(orderMessage(order));
    ++result.stats.orders;
  };
  ro.enemyPhaseEnds = [&] {
    if (o.tamper) o.tamper(gs);
    peer->send(phaseMessage(gs.GVREME, game::StateDigest(gs)));
    saveAt(gs, o, result);
  };
  try {
    result.game = mission::playReplay(gs, live, ro);
    if (!result.game.ok) {
      // The host's turn digest parted from this game's.
      if (result.game.failure.find("parts from the recorded one") != std::string::npos ||
          result.game.failure.find("otherwise than recorded") != std::string::npos)
        desync(*peer, result.game.failedTurn);
      // An order or a purchase of the host's that the rules here refuse came from the peer.
      if (result.game.failure.find("the rules refuse") != std::string::npos) {
        peer->leave(Bye::BadMessage, 0);
        throw NetError(4, "dropped the peer " + peer->name() + ": " + result.game.failure);
      }
      peer->leave(Bye::Left, gs.GVREME);
      result.exitCode = result.game.failure.rfind("data: ", 0) == 0 ? 3 : 2;
      result.problem = result.game.failure;
    } else if (!ended) {
      // The final entry came; the host's goodbye follows.
      const Message m = peer->receive(o.silenceMs);
      if (m.type != Message::Type::Bye || m.bye != Bye::End) {
        if (m.type == Message::Type::Bye) peerLeft(*peer, m);
        peer->leave(Bye::BadMessage, 0);
        throw NetError(4, "dropped the peer " + peer->name() + ": a message after the game's end");
      }
    }
  } catch (const NetError& e) {
    NetResult r = failed(e);
    r.record = result.record;
    r.stats = result.stats;
    return r;
  }
  result.stats.seconds = static_cast<double>(monotonicMicros() - began) / 1e6;
  result.stats.sent = peer->sent();
  result.stats.received = peer->received();
  if (!o.replayOut.empty() && !mission::writeReplay(o.replayOut, kept, &result.game.replayProblem) &&
      result.game.replayProblem.empty())
    result.game.replayProblem = "not written";
  if (!delays.empty()) {
    std::sort(delays.begin(), delays.end());
    result.stats.delayMedianUs = delays[delays.size() / 2];
    result.stats.delayMaxUs = delays.back();
  }
  return result;
}

}  // namespace net
