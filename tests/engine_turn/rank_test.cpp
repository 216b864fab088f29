#include <gtest/gtest.h>

#include "engine/rank.h"
#include "turn_fixture.h"

namespace {

TEST(Rank, FilePathNamesTheNation) { EXPECT_EQ(engine::rankFilePath(3), "\\BAZE\\RANK\\3RANK.TXT"); }

struct TitleCase {
  int rank;
  std::string title;
};
class RankTitles : public ::testing::TestWithParam<TitleCase> {};

// The fixture's file is written in lower case; the path is matched without case.
TEST_P(RankTitles, SkipSixCharactersAfterTheNumberAndTrim) {
  turn_test::Mission m;
  m.gs.paths.setRoot(ENGINE_TURN_DATA);
  EXPECT_EQ(engine::RankTitle(m.gs, 2, GetParam().rank), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Lines, RankTitles,
                         ::testing::Values(
                             // At most 23 characters of title.
                             TitleCase{1, "FLEET ADMIRAL OF THE WE"}, TitleCase{2, "ADMIRAL"},
                             // The six characters after the number are skipped whatever they are.
                             TitleCase{16, "LIEUTENANT COMMANDER"}, TitleCase{17, "LIEUTENANT"},
                             TitleCase{28, "MIDSHIPMAN"},
                             // No line for the rank: an empty title.
                             TitleCase{20, ""}));

TEST(Rank, MissingFileOrNationGivesAnEmptyTitle) {
  turn_test::Mission m;
  m.gs.paths.setRoot(ENGINE_TURN_DATA);
  EXPECT_EQ(engine::RankTitle(m.gs, 1, 16), "");
  EXPECT_EQ(engine::RankTitle(m.gs, 0, 16), "");
  EXPECT_EQ(engine::RankTitle(m.gs, 7, 16), "");
}

TEST(Rank, NumberMustMatchWhole) {
  EXPECT_EQ(engine::rankTitleInText("12      TWELVE\n1       ONE\n", 1), "ONE");
  EXPECT_EQ(engine::rankTitleInText("12      TWELVE\n", 2), "");
  EXPECT_EQ(engine::rankTitleInText("3", 3), "");
}

}  // namespace
