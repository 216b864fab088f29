// OPTIONS, from the main menu and the HQ screen: sound and its volume, pause
// speed, full screen or window, scaling, CLASSIC or ENHANCED and the
// autosave. OK keeps what the player changed; CANCEL leaves all as it was.
// LookChoiceScreen asks CLASSIC or ENHANCED once, at the first start.
#pragma once
#include <QWidget>
#include <functional>

#include "ui/app/settings.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace game {
struct GameState;
}

namespace ui {

class OptionsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit OptionsScreen(game::GameState& gs, QWidget* parent = nullptr);

  // Shows the values in force; `back` leads to the screen it was opened from.
  void open(std::function<void()> back);
  // The values the controls hold now.
  AppSettings chosen() const;
  void setChosen(const AppSettings& s);

  void OKClick();
  void CANCELClick();
  QPushButton* button(const char* name) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  game::GameState& gs_;
  AppSettings before_;
  std::function<void()> back_;
  QCheckBox* sound_ = nullptr;
  QSlider* volume_ = nullptr;
  QLabel* volumeText_ = nullptr;
  QButtonGroup* speed_ = nullptr;
  QButtonGroup* display_ = nullptr;
  QButtonGroup* scaling_ = nullptr;
  QButtonGroup* look_ = nullptr;
  QLabel* lookText_ = nullptr;
  QCheckBox* autosave_ = nullptr;
  void showExtraRows(bool on);
  bool extraRows_ = false;
  QLabel* languageRow_ = nullptr;
  QButtonGroup* language_ = nullptr;
  QLabel* markingsRow_ = nullptr;
  QCheckBox* colourSafe_ = nullptr;
};

// What CLASSIC and ENHANCED mean, in one line each.
QString lookLine(bool enhanced);

class LookChoiceScreen : public QWidget {
  Q_OBJECT
 public:
  explicit LookChoiceScreen(game::GameState& gs, QWidget* parent = nullptr);
  // `then` runs once the player chose; the choice is stored and in force.
  void open(std::function<void()> then);
  void choose(bool enhanced);
  QPushButton* button(const char* name) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  game::GameState& gs_;
  std::function<void()> then_;
};

}  // namespace ui
