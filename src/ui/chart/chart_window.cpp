#include "ui/chart/chart_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "chart/chart_painter.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/recording.h"
#include "ui/app/tr.h"

namespace ui {

mission::MissionChart chartOfReplay(const game::GameState& gs, const mission::Replay& r) {
  auto scratch = std::make_unique<game::GameState>();
  scratch->paths = gs.paths;
  game::FillCatalogue();
  game::ResetMission(*scratch);
  game::ResetGame(*scratch);
  return mission::chartOf(*scratch, r);
}

mission::MissionChart chartOfRecording(const game::GameState& gs) {
  const mission::Replay* r = recordingReplay();
  if (!r) return {};
  return chartOfReplay(gs, *r);
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) { setMinimumSize(420, 300); }

void ChartView::setChart(mission::MissionChart c) {
  chart_ = std::move(c);
  markMission_ = markTurn_ = -1;
  update();
}

void ChartView::markTurn(int mission, int turn) {
  markMission_ = mission;
  markTurn_ = turn;
  update();
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF area(rect());
  chart::paintChart(p, area, chart_);
  for (std::size_t i = 0; i < chart_.turns.size(); ++i) {
    if (chart_.turns[i].mission != markMission_ || chart_.turns[i].turn != markTurn_) continue;
    const double x = chart::turnX(area, chart_, i);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashLine));
    p.drawLine(QPointF(x, area.top() + 30), QPointF(x, area.bottom() - 20));
  }
}

ChartWindow::ChartWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text::tr("MISSION CHART"));
  resize(800, 520);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  view_ = new ChartView(this);
  events_ = new QListWidget(this);
  events_->setObjectName("afterAction");
  events_->setMinimumWidth(230);
  events_->setMaximumWidth(260);
  row->addWidget(view_, 1);
  row->addWidget(events_);
  layout->addLayout(row, 1);
  auto* close = new QPushButton(Text::tr("CLOSE"), this);
  close->setObjectName("btCLOSE");
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(events_, &QListWidget::currentRowChanged, this, [this](int r) {
    const auto& list = view_->chart().events;
    if (r < 0 || r >= static_cast<int>(list.size())) return;
    const mission::ChartEvent& e = list[static_cast<std::size_t>(r)];
    view_->markTurn(e.mission, e.turn);
    // The list made current on taking the focus, unselected, is no choice of the player's.
    if (onEvent && events_->item(r)->isSelected()) onEvent(e);
  });
  // A click on the line already chosen moves the viewer there again.
  connect(events_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const auto& list = view_->chart().events;
    const int r = events_->row(item);
    if (r != events_->currentRow() || r < 0 || r >= static_cast<int>(list.size()) || !onEvent) return;
    onEvent(list[static_cast<std::size_t>(r)]);
  });
}

void ChartWindow::setChart(mission::MissionChart c) {
  events_->clear();
  for (const mission::ChartEvent& e : c.events)
    events_->addItem(QString("%1 %2: %3").arg(Text::tr("Turn")).arg(e.turn).arg(QString::fromStdString(e.text)));
  if (!c.ok && !c.failure.empty()) events_->addItem(QString::fromStdString(mission::excerpt(c.failure, 120)));
  view_->setChart(std::move(c));
}

ReplayChartHook& replayChartHook() {
  static ReplayChartHook hook;
  return hook;
}

bool missionChartAvailable() {
  if (replayChartHook().chart) return true;
  return !mission::playingBack() && recordingReplay() != nullptr;
}

void showMissionChart(QWidget* parent, const game::GameState& gs) {
  const ReplayChartHook& hook = replayChartHook();
  if (!hook.chart) {
    showChart(parent, chartOfRecording(gs));
    return;
  }
  auto* w = new ChartWindow(parent);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setChart(hook.chart());
  // A line chosen: the chart closes and the viewer shows that moment.
  w->onEvent = [w](const mission::ChartEvent& e) {
    if (!w->isVisible()) return;
    w->close();
    if (replayChartHook().jump) replayChartHook().jump(e);
  };
  w->open();
}

void showChart(QWidget* parent, mission::MissionChart c) {
  // Modal over its screen without a loop of its own: the rules never run inside it.
  auto* w = new ChartWindow(parent);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setChart(std::move(c));
  w->open();
}

}  // namespace ui
