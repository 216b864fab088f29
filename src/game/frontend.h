// The one seam between the rules and the screen: everything the player sees or
// hears goes through here. The Qt window implements it; NullFrontend does nothing.
// Every call has a do-nothing default so that a new call never breaks another
// implementation; the rules never ask the screen anything. A pause or a
// report may stop the rules where they are (mission/runner.h) until the
// screen goes on with them. The player's fire phase is no call: the rules
// stop in order mode 2 and Fire orders resume them (engine/orders.h).
#pragma once
#include <cstdint>
#include <string>

namespace game {

// The colours the rules ask for by name (phase banner, report texts).
enum class Colour : std::uint8_t { Black, Navy, Blue, Aqua, Green, Lime, Yellow, Red, Maroon, Silver, Grey, White };

class Frontend {
 public:
  virtual ~Frontend() = default;
  // A modal notice with an OK button ("FATAL ERROR LOADING FILE" and the like).
  virtual void showMessageBox(const std::string& text) = 0;

  // --- Map view cells. A cell is redrawn in two calls: compose it into the
  // 42 x 42 cell picture (terrain code v at column x, row y; or unit n with its
  // POZADINA under it), then put that picture at the cell's place in the view.
  virtual void drawTerrainCell(std::uint16_t /*v*/, int /*x*/, int /*y*/) {}
  virtual void drawUnitCell(int /*unit*/) {}
  virtual void putCell(int /*x*/, int /*y*/) {}
  // Repaint the whole map view from the game state (after the view origin moved).
  virtual void repaintView() {}
  // Draw or erase (XOR) the range circle of a player unit.
  virtual void drawRangeCircle(int /*unit*/) {}
  // The range display flag: while set, a repaint draws the selected unit's circle.
  virtual void setRangeDisplay(bool /*on*/) {}
  // One frame (0..8) of the explosion strip over the cell (x, y).
  virtual void drawExplosionFrame(int /*x*/, int /*y*/, int /*frame*/) {}
  // ENHANCED: the enemy unit in sight that just fired at a player unit is framed.
  virtual void showShooter(int /*unit*/) {}

  // --- Minimap.
  virtual void repaintMinimap() {}
  // Terrain colour of (x, y) and a unit dot at (dotX, dotY); either pair may be 0, 0.
  virtual void paintMinimapCell(int /*x*/, int /*y*/, int /*dotX*/, int /*dotY*/) {}
  // A unit's dot leaves (fromX, fromY) and shows at (toX, toY).
  virtual void moveMinimapDot(int /*unit*/, int /*fromX*/, int /*fromY*/, int /*toX*/, int /*toY*/) {}
  // The frame of the visible part; drawn in XOR, so a second call erases it.
  virtual void drawViewFrame() {}

  // --- Side panels and status.
  // Show (true) or clear (false) a unit's data: the player's units in the upper
  // part, the enemy's in the lower part.
  virtual void showUnitData(int /*unit*/, bool /*show*/) {}
  // Redraw one value row of a unit's data: 1 FIRE, 2 Armor.
  virtual void refreshValueRow(int /*unit*/, int /*row*/) {}
  virtual void showGroupList() {}
  // Draw (XOR, so a second call erases it) a group's order: the 7 x 7 square
  // around (x, y) and a line from each unit of the game state's GroupList to
  // its destination (X2, Y2).
  virtual void showGroupOrder(int /*x*/, int /*y*/) {}
  // The strip under the map with one box per living player unit.
  virtual void repaintUnitsToActStrip() {}
  // The enemy unit under the pointer is no longer shown.
  virtual void clearHoveredUnit() {}
  // While set, the selected unit blinks.
  virtual void setReadyForOrders(bool /*on*/) {}
  // While set, the selected unit does not blink (the opponent is moving).
  virtual void setEnemyPhaseRunning(bool /*on*/) {}
  // The production points label (the caller forms the text, "PP:" + points).
  virtual void setProductionPointsText(const std::string& /*text*/) {}

  // --- Message list: lines go in at the top.
  virtual void insertMessage(const std::string& /*line*/) {}
  virtual void clearMessages() {}

  // --- Phase banner under the map.
  virtual void showPhaseBanner(const std::string& /*text*/, Colour /*background*/, Colour /*textColour*/) {}
  virtual void hidePhaseBanner() {}
  // Redraw the banner at once (the waits around it do not repaint).
  virtual void repaintPhaseBanner() {}

  // --- Commands.
  virtual void setRepairEnabled(bool /*on*/) {}
  virtual void setHQEnabled(bool /*on*/) {}
  virtual void setStandEnabled(bool /*on*/) {}

  // --- Sound and time.
  // Play sound number 0..255 of the sound table; never blocks except the short
  // pauses that some hit sounds carry.
  virtual void playSound(int /*number*/) {}
  // A blocking pause that takes no player input meanwhile.
  virtual void wait(int /*milliseconds*/) {}

  // --- Modal windows.
  // The caption of the turn report window (the next mission's title for code 55).
  virtual void setTurnReportCaption(const std::string& /*caption*/) {}
  // Show the turn report window with a report code, modally.
  virtual void showTurnReport(int /*code*/) {}
  // Close the main window and show the end-of-mission screen.
  virtual void showEndOfMissionScreen() {}

  // --- Questions.
  // The player chose ENHANCED: the rules' screens gain the additions beyond
  // the rules (the player's own hits in the message list and the like).
  // Never changes a rule, only what is shown.
  virtual bool enhanced() const { return false; }
};

class NullFrontend : public Frontend {
 public:
  void showMessageBox(const std::string&) override {}
};

// A process-wide NullFrontend for states that have no screen attached.
NullFrontend& nullFrontend();

}  // namespace game
