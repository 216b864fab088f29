// The program's one window and the order of its screens. Every screen is an
// 800 x 600 widget shown on the stage, which the host scales to fit its
// window (aspect kept, letterboxed in black; the mouse follows the same
// scale). Later screens plug in by name and through the hooks.
#pragma once
#include <QElapsedTimer>
#include <QPointF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <string>

class QGraphicsView;
class QGraphicsProxyWidget;

namespace game {
struct GameState;
}

namespace ui {

class ScreenHost : public QWidget {
  Q_OBJECT
 public:
  explicit ScreenHost(QWidget* parent = nullptr);
  // The 800 x 600 area every screen is laid out in.
  QWidget* stage() { return stage_; }
  // Whole-number scales only (never below the fit when the window is smaller).
  void setPixelExact(bool on);
  // The stage's scale and its top-left corner in the window.
  double stageScale() const { return scale_; }
  QPoint stageOrigin() const;
  // A point of the stage in the window's own pixels.
  QPoint toWindow(QPoint stagePoint) const;
  // Shows one screen on the stage and hides the others.
  void setScreen(QWidget* screen);
  QWidget* currentScreen() const { return current_; }
  void setFullScreenMode(bool on);
  bool fullScreenMode() const { return fullscreen_; }
  // Asked before the window closes; returning false keeps it open.
  std::function<bool()> closeGuard;

 protected:
  void resizeEvent(QResizeEvent*) override;
  void keyPressEvent(class QKeyEvent* e) override;
  void closeEvent(class QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitStage();
  // Every stage part of the screen gets its item on the stage.
  void presentParts(QWidget* screen);

  QGraphicsView* view_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  QWidget* stage_;
  QWidget* current_ = nullptr;
  bool fullscreen_ = true;
  bool pixelExact_ = false;
  double scale_ = 1.0;
  // The second click of a double click that opened a screen is not the new
  // screen's: the last release, and the guard set when it switched screens.
  struct Click {
    quint64 time = 0;
    QPointF at;
  };
  Click lastRelease_;
  QElapsedTimer sinceRelease_;
  bool guardClick_ = false;
  Click guard_;
};

// A widget of a screen that changes on its own while the rest stands still
// (the minimap beside the map) is presented by an item of its own on the
// stage, so that its repaints and the others' are not united into one
// rectangle over every panel between them. The widget marks itself once and
// asks its repaints with updateStagePart (its own coordinates); without a
// host presenting it, that is a plain QWidget::update.
void markStagePart(QWidget* w);
void updateStagePart(QWidget* w, const QRect& r);

class ScreenFlow {
 public:
  void setHost(ScreenHost* host) { host_ = host; }
  ScreenHost* host() const { return host_; }
  // Screens by name ("menu", "game", "briefing", "purchase", "hq" ...).
  void addScreen(const std::string& name, QWidget* screen);
  QWidget* screen(const std::string& name) const;
  // Shows the named screen; false when none has that name.
  bool show(const std::string& name);

  // Hooks the later screens set. The mission ended: the end-of-mission screen
  // follows (default: the menu, or quit when there is none).
  std::function<void(game::GameState&)> onMissionOver;
  // The program starts (default: the menu when one is registered).
  std::function<void(game::GameState&)> onStart;
  // The HQ button of the game window: the HQ screen, modally over `parent`.
  std::function<void(game::GameState&, QWidget* parent)> openHQ;
  // Shows the game window and activates it: a new mission (GVREME 0) or a
  // loaded game (call GameWindow::setFirstRepaint(true) first) starts its turn.
  // Set by the program; the briefing, purchase and load screens call it.
  std::function<void(game::GameState&)> enterGame;
  // The seed the briefing sets a mission up with; empty: one drawn from the
  // game's generator. A watched game goes on with the generator as it is.
  std::function<std::optional<std::uint64_t>(game::GameState&)> missionSeed;
  // The options screen; its OK and CANCEL lead back to the named screen.
  std::function<void(const std::string& backTo)> openOptions;
  // The end-of-mission screen of a replay was left: the replay is over and
  // its owner goes back where it was started from (nothing of the replayed
  // game goes on).
  std::function<void()> leaveReplay;
  // Plays a replay file in the game window (the replay browser's PLAY); after
  // it the named screen shows again.
  std::function<void(const std::string& file, const std::string& backTo)> playReplay;
  // The scenario selection's WATCH: the scripted player plays the record in
  // the game window; `after` runs once it has ended.
  std::function<void(int record, int difficulty, std::function<void()> after)> watchMission;
  void missionOver(game::GameState& gs);

 private:
  ScreenHost* host_ = nullptr;
  std::map<std::string, QWidget*> screens_;
};

ScreenFlow& screenFlow();

}  // namespace ui
