// ENHANCED: TWO PLAYERS -> NETWORK. One game hosts (the mission, the
// difficulty, the port, and whether only this machine may join), the other
// joins the host's address; the line below tells what the game waits for.
#pragma once
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace game {
struct GameState;
}

namespace ui {

class NetworkScreen : public QWidget {
  Q_OBJECT
 public:
  explicit NetworkScreen(game::GameState& gs, QWidget* parent = nullptr);

  std::function<void(int record, int difficulty, int port, bool local)> host;
  std::function<void(const std::string& address)> join;
  std::function<void()> back;
  // SAVED GAME: the file both games resume (the host's and the joining game's own copy).
  std::function<std::optional<std::filesystem::path>()> chooseSavedGame;
  const std::filesystem::path& savedGame() const { return saved_; }
  void savedClick();

  // The screen as it opens: the last choices kept, HOST and JOIN enabled.
  void open();
  void setStatus(const QString& text);
  // While the game waits for its peer HOST and JOIN stay disabled.
  void setWaiting(bool on);
  void setRecord(int record);
  void setPort(int port);
  void setLocal(bool on);
  void setAddress(const QString& address);
  void hostClick();
  void joinClick();

 private:
  void showTitle();
  game::GameState& gs_;
  QSpinBox* record_ = nullptr;
  QLabel* title_ = nullptr;
  QComboBox* difficulty_ = nullptr;
  QSpinBox* port_ = nullptr;
  QCheckBox* local_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* host_ = nullptr;
  QPushButton* join_ = nullptr;
  QLabel* savedLabel_ = nullptr;
  std::filesystem::path saved_;
};

}  // namespace ui
