#include "ui/app/waiting_for_player.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "engine/orders.h"
#include "game/game_state.h"
#include "ui/app/screen_flow.h"
#include "ui/app/waits.h"
#include "ui/game/game_window.h"
#include "ui/game/turn_report_window.h"

namespace ui {

WaitingFor waitingForPlayer(const game::GameState& gs, GameWindow& window) {
  QWidget* modal = InputSwallower::instance().awaited();
  if (modal == nullptr || !modal->isVisible()) modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal->isVisible()) {
    if (qobject_cast<TurnReport*>(modal)) return {Waiting::Report, modal, 0};
    if (qobject_cast<QMessageBox*>(modal)) return {Waiting::MessageBox, modal, 0};
    return {Waiting::Dialog, modal, 0};
  }
  ScreenFlow& flow = screenFlow();
  QWidget* screen = flow.host() != nullptr ? flow.host()->currentScreen() : (window.isVisible() ? &window : nullptr);
  if (screen == nullptr || !screen->isVisible()) return {};
  if (screen == &window) {
    if (InputSwallower::instance().active() || window.enemyPhaseRunning() || gs.MissionOver) return {};
    if (window.airDeployMode()) return {Waiting::AirDeployment, &window, 0};
    if (engine::awaitingFire(gs)) return {Waiting::FireTarget, &window, gs.GMARKobj};
    if (window.readyForOrders() && gs.G_MOD_IGRE == game::MovementOrders)
      return {Waiting::UnitOrders, &window, gs.GMARKobj};
    return {};
  }
  const std::pair<const char*, Waiting> named[] = {
      {"purchase", Waiting::Purchase},       {"hq", Waiting::HQ},
      {"briefing", Waiting::Briefing},       {"picture", Waiting::Picture},
      {"endmission", Waiting::EndOfMission}, {"halloffame", Waiting::HallOfFame}};
  for (const auto& [name, what] : named)
    if (flow.screen(name) == screen) return {what, screen, 0};
  return {Waiting::OtherScreen, screen, 0};
}

const char* waitingName(Waiting what) {
  switch (what) {
    case Waiting::Busy:
      return "nothing (the game is busy)";
    case Waiting::Report:
      return "the turn report";
    case Waiting::MessageBox:
      return "a message box";
    case Waiting::Dialog:
      return "a dialog";
    case Waiting::UnitOrders:
      return "a unit awaiting orders";
    case Waiting::FireTarget:
      return "a unit awaiting a fire target";
    case Waiting::AirDeployment:
      return "the air deployment panel";
    case Waiting::Purchase:
      return "the purchase screen";
    case Waiting::HQ:
      return "the HQ screen";
    case Waiting::Briefing:
      return "the briefing";
    case Waiting::Picture:
      return "the mission picture";
    case Waiting::EndOfMission:
      return "the end-of-mission screen";
    case Waiting::HallOfFame:
      return "the hall of fame";
    case Waiting::OtherScreen:
      return "another screen";
  }
  return "?";
}

}  // namespace ui
