// The turn report window: a small borderless modal box of 346 x 240 in the
// middle of the screen with five lines, a flag and a background picture, used
// for the start of each turn and for short notices, each with its report code.
// Any click or key closes it; the start-of-turn report can save the game.
#pragma once
#include <QDialog>
#include <QFontMetrics>
#include <QRect>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "engine/turn_report.h"

namespace game {
struct GameState;
}

namespace ui {

class PictureStrips;

class TurnReport : public QDialog {
  Q_OBJECT
 public:
  TurnReport(game::GameState& gs, const PictureStrips& strips, QWidget* parent = nullptr);
  ~TurnReport() override;
  void setCaption(const std::string& caption) { caption_ = caption; }
  // The maker's address, shown by the about notice.
  void setWebAddress(const std::string& address) { web_ = address; }
  // Shows the report modally; returns when the player closed it (a notice
  // of a screen outside the rules: the about notice, a purchase refused).
  void showReport(int code);
  // Shows the report and returns at once; `closed` runs once the player has
  // closed it (the rules wait for it meanwhile). False when the code shows
  // nothing or the screen tests close every report at once.
  bool openReport(int code, std::function<void()> closed);
  // Closes each report as soon as it opens (screen tests, autoplay).
  static bool& autoClose();
  int lastCode() const { return lastCode_; }
  // The objective progress line drawn in a turn's report; empty when none is.
  QString progressLine() const;
  // Where line i (0..4) is drawn; the first keeps clear of the flag.
  static QRect lineRect(int i, const QString& text, const QFontMetrics& fm);
  // True from the opening of a report until it is closed.
  bool running() const { return running_; }
  const engine::TurnReportContents& contents() const { return contents_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(class QMouseEvent*) override;
  void keyPressEvent(class QKeyEvent*) override;
  void done(int r) override;

 private:
  void save();
  // ENHANCED lays the report on the stage, scaled with the screens; CLASSIC
  // (and a report with a desktop box over the stage) keeps the desktop box.
  void placeForLook(bool onStage);
  // The contents and the place of a report; false when it shows nothing.
  bool prepare(int code);

  game::GameState& gs_;
  const PictureStrips& strips_;
  std::string caption_;
  std::string web_;
  engine::TurnReportContents contents_;
  QImage background_;
  class QPushButton* save_ = nullptr;
  int lastCode_ = 0;
  bool running_ = false;
  QWidget* home_ = nullptr;  // the window it belongs to as a desktop box
  bool onStage_ = false;
  std::function<void()> closed_;
  std::unique_ptr<class AwaitingAnswer> awaiting_;
};

}  // namespace ui
