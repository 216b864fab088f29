// LOAD GAME: the open dialog on the SAVE folder (the load itself is
// mission::load).
#pragma once
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "game/saved_game.h"

class QWidget;

namespace ui {

inline constexpr const char* kLoadDialogTitle = "Ironkeel  load game";

// The saved game the player picks; nullopt when the dialog is cancelled.
std::optional<std::filesystem::path> chooseSavedGame(QWidget* parent, const game::DataPaths& paths);
// Replaces the dialog (tests).
std::function<std::optional<std::filesystem::path>()>& loadChooserHook();

}  // namespace ui
