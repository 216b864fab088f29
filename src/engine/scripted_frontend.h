// A Frontend without a screen for tests and the headless tool: it records
// every call, and answerFire gives a stopped fire phase its Fire orders as
// the map's right clicks would.
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/frontend.h"

namespace game {
struct GameState;
}

namespace engine {

class ScriptedFrontend : public game::Frontend {
 public:
  struct Call {
    std::string name;
    std::vector<int> args;
    std::string text;
  };

  explicit ScriptedFrontend(game::GameState& gs) : gs_(gs) {}

  // Cells to right-click, one per shot, in order. When they run out and
  // autoFire is set, the first listed contact the shooter can hit is clicked
  // (its own cell, else its second cell's). When no click is accepted the
  // unit holds its fire.
  std::deque<std::pair<int, int>> fireClicks;
  bool autoFire = true;
  bool enhancedLook = false;  // what enhanced answers

  std::vector<Call> calls;
  // The message list as the player would see it, newest line first.
  std::vector<std::string> messages;

  // Calls recorded under a name, and how many.
  std::vector<Call> named(const std::string& name) const;
  int count(const std::string& name) const;
  void clear() {
    calls.clear();
    messages.clear();
  }

  bool enhanced() const override { return enhancedLook; }
  void showMessageBox(const std::string& text) override { record("showMessageBox", {}, text); }
  void drawTerrainCell(std::uint16_t v, int x, int y) override { record("drawTerrainCell", {v, x, y}); }
  void drawUnitCell(int unit) override { record("drawUnitCell", {unit}); }
  void putCell(int x, int y) override { record("putCell", {x, y}); }
  void repaintView() override { record("repaintView", {}); }
  void drawRangeCircle(int unit) override { record("drawRangeCircle", {unit}); }
  void setRangeDisplay(bool on) override { record("setRangeDisplay", {on ? 1 : 0}); }
  void drawExplosionFrame(int x, int y, int frame) override { record("drawExplosionFrame", {x, y, frame}); }
  // The view's origin comes along: where the player looked when it was framed.
  void showShooter(int unit) override;
  void repaintMinimap() override { record("repaintMinimap", {}); }
  void paintMinimapCell(int x, int y, int dx, int dy) override { record("paintMinimapCell", {x, y, dx, dy}); }
  void moveMinimapDot(int unit, int fx, int fy, int tx, int ty) override {
    record("moveMinimapDot", {unit, fx, fy, tx, ty});
  }
  void drawViewFrame() override { record("drawViewFrame", {}); }
  void showUnitData(int unit, bool show) override { record("showUnitData", {unit, show ? 1 : 0}); }
  void refreshValueRow(int unit, int row) override { record("refreshValueRow", {unit, row}); }
  void showGroupList() override { record("showGroupList", {}); }
  void showGroupOrder(int x, int y) override { record("showGroupOrder", {x, y}); }
  void repaintUnitsToActStrip() override { record("repaintUnitsToActStrip", {}); }
  void clearHoveredUnit() override { record("clearHoveredUnit", {}); }
  void setReadyForOrders(bool on) override { record("setReadyForOrders", {on ? 1 : 0}); }
  void setEnemyPhaseRunning(bool on) override { record("setEnemyPhaseRunning", {on ? 1 : 0}); }
  void setProductionPointsText(const std::string& text) override { record("setProductionPointsText", {}, text); }
  void insertMessage(const std::string& line) override;
  void clearMessages() override;
  void showPhaseBanner(const std::string& text, game::Colour background, game::Colour colour) override {
    record("showPhaseBanner", {static_cast<int>(background), static_cast<int>(colour)}, text);
  }
  void hidePhaseBanner() override { record("hidePhaseBanner", {}); }
  void repaintPhaseBanner() override { record("repaintPhaseBanner", {}); }
  void setRepairEnabled(bool on) override { record("setRepairEnabled", {on ? 1 : 0}); }
  void setHQEnabled(bool on) override { record("setHQEnabled", {on ? 1 : 0}); }
  void setStandEnabled(bool on) override { record("setStandEnabled", {on ? 1 : 0}); }
  void playSound(int number) override { record("playSound", {number}); }
  void wait(int ms) override { record("wait", {ms}); }
  void setTurnReportCaption(const std::string& caption) override { record("setTurnReportCaption", {}, caption); }
  void showTurnReport(int code) override { record("showTurnReport", {code}); }
  void showEndOfMissionScreen() override { record("showEndOfMissionScreen", {}); }

  // While a unit waits for its target: one Fire order per shot, each
  // recorded as an "awaitingFire" call with the shooter, until its action is
  // over (HoldFire when no click is accepted).
  void answerFire();

 private:
  bool fireOnce();
  // A fire click through the orders; true when it was accepted.
  bool fireAt(int x, int y);
  void record(const char* name, std::vector<int> args, std::string text = {}) {
    calls.push_back({name, std::move(args), std::move(text)});
  }
  game::GameState& gs_;
};

}  // namespace engine
