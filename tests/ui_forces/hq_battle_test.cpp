// The HQ objective line and forces list, the order-of-battle boxes and the
// losses tallies.
#include <gtest/gtest.h>

#include "forces_fixture.h"
#include "ui/forces/battle_rules.h"
#include "ui/forces/hq_rules.h"

namespace {
using forces_test::Mission;

// Each test builds a fresh Mission, puts units or losses into its slots and asks a rule function
// what the screen would list and where. Player units are numbered 60000 plus the slot and enemy
// units 60200 plus the slot, which is how the expected unit numbers come about. No window is
// involved: the results are plain texts, positions and tallies.
TEST(HqObjective, EscortMissionShowsTheShipsEscorted) {
  Mission m;
  m.gs->scenario.Objective1.Type = 4;
  m.gs->scenario.Objective1.Escorted = 2;
  EXPECT_EQ(ui::hqObjectiveLine(*m.gs), "MISSION OBJECTIVE: Safely escorted ships: 2");
}

TEST(HqObjective, DestroyAllMissionCountsTheEnemyStillAlive) {
  Mission m;
  m.gs->scenario.Objective1.Type = 5;
  // The count bounds the scan to slots 1 to 4. One of these is dead, which leaves 3, and the
  // living unit in slot 10 must not be counted.
  m.gs->Br_PC_BROD = 4;
  for (int i = 1; i <= 4; ++i) m.gs->unit(60200 + i).ALIVE = 1;
  m.gs->unit(60202).ALIVE = 0;
  m.gs->unit(60210).ALIVE = 1;  // beyond the enemy's count
  EXPECT_EQ(ui::hqObjectiveLine(*m.gs), "TOTAL ACTIVE ENEMY UNITS: 3");
}

// Types 4 and 5 have a line of their own; these others must give an empty text.
TEST(HqObjective, OtherObjectivesShowNoLine) {
  Mission m;
  for (int type : {0, 1, 2, 3, 6}) {
    m.gs->scenario.Objective1.Type = static_cast<std::uint8_t>(type);
    EXPECT_EQ(ui::hqObjectiveLine(*m.gs), "") << type;
  }
}

TEST(HqForces, TwentyOneUnitsStayInOneColumn) {
  Mission m;
  m.fill(1, 21, 43);
  EXPECT_FALSE(ui::hqTwoColumns(*m.gs));
  const auto rows = ui::hqForcesRows(*m.gs);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[0].x, 10);
  EXPECT_EQ(rows[0].y, 72);
  EXPECT_EQ(rows[20].x, 10);
  // Rows are 25 pixels apart, so the twenty-first sits at 72 + 500 = 572.
  EXPECT_EQ(rows[20].y, 72 + 20 * 25);
}

// The unit in slot 22 moves to x 310 and starts again at the top y of 72.
TEST(HqForces, TheTwentySecondStartsTheSecondColumn) {
  Mission m;
  m.fill(1, 22, 43);
  EXPECT_TRUE(ui::hqTwoColumns(*m.gs));
  const auto rows = ui::hqForcesRows(*m.gs);
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[21].unit, 60022);
  EXPECT_EQ(rows[21].x, 310);
  EXPECT_EQ(rows[21].y, 72);
}

// The column break hangs on slot 22 being alive, not on the number of rows. With slots 5 and 22
// lost, slot 23 becomes the twenty-first row and still stands in the first column. The limit of 42
// is a slot number too, so slots 43 to 45 are dropped and 40 rows remain.
TEST(HqForces, ALostTwentySecondKeepsTheFirstColumnGoingAndFortyTwoIsTheLast) {
  Mission m;
  m.fill(1, 45, 43);
  m.gs->unit(60022).ALIVE = 0;
  m.gs->unit(60005).ALIVE = 0;
  const auto rows = ui::hqForcesRows(*m.gs);
  ASSERT_EQ(rows.size(), 40u);  // slots 1..42 less two lost
  EXPECT_EQ(rows[20].unit, 60023);
  EXPECT_EQ(rows[20].x, 10);
  EXPECT_EQ(rows[20].y, 72 + 20 * 25);
  EXPECT_EQ(rows.back().unit, 60042);
}

// The box is full at 15, so slot 16 gets no place. Five stand in a row 42 pixels apart: the fifth
// is at x 209 and the sixth wraps to x 41, one step down.
TEST(OrderOfBattle, SixteenDestroyersShowFifteen) {
  Mission m;
  m.fill(1, 16, 43);
  const auto places = ui::battlePlaces(*m.gs, 42);
  ASSERT_EQ(places.size(), 15u);
  EXPECT_EQ(places.back().unit, 60015);
  EXPECT_EQ(places[0].box, 4);
  EXPECT_EQ(places[0].x, 41);
  EXPECT_EQ(places[0].y, 376);
  EXPECT_EQ(places[4].x, 41 + 4 * 42);
  EXPECT_EQ(places[5].x, 41);
  EXPECT_EQ(places[5].y, 376 + 42);
}

TEST(OrderOfBattle, BoxesByKindWithTheirCapacities) {
  Mission m;
  m.fill(1, 6, 60);    // battleships: two-cell rows
  m.fill(7, 9, 80);    // planes: eight places
  m.fill(16, 10, 90);  // auxiliaries go with the transporters, without a limit
  m.alive(26, 101);    // port artillery has no box
  const auto places = ui::battlePlaces(*m.gs, 42);
  int battleships = 0, planes = 0, transporters = 0;
  for (const auto& p : places) {
    if (p.box == 2) ++battleships;
    if (p.box == 7) ++planes;
    if (p.box == 8) ++transporters;
    EXPECT_NE(p.unit, 60026);
  }
  EXPECT_EQ(battleships, 6);
  EXPECT_EQ(planes, 8);
  EXPECT_EQ(transporters, 10);
  EXPECT_EQ(places[5].x, 294);
  EXPECT_EQ(places[5].y, 70 + 2 * 42);  // the second row of a two-cell box is two cells down
  EXPECT_EQ(ui::battleBoxOf(30), 5);
  EXPECT_EQ(ui::battleBoxOf(5), 8);
  EXPECT_EQ(ui::battleBoxOf(31), 0);
}

// Flattens rows 1 to 12 into one text, closing each with a bar, so a single comparison covers
// codes, counts and order. A row without codes shows as two bars in a row, as row 4 does below.
std::string tallies(const engine::LossBlock& b) {
  std::string s;
  for (int r = 1; r <= 12; ++r) {
    for (const auto& t : b.tallies[static_cast<std::size_t>(r)]) s += t.code + ":" + std::to_string(t.count) + " ";
    s += "|";
  }
  return s;
}

TEST(Losses, WithoutLossesEveryCodeShowsZeroOnBothSides) {
  Mission m;
  const std::string expected =
      "AF:0 AH:0 AC:0 AV:0 |AL:0 AA:0 AE:0 |BH:0 BB:0 BC:0 BF:0 ||CH:0 CR:0 CL:0 CF:0 |CA:0 CE:0 CS:0 |"
      "DH:0 DE:0 DL:0 DF:0 |FR:0 CO:0 PB:0 TB:0 |SF:0 SH:0 SU:0 SL:0 |BS:0 BO:0 NV:0 NL:0 |NA:0 FT:0 FL:0 BH:0 |"
      "TH:0 TR:0 TL:0 |";
  EXPECT_EQ(tallies(ui::lossesOf(*m.gs, 1)), expected);
  EXPECT_EQ(tallies(ui::lossesOf(*m.gs, 2)), expected);
}

TEST(Losses, EachClassCountsUnderItsCodeAndRow) {
  Mission m;
  auto lose = [&](int cls, int side) {
    auto& l = m.gs->Losses;
    // Entries are filled from index 1, so the count is also the index of the newest loss.
    ++l.count;
    l.entries[l.count] = game::Loss{static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(side)};
  };
  lose(10, 1);
  lose(13, 1);
  lose(66, 1);
  lose(87, 2);
  lose(90, 2);
  lose(93, 2);
  lose(96, 2);
  const std::string mine = tallies(ui::lossesOf(*m.gs, 1));
  // The code BH exists in both row 3 and row 11, so the searches include neighbouring codes to
  // tell them apart. Side 1 must raise the one in row 3 and leave the other at 0; side 2 does the
  // reverse.
  EXPECT_NE(mine.find("SU:1 SL:1 |"), std::string::npos) << mine;
  EXPECT_NE(mine.find("|BH:1 BB:0"), std::string::npos) << mine;
  EXPECT_NE(mine.find("FL:0 BH:0 |"), std::string::npos) << mine;
  const engine::LossBlock theirs = ui::lossesOf(*m.gs, 2);
  const std::string t = tallies(theirs);
  EXPECT_NE(t.find("FL:0 BH:1 |TH:1 TR:1 TL:1 |"), std::string::npos) << t;
  EXPECT_NE(t.find("|BH:0 BB:0"), std::string::npos) << t;
  // Picture rows do not match tally rows throughout: class 87 counts under BH in row 11, but its
  // picture belongs to row 10.
  EXPECT_EQ(theirs.pictures[10], std::vector<int>{87});
  EXPECT_EQ(theirs.pictures[12], (std::vector<int>{90, 93, 96}));
}

}  // namespace
