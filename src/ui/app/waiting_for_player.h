// What the game waits for from the player right now, as the window shows it.
// The watch driver reads it before each click; a test or a WATCH button may
// read it too.
//
// For those who change how the window runs (the fire phase as an order mode,
// the enemy phase as a loop the window observes): keep these answers true.
//  - Busy: the computer plays, a banner shows or a pause runs; input is ignored.
//  - Report / MessageBox / Dialog: a window over the game waits for its click
//    or key (the innermost AwaitingAnswer, else the active modal window).
//  - UnitOrders: the selected unit (unit) takes a move, STAND or REPAIR.
//  - FireTarget: the selected unit (unit) waits for the cell of its target.
//  - AirDeployment: planes wait in the air deployment panel.
//  - Purchase, HQ, Briefing, Picture, EndOfMission, HallOfFame: that screen
//    is shown and waits for its buttons; OtherScreen: any other screen.
#pragma once

namespace game {
struct GameState;
}

class QWidget;

namespace ui {

class GameWindow;

enum class Waiting {
  Busy,
  Report,
  MessageBox,
  Dialog,
  UnitOrders,
  FireTarget,
  AirDeployment,
  Purchase,
  HQ,
  Briefing,
  Picture,
  EndOfMission,
  HallOfFame,
  OtherScreen
};

struct WaitingFor {
  Waiting what = Waiting::Busy;
  QWidget* window = nullptr;  // the report, box, dialog or screen; the game window for unit states
  int unit = 0;               // the unit for UnitOrders and FireTarget
};

WaitingFor waitingForPlayer(const game::GameState& gs, GameWindow& window);
// The name a message gives it ("the turn report", "the purchase screen" ...).
const char* waitingName(Waiting what);

}  // namespace ui
