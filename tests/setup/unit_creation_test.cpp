// Creating units and putting new ships into their entry zones.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/unit_class.h"
#include "setup/unit_creation.h"
#include "test_support.h"

namespace {

using game::GameState;

// A 20 x 20 sea with the four nations' entry zones: the United States
// entering eastwards at (2, 2), Japan westwards at (12, 2), Great Britain
// eastwards at (2, 10), Germany westwards at (12, 10).
test::MapText entryMap() {
  test::MapText m(20, 20);
  m.zone(1, 0, 2, 2, game::UnitedStates).zone(2, 4, 12, 2, game::Japan);
  m.zone(3, 0, 2, 10, game::GreatBritain).zone(4, 4, 12, 10, game::Germany);
  return m;
}

GameState missionState(const test::MapText& map, int player = game::UnitedStates, int enemy = game::Japan) {
  game::FillCatalogue();
  GameState gs;
  game::ResetMission(gs);
  gs.TIP_IGRE = game::SingleMission;
  gs.PlayerNation = static_cast<std::uint8_t>(player);
  gs.EnemyNation = static_cast<std::uint8_t>(enemy);
  test::loadMap(gs, map);
  return gs;
}

using test::expectConsistent;

TEST(CreateUnit, FillsTheRecordFromTheClass) {
  GameState gs = missionState(entryMap());
  ASSERT_TRUE(setup::CreateUnit(gs, 60001, 43, 3));
  const game::UnitRecord& u = gs.unit(60001);
  const game::UnitClass& c = game::ClassOf(43);
  EXPECT_EQ(u.ALIVE, 1);
  EXPECT_EQ(u.TIP, 43);
  EXPECT_EQ(u.SPEED, c.Speed);
  EXPECT_EQ(u.RANGE, c.Range);
  EXPECT_EQ(u.OKLOP, c.Armor);
  EXPECT_EQ(u.PALJBA, c.Fire);
  EXPECT_EQ(u.HULL, c.Hull);
  EXPECT_EQ(u.BMP, c.Picture);
  EXPECT_EQ(u.GRUPA, 3);
  EXPECT_EQ(u.VID, 1);
  EXPECT_EQ(gs.PCVALUE, 0);
  EXPECT_EQ(u.X, 2);
  EXPECT_EQ(u.Y, 2);
  EXPECT_EQ(u.HEADING, 0);
  EXPECT_EQ(u.POZADINA, 0);
  EXPECT_EQ(gs.cell(2, 2), 60001);
  EXPECT_FALSE(u.IME.empty());  // named from the list, or "M-" without a name file
}

TEST(CreateUnit, ComputerUnitsStartUnseenAndCountTheirPrice) {
  GameState gs = missionState(entryMap());
  ASSERT_TRUE(setup::CreateUnit(gs, 60201, 43, 1));
  ASSERT_TRUE(setup::CreateUnit(gs, 60202, 63, 1));
  EXPECT_EQ(gs.unit(60201).VID, 0);
  EXPECT_EQ(gs.unit(60302).VID, 0);
  EXPECT_EQ(gs.PCVALUE, game::ClassOf(43).Price + game::ClassOf(63).Price);
}

TEST(CreateUnit, PlanesStayOffTheMap) {
  GameState gs = missionState(entryMap());
  ASSERT_TRUE(setup::CreateUnit(gs, 60001, 80, 1));
  EXPECT_EQ(gs.unit(60001).X, 0);
  EXPECT_EQ(gs.unit(60001).ALIVE, 1);
  EXPECT_EQ(gs.cell(2, 2), 0);
}

TEST(CreateUnit, NamesOnlyInAGame) {
  GameState gs = missionState(entryMap());
  gs.TIP_IGRE = game::NoGame;
  ASSERT_TRUE(setup::CreateUnit(gs, 60001, 43, 1));
  EXPECT_TRUE(gs.unit(60001).IME.empty());
}

TEST(PlaceAtEntry, TwoCellShipsHaveTheirBowAheadInBothDirections) {
  GameState gs = missionState(entryMap());
  // Eastwards (direction 0): bow at (x + 1, y), second cell at (x, y).
  ASSERT_TRUE(setup::CreateUnit(gs, 60001, 63, 1));
  EXPECT_EQ(gs.unit(60001).X, 3);
  EXPECT_EQ(gs.unit(60001).Y, 2);
  EXPECT_EQ(gs.unit(60101).X, 2);
  EXPECT_EQ(gs.unit(60101).Y, 2);
  EXPECT_EQ(gs.unit(60101).HEADING, 0);
  EXPECT_EQ(gs.unit(60101).TIP, 63);
  EXPECT_EQ(gs.unit(60101).BMP, gs.unit(60001).BMP + 1);
  EXPECT_EQ(gs.cell(2, 2), 60101);
  // Westwards (direction 4): the first column is X0 + 4; bow at (x, y), second at (x + 1, y).
  ASSERT_TRUE(setup::CreateUnit(gs, 60201, 63, 1));
  EXPECT_EQ(gs.unit(60201).X, 16);
  EXPECT_EQ(gs.unit(60301).X, 17);
  EXPECT_EQ(gs.unit(60201).HEADING, 4);
  EXPECT_EQ(gs.unit(60301).VID, 0);
  expectConsistent(gs);
}

TEST(PlaceAtEntry, OneCellShipsTakeEachRowsCellOrTheOneBesideIt) {
  GameState gs = missionState(entryMap());
  for (int i = 1; i <= 13; ++i) ASSERT_TRUE(setup::CreateUnit(gs, 60000 + i, 43, 1));
  // Column X0 row by row, each row's taken cell giving way to the one right of it.
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(gs.unit(60000 + i).X, i % 2 ? 2 : 3) << i;
    EXPECT_EQ(gs.unit(60000 + i).Y, 2 + (i - 1) / 2) << i;
  }
  // Both columns full over the six rows: the next column, X0 + 2.
  EXPECT_EQ(gs.unit(60013).X, 4);
  EXPECT_EQ(gs.unit(60013).Y, 2);
  expectConsistent(gs);
}

TEST(PlaceAtEntry, AFullEntryZoneFallsBackToThePartnersThenFurtherIn) {
  // Land over the whole United States zone and the British zone's first columns.
  test::MapText m = entryMap();
  for (int y = 2; y <= 7; ++y) m.landLine(2, y, 8, y);
  for (int y = 10; y <= 15; ++y) m.landLine(2, y, 7, y);
  GameState gs = missionState(m);
  // Attempt (b) at the British zone finds only land at columns 2..7; attempt
  // (c) moves its X0 four cells in and tries columns 6, 8, 10.
  ASSERT_TRUE(setup::CreateUnit(gs, 60001, 43, 1));
  EXPECT_EQ(gs.unit(60001).X, 8);
  EXPECT_EQ(gs.unit(60001).Y, 10);

  test::MapText open = entryMap();
  for (int y = 2; y <= 7; ++y) open.landLine(2, y, 8, y);
  GameState gs2 = missionState(open);
  ASSERT_TRUE(setup::CreateUnit(gs2, 60001, 43, 1));
  EXPECT_EQ(gs2.unit(60001).X, 2);
  EXPECT_EQ(gs2.unit(60001).Y, 10);
}

TEST(PlaceAtEntry, WithEveryEntryCellTakenTheShipGoesToTheNearestFreeSea) {
  test::MapText m = entryMap();
  for (int y = 2; y <= 7; ++y) m.landLine(2, y, 11, y);
  for (int y = 10; y <= 15; ++y) m.landLine(2, y, 11, y);
  GameState gs = missionState(m);
  ASSERT_TRUE(setup::CreateUnit(gs, 60001, 63, 1));
  const game::UnitRecord& u = gs.unit(60001);
  ASSERT_NE(u.X, 0);
  // Nearest to the zone's corner (2, 2): row 1 is open sea.
  EXPECT_EQ(u.Y, 1);
  EXPECT_EQ(u.HEADING, 0);
  expectConsistent(gs);
}

TEST(PlaceAtEntry, ANationWithoutEntryZoneEntersNearItsPort) {
  test::MapText m(20, 20);
  m.port(3, 15, 15);
  m.zone(1, 0, 2, 2, game::UnitedStates).zone(2, 4, 12, 2, game::UnitedStates);
  GameState gs = missionState(m, game::Germany, game::UnitedStates);
  ASSERT_TRUE(setup::CreateUnit(gs, 60001, 43, 1));
  EXPECT_EQ(gs.unit(60001).X, 15);
  EXPECT_EQ(gs.unit(60001).Y, 15);
}

TEST(PlaceAtEntry, NoRoomOnTheWholeMapCreatesNothing) {
  test::MapText m(18, 18);
  for (int y = 1; y <= 18; ++y) m.landLine(1, y, 18, y);
  m.zone(1, 0, 2, 2, game::UnitedStates);
  GameState gs = missionState(m);
  EXPECT_FALSE(setup::CreateUnit(gs, 60001, 43, 1));
  EXPECT_EQ(gs.unit(60001).ALIVE, 0);
  EXPECT_EQ(gs.unit(60001).TIP, 0);
  EXPECT_FALSE(setup::CreateUnit(gs, 60201, 43, 1));
  EXPECT_EQ(gs.PCVALUE, 0);
}

TEST(CreateUnitAt, PutsTheUnitOnTheCellWithoutGroupOrName) {
  test::MapText m = entryMap();
  m.land(5, 5);
  GameState gs = missionState(m);
  setup::CreateUnitAt(gs, 60201, 103, 5, 5);
  const game::UnitRecord& u = gs.unit(60201);
  EXPECT_EQ(u.ALIVE, 1);
  EXPECT_EQ(u.TIP, 103);
  EXPECT_EQ(u.SPEED, 0);
  EXPECT_EQ(u.RANGE, game::ClassOf(103).Range);
  EXPECT_EQ(u.OKLOP, game::ClassOf(103).Armor);
  EXPECT_EQ(u.VID, 0);
  EXPECT_EQ(u.GRUPA, 0);
  EXPECT_EQ(u.HULL, 0);
  EXPECT_TRUE(u.IME.empty());
  EXPECT_EQ(u.POZADINA, 37000);
  EXPECT_EQ(gs.cell(5, 5), 60201);
  expectConsistent(gs);
}

TEST(Partners, PairUpTheNations) {
  EXPECT_EQ(setup::partnerNation(1), 3);
  EXPECT_EQ(setup::partnerNation(3), 1);
  EXPECT_EQ(setup::partnerNation(2), 4);
  EXPECT_EQ(setup::partnerNation(4), 2);
  EXPECT_EQ(setup::partnerNation(0), 0);
}

TEST(EntryZone, TheLastMatchingZoneWins) {
  test::MapText m(20, 20);
  m.zone(1, 0, 2, 2, game::Japan).zone(2, 4, 12, 2, game::Japan).zone(3, 0, 2, 10, 3).zone(4, 4, 12, 10, 2);
  GameState gs = missionState(m);
  EXPECT_EQ(setup::entryZoneOf(gs, game::Japan), 2);
  EXPECT_EQ(setup::entryZoneOf(gs, game::UnitedStates), 0);
}

}  // namespace
