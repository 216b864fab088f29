// The end-of-mission screen: result, rank and score, the losses of both
// sides, a medal for a victory, the hall-of-fame name entry, and Continue to
// the next campaign mission or back to the menu.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "engine/awards.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace game {
struct GameState;
}

namespace ui {

// Whether OK asks for a name: a victory whose score enters the table of the
// mode (in a campaign only once it is over, with the campaign's score).
bool scoreQualifies(const game::GameState& gs);

// The rows of the losses summary: y of row r's pictures, and the rows ruled in red.
inline int lossRowY(int r) { return r * 22 + 288; }
inline bool lossRowRuled(int r) { return r != 2 && r != 4 && r != 6; }

class EndOfMissionScreen : public QWidget {
  Q_OBJECT
 public:
  explicit EndOfMissionScreen(game::GameState& gs, QWidget* parent = nullptr);
  void open();
  // Hall of fame on a table; `back` returns to this screen.
  std::function<void(int table, std::function<void()> back)> showHallOfFame;
  // After Continue: true for the next mission's briefing, false for the menu.
  std::function<void(bool briefing)> onContinue;

  void SBtOKClick();
  void edIMEEnter(const QString& name);
  void SBttOK2Click();

  QString text(const char* control) const;
  bool shown(const char* control) const;
  QColor colour(const char* control) const;
  const engine::EndScreenContents& contents() const { return contents_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void runContinue();
  void showSummaryAgain();
  void paintLosses(QPainter& p, const engine::LossBlock& block, int base, const QColor& tally);
  QLabel* label(const char* control) const;

  game::GameState& gs_;
  engine::EndScreenContents contents_;
  QPushButton* SBtOK_ = nullptr;
  QPushButton* SBttOK2_ = nullptr;
  QPushButton* chart_ = nullptr;
  QLineEdit* edIME_ = nullptr;
  QWidget* SHenter_ = nullptr;
  std::vector<QImage> medals_;
  QImage background_;
  bool nameEntered_ = false;
  bool summaryHidden_ = false;  // while the hall of fame is over it
};

}  // namespace ui
