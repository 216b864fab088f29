// The hall of fame F88_SKOR: one of the three score tables at a time, with
// places, names, missions, flags, medals, scores and rank titles; CLEAR TABLE
// and the way to the score submission.
#pragma once
#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "game/score_table.h"

class QLabel;
class QPushButton;

namespace game {
struct GameState;
}

namespace ui {

// What the screen says over a table file that is not read (problem: why).
std::string damagedTableText(int table, const std::string& problem);

// The table's name: "DEATH MATCH", "MISSION" or "CAMPAIGN".
std::string scoreTableName(int table);
// The confirmation CLEAR TABLE asks.
std::string clearTableQuestion(int table);

// One line of the table as drawn.
struct HallOfFameLine {
  int place = 0;  // 1..15
  int y = 0;      // 68 + 34 place, the line of its place number
  std::string name, title, score, rankTitle;
  bool smallRank = false;  // titles longer than 15 characters are drawn smaller
  int nation = 0;
  std::vector<int> medals;  // medal pictures in drawing order
};
// The lines of the table's non-empty records. `rankTitle` gives the title of
// (nation, rank number).
std::vector<HallOfFameLine> hallOfFameLines(const game::ScoreTable& table,
                                            const std::function<std::string(int, int)>& rankTitle);

// The rank title's look: bold Arial of 10 points, 9 when the title is longer
// than 15 characters, drawn narrower (scaleX below 1) when even that would run
// past the screen's edge from x 680.
struct RankTitleLook {
  QFont font;
  double scaleX = 1.0;
};
RankTitleLook rankTitleLook(const std::string& title, bool small);
RankTitleLook rankTitleLook(const QString& title, bool small);
inline constexpr int kRankTitleRoom = 800 - 680 - 2;

class F88_SKOR : public QWidget {
  Q_OBJECT
 public:
  explicit F88_SKOR(game::GameState& gs, QWidget* parent = nullptr);
  // Opens on a table; `onClose` follows OK.
  void open(int table, std::function<void()> onClose);
  int table() const { return table_; }

  void btDMClick() { choose(1); }
  void ctMISClick() { choose(2); }
  void btCAMClick() { choose(3); }
  void btCLEANClick();
  void btOKClick();
  void btSUBMITClick();

  QString tableName() const;
  // The lines painted last.
  const std::vector<HallOfFameLine>& lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void choose(int table);
  void reload();

  game::GameState& gs_;
  int table_ = 1;
  int background_ = 0;
  std::function<void()> onClose_;
  QLabel* lbIME_ = nullptr;
  QLabel* lbDAMAGED_ = nullptr;  // why a table file was not read; hidden while it is sound
  QPushButton* btCLEAN_ = nullptr;
  QPushButton* btSUBMIT_ = nullptr;
  std::vector<QImage> medals_;
  std::vector<HallOfFameLine> lines_;
};

}  // namespace ui
