// keelhaven-tool's exit status for a failed autoplay or replay, from the
// words of its failure: the rows of the one table that need a game to fail.
#include <gtest/gtest.h>

#include "command.h"

namespace {

struct Case {
  const char* failure;
  int status;
};

TEST(FailureStatus, EachFailureGetsItsRowOfTheTable) {
  const Case cases[] = {
      {"invariant violated after move unit 60003 at 10,12 in turn 3: unit 60001 has heading 9, which is none of 0..7",
       game::kExitRefused},
      {"refused: the scenario catalogue has no record 250 (PEARL HARBOR)", game::kExitRefused},
      {"data: Scenario 3 (MIDWAY) cannot be played: its map 9 cannot be read.", game::kExitDataFile},
      {"the player phase of turn 7 does not end", game::kExitStalled},
      {"turn 2: the game parts from the recorded one (digest 1 in turn 2, recorded 2)", game::kExitFailure},
      {"turn 4, line 17: the rules refuse the order move unit 60003 at 200,5 (off the map)", game::kExitFailure},
      {"the mission did not end by its last turn 40", game::kExitFailure},
  };
  for (const Case& c : cases) EXPECT_EQ(tool::replayFailureStatus(c.failure), c.status) << c.failure;
}

}  // namespace
