#include "ui/forces/forces_screens.h"

#include "game/game_state.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/auxiliary/tutorial_screen.h"
#include "ui/forces/hq_screen.h"
#include "ui/forces/order_of_battle.h"
#include "ui/forces/purchase_screen.h"
#include "ui/game/game_window.h"
#include "ui/game/turn_report_window.h"
#include "ui/menu/submit_screen.h"

namespace ui {

void installForcesScreens(game::GameState& gs, GameWindow& window) {
  ScreenFlow& flow = screenFlow();
  // Without a host the screens get no parent widget.
  QWidget* stage = flow.host() ? flow.host()->stage() : nullptr;
  const PictureStrips& strips = pictureStrips();

  auto* purchase = new PurchaseScreen(gs, strips, stage);
  purchase->hide();
  // The callbacks keep a reference to the window, so it must outlive the screens that call them.
  purchase->showReport = [&window](int code) { window.turnReport().showReport(code); };
  purchase->startAirDeployment = [&window] { window.startAirDeployment(); };
  flow.addScreen("purchase", purchase);

  auto* order = new OrderOfBattleScreen(gs, strips, stage);
  order->hide();
  flow.addScreen("orderofbattle", order);

  auto* hq = new F95_HQ(gs, strips, stage);
  hq->hide();
  hq->showOrderOfBattle = [order](int mode) {
    // The mode is set before showing, so the first paint already has the right view.
    order->setViewMode(mode);
    screenFlow().show("orderofbattle");
  };
  hq->returnToGame = [&window] {
    screenFlow().show("game");
    window.repaintAll();
  };
  flow.addScreen("hq", hq);

  auto* tutorial = new TutorialScreen(gs, stage);
  tutorial->hide();
  flow.addScreen("tutorial", tutorial);

  auto* submit = new FSUBMIT(gs, stage);
  submit->hide();
  flow.addScreen("submit", submit);

  flow.openHQ = [](game::GameState&, QWidget*) { screenFlow().show("hq"); };
}

}  // namespace ui
