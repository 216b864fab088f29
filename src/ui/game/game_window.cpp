#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/game/game_window.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "engine/orders.h"
#include "engine/purchase.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "mission/mission.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/app/settings.h"
#include "ui/app/sound_player.h"
#include "ui/app/rules_runner.h"
#include "ui/app/waits.h"
#include "ui/game/colours.h"
#include "ui/game/explain.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/qt_frontend.h"
#include "ui/game/side_panels.h"
#include "ui/game/turn_report_window.h"
#include "ui/game/view_rules.h"

namespace ui {
namespace {

// The 4-pixel strips along the window's edges that scroll the view.
class EdgeStrip : public QWidget {
 public:
  // Tracking is on because a plain hover must start the scroll; without it Qt sends move events
  // just while a button is held. The window is the Qt parent and so deletes the strip.
  EdgeStrip(GameWindow* w, int direction) : QWidget(w), window_(w), direction_(direction) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void mouseMoveEvent(QMouseEvent*) override { window_->startEdgeScroll(direction_); }
  // Entering and moving both ask for the scroll, so one that was stopped under a resting pointer
  // can resume with its next movement.
  void enterEvent(QEnterEvent*) override { window_->startEdgeScroll(direction_); }
  // Out through the window's edge no control sees the pointer: stop here.
  void leaveEvent(QEvent*) override { window_->stopEdgeScroll(); }

 private:
  GameWindow* window_;
  int direction_;
};

// Window and Base take the given colour but Button stays silver, so controls that inherit the
// palette keep silver faces on a grey form.
QPalette solid(const QColor& c) {
  QPalette p;
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, kSilver);
  return p;
}

}  // namespace

GameWindow::GameWindow(game::GameState& gs, const PictureStrips& strips, GameActions actions, QWidget* parent)
    : QWidget(parent), gs_(gs), strips_(strips), actions_(std::move(actions)) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  setPalette(solid(kGrey));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  EKR_ = new MapView(gs_, strips_, this);
  EKR_->move(1, 1);
  connect(EKR_, &MapView::pressed, this, &GameWindow::EKRMouseDown);
  connect(EKR_, &MapView::moved, this, &GameWindow::EKRMouseMove);
  connect(EKR_, &MapView::released, this, &GameWindow::EKRMouseUp);

  SMPBox_ = new Minimap(gs_, this);
  SMPBox_->setGeometry(592, 3, 192, 192);
  connect(SMPBox_, &Minimap::clicked, this, &GameWindow::SMPBoxMouseDown);

  ISPIS_ = new UnitPanel(gs_, strips_, this);
  ISPIS_->move(590, 200);
  PBAVION_ = new AirPanel(gs_, strips_, this);
  PBAVION_->move(590, 208);
  PBAVION_->hide();
  connect(PBAVION_, &AirPanel::pressed, this, &GameWindow::PBAVIONMouseDown);

  Panel1_ = new QWidget(this);
  Panel1_->setGeometry(590, 466, 207, 131);
  Panel1_->setAutoFillBackground(true);
  Panel1_->setPalette(solid(kSilver));
  Panel1_->setFont(gameFont("Arial", 12, true));
  IMAGEpaneL_ = new QLabel(Panel1_);
  IMAGEpaneL_->setGeometry(0, 131 - 39, 200, 39);
  btHQ_ = new QPushButton(Text::tr("HQ"), Panel1_);
  btHQ_->setGeometry(158, 4, 44, 17);
  btHQ_->setToolTip(Text::tr("HQ Window"));
  btHQ_->setFont(gameFont("Arial", 8, true));
  connect(btHQ_, &QPushButton::clicked, this, &GameWindow::btHQClick);
  sbtSTR_ = new QToolButton(Panel1_);
  sbtSTR_->setText("STR");
  sbtSTR_->setGeometry(116, 4, 39, 17);
  sbtSTR_->setFont(gameFont("Courier New", 12, true));
  sbtSTR_->setStyleSheet("QToolButton { padding: 0px; }");
  sbtSTR_->setToolTip(Text::tr("Switch to Strategic/Tactical view"));
  connect(sbtSTR_, &QToolButton::clicked, this, &GameWindow::sbtSTRClick);
  LBinfo_ = new QListWidget(Panel1_);
  LBinfo_->setGeometry(1, 23, 200, 74);
  LBinfo_->setFont(gameFont("Small Fonts", 7, true));
  LBinfo_->setStyleSheet(
      "QListWidget { background: rgb(128,128,128); color: rgb(255,255,0); border: 0; }"
      "QListWidget::item { height: 11px; padding: 0; margin: 0; }");
  LBinfo_->setFocusPolicy(Qt::NoFocus);
  LBinfo_->setSelectionMode(QAbstractItemView::NoSelection);
  LBinfo_->setUniformItemSizes(true);
  LBinfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LBinfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LBpare_ = new QLabel(Text::tr("PP: 0"), Panel1_);
  LBpare_->setGeometry(51, 96, 95, 20);
  LBpare_->setFont(gameFont("Arial", 13, true));
  LBpare_->setStyleSheet("color: rgb(255,0,0);");
  LBpare_->setToolTip(Text::tr("Production Points"));
  lbT_ = new QLabel("1.turn", Panel1_);
  lbT_->setGeometry(2, 96, 48, 20);
  lbT_->setFont(gameFont("Arial", 8, true));
  lbX_ = new QLabel("", Panel1_);
  lbX_->setGeometry(149 - 24, 96, 24, 20);
  lbX_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbX_->setFont(gameFont("Arial", 8, true));
  lbX_->setToolTip(Text::tr("Current cursor X coordinate"));
  lbY_ = new QLabel("", Panel1_);
  lbY_->setGeometry(178 - 24 + 4, 96, 24, 20);
  lbY_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbY_->setFont(gameFont("Arial", 8, true));
  lbY_->setToolTip(Text::tr("Current cursor Y coordinate"));
  lbENDTURNPORUKA_ = new QLabel(Panel1_);
  lbENDTURNPORUKA_->setGeometry(1, 40, 200, 22);
  lbENDTURNPORUKA_->setAlignment(Qt::AlignCenter);
  lbENDTURNPORUKA_->setFont(gameFont("Arial", 10, true));
  lbENDTURNPORUKA_->setAutoFillBackground(true);
  lbENDTURNPORUKA_->hide();

  btSTAND_ = new QPushButton(Text::tr("STAND"), this);
  btSTAND_->setObjectName("btSTAND");
  btSTAND_->setGeometry(592, 470, 44, 17);
  btSTAND_->setToolTip(Text::tr("Unit stands and turns on radar"));
  btSTAND_->setFont(gameFont("Arial", 7, true));
  connect(btSTAND_, &QPushButton::clicked, this, &GameWindow::btSTANDClick);
  BtREPAIR_ = new QPushButton(Text::tr("REPAIR"), this);
  BtREPAIR_->setObjectName("BtREPAIR");
  BtREPAIR_->setGeometry(639, 470, 50, 17);
  BtREPAIR_->setToolTip(Text::tr("Repair unit"));
  BtREPAIR_->setFont(gameFont("Arial", 7, true));
  BtREPAIR_->setEnabled(false);
  connect(BtREPAIR_, &QPushButton::clicked, this, &GameWindow::BtREPAIRClick);
  // In the corner of the panel's picture, clear of the labels above it.
  btENDTURN_ = new QPushButton(Text::tr("END TURN"), Panel1_);
  btENDTURN_->setObjectName("btENDTURN");
  btENDTURN_->setGeometry(146, 116, 58, 14);
  btENDTURN_->setToolTip(Text::tr("STAND for every unit still to act"));
  btENDTURN_->setFont(gameFont("Arial", 7, true));
  connect(btENDTURN_, &QPushButton::clicked, this, &GameWindow::btENDTURNClick);
  setScreenKeys(this, [this](QKeyEvent* e) { return commandKey(e); });

  Plevi_ = new EdgeStrip(this, 1);
  Plevi_->setGeometry(0, 0, 4, 590);
  Pgore_ = new EdgeStrip(this, 3);
  Pgore_->setGeometry(4, 0, 792, 4);
  Pdole_ = new EdgeStrip(this, 4);
  Pdole_->setGeometry(4, 596, 792, 4);
  Pdesni_ = new EdgeStrip(this, 2);
  Pdesni_->setGeometry(796, 0, 4, 600);

  // Any other control's pointer movement stops edge scrolling.
  for (QWidget* w : std::initializer_list<QWidget*>{SMPBox_, Panel1_, PBAVION_, LBinfo_, LBinfo_->viewport(), btHQ_,
                                                    sbtSTR_, btSTAND_, BtREPAIR_, btENDTURN_, ISPIS_}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }

  // Whatever changes what blinks repaints the map, or moves the focus when a
  // report or box closes: the blink timer is looked at then.
  EKR_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this] {
    updateBlink();
    scheduleRegroup();
  });

  report_ = new TurnReport(gs_, strips_, this);
  frontend_ = new QtFrontend(gs_, *this);

  T1SKROL_.setInterval(30);
  connect(&T1SKROL_, &QTimer::timeout, this, &GameWindow::T1SKROLTimer);
  // The blink runs while the window is shown, the deployment timer only while
  // planes wait to be deployed: a window at rest wakes only for the blink.
  Tblink_.setInterval(300);
  connect(&Tblink_, &QTimer::timeout, this, &GameWindow::TblinkTimer);
  regroup_.setSingleShot(true);
  connect(&regroup_, &QTimer::timeout, this, &GameWindow::regroup);
  TMavion_.setInterval(10);
  connect(&TMavion_, &QTimer::timeout, this, &GameWindow::TMavionTimer);
}

GameWindow::~GameWindow() {
  // Rules stopped inside this window's frontend never come back to it.
  if (rulesRunner().busy()) rulesRunner().abandon();
  // The children go after this body: a focus leaving one of them must not
  // reach the blink, whose timers are gone by then.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  if (gs_.frontend == frontend_) gs_.frontend = &game::nullFrontend();
  delete frontend_;
}

game::Frontend& GameWindow::frontend() { return *frontend_; }

// Active here means shown, not quitting and not under a modal dialog; keyboard focus plays no
// part. The timers use it to hold back while a dialog is open.
bool GameWindow::isGameWindowActive() const {
  if (!isVisible() || quitting()) return false;
  QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr;
}

void GameWindow::activateForMission() {
  hideBanner();
  show();
  raise();
  setFocus();
  ISPIS_->makePictures();
  if (const QImage& pic = keptPicture(gs_.paths, "\\BMP\\MENI\\MALIbrod.BMP"); !pic.isNull())
    IMAGEpaneL_->setPixmap(QPixmap::fromImage(pic.copy(0, 0, 200, 39)));
  gs_.frontend = frontend_;
  if (gs_.GVREME != 0 && !firstRepaint_) {
    repaintAll();
    return;
  }
  firstRepaint_ = false;
  // A new game starts in side 1's view, whatever the last game of two players left.
  resetHandOver();
  gs_.GroupList.clear();
  // The units of another game: no group is kept.
  keptGroup_.clear();
  enemyPhaseRunning_ = false;
  setHQEnabled(true);
  readyForOrders_ = true;
  try {
    pictureStrips().LoadRegionTextures(gs_.paths, gs_.scenario.Region);
  } catch (const PictureError& e) {
    QMessageBox::warning(this, "Keelhaven", QString::fromStdString(e.what()));
  }
  SMPBox_->sizeForMap();
  // Emptied before the first turn starts, which may already tell the player
  // something (an autosave that cannot be written).
  clearMessages();
  // The picture is drawn before the first turn's report comes up.
  // The first turn's report waits for its click like any other: the rest
  // of the opening comes once the rules have started the turn.
  rulesRunner().run(
      gs_,
      [this] {
        mission::begin(
            gs_,
            [this] {
              update();
              repaintAll();
            },
            [this](const game::GameState& g) {
              if (playerTurnHook) playerTurnHook(g);
              // The kept group is picked again once the turn's report is answered.
              scheduleRegroup();
            });
      },
      [this] {
        sbtSTR_->setText("STR");
        sbtSTR_->setEnabled(hasStrategicView(gs_.MapW, gs_.MapH));
        setStandEnabled(true);
        repaintAll();
        updateBlink();
      });
}

void GameWindow::repaintAll() {
  SMPBox_->repaintMinimap();
  repaintUnitsStrip();
  if (airDeployMode_) {
    if (!PBAVION_->isVisible()) {
      setHQEnabled(resumedDeployment_);
      PBAVION_->show();
      PBAVION_->raise();
      ISPIS_->hide();
      planesToPlace_ = PBAVION_->open();
      // No free land near an own port: nothing can be placed, the planes wait.
      if (planesToPlace_ <= 0 || !engine::freeLandNearPlayerPort(gs_)) {
        endAirDeployment();
        return repaintAll();
      }
    } else {
      PBAVION_->redraw();
    }
  } else {
    // Side 2's turn at this screen: side 1's selection is not its to see.
    if (viewer_ == game::kSide2) {
      if (side2Selected_ != 0)
        ISPIS_->showUnitData(side2Selected_, true);
      else
        ISPIS_->showUnitData(game::kFirstUnit, false);
    } else if (gs_.G_MOD_GRUPNI != game::NoGroupPicked && !gs_.GroupList.empty()) {
      showGroupList();
    } else if (game::GameState::isUnitNumber(gs_.GMARKobj)) {
      ISPIS_->showUnitData(gs_.GMARKobj, true);
    }
    dragActive_ = false;
  }
  EKR_->paintView();
  setProductionPointsText(Text::tr("PP: ") + QString::number(gs_.PARE_JA));
  updateTurnLabel();
}

void GameWindow::updateTurnLabel() { lbT_->setText(Text::tr("%1. turn").arg(gs_.GVREME)); }

void GameWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kGrey);
  p.fillRect(QRect(QPoint(591, 3), QPoint(793, 202)), kNavy);
  // The units-to-act strip: a box per living unit, silver ones for those that acted.
  p.fillRect(QRect(QPoint(0, 592), QPoint(594, 597)), kGrey);
  int a = 0;
  std::vector<int> alive;
  for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs_.BrBROD; ++n)
    if (gs_.unit(n).ALIVE) alive.push_back(n);
  for (std::size_t i = 0; i < alive.size(); ++i) {
    a = static_cast<int>(i) + 1;
    QRect r(QPoint(9 + 12 * (a - 1), 592), QPoint(12 * a + 5, 597));
    p.fillRect(r, kYellow);
    p.fillRect(r.adjusted(1, 1, -1, -1), kNavy);
  }
  a = 0;
  for (int n : alive) {
    if (!gs_.unit(n).ACTED) continue;
    ++a;
    QRect r(QPoint(9 + 12 * (a - 1), 592), QPoint(12 * a + 5, 597));
    p.fillRect(r, kNavy);
    p.fillRect(r.adjusted(1, 1, -1, -1), kSilver);
  }
}

// Schedules a repaint of the bottom 10 pixel rows and returns at once; paintEvent recounts the
// units when it runs.
void GameWindow::repaintUnitsStrip() { update(QRect(0, 590, 600, 10)); }

void GameWindow::insertMessage(const QString& line) {
  // A network game's side 2 reads the lines of its own phase only.
  if (netSide_ == game::kSide2 && !gs_.side2Waiting) return;
  LBinfo_->insertItem(0, line);
}

void GameWindow::explain(const std::string& why) {
  if (enhanced() && !why.empty()) insertMessage(rulesText(why));
}

void GameWindow::showPointerCell(int col, int row) {
  if (enhanced()) {
    lbX_->setGeometry(100, 96, 82, 20);
    lbX_->setText(rulesText(cellLabel(col, row)));
    lbY_->hide();
    return;
  }
  lbX_->setGeometry(149 - 24, 96, 24, 20);
  lbX_->setText(QString::number(col));
  lbY_->setText(QString::number(row));
  lbY_->show();
}
void GameWindow::clearMessages() { LBinfo_->clear(); }
QStringList GameWindow::messages() const {
  QStringList out;
  for (int i = 0; i < LBinfo_->count(); ++i) out << LBinfo_->item(i)->text();
  return out;
}

void GameWindow::showBanner(const QString& text, const QColor& background, const QColor& colour) {
  lbENDTURNPORUKA_->setText(text);
  lbENDTURNPORUKA_->setStyleSheet(QString("background: %1; color: %2;").arg(background.name(), colour.name()));
  lbENDTURNPORUKA_->show();
  lbENDTURNPORUKA_->raise();
  updateBusy();
}
void GameWindow::hideBanner() {
  lbENDTURNPORUKA_->hide();
  updateBusy();
}

void GameWindow::setEnemyPhaseRunning(bool on) {
  enemyPhaseRunning_ = on;
  // Two players at this screen: side 2's phase waits for its person once the
  // order that ended side 1's phase has returned.
  if (on && hotseat()) QTimer::singleShot(0, this, &GameWindow::checkHandOver);
  // Over the network the line of whose phase it is follows at either end of side 2's.
  if (!on && netSide_ != 0) QTimer::singleShot(0, this, &GameWindow::updateNetWaiting);
  setComputerPhase(on);
  updateBusy();
  updateBlink();
}

void GameWindow::updateBusy() {
  // Side 2's phase played by a person at this screen takes clicks; a network
  // game's window takes none while the other side plays.
  const bool side2Plays = hotseat() && gs_.side2Waiting && netSide_ != game::kSide1;
  const bool watching = netSide_ != 0 && !netMyPhase() && !gs_.MissionOver;
  const bool busy = watching || (enemyPhaseRunning_ && !side2Plays) || lbENDTURNPORUKA_->isVisibleTo(this);
  if (busy && !busy_)
    busy_ = std::make_unique<BusyInput>();
  else if (!busy)
    busy_.reset();
}
void GameWindow::repaintBanner() { lbENDTURNPORUKA_->repaint(); }

void GameWindow::setRepairEnabled(bool on) { BtREPAIR_->setEnabled(on); }
void GameWindow::setHQEnabled(bool on) { btHQ_->setEnabled(on); }
void GameWindow::setStandEnabled(bool on) { btSTAND_->setEnabled(on); }
void GameWindow::setProductionPointsText(const QString& text) { LBpare_->setText(text); }
bool GameWindow::standEnabled() const { return btSTAND_->isEnabled(); }
bool GameWindow::repairEnabled() const { return BtREPAIR_->isEnabled(); }
bool GameWindow::hqEnabled() const { return btHQ_->isEnabled(); }
bool GameWindow::strEnabled() const { return sbtSTR_->isEnabled(); }
QString GameWindow::viewCaption() const { return sbtSTR_->text(); }

// Looks labels up by name. A hidden banner gives an empty string although its old text is still
// set, and so does an unknown name.
QString GameWindow::labelText(const char* name) const {
  const QString n(name);
  if (n == "lbT") return lbT_->text();
  if (n == "lbX") return lbX_->text();
  if (n == "lbY") return lbY_->text();
  if (n == "LBpare") return LBpare_->text();
  if (n == "lbENDTURNPORUKA") return lbENDTURNPORUKA_->isVisible() ? lbENDTURNPORUKA_->text() : QString();
  return {};
}

// The panel is told to drop the unit while its number is still known; zeroing the field first
// would lose it. Zero means no unit is hovered.
void GameWindow::clearHoveredUnit() {
  if (hoveredUnit_ != 0) ISPIS_->showUnitData(hoveredUnit_, false);
  hoveredUnit_ = 0;
}

void GameWindow::showGroupList() { ISPIS_->showGroupList(groupList()); }

std::vector<int> GameWindow::groupList() const { return {gs_.GroupList.begin(), gs_.GroupList.end()}; }

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EKR_) {
    if (event->type() == QEvent::Paint) updateBlink();
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseMove && watched != Pdesni_) T1SKROL_.stop();
  return QWidget::eventFilter(watched, event);
}

void GameWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  updateBlink();
}

void GameWindow::setReadyForOrders(bool on) {
  readyForOrders_ = on;
  updateBlink();
  if (on) scheduleRegroup();
}

bool GameWindow::shouldBlink() const {
  if (!readyForOrders_ || enemyPhaseRunning_ || gs_.G_MOD_GRUPNI != game::NoGroupPicked) return false;
  const int n = gs_.GMARKobj;
  if (!game::IsPlayerUnit(n) || !gs_.unit(n).ALIVE) return false;
  if (!isGameWindowActive() || gs_.view.kind != game::ViewKind::Tactical) return false;
  const game::UnitRecord& u = gs_.unit(n);
  const game::ViewState& v = gs_.view;
  return u.X > v.ViewOriginX && u.X <= v.ViewOriginX + v.ViewCells && u.Y > v.ViewOriginY &&
         u.Y <= v.ViewOriginY + v.ViewCells;
}

void GameWindow::updateBlink() {
  if (shouldBlink()) {
    if (!Tblink_.isActive()) Tblink_.start();
    return;
  }
  if (!Tblink_.isActive()) return;
  Tblink_.stop();
  // Stopped in its dark half: the unit is shown again.
  if (blinkOff_) {
    blinkOff_ = false;
    const int n = gs_.GMARKobj;
    if (game::IsPlayerUnit(n) && gs_.unit(n).ALIVE && gs_.unit(n).X != 0) {
      EKR_->painter().drawUnitCell(n, true);
      EKR_->putCell(gs_.unit(n).X, gs_.unit(n).Y);
    }
  }
}

// The scroll timer stops too, since a hidden window has no pointer over it to end a scroll.
void GameWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  Tblink_.stop();
  T1SKROL_.stop();
}

void GameWindow::mouseMoveEvent(QMouseEvent* e) {
  T1SKROL_.stop();
  QWidget::mouseMoveEvent(e);
}

void GameWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::AltModifier) {
    frontend().showMessageBox("GAME OVER. NEXT TIME USE EXIT BUTTON");
    gs_.MissionOver = 1;
    Q_EMIT gameOverByClose();
    return;
  }
  QWidget::keyPressEvent(e);
}

// --- Timers.

bool GameWindow::timerRunning(const char* name) const {
  const QString n(name);
  if (n == "T1SKROL") return T1SKROL_.isActive();
  if (n == "Tblink") return Tblink_.isActive();
  if (n == "TMavion") return TMavion_.isActive();
  return false;
}

void GameWindow::TblinkTimer() {
  // The game's pauses let no timer act, as the original's blocking waits did.
  if (InputSwallower::instance().active()) return;
  if (!shouldBlink()) {
    updateBlink();
    return;
  }
  const int n = gs_.GMARKobj;
  const game::UnitRecord& u = gs_.unit(n);
  blinkOff_ = !blinkOff_;
  EKR_->painter().drawUnitCell(n, !blinkOff_);
  EKR_->putCell(u.X, u.Y);
}

void GameWindow::TMavionTimer() {
  // A report closing has left the modal stack before its loop returns: wait
  // for the next tick rather than open the window inside its own loop.
  if (!airDeployMode_) {
    TMavion_.stop();
    return;
  }
  if (!isGameWindowActive() || report_->running()) return;
  TMavion_.stop();
  frontend().showTurnReport(52);
}

void GameWindow::startAirDeployment() {
  // Side 1's deployment in a network game is the host's: its orders come over the connection.
  if (netSide_ == game::kSide2) return;
  airDeployMode_ = true;
  pickedPlane_ = 0;
  TMavion_.start();
  // Planes bought while the panel is open join it: it opens anew.
  if (PBAVION_->isVisible()) PBAVION_->hide();
  if (isVisible()) repaintAll();
}

void GameWindow::resumeAirDeployment() {
  resumedDeployment_ = true;
  startAirDeployment();
}

void GameWindow::endAirDeployment() {
  airDeployMode_ = false;
  resumedDeployment_ = false;
  setHQEnabled(true);
  PBAVION_->hide();
  ISPIS_->show();
  // The deployment's closing report, then the turn goes on with the rules.
  rulesRunner().run(gs_, [this] {
    frontend().showTurnReport(51);
    mission::give(gs_, {.kind = engine::OrderKind::EndAirDeployment});
  });
}

}  // namespace ui

namespace ui {

void GameWindow::setRevealAll(bool on) {
  EKR_->painter().setRevealAll(on);
  repaintAll();
}

bool GameWindow::revealAll() const { return EKR_->painter().revealAll(); }

}  // namespace ui
