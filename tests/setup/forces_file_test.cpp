// The forces file: finding a block by the first number of its line, and
// reading its 81 numbers across lines.
#include <gtest/gtest.h>

#include "game/forces_file.h"
#include "game/scenario.h"
#include "test_support.h"

namespace {

TEST(Forces, ABlockMaySpreadOverSeveralLines) {
  const std::string text =
      "42 the player's block\n"
      "0 63 3\n 53 1\n"
      "48 2 0 0 80\n4 0 0\n"
      "0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0\n"
      "0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0\n"
      "0 0 0 0\n";
  game::ForcesBlock b = game::parseForces(text, 42);
  ASSERT_TRUE(b.found);
  EXPECT_EQ(b.groups[0].class1, 63);
  EXPECT_EQ(b.groups[0].count1, 3);
  EXPECT_EQ(b.groups[0].class2, 53);
  EXPECT_EQ(b.groups[0].count2, 1);
  EXPECT_EQ(b.groups[1].class1, 48);
  EXPECT_EQ(b.groups[1].count1, 2);
  EXPECT_EQ(b.groups[2].class1, 80);
  EXPECT_EQ(b.groups[2].count1, 4);
  EXPECT_TRUE(b.groups[19].empty());
}

TEST(Forces, LinesAreToldByTheirFirstNumberOnly) {
  // Block 43's data line "43 ..." would be taken for block 43 itself if it
  // came first; here the real block 43 comes later and a data line of block
  // 42 starts with 44, so block 44 is found there.
  std::string zeros;
  for (int i = 0; i < 76; ++i) zeros += "0 ";
  const std::string text = "42 x 43 y\n0\n44 1 0 0\n" + zeros + "\n43\n0 20 2 0 0\n" + zeros + "\n";
  EXPECT_TRUE(game::parseForces(text, 42).found);
  game::ForcesBlock b43 = game::parseForces(text, 43);
  ASSERT_TRUE(b43.found);
  EXPECT_EQ(b43.groups[0].class1, 20);
  game::ForcesBlock b44 = game::parseForces(text, 44);
  ASSERT_TRUE(b44.found);  // the rest of that data line is skipped
  EXPECT_EQ(b44.groups[0].class1, 0);
}

TEST(Forces, AMissingBlockGivesNoUnitsAndABrokenOneIsAnError) {
  EXPECT_FALSE(game::parseForces("10\n0 1 2 3\n", 12).found);
  EXPECT_FALSE(game::parseForces("", 12).found);
  EXPECT_THROW(game::parseForces("12\n0 63 1 0 0\n", 12), game::DataFileError);
  EXPECT_THROW(game::parseForces("12\n0 63 one 0 0\n", 12), game::DataFileError);
}

TEST(Forces, EmptyGroupIgnoresItsSecondPart) {
  game::ForceGroup g{0, 0, 43, 2};
  EXPECT_TRUE(g.empty());
}

TEST(Forces, ReadsTheFileForKeyAndSide) {
  game::GameState gs = test::fixtureState();
  game::ForcesBlock player = game::ReadForces(gs, 10, 0);
  game::ForcesBlock computer = game::ReadForces(gs, 10, 1);
  ASSERT_TRUE(player.found);
  ASSERT_TRUE(computer.found);
  EXPECT_EQ(player.groups[0].class1, 63);
  EXPECT_EQ(computer.groups[0].class1, 73);
  EXPECT_EQ(computer.groups[5].class2, 26);
  EXPECT_FALSE(game::ReadForces(gs, 30, 0).found);

  test::TempData empty;
  game::GameState none = empty.state();
  EXPECT_THROW(game::ReadForces(none, 10, 0), game::DataFileError);
}

}  // namespace
