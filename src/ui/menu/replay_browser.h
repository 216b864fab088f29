// REPLAYS (ENHANCED, from the main menu): the replays folder, newest first,
// with each replay's title, nation, difficulty, result, turns and date;
// PLAY in the window, its MISSION CHART, RENAME, EXPORT (a copy anywhere),
// DELETE, and BACK to the menu. A file that cannot be read is listed as
// damaged, with the reason when chosen.
#pragma once
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

class QTreeWidget;
class QPushButton;

namespace game {
struct GameState;
}

namespace ui {

struct ReplayListing {
  std::filesystem::path file;
  QString title, nation, difficulty, result, date;
  int turns = 0;
  qint64 when = 0;  // the file's time, seconds since the epoch
  QString problem;  // why it cannot be read; empty when it can
};

// The replays in folder, newest first.
std::vector<ReplayListing> listReplays(const game::GameState& gs, const std::filesystem::path& folder);
// A replay's new file name in its folder from what the player typed; empty
// when nothing usable was typed or the name is taken.
std::filesystem::path renamedReplay(const std::filesystem::path& file, const QString& typed);

class ReplayBrowser : public QWidget {
 public:
  ReplayBrowser(game::GameState& gs, QWidget* parent = nullptr);
  // Fills the list again from the folder (the game's replays folder unless set).
  void refresh();
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::vector<ReplayListing>& listing() const { return listing_; }
  QTreeWidget& list() { return *list_; }

  std::function<void(const std::filesystem::path&)> play;
  std::function<void()> back;
  // Asked before DELETE (tests answer); true deletes.
  std::function<bool(const QString&)> confirm;
  // RENAME's new name, EXPORT's target; empty: cancelled.
  std::function<QString(const QString& current)> askName;
  std::function<QString(const QString& suggested)> askExportFile;

  void playClick();
  void chartClick();
  void renameClick();
  void exportClick();
  void deleteClick();

 protected:
  void showEvent(class QShowEvent*) override;

 private:
  void setHeadings();
  const ReplayListing* chosen() const;
  void say(const QString& text);
  game::GameState& gs_;
  std::filesystem::path folder_;
  std::vector<ReplayListing> listing_;
  QTreeWidget* list_;
};

}  // namespace ui
