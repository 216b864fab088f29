#include <gtest/gtest.h>

#include "mission/replay.h"
#include "regression_support.h"

// A number far beyond its field (once undefined behaviour in the conversion)
// makes the line damaged, and the file is refused with a reason.
TEST(ReplayRegression, EveryKeptInputIsRefusedWithAReason) {
  const auto files = regressions::inputs("replay");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    std::string problem;
    EXPECT_FALSE(mission::parseReplay(text, &problem));
    EXPECT_FALSE(problem.empty());
  }
}
