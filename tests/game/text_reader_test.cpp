/*
 * Checks reading whole numbers across white space and line ends, skipping rests of lines, and
 * refusing other text.
 */
#include "game/text_reader.h"

#include <gtest/gtest.h>

using namespace game;

TEST(TextReader, IntegersAcrossLinesAndSkippedRests) {
  TextReader r("12 -3 rest of line\n\n  7\t8 x\r\n9");
  EXPECT_EQ(r.readInt(), 12);
  EXPECT_EQ(r.readInt(), -3);
  r.skipLine();
  EXPECT_EQ(r.readInt(), 7);
  EXPECT_EQ(r.readInt(), 8);
  r.skipLine();
  EXPECT_EQ(r.readInt(), 9);
  EXPECT_FALSE(r.readInt());
  EXPECT_TRUE(r.failed());
}

TEST(TextReader, RejectsWhatIsNotAWholeNumber) {
  // "12a" is refused whole rather than read as 12, and 99999999999 is too large for an int.
  for (const char* bad : {"x", "12a", "-", "+", "99999999999"}) {
    TextReader r(bad);
    EXPECT_FALSE(r.readInt()) << bad;
  }
}
