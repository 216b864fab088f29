#include "game/game_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/invariants.h"

using namespace game;

TEST(IsPlayerUnit, Boundaries) {
  struct Case {
    int n;
    bool player;
  };
  const Case cases[] = {{60000, false}, {60001, true}, {60089, true},  {60090, false}, {60100, false}, {60101, true},
                        {60190, true},  {60199, true}, {60200, false}, {60201, false}, {60301, false}, {60400, false}};
  for (const Case& c : cases) EXPECT_EQ(IsPlayerUnit(c.n), c.player) << c.n;
}

TEST(TerrainAt, LooksThroughAUnitAndShowsTheTerrainAgainWhenItLeaves) {
  auto gs = std::make_unique<GameState>();
  gs->cell(5, 6) = 3900;
  UnitRecord& u = gs->unit(60001);
  u.ALIVE = 1;
  u.X = 5;
  u.Y = 6;
  // The terrain must be saved before the next line puts the unit's number over it; otherwise 3900
  // would be lost.
  u.POZADINA = gs->cell(5, 6);
  gs->cell(5, 6) = 60001;
  EXPECT_EQ(TerrainAt(*gs, 5, 6), 3900);
  EXPECT_TRUE(checkInvariants(*gs).empty());
  gs->cell(5, 6) = u.POZADINA;
  u.X = u.Y = 0;
  EXPECT_EQ(TerrainAt(*gs, 5, 6), 3900);
}

TEST(ResetMission, KeepsThePlayersNationOnlyInACampaign) {
  auto gs = std::make_unique<GameState>();
  // DeathMatch and SingleMission clear the player's nation; the enemy's is cleared in all three
  // modes.
  for (auto mode : {DeathMatch, SingleMission, Campaign}) {
    gs->TIP_IGRE = mode;
    gs->PlayerNation = Japan;
    gs->EnemyNation = GreatBritain;
    ResetMission(*gs);
    EXPECT_EQ(gs->PlayerNation, mode == Campaign ? Japan : 0) << int(mode);
    EXPECT_EQ(gs->EnemyNation, 0);
  }
}

TEST(ResetMission, ClearsTheMissionButKeepsMoneyDifficultyModeAndCampaign) {
  auto gs = std::make_unique<GameState>();
  gs->TIP_IGRE = Campaign;
  gs->PARE_JA = -150;
  gs->PARE_PC = 7;
  gs->DifficultyLevel = ADMIRAL;
  gs->campaign.CampaignScore = 900;
  gs->GVREME = 12;
  gs->SCORE = 40;
  gs->MapW = 18;
  gs->cell(3, 3) = 37000;
  gs->overlayCell(3, 3) = 101;
  gs->unit(60201).ALIVE = 1;
  gs->groups[3].BrBRODOVA_U_GR = 2;
  gs->groups[3].T = 9;
  gs->groups[3].T_U_ZONI = 5;
  gs->setPortCount(3);
  gs->ports[3].Owner = 2;
  gs->ports[22].Owner = 2;
  gs->Losses.count = 4;
  ResetMission(*gs);
  EXPECT_EQ(gs->PARE_JA, -150);
  EXPECT_EQ(gs->PARE_PC, 7);
  EXPECT_EQ(gs->DifficultyLevel, ADMIRAL);
  EXPECT_EQ(gs->TIP_IGRE, Campaign);
  EXPECT_EQ(gs->campaign.CampaignScore, 900);
  EXPECT_EQ(gs->GVREME, 0);
  EXPECT_EQ(gs->SCORE, 0);
  // The width goes back to 96 and not to zero.
  EXPECT_EQ(gs->MapW, 96);
  EXPECT_EQ(gs->cell(3, 3), 0);
  EXPECT_EQ(gs->overlayCell(3, 3), 0);
  EXPECT_EQ(gs->unit(60201).ALIVE, 0);
  // A reset group holds its own index again, so the record is not simply zeroed.
  EXPECT_EQ(gs->groups[3].GRUPA_BR, 3);
  EXPECT_EQ(gs->groups[3].BrBRODOVA_U_GR, 0);
  EXPECT_EQ(gs->groups[3].T, 0);
  EXPECT_EQ(gs->groups[3].T_U_ZONI, 5) << "turns in zone survive a new mission";
  // The empty value here is a blank, not a zero character.
  EXPECT_EQ(gs->groups[3].TIP_SEKTORA_GRUPE, ' ');
  EXPECT_EQ(gs->portCount(), 0);
  EXPECT_EQ(gs->ports[3].Owner, 0);
  EXPECT_EQ(gs->ports[22].Owner, 2) << "only the count and ports 1..20 are cleared";
  EXPECT_EQ(gs->Losses.count, 0);
}

TEST(ResetGame, StartsANewGame) {
  auto gs = std::make_unique<GameState>();
  gs->DifficultyLevel = CADET;
  gs->PARE_JA = 500;
  gs->MissionResult = MajorVictory;
  gs->PlayerNation = Germany;
  gs->campaign.CampaignResults[16].score = 77;
  gs->campaign.CampaignOver = 1;
  ResetGame(*gs);
  // A new game starts from CAPTAIN whatever was chosen before, while ResetMission leaves the
  // difficulty alone.
  EXPECT_EQ(gs->DifficultyLevel, CAPTAIN);
  EXPECT_EQ(gs->PARE_JA, 0);
  EXPECT_EQ(gs->MissionResult, Defeat);
  EXPECT_EQ(gs->PlayerNation, 0);
  EXPECT_EQ(gs->campaign.CampaignResults[16].score, 0);
  EXPECT_EQ(gs->campaign.CampaignOver, 0);
}

TEST(Invariants, ReportsAUnitMissingFromItsCellAndAStrayNumber) {
  auto gs = std::make_unique<GameState>();
  gs->unit(60002).ALIVE = 1;
  gs->unit(60002).X = 4;
  gs->unit(60002).Y = 4;
  // A second, separate fault: the cell names 60003, which is not alive. Unit 60002 is alive, but
  // its cell (4, 4) is empty. The unit's message comes first.
  gs->cell(9, 9) = 60003;
  auto v = checkInvariants(*gs);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NE(v[0].find("unit 60002"), std::string::npos);
  EXPECT_NE(v[1].find("cell (9, 9)"), std::string::npos);
}

TEST(Invariants, SecondCellMustTrailTheBowByHeading) {
  auto gs = std::make_unique<GameState>();
  // Writes the unit and its cell together but does not clear a cell the unit held before; the
  // caller does that.
  auto put = [&](int n, int x, int y, int heading) {
    UnitRecord& u = gs->unit(n);
    u.ALIVE = 1;
    u.TIP = 63;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.HEADING = static_cast<std::uint8_t>(heading);
    gs->cell(x, y) = static_cast<std::uint16_t>(n);
  };
  put(60001, 10, 10, 0);
  // The second cell of a ship is a unit of its own, numbered 100 above the bow: 60101 belongs to
  // 60001.
  put(60101, 9, 10, 0);  // heading 0 (east): stern one column left
  EXPECT_TRUE(checkInvariants(*gs).empty());
  // Cleared first so that the old cell adds no message of its own, and the wrong place of the
  // stern is the one fault counted.
  gs->cell(9, 10) = 0;
  put(60101, 10, 9, 0);
  EXPECT_EQ(checkInvariants(*gs).size(), 1u);
}

TEST(Invariants, AShipOnLandIsReportedButAPlaneIsNot) {
  auto gs = std::make_unique<GameState>();
  auto putOnLand = [&](int n, int cls, int x) {
    UnitRecord& u = gs->unit(n);
    u.ALIVE = 1;
    u.TIP = static_cast<std::uint8_t>(cls);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = 1;
    // Both units stand on the same land value, so the class alone decides: 43 is reported and 80
    // is not.
    u.POZADINA = 37000;
    gs->cell(x, 1) = static_cast<std::uint16_t>(n);
  };
  putOnLand(60001, 43, 1);
  putOnLand(60002, 80, 2);
  auto v = checkInvariants(*gs);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NE(v[0].find("unit 60001"), std::string::npos);
}

namespace {
// Places one half of a ship, so a whole ship takes two calls. The old cell is not cleared when a
// half moves.
void putShip(GameState& gs, int n, int x, int y, int heading) {
  UnitRecord& u = gs.unit(n);
  u.ALIVE = 1;
  u.TIP = 63;
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.HEADING = static_cast<std::uint8_t>(heading);
  gs.cell(x, y) = static_cast<std::uint16_t>(n);
}
}  // namespace

// After an action the watch looks only at what changed, and finds there what the full check finds.
TEST(InvariantWatch, FindsWhatTheFullCheckFindsInWhatChanged) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture and work on the state passed
    // in.
    void (*change)(GameState&);
  };
  const Case cases[] = {
      {"a cell names a unit standing elsewhere", [](GameState& gs) { gs.cell(30, 30) = 60001; }},
      {"a hull half no ship lies across", [](GameState& gs) { gs.overlayCell(40, 41) = 57; }},
      {"a ship turned diagonal without its halves, beside a cell that kept its value",
       [](GameState& gs) {
         // The stern goes from (9, 10) to (9, 9), and its old cell is emptied. The bow stays at
         // (10, 10) and its cell still holds 60001, so the turn shows in the unit's heading and
         // not in that cell.
         gs.cell(9, 10) = 0;
         putShip(gs, 60001, 10, 10, 1);
         putShip(gs, 60101, 9, 9, 1);
       }},
      {"a unit left the map", [](GameState& gs) { gs.unit(60001).X = 99; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gs = std::make_unique<GameState>();
    putShip(*gs, 60001, 10, 10, 0);
    putShip(*gs, 60101, 9, 10, 0);
    InvariantWatch watch;
    // The full check comes first and gives the watch the state that later changes are measured
    // against. With nothing changed, the next call must find nothing.
    ASSERT_TRUE(watch.checkAll(*gs).empty());
    EXPECT_TRUE(watch.checkChanges(*gs).empty());
    c.change(*gs);
    const std::vector<std::string> full = checkInvariants(*gs);
    // Two empty lists would be equal, so the change must first be shown to break a rule.
    ASSERT_FALSE(full.empty());
    // Compares the whole lists, so the watch must give the same messages in the same order.
    EXPECT_EQ(watch.checkChanges(*gs), full);
  }
}
