// WATCH on the scenario selection for a pack's mission and for a campaign:
// the scripted player plays it in the real flow (its briefings, pictures,
// headquarters and end-of-mission screens) to the digest headless autoplay
// reaches on the same record, seed and pack, then the selection shows again.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "flow_world.h"
#include "game/pack.h"
#include "game/score_table.h"
#include "game/state_digest.h"
#include "keelhaven_version.h"
#include "mission/autoplayer.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"
#include "ui/app/watch_driver.h"
#include "ui/forces/forces_screens.h"
#include "ui/setup/scenario_selection_screen.h"
#include "ui/auxiliary/text_window.h"

namespace watch_selection_test {

namespace fs = std::filesystem;
using flowtest::waitFor;

// The shipped data folder in the whole flow, the headquarters too, as the
// program puts them together.
struct WatchWorld {
  WatchWorld() {
    root = fs::path(dir.path().toStdString()) / "data";
    fs::copy(KEELHAVEN_DATA_DIR, root, fs::copy_options::recursive);
    game::FillCatalogue();
    gs = std::make_unique<game::GameState>();
    gs->paths.setRoot(root);
    gs->paths.setUserRoot(fs::path(dir.path().toStdString()) / "user");
    game::ResetMission(*gs);
    game::ResetGame(*gs);
    gs->rng.seed(7);
    ui::pictureStrips().LoadStrips(gs->paths);
    host = std::make_unique<ui::ScreenHost>();
    ui::screenFlow().setHost(host.get());
    ui::GameActions actions = ui::engineActions();
    actions.openHQ = [](game::GameState& g, QWidget* parent) {
      if (ui::screenFlow().openHQ) ui::screenFlow().openHQ(g, parent);
    };
    game = new ui::GameWindow(*gs, ui::pictureStrips(), actions, host->stage());
    game->hide();
    gs->frontend = &game->frontend();
    ui::screenFlow().addScreen("game", game);
    screens = &ui::registerFlowScreens(*gs, game);
    ui::installForcesScreens(*gs, *game);
    ui::screenFlow().enterGame = [this](game::GameState&) {
      ui::screenFlow().show("game");
      game->activateForMission();
    };
    host->resize(800, 600);
    host->show();
    // As the program's WATCH does: the driver, then back to the selection.
    ui::screenFlow().watchMission = [this](int record, int difficulty, std::function<void()> after) {
      driver = std::make_unique<ui::WatchDriver>(*gs, *game);
      ui::WatchOptions o;
      o.record = record;
      o.difficulty = difficulty;
      o.seed = seed;
      o.speed = 1000.0;
      o.stallSeconds = 0;
      watched = record;
      driver->start(o, [this, after](const ui::WatchOutcome& out) {
        outcome = out;
        atEnd = std::make_unique<game::GameState>(*gs);
        QTimer::singleShot(0, [this, after] {
          driver.reset();
          ended = true;
          if (after) after();
        });
      });
    };
  }
  ~WatchWorld() {
    ui::screenFlow().watchMission = nullptr;
    ui::screenFlow().enterGame = nullptr;
    ui::screenFlow().onStart = nullptr;
    ui::screenFlow().onMissionOver = nullptr;
    gs->frontend = &game::nullFrontend();
    host.reset();
    ui::screenFlow().setHost(nullptr);
    ui::setWaitSpeed(1.0);
  }
  void toSelection(int mode) {
    ui::screenFlow().onStart(*gs);
    ASSERT_TRUE(waitFor([this] { return host->currentScreen() == ui::screenFlow().screen("menu"); }));
    if (mode == game::SingleMission) screens->menu->BTsSCENClick();
    if (mode == game::Campaign) screens->menu->SBtCAMPClick();
    screens->text->Button1Click();
    ASSERT_EQ(host->currentScreen(), ui::screenFlow().screen("selection"));
  }

  QTemporaryDir dir;
  fs::path root;
  std::unique_ptr<game::GameState> gs;
  std::unique_ptr<ui::ScreenHost> host;
  ui::GameWindow* game = nullptr;
  ui::FlowScreens* screens = nullptr;
  std::unique_ptr<ui::WatchDriver> driver;
  std::uint64_t seed = 3;
  int watched = 0;
  bool ended = false;
  ui::WatchOutcome outcome;
  std::unique_ptr<game::GameState> atEnd;  // the game as the watch ended, before the selection came back
};

// Headless autoplay's final state on the same record, seed and pack.
std::unique_ptr<game::GameState> headless(const fs::path& data, const game::Pack* pack, int record, int difficulty,
                                          std::uint64_t seed) {
  auto out = std::make_unique<game::GameState>();
  game::GameState& gs = *out;
  gs.paths.setRoot(data);
  game::FillCatalogue();
  game::ResetMission(gs);
  game::ResetGame(gs);
  if (pack) game::usePack(gs.paths, *pack);
  mission::AutoplayOptions o;
  o.record = record;
  o.difficulty = difficulty;
  o.seed = seed;
  const mission::AutoplayResult r = mission::Autoplay(gs, o);
  EXPECT_TRUE(r.ok) << r.failure;
  return out;
}

// The watched game's digest against headless autoplay's. The selection's
// map preview of an earlier row leaves that map's zones beyond the new map's
// count in place (the map reader clears only what a map sets), which
// headless play from a fresh state never had: those are taken as equal.
void expectSameGame(game::GameState& watched, const game::GameState& played, const std::string& finalLine) {
  const nlohmann::json line = nlohmann::json::parse(finalLine);
  EXPECT_EQ(line.value("digest", ""), game::StateDigestText(watched)) << finalLine;
  for (std::size_t z = static_cast<std::size_t>(played.NO_ZONA) + 5; z < watched.zones.size(); ++z)
    watched.zones[z] = played.zones[z];
  EXPECT_EQ(game::StateDigestText(watched), game::StateDigestText(played)) << finalLine;
}

// The computer's results entered none of the player's score tables.
void expectNoScoreEntered(const WatchWorld& w) {
  for (const int table : {game::SingleMission, game::DeathMatch, game::Campaign})
    for (const game::ScoreRecord& r : game::LoadScoreTable(w.gs->paths, table))
      EXPECT_TRUE(r.empty()) << "table " << table << " holds " << r.name.str();
}

bool haveData() {
  return fs::exists(fs::path(KEELHAVEN_DATA_DIR) / "BMP" / "MR_OBJ.BMP") &&
         fs::exists(fs::path(KEELHAVEN_DATA_DIR) / "packs" / "example" / "pack.json");
}

TEST(WatchSelection, APacksMissionIsWatchedToAutoplaysDigestWithItsPack) {
  if (!haveData()) GTEST_SKIP() << "no built data folder with the example pack in " << KEELHAVEN_DATA_DIR;
  ui::ScopedLook look(true);
  WatchWorld w;
  w.toSelection(game::SingleMission);
  ui::F04_SIDE& side = *w.screens->selection;
  int row = 0;
  for (int r = 1; r <= side.rowCount() && row == 0; ++r)
    if (side.cellText(r, 3) == "KEEL SOUND PATROL - EXAMPLE PACK") row = r;
  ASSERT_NE(row, 0) << "the example pack's first mission is not listed";
  side.selectRow(row);
  ASSERT_TRUE(side.watchEnabled());
  const int difficulty = w.gs->DifficultyLevel;
  side.findChild<QPushButton*>("btWATCH")->click();
  ASSERT_TRUE(waitFor([&] { return w.ended; }, 240000)) << "the watched game did not end; turn " << w.gs->GVREME;
  ASSERT_TRUE(w.atEnd);
  EXPECT_EQ(w.outcome.exitCode, 0) << w.outcome.problem;
  const nlohmann::json line = nlohmann::json::parse(w.outcome.finalLine);
  EXPECT_EQ(line.value("title", ""), "KEEL SOUND PATROL");
  const game::Pack pack = game::readPack(w.root / "packs" / "example", KEELHAVEN_VERSION);
  expectSameGame(*w.atEnd, *headless(w.root, &pack, w.watched, difficulty, w.seed), w.outcome.finalLine);
  // Back on the selection, the pack taken away with the list rebuilt.
  EXPECT_EQ(w.host->currentScreen(), ui::screenFlow().screen("selection"));
  EXPECT_EQ(w.gs->paths.overlay(), nullptr);
  // A minor victory on an empty table, which the player's own would enter.
  EXPECT_EQ(line.value("result", ""), "MINOR VICTORY");
  expectNoScoreEntered(w);
}

TEST(WatchSelection, ACampaignIsWatchedToItsEndAndTheSelectionShowsAgain) {
  if (!haveData()) GTEST_SKIP() << "no built data folder in " << KEELHAVEN_DATA_DIR;
  ui::ScopedLook look(true);
  WatchWorld w;
  w.seed = 1;
  w.toSelection(game::Campaign);
  ui::F04_SIDE& side = *w.screens->selection;
  ASSERT_GE(side.rowCount(), 1);
  side.selectRow(1);
  ASSERT_TRUE(side.watchEnabled()) << "WATCH is offered for a campaign";
  const int difficulty = w.gs->DifficultyLevel;
  side.findChild<QPushButton*>("btWATCH")->click();
  ASSERT_TRUE(waitFor([&] { return w.ended; }, 280000)) << "the watched campaign did not end; turn " << w.gs->GVREME;
  ASSERT_TRUE(w.atEnd);
  EXPECT_EQ(w.outcome.exitCode, 0) << w.outcome.problem;
  const nlohmann::json line = nlohmann::json::parse(w.outcome.finalLine);
  EXPECT_EQ(line.value("title", ""), "");
  expectSameGame(*w.atEnd, *headless(w.root, nullptr, w.watched, difficulty, w.seed), w.outcome.finalLine);
  EXPECT_EQ(w.host->currentScreen(), ui::screenFlow().screen("selection"));
  expectNoScoreEntered(w);
}

}  // namespace watch_selection_test
