#include "net/live_link.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "engine/orders.h"
#include "game/game_state.h"
#include "game/state_digest.h"
#include "mission/mission.h"
#include "net/session.h"

#include <memory>

namespace net {

namespace {

std::string linkPeerName(const QTcpSocket& s) {
  QHostAddress a = s.peerAddress();
  bool v4 = false;
  const quint32 ip4 = a.toIPv4Address(&v4);
  if (v4) a = QHostAddress(ip4);
  return a.toString().toStdString() + ":" + std::to_string(s.peerPort());
}

// Side 2's orders the window's person gives: its unit's action, aimed shots,
// holding fire, a repair and END TURN.
bool side2OrderKind(game::OrderKind k) {
  using K = game::OrderKind;
  return k == K::Act || k == K::Fire || k == K::HoldFire || k == K::Repair || k == K::EndTurn;
}

}  // namespace

LiveLink::LiveLink(game::GameState& gs, LinkOptions o) : gs_(gs), o_(std::move(o)) {
  pumpTimer_.setSingleShot(true);
  connect(&pumpTimer_, &QTimer::timeout, this, &LiveLink::pump);
}

LiveLink::~LiveLink() {
  detach();
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
  }
}

std::uint64_t savedGameDigest(const game::GameState& gs, const std::string& bytes, int* record, int* difficulty,
                              std::string* problem) {
  auto scratch = std::make_unique<game::GameState>(gs);
  scratch->opponent = nullptr;
  scratch->orderSink = nullptr;
  const mission::Outcome r = mission::loadBytes(*scratch, bytes);
  if (!r.ok) {
    if (problem) *problem = r.problem;
    return 0;
  }
  if (record) *record = scratch->BR_SCEN;
  if (difficulty) *difficulty = scratch->DifficultyLevel;
  return game::StateDigest(*scratch);
}

bool LiveLink::open(std::string* problem) {
  if (o_.host && !o_.savedGame.empty()) {
    std::string why;
    o_.start.state = savedGameDigest(gs_, o_.savedGame, &o_.start.record, &o_.start.difficulty, &why);
    if (o_.start.state == 0) {
      if (problem) *problem = "the saved game: " + why;
      return false;
    }
  }
  if (o_.host) {
    server_ = new QTcpServer(this);
    server_->setMaxPendingConnections(1);
    if (!server_->listen(o_.local ? QHostAddress::LocalHost : QHostAddress::Any, static_cast<quint16>(o_.port))) {
      if (problem)
        *problem = "cannot listen on port " + std::to_string(o_.port) + ": " + server_->errorString().toStdString();
      return false;
    }
    connect(server_, &QTcpServer::newConnection, this, &LiveLink::accepted);
    return true;
  }
  socket_ = new QTcpSocket(this);
  connect(socket_, &QTcpSocket::connected, this, &LiveLink::connectedToHost);
  connect(socket_, &QTcpSocket::readyRead, this, &LiveLink::readLines);
  connect(socket_, &QTcpSocket::disconnected, this, &LiveLink::lost);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    if (stage_ == Stage::Waiting && !ended_)
      finish("cannot reach " + o_.address + ":" + std::to_string(o_.port) + ": " + socket_->errorString().toStdString(),
             Bye::Left);
    else
      lost();
  });
  socket_->connectToHost(QString::fromStdString(o_.address), static_cast<quint16>(o_.port));
  return true;
}

int LiveLink::port() const {
  if (server_ && server_->isListening()) return server_->serverPort();
  return o_.port;
}

void LiveLink::accepted() {
  QTcpSocket* s = server_->nextPendingConnection();
  if (!s) return;
  // One peer a game: nobody else gets in.
  server_->close();
  socket_ = s;
  socket_->setParent(this);
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  peerName_ = linkPeerName(*socket_);
  connect(socket_, &QTcpSocket::readyRead, this, &LiveLink::readLines);
  connect(socket_, &QTcpSocket::disconnected, this, &LiveLink::lost);
  send(helloMessage({o_.version, dataDigest(gs_.paths.root())}));
  readLines();
}

void LiveLink::connectedToHost() {
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  peerName_ = linkPeerName(*socket_);
  send(helloMessage({o_.version, dataDigest(gs_.paths.root())}));
}

void LiveLink::send(const Message& m) {
  if (!socket_ || ended_ || socket_->state() != QAbstractSocket::ConnectedState) return;
  const std::string line = messageLine(m);
  socket_->write(line.data(), static_cast<qint64>(line.size()));
  socket_->flush();
}

void LiveLink::readLines() {
  // A message handled may start the mission, whose pauses run the event loop
  // again: the lines that come meanwhile wait for this loop.
  if (reading_ || !socket_) return;
  reading_ = true;
  while (!ended_) {
    const std::size_t nl = buffer_.find('\n');
    if (nl == std::string::npos) {
      if (buffer_.size() > kMaxLine) {
        finish("dropped the peer " + peerName_ + ": a message longer than " + std::to_string(kMaxLine) + " bytes",
               Bye::BadMessage);
        break;
      }
      if (socket_->bytesAvailable() <= 0) break;
      // Never more than one line's worth beyond the limit in memory.
      const QByteArray more = socket_->read(static_cast<qint64>(kMaxLine + 2 - buffer_.size()));
      buffer_.append(more.constData(), static_cast<std::size_t>(more.size()));
      continue;
    }
    std::string line = buffer_.substr(0, nl);
    buffer_.erase(0, nl + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string why;
    const auto m = parseMessage(line, &why);
    if (!m) {
      finish("dropped the peer " + peerName_ + ": " + why, Bye::BadMessage);
      break;
    }
    handle(*m);
  }
  reading_ = false;
}

void LiveLink::handle(const Message& m) {
  using T = Message::Type;
  if (m.type == T::Bye) {
    if (m.bye == Bye::Desync) return finish("the games differ from turn " + std::to_string(m.turn), Bye::End);
    if (m.bye == Bye::Mismatch)
      return finish("the peer " + peerName_ + " refuses to play: its version, data or saved game differ from this game's",
                    Bye::End);
    if (m.bye == Bye::End) return finish("the other admiral " + peerName_ + " left the game", Bye::End);
    return finish("the peer " + peerName_ + " left the game (" + std::string(byeName(m.bye)) + ")", Bye::End);
  }
  if (stage_ == Stage::Waiting) {
    if (m.type != T::Hello) return finish("the peer " + peerName_ + " did not say hello first", Bye::BadMessage);
    if (const std::string why = helloProblem({o_.version, dataDigest(gs_.paths.root())}, m.hello); !why.empty())
      return finish("the peer " + peerName_ + " cannot play with this game: " + why, Bye::Mismatch);
    stage_ = Stage::Greeted;
    if (o_.host) {
      send(startMessage(o_.start));
      stage_ = Stage::Started;
      if (onStart) onStart(o_.start);
    }
    return;
  }
  if (stage_ == Stage::Greeted) {
    if (m.type != T::Start || o_.host) return finish("dropped the peer " + peerName_ + ": no start", Bye::BadMessage);
    // A resumed game: the host's saved game and this one's must be the same game.
    if (m.start.state == 0 && !o_.savedGame.empty())
      return finish("the host " + peerName_ + " starts a new mission; this game was to resume a saved one",
                    Bye::Mismatch);
    if (m.start.state != 0) {
      if (o_.savedGame.empty())
        return finish("the host " + peerName_ + " resumes a saved game: join with the same game loaded",
                      Bye::Mismatch);
      std::string why;
      const std::uint64_t mine = savedGameDigest(gs_, o_.savedGame, nullptr, nullptr, &why);
      if (mine != m.start.state)
        return finish(mine == 0 ? "the saved game: " + why
                                : "the saved games differ (the host's " + game::digestText(m.start.state) +
                                      ", this one's " + game::digestText(mine) + ")",
                      Bye::Mismatch);
    }
    stage_ = Stage::Started;
    o_.start = m.start;
    if (onStart) onStart(m.start);
    return;
  }
  switch (m.type) {
    case T::Phase:
      theirs_[m.turn] = m.digest;
      compare(m.turn);
      return;
    case T::Entry:
      // The host's stream: side 1's orders only.
      if (o_.host || m.entry.kind != mission::ReplayEntry::Kind::Order)
        return finish("dropped the peer " + peerName_ + ": a message out of turn", Bye::BadMessage);
      delays_.push_back(static_cast<double>(monotonicMicros() - m.sent));
      queue_.push_back(m.entry.order);
      {
        // The view the order was given in travels with it.
        game::ViewState v = gs_.view;
        if (m.hasView) {
          v.ViewOriginX = m.viewX;
          v.ViewOriginY = m.viewY;
          v.ViewCells = m.viewCells;
          v.kind = m.viewKind == 0 ? game::ViewKind::Tactical : game::ViewKind::Strategic;
        } else if (m.entry.order.kind == game::OrderKind::SelectArea) {
          v.ViewOriginX = m.entry.viewX;
          v.ViewOriginY = m.entry.viewY;
        }
        views_.push_back(v);
      }
      break;
    case T::Order:
      if (!o_.host || !side2OrderKind(m.order.kind))
        return finish("dropped the peer " + peerName_ + ": a message out of turn", Bye::BadMessage);
      queue_.push_back(m.order);
      break;
    default:
      return finish("dropped the peer " + peerName_ + ": a message out of turn", Bye::BadMessage);
  }
  ++ordersReceived_;
  if (!pumpTimer_.isActive()) pumpTimer_.start(0);
}

bool LiveLink::betweenOrders() const {
  // A pause or a box of the rules runs an event loop inside an order.
  return !applying_ && QThread::currentThread()->loopLevel() <= baseLoopLevel_;
}

bool LiveLink::mayApply() const {
  if (!attached_ || ended_ || !betweenOrders()) return false;
  return !rulesIdle || rulesIdle();
}

void LiveLink::pump() {
  if (queue_.empty() || ended_) return;
  if (!mayApply()) {
    pumpTimer_.start(15);
    return;
  }
  const game::Order o = queue_.front();
  queue_.pop_front();
  if (o.side == game::kSide1 && !views_.empty()) {
    const game::ViewState v = views_.front();
    views_.pop_front();
    gs_.view.ViewOriginX = v.ViewOriginX;
    gs_.view.ViewOriginY = v.ViewOriginY;
    gs_.view.ViewCells = v.ViewCells;
    gs_.view.kind = v.kind;
  }
  applying_ = true;
  auto done = [this, o](engine::OrderResult r) {
    applying_ = false;
    if (ended_) return;
    if (!r) {
      finish("dropped the peer " + peerName_ + ": the rules refuse its order " + std::string(engine::kindName(o.kind)) +
                 " unit " + std::to_string(o.unit) + " (" + std::string(engine::refusalText(r.refusal)) + ")",
             Bye::BadMessage);
      return;
    }
    if (onPeerOrder) onPeerOrder();
    if (!queue_.empty()) pumpTimer_.start(0);
  };
  if (give)
    give(o, done);
  else
    done(mission::give(gs_, o));
}

void LiveLink::attach() {
  if (attached_) return;
  attached_ = true;
  baseLoopLevel_ = QThread::currentThread()->loopLevel();
  next_ = gs_.orderSink;
  gs_.orderSink = this;
  if (!queue_.empty()) pumpTimer_.start(0);
}

void LiveLink::detach() {
  if (!attached_) return;
  attached_ = false;
  pumpTimer_.stop();
  queue_.clear();
  if (gs_.orderSink == this) gs_.orderSink = next_;
}

void LiveLink::applied(const game::GameState& gs, const game::Order& order) {
  if (order.side == game::kSide1) {
    lastView_ = gs.view;
    hasLastView_ = true;
  } else if (order.kind == game::OrderKind::EndTurn && hasLastView_) {
    // Side 1's next turn chooses its first unit by the view: both games take side 1's last.
    gs_.view.ViewOriginX = lastView_.ViewOriginX;
    gs_.view.ViewOriginY = lastView_.ViewOriginY;
    gs_.view.ViewCells = lastView_.ViewCells;
    gs_.view.kind = lastView_.kind;
  }
  if (next_) next_->applied(gs, order);
  if (ended_ || applying_ || order.side != side()) return;
  if (o_.host) {
    mission::ReplayEntry e;
    e.kind = mission::ReplayEntry::Kind::Order;
    e.order = order;
    if (order.kind == game::OrderKind::SelectArea) {
      e.viewX = gs.view.ViewOriginX;
      e.viewY = gs.view.ViewOriginY;
    }
    Message m = entryMessage(e, monotonicMicros());
    m.hasView = true;
    m.viewX = gs.view.ViewOriginX;
    m.viewY = gs.view.ViewOriginY;
    m.viewCells = gs.view.ViewCells;
    m.viewKind = gs.view.kind == game::ViewKind::Tactical ? 0 : 1;
    send(m);
  } else {
    send(orderMessage(order));
  }
  ++ordersSent_;
}

void LiveLink::refused(const game::GameState& gs, const game::Order& order, game::Refusal why) {
  if (next_) next_->refused(gs, order, why);
}

void LiveLink::playerTurnStarted(const game::GameState& gs) {
  if (next_) next_->playerTurnStarted(gs);
  if (ended_) return;
  if (tamper) tamper(gs_);
  mine_[gs.GVREME] = game::StateDigest(gs);
  send(phaseMessage(gs.GVREME, mine_[gs.GVREME]));
  compare(gs.GVREME);
}

namespace {
mission::MissionWatcher* watcherBehind(game::OrderSink* s) { return dynamic_cast<mission::MissionWatcher*>(s); }
}  // namespace

void LiveLink::setUp(std::uint64_t seed) {
  if (auto* w = watcherBehind(next_)) w->setUp(seed);
}
void LiveLink::began() {
  if (auto* w = watcherBehind(next_)) w->began();
}
void LiveLink::missionEnded(const game::GameState& gs) {
  if (auto* w = watcherBehind(next_)) w->missionEnded(gs);
}
void LiveLink::continued() {
  if (auto* w = watcherBehind(next_)) w->continued();
}

void LiveLink::compare(int turn) {
  const auto a = mine_.find(turn), b = theirs_.find(turn);
  if (a == mine_.end() || b == theirs_.end()) return;
  if (a->second != b->second) return finish("the games differ from turn " + std::to_string(turn), Bye::Desync);
  mine_.erase(mine_.begin(), std::next(a));
  theirs_.erase(theirs_.begin(), std::next(b));
}

void LiveLink::leave(Bye why) {
  if (ended_) return;
  send(byeMessage(why, gs_.GVREME));
  ended_ = true;
  queue_.clear();
  if (socket_) socket_->disconnectFromHost();
}

void LiveLink::lost() {
  if (ended_) return;
  finish(stage_ == Stage::Waiting && !o_.host
             ? "cannot reach " + o_.address + ":" + std::to_string(o_.port)
             : "lost the connection to " + (peerName_.empty() ? std::string("the peer") : peerName_),
         Bye::End);
}

void LiveLink::finish(const std::string& why, Bye tell) {
  if (ended_) return;
  // A peer that said goodbye, or is gone, needs no word back.
  if (tell != Bye::End) send(byeMessage(tell, gs_.GVREME));
  ended_ = true;
  queue_.clear();
  views_.clear();
  if (socket_) socket_->disconnectFromHost();
  if (onEnd) onEnd(why);
}

}  // namespace net
