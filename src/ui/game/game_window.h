// The main game window Form1: the map view, edge strips, minimap, unit panel,
// air deployment panel, Panel1 with its buttons, labels and message list, the
// units-to-act strip, the four timers, the mouse orders and the commands.
#pragma once
#include <string>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "engine/orders.h"
#include "game/order.h"
#include "ui/game/game_actions.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace game {
struct GameState;
class Frontend;
}

namespace ui {

class MapView;
class Minimap;
class UnitPanel;
class AirPanel;
class TurnReport;
class PictureStrips;
class QtFrontend;
class BusyInput;

class GameWindow : public QWidget {
  Q_OBJECT
 public:
  GameWindow(game::GameState& gs, const PictureStrips& strips, GameActions actions, QWidget* parent = nullptr);
  ~GameWindow() override;

  // --- What the rules reach through the Frontend.
  MapView& view() { return *EKR_; }
  Minimap& minimap() { return *SMPBox_; }
  UnitPanel& unitPanel() { return *ISPIS_; }
  AirPanel& airPanel() { return *PBAVION_; }
  TurnReport& turnReport() { return *report_; }
  // The window's sink for the rules' events.
  game::Frontend& frontend();
  const GameActions& actions() const { return actions_; }
  GameActions& actions() { return actions_; }

  // Every activation: banner hidden, panel pictures; for a new mission or a
  // loaded game also mission::begin (the mission's opening and its first turn).
  void activateForMission();
  // The window's repaint in its order: minimap and strip, panel, view, the PP label.
  void repaintAll();
  // The map with every unit revealed (a replay's or a watched game's view), or the player's own.
  void setRevealAll(bool on);
  bool revealAll() const;
  // The next activation begins the loaded game (mission::load completed it).
  void setFirstRepaint(bool on) { firstRepaint_ = on; }
  bool isGameWindowActive() const;

  void insertMessage(const QString& line);
  // ENHANCED: a line in the message list saying why (nothing in CLASSIC or for "").
  void explain(const std::string& why);
  // The pointer's cell under the panel: the rules' two numbers, or "CELL 74-25" in ENHANCED.
  void showPointerCell(int col, int row);
  void clearMessages();
  QStringList messages() const;
  void showBanner(const QString& text, const QColor& background, const QColor& colour);
  void hideBanner();
  void repaintBanner();
  void setRepairEnabled(bool on);
  void setHQEnabled(bool on);
  void setStandEnabled(bool on);
  void setProductionPointsText(const QString& text);
  // The turn label follows every turn change, load and mission start.
  void updateTurnLabel();
  void repaintUnitsStrip();
  void setReadyForOrders(bool on);
  bool readyForOrders() const { return readyForOrders_; }
  void setEnemyPhaseRunning(bool on);
  bool enemyPhaseRunning() const { return enemyPhaseRunning_; }
  void clearHoveredUnit();
  void showGroupList();

  // --- Two players at this screen (side 2 played by a person).
  // Whether the game is one; its turns hand the screen over between the sides.
  bool hotseat() const;
  // The side the shown hand-over screen gives the turn to (1 or 2); 0 when none shows.
  int handOverSide() const { return handOverSide_; }
  // The hand-over screen: "ADMIRAL OF <NATION>: YOUR TURN" over the whole window.
  bool handOverShown() const;
  void handOverClick();
  // Side 2's own click orders: a left click picks one of its units still to
  // act, a right click sends it towards the cell (an Act order).
  bool side2MouseDown(int col, int row, Qt::MouseButton button);
  // Side 2's STAND (HoldFire while its unit aims) and REPAIR; false when side 2 is not playing here.
  bool side2Command(game::OrderKind kind);
  // A unit of side 2 waits for its aimed shots.
  bool side2Aiming() const;
  int side2Selected() const { return side2Selected_; }
  void side2EndTurn();
  void side2Order(const game::Order& o, int col, int row);
  // Side 1's view with no hand-over screen, as every one-player game has it
  // (a network game's side 2 keeps its own view).
  void resetHandOver();
  // A network game: the side this window plays (1 host, 2 join; 0 none). No
  // hand-over screens; while the other side plays, a line says so and the
  // window takes no input.
  void setNetSide(int side);
  int netSide() const { return netSide_; }
  // Whether this window's side plays now (always, outside a network game).
  bool netMyPhase() const;
  void updateNetWaiting();

  // Told at every player turn's start of the missions this window opens (the autosave).
  std::function<void(const game::GameState&)> playerTurnHook;

  // --- Air deployment (set by the purchase screen when planes were bought).
  void startAirDeployment();
  // Planes left in the panel by a full port area: it opens again at the next
  // turn's start, the HQ open meanwhile for that turn's purchases.
  void resumeAirDeployment();
  bool airDeployMode() const { return airDeployMode_; }
  int pickedPlane() const { return pickedPlane_; }

  // --- Mouse orders (the map handlers call these with pixel positions in EKR).
  void EKRMouseDown(QPoint pos, Qt::MouseButton button);
  // The keyboard's cell cursor, (0, 0) while none is shown.
  QPoint keyCursor() const { return keyCursor_; }
  void EKRMouseMove(QPoint pos);
  void EKRMouseUp(QPoint pos, Qt::MouseButton button);
  void PBAVIONMouseDown(QPoint pos);
  void SMPBoxMouseDown(QPoint pos);
  void startEdgeScroll(int direction);
  // Whether the view can still move one cell that way (1 left, 2 right, 3 up, 4 down).
  bool canScroll(int direction) const;
  void stopEdgeScroll() { T1SKROL_.stop(); }
  bool edgeScrolling() const { return T1SKROL_.isActive(); }
  void T1SKROLTimer();
  void TblinkTimer();
  // Whether a timer of the window runs: "T1SKROL", "Tblink" or "TMavion".
  bool timerRunning(const char* name) const;
  // The group's order drawn in XOR (Frontend::showGroupOrder).
  void showGroupOrder(int dx0, int dy0);
  std::vector<int> groupList() const;
  int hoveredUnit() const { return hoveredUnit_; }

  // --- ENHANCED fleet handling.
  // G: every ship still to act in the view as one group; Shift+G: the whole
  // fleet still to act (the first 50). Either view.
  void pickViewGroup();
  void pickFleet();
  // A group the player picked stays the group: after its move the ships a new
  // contact stopped, and at every new turn its ships still afloat, are picked
  // again, until the player picks anything else (a unit, a drag, a key).
  const std::vector<int>& keptGroup() const { return keptGroup_; }
  // Looks whether the kept group can be picked again (after `ms`).
  void scheduleRegroup(int ms = 0);
  // Pixels per cell of the view shown: 42, or the strategic view's.
  int viewCellSize() const;

  // --- Commands.
  void btHQClick();
  void sbtSTRClick();
  void btSTANDClick();
  void BtREPAIRClick();
  // END TURN (and the E key): after the player's yes, STAND for every unit still to act.
  void btENDTURNClick();
  void endTurnForAll();
  // N: the next unit still to act after the selected one, selected as by a click and brought into view.
  void selectNextToAct();
  // The window's keys (N, S, R, T, H, E, arrows, F1); true when the key was used.
  bool commandKey(class QKeyEvent* e);
  // ENHANCED keyboard play: arrows move a cell cursor, Space picks the unit
  // under it, Enter gives the right click's order there; while a unit waits
  // for its target Tab and Shift+Tab step through the enemies it can hit and
  // Enter or F fires. The orders are the mouse's, given through its handler.
  bool aimKey(class QKeyEvent* e);
  void moveKeyCursor(int dx, int dy);
  void stepTarget(int step);
  void setKeyCursor(QPoint cell);
  void clickKeyCursor(Qt::MouseButton button);
  QPoint keyCursor_;
  // F1: the help page; set by the flow.
  std::function<void()> openHelp;
  QString viewCaption() const;
  bool standEnabled() const;
  bool repairEnabled() const;
  bool hqEnabled() const;
  bool strEnabled() const;
  QString labelText(const char* name) const;

 Q_SIGNALS:
  // The player ended the program from the window (Alt+F4 or the window manager).
  void gameOverByClose();

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(class QShowEvent* e) override;
  void hideEvent(class QHideEvent* e) override;
  void keyPressEvent(class QKeyEvent* e) override;
  // The pointer over the bare form stops edge scrolling, as over any control.
  void mouseMoveEvent(class QMouseEvent* e) override;
  bool eventFilter(QObject* watched, class QEvent* event) override;

 private:
  // One order through the rules' runner; `then` once the rules carried it
  // out (the computer's phase and the next turn's report included).
  void give(const game::Order& order, std::function<void(engine::OrderResult)> then = {});
  // The blink timer runs only while the selected unit can blink: the window at
  // rest with nothing to blink wakes for nothing.
  bool shouldBlink() const;
  void updateBlink();
  void endDrag(QPoint pos);
  void endAirDeployment();
  void placePlane(int col, int row);
  void TMavionTimer();
  void scrollStep(int direction);
  void standSelected();
  int firstToAct() const;
  // Orders are taken in the tactical view, and in ENHANCED in the strategic one too.
  bool ordersInView() const;
  // Deselect, then each unit joins the group (the window's group keys and strategic drag).
  void pickUnits(const std::vector<int>& units);
  // The group just picked becomes the kept group (ENHANCED), else none is kept.
  void keepPickedGroup();
  void regroup();
  std::vector<int> keptGroup_;
  QTimer regroup_;
  // Input is swallowed while a phase banner shows or the enemy phase runs.
  void updateBusy();

  game::GameState& gs_;
  const PictureStrips& strips_;
  GameActions actions_;
  QtFrontend* frontend_ = nullptr;

  MapView* EKR_ = nullptr;
  QWidget* Plevi_ = nullptr;
  QWidget* Pgore_ = nullptr;
  QWidget* Pdole_ = nullptr;
  QWidget* Pdesni_ = nullptr;
  Minimap* SMPBox_ = nullptr;
  UnitPanel* ISPIS_ = nullptr;
  AirPanel* PBAVION_ = nullptr;
  QWidget* Panel1_ = nullptr;
  QLabel* IMAGEpaneL_ = nullptr;
  QPushButton* btHQ_ = nullptr;
  QToolButton* sbtSTR_ = nullptr;
  QListWidget* LBinfo_ = nullptr;
  QLabel* LBpare_ = nullptr;
  QLabel* lbT_ = nullptr;
  QLabel* lbX_ = nullptr;
  QLabel* lbY_ = nullptr;
  QLabel* lbENDTURNPORUKA_ = nullptr;
  QPushButton* btSTAND_ = nullptr;
  QPushButton* BtREPAIR_ = nullptr;
  QPushButton* btENDTURN_ = nullptr;
  TurnReport* report_ = nullptr;

  void showHandOver(int side);
  void checkHandOver();
  void setViewer(int side);
  QWidget* handOver_ = nullptr;
  QLabel* handOverText_ = nullptr;
  int handOverSide_ = 0;  // the side the shown hand-over screen gives the turn to
  int viewer_ = 1;        // whose view the map shows
  int side2Selected_ = 0;
  QStringList side1Messages_;  // side 1's message list, kept out of side 2's sight
  int netSide_ = 0;
  QLabel* netWaiting_ = nullptr;

  QTimer T1SKROL_;
  QTimer Tblink_;
  QTimer TMavion_;

  bool dragActive_ = false;
  QPoint dragStart_;
  QPoint dragEnd_;
  bool airDeployMode_ = false;
  bool resumedDeployment_ = false;
  int pickedPlane_ = 0;
  int planesToPlace_ = 0;
  int hoveredUnit_ = 0;
  int scrollDirection_ = 0;
  bool buttonHeld_ = false;  // a button went down on the map and is not up yet
  bool readyForOrders_ = false;
  bool enemyPhaseRunning_ = false;
  bool blinkOff_ = false;
  bool firstRepaint_ = false;
  bool closingForGameOver_ = false;
  std::unique_ptr<BusyInput> busy_;
};

}  // namespace ui
