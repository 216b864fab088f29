#include "ui/game/map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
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
  connect(&refusedTimer_, &QTimer::timeout, this, [this] { repaintAll(); });
  // Its repaints reach the screen apart from the panels' (a view switch
  // changes a button of the side panel too).
  markStagePart(this);
}

void MapView::setHitFlash(bool on, int x, int y) {
  if (on) {
    hitCell_ = QPoint(x, y);
    ++hitFlashes_;
  }
  hitFlash_ = on;
  repaintAll();
}

void MapView::flashRefused(int x, int y) {
  if (!enhanced()) return;  // the red cross is an addition
  refusedCell_ = QPoint(x, y);
  refusedTimer_.start(450);
  repaintAll();
}

// The result is left in painter_.picture(), which the next call overwrites, so callers copy it out
// at once. Cells outside the grid become terrain 0 and the map array is not read.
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
    if (c == kCell)
      p.drawImage(px, py, painter_.picture());
    else
      p.drawImage(QRect(px, py, c, c), painter_.picture());
  }
  changed(QRect(px, py, c, c));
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
  changed(ekr_.rect());
}

// Draws into a second picture first and copies it over in one go. Blue remains wherever a cell
// lies off the map.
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
  changed(ekr_.rect());
}

void MapView::paintView() {
  if (gs_.view.kind == game::ViewKind::Strategic)
    paintStrategicView();
  else
    paintTacticalView();
}

void MapView::scrollByOne(int dx, int dy) {
  // The pixels that stay visible move one cell against the direction, in place.
  shiftImage(ekr_, dx, dy, kCell);
  gs_.view.ViewOriginX += dx;
  gs_.view.ViewOriginY += dy;
  {
    QPainter p(&ekr_);
    for (int k = 1; k <= 14; ++k) {
      int i = dx > 0 ? 14 : dx < 0 ? 1 : k;
      int j = dy > 0 ? 14 : dy < 0 ? 1 : k;
      composeValueAt(gs_.view.ViewOriginX + i, gs_.view.ViewOriginY + j);
      p.drawImage((i - 1) * kCell, (j - 1) * kCell, painter_.picture());
    }
  }
  // The scaled picture moves with it (its wrap point does); only the new cells are scaled again.
  stale_.translate(-dx * kCell, -dy * kCell);
  if (shiftShown(dx, dy))
    stale_ += QRect(dx > 0 ? 13 * kCell : 0, dy > 0 ? 13 * kCell : 0, dx != 0 ? kCell : kViewPixels,
                    dy != 0 ? kCell : kViewPixels);
  else
    stale_ = QRegion(ekr_.rect());
  repaintAll();
}

bool MapView::circleShown() const {
  const int n = gs_.GMARKobj;
  // Side 1's selected unit and its range are not side 2's to see.
  if (painter_.viewer() == game::kSide2 && !painter_.revealAll()) return false;
  if (!rangeDisplay_ || n < game::kFirstUnit || n > game::kPlayerBase + game::kMaxPlayerUnits ||
      gs_.view.kind != game::ViewKind::Tactical)
    return false;
  const game::UnitRecord& u = gs_.unit(n);
  return u.ALIVE && u.X != 0 && game::ClassOf(u.TIP).Ring != 0.0f;
}

void MapView::drawCircle(QPainter& p) const {
  const game::UnitRecord& u = gs_.unit(gs_.GMARKobj);
  // Ring counts cells of 42 pixels measured from the edge of the unit's own cell: a Ring of 2
  // gives r = 84 and a circle 42 + 168 = 210 pixels across.
  const int r = roundEven(42.0 * game::ClassOf(u.TIP).Ring);
  const int cx = (u.X - gs_.view.ViewOriginX - 1) * kCell;
  const int cy = (u.Y - gs_.view.ViewOriginY - 1) * kCell;
  // A black pen in this mode inverts what lies beneath, so the circle shows on any terrain.
  p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.setPen(QPen(kBlack, 0));
  p.setBrush(Qt::NoBrush);
  // The box (cx - r, cy - r)..(cx + 42 + r, cy + 42 + r), right and bottom excluded.
  p.drawEllipse(QRect(cx - r, cy - r, 42 + 2 * r - 1, 42 + 2 * r - 1));
}

void MapView::setRangeDisplay(bool on) {
  rangeDisplay_ = on;
  repaintAll();
}

// The circle is laid over the picture while the range display is on, never
// drawn into it: cells redrawn under it (explosions, moves) cannot leave
// pieces behind, and scrolling or a new origin moves it along.
void MapView::drawRangeCircle(int) { repaintAll(); }

void MapView::repaintAll() { updateStagePart(this, rect()); }

// Works on a copy, so the circle stays out of ekr_. The hit frame and refusal cross are not part
// of this image.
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
    if (right - left == 1 || bottom - top == 1)
      p.fillRect(QRect(left, top, right - left, bottom - top), colour);
    else
      p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  }
  changed(QRect(left, top, right - left, bottom - top));
}

void MapView::xorLine(const QPoint& a, const QPoint& b, const QColor& colour) {
  {
    QPainter p(&ekr_);
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QPen(colour, 0));
    p.drawLine(a, b);
  }
  // The area is widened by a pixel on each side so that the line's end pixels are surely
  // repainted.
  changed(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}

// The cell is composed afresh for each frame, so frames do not pile up on one another. The inner
// block ends the painter before putCell reads the picture.
void MapView::explosionFrame(int x, int y, int frame) {
  composeValueAt(x, y);
  {
    QPainter p(&painter_.picture());
    p.drawImage(0, 0, strips_.Strip(StripId::Explosions, frame));
  }
  putCell(x, y);
}

void MapView::changed(const QRect& r) {
  stale_ += r;
  updateStagePart(this, r);
}

void MapView::shiftImage(QImage& img, int dx, int dy, int by) {
  const int side = img.width();
  const auto bpl = static_cast<std::size_t>(img.bytesPerLine());
  if (dy != 0) {
    uchar* bits = img.bits();
    const std::size_t bytes = static_cast<std::size_t>(side - by) * bpl;
    if (dy > 0)
      std::memmove(bits, bits + by * bpl, bytes);
    else
      std::memmove(bits + by * bpl, bits, bytes);
  } else {
    const std::size_t bytes = static_cast<std::size_t>(side - by) * 4;
    for (int y = 0; y < img.height(); ++y) {
      uchar* line = img.scanLine(y);
      if (dx > 0)
        std::memmove(line, line + by * 4, bytes);
      else
        std::memmove(line + by * 4, line, bytes);
    }
  }
}

// Moves the wrap point and not the pixels. The remainder can be negative, hence the added width:
// with cells of 63 and a width of 882, a step of -1 from 0 gives -63 + 882 = 819.
bool MapView::shiftShown(int dx, int dy) {
  if (shown_.isNull()) return false;
  const int w = shown_.width(), h = shown_.height();
  shownX_ = ((shownX_ + dx * shownCell_) % w + w) % w;
  shownY_ = ((shownY_ + dy * shownCell_) % h + h) % h;
  return true;
}

void MapView::rescale(const QRect& logical) {
  // Nearest pixel, as the painter scales an image without smoothing; cells
  // are c device pixels, so whole cells stay whole when they move.
  const int c = shownCell_;
  const QRect r = logical.intersected(ekr_.rect());
  if (r.isEmpty()) return;
  const int x0 = r.left() * c / kCell, x1 = std::min(shown_.width(), ((r.right() + 1) * c + kCell - 1) / kCell);
  const int y0 = r.top() * c / kCell, y1 = std::min(shown_.height(), ((r.bottom() + 1) * c + kCell - 1) / kCell);
  if (static_cast<int>(sourceColumn_.size()) != shown_.width()) {
    sourceColumn_.resize(static_cast<std::size_t>(shown_.width()));
    for (int x = 0; x < shown_.width(); ++x) sourceColumn_[static_cast<std::size_t>(x)] = x * kCell / c;
  }
  const int* column = sourceColumn_.data();
  const auto bpl = shown_.bytesPerLine();
  uchar* bits = shown_.bits();
  const int w = shown_.width(), h = shown_.height();
  // Where the wrap point splits the columns x0..x1 of a row: [a0, a1) and [0, b1).
  const int a0 = x0 + shownX_ < w ? x0 + shownX_ : x0 + shownX_ - w;
  const int a1 = std::min(w, a0 + (x1 - x0));
  const int b1 = (x1 - x0) - (a1 - a0);
  for (int y = y0; y < y1; ++y) {
    auto* dst = reinterpret_cast<QRgb*>(bits + ((y + shownY_) % h) * bpl);
    if (y > y0 && column[y] == column[y - 1]) {
      // The same picture row as the screen row above: a copy of it.
      const auto* above = reinterpret_cast<const QRgb*>(bits + ((y - 1 + shownY_) % h) * bpl);
      std::memcpy(dst + a0, above + a0, static_cast<std::size_t>(a1 - a0) * sizeof(QRgb));
      if (b1 > 0) std::memcpy(dst, above, static_cast<std::size_t>(b1) * sizeof(QRgb));
      continue;
    }
    const auto* src = reinterpret_cast<const QRgb*>(ekr_.constScanLine(column[y]));
    for (int x = x0; x < x1; ++x) {
      const int bx = x + shownX_;
      dst[bx < w ? bx : bx - w] = src[column[x]];
    }
  }
}

void MapView::drawPicture(QPainter& p, const QRect& exposed) {
  const QTransform t = p.deviceTransform();
  const qreal scale = t.m11();
  // At scale 1, or under a rotation, shear or uneven scale, the picture is drawn directly and the
  // scaled copy is dropped. The next scaled paint then finds it null and rebuilds it in full.
  if (t.type() > QTransform::TxScale || !qFuzzyCompare(scale, t.m22()) || qFuzzyCompare(scale, 1.0) || scale <= 0) {
    stale_ = QRegion();
    shown_ = QImage();
    p.drawImage(exposed, ekr_, exposed);
    return;
  }
  // Drawn scaled: the picture is kept at the screen's size and only the parts
  // that changed are scaled again, so a repaint is a plain copy.
  const int c = std::max(1, static_cast<int>(std::lround(kCell * scale)));
  // Moving to a display with another scale changes the cell size, so the copy, wrap point and
  // table all start over.
  if (shown_.isNull() || shownCell_ != c) {
    shownCell_ = c;
    shown_ = QImage(14 * c, 14 * c, QImage::Format_RGB32);
    shownX_ = shownY_ = 0;
    sourceColumn_.clear();
    stale_ = QRegion(ekr_.rect());
  }
  // All stale parts are scaled, not just the exposed ones, because the region is emptied right
  // after.
  for (const QRect& r : stale_) rescale(r);
  stale_ = QRegion();
  // Whole device pixels from the widget's corner, one picture pixel each;
  // what is laid over the picture is drawn as before.
  p.save();
  const QTransform device = QTransform::fromTranslate(std::round(t.dx()), std::round(t.dy()));
  // Chosen so that, combined with what Qt applies after the world transform, the result is the
  // plain shift in device: the old scale cancels out. restore brings back logical pixels for the
  // overlays.
  p.setWorldTransform(device * t.inverted() * p.worldTransform());
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The wrapped picture in up to four pieces, each a plain copy.
  const int a = shown_.width() - shownX_, b = shown_.height() - shownY_;
  // With a width of 882 and shownX_ at 63, columns 63 to 881 go to x 0 and columns 0 to 62 follow
  // at x 819. Rows wrap the same way.
  p.drawImage(QPoint(0, 0), shown_, QRect(shownX_, shownY_, a, b));
  if (shownX_ > 0) p.drawImage(QPoint(a, 0), shown_, QRect(0, shownY_, shownX_, b));
  if (shownY_ > 0) p.drawImage(QPoint(0, b), shown_, QRect(shownX_, 0, a, shownY_));
  if (shownX_ > 0 && shownY_ > 0) p.drawImage(QPoint(a, b), shown_, QRect(0, 0, shownX_, shownY_));
  // What 14 whole cells leave of the box at this scale.
  const int full = static_cast<int>(std::ceil(kViewPixels * scale));
  // Rounding the cell size down can leave a margin: with kCell 42, a 588 pixel view and scale 1.2,
  // cells are 50 and the picture 700, but the box needs 706, so 6 pixels are filled black on the
  // right and bottom.
  if (full > shown_.width()) {
    p.fillRect(shown_.width(), 0, full - shown_.width(), full, kBlack);
    p.fillRect(0, shown_.height(), shown_.width(), full - shown_.height(), kBlack);
  }
  p.restore();
}

void MapView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  drawPicture(p, e->rect());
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
  if (!keyFrame_.isNull() && gs_.view.kind == game::ViewKind::Tactical) {
    // White over a black edge: seen on sea, land and either side's units.
    const int px = (keyFrame_.x() - gs_.view.ViewOriginX - 1) * kCell;
    const int py = (keyFrame_.y() - gs_.view.ViewOriginY - 1) * kCell;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlack, 4));
    p.drawRect(px + 2, py + 2, kCell - 4, kCell - 4);
    p.setPen(QPen(kWhite, 2));
    p.drawRect(px + 2, py + 2, kCell - 4, kCell - 4);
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

void MapView::setKeyFrame(QPoint cell) {
  if (cell == keyFrame_) return;
  keyFrame_ = cell;
  repaintAll();
}

void MapView::mousePressEvent(QMouseEvent* e) { Q_EMIT pressed(e->position().toPoint(), e->button()); }
void MapView::mouseMoveEvent(QMouseEvent* e) { Q_EMIT moved(e->position().toPoint()); }
void MapView::mouseReleaseEvent(QMouseEvent* e) { Q_EMIT released(e->position().toPoint(), e->button()); }

}  // namespace ui
