// A game of two players over the network in the game window: the host plays
// side 1 and picks the mission, the joining game plays side 2 (its forces as
// the scenario gives them). Both run the whole game in lockstep over a
// net::LiveLink; this glue starts the mission in the window when the
// handshake is over, keeps the window's input to its own side's phases, and
// leaves the game with a message when the link ends early.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/live_link.h"

namespace game {
struct GameState;
}

namespace ui {

class GameWindow;

class NetworkGame : public QObject {
 public:
  NetworkGame(game::GameState& gs, GameWindow& window);
  ~NetworkGame() override;

  // Host: listens (port 0 takes any free one) and waits for the other game;
  // join: connects. False and why when that cannot even begin.
  // A saved game to resume (savedFile not empty): both games load their own
  // copy of the same game, side 2's view from its note beside the file.
  bool host(int record, int difficulty, std::uint64_t seed, int port, bool local, std::string* problem,
            const std::filesystem::path& savedFile = {});
  bool join(const std::string& address, int port, std::string* problem, const std::filesystem::path& savedFile = {});
  net::LiveLink* link() { return link_.get(); }
  int port() const { return link_ ? link_->port() : 0; }
  bool started() const { return started_; }

  // What the host/join screen shows while the game waits for its peer.
  std::function<void(const QString& status)> onStatus;
  // The network game is over before the mission's end: why (the player was
  // told), once the rules are between orders. The owner takes the window
  // back to the menu.
  std::function<void(const QString& why)> onOver;
  // The name a save after an early end is kept under (the player types it; a
  // test sets the hook instead); nullopt: not saved.
  static std::function<std::optional<std::string>(const std::string& proposed)>& saveNameHook();

  // The mission's end screen was left, or the player went elsewhere: the
  // peer is told, the link closes and the window plays one player again.
  void leave();

 private:
  bool open(net::LinkOptions o, const std::filesystem::path& savedFile, std::string* problem);
  void start(const net::Start& s);
  void ended(const std::string& why);
  void closeWhenIdle();
  void release();
  void offerSave();

  game::GameState& gs_;
  QPointer<GameWindow> window_;
  std::unique_ptr<net::LiveLink> link_;
  bool started_ = false;
  bool autoCloseBefore_ = false, enhancedBefore_ = false;
  bool told_ = false, telling_ = false;
  QString why_;
  std::filesystem::path savedFile_;
  QTimer idle_;
};

}  // namespace ui
