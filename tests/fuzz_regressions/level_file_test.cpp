/*
 * Feeds kept inputs and one hand-made text to ui::levelItems, and checks that items placed beyond
 * the screen are dropped while the ordinary one survives. The tests exist only when
 * KEELHAVEN_HAVE_UI is defined.
 */
#include <gtest/gtest.h>

#include "regression_support.h"

#ifdef KEELHAVEN_HAVE_UI
#include "ui/auxiliary/text_window.h"

TEST(LevelFileRegression, EveryKeptInputIsRead) {
  const auto files = regressions::inputs("level_file");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, text] : files)
    for (int cell : {42, 21, 30}) {
      SCOPED_TRACE(name);
      (void)ui::levelItems(text, cell);
    }
}

TEST(LevelFileRegression, PositionsBeyondTheScreenAreDroppedAndTheRestKept) {
  // Lines whose layout sums would overflow, then one ordinary line.
  const std::string text = "1 888888896 1 43\n20 2147483647 5 10\n-2147483648 1 1 1\n2 3 1 53\n";
  const auto items = ui::levelItems(text, 42);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].cls, 53);
  // 6 * 2 + 3 - 6 is 9 cells, so x is 378.
  EXPECT_EQ(items[0].x, 42 * (6 * 2 + 3 - 6));
  EXPECT_EQ(items[0].y, 88);
}
#endif
