#include "ui/app/tr.h"
#include "ui/game/window_replay.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "engine/orders.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "game/text_encoding.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "mission/mission.h"
#include "ui/app/rules_runner.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"
#include "ui/chart/chart_window.h"
#include "ui/game/cell_painter.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/side_panels.h"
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
// The game's pause factor at the instant speed: every pause returns at once.
constexpr double kInstantWaits = 1e6;
constexpr double kSpeeds[] = {1, 2, 4, 8, 0};  // 0: instant
}  // namespace

// Over the map: the pointer on the cell of the last order given there and
// the order's frame around that cell, as the player's click left them.
class ClickMark : public QWidget {
 public:
  explicit ClickMark(QWidget* map) : QWidget(map) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(map->rect());
    hide();
  }
  void at(QPoint cell, QPoint mapCell) {
    cell_ = cell;
    mapCell_ = mapCell;
    setVisible(cell.x() > 0);
    if (isVisible()) raise();
    update();
  }
  QPoint mapCell() const { return isVisible() ? mapCell_ : QPoint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (cell_.x() <= 0) return;
    QPainter p(this);
    const QRect frame((cell_.x() - 1) * kCell, (cell_.y() - 1) * kCell, kCell, kCell);
    const QColor yellow(255, 216, 74);
    p.fillRect(frame.left(), frame.top(), kCell, 2, yellow);
    p.fillRect(frame.left(), frame.bottom() - 1, kCell, 2, yellow);
    p.fillRect(frame.left(), frame.top(), 2, kCell, yellow);
    p.fillRect(frame.right() - 1, frame.top(), 2, kCell, yellow);
    p.setRenderHint(QPainter::Antialiasing);
    // An arrow pointer with its tip on the cell's middle.
    const QPointF tip = QRectF(frame).center();
    const QPointF arrow[] = {tip,
                             tip + QPointF(0, 17),
                             tip + QPointF(4, 13),
                             tip + QPointF(7, 20),
                             tip + QPointF(10, 18.5),
                             tip + QPointF(7, 12),
                             tip + QPointF(12.5, 12)};
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, 7);
  }

 private:
  QPoint cell_, mapCell_;
};

WindowReplay::WindowReplay(game::GameState& gs, GameWindow& window, mission::Replay replay)
    : gs_(gs), window_(window), replay_(std::move(replay)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &WindowReplay::step);
}

WindowReplay::~WindowReplay() {
  if (hooked_) replayChartHook() = {};
  qApp->removeEventFilter(this);
  restoreSpeed();
  if (chart_) chart_->deleteLater();
  if (view_ != View::Player) applyView(View::Player);
  delete banner_;
  delete bar_;
  delete mark_;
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
      *problem = Text::tr("This replay is of %1, which this catalogue does not hold.")
                     .arg(QString::fromStdString(mission::excerpt(replay_.start.title)));
    refusedFile_ = true;
    return false;
  }
  banner_ = new QLabel(&window_);
  banner_->setObjectName("replayBanner");
  banner_->setStyleSheet(
      "QLabel { color: #ffd84a; background: rgba(0, 0, 0, 150); padding: 2px 6px; font: bold 13px; }");
  banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  banner_->move(6, 6);
  mark_ = new ClickMark(&window_.view());
  buildBar();
  take();
  replayChartHook() = {[this] { return chartOfReplay(gs_, replay_); },
                       [this](const mission::ChartEvent& e) { jumpTo(e.entry); }};
  hooked_ = true;
  timer_.start(0);
  return true;
}

void WindowReplay::jumpTo(std::size_t entry) {
  if (finished_) {
    reopenAt(entry);
    return;
  }
  seekAfterEntry(entry);
}

// The viewer takes the window: the player watches, clicks and keys go
// nowhere but to the viewer's own controls, reports close themselves.
void WindowReplay::take() {
  InputSwallower::instance().push();
  swallowing_ = true;
  TurnReport::autoClose() = true;
  // The viewer's keys and its bar come before the swallower, which would eat them.
  qApp->installEventFilter(this);
  applySpeed();
  banner_->show();
  bar_->show();
  bar_->raise();
  updateBanner();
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
  restoreSpeed();
  if (banner_) banner_->hide();
  if (bar_) bar_->hide();
  if (mark_) mark_->at({}, {});
  if (chart_) chart_->close();
  // The game after a replay is the player's again, seen as he sees it.
  if (view_ != View::Player) applyView(View::Player);
  if (onStopped) onStopped(why);
}

// The pointer and the order's frame go where the player's mouse gave the
// order, when it is in view. The real pointer stays the watcher's own.
void WindowReplay::point(int x, int y) {
  if (!mark_) return;
  if (x == 0 || gs_.view.kind != game::ViewKind::Tactical) {
    mark_->at({}, {});
    return;
  }
  const int cx = x - gs_.view.ViewOriginX, cy = y - gs_.view.ViewOriginY;
  if (cx < 1 || cy < 1 || cx > gs_.view.ViewCells || cy > gs_.view.ViewCells) {
    mark_->at({}, {});
    return;
  }
  mark_->at(QPoint(cx, cy), QPoint(x, y));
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
QPoint WindowReplay::clickedCell() const { return mark_ ? mark_->mapCell() : QPoint(); }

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

QString WindowReplay::bannerText() const {
  QString text = QString("REPLAY  TURN %1").arg(gs_.GVREME);
  if (view_ == View::Revealed) text += "  ALL REVEALED";
  if (view_ == View::Computer) text += "  COMPUTER'S VIEW";
  if (paused_) return text + "  PAUSED";
  if (speed_ == 4) return text + "  INSTANT";
  return speed_ > 0 ? text + QString("  x%1").arg(kSpeeds[speed_]) : text;
}

void WindowReplay::applyView(View v) {
  view_ = v;
  window_.view().painter().setViewer(v == View::Computer ? game::kSide2 : game::kSide1);
  // The minimap is side 1's picture of the sea.
  window_.minimap().setVisible(v != View::Computer);
  // setRevealAll repaints the map in either case.
  window_.setRevealAll(v == View::Revealed);
}

void WindowReplay::setView(View v) {
  if (finished_) return;
  applyView(v);
  updateBanner();
}

void WindowReplay::toggleRevealAll() { setView(view_ == View::Revealed ? View::Player : View::Revealed); }
void WindowReplay::toggleComputerView() { setView(view_ == View::Computer ? View::Player : View::Computer); }

void WindowReplay::updateBanner() {
  if (!banner_) return;
  banner_->setText(bannerText());
  banner_->adjustSize();
  banner_->raise();
  updateBar();
}

void WindowReplay::buildBar() {
  // Under the map, over its last row: the controls, the turn slider and the views.
  bar_ = new QWidget(&window_);
  bar_->setObjectName("replayBar");
  bar_->setAttribute(Qt::WA_StyledBackground);
  bar_->setStyleSheet(
      "#replayBar { background: rgba(0, 0, 0, 170); }"
      "QPushButton { color: #ffd84a; background: #10204a; border: 1px solid #ffd84a; font: bold 10px;"
      " padding: 1px 3px; min-width: 18px; }"
      "QPushButton:checked { background: #ffd84a; color: #10204a; }"
      "QLabel { color: #ffd84a; font: bold 10px; }");
  bar_->setGeometry(1, 589 - 26, 588, 26);
  auto* row = new QHBoxLayout(bar_);
  row->setContentsMargins(3, 2, 3, 2);
  row->setSpacing(2);
  auto button = [&](const QString& text, const char* name, auto&& clicked) {
    auto* b = new QPushButton(text, bar_);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, clicked);
    row->addWidget(b);
    return b;
  };
  button("|<", "btREPLAYSTART", [this] { backToStart(); });
  button("<<", "btREPLAYBACKTURN", [this] { backTurn(); });
  button("<", "btREPLAYBACK", [this] { backOrder(); });
  playButton_ = button(Text::tr("PAUSE"), "btREPLAYPLAY", [this] { setPaused(!paused_); });
  button(">", "btREPLAYSTEP", [this] { stepOrder(); });
  button(">>", "btREPLAYSTEPTURN", [this] { stepTurn(); });
  speedButton_ = button("x1", "btREPLAYSPEED", [this] { setSpeed(speed_ == 4 ? 0 : speed_ + 1); });
  slider_ = new QSlider(Qt::Horizontal, bar_);
  slider_->setObjectName("replayTurnSlider");
  slider_->setFocusPolicy(Qt::NoFocus);
  slider_->setPageStep(1);
  slider_->setTracking(false);
  connect(slider_, &QSlider::valueChanged, this, [this](int turn) {
    if (!updatingBar_) seekTurn(turn);
  });
  row->addWidget(slider_, 1);
  turnLabel_ = new QLabel(bar_);
  turnLabel_->setObjectName("lbREPLAYTURNS");
  row->addWidget(turnLabel_);
  const std::pair<View, QString> views[] = {
      {View::Player, Text::tr("PLAYER")}, {View::Computer, Text::tr("COMPUTER")}, {View::Revealed, Text::tr("ALL")}};
  const char* names[] = {"btVIEWPLAYER", "btVIEWCOMPUTER", "btVIEWALL"};
  for (int i = 0; i < 3; ++i) {
    const View v = views[i].first;
    viewButtons_[i] = button(views[i].second, names[i], [this, v] { setView(v); });
    viewButtons_[i]->setCheckable(true);
  }
  button(Text::tr("CHART"), "btREPLAYCHART", [this] { openChart(); })->setVisible(enhanced());
  bar_->hide();
}

void WindowReplay::updateBar() {
  if (!bar_) return;
  updatingBar_ = true;
  playButton_->setText(paused_ ? Text::tr("PLAY") : Text::tr("PAUSE"));
  speedButton_->setText(speed_ == 4 ? QString::fromUtf8("x\u221e") : QString("x%1").arg(kSpeeds[speed_]));
  speedButton_->setToolTip(speed_ == 4 ? Text::tr("INSTANT") : QString());
  const int first = firstTurn(), last = lastTurn();
  slider_->setRange(first, std::max(first, last));
  if (!slider_->isSliderDown()) slider_->setValue(std::clamp(static_cast<int>(gs_.GVREME), first, std::max(first, last)));
  turnLabel_->setText(QString("%1/%2").arg(gs_.GVREME).arg(last));
  for (int i = 0; i < 3; ++i) viewButtons_[i]->setChecked(static_cast<int>(view_) == i);
  updatingBar_ = false;
}

void WindowReplay::setPaused(bool on) {
  if (finished_) return;
  paused_ = on;
  toTurn_ = -1;
  applySpeed();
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
  applySpeed();
  if (!busy_) timer_.start(0);
  updateBanner();
}

std::size_t WindowReplay::missionBegin() const {
  // The first entry after the last Begin played: the mission shown.
  std::size_t begin = 0;
  for (std::size_t i = 0; i < next_ && i < replay_.entries.size(); ++i)
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Begin) begin = i + 1;
  return begin;
}

std::size_t WindowReplay::missionEnd() const {
  using K = mission::ReplayEntry::Kind;
  const std::size_t begin = missionBegin();
  for (std::size_t i = begin; i < replay_.entries.size(); ++i) {
    const K k = replay_.entries[i].kind;
    // The shown mission's own opening, not yet played at the very start, is not the next mission's.
    if (k == K::MissionEnd || k == K::Continue || k == K::SetUp || k == K::Final || (k == K::Begin && i > begin))
      return i;
  }
  return replay_.entries.size();
}

int WindowReplay::firstTurn() const {
  for (std::size_t i = missionBegin(), end = missionEnd(); i < end; ++i)
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Turn) return replay_.entries[i].turn;
  return std::max(1, static_cast<int>(gs_.GVREME));
}

int WindowReplay::lastTurn() const {
  int last = 0;
  for (std::size_t i = missionBegin(), end = missionEnd(); i < end; ++i)
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Turn) last = replay_.entries[i].turn;
  return std::max(last, static_cast<int>(gs_.GVREME));
}

void WindowReplay::seekTurn(int turn) {
  if (finished_) return;
  // The first order of that turn; past the last turn, the last one's.
  std::size_t target = replay_.entries.size();
  for (std::size_t i = missionBegin(), end = missionEnd(); i < end; ++i) {
    const mission::ReplayEntry& e = replay_.entries[i];
    if (e.kind != mission::ReplayEntry::Kind::Turn) continue;
    target = i;
    if (e.turn >= turn) break;
  }
  if (target == replay_.entries.size()) return;
  seekTo(target);
  updateBanner();
}

bool WindowReplay::seekAfterEntry(std::size_t entry) {
  if (finished_) return false;
  const std::size_t begin = missionBegin(), end = missionEnd();
  if (entry + 1 < begin || entry >= end) return false;
  // The order that ends the mission is played in the window, so that its end
  // shows as it did: a moment after it is the one just before it.
  std::size_t lastOrder = begin;
  for (std::size_t i = begin; i < end; ++i)
    if (replay_.entries[i].kind == mission::ReplayEntry::Kind::Order) lastOrder = i;
  seekTo(std::min(entry + 1, lastOrder));
  return true;
}

void WindowReplay::retrySeek() {
  if (!pendingSeek_ || finished_) {
    pendingSeek_.reset();
    return;
  }
  if (busy_ || rulesRunner().busy()) {
    QTimer::singleShot(10, this, [this] { retrySeek(); });
    return;
  }
  const std::size_t index = *pendingSeek_;
  pendingSeek_.reset();
  seekTo(index);
}

void WindowReplay::seekTo(std::size_t index) {
  if (finished_) return;
  // Right after the start the mission's opening plays first, as it would:
  // the window takes the mission, then the seek goes past it.
  if (next_ == 0 && !busy_ && !replay_.entries.empty() &&
      replay_.entries[0].kind == mission::ReplayEntry::Kind::Begin)
    step();
  // The state is not taken from under the rules while they stand at a pause or a report.
  if (busy_ || rulesRunner().busy()) {
    const bool waiting = pendingSeek_.has_value();
    pendingSeek_ = index;
    paused_ = true;
    timer_.stop();
    if (!waiting) QTimer::singleShot(10, this, [this] { retrySeek(); });
    updateBanner();
    return;
  }
  // Not outside the mission shown.
  index = std::clamp(index, missionBegin(), std::max(missionBegin(), missionEnd()));
  if (index == next_) return;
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
  if (mark_) mark_->at({}, {});
  // The panels as at that point: the marked unit's data, none of the later messages.
  window_.clearMessages();
  if (game::GameState::isUnitNumber(gs_.GMARKobj)) window_.unitPanel().showUnitData(gs_.GMARKobj, true);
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
  applySpeed();
  updateBanner();
}

// The game's pauses (moves, shots, explosions, sounds) go with the speed;
// at the instant speed, and while Page Down runs to the next turn, none is left.
void WindowReplay::applySpeed() {
  if (finished_) return;
  if (baseSpeed_ == 0) baseSpeed_ = waitSpeed();
  const double factor = kSpeeds[speed_];
  setWaitSpeed(factor == 0 || toTurn_ >= 0 ? kInstantWaits : baseSpeed_ * factor);
  applied_ = waitSpeed();
}

void WindowReplay::restoreSpeed() {
  if (baseSpeed_ == 0) return;
  // Unless someone else set the pauses meanwhile.
  if (waitSpeed() == applied_) setWaitSpeed(baseSpeed_);
  baseSpeed_ = 0;
}

ChartWindow* WindowReplay::chart() const { return chart_.data(); }

void WindowReplay::openChart() {
  if (finished_) return;
  if (chart_) {
    chart_->raise();
    chart_->activateWindow();
    return;
  }
  chart_ = new ChartWindow(&window_);
  chart_->setAttribute(Qt::WA_DeleteOnClose);
  // Not modal: the viewer goes on beside it, and its lines move the viewer.
  chart_->setWindowModality(Qt::NonModal);
  chart_->setChart(chartOfReplay(gs_, replay_));
  chart_->onEvent = [this](const mission::ChartEvent& e) { seekAfterEntry(e.entry); };
  chart_->show();
}

bool WindowReplay::reopenAt(std::size_t entry) {
  if (!finished_ || !stopReason_.isEmpty() || !missionEnd_) return false;
  finished_ = false;
  missionEnd_ = false;
  screenFlow().show("game");
  take();
  if (!seekAfterEntry(entry)) {
    stop(QString());
    missionEnd_ = true;
    return false;
  }
  window_.activateForMission();
  return true;
}

bool WindowReplay::inBar(QObject* watched, QEvent* event) const {
  if (auto* w = qobject_cast<QWidget*>(watched)) {
    if (chart_ && (w == chart_.data() || chart_->isAncestorOf(w))) return true;
    if (bar_ && (w == bar_ || bar_->isAncestorOf(w))) return true;
  }
  // Else by where it is: the window system's event reaches the window, and
  // the scaled stage's view, before the widget under the pointer.
  const QPoint global = (event->type() == QEvent::Wheel ? static_cast<QWheelEvent*>(event)->globalPosition()
                                                        : static_cast<QMouseEvent*>(event)->globalPosition())
                            .toPoint();
  auto under = [&global](const QWidget* w) {
    return w != nullptr && w->isVisible() && w->rect().contains(w->mapFromGlobal(global));
  };
  return under(bar_) || under(chart_.data());
}

bool WindowReplay::eventFilter(QObject* watched, QEvent* event) {
  if (finished_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      // The bar and the chart take the watcher's clicks; the game does not.
      if (inBar(watched, event)) InputSwallower::instance().passOnce(event);
      return QObject::eventFilter(watched, event);
    case QEvent::KeyPress:
      break;
    default:
      return QObject::eventFilter(watched, event);
  }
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
    case Qt::Key_C:
      toggleComputerView();
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

void WindowReplay::schedule(bool afterOrder) {
  if (pendingSeek_) return;  // the seek goes on from there
  // Page Down stops at the first order of the next turn.
  if (toTurn_ >= 0 && next_ < replay_.entries.size()) {
    const mission::ReplayEntry& e = replay_.entries[next_];
    if (e.kind == mission::ReplayEntry::Kind::Turn && e.turn >= toTurn_) {
      toTurn_ = -1;
      paused_ = true;
      applySpeed();
    }
  }
  updateBanner();
  if (paused_) return;
  const bool instant = kSpeeds[speed_] == 0 || toTurn_ >= 0;
  // The pause between two orders goes with the game's pauses (the speed is in them).
  timer_.start(afterOrder && !instant ? static_cast<int>(kOrderPause / waitSpeed()) : 0);
}

void WindowReplay::step() {
  if (finished_ || busy_ || pendingSeek_) return;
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
