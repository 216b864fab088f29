// A tour of the flow's screens on a data folder, each screen saved as a PNG:
// the way to look at them all as a player meets them, on a real display.
//   flow_tour --data build/data --out /tmp/tour
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QDialog>
#include <iostream>

#include "setup/scenario_selection.h"
#include "ui/app/fonts.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/auxiliary/splash.h"
#include "ui/auxiliary/text_window.h"
#include "ui/forces/forces_screens.h"
#include "ui/menu/hall_of_fame.h"
#include "ui/menu/load_dialog.h"
#include "ui/menu/options_screen.h"
#include "ui/setup/briefing.h"
#include "ui/setup/scenario_selection_screen.h"
#include "flow_world.h"

namespace {
// Plays through the program by calling the screens' click handlers directly, saving a picture
// after the steps worth seeing. It runs a single mission, a death match and two missions of a
// campaign, then visits the score table, the options and the load dialog. The order matters,
// because each handler works on the screen and game state left by the one before. Ordinary screens
// go through shot(), while modal reports are caught by a timer armed beforehand.
QString gOut;
// Shared by all the saving code and raised before use, so files start at 01 and sort in the order
// the numbers were taken.
int gShot = 0;
void shot(flowtest::FlowWorld& w, const char* name) {
  // The condition is never true, so this simply runs the event loop for 60 ms, letting pending
  // layout and painting finish before the grab.
  flowtest::waitFor([] { return false; }, 60);
  w.current()->grab().save(QString("%1/%2_%3.png").arg(gOut).arg(++gShot, 2, 10, QChar('0')).arg(name));
}
// The next modal report is saved and closed as soon as it shows.
void grabNextReport(const char* name) {
  // FlowWorld makes reports close by themselves; that has to be off while this one is awaited, or
  // there may be nothing to grab. It is turned on again once the report is saved.
  ui::TurnReport::autoClose() = false;
  // The number is taken now, not when the report appears: after menu as 01, about becomes 02 and
  // difficulty 03.
  QString file = QString("%1/%2_%3.png").arg(gOut).arg(++gShot, 2, 10, QChar('0')).arg(name);
  // The timer outlives this function, so it lives on the heap and the lambda captures by value.
  // Arm it before the click that opens the report: a modal dialog's own event loop still delivers
  // the ticks.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, file] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->grab().save(file);
      if (auto* d = qobject_cast<QDialog*>(modal)) d->accept();
      ui::TurnReport::autoClose() = true;
      // Deletion is deferred because this code runs inside the timer's own signal; deleting it
      // here would destroy the lambda while it executes.
      timer->deleteLater();
    }
  });
  timer->start(200);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString data = "build/data";
  gOut = "/tmp/flow_tour";
  for (int i = 1; i + 1 < argc; ++i) {
    if (QString(argv[i]) == "--data") data = argv[i + 1];
    if (QString(argv[i]) == "--out") gOut = argv[i + 1];
  }
  QDir().mkpath(gOut);
  ui::installFontSubstitutes();
  ui::InputSwallower::instance();
  ui::setWaitSpeed(20);
  flowtest::FlowWorld w(std::filesystem::path(data.toStdString()));
  ui::messageHook() = [](const QString& m) { std::cerr << "message: " << m.toStdString() << "\n"; };
  ui::installForcesScreens(*w.gs, *w.game);

  ui::screenFlow().onStart(*w.gs);
  flowtest::waitFor([&] { return w.on("menu"); });
  shot(w, "menu");
  grabNextReport("about");
  w.screens->menu->SBtABOUTClick();
  w.screens->menu->BTsSCENClick();
  shot(w, "difficulty");
  w.screens->text->SBtADMClick();
  shot(w, "difficulty_admiral");
  w.screens->text->Button1Click();
  shot(w, "selection_mission");
  if (w.screens->selection->rowCount() >= 2) {
    w.screens->selection->selectRow(2);
    shot(w, "selection_mission_row2");
  }
  w.screens->selection->SBtNEXTClick();
  shot(w, "briefing_mission");
  w.screens->briefing->SBTokClick();
  shot(w, "picture_mission");
  w.screens->picture->onClose();
  shot(w, "game");
  ui::screenFlow().show("hq");
  shot(w, "hq");
  ui::screenFlow().show("game");
  // A few losses on both sides, so the summary shows its pictures.
  for (auto [cls, side] :
       {std::pair{10, 1}, {10, 1}, {13, 1}, {56, 1}, {73, 1}, {63, 2}, {43, 2}, {43, 2}, {80, 2}, {2, 2}, {90, 2}}) {
    auto& l = w.gs->Losses;
    ++l.count;
    l.entries[l.count].cls = static_cast<std::uint8_t>(cls);
    l.entries[l.count].side = static_cast<std::uint8_t>(side);
  }
  w.endMission(game::Victory);
  shot(w, "end_victory");
  w.screens->endOfMission->SBtOKClick();
  shot(w, "end_name");
  if (w.on("endmission") && w.screens->endOfMission->shown("edIME")) {
    w.screens->endOfMission->edIMEEnter("NEW PLAYER");
    shot(w, "hall_of_fame_mission");
    w.screens->hallOfFame->btOKClick();
    shot(w, "end_after_name");
    w.screens->endOfMission->SBttOK2Click();
  }
  shot(w, "menu_again");

  w.screens->menu->SBtDEATHClick();
  w.screens->text->Button1Click();
  shot(w, "selection_deathmatch");
  w.screens->selection->SBtNEXTClick();
  shot(w, "briefing_deathmatch");
  w.screens->briefing->SBTokClick();
  shot(w, "picture_deathmatch");
  w.screens->picture->onClose();
  w.endMission(game::Defeat);
  shot(w, "end_defeat");
  w.screens->endOfMission->SBtOKClick();

  w.screens->menu->SBtCAMPClick();
  w.screens->text->Button1Click();
  shot(w, "selection_campaign");
  // Row 1 was current already (the death match list had one row): it must be clicked.
  w.screens->selection->selectRow(1);
  w.screens->selection->SBtNEXTClick();
  shot(w, "campaign_introduction");
  w.screens->text->Button1Click();
  shot(w, "briefing_campaign_1");
  w.screens->briefing->SBTokClick();
  w.screens->picture->onClose();
  w.endMission(game::MajorVictory);
  shot(w, "end_campaign_1");
  grabNextReport("next_mission");
  w.screens->endOfMission->SBtOKClick();
  shot(w, "briefing_campaign_2");
  w.screens->briefing->SBTokClick();
  w.screens->picture->onClose();
  w.endMission(game::Aborted);
  shot(w, "end_aborted");
  w.screens->endOfMission->SBtOKClick();
  w.screens->menu->sbSKORClick();
  w.screens->hallOfFame->ctMISClick();
  shot(w, "hall_of_fame_menu");
  w.screens->hallOfFame->btOKClick();
  w.screens->menu->SBtOPTIONSClick();
  shot(w, "options");
  w.screens->options->CANCELClick();
  {
    ui::SaveListDialog list(*w.gs);
    list.show();
    flowtest::waitFor([] { return false; }, 60);
    list.grab().save(QString("%1/%2_load_game.png").arg(gOut).arg(++gShot, 2, 10, QChar('0')));
  }
  std::cout << "screens written to " << gOut.toStdString() << "\n";
  return 0;
}
