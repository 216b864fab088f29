/*
 * High score tables of fifteen records, 52 bytes each, are encoded, checked, loaded and written,
 * and finished games are entered into them. Finished supplies a data folder without tables and a
 * won mission, from which EnterScore builds a record, finds its place and writes the file.
 * DeathMatch uses sk1.OBJ, SingleMission sk2.OBJ and Campaign sk3.OBJ. Damaged bytes must be
 * reported with a reason and read as an empty table.
 */
#include "game/score_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "file_test_support.h"
#include "game/data_paths.h"
#include "game/game_state.h"

using namespace game;
using files_test::TempFolder;

namespace {

// The other fields get values the table check accepts: a known nation, a rank from 1 to 28 and no
// more than the one medal a single mission may have.
ScoreRecord entry(const char* name, int score) {
  ScoreRecord r;
  r.name.set(name);
  r.table = SingleMission;
  r.nation = UnitedStates;
  r.score = static_cast<std::uint16_t>(score);
  r.victories = 1;
  r.rank = 16;
  return r;
}

// Fifteen entries scoring 1500, 1400, .. 100.
ScoreTable fullTable() {
  ScoreTable t{};
  for (int i = 0; i < kScoreEntries; ++i)
    t[static_cast<std::size_t>(i)] = entry(("P" + std::to_string(i + 1)).c_str(), 1500 - 100 * i);
  return t;
}

// A finished mission with 640 points, ready to be entered. Tests change the fields they need
// before calling EnterScore.
struct Finished {
  TempFolder folder;
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  Finished() {
    gs->paths.setRoot(folder.path());
    // Only the folder is made, so a test meets a missing table unless it writes one first.
    fs::create_directories(folder.path() / "BAZE");
    gs->TIP_IGRE = SingleMission;
    gs->PlayerNation = Japan;
    gs->scenario.Key = 17;
    gs->scenario.Title.set("MIDWAY");
    gs->MissionResult = Victory;
    gs->SCORE = 640;
  }
  std::string tableBytes(const char* fileName) const {
    // A missing file gives a text that no table's bytes can equal, so the comparison fails with a
    // readable message.
    return readWholeFile(folder.path() / "BAZE" / fileName).value_or("<missing>");
  }
};

}  // namespace

TEST(ScoreRecord, ByteLayout) {
  ScoreRecord r;
  r.name.set("NIMITZ");
  r.nation = 4;
  r.key = 0x34;
  r.title.set("PACIFIC WAR");
  r.table = 3;
  r.score = 0x1234;
  r.majorVictories = 2;
  r.victories = 1;
  r.minorVictories = 5;
  r.rank = 28;
  auto b = encodeScoreRecord(r);
  // Both texts are a length byte and a field of fixed size: 15 characters from byte 1, so the
  // nation is at 16, and 25 from byte 19, so the table is at 44.
  EXPECT_EQ(b[0], 6);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1]), 6), "NIMITZ");
  EXPECT_EQ(b[16], 4);
  EXPECT_EQ(b[17], 0x34);
  EXPECT_EQ(b[18], 11);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[19]), 11), "PACIFIC WAR");
  EXPECT_EQ(b[44], 3);
  EXPECT_EQ(b[45], 0);
  EXPECT_EQ(b[46], 0x34);
  EXPECT_EQ(b[47], 0x12);
  EXPECT_EQ(b[48], 2);
  EXPECT_EQ(b[49], 1);
  // The score has its low byte first: 0x1234 is 0x34, 0x12.
  EXPECT_EQ(b[50], 5);
  EXPECT_EQ(b[51], 28);
  ScoreRecord back = decodeScoreRecord(b.data());
  EXPECT_EQ(encodeScoreRecord(back), b);
  EXPECT_EQ(back.name.str(), "NIMITZ");
}

TEST(ScoreRecord, OverlongLengthBytesAreCutToTheField) {
  std::array<std::uint8_t, kScoreRecordSize> b{};
  // 200 is far beyond the field. Without the cut to 15, reading the name would run into the fields
  // after it.
  b[0] = 200;
  b[18] = 99;
  ScoreRecord r = decodeScoreRecord(b.data());
  EXPECT_EQ(r.name.str().size(), 15u);
  EXPECT_EQ(r.title.str().size(), 25u);
}

TEST(QualifyingPlace, Cases) {
  const ScoreTable full = fullTable();
  const ScoreTable empty{};
  struct Case {
    const ScoreTable* table;
    int score;
    int place;
  };
  // The place is the first one whose score is lower than the new one, so a tie goes below. 1000
  // equals place 6 and gets 7, while 1001 gets 6. Zero means no place, as for 100 in the full
  // table or for no points in an empty one.
  for (const Case& c : {Case{&empty, 1, 1}, Case{&empty, 0, 0}, Case{&full, 100, 0}, Case{&full, 101, 15},
                        Case{&full, 1600, 1}, Case{&full, 1500, 2}, Case{&full, 1000, 7}, Case{&full, 1001, 6}}) {
    EXPECT_EQ(QualifyingPlace(*c.table, c.score), c.place) << c.score;
  }
}

TEST(EnterScore, IntoAMissingTableTakesPlaceOne) {
  Finished f;
  // The result is the place, counted from 1, while the table is indexed from 0.
  EXPECT_EQ(EnterScore(*f.gs, SingleMission, "YAMAMOTO", 20), 1);
  ScoreTable t = LoadScoreTable(f.gs->paths, SingleMission);
  const ScoreRecord& r = t[0];
  EXPECT_EQ(r.name.str(), "YAMAMOTO");
  EXPECT_EQ(r.nation, Japan);
  EXPECT_EQ(r.key, 17);
  EXPECT_EQ(r.title.str(), "MIDWAY");
  EXPECT_EQ(r.table, SingleMission);
  EXPECT_EQ(r.score, 640);
  EXPECT_EQ(r.majorVictories, 0);
  EXPECT_EQ(r.victories, 1);
  EXPECT_EQ(r.minorVictories, 0);
  EXPECT_EQ(r.rank, 20);
  for (int i = 1; i < kScoreEntries; ++i) EXPECT_TRUE(t[static_cast<std::size_t>(i)].empty());
  EXPECT_EQ(f.tableBytes("sk2.OBJ").size(), 15u * 52u);
}

TEST(EnterScore, ANewBestMovesEveryEntryDown) {
  Finished f;
  ASSERT_TRUE(WriteScoreTable(f.gs->paths, SingleMission, fullTable()));
  f.gs->SCORE = 2000;
  f.gs->MissionResult = MajorVictory;
  EXPECT_EQ(EnterScore(*f.gs, SingleMission, "", 16), 1);
  ScoreTable t = LoadScoreTable(f.gs->paths, SingleMission);
  EXPECT_EQ(t[0].score, 2000);
  EXPECT_EQ(t[0].name.str(), "");  // an empty name is accepted
  EXPECT_EQ(t[0].majorVictories, 1);
  // Place i + 1 now holds the former place i, and P15 with 100 points has dropped out.
  for (int i = 1; i < kScoreEntries; ++i) {
    EXPECT_EQ(t[static_cast<std::size_t>(i)].name.str(), "P" + std::to_string(i));
    EXPECT_EQ(t[static_cast<std::size_t>(i)].score, 1500 - 100 * (i - 1));
  }
}

TEST(EnterScore, AScoreEqualToTheFifteenthDoesNotQualify) {
  Finished f;
  ASSERT_TRUE(WriteScoreTable(f.gs->paths, SingleMission, fullTable()));
  const std::string before = f.tableBytes("sk2.OBJ");
  f.gs->SCORE = 100;
  EXPECT_EQ(QualifyingPlace(*f.gs, f.gs->SCORE), 0);
  EXPECT_EQ(EnterScore(*f.gs, SingleMission, "LATE", 28), 0);
  // An entry that does not qualify must leave the file's bytes alone.
  EXPECT_EQ(f.tableBytes("sk2.OBJ"), before);
}

TEST(EnterScore, CampaignCountsTheMedalsOfItsMissions) {
  Finished f;
  f.gs->TIP_IGRE = Campaign;
  f.gs->campaign.IDX_KAPMANJE = 0x1234;
  f.gs->campaign.CampaignName.set("PACIFIC WAR");
  f.gs->campaign.CampaignScore = 5000;
  f.gs->SCORE = 10;  // the last mission's score is not what a campaign enters
  // Sixteen major victories, three of which are replaced below, leave 13. The defeat counts as no
  // medal.
  for (int k = 1; k <= 16; ++k) f.gs->campaign.CampaignResults[static_cast<std::size_t>(k)].result = MajorVictory;
  f.gs->campaign.CampaignResults[4].result = Victory;
  f.gs->campaign.CampaignResults[5].result = MinorVictory;
  f.gs->campaign.CampaignResults[6].result = Defeat;
  EXPECT_EQ(EnterScore(*f.gs, Campaign, "HALSEY", 3), 1);
  const ScoreRecord r = LoadScoreTable(f.gs->paths, Campaign)[0];
  EXPECT_EQ(r.score, 5000);
  // The record has one byte for the key, so only the low byte of 0x1234 is kept.
  EXPECT_EQ(r.key, 0x34);
  EXPECT_EQ(r.title.str(), "PACIFIC WAR");
  EXPECT_EQ(r.table, Campaign);
  EXPECT_EQ(r.majorVictories, 13);
  EXPECT_EQ(r.victories, 1);
  EXPECT_EQ(r.minorVictories, 1);
  EXPECT_EQ(r.rank, 3);
}

TEST(ScoreTableFile, ClearWritesFifteenEmptyRecords) {
  Finished f;
  // Filled first, so that clearing has something to erase.
  ASSERT_TRUE(WriteScoreTable(f.gs->paths, DeathMatch, fullTable()));
  ASSERT_TRUE(ClearScoreTable(f.gs->paths, DeathMatch));
  EXPECT_EQ(f.tableBytes("sk1.OBJ"), std::string(15 * 52, '\0'));
  for (const ScoreRecord& r : LoadScoreTable(f.gs->paths, DeathMatch)) EXPECT_TRUE(r.empty());
}

TEST(ScoreTableFile, AMissingTableIsCreatedEmpty) {
  Finished f;
  for (const ScoreRecord& r : LoadScoreTable(f.gs->paths, Campaign)) EXPECT_TRUE(r.empty());
  // Loading alone has created the file, fifteen records of zeros.
  EXPECT_EQ(f.tableBytes("sk3.OBJ"), std::string(15 * 52, '\0'));
}

TEST(ScoreTableFile, ReadAsSKAndWrittenAsSkIsOneFile) {
  Finished f;
  // A shipped table spelled in capitals is the file every write replaces.
  f.folder.write("BAZE/SK2.OBJ", std::string(15 * 52, '\0'));
  ASSERT_EQ(EnterScore(*f.gs, SingleMission, "ONE", 20), 1);
  // Both entries score 640, and the later of two equal scores goes below the earlier.
  ASSERT_EQ(EnterScore(*f.gs, SingleMission, "TWO", 20), 2);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(f.folder.path() / "BAZE")) names.push_back(e.path().filename().string());
  // A second file spelled in lower case would show up here.
  EXPECT_EQ(names, std::vector<std::string>{"SK2.OBJ"});
  EXPECT_EQ(LoadScoreTable(f.gs->paths, SingleMission)[1].name.str(), "TWO");
}

TEST(ScoreTableFile, FilesThatAreNoScoreTableAreRefusedWithTheReason) {
  const std::string good = encodeScoreTable(fullTable());
  // Changes one byte of a sound table: place counts from 1, offset from 0 within the record.
  auto with = [&](int place, int offset, int value) {
    std::string b = good;
    b[static_cast<std::size_t>((place - 1) * 52 + offset)] = static_cast<char>(value);
    return b;
  };
  ScoreTable gap = fullTable();
  // Place 4 is emptied while places 5 to 15 stay filled; place 5 is the first to break the rule.
  gap[3] = ScoreRecord{};
  ScoreTable campaign = fullTable();
  for (ScoreRecord& r : campaign) {
    r.table = Campaign;
    // Sixteen medals are accepted for a campaign, where a single mission may have one.
    r.majorVictories = 16;
    r.victories = 0;
  }
  ScoreTable cleared{};
  cleared[14].score = 5;
  // Each case gives the exact reason. The medals case adds a major victory to the one victory
  // already there, which makes 2. In the order case, place 6 has 1000 points, 0x03E8; 0x7F as
  // upper byte makes that 32744, above the 1100 of place 5.
  const struct {
    const char* what;
    std::string bytes;
    const char* problem;  // empty: a sound table
  } cases[] = {
      {"full", good, ""},
      {"empty", encodeScoreTable(ScoreTable{}), ""},
      {"a campaign of sixteen major victories", encodeScoreTable(campaign), ""},
      {"truncated", good.substr(0, 52 * 3 + 10), "the file holds 166 bytes, not 15 records of 52 bytes"},
      {"oversized", good + std::string(52, '\0'), "the file holds 832 bytes, not 15 records of 52 bytes"},
      {"nothing", "", "the file holds 0 bytes, not 15 records of 52 bytes"},
      {"all 0xFF", std::string(780, '\xff'), "place 1 belongs to table 255, not 1, 2 or 3"},
      {"nation", with(2, 16, 5), "place 2 has nation 5, not 1 to 4"},
      {"rank", with(3, 51, 0), "place 3 has rank 0, not 1 to 28"},
      {"medals", with(1, 48, 1), "place 1 has 2 medals, more than 1"},
      {"name length", with(4, 0, 40), "place 4 has a name of 40 characters, more than 15"},
      {"title length", with(5, 18, 26), "place 5 has a title of 26 characters, more than 25"},
      {"out of order", with(6, 47, 0x7f), "place 6 has a higher score than the place above it"},
      {"an entry below an empty place", encodeScoreTable(gap), "place 5 holds an entry below an empty place"},
      {"an empty place with a score", encodeScoreTable(cleared), "place 15 is empty but has a score of 5"},
  };
  for (const auto& c : cases) EXPECT_EQ(scoreTableProblem(c.bytes), c.problem) << c.what;
}

TEST(ScoreTableFile, ADamagedTableReadsEmptyAndIsKeptBesideTheFreshOneTheNextEntryWrites) {
  Finished f;
  const std::string damaged(780, '\xff');
  f.folder.write("BAZE/SK2.OBJ", damaged);
  std::string problem;
  for (const ScoreRecord& r : LoadScoreTable(f.gs->paths, SingleMission, &problem)) EXPECT_TRUE(r.empty());
  EXPECT_EQ(problem, "place 1 belongs to table 255, not 1, 2 or 3");
  EXPECT_EQ(f.tableBytes("SK2.OBJ"), damaged) << "reading changes nothing";
  // The damaged table counts as empty, so even one point takes the first place.
  EXPECT_EQ(QualifyingPlace(*f.gs, 1), 1);

  ASSERT_EQ(EnterScore(*f.gs, SingleMission, "ACE", 20), 1);
  // The old bytes are set aside under another name before the new table takes the file's place.
  EXPECT_EQ(f.tableBytes("SK2.OBJ.damaged"), damaged);
  const ScoreTable fresh = LoadScoreTable(f.gs->paths, SingleMission, &problem);
  // The text still held the earlier reason, so a sound table must clear it.
  EXPECT_EQ(problem, "");
  EXPECT_EQ(fresh[0].name.str(), "ACE");
  EXPECT_TRUE(fresh[1].empty());
}
