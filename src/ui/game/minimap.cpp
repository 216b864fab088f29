#include "ui/game/minimap.h"

#include <QMouseEvent>
#include <QPainter>

#include "game/game_state.h"
#include "game/terrain.h"
#include "ui/game/colours.h"
#include "ui/game/explain.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/game/view_rules.h"

namespace ui {

Minimap::Minimap(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  img_ = QImage(200, 200, QImage::Format_RGB32);
  img_.fill(kBlack);
  // It changes with every scroll step of the map beside it.
  markStagePart(this);
}

void Minimap::sizeForMap() {
  const int L = std::max(gs_.MapW, gs_.MapH);
  m_ = minimapCellSize(L);
  // Half the map's width is taken from the square's middle: 60 cells of 3 pixels give 100 - 90 =
  // 10.
  left_ = 100 - (m_ * gs_.MapW) / 2;
  top_ = 100 - (m_ * gs_.MapH) / 2;
  setGeometry(592 + left_, 3 + top_, m_ * gs_.MapW, m_ * gs_.MapH);
  img_ = QImage(std::max(1, m_ * gs_.MapW), std::max(1, m_ * gs_.MapH), QImage::Format_RGB32);
  img_.fill(kBlack);
}

void Minimap::fillCell(int x, int y, const QColor& fill, const QColor& outline) {
  if (painter_ != nullptr) {
    fillCellWith(*painter_, x, y, fill, outline);
    return;
  }
  QPainter p(&img_);
  fillCellWith(p, x, y, fill, outline);
}

void Minimap::fillCellWith(QPainter& p, int x, int y, const QColor& fill, const QColor& outline) {
  const QRect r((x - 1) * m_, (y - 1) * m_, m_, m_);
  p.fillRect(r, outline);
  // At 2 pixels a cell there is no room for an inside, so only the outline colour shows. Callers
  // must put the colour that matters there into both arguments.
  if (m_ > 2) p.fillRect(r.adjusted(1, 1, -1, -1), fill);
}

void Minimap::paintCell(int x, int y, int dx, int dy) {
  if (m_ <= 0) return;
  if (x != 0 && y != 0 && gs_.onMap(x, y)) {
    const game::CellCode c = game::DecodeCell(gs_, x, y);
    QColor fill = c.land ? kGreen : kBlue;
    if (c.K == 37 || c.K == 39) fill = kNavy;
    if (c.K == 38 || c.K == 40) fill = kRed;
    QColor outline = fill;
    if (m_ == 4) {
      if (c.K == 37 || c.K == 38) outline = kYellow;
      if (c.K == 39 || c.K == 40) outline = kSilver;
    } else {
      // On the small scales a port shows as a halo around its cell.
      for (int ddx = -1; ddx <= 1; ++ddx) {
        for (int ddy = -1; ddy <= 1; ++ddy) {
          if (ddx == 0 && ddy == 0) continue;
          if (!gs_.onMap(x + ddx, y + ddy)) continue;
          const int k = game::DecodeCell(gs_, x + ddx, y + ddy).K;
          if (k == 37 || k == 38)
            fill = outline = kYellow;
          else if (k == 39 || k == 40)
            fill = outline = kSilver;
        }
      }
    }
    fillCell(x, y, fill, outline);
  }
  if ((dx != 0 || dy != 0) && gs_.onMap(dx, dy)) {
    const int v = gs_.cell(dx, dy);
    if (v < game::kComputerBase) {
      fillCell(dx, dy, kNavy, kNavy);
    } else if (game::GameState::isUnitNumber(v) && (!fog_ || gs_.unit(v).VID == 1)) {
      fillCell(dx, dy, kRed, kRed);
    }
  }
  if (painter_ == nullptr) updateStagePart(this, rect());
}

void Minimap::repaintMinimap() {
  if (m_ <= 0) return;
  img_.fill(kBlue);
  // One painter for the whole map: thousands of cells.
  QPainter whole(&img_);
  painter_ = &whole;
  for (int x = 1; x <= gs_.MapW; ++x)
    for (int y = 1; y <= gs_.MapH; ++y)
      if (gs_.cell(x, y) != 0) paintCell(x, y, 0, 0);
  if (m_ < 4) {
    for (int i = 1; i <= gs_.portCount(); ++i) {
      const game::Port& port = gs_.ports[static_cast<std::size_t>(i)];
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (gs_.onMap(port.X + dx, port.Y + dy)) paintCell(port.X + dx, port.Y + dy, 0, 0);
    }
  }
  for (int x = 1; x <= gs_.MapW; ++x) {
    for (int y = 1; y <= gs_.MapH; ++y) {
      const int v = gs_.cell(x, y);
      if (v <= game::kPlayerBase) continue;
      if (v < game::kReservedFirst || (v >= game::kPlayerSecondCells && v <= game::kComputerBase))
        fillCell(x, y, kNavy, kNavy);
      else if (v <= game::kReservedLast)
        fillCell(x, y, kYellow, kYellow);
      else if (game::GameState::isUnitNumber(v) && (!fog_ || gs_.unit(v).VID == 1))
        fillCell(x, y, kRed, kRed);
    }
  }
  painter_ = nullptr;
  whole.end();
  viewFrame();
  updateStagePart(this, rect());
}

void Minimap::viewFrame() {
  if (m_ <= 0) return;
  const double s = gs_.view.kind == game::ViewKind::Strategic ? strategicScale(gs_.MapW, gs_.MapH) : 1.0;
  const int side = roundEven(s * m_ * 14);
  QPainter p(&img_);
  p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.setPen(QPen(kRed, 0));
  p.setBrush(Qt::NoBrush);
  const QRect frame(gs_.view.ViewOriginX * m_, gs_.view.ViewOriginY * m_, side, side);
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  // Only the frame changed; scaled smoothly, the screen's pixels next to it mix in its colour too.
  updateStagePart(this, frame.adjusted(-1, -1, 1, 1));
}

void Minimap::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, img_);
  if (!enhanced() || m_ <= 0) return;
  // Read on the first turn only: later the groups' zones would tell what the
  // fog hides. A new mission reads them again.
  // A game of another mission (loaded past its first turn) has no mark.
  const std::string mission = gs_.scenario.Title.str();
  if (mission != reportedMission_) reported_.clear();
  reportedMission_ = mission;
  if (gs_.GVREME <= 1 && reportedForTurn_ != gs_.GVREME) {
    reported_ = lastReportedAreas(gs_);
    reportedForTurn_ = gs_.GVREME;
  } else if (gs_.GVREME > 1) {
    reportedForTurn_ = -1;
  }
  p.setPen(QPen(kYellow, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  for (const ReportedArea& a : reported_)
    p.drawRect((a.x0 - 1) * m_, (a.y0 - 1) * m_, a.side * m_ - 1, a.side * m_ - 1);
}

const std::vector<ReportedArea>& Minimap::reportedAreas() const { return reported_; }

void Minimap::mousePressEvent(QMouseEvent* e) { Q_EMIT clicked(e->position().toPoint()); }

}  // namespace ui
