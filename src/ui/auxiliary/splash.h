// The splash window F0_KARA: version and title, then "LOADING..." with a
// progress bar while the picture strips load, and it closes itself. The game
// presents its 800 x 600 canvas scaled, so it never switches the display mode.
// Its picture shows from the first frame; once the strips are loaded a click
// or a key skips the rest of it.
#pragma once
#include <QTimer>
#include <QWidget>
#include <functional>

class QEventLoop;
class QLabel;
class QProgressBar;

namespace game {
struct GameState;
}

namespace ui {

// 1.0, or 96 / ppi on large-font displays of 97 to 120 pixels per inch.
double fontScaleForPpi(double ppi);

class F0_KARA : public QWidget {
  Q_OBJECT
 public:
  // Without text the first frame needs no fonts: the program shows the picture
  // at once and adds the text (addText) right after.
  explicit F0_KARA(game::GameState& gs, QWidget* parent = nullptr, bool withText = true);
  void addText();
  // Runs the splash once; `done` follows when it has closed.
  void start(std::function<void()> done);
  bool started() const { return started_; }
  double fontScale() const { return fontScale_; }
  int progress() const;
  // Whether the splash ended early on the player's input.
  bool skipped() const { return skipped_; }
  // Whether the splash has drawn its first frame.
  bool painted() const { return painted_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer1Timer();
  // The splash's pauses; false when the player skipped the splash during it.
  bool pause(int milliseconds);
  void finish();

  game::GameState& gs_;
  QTimer Timer1_;
  QLabel* LBverzija_ = nullptr;
  QLabel* lBLOAD_ = nullptr;
  QProgressBar* ProgressBar1_ = nullptr;
  std::function<void()> done_;
  double fontScale_ = 1.0;
  bool started_ = false;
  bool enabled_ = false;
  bool running_ = false;
  bool painted_ = false;
  bool skipped_ = false;
  QEventLoop* pauseLoop_ = nullptr;
};

}  // namespace ui
