// Every shipped scenario sets up at every difficulty: each ship finds room in
// its entry area or its place, each plane a base, and the game state holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Returns what the command prints. A pipe that cannot be opened gives an empty string, and the
// exit status is dropped, so the caller judges by the text.
std::string run(const std::string& cmd) {
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  char buf[8192];
  while (pipe && fgets(buf, sizeof buf, pipe)) out += buf;
  if (pipe) pclose(pipe);
  return out;
}

class ShippedSetup : public testing::TestWithParam<int> {};

// Six runs for a record: three difficulties with two seeds each.
TEST_P(ShippedSetup, EveryUnitIsPlaced) {
  const int record = GetParam();
  for (int difficulty = 1; difficulty <= 3; ++difficulty)
    for (int seed : {1, 5}) {
      std::string out = run(std::string(KEELHAVEN_TOOL) + " setup --data '" + KEELHAVEN_DATA_DIR + "' --record " +
                            std::to_string(record) + " --difficulty " + std::to_string(difficulty) + " --seed " +
                            std::to_string(seed) + " 2>/dev/null");
      // Without exceptions, bad or empty output gives a discarded value, which the next line
      // reports with the record number.
      auto j = nlohmann::json::parse(out, nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << "record " << record << ": " << out.substr(0, 200);
      EXPECT_TRUE(j["invariantViolations"].empty()) << "record " << record << " " << j["invariantViolations"].dump();
      EXPECT_TRUE(j["dataErrors"].empty()) << "record " << record << " " << j["dataErrors"].dump();
      // An empty list would let the loop below pass without checking a unit.
      ASSERT_FALSE(j["units"].empty()) << "record " << record;
      // An x of 0 marks a unit that was given no cell.
      for (const auto& u : j["units"])
        EXPECT_NE(u["x"].get<int>(), 0) << "record " << record << " unit " << u["number"] << " of class " << u["class"]
                                        << " has no place (difficulty " << difficulty << ", seed " << seed << ")";
    }
}

// The end of Range is excluded, so this covers records 1 to 72.
INSTANTIATE_TEST_SUITE_P(Records, ShippedSetup, testing::Range(1, 73),
                         [](const auto& info) { return "Record" + std::to_string(info.param); });

}  // namespace
