// The editor as a screen of the game: opened by EDITOR on the main menu
// (ENHANCED) or by `keelhaven --editor [PACKDIR]`.
#pragma once
#include <filesystem>

class QWidget;

namespace game {
struct GameState;
}

namespace ui::editor {

// The folder a new pack is made in when none is named: the user's packs
// folder, "mypack", "mypack-2", ... whichever does not hold another pack yet.
std::filesystem::path defaultPackDir(const game::GameState& gs);

// Puts the pack folder's pack in use for PLAY THIS and WATCH; false (told
// to the author) when it cannot be played.
bool usePackFolder(game::GameState& gs, const std::filesystem::path& dir, QWidget* parent);

// Shows the editor on packDir (made when missing). CLOSE goes back to the
// menu; PLAY THIS starts the pack's first mission.
void openEditor(game::GameState& gs, const std::filesystem::path& packDir);

}  // namespace ui::editor
