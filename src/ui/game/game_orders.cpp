// The game window's mouse orders and commands.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>

#include "engine/combat.h"
#include "engine/orders.h"
#include "engine/combat.h"
#include "engine/purchase.h"
#include "mission/mission.h"
#include "engine/view.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/tr.h"
#include "ui/app/sound_player.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/auxiliary/stage_question.h"
#include "ui/game/colours.h"
#include "ui/game/game_window.h"
#include "ui/app/settings.h"
#include "ui/game/explain.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/qt_frontend.h"
#include "ui/game/side_panels.h"
#include "ui/game/turn_report_window.h"
#include "ui/game/view_rules.h"
#include "ui/app/rules_runner.h"

namespace ui {

namespace {
using engine::OrderKind;
bool tactical(const game::GameState& gs) { return gs.view.kind == game::ViewKind::Tactical; }
bool showsUnit(const game::GameState& gs, int x, int y) {
  const int v = gs.onMap(x, y) ? gs.cell(x, y) : 0;
  return game::GameState::isUnitNumber(v) && gs.unit(v).VID == 1;
}
}  // namespace

void GameWindow::give(const game::Order& order, std::function<void(engine::OrderResult)> then) {
  rulesRunner().give(gs_, order, std::move(then));
}

void GameWindow::placePlane(int col, int row) {
  const int plane = pickedPlane_;
  give({.kind = OrderKind::PlacePlane, .unit = plane, .x = col, .y = row}, [this, plane](engine::OrderResult r) {
    // A refused base shows its message; the plane stays picked.
    if (!r) return;
    pickedPlane_ = 0;
    PBAVION_->markPlaced(plane);
    // Once no free land is left near an own port the planes still in the panel
    // can never be based: the deployment ends and they stand nowhere this turn,
    // or the window would wait for a click that cannot come.
    if (--planesToPlace_ <= 0 || !engine::freeLandNearPlayerPort(gs_)) endAirDeployment();
  });
}

void GameWindow::EKRMouseDown(QPoint pos, Qt::MouseButton button) {
  // The view holds still under a pressed button: the order goes to the cell
  // that was under the pointer when the button went down.
  buttonHeld_ = true;
  T1SKROL_.stop();
  // ENHANCED takes the orders in the strategic view too, at its cell size.
  if (!ordersInView()) return;
  const int c = viewCellSize();
  const int col = pointerCell(pos.x(), c) + gs_.view.ViewOriginX;
  const int row = pointerCell(pos.y(), c) + gs_.view.ViewOriginY;
  if (hotseat() && (gs_.side2Waiting || handOverShown())) {
    if (gs_.side2Waiting && !handOverShown()) side2MouseDown(col, row, button);
    return;
  }
  if (button == Qt::LeftButton) {
    if (gs_.G_MOD_IGRE != game::MovementOrders && !airDeployMode_) return;
    if (airDeployMode_) {
      if (pickedPlane_ != 0 && gs_.onMap(col, row)) placePlane(col, row);
      return;
    }
    // A click on a unit or on the sea is the player's own pick: a kept group is broken.
    keptGroup_.clear();
    if (const int u = engine::playerUnitAt(gs_, col, row)) {
      give({.kind = OrderKind::Select, .unit = u});
      return;
    }
    give({.kind = OrderKind::Deselect});
    dragActive_ = true;
    dragStart_ = dragEnd_ = QPoint(std::max(1, pos.x()), std::max(1, pos.y()));
    return;
  }
  if (button != Qt::RightButton || airDeployMode_) return;
  if (!gs_.onMap(col, row)) return;
  if (gs_.G_MOD_GRUPNI == game::GroupPicked) {
    // Each ship's place in the formation, as the move will give it.
    const std::vector<engine::GroupPlace> places = engine::groupPlaces(gs_, col, row);
    give({.kind = OrderKind::GroupMove, .x = col, .y = row}, [this, places](engine::OrderResult) {
      // ENHANCED: the group stays picked for the ships a new contact stopped.
      scheduleRegroup();
      // ENHANCED: a ship of the group that moved and stopped short says where
      // and why; one a new contact held back keeps its order for later.
      if (enhanced())
        for (const engine::GroupPlace& p : places)
          if (gs_.unit(p.unit).ACTED) explain(groupStopReason(gs_, p.unit, p.x, p.y));
    });
    return;
  }
  // A right click is a move order in the movement mode and a fire order while
  // a unit waits for its target; the rules refuse the one that does not fit.
  // A move whose unit finds contacts returns waiting for its target: this
  // click was the move's, the next right click is the first shot.
  give({.kind = OrderKind::Move, .unit = gs_.GMARKobj, .x = col, .y = row},
       [this, col, row](engine::OrderResult move) {
         if (move) return;
         // Out of reach: say so on the cell (and, ENHANCED, why), or the click seems lost.
         if (move.refusal == game::Refusal::NotReachable && gs_.G_MOD_IGRE == game::MovementOrders) {
           if (!showsUnit(gs_, col, row) || gs_.cell(col, row) < game::kComputerBase) {
             if (!showsUnit(gs_, col, row)) EKR_->flashRefused(col, row);
             explain(moveRefusalReason(gs_, gs_.GMARKobj, col, row));
           }
         }
         if (quitting()) return;
         const bool waiting = gs_.G_MOD_IGRE == game::AwaitingFireTarget;
         give({.kind = OrderKind::Fire, .x = col, .y = row}, [this, col, row, waiting](engine::OrderResult fire) {
           if (fire || !waiting || !showsUnit(gs_, col, row) || gs_.cell(col, row) <= game::kComputerBase) return;
           // A visible enemy the unit cannot hit from here (for a two-cell ship this
           // cell may be out of reach while the other is not): say so on the cell.
           EKR_->flashRefused(col, row);
           explain(fireRefusalReason(gs_, gs_.GMARKobj, col, row));
         });
       });
}

void GameWindow::EKRMouseMove(QPoint pos) {
  const int X = std::max(1, pos.x());
  const int Y = std::max(1, pos.y());
  T1SKROL_.stop();
  const int c = tactical(gs_) ? 42 : strategicCellSize(gs_.MapW, gs_.MapH);
  const int col = pointerCell(X, c) + gs_.view.ViewOriginX;
  const int row = pointerCell(Y, c) + gs_.view.ViewOriginY;
  if (dragActive_) {
    EKR_->xorRect(dragStart_, dragEnd_, kBlack);
    EKR_->xorRect(dragStart_, QPoint(X, Y), kBlack);
    dragEnd_ = QPoint(X, Y);
  }
  if (!airDeployMode_ && game::GameState::inGrid(col, row)) {
    const int v = gs_.cell(col, row);
    if (game::isComputerSide(v) && game::GameState::isUnitNumber(v) && gs_.unit(v).VID == 1) {
      const int h = v > game::kComputerSecondCells ? v - game::kSecondCellOffset : v;
      if (h != hoveredUnit_) {
        hoveredUnit_ = h;
        ISPIS_->showUnitData(h, true);
      }
    } else if (!game::isComputerSide(v) && hoveredUnit_ != 0) {
      ISPIS_->showUnitData(hoveredUnit_, false);
      hoveredUnit_ = 0;
      if (gs_.G_MOD_GRUPNI != game::NoGroupPicked && gs_.G_MOD_IGRE != game::AwaitingFireTarget) showGroupList();
    }
  }
  showPointerCell(col, row);
  updateTurnLabel();
}

void GameWindow::EKRMouseUp(QPoint pos, Qt::MouseButton) {
  buttonHeld_ = false;
  if (!dragActive_) return;
  endDrag(pos);
}

void GameWindow::endDrag(QPoint pos) {
  dragActive_ = false;
  EKR_->xorRect(dragStart_, dragEnd_, kBlack);
  const QPoint end(std::max(1, pos.x()), std::max(1, pos.y()));
  const int c = viewCellSize();
  const int c1 = pointerCell(dragStart_.x(), c) + gs_.view.ViewOriginX;
  const int r1 = pointerCell(dragStart_.y(), c) + gs_.view.ViewOriginY;
  const int c2 = pointerCell(end.x(), c) + gs_.view.ViewOriginX;
  const int r2 = pointerCell(end.y(), c) + gs_.view.ViewOriginY;
  if (tactical(gs_)) {
    mission::give(gs_, {.kind = OrderKind::SelectArea, .x = c1, .y = r1, .x2 = c2, .y2 = r2});
  } else {
    // The rules' drag is bounded by the tactical view's 14 cells: the
    // strategic view's wider rectangle picks its units one by one.
    const int right = gs_.view.ViewOriginX + gs_.view.ViewCells, bottom = gs_.view.ViewOriginY + gs_.view.ViewCells;
    const std::vector<int> units =
        engine::groupInArea(gs_, std::min(c1, c2), std::min(r1, r2), std::min(std::max(c1, c2), right),
                            std::min(std::max(r1, r2), bottom));
    if (units.empty())
      mission::give(gs_, {.kind = OrderKind::SelectArea, .x = c1, .y = r1, .x2 = c1, .y2 = r1});
    else
      pickUnits(units);
  }
  keepPickedGroup();
}

int GameWindow::viewCellSize() const { return tactical(gs_) ? kCell : strategicCellSize(gs_.MapW, gs_.MapH); }

bool GameWindow::ordersInView() const { return tactical(gs_) || enhanced(); }

void GameWindow::pickUnits(const std::vector<int>& units) {
  if (!gs_.GroupList.empty() || gs_.G_MOD_GRUPNI != game::NoGroupPicked)
    mission::give(gs_, {.kind = OrderKind::Deselect});
  for (int n : units) mission::give(gs_, {.kind = OrderKind::AddToGroup, .unit = n});
}

void GameWindow::keepPickedGroup() {
  keptGroup_.clear();
  if (enhanced() && gs_.G_MOD_GRUPNI == game::GroupPicked) keptGroup_.assign(gs_.GroupList.begin(), gs_.GroupList.end());
}

void GameWindow::pickViewGroup() {
  if (!ordersInView() || dragActive_) return;
  const int x1 = gs_.view.ViewOriginX + 1, y1 = gs_.view.ViewOriginY + 1;
  const int x2 = gs_.view.ViewOriginX + gs_.view.ViewCells, y2 = gs_.view.ViewOriginY + gs_.view.ViewCells;
  if (tactical(gs_))
    mission::give(gs_, {.kind = OrderKind::SelectArea, .x = x1, .y = y1, .x2 = x2, .y2 = y2});
  else if (const std::vector<int> units = engine::groupInArea(gs_, x1, y1, x2, y2); !units.empty())
    pickUnits(units);
  keepPickedGroup();
}

void GameWindow::pickFleet() {
  if (!ordersInView() || dragActive_ || gs_.G_MOD_IGRE != game::MovementOrders || airDeployMode_) return;
  const std::vector<int> units = engine::fleetToAct(gs_);
  if (units.empty()) return;
  pickUnits(units);
  keepPickedGroup();
}

void GameWindow::scheduleRegroup(int ms) {
  if (!enhanced() || keptGroup_.empty()) return;
  regroup_.start(ms);
}

void GameWindow::regroup() {
  if (!enhanced() || keptGroup_.empty()) return;
  // Sunk ships leave the group for good.
  std::erase_if(keptGroup_, [this](int n) { return !gs_.unit(n).ALIVE; });
  if (keptGroup_.empty() || gs_.MissionOver || airDeployMode_ || gs_.G_MOD_GRUPNI != game::NoGroupPicked ||
      mission::playingBack())
    return;
  std::vector<int> ready;
  for (int n : keptGroup_)
    if (engine::canJoinGroup(gs_, n)) ready.push_back(n);
  if (ready.empty()) return;
  // The fire phase ends by choosing the next unit, which looks here again.
  if (gs_.G_MOD_IGRE != game::MovementOrders) return;
  const bool side2 = hotseat() && (gs_.side2Waiting || handOverShown());
  // A report, a box, a pause, the computer's phase or another screen: look again soon.
  if (!isVisible() || !isGameWindowActive() || report_->running() || InputSwallower::instance().active() ||
      InputSwallower::instance().awaited() != nullptr || enemyPhaseRunning_ || side2 || dragActive_ || buttonHeld_) {
    regroup_.start(250);
    return;
  }
  pickUnits(ready);
}

void GameWindow::showGroupOrder(int dx0, int dy0) {
  // The destination's 7 x 7 square and a line per unit, in XOR.
  const int ox = gs_.view.ViewOriginX;
  const int oy = gs_.view.ViewOriginY;
  const int c = viewCellSize();
  auto centre = [&](int x, int y) { return QPoint((x - ox - 1) * c + c / 2, (y - oy - 1) * c + c / 2); };
  EKR_->xorRect(QPoint((dx0 - ox - 4) * c, (dy0 - oy - 4) * c), QPoint((dx0 - ox + 3) * c, (dy0 - oy + 3) * c),
                kRed);
  for (int n : gs_.GroupList) {
    const game::UnitRecord& u = gs_.unit(n);
    EKR_->xorLine(centre(u.X, u.Y), centre(u.X2, u.Y2), kRed);
  }
}

void GameWindow::PBAVIONMouseDown(QPoint pos) {
  const int plane = PBAVION_->planeAt(pos.y());
  if (plane == 0 || gs_.unit(plane).X != 0) return;
  pickedPlane_ = plane;
  PBAVION_->showPicked(plane);
}

void GameWindow::SMPBoxMouseDown(QPoint pos) {
  SMPBox_->viewFrame();
  const bool str = !tactical(gs_);
  const double s = str ? strategicScale(gs_.MapW, gs_.MapH) : 1.0;
  const int m = SMPBox_->cellSize();
  gs_.view.ViewOriginX = minimapJumpOrigin(pos.x(), m, s, gs_.MapW);
  gs_.view.ViewOriginY = minimapJumpOrigin(pos.y(), m, s, gs_.MapH);
  EKR_->paintView();
  SMPBox_->viewFrame();
}

bool GameWindow::canScroll(int direction) const {
  switch (direction) {
    case 1:
      return gs_.view.ViewOriginX > 0;
    case 2:
      return gs_.view.ViewOriginX < gs_.MapW - 14;
    case 3:
      return gs_.view.ViewOriginY > 0;
    case 4:
      return gs_.view.ViewOriginY < gs_.MapH - 14;
    default:
      return false;
  }
}

void GameWindow::startEdgeScroll(int direction) {
  if (direction != 2) T1SKROL_.stop();
  if (buttonHeld_ || QGuiApplication::mouseButtons() != Qt::NoButton) return;
  if (!canScroll(direction)) return;
  scrollDirection_ = direction;
  if (!T1SKROL_.isActive()) T1SKROL_.start();
}

void GameWindow::T1SKROLTimer() {
  if (!tactical(gs_) || InputSwallower::instance().active()) return;
  scrollStep(scrollDirection_);
  // At the map's edge there is nothing left to scroll: the timer rests until the pointer comes back.
  if (!canScroll(scrollDirection_)) T1SKROL_.stop();
}

// One cell of scrolling: 1 left, 2 right, 3 up, 4 down, within the map.
void GameWindow::scrollStep(int direction) {
  if (!canScroll(direction)) return;
  SMPBox_->viewFrame();
  switch (direction) {
    case 1:
      EKR_->scrollByOne(-1, 0);
      break;
    case 2:
      EKR_->scrollByOne(1, 0);
      break;
    case 3:
      EKR_->scrollByOne(0, -1);
      break;
    case 4:
      EKR_->scrollByOne(0, 1);
      break;
    default:
      break;
  }
  SMPBox_->viewFrame();
}

// --- Commands.

void GameWindow::btHQClick() {
  soundPlayer().play(253);
  soundPlayer().play(251);
  // The headquarters are side 1's: not while side 2 plays or the screen is handed over.
  if (hotseat() && (gs_.side2Waiting || handOverShown())) return;
  if (actions_.openHQ) actions_.openHQ(gs_, this);
  if (isVisible()) repaintAll();
}

void GameWindow::sbtSTRClick() {
  soundPlayer().play(253);
  if (!hasStrategicView(gs_.MapW, gs_.MapH)) return;
  SMPBox_->viewFrame();
  if (tactical(gs_)) {
    switchToStrategic(gs_.view, gs_.MapW, gs_.MapH);
    sbtSTR_->setText(Text::tr("TAC"));
    // ENHANCED gives orders in the strategic view, STAND among them.
    setStandEnabled(enhanced());
  } else {
    switchToTactical(gs_.view, gs_.MapW, gs_.MapH);
    sbtSTR_->setText("STR");
    setStandEnabled(true);
  }
  EKR_->paintView();
  SMPBox_->viewFrame();
}

void GameWindow::btSTANDClick() {
  soundPlayer().play(253);
  standSelected();
}

void GameWindow::standSelected() {
  if (airDeployMode_ || side2Command(OrderKind::Stand)) return;
  give({.kind = OrderKind::Stand, .unit = gs_.GMARKobj});
}

void GameWindow::BtREPAIRClick() {
  soundPlayer().play(253);
  if (side2Command(OrderKind::Repair)) return;
  give({.kind = OrderKind::Repair, .unit = gs_.GMARKobj});
}

// --- End of turn and the keys.

int GameWindow::firstToAct() const {
  // As the turn cycle counts them: a plane still in the deployment panel takes no order.
  for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs_.BrBROD; ++n) {
    const game::UnitRecord& u = gs_.unit(n);
    if (u.ALIVE && !u.ACTED && u.X != 0) return n;
  }
  return 0;
}

void GameWindow::btENDTURNClick() {
  soundPlayer().play(253);
  if (hotseat() && gs_.side2Waiting) {
    side2EndTurn();
    return;
  }
  // ENHANCED: a picked group waits for its destination; END TURN lets it stand
  // with the rest, and the group is picked again next turn.
  const bool groupWaits = enhanced() && gs_.G_MOD_GRUPNI == game::GroupPicked && !gs_.GroupList.empty();
  if ((!readyForOrders_ && !groupWaits) || enemyPhaseRunning_ || airDeployMode_ ||
      gs_.G_MOD_IGRE != game::MovementOrders || (gs_.G_MOD_GRUPNI != 0 && !groupWaits) || gs_.MissionOver ||
      firstToAct() == 0)
    return;
  // ENHANCED asks on the stage in the screens' look; CLASSIC keeps the desktop box.
  const QString question = Text::tr("END THE TURN FOR ALL UNITS STILL TO ACT?");
  if (!enhanced()) {
    if (flowQuestion(this, question)) endTurnForAll();
    return;
  }
  askOnStage(this, question, [this] {
    // The answer comes later: the turn must still wait for the player's orders.
    const bool groupWaits = gs_.G_MOD_GRUPNI == game::GroupPicked && !gs_.GroupList.empty();
    if ((!readyForOrders_ && !groupWaits) || enemyPhaseRunning_ || airDeployMode_ ||
        gs_.G_MOD_IGRE != game::MovementOrders || (gs_.G_MOD_GRUPNI != 0 && !groupWaits) || gs_.MissionOver ||
        firstToAct() == 0)
      return;
    endTurnForAll();
  });
}

void GameWindow::endTurnForAll() {
  // A picked group (ENHANCED) is let go first: the rules end no turn while one
  // waits. The kept group stays kept.
  if (gs_.G_MOD_GRUPNI == game::GroupPicked) mission::give(gs_, {.kind = OrderKind::Deselect});
  // The rules give each unit still to act its STAND; a unit that finds
  // contacts stops the rest until its last shot.
  give({.kind = OrderKind::EndTurn});
}

void GameWindow::selectNextToAct() {
  if (airDeployMode_ || gs_.G_MOD_IGRE != game::MovementOrders || !ordersInView() || !readyForOrders_ ||
      enemyPhaseRunning_)
    return;
  // Number order, going round from the selected unit.
  const int first = game::kFirstUnit, last = game::kPlayerBase + gs_.BrBROD;
  if (last < first) return;
  const int from = game::IsPlayerUnit(gs_.GMARKobj) && gs_.GMARKobj <= last ? gs_.GMARKobj : last;
  int chosen = 0;
  for (int k = 1; k <= last - first + 1 && chosen == 0; ++k) {
    const int n = first + (from - first + k) % (last - first + 1);
    const game::UnitRecord& u = gs_.unit(n);
    if (u.ALIVE && !u.ACTED && u.X != 0) chosen = n;
  }
  if (chosen == 0 || !mission::give(gs_, {.kind = OrderKind::Select, .unit = chosen})) return;
  keptGroup_.clear();
  // Only the view moves: no order in that.
  engine::CentreViewOnUnit(gs_, chosen);
}

void GameWindow::setKeyCursor(QPoint cell) {
  keyCursor_ = cell;
  EKR_->setKeyFrame(cell);
}

void GameWindow::moveKeyCursor(int dx, int dy) {
  QPoint c = keyCursor_;
  if (c.isNull()) {
    // It starts next to the selected unit, else in the middle of the view.
    if (game::GameState::isUnitNumber(gs_.GMARKobj) && gs_.unit(gs_.GMARKobj).X != 0)
      c = QPoint(gs_.unit(gs_.GMARKobj).X, gs_.unit(gs_.GMARKobj).Y);
    else
      c = QPoint(gs_.view.ViewOriginX + gs_.view.ViewCells / 2, gs_.view.ViewOriginY + gs_.view.ViewCells / 2);
  }
  c = QPoint(std::clamp(c.x() + dx, 1, static_cast<int>(gs_.MapW)),
             std::clamp(c.y() + dy, 1, static_cast<int>(gs_.MapH)));
  // The view follows the cursor one cell at a time.
  for (int k = 0; k < 4; ++k) {
    const int left = gs_.view.ViewOriginX + 1, top = gs_.view.ViewOriginY + 1;
    const int right = gs_.view.ViewOriginX + gs_.view.ViewCells, bottom = gs_.view.ViewOriginY + gs_.view.ViewCells;
    if (c.x() < left)
      scrollStep(1);
    else if (c.x() > right)
      scrollStep(2);
    else if (c.y() < top)
      scrollStep(3);
    else if (c.y() > bottom)
      scrollStep(4);
    else
      break;
  }
  setKeyCursor(c);
}

void GameWindow::stepTarget(int step) {
  const int s = gs_.GMARKobj;
  if (!game::GameState::isUnitNumber(s)) return;
  // The visible enemies the waiting unit can hit, by number; a two-cell
  // ship by the cell in reach.
  std::vector<QPoint> cells;
  std::vector<int> units;
  for (int e = game::kComputerBase + 1; e <= game::kComputerBase + gs_.Br_PC_BROD; ++e) {
    const game::UnitRecord& u = gs_.unit(e);
    if (!u.ALIVE || u.VID != 1 || u.X == 0) continue;
    if (engine::CanFire(gs_, s, e)) {
      cells.emplace_back(u.X, u.Y);
    } else if (game::isTwoCell(u.TIP) && e + game::kSecondCellOffset <= game::kLastUnit &&
               engine::CanFire(gs_, s, e + game::kSecondCellOffset)) {
      const game::UnitRecord& h = gs_.unit(e + game::kSecondCellOffset);
      cells.emplace_back(h.X, h.Y);
    } else {
      continue;
    }
    units.push_back(e);
  }
  if (cells.empty()) return;
  const auto at = std::find(cells.begin(), cells.end(), keyCursor_);
  const int n = static_cast<int>(cells.size());
  const int i =
      at == cells.end() ? (step > 0 ? 0 : n - 1) : ((static_cast<int>(at - cells.begin()) + step) % n + n) % n;
  const QPoint c = cells[static_cast<std::size_t>(i)];
  // The view follows the target; only the view moves, no order in that.
  const bool inView = c.x() > gs_.view.ViewOriginX && c.x() <= gs_.view.ViewOriginX + gs_.view.ViewCells &&
                      c.y() > gs_.view.ViewOriginY && c.y() <= gs_.view.ViewOriginY + gs_.view.ViewCells;
  if (!inView) engine::CentreViewOnUnit(gs_, units[static_cast<std::size_t>(i)]);
  setKeyCursor(c);
  ISPIS_->showUnitData(units[static_cast<std::size_t>(i)], true);
}

void GameWindow::clickKeyCursor(Qt::MouseButton button) {
  if (keyCursor_.isNull()) return;
  const int col = keyCursor_.x(), row = keyCursor_.y();
  if (button == Qt::LeftButton) {
    // Space picks the unit under the cursor, as a left click on it does.
    if (const int u = engine::playerUnitAt(gs_, col, row)) {
      keptGroup_.clear();
      mission::give(gs_, {.kind = OrderKind::Select, .unit = u});
    }
    return;
  }
  const QPoint pos((col - gs_.view.ViewOriginX - 1) * kCell + kCell / 2,
                   (row - gs_.view.ViewOriginY - 1) * kCell + kCell / 2);
  EKRMouseDown(pos, Qt::RightButton);
}

bool GameWindow::aimKey(QKeyEvent* e) {
  if (airDeployMode_ || !tactical(gs_) || dragActive_ || !readyForOrders_ || enemyPhaseRunning_) return false;
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const bool aiming = gs_.G_MOD_IGRE == game::AwaitingFireTarget;
  switch (e->key()) {
    case Qt::Key_Tab:
      if (!aiming || mods != Qt::NoModifier) return false;
      stepTarget(1);
      return true;
    case Qt::Key_Backtab:
      if (!aiming) return false;
      stepTarget(-1);
      return true;
    case Qt::Key_F:
      if (!aiming || mods != Qt::NoModifier || keyCursor_.isNull()) return false;
      clickKeyCursor(Qt::RightButton);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods != Qt::NoModifier || keyCursor_.isNull()) return false;
      clickKeyCursor(Qt::RightButton);
      return true;
    case Qt::Key_Space:
      if (aiming || mods != Qt::NoModifier || keyCursor_.isNull()) return false;
      clickKeyCursor(Qt::LeftButton);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (mods != Qt::NoModifier) return false;
      moveKeyCursor(e->key() == Qt::Key_Left    ? -1
                    : e->key() == Qt::Key_Right ? 1
                                                : 0,
                    e->key() == Qt::Key_Up     ? -1
                    : e->key() == Qt::Key_Down ? 1
                                               : 0);
      return true;
    default:
      return false;
  }
}

bool GameWindow::commandKey(QKeyEvent* e) {
  if (enhanced() && aimKey(e)) return true;
  // ENHANCED: Shift+G picks the whole fleet still to act as one group.
  if (e->key() == Qt::Key_G && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier && enhanced()) {
    pickFleet();
    return true;
  }
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  auto press = [](QAbstractButton* b) {
    if (b->isVisible() && b->isEnabled()) b->click();
    return true;
  };
  switch (e->key()) {
    case Qt::Key_N:
      selectNextToAct();
      return true;
    case Qt::Key_S:
      return press(btSTAND_);
    case Qt::Key_R:
      return press(BtREPAIR_);
    case Qt::Key_T:
      return press(sbtSTR_);
    case Qt::Key_H:
      return press(btHQ_);
    case Qt::Key_E:
      return press(btENDTURN_);
    case Qt::Key_G:
      // ENHANCED: every ship still to act in the view becomes one group, as a
      // drag over the whole view picks it.
      if (!enhanced()) return false;
      pickViewGroup();
      return true;
    case Qt::Key_F1:
      if (openHelp) openHelp();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (tactical(gs_) && !dragActive_) {
        const int dir = e->key() == Qt::Key_Left ? 1 : e->key() == Qt::Key_Right ? 2 : e->key() == Qt::Key_Up ? 3 : 4;
        scrollStep(dir);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace ui
