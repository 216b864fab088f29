// The text window F130_TEKST: in mode 0 the difficulty choice that opens every
// new game, in mode 1 the player's nation's introduction at a campaign's start.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

namespace game {
struct GameState;
}

namespace ui {

// The introduction file of a nation (1..4); empty for others.
std::string introFilePath(int nation);

// One picture of the difficulty panels, from a line "k a b c" of LEVEL.TXT.
struct LevelItem {
  enum Kind { Unit, Frame, Insignia } kind = Unit;
  int x = 0, y = 0;
  int cls = 0;           // Unit: the class whose map picture is drawn
  bool twoCell = false;  // Unit: classes 50..79 get their second half a cell lower
  int insignia = 0;      // Insignia: 0..7
};
std::vector<LevelItem> levelItems(const std::string& text, int cell = 42);
// The blue panel of level i (1..3).
QRect levelPanel(int i, int cell = 42);

class F130_TEKST : public QWidget {
  Q_OBJECT
 public:
  explicit F130_TEKST(game::GameState& gs, QWidget* parent = nullptr);
  // Shows the window in mode 0 (difficulty) or 1 (introduction).
  void open(int mode);
  int mode() const { return mode_; }
  // OK was pressed in this mode.
  std::function<void(int mode)> onOk;

  void SBtCADClick() { choose(1); }
  void SBtCAPClick() { choose(2); }
  void SBtADMClick() { choose(3); }
  void Button1Click();
  QPushButton* button(int level) const;
  QString memoText() const;
  bool memoVisible() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void choose(int level);
  void showChoice();

  game::GameState& gs_;
  int mode_ = 0;
  QPushButton* SBtCAD_ = nullptr;
  QPushButton* SBtCAP_ = nullptr;
  QPushButton* SBtADM_ = nullptr;
  QLabel* LbTEZINA_ = nullptr;
  QPushButton* Button1_ = nullptr;
  QTextEdit* Memo_ = nullptr;
  std::vector<QImage> insignia_;
  std::optional<std::string> levelText_;
};

}  // namespace ui
