// Name files and the naming of new units.
#include <gtest/gtest.h>

#include <set>

#include "game/game_state.h"
#include "setup/naming.h"
#include "test_support.h"

namespace {

// Lays out one line of a name file: the class in four right-aligned columns, then each name padded
// with blanks to sixteen. Class 43 with five names gives 4 + 80 = 84 characters. A name may have
// sixteen characters at most, since 16 - n.size() is unsigned and would wrap to a huge count.
std::string nameLine(int cls, const std::vector<std::string>& names) {
  char field[8];
  std::snprintf(field, sizeof field, "%4d", cls);
  std::string line = field;
  for (const auto& n : names) line += n + std::string(16 - n.size(), ' ');
  return line;
}

std::vector<std::string> five(const std::string& stem) {
  std::vector<std::string> v;
  for (int i = 1; i <= 5; ++i) v.push_back(stem + std::to_string(i));
  return v;
}

TEST(NameFile, ListsOfTenFifteenAndTwenty) {
  const std::string text = "  43 Destroyer\n" + nameLine(43, five("A")) + "\n" + nameLine(43, five("B")) + "\n" +
                           nameLine(43, five("C")) + "\n" + "  46 Heavy Destroyer\n" + nameLine(46, five("D")) + "\n" +
                           nameLine(46, five("E")) + "\n" + nameLine(7, five("X")) + "\n" + nameLine(46, five("F")) +
                           "\n" + "  53 Cruiser\n" + nameLine(53, five("G")) + "\n" + nameLine(53, five("H")) +
                           "\n  56 Heavy Cruiser\n";
  // 43: the third line carries its number, the fourth does not.
  auto d = setup::parseNameList(text, 43);
  ASSERT_EQ(d.size(), 15u);
  EXPECT_EQ(d[0], "A1              ");
  EXPECT_EQ(d[14], "C5              ");
  // 46: the fourth line is marked though the third is not: twenty names.
  auto h = setup::parseNameList(text, 46);
  ASSERT_EQ(h.size(), 20u);
  EXPECT_EQ(h[10], "X1              ");
  EXPECT_EQ(h[19], "F5              ");
  // 53: ten names, then the next class's line.
  auto c = setup::parseNameList(text, 53);
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[9], "H5              ");
  // A class the file lacks has no list.
  EXPECT_TRUE(setup::parseNameList(text, 63).empty());
}

TEST(NameFile, ShortLinesAndTheEndOfTheFileGiveBlankNames) {
  // The carriage returns must not end up in a name: "Alpha" fills slot 0, and the four slots left
  // on its line and the five of the absent second line are blanks.
  const std::string text = "  20 Corvette\r\n  20Alpha\r\n";
  auto v = setup::parseNameList(text, 20);
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0], "Alpha           ");
  EXPECT_EQ(v[1], std::string(16, ' '));
  EXPECT_EQ(v[9], std::string(16, ' '));
}

TEST(NameFile, ClassesThatShareAList) {
  const std::pair<int, int> cases[] = {{18, 16}, {48, 46}, {51, 50}, {52, 50}, {54, 53}, {58, 56}, {60, 63},
                                       {68, 66}, {71, 70}, {72, 70}, {74, 73}, {78, 20}, {81, 80}, {82, 83},
                                       {84, 83}, {87, 86}, {88, 86}, {90, 93}, {96, 93}, {43, 43}, {63, 63}};
  for (auto [cls, key] : cases) EXPECT_EQ(setup::nameKey(cls), key) << cls;
  EXPECT_EQ(setup::nameFilePath(1), "\\BAZE\\IME\\F30_NUSA.TXT");
  EXPECT_EQ(setup::nameFilePath(4), "\\BAZE\\IME\\F30_NJAP.TXT");
  EXPECT_EQ(setup::nameFilePath(5), "");
}

// Both sides get the same nation, so units 600xx and 602xx draw on the same lists and only the
// side can keep their names apart.
game::GameState namingState() {
  game::GameState gs = test::fixtureState();
  gs.PlayerNation = game::UnitedStates;
  gs.EnemyNation = game::UnitedStates;
  return gs;
}

void addUnit(game::GameState& gs, int n, int cls) {
  gs.unit(n).ALIVE = 1;
  gs.unit(n).TIP = static_cast<std::uint8_t>(cls);
}

std::string trimmed(const game::UnitRecord& u) {
  std::string s = u.IME.str();
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(NameUnit, NoDuplicateWhileTheListLastsThenM) {
  // Names are drawn at random, so a single seed could miss a repeat by luck.
  for (int seed = 1; seed <= 20; ++seed) {
    game::GameState gs = namingState();
    gs.rng.seed(static_cast<std::uint64_t>(seed));
    std::set<std::string> seen;
    // The fixture's list for class 63 holds ten names; class 60 shares it.
    for (int i = 1; i <= 10; ++i) {
      // Odd i gives class 63 and even i class 60: five units of each must share the ten names
      // without a repeat.
      addUnit(gs, 60000 + i, i % 2 ? 63 : 60);
      setup::NameUnit(gs, 60000 + i);
      const std::string name = trimmed(gs.unit(60000 + i));
      EXPECT_EQ(name.rfind("M-", 0), std::string::npos) << name;
      EXPECT_TRUE(seen.insert(name).second) << "seed " << seed << " repeats " << name;
    }
    // All ten names are held by living ships now, so the eleventh gets the fallback.
    addUnit(gs, 60011, 63);
    setup::NameUnit(gs, 60011);
    const std::string last = gs.unit(60011).IME.str();
    // Must stop the test on failure, as stoi below would throw on a list name.
    ASSERT_EQ(last.rfind("M-", 0), 0u) << last;
    const int number = std::stoi(last.substr(2));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 998);
  }
}

TEST(NameUnit, OnlyLivingUnitsOfTheSameSideHoldNames) {
  game::GameState gs = namingState();
  // All ten names on the computer's side, and one of them on a sunk player ship.
  for (int i = 1; i <= 10; ++i) {
    // If the computer's ships counted, the player's ships would find the list used up and get "M-"
    // names.
    addUnit(gs, 60200 + i, 63);
    setup::NameUnit(gs, 60200 + i);
  }
  for (int i = 1; i <= 9; ++i) {
    addUnit(gs, 60000 + i, 63);
    setup::NameUnit(gs, 60000 + i);
  }
  gs.unit(60001).ALIVE = 0;
  const std::string freed = trimmed(gs.unit(60001));
  addUnit(gs, 60010, 63);
  setup::NameUnit(gs, 60010);
  addUnit(gs, 60011, 63);
  setup::NameUnit(gs, 60011);
  // The tenth list name and the sunk ship's name are both free again.
  std::set<std::string> got{trimmed(gs.unit(60010)), trimmed(gs.unit(60011))};
  // Two names are free for two new ships, so the freed one must turn up on one of them, whichever
  // is drawn first.
  EXPECT_EQ(got.count(freed), 1u);
  for (const auto& n : got) EXPECT_EQ(n.rfind("M-", 0), std::string::npos);
}

TEST(NameUnit, WithoutListOrFileTheNameIsMAndANumber) {
  game::GameState gs = namingState();
  addUnit(gs, 60001, 90);  // no auxiliary names in the fixture
  setup::NameUnit(gs, 60001);
  EXPECT_EQ(gs.unit(60001).IME.str().rfind("M-", 0), 0u);
  // Class 63 has a list under the United States, so here the nation alone causes the fallback.
  gs.PlayerNation = 0;
  addUnit(gs, 60002, 63);
  setup::NameUnit(gs, 60002);
  EXPECT_EQ(gs.unit(60002).IME.str().rfind("M-", 0), 0u);
}

TEST(NameUnit, KeepsFifteenCharactersOfTheListName) {
  test::TempData data;
  data.writeFile("BAZE/IME/F30_NGER.TXT", "  43 Destroyer\n" +
                                              nameLine(43, {"SIXTEEN LETTERS!", "SIXTEEN LETTERS!", "SIXTEEN LETTERS!",
                                                            "SIXTEEN LETTERS!", "SIXTEEN LETTERS!"}) +
                                              "\n" + nameLine(43, five("Z")) + "\n");
  game::GameState gs = data.state();
  gs.EnemyNation = game::Germany;
  addUnit(gs, 60201, 43);
  gs.rng.seed(3);
  setup::NameUnit(gs, 60201);
  const std::string name = gs.unit(60201).IME.str();
  EXPECT_EQ(name.size(), 15u);
  EXPECT_TRUE(name == "SIXTEEN LETTERS" || name.rfind("Z", 0) == 0) << name;
}

TEST(NameUnit, AChangedNameFileIsReadAgain) {
  test::TempData data;
  game::GameState gs = data.state();
  gs.EnemyNation = game::Germany;
  // nameLine pads both stems to the same width, so the two files have equal length and a check of
  // the size alone would not notice the change.
  for (const char* stem : {"Old", "Newer"}) {
    data.writeFile("BAZE/IME/F30_NGER.TXT",
                   "  43 Destroyer\n" + nameLine(43, five(stem)) + "\n" + nameLine(43, five(stem)) + "\n");
    addUnit(gs, 60201, 43);
    setup::NameUnit(gs, 60201);
    EXPECT_EQ(gs.unit(60201).IME.str().rfind(stem, 0), 0u) << gs.unit(60201).IME.str();
    gs.unit(60201).ALIVE = 0;
  }
}

}  // namespace
