#include "ui/editor/editor_flow.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "game/game_state.h"
#include "game/pack.h"
#include "keelhaven_version.h"
#include "mission/mission.h"
#include "ui/app/recording.h"
#include "ui/app/screen_flow.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/editor/editor_window.h"

namespace ui::editor {

std::filesystem::path defaultPackDir(const game::GameState& gs) {
  const std::filesystem::path base =
      (gs.paths.userRoot().empty() ? game::defaultUserRoot() : gs.paths.userRoot()) / "packs";
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::filesystem::path p = base / (n == 1 ? std::string("mypack") : "mypack-" + std::to_string(n));
    if (!std::filesystem::exists(p / "pack.json", ec) || n > 999) return p;
  }
}

bool usePackFolder(game::GameState& gs, const std::filesystem::path& dir, QWidget* parent) {
  const game::Pack pack = game::readPack(dir, KEELHAVEN_VERSION);
  if (!pack.usable) {
    flowMessage(parent, Text::tr("The pack cannot be played: %1").arg(QString::fromStdString(pack.firstProblem())));
    return false;
  }
  game::usePack(gs.paths, pack);
  return true;
}

void openEditor(game::GameState& gs, const std::filesystem::path& packDir) {
  ScreenFlow& flow = screenFlow();
  // The editor open before, if it still is (its host window may have gone with it).
  static QPointer<EditorWindow> open;
  if (open) open->deleteLater();
  auto* w = new EditorWindow(gs, packDir);
  open = w;
  w->setObjectName("editor");
  flow.addScreen("editor", w);
  w->onClose = [&gs] {
    gs.paths.setOverlay(nullptr);
    QTimer::singleShot(0, [] { screenFlow().show("menu"); });
  };
  w->onWatch = [&gs, w](const std::filesystem::path& dir, int record) {
    if (!usePackFolder(gs, dir, w)) return;
    if (!screenFlow().watchMission) {
      flowMessage(w, Text::tr("WATCH needs the game's window"));
      return;
    }
    // The scripted player plays it in the game's window; then back to the editor.
    screenFlow().watchMission(record, game::CAPTAIN, [] { screenFlow().show("editor"); });
  };
  w->onPlay = [&gs, w](const std::filesystem::path& dir, int record) {
    if (!usePackFolder(gs, dir, w)) return;
    mission::NewMission m;
    m.record = record;
    m.difficulty = game::CAPTAIN;
    m.seed = mission::drawSeed(gs.rng);
    const mission::Outcome started = mission::newMission(gs, m);
    if (!started.ok) {
      flowMessage(w, Text::tr("The mission cannot start: %1").arg(QString::fromStdString(started.problem)));
      return;
    }
    startRecording(gs, started.seed);
    if (screenFlow().enterGame) screenFlow().enterGame(gs);
  };
  flow.show("editor");
}

}  // namespace ui::editor
