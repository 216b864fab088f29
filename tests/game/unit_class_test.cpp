/*
 * Checks the unit class table and the lookups beside it: sonar and air search sets, radar
 * patterns, two-cell classes and the ring of neighbour cells. The tests share no state and call
 * the lookups directly, with numbers inside and outside their ranges.
 */
#include "game/unit_class.h"

#include <gtest/gtest.h>

using namespace game;

TEST(UnitClass, CatalogueRows) {
  const UnitClass& bb = ClassOf(63);
  EXPECT_EQ(bb.Name.str(), "Battleship");
  EXPECT_EQ(bb.ClassCode.str(), "BB");
  EXPECT_EQ(bb.Speed, 3);
  EXPECT_EQ(bb.Range, 3);
  EXPECT_EQ(bb.Armor, 10);
  EXPECT_EQ(bb.Fire, 4);
  EXPECT_EQ(bb.Price, 105);
  EXPECT_EQ(bb.Hull, 1);
  EXPECT_EQ(bb.Picture, 2);
  EXPECT_EQ(bb.Silhouette, 4);
  EXPECT_EQ(ClassIcon(63), 19);
  EXPECT_FLOAT_EQ(bb.Ring, 2.0f);
  EXPECT_EQ(ClassOf(54).Name.str(), "Hvy AntiSub Cruiser");
  EXPECT_EQ(ClassOf(87).ClassCode.str(), "BH");
  EXPECT_EQ(ClassOf(66).ClassCode.str(), "BH");
}

TEST(UnitClass, CarriersWithoutHullRowAndEmptyNumbers) {
  EXPECT_EQ(ClassOf(76).Hull, 0);
  EXPECT_EQ(ClassOf(78).Hull, 0);
  EXPECT_EQ(ClassOf(76).Picture, 0);
  EXPECT_EQ(ClassOf(76).Silhouette, 0);
  // Gaps in the table and numbers outside it, -1 included, give an empty row with price 0, so a
  // caller may look up a number before checking it.
  for (int empty : {0, 1, 4, 99, 101, 150, 151, -1}) {
    EXPECT_TRUE(ClassOf(empty).Name.empty()) << empty;
    EXPECT_EQ(ClassOf(empty).Price, 0) << empty;
  }
}

TEST(UnitClass, UnarmedClassesHaveNoRingAndBatteriesNeverMove) {
  for (int c : {2, 3, 6, 90, 93, 96}) {
    EXPECT_EQ(ClassOf(c).Fire, 0) << c;
    EXPECT_EQ(ClassOf(c).Ring, 0.0f) << c;
  }
  for (int c : {100, 103, 106}) EXPECT_EQ(ClassOf(c).Speed, 0) << c;
}

TEST(UnitClass, Sets) {
  int sonar = 0, air = 0;
  // The totals over 0 to 255 catch a class added to or dropped from a set; the single checks below
  // catch one swapped for another.
  for (int c = 0; c <= 255; ++c) {
    sonar += HasSonar(c);
    air += IsAirSearch(c);
  }
  EXPECT_EQ(sonar, 10);
  EXPECT_EQ(air, 12);
  EXPECT_TRUE(HasSonar(82));
  EXPECT_FALSE(HasSonar(84));
  EXPECT_TRUE(IsAirSearch(88));
  EXPECT_FALSE(IsAirSearch(72));
}

TEST(UnitClass, RadarPatternsHoldTheirCellCounts) {
  const int expected[6] = {5, 9, 13, 21, 25, 37};
  for (int r = 0; r < 6; ++r) {
    int n = 0;
    // Offsets from -3 to 3 make 49 cells, enough for the largest pattern of 37. Swapping dx and dy
    // must give the same answer.
    for (int dx = -3; dx <= 3; ++dx)
      for (int dy = -3; dy <= 3; ++dy) {
        n += RadarMask(r, dx, dy);
        EXPECT_EQ(RadarMask(r, dx, dy), RadarMask(r, dy, dx));
      }
    EXPECT_EQ(n, expected[r]) << "pattern " << r;
  }
  EXPECT_TRUE(RadarMask(5, 0, -3));
  EXPECT_FALSE(RadarMask(5, -3, -3));
  EXPECT_FALSE(RadarMask(0, 1, 1));
  // There is no pattern 6, so even its centre cell is false.
  EXPECT_FALSE(RadarMask(6, 0, 0));
}

TEST(UnitClass, FamiliesAndRing) {
  // The two-cell classes run from 50 to 79; 49 and 80 are the first numbers outside.
  EXPECT_TRUE(isTwoCell(50));
  EXPECT_TRUE(isTwoCell(79));
  EXPECT_FALSE(isTwoCell(80));
  EXPECT_FALSE(isTwoCell(49));
  const auto& ring = NeighbourRing();
  EXPECT_EQ(ring[0].dx, 0);
  EXPECT_EQ(ring[1].dy, -1);
  // Entries 0 to 24 are as many as a 5 by 5 block has cells, and entry 24 is its corner at -2,2.
  // Entry 36 already lies three columns out.
  EXPECT_EQ(ring[24].dx, -2);
  EXPECT_EQ(ring[24].dy, 2);
  EXPECT_EQ(ring[36].dx, -3);
  EXPECT_EQ(ring[36].dy, 1);
}
