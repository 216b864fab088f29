// REPLAYS: the replays folder newest first with title, nation, difficulty,
// result, turns and date; a killed game's replay shows as ended early, a
// damaged file as damaged (PLAY tells why); PLAY, RENAME, EXPORT and DELETE
// act on the chosen file; the main menu offers REPLAYS with ENHANCED only.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"
#include "mission/replay.h"
#include "ui/app/options.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/replay_browser.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<game::GameState> browserState(const fs::path& root) {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

void recordInto(const fs::path& root, const fs::path& file, int record, int difficulty) {
  auto gs = browserState(root);
  mission::AutoplayOptions o;
  o.record = record;
  o.difficulty = difficulty;
  o.seed = 3;
  o.replayOut = file.string();
  ASSERT_TRUE(mission::Autoplay(*gs, o).ok);
}

TEST(ReplayBrowser, TheFolderNewestFirstAndWhatEachButtonDoes) {
  const fs::path root = KEELHAVEN_DATA_DIR;
  if (!fs::exists(root / "BAZE" / "SCEN")) GTEST_SKIP() << "no built data folder in " << root;
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  recordInto(root, folder / "won.replay", 1, 3);
  // Killed: the file stops after its first thirty lines.
  recordInto(root, folder / "whole.replay", 1, 1);
  {
    std::ifstream in(folder / "whole.replay");
    std::ofstream out(folder / "killed.replay");
    std::string line;
    for (int i = 0; i < 30 && std::getline(in, line); ++i) out << line << "\n";
  }
  fs::remove(folder / "whole.replay");
  std::ofstream(folder / "broken.replay") << "{\"format\":\"keelhaven-replay\",\"version\":1,";
  std::ofstream(folder / "notes.txt") << "not a replay";
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(folder / "won.replay", now - std::chrono::hours(3));
  fs::last_write_time(folder / "killed.replay", now - std::chrono::hours(2));
  fs::last_write_time(folder / "broken.replay", now - std::chrono::hours(1));

  auto gs = browserState(root);
  ui::ReplayBrowser b(*gs);
  b.setFolder(folder);
  b.refresh();
  ASSERT_EQ(b.list().topLevelItemCount(), 3);
  auto row = [&](int r) {
    QStringList cells;
    for (int c = 0; c < 6; ++c) cells << b.list().topLevelItem(r)->text(c);
    return cells;
  };
  EXPECT_EQ(row(0)[3], "DAMAGED");
  EXPECT_EQ(row(1).mid(0, 4), (QStringList{"PEARL HARBOR", "US", "CADET", "ENDED EARLY"}));
  EXPECT_EQ(row(2).mid(0, 4), (QStringList{"PEARL HARBOR", "US", "ADMIRAL", "VICTORY"}));
  EXPECT_GT(row(2)[4].toInt(), 5);
  EXPECT_FALSE(row(2)[5].isEmpty());

  // PLAY: a damaged file says why; a good one goes to the window.
  QStringList said;
  ui::messageHook() = [&](const QString& m) { said << m; };
  fs::path played;
  b.play = [&](const fs::path& f) { played = f; };
  b.list().setCurrentItem(b.list().topLevelItem(0));
  b.playClick();
  EXPECT_TRUE(played.empty());
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].contains("damaged")) << said[0].toStdString();
  b.list().setCurrentItem(b.list().topLevelItem(2));
  b.playClick();
  EXPECT_EQ(played, folder / "won.replay");

  // RENAME, then EXPORT a copy, then DELETE.
  b.askName = [](const QString&) { return QString("Pearl Harbor, my best"); };
  b.renameClick();
  EXPECT_FALSE(fs::exists(folder / "won.replay"));
  EXPECT_TRUE(fs::exists(folder / "Pearl_Harbor_my_best.replay"));
  ASSERT_EQ(b.listing().size(), 3u);
  b.list().setCurrentItem(b.list().topLevelItem(2));
  EXPECT_EQ(b.listing()[2].file.filename(), "Pearl_Harbor_my_best.replay");
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath("shared.replay");
  b.askExportFile = [&](const QString&) { return target; };
  b.exportClick();
  EXPECT_EQ(game::readWholeFile(target.toStdString()), game::readWholeFile(folder / "Pearl_Harbor_my_best.replay"));
  b.confirm = [](const QString&) { return true; };
  b.deleteClick();
  EXPECT_FALSE(fs::exists(folder / "Pearl_Harbor_my_best.replay"));
  EXPECT_EQ(b.list().topLevelItemCount(), 2);
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  ui::messageHook() = nullptr;
}

TEST(ReplayBrowser, RenamingKeepsTheFolderAndRefusesATakenName) {
  const fs::path file = "/tmp/replays/a.replay";
  EXPECT_EQ(ui::renamedReplay(file, "Midway 2"), "/tmp/replays/Midway_2.replay");
  EXPECT_EQ(ui::renamedReplay(file, "../../etc/passwd"), "/tmp/replays/etc_passwd.replay");
  EXPECT_TRUE(ui::renamedReplay(file, "   ").empty());
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  std::ofstream(folder / "taken.replay") << "x";
  EXPECT_TRUE(ui::renamedReplay(folder / "a.replay", "taken").empty());
}

TEST(ReplayBrowser, TheMainMenuOffersReplaysWithEnhancedOnly) {
  game::GameState gs;
  ui::F2_MENI menu(gs);
  menu.replays = [] {};
  for (const bool on : {false, true}) {
    ui::ScopedLook look(on);
    menu.activate();
    EXPECT_EQ(!menu.button("SBtREPLAYS")->isHidden(), on);
  }
}

}  // namespace

namespace {

// A replay file opened from the desktop arrives as the program's only argument.
TEST(ReplayBrowser, AReplayFileGivenAloneIsPlayed) {
  EXPECT_EQ(ui::parseOptions({"/home/p/Midway.replay"}).replay, std::optional<std::string>("/home/p/Midway.replay"));
  EXPECT_EQ(ui::parseOptions({"--replay", "a.replay"}).replay, std::optional<std::string>("a.replay"));
  EXPECT_FALSE(ui::parseOptions({"notes.txt"}).error.empty());
  EXPECT_FALSE(ui::parseOptions({"a.replay", "b.replay"}).error.empty());
  // Two players over the network: --host with its port or none, --join with an address.
  EXPECT_EQ(ui::parseOptions({"--host"}).hostPort, std::optional<int>(47473));
  EXPECT_EQ(ui::parseOptions({"--host", "5000", "--record", "3"}).hostPort, std::optional<int>(5000));
  EXPECT_EQ(ui::parseOptions({"--host", "--record", "3"}).record, std::optional<int>(3));
  EXPECT_EQ(ui::parseOptions({"--host=0"}).hostPort, std::optional<int>(0));
  EXPECT_TRUE(ui::parseOptions({"--host-local"}).hostLocal);
  EXPECT_EQ(ui::parseOptions({"--join", "10.0.0.2:5000"}).join, std::optional<std::string>("10.0.0.2:5000"));
  EXPECT_FALSE(ui::parseOptions({"--host=70000"}).error.empty());
  EXPECT_FALSE(ui::parseOptions({"--host", "--join", "x"}).error.empty());
  EXPECT_FALSE(ui::parseOptions({"--join"}).error.empty());
  EXPECT_FALSE(ui::parseOptions({"--host", "--watch", "--record", "1"}).error.empty());
  EXPECT_EQ(ui::parseOptions({"--join", "h", "--load", "two.sav"}).load, std::optional<std::string>("two.sav"));
  EXPECT_TRUE(ui::parseOptions({"--host", "--load", "two.sav"}).error.empty());
  EXPECT_FALSE(ui::parseOptions({"--load", "two.sav"}).error.empty()) << "a one-player game loads from the menu";
}

}  // namespace
