// The order of battle and losses screen: view 1 the player's living units in
// eight boxes by kind, view 2 the units lost and destroyed with a tally per
// class code. It only reads the game state; OK closes it.
#pragma once
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>

class QToolButton;

namespace game {
struct GameState;
}

namespace ui {

class PictureStrips;

class OrderOfBattleScreen : public QWidget {
  Q_OBJECT
 public:
  OrderOfBattleScreen(game::GameState& gs, const PictureStrips& strips, QWidget* parent = nullptr);

  // 1 order of battle, 2 losses; the HQ screen sets it before showing the window.
  void setViewMode(int mode) { viewMode_ = mode; }
  int viewMode() const { return viewMode_; }
  // Where OK leads (default: the screen shown before).
  std::function<void()> onClose;
  void btOKClick();
  // The whole screen as painted, for looking at.
  QImage render();

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;

 public:
  // ENHANCED losses view: the shore batteries a side (1 player, 2 enemy) lost,
  // and the tally codes with their class names.
  int shoreBatteriesLost(int side) const;
  static QStringList legendLines();

 private:
  void paintOrder(class QPainter& p);
  void paintLosses(class QPainter& p);
  void paintLossesLegend(class QPainter& s);

  game::GameState& gs_;
  const PictureStrips& strips_;
  int viewMode_ = 1;
  QWidget* previous_ = nullptr;
  QToolButton* btOK_ = nullptr;
};

}  // namespace ui
