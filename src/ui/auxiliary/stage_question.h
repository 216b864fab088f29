// A yes/no question laid over the stage in the screens' own look, scaled
// with them, instead of a desktop message box: Enter answers YES, Esc NO.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace ui {

class StageQuestion : public QDialog {
  Q_OBJECT
 public:
  // A question with YES and NO, or (`question` false) a message with its OK.
  StageQuestion(QWidget* stage, const QString& text, bool question = true);
  // The panel in the middle of the stage; the rest of the stage is dimmed and
  // takes no clicks while the question waits.
  static QRect panelRect() { return QRect(170, 220, 460, 160); }
  QPushButton* yesButton() const { return yes_; }
  // nullptr for a message.
  QPushButton* noButton() const { return no_; }
  QLabel* textLabel() const { return text_; }
  // A field to type into under the text; the buttons become OK and CANCEL,
  // Enter in the field is OK.
  class QLineEdit* addField(const QString& text);
  class QLineEdit* field() const { return field_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  QLabel* text_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  class QLineEdit* field_ = nullptr;
};

// Asks on the stage when there is one and returns at once: `onYes` runs when
// the player answers YES, nothing on NO. The tests' hook and a window without
// the stage keep the desktop question.
void askOnStage(QWidget* parent, const QString& text, std::function<void()> onYes);

// The stage of the game's window, or nullptr (no host, or a test's hook answers).
QWidget* stageForPanels();
// ENHANCED's stage for a panel opened from `parent`: nullptr in CLASSIC, when
// `parent` is not on the stage, or under a desktop box (which would hide it).
QWidget* panelStage(QWidget* parent);
// ENHANCED's message on the stage: shown at once, `closed` runs after its OK
// (Enter, Space, Esc or a click on OK). It stays over a change of screen.
StageQuestion* tellOnStage(QWidget* stage, const QString& text, std::function<void()> closed = {});
// ENHANCED's question on the stage, answered before it returns (Enter YES, Esc NO).
bool askOnStageNow(QWidget* stage, const QString& text);
// ENHANCED's line to type on the stage (the save game's name): the text typed
// after OK or Enter, nothing after CANCEL or Esc.
std::optional<QString> askTextOnStage(QWidget* stage, const QString& label, const QString& proposed);

}  // namespace ui
