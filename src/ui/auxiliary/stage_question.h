// A yes/no question laid over the stage in the screens' own look, scaled
// with them, instead of a desktop message box: Enter answers YES, Esc NO.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace ui {

class StageQuestion : public QDialog {
  Q_OBJECT
 public:
  StageQuestion(QWidget* stage, const QString& text);
  // The panel in the middle of the stage; the rest of the stage is dimmed and
  // takes no clicks while the question waits.
  static QRect panelRect() { return QRect(170, 220, 460, 160); }
  QPushButton* yesButton() const { return yes_; }
  QPushButton* noButton() const { return no_; }
  QLabel* textLabel() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  QLabel* text_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
};

// Asks on the stage when there is one and returns at once: `onYes` runs when
// the player answers YES, nothing on NO. The tests' hook and a window without
// the stage keep the desktop question.
void askOnStage(QWidget* parent, const QString& text, std::function<void()> onYes);

}  // namespace ui
