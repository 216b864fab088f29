#include "ui/game/qt_frontend.h"

#include <QMessageBox>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "engine/turn_report.h"
#include "engine/purchase.h"
#include "mission/runner.h"
#include "ui/app/language.h"
#include "ui/app/rules_runner.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/sound_player.h"
#include "ui/app/waits.h"
#include "ui/game/colours.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/side_panels.h"
#include "ui/game/turn_report_window.h"

namespace ui {

void QtFrontend::showMessageBox(const std::string& text) {
  if (quitting()) return;
  if (TurnReport::autoClose()) return;  // screen tests answer every box at once
  if (!rulesRunner().inside()) {
    QMessageBox box(QMessageBox::Information, "Keelhaven", rulesText(text), QMessageBox::Ok, &w_);
    execAwaitingAnswer(box);
    return;
  }
  // The rules wait for it, inside the computer's phase too: the box takes
  // its own click or key, and its closing lets them go on.
  auto* box = new QMessageBox(QMessageBox::Information, "Keelhaven", rulesText(text), QMessageBox::Ok, &w_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  auto* awaiting = new AwaitingAnswer(box);
  QObject::connect(box, &QDialog::finished, box, [awaiting] {
    delete awaiting;
    rulesRunner().acknowledge();
  });
  box->open();
  mission::Runner::stopHere(mission::Stop::Acknowledge);
}

bool QtFrontend::enhanced() const { return ui::enhanced(); }

void QtFrontend::drawTerrainCell(std::uint16_t v, int x, int y) { w_.view().painter().drawTerrainCell(v, x, y); }
void QtFrontend::drawUnitCell(int unit) { w_.view().painter().drawUnitCell(unit); }
void QtFrontend::putCell(int x, int y) { w_.view().putCell(x, y); }
void QtFrontend::repaintView() { w_.view().paintView(); }
void QtFrontend::drawRangeCircle(int unit) {
  if (gs_.view.kind == game::ViewKind::Tactical) w_.view().drawRangeCircle(unit);
}
void QtFrontend::setRangeDisplay(bool on) { w_.view().setRangeDisplay(on); }
void QtFrontend::drawExplosionFrame(int x, int y, int frame) {
  // ENHANCED: a player unit hit in the enemy phase flashes before the
  // explosion, so the attack is seen even when the attacker is not.
  const int v = gs_.onMap(x, y) ? gs_.cell(x, y) : 0;
  const bool playerShip = v > game::kPlayerBase && v < game::kPlayerBase + game::kSecondCellOffset;
  if (enhanced() && (frame == 0 || frame == 4) && playerShip && w_.enemyPhaseRunning()) {
    for (int k = 0; k < 2; ++k) {
      w_.view().setHitFlash(true, x, y);
      wait(120);
      w_.view().setHitFlash(false);
      wait(80);
    }
  }
  w_.view().explosionFrame(x, y, frame);
}
void QtFrontend::showShooter(int unit) {
  const game::UnitRecord& u = gs_.unit(unit);
  const game::ViewState& v = gs_.view;
  if (v.kind != game::ViewKind::Tactical || u.X <= v.ViewOriginX || u.X > v.ViewOriginX + v.ViewCells ||
      u.Y <= v.ViewOriginY || u.Y > v.ViewOriginY + v.ViewCells)
    return;
  for (int k = 0; k < 2; ++k) {
    w_.view().setHitFlash(true, u.X, u.Y);
    wait(150);
    w_.view().setHitFlash(false);
    wait(80);
  }
}
void QtFrontend::repaintMinimap() { w_.minimap().repaintMinimap(); }
void QtFrontend::paintMinimapCell(int x, int y, int dx, int dy) { w_.minimap().paintCell(x, y, dx, dy); }
void QtFrontend::moveMinimapDot(int, int fromX, int fromY, int toX, int toY) {
  w_.minimap().paintCell(fromX, fromY, 0, 0);
  w_.minimap().paintCell(0, 0, toX, toY);
}
void QtFrontend::drawViewFrame() { w_.minimap().viewFrame(); }
void QtFrontend::showUnitData(int unit, bool show) {
  if (w_.airDeployMode()) return;
  w_.unitPanel().showUnitData(unit, show);
  if (!show && game::isComputerSide(unit) && gs_.G_MOD_GRUPNI != game::NoGroupPicked &&
      gs_.G_MOD_IGRE != game::AwaitingFireTarget)
    w_.showGroupList();
}
void QtFrontend::refreshValueRow(int unit, int row) { w_.unitPanel().refreshValueRow(unit, row); }
void QtFrontend::showGroupList() { w_.showGroupList(); }
void QtFrontend::showGroupOrder(int x, int y) { w_.showGroupOrder(x, y); }
void QtFrontend::repaintUnitsToActStrip() { w_.repaintUnitsStrip(); }
void QtFrontend::clearHoveredUnit() { w_.clearHoveredUnit(); }
void QtFrontend::setReadyForOrders(bool on) { w_.setReadyForOrders(on); }
void QtFrontend::setEnemyPhaseRunning(bool on) { w_.setEnemyPhaseRunning(on); }
void QtFrontend::setProductionPointsText(const std::string& text) {
  w_.setProductionPointsText(QString::fromStdString(text));
}
void QtFrontend::insertMessage(const std::string& line) { w_.insertMessage(rulesText(line)); }
void QtFrontend::clearMessages() { w_.clearMessages(); }
void QtFrontend::showPhaseBanner(const std::string& text, game::Colour bg, game::Colour fg) {
  w_.showBanner(rulesText(text), toQColor(bg), toQColor(fg));
}
void QtFrontend::hidePhaseBanner() { w_.hideBanner(); }
void QtFrontend::repaintPhaseBanner() { w_.repaintBanner(); }
void QtFrontend::setRepairEnabled(bool on) { w_.setRepairEnabled(on); }
void QtFrontend::setHQEnabled(bool on) { w_.setHQEnabled(on); }
void QtFrontend::setStandEnabled(bool on) { w_.setStandEnabled(on); }

void QtFrontend::playSound(int number) {
  if (number == 251 || number == 252) return;
  soundPlayer().play(number);
  // Hits by planes and torpedoes keep the next message back until they are heard.
  if (int pause = soundPauseMs(number); pause > 0) wait(pause);
}

void QtFrontend::wait(int milliseconds) { rulesPause(milliseconds); }

void QtFrontend::setTurnReportCaption(const std::string& caption) {
  w_.turnReport().setCaption(scenarioTitle(gs_.paths.root(), caption).toStdString());
}

void QtFrontend::showTurnReport(int code) {
  if (quitting()) return;
  w_.updateTurnLabel();
  if (!rulesRunner().inside()) {
    w_.turnReport().showReport(code);
    if (w_.isVisible()) w_.view().paintView();
  } else if (w_.turnReport().openReport(code, [] { rulesRunner().acknowledge(); })) {
    if (w_.isVisible()) w_.view().paintView();
    mission::Runner::stopHere(mission::Stop::Acknowledge);
  }
  // Planes a full port area kept in the deployment panel get their place in
  // the next turn: the panel opens again once the turn's report is closed.
  if (code == engine::kReportTurnStart && !w_.airDeployMode() && engine::freeLandNearPlayerPort(gs_)) {
    for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs_.BrBROD; ++n) {
      const game::UnitRecord& u = gs_.unit(n);
      if (u.ALIVE && game::isPlane(u.TIP) && u.X == 0) {
        w_.resumeAirDeployment();
        break;
      }
    }
  }
}

void QtFrontend::showEndOfMissionScreen() {
  // The screen flow takes the window away: not under the rules' feet.
  rulesRunner().afterRun([this] { screenFlow().missionOver(gs_); });
}

}  // namespace ui
