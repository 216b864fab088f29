// The briefing window F08_UVOD: shown before every mission's first turn and
// whenever the player comes back to it. Its first showing at turn 0 sets the
// mission up; OK leads to the mission picture and the game.
#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/frontend.h"

class QLabel;
class QPushButton;

namespace game {
struct GameState;
}

namespace ui {

// Every text the briefing fills in from the game state.
struct BriefingTexts {
  std::string title;                                 // LbIMEsc
  std::string objective1Caption;                     // LBtextOBJ1: "OBJECTIVE: " or "OBJECTIVE 1: "
  std::string objective2Caption;                     // LBtextOBJ2: empty or "OBJECTIVE 2: "
  std::string objective1, objective2;                // lbCILJ1, lbCILJ2
  std::array<std::string, 3> thresholds;             // lbT1..lbT3: major, victory, minor with the unit word
  game::Colour thresholdColour = game::Colour::Red;  // yellow for a JAPAN player
  std::string turn;                                  // LBvreme
  std::string restriction1, restriction2;            // lbREST1, lbREST2
  std::string productionPoints;                      // lbPP
  std::string level;                                 // lbLEV
  // lbREPORTED, ENHANCED: where the ships the objective names were at the
  // mission's start; empty after the first turn and after a load, when the
  // groups' zones would tell what the fog hides.
  std::string lastReported;
  bool showCampaignScore = false;  // lbKSC
  std::string campaignScore;
};
// `loaded`: the briefing right after a load, whose game stores the turn
// before the one it goes on at; ENHANCED shows the turn it goes on at.
BriefingTexts briefingTexts(const game::GameState& gs, bool loaded = false);

// LbIMEkamp: hidden (empty) in a single mission, "DEATH MATCH", or the campaign's name.
std::string campaignNameLine(const game::GameState& gs);

// The medal in slot k (1..15) of the campaign's missions: picture 3 - result
// for results 1..3, -1 for none.
std::array<int, 16> campaignMedalSlots(const game::GameState& gs);
// Where slot k's 22 x 31 medal is drawn: five a row, three rows.
QRect campaignMedalRect(int k);

class F08_UVOD : public QWidget {
  Q_OBJECT
 public:
  F08_UVOD(game::GameState& gs, QWidget* parent = nullptr);
  // Set by LOAD GAME before the briefing opens: no PURCHASE, and OK opens the game.
  void setLoadedGame(bool on) { loadedGame_ = on; }
  bool loadedGame() const { return loadedGame_; }
  // Process-wide quick help switch; " close help " turns it off until the program ends.
  static bool& HelpPanel();

  // The activation: the setup on the first showing before the first turn.
  void activate();
  // OK, PURCHASE, TUTORIAL and " close help ".
  void SBTokClick();
  void SBTproductClick();
  void sbtTUTORClick();
  void closeHelpClick();

  // OK: where it leads (the picture window first when the mission has not started).
  enum class Next { Picture, Game, Back };
  std::function<void(Next)> onOk;
  // A mission that cannot be set up: back to the menu.
  std::function<void()> onSetupFailed;
  // Run by the screen that hosts the game before the setup (tests).
  std::function<void()> beforeSetup;

  // The screen the briefing was opened from during play (the headquarters or
  // the game), where OK returns to; the purchase and tutorial screens it
  // opens itself do not count.
  QWidget* openedFrom() const { return openedFrom_; }

  QString text(const char* control) const;
  bool shown(const char* control) const;
  QColor colour(const char* control) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void fillTexts();
  QLabel* label(const char* control) const;

  game::GameState& gs_;
  bool loadedGame_ = false;
  QWidget* openedFrom_ = nullptr;
  bool loading_ = false;
  QPushButton* SBTproduct_ = nullptr;
  QPushButton* sbtTUTOR_ = nullptr;
  QPushButton* SBTok_ = nullptr;
  QWidget* pnHELP_ = nullptr;
  QPushButton* packHelp_ = nullptr;
  std::vector<QImage> medals_;
};

}  // namespace ui
