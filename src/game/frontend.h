// The one seam between the rules and the screen: everything the player sees or
// hears leaves the rules as an Event through on(). The rules call the helpers
// below by what they show; each forms its event and hands it on, so a screen
// implements one function and a headless tool none. The rules never ask the
// screen anything; a pause or a report may stop them where they are
// (mission/runner.h) until the screen goes on with them. The player's fire
// phase is no call: the rules stop in order mode 2 and Fire orders resume
// them (engine/orders.h).
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/event.h"

namespace game {

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Every event the rules emit, in the order they happen.
  virtual void on(const Event& e) = 0;

  // --- Questions.
  // The player chose ENHANCED: the rules' screens gain the additions beyond
  // the rules (the player's own hits in the message list and the like).
  // Never changes a rule, only what is shown.
  virtual bool enhanced() const { return false; }

  // --- The helpers the rules call; what each event means is told at its kind.
  // A modal notice with an OK button ("FATAL ERROR LOADING FILE" and the like).
  void showMessageBox(std::string text) { on({.kind = EventKind::MessageBox, .text = std::move(text)}); }

  // Map view.
  void showUnitCell(int unit, int x, int y) { on({.kind = EventKind::CellShown, .unit = unit, .x = x, .y = y}); }
  void showTerrainCell(std::uint16_t v, int x, int y) {
    on({.kind = EventKind::CellShown, .x = x, .y = y, .value = v});
  }
  void repaintView() { on({.kind = EventKind::ViewRepainted}); }
  void drawRangeCircle(int unit) { on({.kind = EventKind::RangeCircle, .unit = unit}); }
  void setRangeDisplay(bool set) { on({.kind = EventKind::RangeDisplay, .value = set}); }
  void drawExplosionFrame(int x, int y, int frame) {
    on({.kind = EventKind::ShotFrame, .x = x, .y = y, .value = frame});
  }
  void showShooter(int unit) { on({.kind = EventKind::ShooterShown, .unit = unit}); }
  void hit(int unit, int x, int y, int shooter) {
    on({.kind = EventKind::Hit, .unit = unit, .x = x, .y = y, .value = shooter});
  }
  void unitDestroyed(int unit, int x, int y) { on({.kind = EventKind::UnitDestroyed, .unit = unit, .x = x, .y = y}); }
  void contactRevealed(int unit, int x, int y) {
    on({.kind = EventKind::ContactRevealed, .unit = unit, .x = x, .y = y});
  }

  // Minimap.
  void repaintMinimap() { on({.kind = EventKind::MinimapRepainted}); }
  void paintMinimapCell(int x, int y, int dotX, int dotY) {
    on({.kind = EventKind::MinimapCell, .x = x, .y = y, .x2 = dotX, .y2 = dotY});
  }
  void moveMinimapDot(int unit, int fromX, int fromY, int toX, int toY) {
    on({.kind = EventKind::UnitMoved, .unit = unit, .x = fromX, .y = fromY, .x2 = toX, .y2 = toY});
  }
  void drawViewFrame() { on({.kind = EventKind::ViewFrame}); }

  // Side panels and status.
  void showUnitData(int unit, bool show) { on({.kind = EventKind::UnitData, .unit = unit, .value = show}); }
  void refreshValueRow(int unit, int row) { on({.kind = EventKind::ValueRow, .unit = unit, .value = row}); }
  void showGroupList() { on({.kind = EventKind::GroupList}); }
  void showGroupOrder(int x, int y) { on({.kind = EventKind::GroupOrder, .x = x, .y = y}); }
  void repaintUnitsToActStrip() { on({.kind = EventKind::UnitsToActStrip}); }
  void clearHoveredUnit() { on({.kind = EventKind::HoveredUnitCleared}); }
  void setReadyForOrders(bool set) { on({.kind = EventKind::ReadyForOrders, .value = set}); }
  void setEnemyPhaseRunning(bool set) { on({.kind = EventKind::EnemyPhaseRunning, .value = set}); }
  void setProductionPointsText(std::string text) { on({.kind = EventKind::ProductionPoints, .text = std::move(text)}); }

  // Message list.
  void insertMessage(std::string line) { on({.kind = EventKind::MessageLine, .text = std::move(line)}); }
  void clearMessages() { on({.kind = EventKind::MessagesCleared}); }

  // Phase banner.
  void showPhaseBanner(std::string text, Colour background, Colour textColour) {
    on({.kind = EventKind::BannerShown, .text = std::move(text), .background = background, .colour = textColour});
  }
  void hidePhaseBanner() { on({.kind = EventKind::BannerHidden}); }
  void repaintPhaseBanner() { on({.kind = EventKind::BannerRepainted}); }

  // Commands.
  void setRepairEnabled(bool set) { on({.kind = EventKind::RepairEnabled, .value = set}); }
  void setHQEnabled(bool set) { on({.kind = EventKind::HQEnabled, .value = set}); }
  void setStandEnabled(bool set) { on({.kind = EventKind::StandEnabled, .value = set}); }

  // Sound and time. Some hit sounds carry a short pause of their own.
  void playSound(int number) { on({.kind = EventKind::Sound, .value = number}); }
  void wait(int milliseconds) { on({.kind = EventKind::Pause, .value = milliseconds}); }

  // What the player acknowledges, and the mission's frame.
  void setTurnReportCaption(std::string caption) { on({.kind = EventKind::ReportCaption, .text = std::move(caption)}); }
  void showTurnReport(int code) { on({.kind = EventKind::Report, .value = code}); }
  void showEndOfMissionScreen() { on({.kind = EventKind::EndOfMission}); }
  void turnStarted(int turn) { on({.kind = EventKind::TurnStarted, .value = turn}); }
};

class NullFrontend : public Frontend {
 public:
  void on(const Event&) override {}
};

// A process-wide NullFrontend for states that have no screen attached.
NullFrontend& nullFrontend();

}  // namespace game
