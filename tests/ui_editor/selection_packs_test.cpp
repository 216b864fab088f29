// The scenario selection with scenario packs installed: with ENHANCED their
// missions follow the game's own, named by the pack's title, a broken pack is
// one grey row with its fault, and picking a row puts its pack in use; with
// CLASSIC the list is the catalogue's alone.
#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "ui/app/settings.h"
#include "ui/setup/scenario_selection_screen.h"

namespace fs = std::filesystem;

namespace {

class SelectionWithPacks : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("keelhaven_selection_packs_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "packs");
    fs::copy(fs::path(KEELHAVEN_DATA_DIR) / "packs" / "example", dir_ / "packs" / "broken");
    fs::remove(dir_ / "packs" / "broken" / "TAKT.TXT");
    gs_ = std::make_unique<game::GameState>();
    game::setUpDataPaths(gs_->paths, std::string(KEELHAVEN_DATA_DIR));
    gs_->paths.setUserRoot(dir_);
    game::FillCatalogue();
    gs_->TIP_IGRE = game::SingleMission;
    shipped_ = static_cast<int>(game::ListScenarios(*gs_, game::SingleMission).size());
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  std::unique_ptr<game::GameState> gs_;
  int shipped_ = 0;
};

TEST_F(SelectionWithPacks, EnhancedListsThePacksAfterTheGamesOwn) {
  ui::ScopedLook look(true);
  ui::F04_SIDE screen(*gs_);
  screen.buildList();
  // The installed example pack (two missions) and the broken copy in the user's folder.
  ASSERT_EQ(screen.rowCount(), shipped_ + 3);
  const int broken = shipped_ + 1, first = shipped_ + 2;
  EXPECT_TRUE(screen.cellText(broken, 3).contains("TAKT.TXT: is missing")) << screen.cellText(broken, 3).toStdString();
  EXPECT_EQ(screen.cellText(first, 3), "KEEL SOUND PATROL - EXAMPLE PACK");
  screen.selectRow(broken);
  EXPECT_FALSE(screen.startEnabled());
  screen.selectRow(first);
  EXPECT_TRUE(screen.startEnabled());
  ASSERT_NE(gs_->paths.overlay(), nullptr);
  EXPECT_EQ(gs_->paths.overlay()->packName, "example");
  EXPECT_EQ(gs_->scenario.Title.str(), "KEEL SOUND PATROL");
  EXPECT_EQ(gs_->MapW, 24) << "the pack's own map is previewed";
  screen.selectRow(1);
  EXPECT_EQ(gs_->paths.overlay(), nullptr) << "a shipped row takes the pack away";
}

TEST_F(SelectionWithPacks, ClassicListsTheCatalogueAlone) {
  ui::ScopedLook look(false);
  ui::F04_SIDE screen(*gs_);
  screen.buildList();
  EXPECT_EQ(screen.rowCount(), shipped_);
}

}  // namespace

#include "ui/app/options.h"

namespace {

TEST(PackOptions, AZipAndTheEditorsFolderAreTheOnlyArguments) {
  ui::Options o = ui::parseOptions({"friend.zip"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.packZip.value_or(""), "friend.zip");
  o = ui::parseOptions({"--editor", "/tmp/mypack"});
  EXPECT_TRUE(o.editor);
  EXPECT_EQ(o.editorPack.value_or(""), "/tmp/mypack");
  o = ui::parseOptions({"notes.txt"});
  EXPECT_FALSE(o.error.empty());
}

}  // namespace
