// The game window's mouse orders and commands.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/sound_player.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/app/waits.h"
#include "ui/game/colours.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/qt_frontend.h"
#include "ui/game/side_panels.h"
#include "ui/game/view_rules.h"

namespace ui {

namespace {
bool tactical(const game::GameState& gs) { return gs.view.kind == game::ViewKind::Tactical; }
}  // namespace

void GameWindow::clearGroup() {
  for (int n : groupList_) {
    if (n == 0) continue;
    gs_.unit(n).SELECTED = 0;
    frontend_->drawUnitCell(n);
    frontend_->putCell(gs_.unit(n).X, gs_.unit(n).Y);
  }
  groupList_.clear();
  gs_.G_MOD_GRUPNI = 0;
}

void GameWindow::placePlane(int col, int row) {
  const bool ok = actions_.airBaseTest && actions_.airBaseTest(gs_, col, row, game::PlayerSide);
  if (!ok) {
    frontend_->showTurnReport(54);
    return;
  }
  game::UnitRecord& u = gs_.unit(pickedPlane_);
  u.X = static_cast<std::uint8_t>(col);
  u.Y = static_cast<std::uint8_t>(row);
  u.POZADINA = gs_.cell(col, row);
  gs_.cell(col, row) = static_cast<std::uint16_t>(pickedPlane_);
  SMPBox_->paintCell(col, row, col, row);
  frontend_->drawUnitCell(pickedPlane_);
  frontend_->putCell(col, row);
  const int plane = pickedPlane_;
  gs_.unit(plane).Y2 = 0;
  pickedPlane_ = 0;
  PBAVION_->markPlaced(plane);
  if (--planesToPlace_ <= 0) endAirDeployment();
}

void GameWindow::EKRMouseDown(QPoint pos, Qt::MouseButton button) {
  if (!tactical(gs_)) return;
  const int col = pointerCell(pos.x(), 42) + gs_.view.ViewOriginX;
  const int row = pointerCell(pos.y(), 42) + gs_.view.ViewOriginY;
  if (button == Qt::LeftButton) {
    if (gs_.G_MOD_IGRE != 1 && !airDeployMode_) return;
    if (airDeployMode_) {
      if (pickedPlane_ != 0 && gs_.onMap(col, row)) placePlane(col, row);
      return;
    }
    const int v = gs_.onMap(col, row) ? gs_.cell(col, row) : 0;
    if (v > 60000 && v < 60200) {
      const int u = v > 60100 ? v - 100 : v;
      if (!groupList_.empty()) clearGroup();
      else if (actions_.deselect) actions_.deselect(gs_);
      gs_.GMARKobj = static_cast<std::uint16_t>(u);
      if (actions_.updateRepairButton) actions_.updateRepairButton(gs_, u);
      if (actions_.select) actions_.select(gs_, u);
      return;
    }
    if (actions_.deselect) actions_.deselect(gs_);
    if (!groupList_.empty()) clearGroup();
    gs_.G_MOD_GRUPNI = 0;
    dragActive_ = true;
    dragStart_ = dragEnd_ = QPoint(std::max(1, pos.x()), std::max(1, pos.y()));
    return;
  }
  if (button != Qt::RightButton || airDeployMode_) return;
  if (!gs_.onMap(col, row)) return;
  if (gs_.G_MOD_GRUPNI == 1) {
    if (actions_.deselect) actions_.deselect(gs_);
    groupMove(col, row);
    return;
  }
  {
    const int v = gs_.cell(col, row);
    const int T = (game::TerrainAt(gs_, col, row) % 100) / 10;
    const bool hiddenEnemy = v > 60200 && game::GameState::isUnitNumber(v) && gs_.unit(v).VID == 0;
    if (T >= 5 && (v < 60200 || hiddenEnemy) && game::IsPlayerUnit(gs_.GMARKobj) && gs_.G_MOD_IGRE == 1) {
      game::UnitRecord& u = gs_.unit(gs_.GMARKobj);
      u.X2 = static_cast<std::uint8_t>(col);
      u.Y2 = static_cast<std::uint8_t>(row);
      if (actions_.unitAction) actions_.unitAction(gs_, gs_.GMARKobj);
    }
  }
  if (quitting()) return;
  const int t = gs_.onMap(col, row) ? gs_.cell(col, row) : 0;
  if ((t > 60200 || (t >= 60091 && t <= 60099)) && game::GameState::isUnitNumber(t) && gs_.unit(t).VID == 1 &&
      gs_.G_MOD_IGRE == 2) {
    if (actions_.canFire && actions_.canFire(gs_, gs_.GMARKobj, t)) {
      if (actions_.shot) actions_.shot(gs_, gs_.GMARKobj, t);
      gs_.G_MOD_IGRE = 1;
      setHQEnabled(true);
      NestedLoop::finish(LoopExit::Fired);
    }
  }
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
    if (v > 60200 && game::GameState::isUnitNumber(v) && gs_.unit(v).VID == 1) {
      const int h = v > 60300 ? v - 100 : v;
      if (h != hoveredUnit_) {
        hoveredUnit_ = h;
        ISPIS_->showUnitData(h, true);
      }
    } else if (v <= 60200 && hoveredUnit_ != 0) {
      ISPIS_->showUnitData(hoveredUnit_, false);
      hoveredUnit_ = 0;
      if (gs_.G_MOD_GRUPNI != 0 && gs_.G_MOD_IGRE != 2) ISPIS_->showGroupList(groupList_);
    }
  }
  lbX_->setText(QString::number(col));
  lbY_->setText(QString::number(row));
  lbT_->setText(QString::number(gs_.GVREME) + ". turn");
}

void GameWindow::EKRMouseUp(QPoint pos, Qt::MouseButton) {
  if (!dragActive_) return;
  endDrag(pos);
}

void GameWindow::endDrag(QPoint pos) {
  dragActive_ = false;
  EKR_->xorRect(dragStart_, dragEnd_, kBlack);
  const QPoint end(std::max(1, pos.x()), std::max(1, pos.y()));
  int c1 = pointerCell(dragStart_.x(), 42) + gs_.view.ViewOriginX;
  int r1 = pointerCell(dragStart_.y(), 42) + gs_.view.ViewOriginY;
  int c2 = pointerCell(end.x(), 42) + gs_.view.ViewOriginX;
  int r2 = pointerCell(end.y(), 42) + gs_.view.ViewOriginY;
  if (c1 > c2) std::swap(c1, c2);
  if (r1 > r2) std::swap(r1, r2);
  c2 = std::min(c2, gs_.view.ViewOriginX + 14);
  r2 = std::min(r2, gs_.view.ViewOriginY + 14);
  groupList_.clear();
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      if (!gs_.onMap(c, r)) continue;
      const int u = gs_.cell(c, r);
      if (!(u > 60000 && u < 60100)) continue;
      game::UnitRecord& rec = gs_.unit(u);
      if (rec.ACTED || game::isPlane(rec.TIP) || groupList_.size() >= 50) continue;
      groupList_.push_back(u);
      rec.SELECTED = 1;
      gs_.G_MOD_GRUPNI = 1;
      frontend_->drawUnitCell(u);
      frontend_->putCell(rec.X, rec.Y);
    }
  }
  if (groupList_.empty()) {
    gs_.G_MOD_GRUPNI = 0;
    for (int n = 60001; n <= 60000 + gs_.BrBROD; ++n) {
      game::UnitRecord& rec = gs_.unit(n);
      if (rec.ALIVE && rec.SELECTED) {
        rec.SELECTED = 0;
        frontend_->drawUnitCell(n);
        frontend_->putCell(rec.X, rec.Y);
      }
    }
    if (actions_.selectNextUnit) actions_.selectNextUnit(gs_);
    return;
  }
  ISPIS_->showGroupList(groupList_);
}

void GameWindow::groupMove(int dx0, int dy0) {
  std::vector<int> list;
  for (int n : groupList_)
    if (n != 0) list.push_back(n);
  if (list.empty()) return;
  int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (int n : list) {
    const game::UnitRecord& u = gs_.unit(n);
    minX = std::min<int>(minX, u.X);
    maxX = std::max<int>(maxX, u.X);
    minY = std::min<int>(minY, u.Y);
    maxY = std::max<int>(maxY, u.Y);
  }
  const int cx = (minX + maxX) / 2;
  const int cy = (minY + maxY) / 2;
  std::vector<int> d;
  for (int n : list) {
    const game::UnitRecord& u = gs_.unit(n);
    d.push_back((u.X - dx0) * (u.X - dx0) + (u.Y - dy0) * (u.Y - dy0));
  }
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (d[j] < d[i]) {
        std::swap(d[i], d[j]);
        std::swap(list[i], list[j]);
      }
  for (int n : list) {
    game::UnitRecord& u = gs_.unit(n);
    int ox = u.X - cx;
    int oy = u.Y - cy;
    if (dx0 + ox < 1 || dx0 + ox > gs_.MapW) ox = 0;
    if (dy0 + oy < 1 || dy0 + oy > gs_.MapH) oy = 0;
    u.X2 = static_cast<std::uint8_t>(dx0 + ox);
    u.Y2 = static_cast<std::uint8_t>(dy0 + oy);
    u.SELECTED = 0;
    frontend_->drawUnitCell(n);
    frontend_->putCell(u.X, u.Y);
  }
  groupList_ = list;
  // The order shown for a moment: the destination's 7 x 7 square and a line per unit.
  auto showOrder = [&] {
    const int ox = gs_.view.ViewOriginX;
    const int oy = gs_.view.ViewOriginY;
    auto centre = [&](int x, int y) { return QPoint((x - ox - 1) * 42 + 21, (y - oy - 1) * 42 + 21); };
    EKR_->xorRect(QPoint((dx0 - ox - 4) * 42, (dy0 - oy - 4) * 42), QPoint((dx0 - ox + 3) * 42, (dy0 - oy + 3) * 42),
                  kRed);
    for (int n : list) {
      const game::UnitRecord& u = gs_.unit(n);
      EKR_->xorLine(centre(u.X, u.Y), centre(u.X2, u.Y2), kRed);
    }
  };
  showOrder();
  frontend_->wait(800);
  showOrder();
  for (int n : list) {
    if (quitting() || gs_.MissionOver) break;
    gs_.G_MOD_GRUPNI = 2;
    gs_.GMARKobj = static_cast<std::uint16_t>(n);
    gs_.NewContact = 0;
    if (actions_.unitAction) actions_.unitAction(gs_, n);
    gs_.G_MOD_GRUPNI = 1;
    if (gs_.NewContact) break;
  }
  groupList_.clear();
  gs_.G_MOD_GRUPNI = 0;
  if (!gs_.MissionOver && !quitting() && actions_.selectNextUnit) actions_.selectNextUnit(gs_);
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

void GameWindow::startEdgeScroll(int direction) {
  if (direction != 2) T1SKROL_.stop();
  bool can = false;
  switch (direction) {
    case 1: can = gs_.view.ViewOriginX > 0; break;
    case 2: can = gs_.view.ViewOriginX < gs_.MapW - 14; break;
    case 3: can = gs_.view.ViewOriginY > 0; break;
    case 4: can = gs_.view.ViewOriginY < gs_.MapH - 14; break;
    default: break;
  }
  if (!can) return;
  scrollDirection_ = direction;
  if (!T1SKROL_.isActive()) T1SKROL_.start();
}

void GameWindow::T1SKROLTimer() {
  if (!tactical(gs_) || InputSwallower::instance().active()) return;
  scrollStep(scrollDirection_);
}

// One cell of scrolling: 1 left, 2 right, 3 up, 4 down, within the map.
void GameWindow::scrollStep(int direction) {
  SMPBox_->viewFrame();
  const auto& v = gs_.view;
  switch (direction) {
    case 1: if (v.ViewOriginX > 0) EKR_->scrollByOne(-1, 0); break;
    case 2: if (v.ViewOriginX < gs_.MapW - 14) EKR_->scrollByOne(1, 0); break;
    case 3: if (v.ViewOriginY > 0) EKR_->scrollByOne(0, -1); break;
    case 4: if (v.ViewOriginY < gs_.MapH - 14) EKR_->scrollByOne(0, 1); break;
    default: break;
  }
  SMPBox_->viewFrame();
}

// --- Commands.

void GameWindow::btHQClick() {
  soundPlayer().play(253);
  soundPlayer().play(251);
  if (actions_.openHQ) actions_.openHQ(gs_, this);
  if (isVisible()) repaintAll();
}

void GameWindow::sbtSTRClick() {
  soundPlayer().play(253);
  if (!hasStrategicView(gs_.MapW, gs_.MapH)) return;
  SMPBox_->viewFrame();
  if (tactical(gs_)) {
    switchToStrategic(gs_.view, gs_.MapW, gs_.MapH);
    sbtSTR_->setText("TAC");
    setStandEnabled(false);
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
  if (airDeployMode_ || gs_.GMARKobj < 60000 || gs_.G_MOD_IGRE != 1 || gs_.G_MOD_GRUPNI == 1) return;
  game::UnitRecord& u = gs_.unit(gs_.GMARKobj);
  if (!u.ALIVE || u.ACTED) return;
  u.X2 = u.X;
  u.Y2 = u.Y;
  if (actions_.unitAction) actions_.unitAction(gs_, gs_.GMARKobj);
}

void GameWindow::BtREPAIRClick() {
  soundPlayer().play(253);
  // Not while a unit waits for its fire target: the fire phase owns the unit.
  if (gs_.G_MOD_GRUPNI == 1 || gs_.G_MOD_IGRE == 2) return;
  if (actions_.repair) actions_.repair(gs_);
}

// --- End of turn and the keys.

int GameWindow::firstToAct() const {
  // As the turn cycle counts them: a plane still in the deployment panel takes no order.
  for (int n = 60001; n <= 60000 + gs_.BrBROD; ++n) {
    const game::UnitRecord& u = gs_.unit(n);
    if (u.ALIVE && !u.ACTED && u.X != 0) return n;
  }
  return 0;
}

void GameWindow::btENDTURNClick() {
  soundPlayer().play(253);
  if (!readyForOrders_ || enemyPhaseRunning_ || airDeployMode_ || gs_.G_MOD_IGRE != 1 || gs_.G_MOD_GRUPNI != 0 ||
      gs_.MissionOver || firstToAct() == 0)
    return;
  if (!flowQuestion(this, "END THE TURN FOR ALL UNITS STILL TO ACT?")) return;
  endTurnForAll();
}

void GameWindow::endTurnForAll() {
  // Each unit gets the STAND a click would give it; the rules choose the next
  // one after each, and the last one's action ends the player phase.
  const int turn = gs_.GVREME;
  while (gs_.GVREME == turn && !gs_.MissionOver && !quitting() && gs_.G_MOD_IGRE == 1) {
    int n = gs_.GMARKobj;
    if (!game::IsPlayerUnit(n) || !gs_.unit(n).ALIVE || gs_.unit(n).ACTED || gs_.unit(n).X == 0) {
      n = firstToAct();
      if (n == 0) break;
      if (actions_.deselect) actions_.deselect(gs_);
      gs_.GMARKobj = static_cast<std::uint16_t>(n);
      if (actions_.updateRepairButton) actions_.updateRepairButton(gs_, n);
      if (actions_.select) actions_.select(gs_, n);
    }
    standSelected();
    if (gs_.GVREME == turn && !gs_.unit(n).ACTED) break;  // the rules refused: never loop on it
  }
}

void GameWindow::selectNextToAct() {
  if (airDeployMode_ || gs_.G_MOD_IGRE != 1 || !tactical(gs_) || !readyForOrders_ || enemyPhaseRunning_) return;
  // Number order, going round from the selected unit.
  const int first = 60001, last = 60000 + gs_.BrBROD;
  if (last < first) return;
  const int from = game::IsPlayerUnit(gs_.GMARKobj) && gs_.GMARKobj <= last ? gs_.GMARKobj : last;
  int chosen = 0;
  for (int k = 1; k <= last - first + 1 && chosen == 0; ++k) {
    const int n = first + (from - first + k) % (last - first + 1);
    const game::UnitRecord& u = gs_.unit(n);
    if (u.ALIVE && !u.ACTED && u.X != 0) chosen = n;
  }
  if (chosen == 0) return;
  if (!groupList_.empty()) clearGroup();
  else if (actions_.deselect) actions_.deselect(gs_);
  if (actions_.centreView) actions_.centreView(gs_, chosen);
  gs_.GMARKobj = static_cast<std::uint16_t>(chosen);
  if (actions_.updateRepairButton) actions_.updateRepairButton(gs_, chosen);
  if (actions_.select) actions_.select(gs_, chosen);
}

bool GameWindow::commandKey(QKeyEvent* e) {
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  auto press = [](QAbstractButton* b) {
    if (b->isVisible() && b->isEnabled()) b->click();
    return true;
  };
  switch (e->key()) {
    case Qt::Key_N: selectNextToAct(); return true;
    case Qt::Key_S: return press(btSTAND_);
    case Qt::Key_R: return press(BtREPAIR_);
    case Qt::Key_T: return press(sbtSTR_);
    case Qt::Key_H: return press(btHQ_);
    case Qt::Key_E: return press(btENDTURN_);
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
    default: return false;
  }
}

}  // namespace ui
