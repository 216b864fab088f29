// A mission's life through the mission layer on the setup test folder: a new
// mission is seeded and set up, begun with every invariant holding, a damaged
// file or damaged data stops it before anything is placed. (Played games
// saved and loaded: tests/files/saved_game_played_test.cpp.)
#include "mission/mission.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/orders.h"
#include "game/game_state.h"
#include "mission_world.h"
#include "game/invariants.h"
#include "game/saved_game.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "game/unit_class.h"

namespace {

namespace fs = std::filesystem;

using missiontest::fresh;

struct Folder {
  fs::path root;
  Folder() {
    root = fs::temp_directory_path() /
           ("mission_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::copy(KEELHAVEN_SETUP_DATA, root, fs::copy_options::recursive);
  }
  ~Folder() { fs::remove_all(root); }
};

TEST(Mission, TheSameSeedSetsUpTheSameMission) {
  auto a = fresh(), b = fresh();
  // The first three values are the scenario record, the difficulty and the seed.
  const mission::Outcome ra = mission::newMission(*a, {1, game::CAPTAIN, 42, 0});
  const mission::Outcome rb = mission::newMission(*b, {1, game::CAPTAIN, 42, 0});
  ASSERT_TRUE(ra.ok) << ra.problem;
  EXPECT_EQ(ra.seed, 42u);
  EXPECT_EQ(game::StateDigest(*a), game::StateDigest(*b));
  EXPECT_GT(a->BrBROD, 0);
  auto c = fresh();
  // Another seed must give another mission; without this check a set-up that ignored its seed
  // would pass.
  ASSERT_TRUE(mission::newMission(*c, {1, game::CAPTAIN, 43, 0}).ok);
  EXPECT_NE(game::StateDigest(*a), game::StateDigest(*c));
}

TEST(Mission, WithoutASeedOneIsDrawnAndItPlaysTheSameMissionAgain) {
  auto a = fresh();
  // With no seed given, newMission draws one and reports it in the outcome, which is enough to
  // build the same mission again below.
  const mission::Outcome ra = mission::newMission(*a, {2, game::ADMIRAL, std::nullopt, 0});
  ASSERT_TRUE(ra.ok) << ra.problem;
  auto b = fresh();
  ASSERT_TRUE(mission::newMission(*b, {2, game::ADMIRAL, ra.seed, 0}).ok);
  EXPECT_EQ(game::StateDigest(*a), game::StateDigest(*b));
}

TEST(Mission, BeginOpensTheMissionWithItsFirstTurnAndEveryInvariantHolding) {
  for (int record = 1; record <= 4; ++record) {
    SCOPED_TRACE(record);
    auto gs = fresh();
    ASSERT_TRUE(mission::newMission(*gs, {record, game::CAPTAIN, 7, 0}).ok);
    // Stays at -1 if begin never calls the function it is given, so a missing call fails the check
    // for turn 0.
    int turnWhenShown = -1;
    std::vector<std::string> faultsWhenShown;
    // The callback runs inside begin, after the set-up and before the first turn: it sees turn 0,
    // and by the time begin returns the turn is 1 and a player unit is selected.
    mission::begin(*gs, [&] {
      turnWhenShown = gs->GVREME;
      faultsWhenShown = game::checkInvariants(*gs);
    });
    EXPECT_EQ(turnWhenShown, 0) << "the sea is shown before the first turn";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(faultsWhenShown.empty()) << faultsWhenShown.front();
    EXPECT_EQ(gs->GVREME, 1);
    EXPECT_EQ(gs->G_MOD_IGRE, 1);
    EXPECT_TRUE(game::IsPlayerUnit(gs->GMARKobj));
  }
}

// engine::apply stops where the rules hand the game back; the turn loop runs
// the turn's end after the order that left no unit to act.
TEST(Mission, TheTurnLoopRunsTheTurnsEndAfterTheLastOrder) {
  auto gs = fresh();
  ASSERT_TRUE(mission::newMission(*gs, {1, game::CAPTAIN, 5, 0}).ok);
  mission::begin(*gs);
  ASSERT_EQ(gs->GVREME, 1);
  for (int guard = 0; guard < 200 && !gs->playerPhaseOver; ++guard) {
    const int n = gs->GMARKobj;
    ASSERT_TRUE(engine::apply(*gs, {.kind = game::OrderKind::Stand, .unit = n})) << "unit " << n;
    while (engine::awaitingFire(*gs)) engine::apply(*gs, {.kind = game::OrderKind::HoldFire});
  }
  ASSERT_TRUE(gs->playerPhaseOver);
  EXPECT_EQ(gs->GVREME, 1) << "the rules stop before the turn's end";
  EXPECT_EQ(gs->G_MOD_IGRE, game::MovementOrders);
  mission::advance(*gs);
  EXPECT_FALSE(gs->playerPhaseOver);
  EXPECT_EQ(gs->GVREME, 2) << "the enemy played and the next turn began";
  mission::advance(*gs);
  EXPECT_EQ(gs->GVREME, 2) << "nothing more to run";
}

// The place an autosave hooks into: every player turn's start, the first included.
TEST(Mission, ThePlayerTurnHookHearsEveryTurnStart) {
  auto gs = fresh();
  ASSERT_TRUE(mission::newMission(*gs, {1, game::CAPTAIN, 5, 0}).ok);
  std::vector<int> turns;
  mission::begin(*gs, {}, [&](const game::GameState& g) { turns.push_back(g.GVREME); });
  // Every unit stands until the third turn has begun.
  for (int guard = 0; guard < 2000 && gs->GVREME < 3 && !gs->MissionOver; ++guard) {
    const int n = gs->GMARKobj;
    if (!game::GameState::isUnitNumber(n) || gs->unit(n).ACTED || !gs->unit(n).ALIVE)
      mission::give(*gs, {.kind = game::OrderKind::NextUnit});
    else
      mission::give(*gs, {.kind = game::OrderKind::Stand, .unit = n});
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3}));
}

// Every player unit stands until `turn` has begun.
void standUntil(game::GameState& gs, int turn) {
  for (int guard = 0; guard < 4000 && gs.GVREME < turn && !gs.MissionOver; ++guard) {
    const int n = gs.GMARKobj;
    if (!game::GameState::isUnitNumber(n) || gs.unit(n).ACTED || !gs.unit(n).ALIVE)
      mission::give(gs, {.kind = game::OrderKind::NextUnit});
    else
      mission::give(gs, {.kind = game::OrderKind::Stand, .unit = n});
  }
}

// Lists positions in the order of the unit numbers, from kComputerBase + 1 on, without asking
// whether a unit is alive. Two lists therefore compare unit by unit.
std::vector<std::pair<int, int>> computerCells(const game::GameState& gs) {
  std::vector<std::pair<int, int>> cells;
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n)
    cells.emplace_back(gs.unit(n).X, gs.unit(n).Y);
  return cells;
}

// Nobody but the mission layer hands the game to the computer: a mission
// begun, or a saved game loaded, has an opponent whose ships move in its phase.
TEST(Mission, TheComputerTakesTheEnemySideOfABegunOrLoadedMission) {
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "begun");
    auto gs = fresh();
    if (loaded) {
      auto saved = fresh();
      ASSERT_TRUE(mission::newMission(*saved, {1, game::CAPTAIN, 5, 0}).ok);
      // The saved game goes through its bytes into another state, so nothing but the encoded text
      // carries over.
      const mission::Outcome r = mission::loadBytes(*gs, game::encodeSavedGame(*saved));
      ASSERT_TRUE(r.ok) << r.problem;
      EXPECT_NE(gs->opponent, nullptr);
    } else {
      ASSERT_TRUE(mission::newMission(*gs, {1, game::CAPTAIN, 5, 0}).ok);
      // A new mission has no opponent until begin, while a loaded one already has it after
      // loadBytes.
      ASSERT_EQ(gs->opponent, nullptr);
    }
    mission::begin(*gs);
    ASSERT_NE(gs->opponent, nullptr);
    const auto before = computerCells(*gs);
    // The player's units only stand, so the turns pass and the computer gets several phases in
    // which to move.
    standUntil(*gs, 4);
    EXPECT_GE(gs->GVREME, 4);
    EXPECT_NE(computerCells(*gs), before);
  }
}

// The groups are not saved: the load rebuilds them from the units, and every
// computer ship is back in the group the saved mission had it in.
TEST(Mission, ALoadedGamePutsEveryComputerShipBackInItsGroup) {
  auto saved = fresh();
  ASSERT_TRUE(mission::newMission(*saved, {1, game::CAPTAIN, 5, 0}).ok);
  int ships = 0;
  for (int g = 1; g <= saved->BrGRUPA; ++g) ships += saved->groups[static_cast<std::size_t>(g)].BrBRODOVA_U_GR;
  ASSERT_GT(ships, 1) << "the fixture mission has computer groups";
  // Without its port artillery the table ends with a ship of a group.
  while (saved->Br_PC_BROD > 0 && game::isPortArtillery(saved->unit(game::kComputerBase + saved->Br_PC_BROD).TIP)) {
    game::UnitRecord& a = saved->unit(game::kComputerBase + saved->Br_PC_BROD);
    saved->cell(a.X, a.Y) = a.POZADINA;
    a = game::UnitRecord{};
    --saved->Br_PC_BROD;
  }
  ASSERT_NE(saved->unit(game::kComputerBase + saved->Br_PC_BROD).GRUPA, 0);
  auto gs = fresh();
  const mission::Outcome r = mission::loadBytes(*gs, game::encodeSavedGame(*saved));
  ASSERT_TRUE(r.ok) << r.problem;
  ASSERT_EQ(gs->BrGRUPA, saved->BrGRUPA);
  for (std::size_t g = 1; g <= game::kGroupCount; ++g) {
    EXPECT_EQ(gs->groups[g].BrBRODOVA_U_GR, saved->groups[g].BrBRODOVA_U_GR) << "group " << g;
    EXPECT_EQ(gs->groups[g].BRODOVI, saved->groups[g].BRODOVI) << "group " << g;
  }
}

// A game loaded over one whose mission was over starts with the mission on.
TEST(Mission, LoadingOverAFinishedMissionLeavesMissionOverClear) {
  auto saved = fresh();
  ASSERT_TRUE(mission::newMission(*saved, {1, game::CAPTAIN, 5, 0}).ok);
  auto gs = fresh();
  ASSERT_TRUE(mission::newMission(*gs, {1, game::CAPTAIN, 6, 0}).ok);
  gs->MissionOver = 1;
  gs->MissionResult = game::Defeat;
  const mission::Outcome r = mission::loadBytes(*gs, game::encodeSavedGame(*saved));
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(gs->MissionOver, 0);
}

TEST(Mission, AFileThatIsNotASavedGameIsRefusedAndTheGameStays) {
  auto gs = fresh();
  ASSERT_TRUE(mission::newMission(*gs, {1, game::CAPTAIN, 5, 0}).ok);
  const std::uint64_t before = game::StateDigest(*gs);
  const mission::Outcome r = mission::loadBytes(*gs, "not a saved game");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.problem.empty());
  // The refusal must come before the state is changed: the digest is still that of the running
  // game.
  EXPECT_EQ(game::StateDigest(*gs), before);
  EXPECT_FALSE(mission::load(*gs, "/no/such/file.sav").ok);
}

TEST(Mission, DamagedDataStopsTheMissionBeforeAnythingIsPlaced) {
  // Each text is the name of the case and also the words the reported problem must contain.
  const std::pair<const char*, std::function<void(const fs::path&)>> faults[] = {
      {"map 10 cannot be read", [](const fs::path& root) { fs::remove(root / "BAZE" / "ZEM" / "F10_OST.TXT"); }},
      {"objective type is 9",
       [](const fs::path& root) {
         // Opened for reading and writing so the rest of the file stays; opening for writing alone
         // would empty it. The byte at 90 is then replaced with 9, which is reported as the
         // objective type of record 1.
         std::fstream f(root / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(90);
         f.put(9);
       }},
      {"no record 9", [](const fs::path&) {}},
      {"forces file", [](const fs::path& root) { fs::remove(root / "BAZE" / "TAKT.TXT"); }},
  };
  for (const auto& [what, damage] : faults) {
    SCOPED_TRACE(what);
    // A new copy for each fault, so that one case's damage does not reach the next.
    Folder folder;
    damage(folder.root);
    auto gs = fresh(folder.root);
    // This case damages no file; it asks for a record the catalogue does not have.
    const int record = std::string(what) == "no record 9" ? 9 : 1;
    const mission::Outcome r = mission::newMission(*gs, {record, game::CAPTAIN, 1, 0});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.problem.find(what), std::string::npos) << r.problem;
    // Zero here and in both unit counts means that the fault was found before the set-up placed a
    // ship on either side.
    EXPECT_EQ(gs->SetupDone, 0);
    EXPECT_EQ(gs->BrBROD, 0);
    EXPECT_EQ(gs->Br_PC_BROD, 0);
  }
}

TEST(Mission, RecordProblems) {
  // A record that passes. Each case below spoils one field in a copy of it, so the problem
  // reported can come from that field alone.
  game::ScenarioRecord good;
  good.GameType = game::SingleMission;
  good.PlayerNation = game::UnitedStates;
  good.EnemyNation = game::Japan;
  good.MapNumber = 10;
  good.Objective1.Type = 1;
  EXPECT_EQ(mission::recordProblem(good), "");
  const std::pair<const char*, std::function<void(game::ScenarioRecord&)>> cases[] = {
      {"game type", [](game::ScenarioRecord& r) { r.GameType = 0; }},
      {"player nation", [](game::ScenarioRecord& r) { r.PlayerNation = 5; }},
      {"enemy nation", [](game::ScenarioRecord& r) { r.EnemyNation = 0; }},
      {"no map", [](game::ScenarioRecord& r) { r.MapNumber = 0; }},
      {"objective type", [](game::ScenarioRecord& r) { r.Objective1.Type = 7; }},
      {"restriction", [](game::ScenarioRecord& r) { r.Restriction = 5; }},
  };
  for (const auto& [what, damage] : cases) {
    game::ScenarioRecord r = good;
    damage(r);
    EXPECT_NE(mission::recordProblem(r).find(what), std::string::npos) << what << ": " << mission::recordProblem(r);
  }
  // A campaign's own record names only its nation; its missions are checked when they start.
  game::ScenarioRecord campaign;
  campaign.GameType = game::Campaign;
  campaign.PlayerNation = game::Germany;
  EXPECT_EQ(mission::recordProblem(campaign), "");
}

}  // namespace
