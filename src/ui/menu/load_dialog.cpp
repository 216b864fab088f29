#include "ui/menu/load_dialog.h"

#include <QFileDialog>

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

}  // namespace ui
