// LOAD GAME: the list of saved games in the SAVE folders, newest first, with
// LOAD, DELETE and BACK; and the load with the steps of the higher layers
// (region pictures, the opponent's rosters).
#pragma once
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "game/saved_game.h"

class QTreeWidget;
class QPushButton;

namespace game {
struct GameState;
}

namespace ui {

inline constexpr const char* kLoadDialogTitle = "Keelhaven  load game";

// One saved game of the list.
struct SaveListEntry {
  std::filesystem::path file;
  QString name;   // the name the player typed (the file's), or "AUTOSAVE TURN 7"
  QString title;  // the scenario's title, or the file's name when the file says nothing usable
  bool autosave = false;
  int turn = 0;        // the turn the game goes on at
  QString nation;      // US, GER, UK, JA
  QString difficulty;  // CADET, CAPTAIN, ADMIRAL
  QDateTime date;      // when it was written
};

// The .sav files of the SAVE folders (the user folder's over the data
// folder's for a name in both), newest first; the same date by name.
std::vector<SaveListEntry> listSavedGames(const game::GameState& gs);

// The window of the list; the window's caption is kLoadDialogTitle.
class SaveListDialog : public QDialog {
  Q_OBJECT
 public:
  SaveListDialog(const game::GameState& gs, QWidget* parent = nullptr);
  const std::vector<SaveListEntry>& entries() const { return entries_; }
  // The row picked (0 = newest); -1 when none.
  int currentRow() const;
  void setCurrentRow(int row);
  std::optional<std::filesystem::path> chosen() const { return chosen_; }
  QTreeWidget* list() const { return list_; }

  void LOADClick();
  // Asks first; a file that cannot be removed is told.
  void DELETEClick();
  void BACKClick();

 private:
  void fill();
  const game::GameState& gs_;
  std::vector<SaveListEntry> entries_;
  std::optional<std::filesystem::path> chosen_;
  QTreeWidget* list_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* delete_ = nullptr;
};

// The saved game the player picks; nullopt when the list is left with BACK.
std::optional<std::filesystem::path> chooseSavedGame(QWidget* parent, const game::GameState& gs);
// Replaces the list (tests).
std::function<std::optional<std::filesystem::path>()>& loadChooserHook();

}  // namespace ui
