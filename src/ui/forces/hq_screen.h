// The HQ screen F95_HQ: the objective line, the player's forces with their
// fire, armor and speed, and the doors to purchase, briefing, order of
// battle, losses, tutorial, help, and out of the mission or the program.
#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

class QToolButton;

namespace game {
struct GameState;
}

namespace ui {

class PictureStrips;

// The headings of the fleet list's value columns (Fire, Armor, Speed) in the language in force.
QString hqHeading(int column);

class F95_HQ : public QWidget {
  Q_OBJECT
 public:
  F95_HQ(game::GameState& gs, const PictureStrips& strips, QWidget* parent = nullptr);

  // Asked before leaving the mission or the program; by default a Yes/No box.
  std::function<bool(const QString& question)> confirm;
  // The order-of-battle screen in view 1 or 2 (default: the screen "orderofbattle").
  std::function<void(int viewMode)> showOrderOfBattle;
  // Back to the main window (default: the screen "game").
  std::function<void()> returnToGame;
  // The mission is aborted: the end of mission follows (default: its rule).
  std::function<void(game::GameState&)> endMission;
  // The program ends (default: the application quits).
  std::function<void()> quitProgram;
  // Opens the help page (default: the desktop's handler).
  std::function<void(const QString& path)> openHelp;

  void btBUYClick();
  void BTobjClick();
  void btORDERClick();
  void btLOSSESClick();
  void sbtTUTORClick();
  void btHELPClick();
  void btENDClick();
  void btWINClick();
  void btRETURNClick();
  void btOPTIONSClick();
  QToolButton* button(const char* name) const;
  // The line at the top: the counter of escort and destroy-all missions, or
  // for the others how far the objective is.
  std::string hqLine() const;
  // ENHANCED: production points below zero say why and what that means for
  // purchases, in the corner below the buttons; empty otherwise.
  QString pointsLine() const;
  static QRect pointsRect() { return QRect(573, 522, 222, 74); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  game::GameState& gs_;
  const PictureStrips& strips_;
  QImage background_;
};

}  // namespace ui
