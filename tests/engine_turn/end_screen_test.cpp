/*
 * These tests check what the end-of-mission screen will show without drawing it:
 * endOfMissionContents turns the game state into texts, colours, picture paths and flags, and
 * lossBlock groups the recorded losses into tallies and pictures. The rank line joins the mission
 * or campaign score with a title read from the nation's rank file. EndMission sets up a single
 * mission with a maximum of 644, and each test then changes the result, nation or game type before
 * asking for the contents.
 */
#include <gtest/gtest.h>

#include "engine/awards.h"
#include "turn_fixture.h"

namespace {

using turn_test::Mission;

// Germany's rank file is in the test data folder.
struct EndMission : Mission {
  EndMission() {
    gs.paths.setRoot(ENGINE_TURN_DATA);
    gs.PlayerNation = 2;
    gs.TIP_IGRE = game::SingleMission;
    gs.scenario.Objective1.Type = 1;
    gs.PCVALUE = 1000;
    for (int i = 0; i < 3; ++i) addPort(2 + 2 * i, 2, 2, 2);  // a maximum of 644
  }
};

// 600 passes the top threshold of 594 for a 644 mission, which gives rank 16, the lieutenant
// commander.
TEST(EndScreen, MissionResultRankAndScore) {
  EndMission m;
  m.gs.MissionResult = game::Victory;
  m.gs.SCORE = 600;
  const auto c = engine::endOfMissionContents(m.gs);
  EXPECT_EQ(c.resultText, "VICTORY");
  EXPECT_EQ(c.rankLine, "RANK: LIEUTENANT COMMANDER");
  EXPECT_EQ(c.missionScoreLine, "SCORE: 600");
  EXPECT_FALSE(c.showCampaignScore);
  EXPECT_EQ(c.scoreColour, game::Colour::Navy);
  EXPECT_EQ(c.background, "\\BMP\\MENI\\POBnem.BMP");
  // The first number follows the result: 1 for a victory, and 0 for the major victory in the
  // campaign test. The same 3 is added for both.
  EXPECT_EQ(c.medal, 1 + 3);
  EXPECT_TRUE(c.showLosses);
}

// A missing rank file is no error: the label stays and the title after it is empty. An aborted
// mission still gets its result text, but the flags for the result and the losses are off, so the
// text alone does not mean it is shown.
TEST(EndScreen, DefeatAndAbortedMission) {
  EndMission m;
  m.gs.PlayerNation = 1;
  m.gs.MissionResult = game::Defeat;
  m.gs.SCORE = 49;
  auto c = engine::endOfMissionContents(m.gs);
  EXPECT_EQ(c.resultText, "DEFEAT");
  EXPECT_EQ(c.background, "\\BMP\\MENI\\PORAZ.BMP");
  EXPECT_EQ(c.medal, -1);
  EXPECT_EQ(c.scoreColour, game::Colour::Navy) << "navy after a defeat, whatever the nation";
  EXPECT_EQ(c.rankLine, "RANK: ") << "no rank file for this nation in the test data";

  m.gs.MissionResult = game::Aborted;
  c = engine::endOfMissionContents(m.gs);
  EXPECT_EQ(c.resultText, "MISSION ABORTED");
  EXPECT_FALSE(c.showResult);
  EXPECT_FALSE(c.showLosses);
  EXPECT_EQ(c.scoreColour, game::Colour::Yellow);
  EXPECT_EQ(c.background, "\\BMP\\MENI\\GOTOVUSA.jpg");
}

// The two won missions have maxima of 600 + 800 = 1400, so 1350 is just enough for rank 1. Until
// CampaignOver is set the rank line stays empty; afterwards the campaign score, not the mission's
// 420, decides it. The title is cut to 23 characters.
TEST(EndScreen, CampaignShowsTheFinalRankOnlyAtItsEnd) {
  EndMission m;
  m.gs.TIP_IGRE = game::Campaign;
  m.gs.MissionResult = game::MajorVictory;
  m.gs.SCORE = 420;
  m.gs.campaign.CampaignScore = 1350;
  m.gs.campaign.CampaignResults[1] = {2, 0, 600, 600};
  m.gs.campaign.CampaignResults[2] = {3, 0, 750, 800};
  auto c = engine::endOfMissionContents(m.gs);
  EXPECT_EQ(c.rankLine, "");
  EXPECT_EQ(c.missionScoreLine, "MISSION SCORE: 420");
  EXPECT_EQ(c.campaignScoreLine, "CURRENT CAMPAIGN SCORE: 1350");
  EXPECT_TRUE(c.showCampaignScore);
  EXPECT_EQ(c.medal, 0 + 3);
  m.gs.campaign.CampaignOver = 1;
  c = engine::endOfMissionContents(m.gs);
  EXPECT_EQ(c.rankLine, "FINAL RANK: FLEET ADMIRAL OF THE WE");
}

// Tallies are kept by class code within a row, so two classes sharing a code in one row add up, as
// 96 and 6 do. The same code in another row is counted apart. The pictures keep one entry per
// loss, in the order of the losses and with repeats.
TEST(EndScreen, LossTalliesByClassCode) {
  EndMission m;
  m.addLoss(10, 1);
  m.addLoss(13, 1);
  m.addLoss(10, 1);
  m.addLoss(96, 1);  // the heavy auxiliary counts as TH
  m.addLoss(6, 1);
  m.addLoss(66, 2);  // the heavy battleship's BH, not the heavy bomber's
  const engine::LossBlock lost = engine::lossBlock(m.gs, 1);
  const auto& row9 = lost.tallies[9];
  ASSERT_EQ(row9.size(), 4u);
  EXPECT_EQ(row9[2].code, "SU");
  EXPECT_EQ(row9[2].count, 1);
  EXPECT_EQ(row9[3].code, "SL");
  EXPECT_EQ(row9[3].count, 2);
  EXPECT_EQ(row9[0].count, 0) << "a class without losses still shows 0";
  EXPECT_EQ(lost.tallies[12][0].code, "TH");
  EXPECT_EQ(lost.tallies[12][0].count, 2);
  EXPECT_TRUE(lost.tallies[4].empty());
  EXPECT_EQ(lost.pictures[9], (std::vector<int>{10, 13, 10}));
  EXPECT_EQ(lost.pictures[12], (std::vector<int>{96, 6}));

  const engine::LossBlock destroyed = engine::lossBlock(m.gs, 2);
  EXPECT_EQ(destroyed.tallies[3][0].count, 1);
  EXPECT_EQ(destroyed.tallies[11][3].code, "BH");
  EXPECT_EQ(destroyed.tallies[11][3].count, 0);
  EXPECT_EQ(destroyed.pictures[3], (std::vector<int>{66}));
}

// The limit is inclusive: 15 letters pass and 16 fail. An empty name is accepted as well.
TEST(EndScreen, NamesOfFifteenCharactersAtMost) {
  EXPECT_TRUE(engine::acceptableName(""));
  EXPECT_TRUE(engine::acceptableName("ABCDEFGHIJKLMNO"));
  EXPECT_FALSE(engine::acceptableName("ABCDEFGHIJKLMNOP"));
}

}  // namespace
