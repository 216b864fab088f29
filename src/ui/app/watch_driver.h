// Watch mode: the scripted player plays a mission (a campaign: to its end)
// in the real window. Every order it decides is given as a player gives it:
// mouse presses and releases sent to the map cell, the minimap, the buttons,
// the air deployment panel, the HQ and purchase screens; every report and
// message box is answered by a click or a key. At the end the final JSON
// line of `keelhaven-tool autoplay` is made, with the same digest for the same
// record, difficulty and seed.
//
// Two things go past the window's input: the rules' NextUnit and HoldFire,
// which no control gives, are applied as the scripted player applies them;
// and a view scrolled to reach a cell goes back where the rules had it before
// the order runs, since the rules choose the next unit (and whether a shot
// moves the view) by the view.
#pragma once
#include <QObject>
#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/order.h"
#include "ui/app/rules_runner.h"

class QWidget;

namespace engine {
struct OrderResult;
}

namespace ui {

class GameWindow;

struct WatchOptions {
  int record = 0;
  int difficulty = 2;
  std::uint64_t seed = 1;
  // The pause factor for the game (0: as it is set).
  double speed = 0;
  // Seconds without input while a window waits before giving up (0: never).
  int stallSeconds = 60;
};

struct WatchOutcome {
  // 0 played to its end, 1 the game failed (an invariant, data), 3 nothing
  // answered a waiting window for stallSeconds.
  int exitCode = 0;
  std::string finalLine;  // the JSON line as keelhaven-tool autoplay prints it
  std::string problem;    // what went wrong, or which window waited
};

class WatchDriver : public QObject, public game::OrderSink {
 public:
  WatchDriver(game::GameState& gs, GameWindow& window);
  ~WatchDriver() override;
  // Starts from the event loop: a new game on the record, played to its end
  // (a campaign's end); onEnd is called once then. The window must be the
  // screen flow's "game" screen, or a window of its own in tests.
  void start(const WatchOptions& o, std::function<void(const WatchOutcome&)> onEnd);

  bool finished() const { return finished_; }
  // V while it plays: the map with every unit revealed, or the player's view;
  // a picture setting only, the rules' state stays as it is.
  void toggleRevealAll();
  QString bannerText() const;

  void applied(const game::GameState& gs, const game::Order& order) override;
  void refused(const game::GameState& gs, const game::Order& order, game::Refusal why) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateBanner();
  WatchOutcome run();
  engine::OrderResult deliver(const game::Order& o);
  void answerWaitingWindow();
  void checkStall();
  void beginMission(const std::function<void()>& shown);
  bool nextMission();

  // Input as the window system gives it.
  void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
  void clickButton(QWidget* parent, const char* textOrName);
  void key(QWidget* w, int key, const QString& text = {});
  bool clickCell(int x, int y, Qt::MouseButton button);
  bool toGameScreen();
  bool toPurchaseScreen();
  void leavePurchaseScreen();
  bool waitFor(const std::function<bool()>& ready, int ms = 5000);
  void pause();

  game::GameState& gs_;
  GameWindow& w_;
  WatchOptions o_;
  std::function<void(const WatchOutcome&)> onEnd_;
  QTimer answer_;
  QTimer stall_;
  QElapsedTimer sinceInput_;
  // The order a click should give, and what the rules made of it.
  std::optional<game::OrderKind> expected_;
  std::optional<game::Refusal> result_;
  std::optional<QPoint> rulesView_;
  bool finished_ = false;
  bool sendingKey_ = false;
  class QLabel* banner_ = nullptr;
  // The scripted player's own stack: its pauses and waits stop it there
  // while the event loop (and the rules) run on.
  StackRunner runner_{false};
};

}  // namespace ui
