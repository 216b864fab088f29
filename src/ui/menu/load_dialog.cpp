#include "ui/menu/load_dialog.h"

#include <QFileDialog>

#include "ai/groups.h"
#include "ai/zones.h"
#include "game/game_state.h"
#include "ui/app/picture_strips.h"

namespace ui {

std::function<std::optional<std::filesystem::path>()>& loadChooserHook() {
  static std::function<std::optional<std::filesystem::path>()> hook;
  return hook;
}

std::optional<std::filesystem::path> chooseSavedGame(QWidget* parent, const game::DataPaths& paths) {
  if (loadChooserHook()) return loadChooserHook()();
  QString dir;
  if (auto folder = game::saveFolder(paths)) dir = QString::fromStdString(folder->string());
  QFileDialog dlg(parent, kLoadDialogTitle, dir, "Saved games (*.sav);;All files (*)");
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setOption(QFileDialog::ReadOnly, true);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dlg.selectedFiles().first().toStdString());
}

game::SaveLoadHooks menuLoadHooks() {
  game::SaveLoadHooks hooks;
  hooks.regionPictures = [](game::GameState& gs) {
    try {
      pictureStrips().LoadRegionTextures(gs.paths, gs.scenario.Region);
    } catch (const PictureError&) {
      // The game window reports a missing texture sheet when it opens.
    }
  };
  hooks.rebuildRosters = [](game::GameState& gs) {
    ai::PrepareZones(gs);
    ai::RebuildGroupRosters(gs);
  };
  return hooks;
}

}  // namespace ui
