// The data checker on copies of the built data folder, each broken in one way
// that the game would trip on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps each byte as it is, which the catalogue needs. A missing file reads as an
// empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << s;
}

// Replaces the first match only. The assertion catches a pattern that is no longer in the data; it
// leaves just this helper, and the test itself goes on.
void replaceIn(const fs::path& p, const std::string& from, const std::string& to) {
  std::string s = readFile(p);
  auto at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  s.replace(at, from.size(), to);
  writeFile(p, s);
}

void replaceAll(const fs::path& p, const std::string& from, const std::string& to) {
  std::string s = readFile(p);
  for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  writeFile(p, s);
}

struct CheckRun {
  int status;
  std::string out;
};

// Runs the real tool and collects both of its output streams. The status is the raw one from
// pclose, or -1 when no pipe could be opened, so callers compare it with 0 and nothing else.
CheckRun check(const fs::path& folder) {
  std::string cmd = std::string(KEELHAVEN_TOOL) + " check --data '" + folder.string() + "' 2>&1";
  CheckRun r{0, {}};
  FILE* pipe = popen(cmd.c_str(), "r");
  char buf[4096];
  while (pipe && fgets(buf, sizeof buf, pipe)) r.out += buf;
  r.status = pipe ? pclose(pipe) : -1;
  return r;
}

struct Breakage {
  // Becomes part of the test's name and of its folder, so it may hold only letters and digits.
  const char* name;
  std::function<void(const fs::path&)> apply;
  // Part of the message that the checker must print for this breakage.
  const char* problem;
};

class DataCheck : public testing::TestWithParam<Breakage> {
 protected:
  // Each case breaks a copy of its own, so the built data stays whole and the cases do not affect
  // each other. Only the two folders copied here are there for the checker to read.
  void SetUp() override {
    // The process id keeps two runs of the suite on one machine apart.
    folder_ = fs::temp_directory_path() /
              ("keelhaven_check_" + std::string(GetParam().name) + "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(fs::path(KEELHAVEN_DATA_DIR) / "BAZE", folder_ / "BAZE", fs::copy_options::recursive);
    fs::copy(fs::path(KEELHAVEN_DATA_DIR) / "help", folder_ / "help", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_P(DataCheck, NamesTheProblem) {
  GetParam().apply(folder_);
  CheckRun r = check(folder_);
  // Both checks are needed: a failure for some other reason would pass the first, and a message
  // without a failing status would pass the second.
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find(GetParam().problem), std::string::npos) << r.out;
}

// Catalogue bytes: record n starts at (n - 1) x 168.
void patchCatalogue(const fs::path& f, int record, int offset, unsigned char value) {
  fs::path p = f / "BAZE" / "SCEN" / "SCENARIO.FLS";
  std::string s = readFile(p);
  // Record 2 with offset 2 is byte 1 * 168 + 2 = 170. The index is not checked, so the record has
  // to exist in the file.
  s[static_cast<std::size_t>((record - 1) * 168 + offset)] = static_cast<char>(value);
  writeFile(p, s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataCheck,
    testing::Values(
        Breakage{"MissingMap", [](const fs::path& f) { fs::remove(f / "BAZE/ZEM/F521_OST.TXT"); },
                 "FATAL ERROR LOADING FILE"},
        Breakage{"BrokenMap",
                 [](const fs::path& f) { replaceIn(f / "BAZE/ZEM/F512_OST.TXT", "0 0 0 0 end", "1 x 0 0 end"); },
                 "F512_OST.TXT: FATAL ERROR LOADING FILE"},
        // A wall of land between zones 5 and 6: ships steering for a centre stop at it.
        Breakage{"ZoneCentreBehindLand",
                 [](const fs::path& f) {
                   replaceIn(f / "BAZE/ZEM/F512_OST.TXT", "0 0 0 0 end", "1 60 11 1 wall\n1 60 11 8 wall\n0 0 0 0 end");
                 },
                 "zone 6: its centre 14-5 is not reached from zone 5 (Submarine from 5-5"},
        Breakage{"BigComputerGroup",
                 [](const fs::path& f) { replaceIn(f / "BAZE/TAKT.TXT", "\n0   73 1 46 1", "\n0   73 2 46 3"); },
                 "holds more than 4 units"},
        Breakage{"FourShipGroup",
                 [](const fs::path& f) { replaceIn(f / "BAZE/TAKT.TXT", "\n0   73 1 46 1", "\n0   73 2 46 2"); },
                 "holds 4 ships, but a patrol sector has 3 lanes"},
        Breakage{"MissingBlock",
                 [](const fs::path& f) { replaceIn(f / "BAZE/TAKT.TXT", "\n73 CORAL SEA", "\n0 CORAL SEA"); },
                 "no block 73"},
        Breakage{
            "KeyInsideAnotherBlock",
            [](const fs::path& f) { replaceIn(f / "BAZE/TAKT.TXT", "53 1 50 1   73 1 0 0", "53 1 50 1\n73 1 0 0"); },
            "begins with 73 inside the numbers of block 42"},
        Breakage{"FixedShipMissing",
                 [](const fs::path& f) { replaceIn(f / "BAZE/TAKT.TXT", "\n0   63 3 0 0", "\n0   63 2 0 0"); },
                 "lacks 1 ship(s) of class 63 for the fixed positions"},
        Breakage{"KeyPlusOne", [](const fs::path& f) { patchCatalogue(f, 2, 2, 43); }, "a key equals another key + 1"},
        Breakage{"CampaignKeyUnknown", [](const fs::path& f) { patchCatalogue(f, 47, 54, 250); },
                 "lists key 250, which no record has"},
        Breakage{"EscortPortMissing", [](const fs::path& f) { patchCatalogue(f, 13, 97, 40); }, "escorts to port 40"},
        Breakage{"NamedShipMissing", [](const fs::path& f) { patchCatalogue(f, 24, 144, 170); },
                 "has no class 70 to carry the name"},
        Breakage{"ShortNameList",
                 [](const fs::path& f) { replaceAll(f / "BAZE/IME/F30_NUSA.TXT", "\n  43", "\n  44"); },
                 "F30_NUSA.TXT: the list of class 43 holds 0 names"},
        Breakage{
            "RankMissing",
            [](const fs::path& f) { replaceIn(f / "BAZE/RANK/3RANK.TXT", "28      Landlubber", "29      Landlubber"); },
            "no title for rank 28"},
        Breakage{"ScoreTableShort", [](const fs::path& f) { writeFile(f / "BAZE/SK2.OBJ", "x"); },
                 "not 15 records of 52"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the broken copies: without it, a checker that rejects everything could
// satisfy the status check of each case. It reads the built folder itself, and a failure prints
// the whole report.
TEST(DataCheckBuilt, TheShippedFolderIsClean) {
  CheckRun r = check(KEELHAVEN_DATA_DIR);
  EXPECT_EQ(r.status, 0) << r.out;
}

}  // namespace
