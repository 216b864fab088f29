#include <gtest/gtest.h>

#include <filesystem>

#include "engine/awards.h"
#include "game/scenario.h"
#include "turn_fixture.h"

namespace {

using turn_test::Mission;

// A half goes to the even neighbour, so 10.5 falls to 10 while 3.5 rises to 4. Other fractions
// round to the nearest, as 49.54 does to 50.
TEST(Awards, RoundsHalvesToEven) {
  EXPECT_EQ(engine::roundHalfEven(10.5L), 10);
  EXPECT_EQ(engine::roundHalfEven(3.5L), 4);
  // The sign does not change the rule: -17.5 lies between -18 and -17, and -18 is the even one.
  EXPECT_EQ(engine::roundHalfEven(-17.5L), -18);
  EXPECT_EQ(engine::roundHalfEven(49.54L), 50);
}

// The points and score fields are changes, not totals; the test adds them to its starting 100 and
// 10. A cls of 0 goes with the events whose rows name no price.
struct AwardCase {
  int event;
  int cls;
  int objectiveType;
  int points;
  int score;
};
class AwardEvents : public ::testing::TestWithParam<AwardCase> {};

TEST_P(AwardEvents, ChangePointsAndScore) {
  Mission m;
  const AwardCase& c = GetParam();
  m.gs.scenario.Objective1.Type = static_cast<std::uint8_t>(c.objectiveType);
  m.gs.PARE_JA = 100;
  m.gs.SCORE = 10;
  engine::Award(m.gs, c.event, c.cls);
  EXPECT_EQ(m.gs.PARE_JA, 100 + c.points);
  EXPECT_EQ(m.gs.SCORE, 10 + c.score);
  // The exact list also proves that the points display is refreshed once per award, with the new
  // total rather than the change.
  EXPECT_EQ(m.fe.only("pp "), std::vector<std::string>{"pp PP:" + std::to_string(100 + c.points)});
}

INSTANTIATE_TEST_SUITE_P(Events, AwardEvents,
                         ::testing::Values(AwardCase{10, 0, 1, 30, 0}, AwardCase{20, 0, 1, 15, 8},
                                           // Price 75: 10.5 points and 7.5 score, both to even.
                                           AwardCase{30, 50, 1, 10, 8},
                                           // No score for kills when every enemy unit is to be destroyed.
                                           AwardCase{30, 50, 5, 10, 0},
                                           // Price 125 lost: 17.5 rounds to 18.
                                           AwardCase{40, 70, 1, -18, 0}, AwardCase{50, 0, 4, 20, 0}));

// A loss costs 14 percent of the price: 165 gives 23.1, rounded to 23, and 5 - 23 is -18. The
// total is not held at zero here; only the record of a campaign mission does that.
TEST(Awards, PointsMayGoNegative) {
  Mission m;
  m.gs.PARE_JA = 5;
  engine::Award(m.gs, engine::kAwardLoss, 78);  // price 165: 23.1
  EXPECT_EQ(m.gs.PARE_JA, -18);
}

// The names turns and turn are easily confused: turns is the limit stored in the objective, turn
// is the current turn number. Results run from 0 for a defeat to 3 for a major victory, with 100
// for an aborted mission, and level 2 adds no bonus of its own.
struct BonusCase {
  int type, major, victory, minor, turns, turn, result, level, scoreBefore, scoreAfter;
};
class EndBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(EndBonus, PaysResultTimeAndDifficulty) {
  Mission m;
  const BonusCase& c = GetParam();
  game::Objective& o = m.gs.scenario.Objective1;
  o.Type = static_cast<std::uint8_t>(c.type);
  o.Major = static_cast<std::uint8_t>(c.major);
  o.Victory = static_cast<std::uint8_t>(c.victory);
  o.Minor = static_cast<std::uint8_t>(c.minor);
  o.Turns = static_cast<std::uint8_t>(c.turns);
  // The time bonus is the limit belonging to the result minus this turn number. A minor victory in
  // turn 20 with Minor 24 has 4 turns left, so it pays 100 + 4 x 25 = 200.
  m.gs.GVREME = static_cast<std::uint16_t>(c.turn);
  m.gs.MissionResult = static_cast<std::uint8_t>(c.result);
  m.gs.DifficultyLevel = static_cast<std::uint8_t>(c.level);
  m.gs.SCORE = static_cast<std::uint16_t>(c.scoreBefore);
  engine::Award(m.gs, engine::kAwardEndOfMission, 0);
  EXPECT_EQ(m.gs.SCORE, c.scoreAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndBonus,
    ::testing::Values(
        // Conquest won in turn 8 with Major 10 by an ADMIRAL: 500 + 2 x 25 + 50.
        BonusCase{1, 10, 14, 20, 0, 8, 3, 3, 0, 600},
        // A CADET keeps 30 after a defeat, and 80 becomes 30.
        BonusCase{1, 10, 14, 20, 0, 21, 0, 1, 30, 30}, BonusCase{1, 10, 14, 20, 0, 21, 0, 1, 80, 30},
        // A CADET pays 50 from a SCORE of exactly 50 on: 50 gives 0, 49 stays, 51 gives 1.
        BonusCase{1, 10, 14, 20, 0, 21, 0, 1, 50, 0}, BonusCase{1, 10, 14, 20, 0, 21, 0, 1, 49, 49},
        BonusCase{1, 10, 14, 20, 0, 21, 0, 1, 51, 1},
        // An ADMIRAL's defeat or aborted mission still gains 50.
        BonusCase{1, 10, 14, 20, 0, 21, 0, 3, 0, 50}, BonusCase{2, 5, 4, 3, 22, 9, 100, 3, 7, 57},
        // Minor victory counts from Minor, victory from Victory.
        BonusCase{3, 14, 18, 24, 0, 20, 1, 2, 0, 100 + 4 * 25}, BonusCase{5, 2, 40, 50, 0, 35, 2, 2, 0, 300 + 5 * 25},
        // Defending ports counts the turns left from Turns.
        BonusCase{2, 5, 4, 3, 22, 22, 2, 2, 0, 300},
        // With Major 47 or more each turn left is worth 1, with 46 it is worth 25.
        BonusCase{5, 47, 60, 70, 0, 40, 3, 2, 0, 500 + 7}, BonusCase{5, 46, 60, 70, 0, 40, 3, 2, 0, 500 + 6 * 25},
        // The turns left are a byte: 2 - 3 is 255.
        BonusCase{5, 2, 40, 50, 0, 3, 3, 2, 0, 500 + 255 * 25},
        // SCORE is 16 bits and wraps.
        BonusCase{1, 10, 14, 20, 0, 10, 3, 2, 65500, (65500 + 500) % 65536}));

// The ports differ in owner and kind so that only the first three may count towards the maximum. A
// test that changes these ports or PCVALUE also moves the rank thresholds built on 644.
struct Mission644 : Mission {
  Mission644() {
    gs.scenario.Objective1.Type = 1;
    gs.PCVALUE = 1000;
    for (int i = 0; i < 3; ++i) addPort(2 + 2 * i, 2, 2, 2);
    addPort(10, 2, 2, 1);  // an enemy major port
    addPort(12, 2, 1, 2);  // the player's own port
  }
};

// Objective type 5 gives no score for kills, which lowers the reachable maximum by 70, from 644 to
// 574.
TEST(Awards, MaximumScoreCountsEnemyPlainPortsAndEnemyValue) {
  Mission644 m;
  // A port taken since still counts: the first owner decides.
  m.gs.ports[1].Owner = 1;
  EXPECT_EQ(engine::MaximumScore(m.gs), 644);
  m.gs.scenario.Objective1.Type = 5;
  EXPECT_EQ(engine::MaximumScore(m.gs), 574);
  // Working out the maximum has a side effect: PCVALUE, set to 1000 by the fixture, is 0
  // afterwards. A test that needs the enemy value must set it before the calculation.
  EXPECT_EQ(m.gs.PCVALUE, 0);
}

struct RankCase {
  int score;
  int rank;
};
class MissionRank : public ::testing::TestWithParam<RankCase> {};

// The thresholds of a 644 mission run 50, 99, 149 ... 545, 594.
TEST_P(MissionRank, FromTheThirteenthsOfTheMaximum) {
  // A fresh state for each score matters because the maximum is worked out from PCVALUE, which
  // does not survive the calculation.
  Mission644 m;
  m.gs.SCORE = static_cast<std::uint16_t>(GetParam().score);
  EXPECT_EQ(engine::MissionRankNumber(m.gs), GetParam().rank);
}

// Thirteen ranks, 16 to 28, share the maximum in steps of 644 / 13 = 49.54, rounded. Twelve steps
// make 594.46, so 594 reaches rank 16 and 593 stays at 17; one step makes 50, so 49 is still rank
// 28. The cases sit on both sides of a threshold to catch an off-by-one.
INSTANTIATE_TEST_SUITE_P(Scores, MissionRank,
                         ::testing::Values(RankCase{600, 16}, RankCase{594, 16}, RankCase{593, 17}, RankCase{49, 28},
                                           RankCase{50, 27}, RankCase{0, 28}, RankCase{99, 26}));

// Only the maxima of missions with a result above 0 are added, 600 + 800 = 1400, and 28 ranks
// divide that into steps of 50. The running CampaignScore is compared with the steps, not the sum
// of the single scores, which is only 900 here.
TEST(Awards, CampaignRankFromTheFinishedMissionsMaxima) {
  Mission m;
  auto& results = m.gs.campaign.CampaignResults;
  results[1] = {2, 0, 400, 600};
  results[2] = {3, 0, 500, 800};
  results[3] = {0, 0, 0, 5000};  // a lost mission's maximum does not count
  // S = 1400: U(27) = 1350, U(1) = 50.
  m.gs.campaign.CampaignScore = 1350;
  EXPECT_EQ(engine::CampaignRankNumber(m.gs), 1);
  m.gs.campaign.CampaignScore = 1349;
  EXPECT_EQ(engine::CampaignRankNumber(m.gs), 2);
  m.gs.campaign.CampaignScore = 49;
  EXPECT_EQ(engine::CampaignRankNumber(m.gs), 28);
}

// The sum runs over all 16 entries: the last one counts like the first.
TEST(Awards, CampaignRankCountsTheSixteenthEntry) {
  Mission m;
  m.gs.campaign.CampaignResults[16] = {2, 0, 1350, 1400};
  m.gs.campaign.CampaignScore = 1350;
  EXPECT_EQ(engine::CampaignRankNumber(m.gs), 1);
  m.gs.campaign.CampaignScore = 1349;
  EXPECT_EQ(engine::CampaignRankNumber(m.gs), 2);
}

// With no mission won the sum of the maxima is 0 and so is every threshold;
// the formula taken as it stands would then give the best rank (1) to a
// campaign of defeats. Such a campaign gets the lowest rank, 28.
TEST(Awards, ACampaignWithoutAWonMissionTakesTheLowestRank) {
  Mission m;
  auto& results = m.gs.campaign.CampaignResults;
  results[1] = {0, 0, 120, 600};
  results[2] = {0, 0, 80, 700};
  for (int score : {0, 200, 5000}) {
    m.gs.campaign.CampaignScore = static_cast<std::uint16_t>(score);
    EXPECT_EQ(engine::CampaignRankNumber(m.gs), 28) << score;
  }
}

TEST(Awards, RecordMissionInCampaign) {
  Mission644 m;
  m.gs.campaign.CampaignMission = 3;
  m.gs.campaign.CampaignScore = 1000;
  // Negative points are carried into the campaign as 0, so a mission that ended in debt does not
  // burden the next one.
  m.gs.PARE_JA = -40;
  m.gs.SCORE = 321;
  m.gs.MissionResult = game::Victory;
  engine::RecordMissionInCampaign(m.gs);
  EXPECT_EQ(m.gs.campaign.CampaignPP, 0);
  EXPECT_EQ(m.gs.campaign.CampaignScore, 1321);
  const game::CampaignResult& r = m.gs.campaign.CampaignResults[3];
  EXPECT_EQ(r.result, game::Victory);
  EXPECT_EQ(r.score, 321);
  EXPECT_EQ(r.maxScore, 644);
  m.gs.PARE_JA = 250;
  engine::RecordMissionInCampaign(m.gs);
  EXPECT_EQ(m.gs.campaign.CampaignPP, 250);
}

// A catalogue with a two-mission campaign (keys 10 and 20) in a temporary data folder.
struct CampaignMission : Mission {
  std::filesystem::path root;
  CampaignMission() {
    // The test's name is part of the folder name, so tests running side by side do not overwrite
    // or delete each other's catalogue.
    root = std::filesystem::temp_directory_path() /
           ("kh_turn_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "BAZE" / "SCEN");
    std::vector<game::ScenarioRecord> records(3);
    records[0].Number = 1;
    records[0].Key = 10;
    records[0].GameType = 2;
    records[0].Title.set("FIRST LEG");
    records[1].Number = 2;
    records[1].Key = 20;
    records[1].GameType = 2;
    records[1].Title.set("SECOND LEG");
    records[2].Number = 3;
    records[2].Key = 99;
    // The campaign is itself a catalogue record, with GameType 3. Its CampaignKeys list the
    // missions by Key, not by Number, and the order of the list is the order of play.
    records[2].GameType = 3;
    records[2].Title.set("TWO LEGS");
    records[2].CampaignKeys[0] = 10;
    records[2].CampaignKeys[1] = 20;
    EXPECT_TRUE(game::writeScenarioCatalogue(root / "BAZE" / "SCEN" / "SCENARIO.FLS", records));
    gs.paths.setRoot(root);
    gs.TIP_IGRE = game::Campaign;
    gs.campaign.IDX_KAPMANJE = 99;
    gs.campaign.CampaignMission = 1;
    gs.IDX_SCEN = 10;
    // The limits are Major 10, Victory 14 and Minor 20, so a victory in turn 12 has 2 turns left.
    gs.scenario.Objective1 = game::Objective{1, 10, 14, 20, 0, 0, 0, 0, 0, 0, 0};
    gs.GVREME = 12;
    place(60001, 43, 5, 5);
  }
  ~CampaignMission() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

TEST(Awards, WonCampaignMissionLeadsToTheNextBriefing) {
  CampaignMission m;
  m.gs.MissionResult = game::Victory;
  m.gs.PARE_JA = 77;
  engine::EndOfMission(m.gs);
  // The end-of-mission bonus is paid before the mission is recorded, which is why CampaignScore
  // below already holds the full 350.
  EXPECT_EQ(m.gs.SCORE, 300 + 2 * 25);
  EXPECT_FALSE(m.gs.campaign.CampaignOver);
  EXPECT_EQ(m.gs.campaign.CampaignScore, 350);
  EXPECT_EQ(m.gs.campaign.CampaignPP, 77);
  EXPECT_EQ(m.gs.campaign.CampaignResults[1].result, game::Victory);
  EXPECT_EQ(m.fe.only("endScreen").size(), 1u);
  EXPECT_TRUE(m.fe.saw("clearMessages"));

  // Clearing the log lets the last check compare everything that Continue alone sends to the
  // screen.
  m.fe.calls.clear();
  EXPECT_EQ(engine::Continue(m.gs), engine::NextScreen::Briefing);
  EXPECT_EQ(m.gs.TIP_IGRE, game::Campaign);
  EXPECT_EQ(m.gs.campaign.CampaignMission, 2);
  EXPECT_EQ(m.gs.IDX_SCEN, 20);
  EXPECT_EQ(m.gs.SCORE, 0) << "a fresh mission";
  EXPECT_EQ(m.gs.campaign.CampaignScore, 350) << "the campaign carries on";
  EXPECT_EQ(m.fe.calls, (std::vector<std::string>{"caption SECOND LEG", "report 55"}));
}

// The second key is the last one in the list, so winning it closes the campaign. The result has to
// be read before Continue, which wipes the campaign data.
TEST(Awards, LastCampaignMissionWonEndsTheCampaign) {
  CampaignMission m;
  m.gs.campaign.CampaignMission = 2;
  m.gs.IDX_SCEN = 20;
  m.gs.MissionResult = game::MajorVictory;
  engine::EndOfMission(m.gs);
  EXPECT_TRUE(m.gs.campaign.CampaignOver);
  EXPECT_EQ(m.gs.campaign.CampaignResults[2].result, game::MajorVictory) << "still recorded";
  EXPECT_EQ(engine::Continue(m.gs), engine::NextScreen::MainMenu);
  EXPECT_EQ(m.gs.campaign.CampaignScore, 0) << "a new game starts";
  EXPECT_FALSE(m.fe.saw("report 55"));
}

// A defeat leaves CampaignScore at its 500 until Continue, so the end screen can still show what
// was reached.
TEST(Awards, LostCampaignMissionEndsTheCampaignWithoutARecord) {
  CampaignMission m;
  m.gs.MissionResult = game::Defeat;
  m.gs.campaign.CampaignScore = 500;
  engine::EndOfMission(m.gs);
  EXPECT_TRUE(m.gs.campaign.CampaignOver);
  EXPECT_EQ(m.gs.campaign.CampaignScore, 500);
  EXPECT_EQ(m.gs.campaign.CampaignResults[1].result, 0);
  EXPECT_EQ(engine::Continue(m.gs), engine::NextScreen::MainMenu);
  EXPECT_EQ(m.gs.TIP_IGRE, game::SingleMission);
  EXPECT_EQ(m.gs.campaign.CampaignScore, 0);
}

// The reset also covers the difficulty, which returns to CAPTAIN, and the units left on the map.
TEST(Awards, SingleMissionContinueGoesBackToTheMenuWithANewGame) {
  Mission m;
  m.gs.TIP_IGRE = game::SingleMission;
  m.gs.PARE_JA = 900;
  m.gs.DifficultyLevel = game::ADMIRAL;
  m.place(60001, 43, 5, 5);
  EXPECT_EQ(engine::Continue(m.gs), engine::NextScreen::MainMenu);
  EXPECT_EQ(m.gs.PARE_JA, 0);
  EXPECT_EQ(m.gs.DifficultyLevel, game::CAPTAIN);
  EXPECT_EQ(m.gs.unit(60001).ALIVE, 0);
}

}  // namespace
