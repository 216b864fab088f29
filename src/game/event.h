// What the rules show and play, as values. The rules emit them in the order
// things happen; the window presents them at the rules' pace, the headless
// tools drop them, tests read them as a list. Each event carries what the
// window needs to present it; the rest it reads from the game state.
#pragma once
#include <cstdint>
#include <string>

namespace game {

// The colours the rules ask for by name (phase banner, report texts).
enum class Colour : std::uint8_t { Black, Navy, Blue, Aqua, Green, Lime, Yellow, Red, Maroon, Silver, Grey, White };

// The fields an event uses are named after each kind; every other field is 0.
enum class EventKind : std::uint8_t {
  // --- Map view.
  CellShown,        // the cell (x, y) shows unit `unit` with its POZADINA, or terrain code `value` when unit is 0
  ViewRepainted,    // the whole view again from the game state (its origin moved)
  RangeCircle,      // the range circle of player unit `unit`, drawn in XOR: a second one erases it
  RangeDisplay,     // `value` 1 or 0: while set, a repaint draws the selected unit's circle
  ShotFrame,        // frame `value` (0..8) of the explosion strip over (x, y)
  ShooterShown,     // the enemy unit `unit` in sight that just fired at a player unit is framed (ENHANCED)
  Hit,              // unit `unit` at (x, y) lost a point of armour to a shot of unit `value`
  UnitDestroyed,    // unit `unit` left the map from (x, y)
  ContactRevealed,  // the enemy unit `unit` at (x, y) came into sight
  // --- Minimap.
  MinimapRepainted,
  MinimapCell,  // the terrain colour of (x, y) and a unit dot at (x2, y2); either pair may be 0, 0
  UnitMoved,    // unit `unit` moved one step where the player sees it: its dot leaves (x, y) for (x2, y2)
  ViewFrame,    // the frame of the visible part, drawn in XOR: a second one erases it
  // --- Side panels and status.
  UnitData,            // `value` 1 shows, 0 clears unit `unit`'s data (player units above, the enemy's below)
  ValueRow,            // row `value` of unit `unit`'s data redrawn: 1 FIRE, 2 Armor
  GroupList,           // the picked group's list
  GroupOrder,          // XOR: the 7 x 7 square around (x, y) and a line from each unit of the GroupList to (X2, Y2)
  UnitsToActStrip,     // the strip under the map, one box per living player unit
  HoveredUnitCleared,  // the enemy unit under the pointer is no longer shown
  ReadyForOrders,      // `value` 1 or 0: while set, the selected unit blinks
  EnemyPhaseRunning,   // `value` 1 or 0: while set, the selected unit does not blink
  ProductionPoints,    // the production points label shows `text` ("PP:" + points)
  // --- Message list: lines go in at the top.
  MessageLine,  // `text`
  MessagesCleared,
  // --- Phase banner under the map.
  BannerShown,  // `text` on `background` in `colour`
  BannerHidden,
  BannerRepainted,  // drawn at once: the pauses around it do not repaint
  // --- Commands: `value` 1 enables the button, 0 disables it.
  RepairEnabled,
  HQEnabled,
  StandEnabled,
  // --- Sound and time.
  Sound,  // sound `value` (0..255) of the sound table
  Pause,  // `value` ms: the rules go on after it, and the player's input meanwhile counts for nothing
  // --- What the player acknowledges, and the mission's frame.
  ReportCaption,  // the caption of the next turn report: `text` (the next mission's title for code 55)
  Report,         // the turn report with code `value`
  MessageBox,     // a notice with an OK button: `text`
  EndOfMission,   // the main window closes for the end-of-mission screen
  TurnStarted,    // turn `value` of the player begins
};

struct Event {
  EventKind kind = EventKind::ViewRepainted;
  int unit = 0;
  int x = 0, y = 0;
  int x2 = 0, y2 = 0;
  int value = 0;
  std::string text{};
  Colour background = Colour::Black;
  Colour colour = Colour::Black;

  bool operator==(const Event&) const = default;
};

// "CellShown", "Report" and so on.
const char* kindName(EventKind kind);
const char* colourName(Colour colour);
// One line for tests and logs: the kind and the fields it uses, as
// `Report 1`, `CellShown 10,10 unit 60001`, `BannerShown "ENEMY PHASE" black on red`.
std::string describe(const Event& e);

}  // namespace game
