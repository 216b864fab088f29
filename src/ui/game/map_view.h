// The map view EKR: a 588 x 588 box showing 14 x 14 cells of 42 pixels
// (tactical) or 28 x 28 of 21 (strategic; 20 x 20 of 30 on maps with a side of
// 24). Cells are composed one by one and put into an off-screen picture that
// the widget shows, so XOR drawings behave the same everywhere.
#pragma once
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "ui/game/cell_painter.h"

namespace game {
struct GameState;
}

namespace ui {

constexpr int kViewPixels = 588;

class MapView : public QWidget {
  Q_OBJECT
 public:
  MapView(game::GameState& gs, const PictureStrips& strips, QWidget* parent = nullptr);

  CellPainter& painter() { return painter_; }
  // Put cell: the cell picture to the cell's place in the view shown (clipped by the box).
  void putCell(int x, int y);
  void paintTacticalView();
  void paintStrategicView();
  // The view the caption shows.
  void paintView();
  // One cell of edge scrolling (exactly one of dx, dy is -1 or +1): the pixels
  // that stay move, only the newly exposed cells are drawn; the origin moves.
  void scrollByOne(int dx, int dy);
  // The selected unit's range circle shows (in XOR over the picture) while
  // the range display is on; the rules' calls to draw or erase it only repaint.
  void drawRangeCircle(int n);
  void setRangeDisplay(bool on);
  bool rangeDisplay() const { return rangeDisplay_; }
  // XOR drawings: rubber-band rectangle (black) and the group move's order display.
  // The rectangle between corners a and b covers the pixels from the smaller
  // coordinate up to one before the larger, as the game's rectangles do.
  void xorRect(QPoint a, QPoint b, const QColor& colour);
  void xorLine(const QPoint& a, const QPoint& b, const QColor& colour);
  // A move order the rules refused: a red cross over the cell for a moment.
  void flashRefused(int x, int y);
  bool refusalShown() const { return refusedTimer_.isActive(); }
  // A frame around cell (x, y) laid over the view, or none: the flash of a
  // player unit hit by the enemy. `hitFlashes` counts the times it came on.
  void setHitFlash(bool on, int x = 0, int y = 0);
  // The keyboard's cell cursor (ENHANCED): a frame around cell (x, y), or none for (0, 0).
  void setKeyFrame(QPoint cell);
  QPoint keyFrame() const { return keyFrame_; }
  int hitFlashes() const { return hitFlashes_; }
  // One explosion frame over cell (x, y) of the tactical view.
  void explosionFrame(int x, int y, int frame);

  const QImage& image() const { return ekr_; }
  // The picture as the player sees it: with the range circle laid over it.
  QImage shownImage() const;
  QImage& image() { return ekr_; }
  // The range circle of side 1's selected unit is laid over the map (never in side 2's view).
  bool circleShown() const;

 Q_SIGNALS:
  void pressed(QPoint pos, Qt::MouseButton button);
  void moved(QPoint pos);
  void released(QPoint pos, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(class QMouseEvent* e) override;
  void mouseMoveEvent(class QMouseEvent* e) override;
  void mouseReleaseEvent(class QMouseEvent* e) override;

 private:
  void repaintAll();
  void drawCircle(QPainter& p) const;
  // The picture under what is laid over it: 1:1, or from the kept scaled copy.
  void drawPicture(QPainter& p, const QRect& exposed);
  // The view's pixels in r changed: scaled again at the next repaint.
  void changed(const QRect& r);
  // Moves the scaled picture by one cell; false when there is none yet.
  bool shiftShown(int dx, int dy);
  // Moves a square picture's pixels `by` against (dx, dy), in place.
  static void shiftImage(QImage& img, int dx, int dy, int by);
  void rescale(const QRect& logical);
  void composeValueAt(int x, int y);

  game::GameState& gs_;
  const PictureStrips& strips_;
  CellPainter painter_;
  QImage ekr_;
  QImage viewPicture_;
  bool rangeDisplay_ = false;
  // The view as the screen shows it when scaled: 14 cells of shownCell_
  // device pixels, and the parts of the view not yet scaled into it.
  QImage shown_;
  int shownCell_ = 0;
  // shown_ wraps around: the device pixel (x, y) of the view is kept at
  // ((x + shownX_) mod width, (y + shownY_) mod height), so a scroll moves
  // these instead of the pixels.
  int shownX_ = 0;
  int shownY_ = 0;
  std::vector<int> sourceColumn_;  // for each device pixel, the view pixel it shows
  QRegion stale_;
  QPoint refusedCell_;
  bool hitFlash_ = false;
  QPoint keyFrame_;
  QPoint hitCell_;
  int hitFlashes_ = 0;
  QTimer refusedTimer_;
};

}  // namespace ui
