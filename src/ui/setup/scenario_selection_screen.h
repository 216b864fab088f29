// The scenario selection window F04_SIDE: the scenarios of the chosen mode,
// the picked one's sides, objectives, turns and points, and for missions and
// death matches a preview of its map.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "game/pack.h"
#include "game/scenario.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace game {
struct GameState;
}

namespace ui {

inline constexpr int kMaxListRows = 56;

// The list as the grid shows it: the records of the mode in file order, at
// most 56, each title cut to its first 19 characters.
std::vector<game::ScenarioListRow> selectionRows(std::vector<game::ScenarioListRow> rows);

// The grid's current row. Moving it selects the new row, but only when the
// row changes; `moveTo` returns the row to select, 0 when nothing is selected.
class CurrentRow {
 public:
  // A shorter list takes the current row along to its last row, as the grid does.
  void setRowCount(int n) {
    rows_ = n;
    if (current_ > rows_) current_ = rows_;
  }
  int moveTo(int row) {
    if (row < 1 || row > rows_ || row == current_) return 0;
    current_ = row;
    return row;
  }
  int current() const { return current_; }

 private:
  int rows_ = 0;
  int current_ = 0;
};

// The preview's cell size for a map width: 5 up to 60 cells, 4 for 61..65
// (so the widest of those still fits the 300 pixels), 3 from 66.
int previewCellSize(int mapWidth);
// The 300 x 300 preview of the map in gs.
QImage mapPreview(const game::GameState& gs);

class F04_SIDE : public QWidget {
  Q_OBJECT
 public:
  explicit F04_SIDE(game::GameState& gs, QWidget* parent = nullptr);

  // What the menu does before the difficulty screen: START GAME disabled,
  // the mission details shown for missions and death matches, hidden for campaigns.
  void prepareForMode(int gameMode);
  // Builds the list from the catalogue (the difficulty screen does this).
  void buildList();
  // Shows the window: "on show" and the activation.
  void open();
  // START GAME (true) or BACK TO MENU (false).
  std::function<void(bool start)> onClose;
  // ENHANCED: WATCH, the selected mission played by the scripted player.
  std::function<void(int record, int difficulty)> onWatch;

  void selectRow(int row);       // a click on row `row`
  void moveCurrentRow(int row);  // the keys move the current row
  void SBtNEXTClick();
  void SBtBACKClick();
  void btWATCHClick();
  // WATCH is there (ENHANCED) and can be pressed (a mission of the game's own is selected).
  bool watchShown() const;
  bool watchEnabled() const;

  int rowCount() const { return static_cast<int>(rows_.size()); }
  const std::vector<game::ScenarioListRow>& rows() const { return rows_; }
  int currentRow() const { return current_.current(); }
  bool startEnabled() const;
  QString text(const char* control) const;
  bool shown(const char* control) const;
  QString cellText(int row, int column) const;
  const QImage& preview() const { return preview_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void fillInformation();
  QLabel* label(const char* control) const;
  // ENHANCED: the rows of the installed scenario packs after the game's own.
  void addPackRows();

  game::GameState& gs_;
  std::vector<game::ScenarioListRow> rows_;
  // Per row: the index in packs_ of the pack it belongs to, -1 for the game's own.
  std::vector<int> packOfRow_;
  std::vector<game::Pack> packs_;
  CurrentRow current_;
  QTableWidget* dg1_ = nullptr;
  QPushButton* SBtNEXT_ = nullptr;
  QPushButton* SBtBACK_ = nullptr;
  QPushButton* btWATCH_ = nullptr;
  int selectedIndex_ = -1;
  QLabel* LBtipIGRE_ = nullptr;
  QLabel* IM1zastava_ = nullptr;
  QLabel* IM2zastava_ = nullptr;
  std::vector<QLabel*> details_;
  QImage preview_;
  bool inClick_ = false;
  int selectedInPress_ = 0;
};

}  // namespace ui
