// `keelhaven --replay FILE`: a replay played back in the game window at the
// game's own pace, each order shown where the mouse gave it (the pointer goes
// to its cell), the player's clicks and keys ignored; closing the window
// still quits. It stops at the mission's end, at the end of a replay that
// ended early, or at an order the rules refuse or a turn that parts from the
// recorded one, telling its owner why. While it lives the game plays back:
// no autosave, resume mark, score table or saved game is written.
#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "mission/replay.h"

class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace game {
struct GameState;
}

namespace ui {

class GameWindow;
class ChartWindow;
class ClickMark;

class WindowReplay : public QObject {
 public:
  WindowReplay(game::GameState& gs, GameWindow& window, mission::Replay replay);
  ~WindowReplay() override;
  // Starts the mission the replay starts from and plays it; false and why
  // when it cannot start.
  bool start(QString* problem);
  // After a failed start: the file itself was refused (its saved game, or a
  // scenario this catalogue lacks), not the data folder's files.
  bool refusedFile() const { return refusedFile_; }
  bool finished() const { return finished_; }
  const QString& stopReason() const { return stopReason_; }
  std::function<void(const QString&)> onStopped;  // empty reason: played to its end
  // The mission end the replay reached, or false when it stopped before one.
  bool reachedMissionEnd() const { return missionEnd_; }

  // The viewer's controls, also on keys while it plays: Space pauses and
  // goes on, Right plays one order, Page Down plays to the next turn and
  // pauses there, Left goes back one order, Page Up to the start of the turn
  // (or of the one before, at its start), Home to the mission's first turn,
  // + and - change the speed (x1, x2, x4, x8, instant), V and C switch the
  // view. Going back, and a seek to any turn, play the replay headless from
  // the start to that point on a scratch state, which then takes the
  // window's place; it stays within the mission shown. A banner over the map
  // says REPLAY, the turn, the speed or PAUSED; a bar under the map has the
  // same controls and a turn slider. The speed scales the game's own pauses
  // too, and the instant speed has none.
  bool paused() const { return paused_; }
  void setPaused(bool on);
  void stepOrder();
  void stepTurn();
  void backOrder();
  void backTurn();
  void backToStart();
  void setSpeed(int index);
  int speed() const { return speed_; }
  std::size_t nextEntry() const { return next_; }
  // A seek waits for the rules to finish the order under way.
  bool seeking() const { return pendingSeek_.has_value(); }
  QString bannerText() const;
  // The turns of the mission shown, first and last recorded; a seek to a
  // turn goes to its first order, paused there (past the last: the last).
  int firstTurn() const;
  int lastTurn() const;
  void seekTurn(int turn);
  // The moment after this replay entry (an after-action line's), paused
  // there; false when it lies outside the mission shown.
  bool seekAfterEntry(std::size_t entry);
  // The views, switchable at any moment: the player's (as he saw it), the
  // computer side's (its own scans and last-seen marks) or every unit
  // revealed; the game's state, and so its digest, is the same in all.
  enum class View { Player, Computer, Revealed };
  void setView(View v);
  View view() const { return view_; }
  // V: everything revealed or back to the player's; C: the computer's or back.
  void toggleRevealAll();
  void toggleComputerView();
  // The cell of the last order given on the map (0, 0 when none is shown):
  // the pointer and the order's frame stand there, as the player clicked.
  QPoint clickedCell() const;
  // The bar under the map (null before start and after the end).
  QWidget* bar() const { return bar_; }
  QSlider* turnSlider() const { return slider_; }
  // The chart of this replay beside the window: a line of its after-action
  // list moves the viewer to that moment.
  void openChart();
  ChartWindow* chart() const;
  // After the replay reached the mission's end: takes the window again at
  // the moment after `entry` (the end-of-mission screen's after-action list).
  bool reopenAt(std::size_t entry);
  // An after-action line chosen anywhere (the bar's chart, the end-of-mission
  // screen's, the browser's right after PLAY): the viewer shows its moment.
  void jumpTo(std::size_t entry);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void step();
  void schedule(bool afterOrder);
  void updateBanner();
  void seekTo(std::size_t index);
  void stop(const QString& why);
  void point(int x, int y);
  bool playEntry(const mission::ReplayEntry& e);
  // An order through the rules' runner; its end schedules the next step.
  void playOrder(const mission::ReplayEntry& e);
  void buildBar();
  void updateBar();
  void applySpeed();
  void restoreSpeed();
  bool inBar(QObject* watched, QEvent* event) const;
  std::size_t missionBegin() const;
  std::size_t missionEnd() const;
  void take();
  void applyView(View v);

  game::GameState& gs_;
  GameWindow& window_;
  mission::Replay replay_;
  std::size_t next_ = 0;
  QTimer timer_;
  bool finished_ = false;
  bool refusedFile_ = false;
  bool busy_ = false;
  QString stopReason_;
  bool missionEnd_ = false;
  bool swallowing_ = false;
  std::optional<mission::Playback> playback_;
  bool paused_ = false;
  int speed_ = 0;
  int toTurn_ = -1;  // Page Down: pause at this turn's first order
  class QLabel* banner_ = nullptr;
  View view_ = View::Player;
  QWidget* bar_ = nullptr;
  QSlider* slider_ = nullptr;
  QPushButton* playButton_ = nullptr;
  QPushButton* speedButton_ = nullptr;
  QPushButton* viewButtons_[3] = {};
  QLabel* turnLabel_ = nullptr;
  ClickMark* mark_ = nullptr;
  QPointer<ChartWindow> chart_;
  bool updatingBar_ = false;
  bool hooked_ = false;  // the chart hook is this viewer's
  // A seek asked while the rules are still at an order (at a pause or a
  // report): made once they are through.
  std::optional<std::size_t> pendingSeek_;
  void retrySeek();
  double baseSpeed_ = 0;  // the game's pause factor before the viewer scaled it
  double applied_ = 0;    // and the one it set
};

}  // namespace ui
