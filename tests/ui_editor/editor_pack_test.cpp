// Every record of a pack in the editor: missions added (on the map being
// edited or a map of their own), a campaign of them in the records' order,
// records moved and taken away; PLAY THIS and WATCH on the record being
// edited; and every fault of the live checks named by its file, record and
// field.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/editor/editor_document.h"
#include "ui/editor/editor_window.h"

namespace fs = std::filesystem;
using ui::editor::EditorDocument;
using ui::editor::EditorFault;

namespace {

std::string run(const std::string& args, int* status) {
  const std::string cmd = std::string(KEELHAVEN_TOOL) + " " + args + " 2>&1";
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  char buf[4096];
  while (pipe && fgets(buf, sizeof buf, pipe)) out += buf;
  const int st = pipe ? pclose(pipe) : -1;
  *status = st != -1 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

// Two islands with two ports a side, zoned; one mission that checks clean.
EditorDocument playable() {
  EditorDocument d;
  d.newMap(36, 36);
  d.paint(10, 10, 5, true);
  d.paint(26, 26, 5, true);
  d.setPort(13, 10, 1);
  d.setPort(10, 13, 3);
  d.setPort(23, 26, 2);
  d.setPort(26, 23, 4);
  EXPECT_EQ(d.autoZones(), "");
  d.record.Title.set("FIRST");
  return d;
}

std::string faultsText(const std::vector<EditorFault>& fs) {
  std::string s;
  for (const auto& f : fs) s += f.file + " " + std::to_string(f.record) + " " + f.field + ": " + f.text + "\n";
  return s;
}

TEST(EditorRecords, MissionsAndACampaignCheckCleanAndPlay) {
  EditorDocument d = playable();
  ASSERT_EQ(d.liveChecks().size(), 0u) << faultsText(d.liveChecks());
  EXPECT_EQ(d.addMission(), 1);
  EXPECT_EQ(d.record.Key, 20) << "10 and its computer block 11 are taken";
  EXPECT_EQ(d.record.MapNumber, 901);
  d.record.Title.set("SECOND");
  d.record.EnemyNation = 2;
  EXPECT_EQ(d.addCampaign(), 2);
  EXPECT_EQ(d.addCampaign(), 2) << "one campaign a pack";
  EXPECT_EQ(d.campaignKeys(), (std::vector<int>{10, 20}));
  d.record.Title.set("BOTH OF THEM");
  ASSERT_EQ(d.liveChecks().size(), 0u) << faultsText(d.liveChecks());
  // Editing the first again gives back its own fields.
  ASSERT_TRUE(d.selectMission(0));
  EXPECT_EQ(d.record.Title.str(), "FIRST");
  EXPECT_EQ(d.missions()[1].record.Title.str(), "SECOND");

  const fs::path dir = fs::temp_directory_path() / ("keelhaven_editor_records_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  ASSERT_TRUE(d.save(dir));
  const std::string pack = "--data '" + std::string(KEELHAVEN_DATA_DIR) + "' --pack '" + dir.string() + "'";
  int status = 0;
  std::string out = run("check " + pack, &status);
  EXPECT_EQ(status, 0) << out;
  // The campaign plays both missions to its end.
  out = run("autoplay " + pack + " --record 3 --seed 3 --quiet", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"final\":true"), std::string::npos) << out;
  // Read back, the editor has every record and edits the first.
  EditorDocument back;
  ASSERT_TRUE(back.load(dir));
  EXPECT_EQ(back.missionCount(), 3);
  EXPECT_EQ(back.snapshot(), d.snapshot());
  fs::remove_all(dir);
}

TEST(EditorRecords, TheCampaignFollowsTheRecordsOrder) {
  EditorDocument d = playable();
  d.addMission();
  d.addMission();
  d.addCampaign();
  EXPECT_EQ(d.campaignKeys(), (std::vector<int>{10, 20, 30}));
  // The third mission one place up: it is played second.
  ASSERT_TRUE(d.moveMission(2, -1));
  EXPECT_EQ(d.missions()[1].record.Key, 30);
  EXPECT_EQ(d.missions()[1].record.Number, 2);
  EXPECT_EQ(d.campaignKeys(), (std::vector<int>{10, 30, 20}));
  EXPECT_FALSE(d.moveMission(0, -1)) << "the first stays first";
  // Out of the campaign and in again: back in its place of the order.
  ASSERT_TRUE(d.toggleInCampaign(0));
  EXPECT_EQ(d.campaignKeys(), (std::vector<int>{30, 20}));
  ASSERT_TRUE(d.toggleInCampaign(0));
  EXPECT_EQ(d.campaignKeys(), (std::vector<int>{10, 30, 20}));
  EXPECT_FALSE(d.toggleInCampaign(3)) << "a campaign is not put in a campaign";
  // A record taken away leaves the campaign too; the last record stays.
  ASSERT_TRUE(d.removeMission(1));
  EXPECT_EQ(d.campaignKeys(), (std::vector<int>{10, 20}));
  EXPECT_EQ(d.missionCount(), 3);
  while (d.missionCount() > 1) ASSERT_TRUE(d.removeMission(0));
  EXPECT_FALSE(d.removeMission(0));
}

TEST(EditorRecords, AMissionOnAMapOfItsOwn) {
  EditorDocument d = playable();
  const std::string firstMap = d.mapText();
  EXPECT_EQ(d.addMission(true), 1);
  EXPECT_EQ(d.mapNumber, 902);
  EXPECT_EQ(d.record.MapNumber, 902);
  EXPECT_TRUE(d.ports().empty()) << "a new sea";
  d.paint(5, 5, 3, true);
  const std::string secondMap = d.mapText();
  // The snapshot holds both maps: undo and the autosave bring back either.
  EditorDocument copy;
  ASSERT_TRUE(copy.restore(d.snapshot()));
  EXPECT_EQ(copy.snapshot(), d.snapshot());
  ASSERT_TRUE(d.selectMission(0));
  EXPECT_EQ(d.mapNumber, 901);
  EXPECT_EQ(d.mapText(), firstMap);
  ASSERT_TRUE(d.selectMission(1));
  EXPECT_EQ(d.mapText(), secondMap);
  const fs::path dir = fs::temp_directory_path() / ("keelhaven_editor_twomaps_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  ASSERT_TRUE(d.save(dir));
  EXPECT_TRUE(fs::exists(dir / "F901_OST.TXT"));
  EXPECT_TRUE(fs::exists(dir / "F902_OST.TXT"));
  EditorDocument back;
  ASSERT_TRUE(back.load(dir));
  ASSERT_TRUE(back.selectMission(1));
  EXPECT_EQ(back.mapText(), secondMap);
  fs::remove_all(dir);
}

// Each fault the editor shows names its place: the file, the record and the field.
struct FaultCase {
  const char* name;
  std::function<void(EditorDocument&)> change;
  const char* file;
  int record;
  const char* field;
};

const FaultCase kFaults[] = {
    {"no title", [](EditorDocument& d) { d.record.Title.set(""); }, "scenarios.txt", 1, "Title"},
    {"the same nation on both sides", [](EditorDocument& d) { d.record.EnemyNation = d.record.PlayerNation; },
     "scenarios.txt", 1, "EnemyNation"},
    {"no forces for the player", [](EditorDocument& d) { d.player = {}; }, "TAKT.TXT", 1, "player forces"},
    {"five ships in a computer group",
     [](EditorDocument& d) {
       d.computer[0] = {43, 3, 40, 2};
     },
     "TAKT.TXT", 1, "computer group 1"},
    {"a fixed start on land", [](EditorDocument& d) { d.toggleFixedPosition(56, 10, 10); }, "scenarios.txt", 1,
     "FixedPositions"},
    {"conquer ports the computer lacks",
     [](EditorDocument& d) {
       d.setPort(23, 26, 4);
       d.record.Objective1.Type = game::ObjectiveConquerPorts;
     },
     "scenarios.txt", 1, "Objective1.Type"},
    {"defend more ports than there are",
     [](EditorDocument& d) {
       d.record.Objective1 = {};
       d.record.Objective1.Type = game::ObjectiveDefendPorts;
       d.record.Objective1.Minor = 3;
       d.record.Objective1.Turns = 10;
     },
     "scenarios.txt", 1, "Objective1.Minor"},
    {"turn thresholds out of order", [](EditorDocument& d) { d.record.Objective1.Major = 30; }, "scenarios.txt", 1,
     "Objective1.Victory"},
    {"more of a class to sink than the computer has",
     [](EditorDocument& d) {
       d.record.Objective1.Type = game::ObjectiveSinkClass;
       d.record.Objective1.Class = 43;
       d.record.Objective1.Count = 5;
     },
     "scenarios.txt", 1, "Objective1.Count"},
    {"a campaign without missions",
     [](EditorDocument& d) {
       d.addCampaign();
       d.toggleInCampaign(0);
     },
     "scenarios.txt", 2, "CampaignKeys"},
    {"a campaign of a mission played by another nation",
     [](EditorDocument& d) {
       d.addMission();
       d.record.PlayerNation = 3;
       d.record.EnemyNation = 2;
       d.selectMission(0);
       d.addCampaign();
     },
     "scenarios.txt", 3, "CampaignKeys"},
    {"a key taken by another record",
     [](EditorDocument& d) {
       d.addMission();
       d.record.Key = 11;
     },
     "scenarios.txt", 2, "Key"},
    {"a port without sea beside it",
     [](EditorDocument& d) {
       d.paint(14, 10, 1, true);
       d.paint(13, 9, 1, true);
       d.paint(13, 11, 1, true);
     },
     "F901_OST.TXT", 0, "port 1"},
    {"no zones", [](EditorDocument& d) { d.loadMap(EditorDocument().mapText()); }, "F901_OST.TXT", 0, "map zones"},
    {"a zone without links",
     [](EditorDocument& d) {
       const auto links = d.zones()[4].links;
       for (int l : links) d.toggleLink(5, l);
     },
     "F901_OST.TXT", 0, "zone 5 links"},
};

TEST(EditorFaults, EachNamesItsFileRecordAndField) {
  for (const FaultCase& c : kFaults) {
    EditorDocument d = playable();
    c.change(d);
    const auto faults = d.liveChecks();
    const bool found = std::any_of(faults.begin(), faults.end(), [&](const EditorFault& f) {
      return f.file == c.file && f.record == c.record && f.field == c.field;
    });
    EXPECT_TRUE(found) << c.name << ":\n" << faultsText(faults);
  }
}

class EditorPackPage : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("keelhaven_editor_page_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    gs_ = std::make_unique<game::GameState>();
    game::setUpDataPaths(gs_->paths, std::string(KEELHAVEN_DATA_DIR));
    game::FillCatalogue();
    w_ = std::make_unique<ui::editor::EditorWindow>(*gs_, dir_ / "pk");
    w_->document() = playable();
    w_->showMission();
    w_->onPlay = [this](const fs::path& p, int r) { played_.push_back({p, r}); };
    w_->onWatch = [this](const fs::path& p, int r) { watched_.push_back({p, r}); };
  }
  void TearDown() override {
    w_.reset();
    fs::remove_all(dir_);
  }
  void click(const char* caption) {
    auto* b = w_->findChild<QPushButton*>(QString("ed_") + caption);
    ASSERT_NE(b, nullptr) << caption;
    b->click();
  }
  fs::path dir_;
  std::unique_ptr<game::GameState> gs_;
  std::unique_ptr<ui::editor::EditorWindow> w_;
  std::vector<std::pair<fs::path, int>> played_, watched_;
};

TEST_F(EditorPackPage, RecordsListedEditedAndPlayedInOneClick) {
  click("PACK");
  EXPECT_EQ(w_->page(), ui::editor::Page::Pack);
  click("+ MISSION");
  auto* records = w_->findChild<QListWidget*>("ed_records");
  ASSERT_NE(records, nullptr);
  ASSERT_EQ(records->count(), 2);
  EXPECT_EQ(records->currentRow(), 1);
  EXPECT_TRUE(records->item(1)->text().contains("MISSION 2")) << records->item(1)->text().toStdString();
  // WATCH and PLAY THIS save the pack and start the record being edited.
  click("WATCH");
  ASSERT_EQ(watched_.size(), 1u);
  EXPECT_EQ(watched_[0].second, 2);
  EXPECT_TRUE(fs::exists(dir_ / "pk" / "scenarios.txt"));
  w_->editRecord(0);
  click("PLAY THIS");
  ASSERT_EQ(played_.size(), 1u);
  EXPECT_EQ(played_[0], (std::pair{dir_ / "pk", 1}));
  // The campaign: listed, played by PLAY THIS, not by WATCH.
  click("+ CAMPAIGN");
  ASSERT_EQ(records->count(), 3);
  EXPECT_TRUE(records->item(0)->text().startsWith("*"));
  click("WATCH");
  EXPECT_EQ(watched_.size(), 1u);
  // A fault of another record: its line names the record and field, and a click opens that record.
  w_->editRecord(1);
  w_->document().record.Objective1.Major = 40;
  w_->showMission();
  w_->editRecord(0);
  const QStringList lines = w_->checks();
  int row = -1;
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].startsWith("record 2, Objective1.Victory: ")) row = i;
  ASSERT_GE(row, 0) << lines.join("\n").toStdString();
  w_->showFault(row);
  EXPECT_EQ(w_->document().current(), 1);
  // Undo takes the records back as they were.
  const int before = w_->document().missionCount();
  click("- RECORD");
  EXPECT_EQ(w_->document().missionCount(), before - 1);
  w_->undo();
  EXPECT_EQ(w_->document().missionCount(), before);
}

TEST_F(EditorPackPage, EveryFieldOfARecordKeptAndEditedOnTheMorePage) {
  // The example pack opened: its records read back unchanged through the form, the MORE page's fields too.
  fs::create_directories(dir_);
  fs::copy(fs::path(KEELHAVEN_DATA_DIR) / "packs" / "example", dir_ / "example");
  w_ = std::make_unique<ui::editor::EditorWindow>(*gs_, dir_ / "example");
  for (int i = 0; i < 2; ++i) {
    w_->editRecord(i);
    const std::string before = w_->document().scenariosText();
    w_->editRecord(1 - i);  // the form is taken into the record on leaving it
    EXPECT_EQ(w_->document().scenariosText(), before) << "record " << i + 1;
  }
  w_->editRecord(1);
  EXPECT_EQ(w_->document().record.AttackPeriod, 3);
  EXPECT_EQ(w_->findChild<QSpinBox*>("ed_more_attack period")->value(), 3);
  EXPECT_TRUE(w_->findChild<QCheckBox*>("ed_more_defend")->isChecked());
  // A garrison and a second objective set on the page go into the record, and undo takes them back.
  const std::string before = w_->document().snapshot();
  w_->findChild<QSpinBox*>("ed_more_garrison")->setValue(150);
  w_->findChild<QSpinBox*>("ed_more_kinds")->setValue(2);
  w_->findChild<QComboBox*>("ed_objective2")->setCurrentIndex(game::ObjectiveDestroyAll);
  w_->findChild<QLineEdit*>("ed_more_ship1")->setText("HMS Keel");
  Q_EMIT w_->findChild<QLineEdit*>("ed_more_ship1")->editingFinished();
  const game::ScenarioRecord& r = w_->document().record;
  EXPECT_EQ(r.GarrisonStrength, 150);
  EXPECT_EQ(r.GarrisonKinds, 2);
  EXPECT_EQ(r.Objective2.Type, game::ObjectiveDestroyAll);
  EXPECT_EQ(r.ShipName1.str(), "HMS Keel");
  EXPECT_NE(w_->document().scenariosText().find("GarrisonStrength 150"), std::string::npos);
  for (int k = 0; k < 4; ++k) w_->undo();
  EXPECT_EQ(w_->document().snapshot(), before);
}

}  // namespace
