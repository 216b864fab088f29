// The scenario catalogue: reading, the difficulty adjustment, keys and
// campaign lists, the selection rows and the texts of objectives and restrictions.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_state.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "test_support.h"

namespace {

using game::Objective;
using game::ScenarioRecord;

// Gives both objectives the same values, so that the second still shows what the file held after
// the first has been adjusted. The six zeros are the fields between the thresholds and Turns.
ScenarioRecord withObjective(std::uint8_t type, std::uint8_t major, std::uint8_t victory, std::uint8_t minor,
                             std::uint8_t turns) {
  ScenarioRecord r;
  r.Key = 30;
  r.GameType = 2;
  r.Title.set("DIFFICULTY CHECK");
  r.Objective1 = Objective{type, major, victory, minor, 0, 0, 0, 0, 0, 0, turns};
  r.Objective2 = Objective{type, major, victory, minor, 0, 0, 0, 0, 0, 0, turns};
  return r;
}

TEST(Difficulty, AdjustsTheFirstObjectiveOfEveryType) {
  struct Case {
    std::uint8_t type;
    int level;
    int major, victory, minor, turns;
  };
  // Thresholds 10/12/14 and 9 turns before the adjustment.
  const Case cases[] = {
      {1, 1, 12, 14, 16, 9}, {1, 2, 10, 12, 14, 9},  {1, 3, 9, 10, 12, 9},  {5, 1, 12, 14, 16, 9},
      {5, 3, 9, 10, 12, 9},  {2, 1, 10, 12, 14, 12}, {2, 3, 10, 12, 14, 7}, {3, 1, 10, 12, 14, 12},
      {3, 3, 10, 12, 14, 7}, {4, 1, 10, 12, 14, 12}, {4, 2, 10, 12, 14, 9}, {4, 3, 10, 12, 14, 7},
      {6, 1, 10, 12, 14, 9}, {6, 3, 10, 12, 14, 9},  {0, 1, 10, 12, 14, 9},
  };
  for (const Case& c : cases) {
    test::TempData data;
    data.writeCatalogue({withObjective(c.type, 10, 12, 14, 9)});
    game::GameState gs = data.state();
    gs.DifficultyLevel = static_cast<std::uint8_t>(c.level);
    game::ReadScenario(gs, 1);
    SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(c.level));
    EXPECT_EQ(gs.scenario.Objective1.Major, c.major);
    EXPECT_EQ(gs.scenario.Objective1.Victory, c.victory);
    EXPECT_EQ(gs.scenario.Objective1.Minor, c.minor);
    EXPECT_EQ(gs.scenario.Objective1.Turns, c.turns);
    // The second objective is read as it stands.
    EXPECT_EQ(gs.scenario.Objective2.Major, 10);
    EXPECT_EQ(gs.scenario.Objective2.Turns, 9);
  }
}

// The shift is three turns up at CADET and two down at ADMIRAL; from 0 that gives 3, while the way
// down stops at 0.
TEST(Difficulty, ZeroTurnsStayZeroAtAdmiralAndBecomeThreeAtCadet) {
  Objective o{3, 14, 18, 24, 0, 73, 4, 0, 0, 0, 0};
  Objective cadet = o, admiral = o;
  game::adjustObjectiveForDifficulty(cadet, game::CADET);
  game::adjustObjectiveForDifficulty(admiral, game::ADMIRAL);
  EXPECT_EQ(cadet.Turns, 3);
  EXPECT_EQ(admiral.Turns, 0);
}

TEST(ReadScenario, CopiesTheListedFieldsOnly) {
  ScenarioRecord r = withObjective(2, 5, 4, 3, 22);
  r.Number = 1;
  r.GameType = 2;
  r.PlayerNation = 1;
  r.EnemyNation = 4;
  r.CampaignKeys[0] = 77;
  r.MapNumber = 521;
  r.Region = 11;
  r.PlayerPP = 140;
  r.GarrisonStrength = 170;
  r.GarrisonKinds = 2;
  r.AttackPeriod = 1;
  r.Restriction = 3;
  r.DefendPorts = 1;
  r.ShipName1.set("NAMED ONE");
  r.ShipClass1 = 56;
  r.ScatterFamily1 = 170;
  r.ScatterFamily2 = 110;
  r.FixedPositions[0] = {63, 10, 11};
  r.FixedHeading = 4;
  test::TempData data;
  data.writeCatalogue({r});
  game::GameState gs = data.state();
  // These values differ from the file's 1, 2 and 521, so an unwanted copy would show.
  gs.scenario.Number = 9;
  gs.scenario.GameType = 1;
  gs.BB_MAPE = 3;
  game::ReadScenario(gs, 1);
  const ScenarioRecord& s = gs.scenario;
  EXPECT_EQ(s.Key, 30);
  EXPECT_EQ(s.Title.str(), "DIFFICULTY CHECK");
  EXPECT_EQ(s.MapNumber, 521);
  EXPECT_EQ(s.Region, 11);
  EXPECT_EQ(s.PlayerPP, 140);
  EXPECT_EQ(s.GarrisonStrength, 170);
  EXPECT_EQ(s.Restriction, 3);
  EXPECT_EQ(s.ShipName1.str(), "NAMED ONE");
  EXPECT_EQ(s.ScatterFamily2, 110);
  EXPECT_EQ(s.FixedPositions[0].Row, 11);
  EXPECT_EQ(s.FixedHeading, 4);
  // Not copied, and the game's own map number is left alone.
  EXPECT_EQ(s.Number, 9);
  EXPECT_EQ(s.GameType, 1);
  // The file holds 77 here. CampaignMissionKey looks the campaign up by its key, so it does not
  // need ReadScenario to bring the list in.
  EXPECT_EQ(s.CampaignKeys[0], 0);
  EXPECT_EQ(gs.BB_MAPE, 3);
}

// The folder starts without a catalogue. Once one record is written, 2 lies past the end and 0
// before the start, as records are numbered from 1. The failed reads must leave the state usable
// for the last call.
TEST(ReadScenario, MissingFileOrRecordIsADataError) {
  test::TempData data;
  game::GameState gs = data.state();
  EXPECT_THROW(game::ReadScenario(gs, 1), game::DataFileError);
  data.writeCatalogue({withObjective(1, 1, 2, 3, 0)});
  EXPECT_THROW(game::ReadScenario(gs, 2), game::DataFileError);
  EXPECT_THROW(game::ReadScenario(gs, 0), game::DataFileError);
  EXPECT_NO_THROW(game::ReadScenario(gs, 1));
}

TEST(Catalogue, FindsKeysAndFollowsCampaignsToTheirEnd) {
  std::vector<ScenarioRecord> records(3);
  records[0].Number = 1;
  records[0].Key = 42;
  records[0].GameType = 2;
  records[1].Number = 2;
  records[1].Key = 42;  // a second record with the key: the first one wins
  records[1].GameType = 2;
  records[2].Number = 3;
  records[2].Key = 211;
  records[2].GameType = 3;
  for (int i = 0; i < 16; ++i)
    records[2].CampaignKeys[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(100 + i);
  test::TempData data;
  data.writeCatalogue(records);
  game::GameState gs = data.state();
  EXPECT_EQ(game::FindScenarioByKey(gs, 42), 1);
  EXPECT_EQ(game::FindScenarioByKey(gs, 211), 3);
  EXPECT_EQ(game::FindScenarioByKey(gs, 5), 0);

  EXPECT_EQ(game::CampaignMissionKey(gs, 211, 1), 100);
  EXPECT_EQ(game::CampaignMissionKey(gs, 211, 16), 115);
  EXPECT_EQ(gs.campaign.CampaignOver, 0);
  EXPECT_EQ(game::CampaignMissionKey(gs, 211, 17), 0);
  EXPECT_EQ(gs.campaign.CampaignOver, 1);

  gs.campaign.CampaignOver = 0;
  EXPECT_EQ(game::CampaignMissionKey(gs, 42, 1), 0);  // a mission is no campaign
  EXPECT_EQ(gs.campaign.CampaignOver, 1);
}

// Mission 2 reads slot 1 and gets 12; mission 3 reads slot 2, which is still 0, and that ends the
// campaign.
TEST(Catalogue, ShortListEndsAtItsFirstZero) {
  ScenarioRecord c;
  c.Number = 1;
  c.Key = 20;
  c.GameType = 3;
  c.CampaignKeys[0] = 10;
  c.CampaignKeys[1] = 12;
  test::TempData data;
  data.writeCatalogue({c});
  game::GameState gs = data.state();
  EXPECT_EQ(game::CampaignMissionKey(gs, 20, 2), 12);
  EXPECT_EQ(gs.campaign.CampaignOver, 0);
  EXPECT_EQ(game::CampaignMissionKey(gs, 20, 3), 0);
  EXPECT_EQ(gs.campaign.CampaignOver, 1);
}

TEST(Catalogue, ListsOneGameTypeInFileOrder) {
  game::GameState gs = test::fixtureState();
  auto missions = game::ListScenarios(gs, 2);
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].Title, "FIXTURE STRAIT");
  EXPECT_EQ(missions[0].Number, 1);
  EXPECT_EQ(missions[0].Key, 10);
  EXPECT_EQ(missions[0].MapNumber, 10);
  EXPECT_EQ(missions[0].PlayerPP, 200);
  EXPECT_EQ(missions[1].Title, "FIXTURE CONVOY");
  EXPECT_EQ(missions[1].ObjectiveClass, 3);
  EXPECT_EQ(missions[1].ObjectiveCount, 3);
  auto campaigns = game::ListScenarios(gs, 3);
  ASSERT_EQ(campaigns.size(), 1u);
  EXPECT_EQ(campaigns[0].FirstCampaignKey, 10);
  EXPECT_EQ(game::ScenarioTitle(gs, 3), "FREE HUNT FIXTURE");
}

TEST(Catalogue, WritesRecordsByteForByte) {
  ScenarioRecord r = withObjective(4, 10, 8, 6, 26);
  r.Number = 1;
  test::TempData data;
  data.writeCatalogue({r, r});
  auto bytes = game::readWholeFile(data.root() / "BAZE" / "SCEN" / "SCENARIO.FLS");
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 2 * game::kScenarioRecordSize);
  EXPECT_EQ(static_cast<std::uint8_t>((*bytes)[90]), 4);        // objective 1's type
  EXPECT_EQ(static_cast<std::uint8_t>((*bytes)[100]), 26);      // and its turns
  EXPECT_EQ(static_cast<std::uint8_t>((*bytes)[168 + 2]), 30);  // the second record's key
}

TEST(ObjectiveText, WordsEveryType) {
  game::FillCatalogue();
  struct Case {
    Objective o;
    int region;
    const char* text;
    const char* unit;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "", ""},
      {{1, 3, 5, 7, 0, 0, 0, 0, 0, 0, 0}, 1, "Conquer all enemy major ports", " TURNS"},
      {{2, 5, 4, 3, 0, 0, 0, 0, 0, 0, 22}, 1, "Defend your major ports for 22 turns", " FRIENDLY PORTS"},
      {{3, 14, 18, 24, 0, 73, 4, 0, 0, 0, 0}, 1, "Eliminate 4 enemy Air. Carriers", " TURNS"},
      {{3, 8, 10, 13, 0, 66, 1, 0, 0, 0, 0}, 1, "Eliminate 1 enemy Heavy Battleship", " TURNS"},
      {{4, 10, 8, 6, 0, 3, 10, 3, 0, 0, 26},
       9,
       "Escort your 8 Transporters to the Port Brisbane in 26 turns",
       " ESCORTED SHIPS"},
      // The plural follows Count, and a port without a name leaves the name empty.
      {{4, 2, 1, 1, 0, 3, 1, 9, 0, 0, 5}, 1, "Escort your 1 Transporter to the Port  in 5 turns", " ESCORTED SHIPS"},
      {{5, 2, 40, 50, 0, 0, 0, 0, 0, 0, 0}, 1, "Destroy all enemy units.", " TURNS"},
      {{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}, 1, "Destroy as many as possible enemy transporters in 30 turns", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::objectiveText(c.o, c.region), c.text);
    EXPECT_EQ(game::objectiveUnitWord(c.o.Type), c.unit);
  }
}

// Types 2, 4 and 6 show Turns. Types 1 and 3 show Victory: the last case holds 9 turns and
// thresholds 3/5/7, and gives 5.
TEST(ObjectiveText, TimeIsTurnsOrTheVictoryThreshold) {
  EXPECT_EQ(game::objectiveTimeText({2, 5, 4, 3, 0, 0, 0, 0, 0, 0, 22}), "22 TURNS");
  EXPECT_EQ(game::objectiveTimeText({4, 10, 8, 6, 0, 3, 10, 3, 0, 0, 26}), "26 TURNS");
  EXPECT_EQ(game::objectiveTimeText({6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}), "30 TURNS");
  EXPECT_EQ(game::objectiveTimeText({3, 14, 18, 24, 0, 73, 4, 0, 0, 0, 0}), "18 TURNS");
  EXPECT_EQ(game::objectiveTimeText({1, 3, 5, 7, 0, 0, 0, 0, 0, 0, 9}), "5 TURNS");
}

TEST(RestrictionText, HeadingsConsequencesAndFreeHunt) {
  EXPECT_EQ(game::restrictionHeading(0), "None");
  EXPECT_EQ(game::restrictionConsequence(0), "");
  EXPECT_EQ(game::restrictionHeading(1), "Our factories are under attack:");
  EXPECT_EQ(game::restrictionConsequence(1), "No purchases in this mission.");
  EXPECT_EQ(game::restrictionHeading(2), "Storm ocean:");
  EXPECT_EQ(game::restrictionConsequence(2), "Submarines can not operate.");
  EXPECT_EQ(game::restrictionHeading(3), "No airfields on islands:");
  EXPECT_EQ(game::restrictionConsequence(3), "Planes can not operate.");
  EXPECT_EQ(game::restrictionHeading(4), "Bad weather:");
  EXPECT_EQ(game::restrictionConsequence(4), "Carriers and planes can not operate");
  // The title decides here: for a free hunt, code 4 loses its weather heading and its consequence
  // is replaced.
  auto free = game::briefingRestriction(4, "FREE HUNT VARMIN");
  EXPECT_EQ(free.heading, "");
  EXPECT_EQ(free.consequence, "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS");
  auto plain = game::briefingRestriction(2, "CORAL SEA");
  EXPECT_EQ(plain.heading, "Storm ocean:");
  EXPECT_EQ(game::difficultyName(1), "CADET");
  EXPECT_EQ(game::difficultyName(3), "ADMIRAL");
}

}  // namespace
