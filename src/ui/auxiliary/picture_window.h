// The picture window F_JPG: the mission's picture with its title, once before
// the first turn; a click anywhere closes it.
#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;

namespace game {
struct GameState;
}

namespace ui {

// The picture's name for a scenario key; "U110" for a key without one.
std::string missionPictureName(int key);
// "\BMP\1\" + name + ".JPG"
std::string missionPicturePath(int key);
// The mode's prefix and the title, at most 45 characters in all.
std::string missionPictureTitle(int gameMode, const std::string& title);
// Where a picture of this size is drawn: centred in 800 x 595.
QPoint centredOrigin(int width, int height);

class F_JPG : public QWidget {
  Q_OBJECT
 public:
  explicit F_JPG(game::GameState& gs, QWidget* parent = nullptr);
  void open();
  std::function<void()> onClose;
  QString title() const;
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(class QMouseEvent*) override;

 private:
  game::GameState& gs_;
  QLabel* Label1_ = nullptr;
  QImage picture_;
};

}  // namespace ui
