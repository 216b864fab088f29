// The main menu F2_MENI: the three game modes, LOAD GAME, OPTIONS, TUTORIAL,
// HELP, HALL OF FAME, ABOUT and EXIT GAME over its picture, and RESUME LAST
// GAME after a game that ended without EXIT GAME.
#pragma once
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace game {
struct GameState;
}

namespace ui {

// The about notice's caption: "KH:STORMWAKE " + the version + ".0." + the build.
std::string aboutCaption();
// The help page below the data folder.
inline constexpr const char* kHelpPage = "\\help\\help.htm";

class F2_MENI : public QWidget {
  Q_OBJECT
 public:
  explicit F2_MENI(game::GameState& gs, QWidget* parent = nullptr);

  // What the buttons lead to, wired by the flow.
  std::function<void(int gameMode)> startMode;  // 1 death match, 2 mission, 3 campaign
  std::function<void()> loadGame;
  std::function<void()> hallOfFame;
  std::function<void()> about;
  std::function<void()> exitGame;
  // ENHANCED: two players at this screen, a death match (1) or a single mission (2).
  std::function<void(int gameMode)> startTwoPlayers;
  // ENHANCED: two players over the network (the host/join screen).
  std::function<void()> network;
  // ENHANCED: the replay browser.
  std::function<void()> replays;
  // RESUME LAST GAME: the autosave of a game that was not left by EXIT GAME.
  std::function<void()> resumeGame;
  // Whether RESUME LAST GAME is offered; asked at every activation.
  std::function<bool()> resumeAvailable;
  // Replaces opening the help page (tests): gets the file's path.
  static std::function<void(const QString&)>& helpOpener();

  void BTsSCENClick();
  void SBtCAMPClick();
  void SBtDEATHClick();
  void SBtLOADClick();
  void SBtOPTIONSClick();
  void SBtRESUMEClick();
  void SBtEDITORClick();
  void SBtREPLAYSClick();
  // TWO PLAYERS opens its choices: THIS SCREEN, then DEATH MATCH or NEW MISSION.
  void SBtTWOClick();
  void SBtTHISClick();
  void SBtNETClick();
  void twoPlayers(int gameMode);
  void setResumeOffered(bool on);
  void sbtTUTORClick();
  void SBtHELPClick();
  void sbSKORClick();
  void SBtABOUTClick();
  void SBtEXITClick();
  // Every activation: TUTORIAL only once its screen exists.
  void activate();
  QPushButton* button(const char* name) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(class QShowEvent*) override;

 private:
  void mode(int gameMode);
  game::GameState& gs_;
};

}  // namespace ui
