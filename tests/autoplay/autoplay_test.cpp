// The scripted player against the computer on the setup test folder: whole
// missions and a campaign to their end, the turn limit, and a broken game
// state reported with its turn.
#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"

namespace {

// A state built anew for each game, so nothing carries over from one to the next; the comparison
// of two games with one seed depends on that.
struct Fresh {
  game::GameState gs;
  Fresh() {
    gs.paths.setRoot(KEELHAVEN_SETUP_DATA);
    game::FillCatalogue();
    game::ResetMission(gs);
    game::ResetGame(gs);
  }
};

mission::AutoplayResult play(int record, int difficulty, std::uint64_t seed,
                             std::vector<mission::AutoplayTurn>* turns = nullptr, int maxTurns = 0) {
  Fresh f;
  mission::AutoplayOptions o;
  o.record = record;
  o.difficulty = difficulty;
  o.seed = seed;
  o.maxTurns = maxTurns;
  if (turns) o.onTurn = [turns](const mission::AutoplayTurn& t) { turns->push_back(t); };
  return mission::Autoplay(f.gs, o);
}

TEST(Autoplay, EveryRecordEndsAtEveryDifficultyWithoutAFault) {
  for (int record = 1; record <= 4; ++record)
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
      for (std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("record " + std::to_string(record) + " difficulty " + std::to_string(difficulty) + " seed " +
                     std::to_string(seed));
        const mission::AutoplayResult r = play(record, difficulty, seed);
        EXPECT_TRUE(r.ok) << r.failure;
        ASSERT_FALSE(r.missions.empty());
        // For a campaign this is the last mission played; the earlier ones are not looked at here.
        const mission::AutoplayMission& m = r.missions.back();
        EXPECT_GE(m.turns, 1);
        EXPECT_GE(m.rank, 16);
        EXPECT_LE(m.rank, 28);
      }
}

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
  std::vector<mission::AutoplayTurn> a, b;
  const mission::AutoplayResult ra = play(1, 2, 7, &a);
  const mission::AutoplayResult rb = play(1, 2, 7, &b);
  ASSERT_TRUE(ra.ok && rb.ok);
  EXPECT_EQ(ra.actions, rb.actions);
  // The loop indexes b by the length of a, so the lengths must agree first.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].playerAlive, b[i].playerAlive);
    EXPECT_EQ(a[i].enemyAlive, b[i].enemyAlive);
    EXPECT_EQ(a[i].score, b[i].score);
  }
  EXPECT_EQ(ra.missions.back().score, rb.missions.back().score);
}

TEST(Autoplay, OneLinePerTurnCountsTheSidesAndTheFight) {
  std::vector<mission::AutoplayTurn> turns;
  const mission::AutoplayResult r = play(1, 2, 1, &turns);
  ASSERT_TRUE(r.ok) << r.failure;
  ASSERT_FALSE(turns.empty());
  // Turn numbers start at 1 and have no gaps: entry 0 is turn 1, and the last entry must agree
  // with the mission's own count.
  for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i].turn, static_cast<int>(i) + 1);
  EXPECT_EQ(turns.back().turn, r.missions.back().turns);
  // The player shoots: enemy units go down and the score grows.
  EXPECT_GT(turns.back().enemyLosses, 0);
  EXPECT_GT(turns.back().score, 0);
}

TEST(Autoplay, TheTurnLimitEndsTheMissionFromTheHeadquarters) {
  const mission::AutoplayResult r = play(3, 2, 1, nullptr, 2);
  ASSERT_TRUE(r.ok) << r.failure;
  ASSERT_EQ(r.missions.size(), 1u);
  EXPECT_EQ(r.missions[0].result, game::Aborted);
  // One more than the limit: with a limit of 2 the mission is broken off when the count stands at
  // 3.
  EXPECT_EQ(r.missions[0].turns, 3);
  EXPECT_NE(r.missions[0].note.find("turn limit 2"), std::string::npos);
}

TEST(Autoplay, ACampaignPlaysItsMissionsInOrder) {
  Fresh f;
  mission::AutoplayOptions o;
  o.record = 4;
  o.seed = 1;
  const mission::AutoplayResult r = mission::Autoplay(f.gs, o);
  ASSERT_TRUE(r.ok) << r.failure;
  EXPECT_TRUE(r.campaign);
  // The campaign lists keys 10 and 12: records 1 and 2 of the folder.
  const std::vector<int> order{1, 2};
  ASSERT_GE(r.missions.size(), 1u);
  // A defeat in the first mission ends the campaign early, so one mission is as valid as two.
  ASSERT_LE(r.missions.size(), order.size());
  for (std::size_t i = 0; i < r.missions.size(); ++i) {
    EXPECT_EQ(r.missions[i].mission, static_cast<int>(i) + 1);
    EXPECT_EQ(r.missions[i].record, order[i]);
    // Another mission follows only a victory, so each one before the last must have at least a
    // minor victory. The last may have ended in any way.
    if (i + 1 < r.missions.size()) {
      EXPECT_GE(r.missions[i].result, game::MinorVictory);
    }
  }
  // Over after a defeat or after the last mission: then it has its final rank.
  EXPECT_GE(r.campaignRank, 1);
  EXPECT_LE(r.campaignRank, 28);
}

TEST(Autoplay, ABrokenGameStateFailsWithItsTurn) {
  Fresh f;
  mission::AutoplayOptions o;
  o.record = 1;
  o.seed = 1;
  // The callback changes the state while the game is running. It holds f by reference, so f has to
  // outlive the Autoplay call.
  o.onProgress = [&f](int, int turn) {
    // A living player unit's cell loses its number in turn 2.
    if (turn != 2) return;
    for (int n = game::kFirstUnit; n <= game::kPlayerBase + f.gs.BrBROD; ++n) {
      game::UnitRecord& u = f.gs.unit(n);
      // Looks for a unit that stands on the map: X 0 means no cell, and planes are passed over.
      if (u.ALIVE && u.X != 0 && !game::isPlane(u.TIP)) {
        // Puts the background back into the cell but leaves the unit's X and Y as they are. Unit
        // and map now disagree, which the invariant check has to report in this same turn. One
        // such unit is enough.
        f.gs.cell(u.X, u.Y) = u.POZADINA;
        return;
      }
    }
  };
  const mission::AutoplayResult r = mission::Autoplay(f.gs, o);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.failedTurn, 2);
  EXPECT_EQ(r.failedRecord, 1);
  EXPECT_NE(r.failure.find("invariant violated"), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("turn 2"), std::string::npos) << r.failure;
}

TEST(Autoplay, TheStateGetsItsOpponentBackAfterAGame) {
  Fresh f;
  mission::AutoplayOptions o;
  o.record = 2;
  o.maxTurns = 1;
  (void)mission::Autoplay(f.gs, o);
  // The state lives on after the call, so it must not keep a pointer to the opponent that played
  // this game, even when the turn limit ended it.
  EXPECT_EQ(f.gs.opponent, nullptr);
}

}  // namespace
