// The unit panel ISPIS (the player's unit above, the enemy under the pointer
// below, or the group list) and the air deployment panel PBAVION.
#pragma once
#include <QImage>
#include <QWidget>
#include <vector>

namespace game {
struct GameState;
}

namespace ui {

class PictureStrips;

class UnitPanel : public QWidget {
  Q_OBJECT
 public:
  UnitPanel(game::GameState& gs, const PictureStrips& strips, QWidget* parent = nullptr);
  // The panel pictures, made anew at every activation of the game window.
  void makePictures();
  void showUnitData(int n, bool show);
  void refreshValueRow(int n, int row);
  void showGroupList(const std::vector<int>& group);
  const QImage& image() const { return img_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void composeUnit(int n);

  game::GameState& gs_;
  const PictureStrips& strips_;
  QImage img_;       // what the panel shows
  QImage compose_;   // 205 x 290 composition picture
  QImage playerBg_;  // 205 x 285
  QImage enemyBg_;   // 205 x 156
  // The enemy unit whose data the lower part shows, 0 = none: a row refresh
  // for any other unit would leave its bar on a blank panel.
  int shownEnemy_ = 0;
};

// The air deployment panel. Rows are 23 pixels; ten fit above the line of the
// picked plane, so with more planes waiting the rows page: the panel always
// shows a page that still holds a plane to place, and the wheel pages by hand.
class AirPanel : public QWidget {
  Q_OBJECT
 public:
  AirPanel(game::GameState& gs, const PictureStrips& strips, QWidget* parent = nullptr);
  // The planes listed (HULL 1), in unit number order.
  std::vector<int> listed() const;
  // Open air deployment: numbers the waiting planes and draws their rows; returns how many wait.
  int open();
  void redraw();
  // The plane for a click at y, or 0.
  int planeAt(int y) const;
  void showPicked(int plane);
  void markPlaced(int plane);
  int firstRow() const { return firstRow_; }
  static constexpr int kRowsShown = 10;

 Q_SIGNALS:
  void pressed(QPoint pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(class QMouseEvent* e) override;
  void wheelEvent(class QWheelEvent* e) override;

 private:
  void drawRow(int plane, bool placed);
  void followUnplaced();

  game::GameState& gs_;
  const PictureStrips& strips_;
  QImage img_;
  int firstRow_ = 0;
  int picked_ = 0;
};

}  // namespace ui
