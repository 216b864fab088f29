// The minimap SMPBox: the whole map at 2, 3 or 4 pixels a cell, ports with
// halos on the small scales, unit dots, and the XOR frame of the visible part.
#pragma once
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/game/explain.h"

namespace game {
struct GameState;
}

namespace ui {

class Minimap : public QWidget {
  Q_OBJECT
 public:
  Minimap(game::GameState& gs, QWidget* parent = nullptr);

  // Size minimap: cell size and place for the current map, centred in the 200 x 200 square.
  void sizeForMap();
  int cellSize() const { return m_; }
  int leftOffset() const { return left_; }
  int topOffset() const { return top_; }
  void repaintMinimap();
  void paintCell(int x, int y, int dotX, int dotY);
  void viewFrame();
  void setFogOfWar(bool on) { fog_ = on; }
  bool fogOfWar() const { return fog_; }
  const QImage& image() const { return img_; }
  // ENHANCED: the zones marked as where the objective's ships were last reported.
  const std::vector<ReportedArea>& reportedAreas() const;

 Q_SIGNALS:
  void clicked(QPoint pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(class QMouseEvent* e) override;

 private:
  void fillCell(int x, int y, const QColor& fill, const QColor& outline);
  void fillCellWith(class QPainter& p, int x, int y, const QColor& fill, const QColor& outline);

  game::GameState& gs_;
  QImage img_;
  int m_ = 0;
  int left_ = 0;
  int top_ = 0;
  bool fog_ = true;
  // ENHANCED: where the objective's ships were reported at the mission's start.
  std::vector<ReportedArea> reported_;
  int reportedForTurn_ = -1;
  std::string reportedMission_;
  class QPainter* painter_ = nullptr;  // set while the whole minimap is repainted
};

}  // namespace ui
