#include "ui/game/qt_frontend.h"
#include "ui/auxiliary/stage_question.h"

#include <QApplication>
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
  // ENHANCED: the box is a panel of the stage in the screens' look.
  QWidget* stage = enhanced() && QApplication::activeModalWidget() == nullptr ? stageForPanels() : nullptr;
  if (!rulesRunner().inside()) {
    if (stage != nullptr) {
      StageQuestion panel(stage, rulesText(text), false);
      execAwaitingAnswer(panel);
      return;
    }
    QMessageBox box(QMessageBox::Information, "Keelhaven", rulesText(text), QMessageBox::Ok, &w_);
    execAwaitingAnswer(box);
    return;
  }
  if (stage != nullptr) {
    StageQuestion* panel = tellOnStage(stage, rulesText(text));
    // It takes its own click or key; its closing lets the rules go on.
    auto* awaiting = new AwaitingAnswer(panel);
    QObject::connect(panel, &QDialog::finished, panel, [awaiting] {
      delete awaiting;
      rulesRunner().acknowledge();
    });
    mission::Runner::stopHere(mission::Stop::Acknowledge);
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

void QtFrontend::on(const game::Event& e) {
  using K = game::EventKind;
  switch (e.kind) {
    case K::CellShown:
      if (e.unit != 0)
        w_.view().painter().drawUnitCell(e.unit);
      else
        w_.view().painter().drawTerrainCell(static_cast<std::uint16_t>(e.value), e.x, e.y);
      w_.view().putCell(e.x, e.y);
      break;
    case K::ViewRepainted:
      w_.view().paintView();
      break;
    case K::RangeCircle:
      // Side 1's range circles are not side 2's to see.
      if (gs_.view.kind == game::ViewKind::Tactical && w_.view().painter().viewer() != game::kSide2)
        w_.view().drawRangeCircle(e.unit);
      break;
    case K::RangeDisplay:
      w_.view().setRangeDisplay(e.value != 0);
      break;
    case K::ShotFrame:
      drawExplosionFrame(e.x, e.y, e.value);
      break;
    case K::ShooterShown:
      showShooter(e.unit);
      break;
    case K::MinimapRepainted:
      w_.minimap().repaintMinimap();
      break;
    case K::MinimapCell:
      w_.minimap().paintCell(e.x, e.y, e.x2, e.y2);
      break;
    case K::UnitMoved:
      w_.minimap().paintCell(e.x, e.y, 0, 0);
      w_.minimap().paintCell(0, 0, e.x2, e.y2);
      break;
    case K::ViewFrame:
      w_.minimap().viewFrame();
      break;
    case K::UnitData:
      showUnitData(e.unit, e.value != 0);
      break;
    case K::ValueRow:
      w_.unitPanel().refreshValueRow(e.unit, e.value);
      break;
    case K::GroupList:
      w_.showGroupList();
      break;
    case K::GroupOrder:
      w_.showGroupOrder(e.x, e.y);
      break;
    case K::UnitsToActStrip:
      w_.repaintUnitsStrip();
      break;
    case K::HoveredUnitCleared:
      w_.clearHoveredUnit();
      break;
    case K::ReadyForOrders:
      w_.setReadyForOrders(e.value != 0);
      break;
    case K::EnemyPhaseRunning:
      w_.setEnemyPhaseRunning(e.value != 0);
      break;
    case K::ProductionPoints:
      w_.setProductionPointsText(QString::fromStdString(e.text));
      break;
    case K::MessageLine:
      w_.insertMessage(rulesText(e.text));
      break;
    case K::MessagesCleared:
      w_.clearMessages();
      break;
    case K::BannerShown:
      w_.showBanner(rulesText(e.text), toQColor(e.background), toQColor(e.colour));
      break;
    case K::BannerHidden:
      w_.hideBanner();
      break;
    case K::BannerRepainted:
      w_.repaintBanner();
      break;
    case K::RepairEnabled:
      w_.setRepairEnabled(e.value != 0);
      break;
    case K::HQEnabled:
      w_.setHQEnabled(e.value != 0);
      break;
    case K::StandEnabled:
      w_.setStandEnabled(e.value != 0);
      break;
    case K::Sound:
      playSound(e.value);
      break;
    case K::Pause:
      wait(e.value);
      break;
    case K::ReportCaption:
      w_.turnReport().setCaption(scenarioTitle(gs_.paths.root(), e.text).toStdString());
      break;
    case K::Report:
      showTurnReport(e.value);
      break;
    case K::MessageBox:
      showMessageBox(e.text);
      break;
    case K::EndOfMission:
      // The screen flow takes the window away: not under the rules' feet.
      rulesRunner().afterRun([this] { screenFlow().missionOver(gs_); });
      break;
    // The cells, messages and marks above already show these.
    case K::Hit:
    case K::UnitDestroyed:
    case K::ContactRevealed:
    case K::TurnStarted:
      break;
  }
}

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

void QtFrontend::showUnitData(int unit, bool show) {
  if (w_.airDeployMode()) return;
  w_.unitPanel().showUnitData(unit, show);
  if (!show && game::isComputerSide(unit) && gs_.G_MOD_GRUPNI != game::NoGroupPicked &&
      gs_.G_MOD_IGRE != game::AwaitingFireTarget)
    w_.showGroupList();
}

void QtFrontend::playSound(int number) {
  if (number == 251 || number == 252) return;
  soundPlayer().play(number);
  // Hits by planes and torpedoes keep the next message back until they are heard.
  if (int pause = soundPauseMs(number); pause > 0) wait(pause);
}

void QtFrontend::wait(int milliseconds) { rulesPause(milliseconds); }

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


}  // namespace ui
