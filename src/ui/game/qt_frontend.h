// The Frontend of the Qt game: the rules' calls reach the game window, the
// sound player and the waits through here.
#pragma once
#include "game/frontend.h"

namespace game {
struct GameState;
}

namespace ui {

class GameWindow;

class QtFrontend : public game::Frontend {
 public:
  QtFrontend(game::GameState& gs, GameWindow& window) : gs_(gs), w_(window) {}

  void showMessageBox(const std::string& text) override;
  bool enhanced() const override;
  void drawTerrainCell(std::uint16_t v, int x, int y) override;
  void drawUnitCell(int unit) override;
  void putCell(int x, int y) override;
  void repaintView() override;
  void drawRangeCircle(int unit) override;
  void setRangeDisplay(bool on) override;
  void drawExplosionFrame(int x, int y, int frame) override;
  void showShooter(int unit) override;
  void repaintMinimap() override;
  void paintMinimapCell(int x, int y, int dotX, int dotY) override;
  void moveMinimapDot(int unit, int fromX, int fromY, int toX, int toY) override;
  void drawViewFrame() override;
  void showUnitData(int unit, bool show) override;
  void refreshValueRow(int unit, int row) override;
  void showGroupList() override;
  void showGroupOrder(int x, int y) override;
  void repaintUnitsToActStrip() override;
  void clearHoveredUnit() override;
  void setReadyForOrders(bool on) override;
  void setEnemyPhaseRunning(bool on) override;
  void setProductionPointsText(const std::string& text) override;
  void insertMessage(const std::string& line) override;
  void clearMessages() override;
  void showPhaseBanner(const std::string& text, game::Colour background, game::Colour textColour) override;
  void hidePhaseBanner() override;
  void repaintPhaseBanner() override;
  void setRepairEnabled(bool on) override;
  void setHQEnabled(bool on) override;
  void setStandEnabled(bool on) override;
  void playSound(int number) override;
  void wait(int milliseconds) override;
  void setTurnReportCaption(const std::string& caption) override;
  void showTurnReport(int code) override;
  void showEndOfMissionScreen() override;

 private:
  game::GameState& gs_;
  GameWindow& w_;
};

}  // namespace ui
