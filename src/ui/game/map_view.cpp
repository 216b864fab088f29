#include "ui/game/map_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/picture_strips.h"
#include "ui/game/colours.h"
#include "ui/game/view_rules.h"

namespace ui {

MapView::MapView(game::GameState& gs, const PictureStrips& strips, QWidget* parent)
    : QWidget(parent),
      gs_(gs),
      strips_(strips),
      painter_(gs, strips),
      ekr_(kViewPixels, kViewPixels, QImage::Format_RGB32),
      viewPicture_(kViewPixels, kViewPixels, QImage::Format_RGB32) {
  ekr_.fill(kBlack);
  viewPicture_.fill(kWhite);
  setFixedSize(kViewPixels, kViewPixels);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  refusedTimer_.setSingleShot(true);
  connect(&refusedTimer_, &QTimer::timeout, this, [this] { update(); });
}

void MapView::setHitFlash(bool on, int x, int y) {
  if (on) {
    hitCell_ = QPoint(x, y);
    ++hitFlashes_;
  }
  hitFlash_ = on;
  update();
}

void MapView::flashRefused(int x, int y) {
  refusedCell_ = QPoint(x, y);
  refusedTimer_.start(450);
  update();
}

void MapView::composeValueAt(int x, int y) {
  if (!game::GameState::inGrid(x, y)) {
    painter_.drawTerrainCell(0, x, y);
    return;
  }
  painter_.drawMapValue(gs_.cell(x, y), x, y);
}

void MapView::putCell(int x, int y) {
  // In the strategic view the cell goes to its strategic place and size, so
  // the rules' redraws (the enemy phase moves whatever the view) fit the picture.
  const int c = gs_.view.kind == game::ViewKind::Strategic ? strategicCellSize(gs_.MapW, gs_.MapH) : kCell;
  const int px = (x - gs_.view.ViewOriginX - 1) * c;
  const int py = (y - gs_.view.ViewOriginY - 1) * c;
  if (px <= -c || py <= -c || px >= kViewPixels || py >= kViewPixels) return;
  {
    QPainter p(&ekr_);
    if (c == kCell) p.drawImage(px, py, painter_.picture());
    else p.drawImage(QRect(px, py, c, c), painter_.picture());
  }
  update(QRect(px, py, c, c));
}

void MapView::paintTacticalView() {
  {
    QPainter p(&ekr_);
    for (int i = 1; i <= 14; ++i) {
      for (int j = 1; j <= 14; ++j) {
        composeValueAt(gs_.view.ViewOriginX + i, gs_.view.ViewOriginY + j);
        p.drawImage((i - 1) * kCell, (j - 1) * kCell, painter_.picture());
      }
    }
  }
  update();
}

void MapView::paintStrategicView() {
  const int n = strategicCells(gs_.MapW, gs_.MapH);
  const int s = strategicCellSize(gs_.MapW, gs_.MapH);
  viewPicture_.fill(kBlue);
  {
    QPainter p(&viewPicture_);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        const int x = gs_.view.ViewOriginX + i;
        const int y = gs_.view.ViewOriginY + j;
        if (!gs_.onMap(x, y)) continue;  // never read past the map
        composeValueAt(x, y);
        p.drawImage(QRect((i - 1) * s, (j - 1) * s, s, s), painter_.picture());
      }
    }
  }
  {
    QPainter p(&ekr_);
    p.drawImage(0, 0, viewPicture_);
  }
  update();
}

void MapView::paintView() {
  if (gs_.view.kind == game::ViewKind::Strategic) paintStrategicView();
  else paintTacticalView();
}

void MapView::scrollByOne(int dx, int dy) {
  {
    QPainter p(&viewPicture_);
    // The pixels that stay visible move one cell against the direction.
    p.drawImage(-dx * kCell, -dy * kCell, ekr_);
  }
  gs_.view.ViewOriginX += dx;
  gs_.view.ViewOriginY += dy;
  {
    QPainter p(&viewPicture_);
    for (int k = 1; k <= 14; ++k) {
      int i = dx > 0 ? 14 : dx < 0 ? 1 : k;
      int j = dy > 0 ? 14 : dy < 0 ? 1 : k;
      composeValueAt(gs_.view.ViewOriginX + i, gs_.view.ViewOriginY + j);
      p.drawImage((i - 1) * kCell, (j - 1) * kCell, painter_.picture());
    }
  }
  std::swap(ekr_, viewPicture_);
  viewPicture_.fill(kWhite);
  update();
}

bool MapView::circleShown() const {
  const int n = gs_.GMARKobj;
  if (!rangeDisplay_ || n < 60001 || n > 60089 || gs_.view.kind != game::ViewKind::Tactical) return false;
  const game::UnitRecord& u = gs_.unit(n);
  return u.ALIVE && u.X != 0 && game::ClassOf(u.TIP).Ring != 0.0f;
}

void MapView::drawCircle(QPainter& p) const {
  const game::UnitRecord& u = gs_.unit(gs_.GMARKobj);
  const int r = roundEven(42.0 * game::ClassOf(u.TIP).Ring);
  const int cx = (u.X - gs_.view.ViewOriginX - 1) * kCell;
  const int cy = (u.Y - gs_.view.ViewOriginY - 1) * kCell;
  p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.setPen(QPen(kBlack, 0));
  p.setBrush(Qt::NoBrush);
  // The box (cx - r, cy - r)..(cx + 42 + r, cy + 42 + r), right and bottom excluded.
  p.drawEllipse(QRect(cx - r, cy - r, 42 + 2 * r - 1, 42 + 2 * r - 1));
}

void MapView::setRangeDisplay(bool on) {
  rangeDisplay_ = on;
  update();
}

// The circle is laid over the picture while the range display is on, never
// drawn into it: cells redrawn under it (explosions, moves) cannot leave
// pieces behind, and scrolling or a new origin moves it along.
void MapView::drawRangeCircle(int) { update(); }

QImage MapView::shownImage() const {
  QImage shown = ekr_.copy();
  if (circleShown()) {
    QPainter p(&shown);
    drawCircle(p);
  }
  return shown;
}

void MapView::xorRect(QPoint a, QPoint b, const QColor& colour) {
  const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
  const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
  if (right - left < 1 || bottom - top < 1) return;  // an empty rectangle draws nothing
  {
    QPainter p(&ekr_);
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QPen(colour, 0));
    p.setBrush(Qt::NoBrush);
    if (right - left == 1 || bottom - top == 1) p.fillRect(QRect(left, top, right - left, bottom - top), colour);
    else p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  }
  update();
}

void MapView::xorLine(const QPoint& a, const QPoint& b, const QColor& colour) {
  {
    QPainter p(&ekr_);
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QPen(colour, 0));
    p.drawLine(a, b);
  }
  update();
}

void MapView::explosionFrame(int x, int y, int frame) {
  composeValueAt(x, y);
  {
    QPainter p(&painter_.picture());
    p.drawImage(0, 0, strips_.Strip(StripId::Explosions, frame));
  }
  putCell(x, y);
}

void MapView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), ekr_, e->rect());
  if (circleShown()) drawCircle(p);
  if (hitFlash_) {
    const int c = gs_.view.kind == game::ViewKind::Strategic ? strategicCellSize(gs_.MapW, gs_.MapH) : kCell;
    const int px = (hitCell_.x() - gs_.view.ViewOriginX - 1) * c;
    const int py = (hitCell_.y() - gs_.view.ViewOriginY - 1) * c;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(kYellow, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(px + 2, py + 2, c - 4, c - 4);
  }
  if (refusedTimer_.isActive() && gs_.view.kind == game::ViewKind::Tactical) {
    const int px = (refusedCell_.x() - gs_.view.ViewOriginX - 1) * kCell;
    const int py = (refusedCell_.y() - gs_.view.ViewOriginY - 1) * kCell;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(kRed, 3));
    p.drawLine(px + 8, py + 8, px + 33, py + 33);
    p.drawLine(px + 33, py + 8, px + 8, py + 33);
    p.drawRect(px + 2, py + 2, 37, 37);
  }
}

void MapView::mousePressEvent(QMouseEvent* e) { Q_EMIT pressed(e->position().toPoint(), e->button()); }
void MapView::mouseMoveEvent(QMouseEvent* e) { Q_EMIT moved(e->position().toPoint()); }
void MapView::mouseReleaseEvent(QMouseEvent* e) { Q_EMIT released(e->position().toPoint(), e->button()); }

}  // namespace ui
