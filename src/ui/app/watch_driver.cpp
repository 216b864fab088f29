#include "ui/app/tr.h"
#include "ui/app/watch_driver.h"

#include "game/exit_status.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>

#include "engine/orders.h"
#include "engine/purchase.h"
#include "engine/view.h"
#include "game/game_state.h"
#include "mission/autoplayer.h"
#include "mission/mission.h"
#include "mission/play_json.h"
#include "mission/runner.h"
#include "ui/app/screen_flow.h"
#include "ui/app/waiting_for_player.h"
#include "ui/app/waits.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/side_panels.h"

namespace ui {
namespace {
using game::OrderKind;
// The pause before each click, as a player's clicks come (shortened by --speed).
constexpr int kClickPause = 300;

bool matches(QAbstractButton* b, const char* textOrName) {
  // A caption in the language in force, or the button's name.
  return b->text() == Text::tr(textOrName) || b->objectName() == QLatin1String(textOrName);
}
}  // namespace

WatchDriver::WatchDriver(game::GameState& gs, GameWindow& window) : gs_(gs), w_(window) {
  answer_.setInterval(10);
  connect(&answer_, &QTimer::timeout, this, &WatchDriver::answerWaitingWindow);
  stall_.setInterval(1000);
  connect(&stall_, &QTimer::timeout, this, &WatchDriver::checkStall);
}

WatchDriver::~WatchDriver() {
  if (gs_.orderSink == this) gs_.orderSink = nullptr;
  qApp->removeEventFilter(this);
  delete banner_;
  if (w_.revealAll()) w_.setRevealAll(false);
}

QString WatchDriver::bannerText() const {
  QString text = QString("WATCH  TURN %1").arg(gs_.GVREME);
  if (w_.revealAll()) text += "  ALL REVEALED";
  return text;
}

void WatchDriver::updateBanner() {
  if (!banner_) return;
  banner_->setText(bannerText());
  banner_->adjustSize();
  banner_->setVisible(!finished_);
  banner_->raise();
}

void WatchDriver::toggleRevealAll() {
  if (finished_) return;
  w_.setRevealAll(!w_.revealAll());
  updateBanner();
}

bool WatchDriver::eventFilter(QObject* watched, QEvent* event) {
  // The watcher's own V; the driver's typed keys are not his.
  if (event->type() == QEvent::KeyPress && !sendingKey_ && !finished_ &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_V) {
    toggleRevealAll();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void WatchDriver::start(const WatchOptions& o, std::function<void(const WatchOutcome&)> onEnd) {
  o_ = o;
  onEnd_ = std::move(onEnd);
  QTimer::singleShot(0, this, [this] {
    auto outcome = std::make_shared<WatchOutcome>();
    runner_.run(
        gs_, [this, outcome] { *outcome = run(); },
        [this, outcome] {
          // Off the player's stack: the owner may end the program or drop the driver.
          if (onEnd_) onEnd_(*outcome);
        });
  });
}

WatchOutcome WatchDriver::run() {
  // Every mission goes on with the game's generator, as the scripted
  // player's headless game does.
  screenFlow().missionSeed = [](game::GameState&) { return std::optional<std::uint64_t>(); };
  if (o_.speed > 0) setWaitSpeed(o_.speed);
  gs_.orderSink = this;
  qApp->installEventFilter(this);
  banner_ = new QLabel(&w_);
  banner_->setObjectName("watchBanner");
  banner_->setStyleSheet(
      "QLabel { color: #ffd84a; background: rgba(0, 0, 0, 150); padding: 2px 6px; font: bold 13px; }");
  banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  banner_->move(8, 8);
  updateBanner();
  sinceInput_.start();
  answer_.start();
  if (o_.stallSeconds > 0) stall_.start();

  mission::AutoplayOptions a;
  a.record = o_.record;
  a.difficulty = o_.difficulty;
  a.seed = o_.seed;
  a.keepFrontend = true;
  a.submit = [this](game::GameState&, const game::Order& order) { return deliver(order); };
  a.beginMission = [this](game::GameState&, const std::function<void()>& shown) { beginMission(shown); };
  a.endScreenShown = [this] { return waitingForPlayer(gs_, w_).what == Waiting::EndOfMission; };
  a.nextMission = [this](game::GameState&) { return nextMission(); };
  mission::ToZoneOverrun toZone;
  const bool trace = std::getenv("KEELHAVEN_WATCH_TRACE") != nullptr;
  a.turnDigests = trace;
  a.onTurn = [&](const mission::AutoplayTurn& t) {
    toZone.turn(gs_, t);
    if (trace) std::cerr << mission::jsonLine(mission::turnJson(t)) << "\n";
  };
  const mission::AutoplayResult r = mission::Autoplay(gs_, a);

  answer_.stop();
  stall_.stop();
  qApp->removeEventFilter(this);
  if (w_.revealAll()) w_.setRevealAll(false);
  if (banner_) banner_->hide();
  if (gs_.orderSink == this) gs_.orderSink = nullptr;
  screenFlow().missionSeed = nullptr;
  nlohmann::json final = mission::finalJson(r, gs_, o_.record, o_.seed, o_.difficulty);
  final["toZoneOverrun"] = toZone.count;
  WatchOutcome out;
  out.finalLine = mission::jsonLine(final);
  if (!r.ok) {
    out.exitCode = 1;
    out.problem =
        "record " + std::to_string(r.failedRecord) + ", turn " + std::to_string(r.failedTurn) + ": " + r.failure;
  }
  finished_ = true;
  return out;
}

void WatchDriver::pause() {
  if (const int ms = pauseLength(kClickPause); ms > 0) mission::Runner::stopHere(mission::Stop::Pause, ms);
}

bool WatchDriver::waitFor(const std::function<bool()>& ready, int ms) {
  QElapsedTimer t;
  t.start();
  // The player's stack stops a little at a time; the window goes on meanwhile.
  while (!ready()) {
    if (t.elapsed() > ms || quitting()) return false;
    mission::Runner::stopHere(mission::Stop::Pause, 5);
  }
  return true;
}

void WatchDriver::click(QWidget* w, QPoint at, Qt::MouseButton button) {
  sinceInput_.restart();
  const QPointF local(at), global(w->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

void WatchDriver::clickButton(QWidget* parent, const char* textOrName) {
  for (auto* b : parent->findChildren<QAbstractButton*>()) {
    if (!matches(b, textOrName) || !b->isVisible() || !b->isEnabled()) continue;
    click(b, b->rect().center());
    return;
  }
}

void WatchDriver::key(QWidget* w, int k, const QString& text) {
  sinceInput_.restart();
  sendingKey_ = true;
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &release);
  sendingKey_ = false;
}

// Every window that waits for a click gets one: a report anywhere but its
// SAVE GAME button, a message box its Yes or OK.
void WatchDriver::answerWaitingWindow() {
  const WaitingFor wf = waitingForPlayer(gs_, w_);
  if (wf.what == Waiting::Report) {
    click(wf.window, QPoint(60, 120));
  } else if (wf.what == Waiting::MessageBox) {
    auto* box = static_cast<QMessageBox*>(wf.window);
    QAbstractButton* b = box->button(QMessageBox::Yes);
    if (b == nullptr) b = box->button(QMessageBox::Ok);
    if (b == nullptr && !box->buttons().isEmpty()) b = box->buttons().first();
    if (b != nullptr && b->isVisible()) click(b, b->rect().center());
  }
}

void WatchDriver::checkStall() {
  if (o_.stallSeconds <= 0 || sinceInput_.elapsed() < o_.stallSeconds * 1000LL) return;
  const WaitingFor wf = waitingForPlayer(gs_, w_);
  if (wf.what == Waiting::Busy) return;
  // Deep inside the window's own loops: leave at once, as the tool's watchdog does.
  std::cerr << "keelhaven: watch: no input for " << o_.stallSeconds << " s while " << waitingName(wf.what)
            << " waits\n";
  std::cout.flush();
  std::cerr.flush();
  std::_Exit(game::kExitStalled);
}

void WatchDriver::applied(const game::GameState&, const game::Order& order) {
  updateBanner();
  if (!expected_ || order.kind != *expected_ || result_) return;
  result_ = game::Refusal::None;
  if (rulesView_) {
    gs_.view.ViewOriginX = rulesView_->x();
    gs_.view.ViewOriginY = rulesView_->y();
    rulesView_.reset();
  }
}

void WatchDriver::refused(const game::GameState&, const game::Order& order, game::Refusal why) {
  if (!expected_ || order.kind != *expected_ || result_) return;
  result_ = why;
}

bool WatchDriver::clickCell(int x, int y, Qt::MouseButton button) {
  if (gs_.view.kind != game::ViewKind::Tactical) clickButton(&w_, "TAC");
  if (!engine::inVisibleView(gs_.view, x, y)) {
    // The minimap centres the view on the cell clicked there.
    rulesView_ = QPoint(gs_.view.ViewOriginX, gs_.view.ViewOriginY);
    const int m = w_.minimap().cellSize();
    click(&w_.minimap(), QPoint((x - 1) * m + m / 2, (y - 1) * m + m / 2));
    if (!engine::inVisibleView(gs_.view, x, y)) return false;
  }
  const QPoint at((x - gs_.view.ViewOriginX - 1) * 42 + 21, (y - gs_.view.ViewOriginY - 1) * 42 + 21);
  click(&w_.view(), at, button);
  return true;
}

bool WatchDriver::toGameScreen() {
  const Waiting now = waitingForPlayer(gs_, w_).what;
  if (now == Waiting::Purchase || now == Waiting::HQ) leavePurchaseScreen();
  return waitFor([this] {
    const Waiting w = waitingForPlayer(gs_, w_).what;
    return w == Waiting::UnitOrders || w == Waiting::FireTarget || w == Waiting::AirDeployment ||
           w == Waiting::EndOfMission;
  });
}

bool WatchDriver::toPurchaseScreen() {
  if (waitingForPlayer(gs_, w_).what == Waiting::Purchase) return true;
  if (waitingForPlayer(gs_, w_).what != Waiting::HQ) {
    if (!toGameScreen()) return false;
    clickButton(&w_, "HQ");
  }
  if (!waitFor([this] { return waitingForPlayer(gs_, w_).what == Waiting::HQ; })) return false;
  clickButton(screenFlow().screen("hq"), "btBUY");
  return waitFor([this] { return waitingForPlayer(gs_, w_).what == Waiting::Purchase; });
}

void WatchDriver::leavePurchaseScreen() {
  if (waitingForPlayer(gs_, w_).what == Waiting::Purchase) clickButton(screenFlow().screen("purchase"), "FINISH");
  if (waitFor([this] { return waitingForPlayer(gs_, w_).what == Waiting::HQ; }, 2000))
    clickButton(screenFlow().screen("hq"), "btRETURN");
}

engine::OrderResult WatchDriver::deliver(const game::Order& o) {
  sinceInput_.restart();
  // No control gives these two: they go to the rules as the scripted player gives them.
  if (o.kind == OrderKind::NextUnit || o.kind == OrderKind::HoldFire) return engine::apply(gs_, o);
  const bool purchasing = o.kind == OrderKind::Purchase || o.kind == OrderKind::FinishPurchase;
  if (!purchasing && o.kind != OrderKind::EndMission && !toGameScreen()) return {game::Refusal::WrongMode};
  pause();
  expected_ = o.kind;
  result_.reset();
  switch (o.kind) {
    case OrderKind::Move:
    case OrderKind::Fire:
      clickCell(o.x, o.y, Qt::RightButton);
      break;
    case OrderKind::Select: {
      const game::UnitRecord& u = gs_.unit(o.unit);
      clickCell(u.X, u.Y, Qt::LeftButton);
      break;
    }
    case OrderKind::Stand:
      clickButton(&w_, "STAND");
      break;
    case OrderKind::Repair:
      clickButton(&w_, "REPAIR");
      break;
    case OrderKind::PlacePlane: {
      waitFor([this] { return w_.airDeployMode() && w_.airPanel().isVisible(); });
      const std::vector<int> planes = w_.airPanel().listed();
      const auto it = std::find(planes.begin(), planes.end(), o.unit);
      const int row = it == planes.end() ? -1 : static_cast<int>(it - planes.begin()) - w_.airPanel().firstRow();
      if (row < 0 || row >= AirPanel::kRowsShown) break;
      click(&w_.airPanel(), QPoint(100, row * 23 + 11));
      clickCell(o.x, o.y, Qt::LeftButton);
      break;
    }
    case OrderKind::Purchase: {
      if (!toPurchaseScreen()) break;
      QWidget* screen = screenFlow().screen("purchase");
      auto* table = screen->findChild<QTableWidget*>();
      const int row = engine::rowOfClass(o.unit);
      if (table == nullptr || row == 0) break;
      const QModelIndex index = table->model()->index(row - 1, 1);
      table->scrollTo(index);
      click(table->viewport(), table->visualRect(index).center());
      clickButton(screen, o.x != 0 ? "PURCHASE" : "REMOVE");
      break;
    }
    case OrderKind::FinishPurchase:
      if (waitingForPlayer(gs_, w_).what == Waiting::Purchase) leavePurchaseScreen();
      break;
    case OrderKind::EndMission:
      // END MISSION on the headquarters screen; its question is answered Yes.
      if (waitingForPlayer(gs_, w_).what != Waiting::HQ) {
        toGameScreen();
        clickButton(&w_, "HQ");
        waitFor([this] { return waitingForPlayer(gs_, w_).what == Waiting::HQ; });
      }
      clickButton(screenFlow().screen("hq"), "btEND");
      if (!result_ && gs_.MissionOver) result_ = game::Refusal::None;
      break;
    default:
      break;
  }
  // The rules go on with the order (a move's steps, the computer's phase)
  // while the reports they show are answered.
  waitFor([] { return !rulesRunner().busy(); }, std::numeric_limits<int>::max());
  if (rulesView_) {
    gs_.view.ViewOriginX = rulesView_->x();
    gs_.view.ViewOriginY = rulesView_->y();
    rulesView_.reset();
    if (w_.isVisible()) w_.repaintAll();
  }
  expected_.reset();
  if (std::getenv("KEELHAVEN_WATCH_TRACE"))
    std::cerr << "watch: turn " << gs_.GVREME << " " << engine::kindName(o.kind) << " " << o.unit << " " << o.x << ","
              << o.y << " -> " << (result_ ? engine::refusalText(*result_) : "no order") << " ("
              << waitingName(waitingForPlayer(gs_, w_).what) << ")\n";
  return {result_.value_or(game::Refusal::WrongMode)};
}

void WatchDriver::beginMission(const std::function<void()>& shown) {
  if (waitingForPlayer(gs_, w_).what == Waiting::Briefing) {
    // A campaign's next mission: the briefing's OK, then a click on its picture.
    clickButton(screenFlow().screen("briefing"), "OK");
    if (waitFor([this] { return waitingForPlayer(gs_, w_).what == Waiting::Picture; }, 3000)) {
      QWidget* picture = screenFlow().screen("picture");
      click(picture, picture->rect().center());
    }
  } else if (screenFlow().enterGame) {
    screenFlow().enterGame(gs_);
  } else {
    w_.show();
    w_.activateForMission();
  }
  shown();
}

// The end-of-mission screen's OK; a name for the hall of fame when the result
// enters it, then its OK and the screen's second OK. True when the briefing
// of the campaign's next mission follows.
bool WatchDriver::nextMission() {
  QWidget* end = screenFlow().screen("endmission");
  if (end == nullptr || waitingForPlayer(gs_, w_).what != Waiting::EndOfMission) return false;
  pause();
  clickButton(end, "OK");
  if (auto* name = end->findChild<QLineEdit*>(); name != nullptr && name->isVisible()) {
    for (QChar c : QString("WATCH")) key(name, Qt::Key_A + (c.unicode() - 'A'), QString(c));
    key(name, Qt::Key_Return);
    if (waitFor([this] { return waitingForPlayer(gs_, w_).what == Waiting::HallOfFame; }, 3000))
      clickButton(screenFlow().screen("halloffame"), "OK");
    if (waitFor([this] { return waitingForPlayer(gs_, w_).what == Waiting::EndOfMission; }, 3000))
      clickButton(end, "OK");
  }
  waitFor([this] { return waitingForPlayer(gs_, w_).what != Waiting::EndOfMission; }, 3000);
  return !gs_.campaign.CampaignOver && waitingForPlayer(gs_, w_).what == Waiting::Briefing;
}

}  // namespace ui
