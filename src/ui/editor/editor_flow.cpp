#include "ui/editor/editor_flow.h"

#include <QMessageBox>
#include <QTimer>

#include "game/game_state.h"
#include "game/pack.h"
#include "keelhaven_version.h"
#include "mission/mission.h"
#include "ui/app/recording.h"
#include "ui/app/screen_flow.h"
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

void openEditor(game::GameState& gs, const std::filesystem::path& packDir) {
  ScreenFlow& flow = screenFlow();
  if (QWidget* old = flow.screen("editor")) old->deleteLater();
  auto* w = new EditorWindow(gs, packDir);
  w->setObjectName("editor");
  flow.addScreen("editor", w);
  w->onClose = [&gs] {
    gs.paths.setOverlay(nullptr);
    QTimer::singleShot(0, [] { screenFlow().show("menu"); });
  };
  w->onPlay = [&gs, w](const std::filesystem::path& dir) {
    const game::Pack pack = game::readPack(dir, KEELHAVEN_VERSION);
    if (!pack.usable) {
      QMessageBox::warning(w, "Keelhaven", QString::fromStdString("The pack cannot be played: " + pack.firstProblem()));
      return;
    }
    game::usePack(gs.paths, pack);
    mission::NewMission m;
    m.record = 1;
    m.difficulty = game::CAPTAIN;
    m.seed = mission::drawSeed(gs.rng);
    const mission::Outcome started = mission::newMission(gs, m);
    if (!started.ok) {
      QMessageBox::warning(w, "Keelhaven", QString::fromStdString("The mission cannot start: " + started.problem));
      return;
    }
    startRecording(gs, started.seed);
    if (screenFlow().enterGame) screenFlow().enterGame(gs);
  };
  flow.show("editor");
}

}  // namespace ui::editor
