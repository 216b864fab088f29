// The editor speaks the window's language: its captions and every fault of
// the live checks (its format translated, the numbers filled in, the file and
// field as the files name them); a pack's own briefing picture and help page
// shown by the game for a mission of that pack.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/pack.h"
#include "game/unit_class.h"
#include "keelhaven_version.h"
#include "mission/map_live_check.h"
#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/editor/editor_document.h"
#include "ui/editor/editor_window.h"

namespace fs = std::filesystem;

namespace {

class EditorLanguage : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("keelhaven_editor_lang_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    gs_ = std::make_unique<game::GameState>();
    game::setUpDataPaths(gs_->paths, std::string(KEELHAVEN_DATA_DIR));
    game::FillCatalogue();
  }
  void TearDown() override {
    ui::setLanguage("en");
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::unique_ptr<game::GameState> gs_;
};

TEST_F(EditorLanguage, CaptionsAndFaultsInTheWindowsLanguage) {
  ui::setLanguage("de", KEELHAVEN_DATA_DIR);
  ui::editor::EditorWindow w(*gs_, dir_ / "pk");
  EXPECT_EQ(w.findChild<QPushButton*>("ed_SAVE")->text(), "SICHERN");
  EXPECT_EQ(w.findChild<QPushButton*>("ed_AUTO ZONES")->text(), "AUTO-ZONEN");
  // A new sea has no zones: the map file, the field, then the text in German.
  const QStringList lines = w.checks();
  EXPECT_TRUE(lines.contains(
      "F901_OST.TXT, map zones: die Karte hat keine Zonen für den Computergegner (AUTO-ZONEN setzt sie)"))
      << lines.join("\n").toStdString();
  EXPECT_TRUE(lines.contains("F901_OST.TXT, zone 3: keine Eintrittszone für Nation 3"))
      << lines.join("\n").toStdString();
  // A mission's fault: the record, the field, the numbers in their places.
  w.document().record.Objective1.Type = game::ObjectiveSinkClass;
  w.document().record.Objective1.Class = 43;
  w.document().record.Objective1.Count = 5;
  w.showMission();
  w.autoZonesClicked();  // an edit: the checks are listed again
  EXPECT_TRUE(w.checks().contains("Eintrag 1, Objective1.Count: der Computer hat 1 der Klasse 43, das Ziel verlangt 5"))
      << w.checks().join("\n").toStdString();
}

TEST_F(EditorLanguage, EveryMapCheckTextIsTranslated) {
  // Maps with each fault of the map checks; each text they give is one the window translates.
  ui::editor::EditorDocument d;
  d.newMap(24, 24);
  d.paint(12, 12, 5, true);
  d.setPort(12, 12, 0);
  std::vector<std::string> texts = {mission::liveMapCheck(d.mapText()).front().format};
  d.setPort(15, 12, 1);
  ASSERT_EQ(d.autoZones(), "");
  d.paint(15, 11, 1, true);
  d.paint(16, 12, 1, true);
  d.paint(15, 13, 1, true);
  d.moveZone(1, 12, 12);
  const auto links = d.zones()[4].links;
  for (int l : links) d.toggleLink(5, l);
  std::string map = d.mapText();
  for (const auto& f : mission::liveMapCheck(map)) texts.push_back(f.format);
  EXPECT_GE(texts.size(), 4u);
  const auto& known = ui::editor::mapCheckTexts();
  for (const std::string& t : texts) {
    if (t == "%1 (%2)") continue;  // a map the game cannot read: the reader's own words
    EXPECT_NE(std::find(known.begin(), known.end(), t), known.end()) << t;
    ui::setLanguage("de", KEELHAVEN_DATA_DIR);
    EXPECT_NE(ui::Text::tr(t.c_str()).toStdString(), t) << "no German for: " << t;
    ui::setLanguage("en");
  }
}

// A pack folder with its own briefing picture for record 1 and a help page.
fs::path packWithPictures(const fs::path& dir) {
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(fs::path(KEELHAVEN_DATA_DIR) / "packs" / "example"))
    fs::copy(e.path(), dir / e.path().filename());
  QImage picture(1000, 700, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  EXPECT_TRUE(picture.save(QString::fromStdString((dir / "Brief1.JPG").string()), "JPG"));
  return dir;
}

TEST_F(EditorLanguage, APacksBriefingPictureAndHelpPageAreShown) {
  const fs::path pack = packWithPictures(dir_ / "pictures");
  EXPECT_FALSE(game::packFileInUse(gs_->paths, game::PackFileKind::Help)) << "no pack in use";
  const game::Pack p = game::readPack(pack, KEELHAVEN_VERSION);
  ASSERT_TRUE(p.usable) << p.firstProblem();
  game::usePack(gs_->paths, p);
  const auto help = game::packFileInUse(gs_->paths, game::PackFileKind::Help);
  ASSERT_TRUE(help);
  EXPECT_EQ(help->filename(), "help.htm");
  ASSERT_TRUE(game::packFileInUse(gs_->paths, game::PackFileKind::Picture, 1));
  EXPECT_FALSE(game::packFileInUse(gs_->paths, game::PackFileKind::Picture, 2)) << "record 2 has none";
  // The mission picture window of record 1 (key 10) shows the pack's picture, fitted to the screen.
  gs_->IDX_SCEN = 10;
  gs_->TIP_IGRE = game::SingleMission;
  ui::F_JPG window(*gs_);
  window.open();
  ASSERT_FALSE(window.picture().isNull());
  EXPECT_LE(window.picture().width(), 800);
  EXPECT_LE(window.picture().height(), 595);
  const QColor c = window.picture().pixelColor(window.picture().width() / 2, window.picture().height() / 2);
  EXPECT_GT(c.green(), 150);
  EXPECT_LT(c.red(), 60);
  // Record 2 has no picture of its own: the game's picture for its key.
  gs_->IDX_SCEN = 20;
  window.open();
  EXPECT_NE(window.picture().pixelColor(window.picture().width() / 2, window.picture().height() / 2), c);
}

TEST_F(EditorLanguage, APackFileTooLargeOrALinkIsNotShown) {
  const fs::path pack = packWithPictures(dir_ / "refused");
  const game::Pack p = game::readPack(pack, KEELHAVEN_VERSION);
  ASSERT_TRUE(p.usable) << p.firstProblem();
  game::usePack(gs_->paths, p);
  // Changed after the pack was read: a help page grown past its limit, a picture made a link to a file outside.
  fs::resize_file(pack / "help.htm", game::PackLimits::kText + 1);
  EXPECT_FALSE(game::packFileInUse(gs_->paths, game::PackFileKind::Help));
  { std::ofstream(dir_ / "outside.jpg") << "x"; }
  fs::remove(pack / "Brief1.JPG");
  fs::create_symlink(dir_ / "outside.jpg", pack / "brief1.jpg");
  EXPECT_FALSE(game::packFileInUse(gs_->paths, game::PackFileKind::Picture, 1));
}

}  // namespace
