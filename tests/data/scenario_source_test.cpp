// The scenario compiler: the source format's rules, the bytes it writes, and
// the shipped catalogue's telling rows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/scenario_source.h"

namespace {

// The valid block that the layout test compiles and the error cases damage one edit at a time.
// Those cases search for exact text, so changing a value or the padding between name and value
// here means changing their search strings too.
const char* kBlock = R"(record 1
  Key              42
  GameType         mission
  Title            "PEARL HARBOR"
  PlayerNation     USA
  EnemyNation      JAPAN
  CampaignKeys     none
  MapNumber        521
  Region           11
  PlayerPP         140
  GarrisonStrength 170
  GarrisonKinds    1
  AttackPeriod     1
  Restriction      0
  DefendPorts      0
  Objective1       Type 2 Major 5 Victory 4 Minor 3 Class 0 Count 0 Port 0 Turns 22
  Objective2       Type 0 Major 0 Victory 0 Minor 0 Class 0 Count 0 Port 0 Turns 0
  ShipName1        "Arizona"
  ShipClass1       63
  ShipName2        ""
  ShipClass2       0
  ScatterFamily1   170
  ScatterFamily2   110
  FixedPositions   63 9 12, 48 13 12
  FixedHeading     4
end
)";

// Changes the first match alone. Text that is not found comes back untouched, so a stale case
// hands the parser the valid block and fails for want of a problem.
std::string replaced(const std::string& text, const std::string& from, const std::string& to) {
  std::string s = text;
  auto at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(ScenarioSource, BlockCompilesToTheRecordLayout) {
  std::vector<scenc::SourceProblem> problems;
  auto records = scenc::parseScenarioSource(kBlock, problems);
  ASSERT_TRUE(problems.empty()) << problems[0].text;
  ASSERT_EQ(records.size(), 1u);
  std::string bytes = scenc::encodeCatalogue(records);
  ASSERT_EQ(bytes.size(), 168u);
  auto b = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])); };
  EXPECT_EQ(b(0) | (b(1) << 8), 1u);  // Number
  EXPECT_EQ(b(2), 42u);               // Key
  EXPECT_EQ(b(3), 2u);                // GameType
  EXPECT_EQ(b(4), 12u);               // Title length
  EXPECT_EQ(bytes.substr(5, 12), "PEARL HARBOR");
  EXPECT_EQ(b(41), 1u);
  EXPECT_EQ(b(42), 4u);
  EXPECT_EQ(b(72) | (b(73) << 8), 521u);  // MapNumber, little-endian
  EXPECT_EQ(b(74), 11u);
  EXPECT_EQ(b(80) | (b(81) << 8), 140u);
  EXPECT_EQ(b(82) | (b(83) << 8), 170u);
  EXPECT_EQ(b(84), 1u);
  EXPECT_EQ(b(87), 1u);
  EXPECT_EQ(b(90), 2u);  // Objective1 Type
  EXPECT_EQ(b(91), 5u);
  EXPECT_EQ(b(100), 22u);  // Objective1 Turns
  EXPECT_EQ(b(112), 7u);   // ShipName1 length
  EXPECT_EQ(bytes.substr(113, 7), "Arizona");
  EXPECT_EQ(b(144), 63u);
  EXPECT_EQ(b(146), 170u);
  EXPECT_EQ(b(147), 110u);
  EXPECT_EQ(b(148), 63u);
  EXPECT_EQ(b(149), 9u);
  EXPECT_EQ(b(150), 12u);
  EXPECT_EQ(b(151), 48u);
  EXPECT_EQ(b(154), 0u);  // third triple unused
  EXPECT_EQ(b(166), 4u);
}

struct BadSource {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string from, to;
  // A fragment of the expected message, not the whole text.
  const char* problem;
};

class ScenarioSourceErrors : public testing::TestWithParam<BadSource> {};

// One edit may raise several problems, so the fragment may turn up in whichever of them, in no
// fixed place.
TEST_P(ScenarioSourceErrors, AreReported) {
  const auto& c = GetParam();
  std::vector<scenc::SourceProblem> problems;
  scenc::parseScenarioSource(replaced(kBlock, c.from, c.to), problems);
  ASSERT_FALSE(problems.empty());
  bool found = false;
  for (const auto& p : problems) found = found || p.text.find(c.problem) != std::string::npos;
  EXPECT_TRUE(found) << problems[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioSourceErrors,
    testing::Values(BadSource{"MissingField", "  Region           11\n", "", "lacks the field Region"},
                    BadSource{"FieldTwice", "  Region           11\n", "  Region 11\n  Region 12\n", "given twice"},
                    BadSource{"UnknownField", "  Region           11\n", "  Region 11\n  Colour 3\n", "unknown field"},
                    BadSource{"KeyOutOfRange", "Key              42", "Key 300", "outside 1..255"},
                    BadSource{"NotANumber", "PlayerPP         140", "PlayerPP lots", "is not a number"},
                    BadSource{"UnquotedTitle", "\"PEARL HARBOR\"", "PEARL HARBOR", "double quotes"},
                    BadSource{"TitleTooLong", "\"PEARL HARBOR\"", "\"PEARL HARBOR AND THE HAWAIIAN ISLES\"",
                              "longer than 25"},
                    BadSource{"WrongNumbering", "record 1", "record 2", "numbered 1, 2"},
                    BadSource{"ObjectivePartOutOfOrder", "Type 2 Major 5 Victory 4", "Type 2 Victory 5 Major 4",
                              "expected 'Major'"},
                    BadSource{"ObjectiveType", "Type 2 Major 5", "Type 9 Major 5", "outside 0..6"},
                    BadSource{"FixedTripleShort", "63 9 12, 48 13 12", "63 9, 48 13 12", "class, column and row"},
                    BadSource{"NoEnd", "end\n", "", "has no 'end'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Parses the catalogue in the source tree afresh on every call, so tests share no records.
std::vector<game::ScenarioRecord> shipped() {
  std::ifstream in(std::string(KEELHAVEN_SOURCE_DIR) + "/data/scenarios.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<scenc::SourceProblem> problems;
  auto records = scenc::parseScenarioSource(ss.str(), problems);
  // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in a
  // function that returns one.
  EXPECT_TRUE(problems.empty());
  return records;
}

TEST(ShippedCatalogue, HoldsTheTitlesAndKinds) {
  auto r = shipped();
  ASSERT_EQ(r.size(), 72u);
  int missions = 0, matches = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    int n = static_cast<int>(i + 1);
    // Records 1 to 39 and 63 to 67 are missions, 47 and 48 are of type 3, the rest are matches: 39
    // + 5 = 44 missions and 72 - 44 - 2 = 26 matches, the totals checked below.
    int want = (n == 47 || n == 48) ? 3 : (n <= 39 || (n >= 63 && n <= 67)) ? 2 : 1;
    EXPECT_EQ(r[i].GameType, want) << "record " << n;
    // Ties the title to the type independently of the number ranges, so a free hunt moved to
    // another row is still caught.
    if (r[i].Title.str().find("FREE HUNT") != std::string::npos) {
      EXPECT_EQ(r[i].GameType, 1) << "record " << n;
    }
    missions += r[i].GameType == 2;
    matches += r[i].GameType == 1;
  }
  EXPECT_EQ(missions, 44);
  EXPECT_EQ(matches, 26);
  EXPECT_EQ(r[0].Title.str(), "PEARL HARBOR");
  // Records count from 1 and the vector from 0: index 46 is record 47.
  EXPECT_EQ(r[46].Title.str(), "USN STORMWAKE");
  EXPECT_EQ(r[71].Title.str(), "MIDWAY II");
}

struct TellingRow {
  int number, key, player, enemy, map, pp;
  // The parts of Objective1 in the order the source writes them.
  int type, major, victory, minor, cls, count, port, turns;
};

class ShippedRows : public testing::TestWithParam<TellingRow> {};

TEST_P(ShippedRows, MatchTheCatalogue) {
  const auto& t = GetParam();
  auto r = shipped();
  // The row gives the record number, one more than the index.
  const auto& s = r[static_cast<std::size_t>(t.number - 1)];
  EXPECT_EQ(s.Key, t.key);
  EXPECT_EQ(s.PlayerNation, t.player);
  EXPECT_EQ(s.EnemyNation, t.enemy);
  EXPECT_EQ(s.MapNumber, t.map);
  EXPECT_EQ(s.PlayerPP, t.pp);
  const auto& o = s.Objective1;
  EXPECT_EQ(o.Type, t.type);
  EXPECT_EQ(o.Major, t.major);
  EXPECT_EQ(o.Victory, t.victory);
  EXPECT_EQ(o.Minor, t.minor);
  EXPECT_EQ(o.Class, t.cls);
  EXPECT_EQ(o.Count, t.count);
  EXPECT_EQ(o.Port, t.port);
  EXPECT_EQ(o.Turns, t.turns);
}

// Values follow the field order of TellingRow: the first row reads as record 1, key 42, nation 1
// against 4, map 521, 140 points, then an objective of type 2 with 22 turns.
INSTANTIATE_TEST_SUITE_P(Telling, ShippedRows,
                         testing::Values(TellingRow{1, 42, 1, 4, 521, 140, 2, 5, 4, 3, 0, 0, 0, 22},
                                         TellingRow{3, 72, 1, 4, 550, 120, 3, 14, 18, 24, 73, 4, 0, 0},
                                         TellingRow{13, 52, 1, 4, 506, 450, 4, 10, 8, 6, 3, 8, 3, 26},
                                         TellingRow{24, 83, 4, 3, 361, 150, 3, 8, 10, 13, 66, 1, 0, 0},
                                         TellingRow{40, 97, 3, 4, 102, 2000, 5, 2, 40, 50, 0, 0, 0, 0}),
                         [](const auto& info) { return "Record" + std::to_string(info.param.number); });

TEST(ShippedCatalogue, TellingDetails) {
  auto r = shipped();
  const auto& ph = r[0];
  EXPECT_EQ(ph.AttackPeriod, 1);
  EXPECT_EQ(ph.ScatterFamily1, 170);
  EXPECT_EQ(ph.ScatterFamily2, 110);
  EXPECT_EQ(ph.FixedHeading, 4);
  int c63 = 0, c53 = 0, c73 = 0, c48 = 0;
  for (const auto& f : ph.FixedPositions) {
    // No slot of record 1 is left unused; the class counts below add up to the same six, 3 + 1 + 1
    // + 1.
    EXPECT_NE(f.Column, 0);
    c63 += f.Class == 63;
    c53 += f.Class == 53;
    c73 += f.Class == 73;
    c48 += f.Class == 48;
  }
  EXPECT_EQ(c63, 3);
  EXPECT_EQ(c53, 1);
  EXPECT_EQ(c73, 1);
  EXPECT_EQ(c48, 1);
  EXPECT_EQ(r[2].ShipClass1, 56);
  EXPECT_EQ(r[2].ShipClass2, 53);
  EXPECT_FALSE(r[2].ShipName1.empty());
  EXPECT_EQ(r[2].GarrisonStrength, 100);
  EXPECT_EQ(r[2].GarrisonKinds, 1);
  EXPECT_EQ(r[12].Restriction, 2);
  EXPECT_EQ(r[23].ShipClass1, 166);
  EXPECT_EQ(r[23].ShipClass2, 156);
  EXPECT_EQ(r[39].GarrisonStrength, 300);
  EXPECT_EQ(r[39].GarrisonKinds, 3);
  // The numbers are Keys, not record numbers: 42, 72 and 52 belong to records 1, 3 and 13, and 83
  // below to record 24. The closing 0 checks that the list stops there.
  std::vector<int> usn = {42, 72, 52, 46, 44, 62, 48, 56, 67, 32, 27, 102, 236, 20, 92, 0};
  std::vector<int> jap = {37, 95, 83, 54, 87, 58, 196, 22, 172, 35, 0};
  EXPECT_EQ(r[46].Key, 211);
  EXPECT_EQ(r[47].Key, 213);
  // Runs over the expected list, so slots behind the closing 0 are not compared.
  for (std::size_t i = 0; i < usn.size(); ++i) EXPECT_EQ(r[46].CampaignKeys[i], usn[i]) << i;
  for (std::size_t i = 0; i < jap.size(); ++i) EXPECT_EQ(r[47].CampaignKeys[i], jap[i]) << i;
}

}  // namespace
