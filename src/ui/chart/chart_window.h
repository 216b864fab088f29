// The mission chart in the window (ENHANCED): the chart of the mission so far
// (from the HQ) or of the mission just ended (from the end-of-mission
// screen), with the after-action list beside it; a line of the list marks
// its turn on the chart. The numbers come from the game's own recording,
// played again headless on a scratch game state, so nothing of the game
// shown changes and nothing is written.
#pragma once
#include <QDialog>
#include <QWidget>
#include <functional>

#include "mission/chart.h"

class QListWidget;

namespace game {
struct GameState;
}
namespace mission {
struct Replay;
}

namespace ui {

// The chart of a replay, played on a scratch state beside gs (its data folder).
mission::MissionChart chartOfReplay(const game::GameState& gs, const mission::Replay& r);
// The chart of the game being recorded, as far as it went; empty rows when nothing is recorded.
mission::MissionChart chartOfRecording(const game::GameState& gs);

class ChartView : public QWidget {
 public:
  explicit ChartView(QWidget* parent = nullptr);
  void setChart(mission::MissionChart c);
  const mission::MissionChart& chart() const { return chart_; }
  // Marks the row of this turn of this mission (-1: none).
  void markTurn(int mission, int turn);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  mission::MissionChart chart_;
  int markMission_ = -1, markTurn_ = -1;
};

class ChartWindow : public QDialog {
 public:
  explicit ChartWindow(QWidget* parent = nullptr);
  void setChart(mission::MissionChart c);
  ChartView& view() { return *view_; }
  QListWidget& events() { return *events_; }
  // A line of the list was chosen: its event (the viewer jumps there).
  std::function<void(const mission::ChartEvent&)> onEvent;

 private:
  ChartView* view_;
  QListWidget* events_;
};

// Opens the chart over parent, window-modal; it deletes itself when closed.
void showChart(QWidget* parent, mission::MissionChart c);

// While a replay is watched in the window: its chart, and the viewer's move
// to an after-action line's moment. Set by the viewer for as long as it lives.
struct ReplayChartHook {
  std::function<mission::MissionChart()> chart;
  std::function<void(const mission::ChartEvent&)> jump;
};
ReplayChartHook& replayChartHook();
// The mission's chart over parent (the end-of-mission screen, the HQ): the
// watched replay's, whose lines move the viewer there, else the recording's.
bool missionChartAvailable();
void showMissionChart(QWidget* parent, const game::GameState& gs);

}  // namespace ui
