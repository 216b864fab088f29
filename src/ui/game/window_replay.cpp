#include "ui/app/tr.h"
#include "ui/game/window_replay.h"

#include <QApplication>
#include <algorithm>
#include <memory>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>

#include "engine/orders.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "game/text_encoding.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "mission/mission.h"
#include "ui/app/rules_runner.h"
#include "ui/app/waits.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/turn_report_window.h"

namespace ui {

namespace {
// The pause between two orders, as a player's clicks come.
constexpr int kOrderPause = 350;

QString refusal(const game::GameState& gs, const mission::ReplayEntry& e, const engine::OrderResult& res) {
  return QString(Text::tr("Turn %1, line %2: the rules refuse the order %3 (%4)."))
      .arg(gs.GVREME)
      .arg(e.line)
      .arg(QString::fromStdString(mission::describe(e.order)),
           QString::fromUtf8(engine::refusalText(res.refusal).data(),
                             static_cast<int>(engine::refusalText(res.refusal).size())));
}
}  // namespace

WindowReplay::WindowReplay(game::GameState& gs, GameWindow& window, mission::Replay replay)
    : gs_(gs), window_(window), replay_(std::move(replay)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &WindowReplay::step);
}

WindowReplay::~WindowReplay() {
  qApp->removeEventFilter(this);
  if (window_.revealAll()) window_.setRevealAll(false);
  delete banner_;
  if (swallowing_) InputSwallower::instance().pop();
  if (!finished_) TurnReport::autoClose() = false;
}

bool WindowReplay::start(QString* problem) {
  playback_.emplace();
  auto catalogueTitle = [this] {
    try {
      return game::latin1ToUtf8(game::ScenarioTitle(gs_, replay_.start.record));
    } catch (const game::DataFileError&) {
      return std::string();
    }
  };
  const mission::Outcome started = mission::startReplayed(gs_, replay_.start);
  if (!replay_.start.savedGame.empty()) window_.setFirstRepaint(true);
  if (!started.ok) {
    if (problem) *problem = QString::fromStdString(started.problem);
    // Its saved game refused, or a scenario this catalogue lacks: the file is
    // refused; otherwise the data folder's files could not be read.
    refusedFile_ = !replay_.start.savedGame.empty() || catalogueTitle() != replay_.start.title;
    return false;
  }
  if (catalogueTitle() != replay_.start.title) {
    if (problem)
      *problem = QString("This replay is of %1, which this catalogue does not hold.")
                     .arg(QString::fromStdString(mission::excerpt(replay_.start.title)));
    refusedFile_ = true;
    return false;
  }
  // The player watches: clicks and keys go nowhere, reports close themselves.
  InputSwallower::instance().push();
  swallowing_ = true;
  TurnReport::autoClose() = true;
  // The viewer's keys come before the swallower, which would eat them.
  qApp->installEventFilter(this);
  banner_ = new QLabel(&window_);
  banner_->setObjectName("replayBanner");
  banner_->setStyleSheet(
      "QLabel { color: #ffd84a; background: rgba(0, 0, 0, 150); padding: 2px 6px; font: bold 13px; }");
  banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  banner_->move(6, 6);
  banner_->show();
  updateBanner();
  timer_.start(0);
  return true;
}

void WindowReplay::stop(const QString& why) {
  if (finished_) return;
  finished_ = true;
  stopReason_ = why;
  timer_.stop();
  // The owner's box about a failure, or the end-of-mission screen, takes clicks again.
  if (swallowing_) InputSwallower::instance().pop();
  swallowing_ = false;
  TurnReport::autoClose() = false;
  qApp->removeEventFilter(this);
  if (banner_) banner_->hide();
  // The game after a replay is the player's again, seen as he sees it.
  if (window_.revealAll()) window_.setRevealAll(false);
  if (onStopped) onStopped(why);
}

// The pointer goes where the player's mouse gave the order, when it is in view.
void WindowReplay::point(int x, int y) {
  if (x == 0 || gs_.view.kind != game::ViewKind::Tactical) return;
  const int cx = x - gs_.view.ViewOriginX, cy = y - gs_.view.ViewOriginY;
  if (cx < 1 || cy < 1 || cx > gs_.view.ViewCells || cy > gs_.view.ViewCells) return;
  QCursor::setPos(window_.view().mapToGlobal(QPoint((cx - 1) * 42 + 21, (cy - 1) * 42 + 21)));
}

void WindowReplay::playOrder(const mission::ReplayEntry& e) {
  if (e.order.kind == game::OrderKind::SelectArea) {
    gs_.view.ViewOriginX = e.viewX;
    gs_.view.ViewOriginY = e.viewY;
  }
  point(e.order.x, e.order.y);
  // The rules pause and report as in the game; the next step comes once they are through.
  rulesRunner().give(gs_, e.order, [this, e](engine::OrderResult res) {
    busy_ = false;
    if (finished_) return;
    if (!res) {
      stop(refusal(gs_, e, res));
      return;
    }
    // A fire phase stops the order; the file's next Fire orders are its shots.
    mission::holdFireUnlessRecorded(gs_, replay_, next_);
    window_.repaintAll();
    schedule(true);
  });
}

bool WindowReplay::playEntry(const mission::ReplayEntry& e) {
  using K = mission::ReplayEntry::Kind;
  switch (e.kind) {
    case K::Begin:
      window_.activateForMission();
      return true;
    case K::Order:
      playOrder(e);
      return false;
    case K::Purchase:
      if (const int cls = mission::replayPurchase(gs_, e.purchase)) {
        stop(QString(Text::tr("Turn %1: the rules refuse to buy a unit of class %2.")).arg(gs_.GVREME).arg(cls));
        return false;
      }
      window_.repaintAll();
      return true;
    case K::Turn:
      if (gs_.GVREME != e.turn || game::StateDigest(gs_) != e.digest) {
        stop(QString(Text::tr("Turn %1: the game parts from the recorded one (digest %2, recorded %3)."))
                 .arg(e.turn)
                 .arg(QString::fromStdString(game::StateDigestText(gs_)),
                      QString::fromStdString(game::digestText(e.digest))));
        return false;
      }
      return true;
    case K::MissionEnd:
      if (!gs_.MissionOver || game::StateDigest(gs_) != e.digest) {
        stop(QString(Text::tr("Turn %1: the mission ends otherwise than recorded.")).arg(e.turn));
        return false;
      }
      missionEnd_ = true;
      stop(QString());
      return false;
    case K::Continue:
    case K::SetUp:
    case K::Final:
      // The end-of-mission screen takes over; a campaign's later missions are replayed headless.
      stop(QString());
      return false;
  }
  return true;
}

namespace {
constexpr double kSpeeds[] = {1, 2, 4, 8, 0};  // 0: instant
}  // namespace

QString WindowReplay::bannerText() const {
  QString text = QString("REPLAY  TURN %1").arg(gs_.GVREME);
  if (window_.revealAll()) text += "  ALL REVEALED";
  if (paused_) return text + "  PAUSED";
  if (speed_ == 4) return text + "  INSTANT";
  return speed_ > 0 ? text + QString("  x%1").arg(kSpeeds[speed_]) : text;
}

void WindowReplay::toggleRevealAll() {
  if (finished_) return;
  window_.setRevealAll(!window_.revealAll());
  updateBanner();
}

void WindowReplay::updateBanner() {
  if (!banner_) return;
  banner_->setText(bannerText());
  banner_->adjustSize();
  banner_->raise();
}

void WindowReplay::setPaused(bool on) {
  if (finished_) return;
  paused_ = on;
  toTurn_ = -1;
  if (on)
    timer_.stop();
  else if (!busy_)
    timer_.start(0);
  updateBanner();
}

void WindowReplay::stepOrder() {
  if (finished_ || busy_) return;
  paused_ = true;
  timer_.stop();
  step();
}

void WindowReplay::stepTurn() {
  if (finished_) return;
  toTurn_ = gs_.GVREME + 1;
  paused_ = false;
  if (!busy_) timer_.start(0);
  updateBanner();
}

void WindowReplay::seekTo(std::size_t index) {
  if (finished_ || busy_) return;
  // Not before the mission shown: its first entry after its Begin.
  std::size_t begin = 0;
  for (std::size_t i = 0; i < next_ && i < replay_.entries.size(); ++i)
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Begin) begin = i + 1;
  index = std::max(index, begin);
  if (index >= next_) return;
  auto scratch = std::make_unique<game::GameState>();
  scratch->paths = gs_.paths;
  game::ResetMission(*scratch);
  game::ResetGame(*scratch);
  mission::ReplayOptions o;
  o.checkInvariants = false;
  o.turnDigests = false;
  o.stopBefore = index;
  const mission::AutoplayResult played = mission::playReplay(*scratch, replay_, o);
  if (!played.ok) {
    stop(QString::fromStdString(mission::excerpt(played.failure, 200)));
    return;
  }
  // The window's own watchers stay; the game is the one played to that point.
  game::Frontend* frontend = gs_.frontend;
  game::Opponent* opponent = gs_.opponent;
  game::OrderSink* sink = gs_.orderSink;
  auto onTurn = gs_.onPlayerTurn;
  gs_ = *scratch;
  gs_.frontend = frontend;
  gs_.opponent = opponent;
  gs_.orderSink = sink;
  gs_.onPlayerTurn = onTurn;
  next_ = index;
  paused_ = true;
  toTurn_ = -1;
  timer_.stop();
  window_.repaintAll();
  updateBanner();
}

void WindowReplay::backOrder() {
  if (next_ == 0) return;
  // The entry before the last order played (marks and purchases go with it).
  std::size_t i = next_ - 1;
  while (i > 0 && replay_.entries[i].kind != mission::ReplayEntry::Kind::Order) --i;
  seekTo(i);
}

void WindowReplay::backTurn() {
  // The start of this turn, or of the turn before when already at its start.
  std::size_t target = 0;
  for (std::size_t i = 0; i + 1 < next_ && i < replay_.entries.size(); ++i)
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Turn) target = i;
  if (target + 1 >= next_) {
    std::size_t before = 0;
    for (std::size_t i = 0; i < target; ++i)
      if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Turn) before = i;
    target = before;
  }
  seekTo(target);
}

void WindowReplay::backToStart() {
  std::size_t first = 0;
  for (std::size_t i = 0; i < next_ && i < replay_.entries.size(); ++i) {
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Begin) first = 0;
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Turn && first == 0) first = i;
  }
  seekTo(first);
}

void WindowReplay::setSpeed(int index) {
  speed_ = std::clamp(index, 0, 4);
  updateBanner();
}

bool WindowReplay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || finished_) return QObject::eventFilter(watched, event);
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Space:
      setPaused(!paused_);
      return true;
    case Qt::Key_Right:
      stepOrder();
      return true;
    case Qt::Key_PageDown:
      stepTurn();
      return true;
    case Qt::Key_Left:
      backOrder();
      return true;
    case Qt::Key_PageUp:
      backTurn();
      return true;
    case Qt::Key_Home:
      backToStart();
      return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      setSpeed(speed_ + 1);
      return true;
    case Qt::Key_Minus:
      setSpeed(speed_ - 1);
      return true;
    case Qt::Key_V:
      toggleRevealAll();
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

void WindowReplay::schedule(bool afterOrder) {
  updateBanner();
  // Page Down stops at the first order of the next turn.
  if (toTurn_ >= 0 && next_ < replay_.entries.size()) {
    const mission::ReplayEntry& e = replay_.entries[next_];
    if (e.kind == mission::ReplayEntry::Kind::Turn && e.turn >= toTurn_) {
      toTurn_ = -1;
      paused_ = true;
      updateBanner();
    }
  }
  if (paused_) return;
  const double factor = kSpeeds[speed_];
  const bool instant = factor == 0 || toTurn_ >= 0;
  timer_.start(afterOrder && !instant ? static_cast<int>(kOrderPause / (waitSpeed() * factor)) : 0);
}

void WindowReplay::step() {
  if (finished_ || busy_) return;
  if (quitting()) {
    stop(QString());
    return;
  }
  if (next_ >= replay_.entries.size()) {
    stop(QString());
    return;
  }
  // The mission's opening may still be pausing.
  if (rulesRunner().busy()) {
    timer_.start(10);
    return;
  }
  busy_ = true;
  const mission::ReplayEntry& e = replay_.entries[next_++];
  if (e.kind == mission::ReplayEntry::Kind::Order) {
    playOrder(e);
    return;
  }
  const bool goOn = playEntry(e);
  busy_ = false;
  if (!goOn || finished_) return;
  schedule(e.kind == mission::ReplayEntry::Kind::Order);
}

}  // namespace ui
