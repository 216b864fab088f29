// A game started in a long-running program equals the same game started in a
// fresh one: the selection's previews of other rows and the games played
// before leave nothing behind, so its replay (played back from a fresh
// state) follows it from the first turn.
#include <gtest/gtest.h>

#include "engine/awards.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/scenario_record.h"
#include "game/state_digest.h"
#include "mission/autoplayer.h"
#include "mission/mission.h"
#include "setup/scenario_selection.h"
#include "mission_world.h"

namespace {

// The selection loads each row's map as the player looks at it; the mission
// then set up is the last row's, as if no other had been looked at.
TEST(FreshStart, RowsLookedAtBeforeLeaveNoZonesBehind) {
  struct Case {
    std::vector<int> lookedAt;
    int chosen;
  };
  // Rows of one list (single missions), maps with more zones looked at
  // first (zone 26 and the port links of the higher zones stayed behind).
  const Case cases[] = {{{1}, 12}, {{2, 1}, 12}, {{31, 2}, 12}, {{1, 31}, 2}, {{12}, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE("chosen " + std::to_string(c.chosen));
    auto gs = missiontest::fresh(KEELHAVEN_DATA_DIR);
    const game::ScenarioRecord chosen = game::readScenarioRecord(gs->paths, c.chosen);
    setup::chooseRecord(*gs, c.lookedAt.front(), 1, 0);
    for (int r : c.lookedAt) setup::selectScenarioRow(*gs, game::listRow(game::readScenarioRecord(gs->paths, r)));
    setup::selectScenarioRow(*gs, game::listRow(chosen));
    gs->DifficultyLevel = 1;
    const mission::Outcome o = mission::setUp(*gs, 77);
    ASSERT_TRUE(o.ok) << o.problem;
    // The same row chosen in a fresh program, nothing looked at before.
    auto fresh = missiontest::fresh(KEELHAVEN_DATA_DIR);
    setup::chooseRecord(*fresh, c.chosen, 1, 0);
    ASSERT_TRUE(mission::setUp(*fresh, 77).ok);
    EXPECT_EQ(game::StateDigestText(*gs), game::StateDigestText(*fresh));
  }
}

// A whole game played first, then another chosen as the window does it (the
// menu, the selection's row, the briefing's setup): the second equals a first game.
TEST(FreshStart, AGamePlayedBeforeLeavesNothingBehind) {
  auto gs = missiontest::fresh(KEELHAVEN_DATA_DIR);
  mission::AutoplayOptions o;
  o.record = 1;
  o.difficulty = 1;
  o.seed = 5;
  ASSERT_TRUE(mission::Autoplay(*gs, o).ok);
  mission::end(*gs);
  gs->MissionOver = 0;
  gs->TIP_IGRE = game::SingleMission;
  gs->DifficultyLevel = 1;
  setup::selectScenarioRow(*gs, game::listRow(game::readScenarioRecord(gs->paths, 12)));
  ASSERT_TRUE(mission::setUp(*gs, 77).ok);
  auto fresh = missiontest::fresh(KEELHAVEN_DATA_DIR);
  setup::chooseRecord(*fresh, 12, 1, 0);
  ASSERT_TRUE(mission::setUp(*fresh, 77).ok);
  EXPECT_EQ(game::StateDigestText(*gs), game::StateDigestText(*fresh));
}

}  // namespace
