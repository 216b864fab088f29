// Scenario packs: reading a pack folder and its faults, zips in and out, and
// the data checker on copies of the example pack broken in one way each.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/data_paths.h"
#include "game/pack.h"
#include "game/pack_zip.h"
#include "game/scenario.h"
#include "keelhaven_version.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExample = fs::path(KEELHAVEN_SOURCE_DIR) / "packs" / "example";

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeText(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << s;
}

void replaceIn(const fs::path& p, const std::string& from, const std::string& to) {
  std::string s = readText(p);
  auto at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  s.replace(at, from.size(), to);
  writeText(p, s);
}

struct ToolRun {
  int status;
  std::string out;
};

ToolRun runTool(const std::string& args, const std::string& env = "") {
  std::string cmd = env + std::string(KEELHAVEN_TOOL) + " " + args + " 2>&1";
  ToolRun r{0, {}};
  FILE* pipe = popen(cmd.c_str(), "r");
  char buf[4096];
  while (pipe && fgets(buf, sizeof buf, pipe)) r.out += buf;
  r.status = pipe ? pclose(pipe) : -1;
  if (r.status != -1 && WIFEXITED(r.status)) r.status = WEXITSTATUS(r.status);
  return r;
}

// A scratch copy of the example pack.
class PackFolder : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    dir_ = fs::temp_directory_path() / ("keelhaven_pack_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    pack_ = dir_ / "example";
    fs::copy(kExample, pack_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_, pack_;
};

TEST(Pack, ExampleReadsWithoutProblems) {
  const game::Pack p = game::readPack(kExample, KEELHAVEN_VERSION);
  EXPECT_TRUE(p.usable) << p.firstProblem();
  EXPECT_EQ(p.info.name, "example");
  EXPECT_EQ(p.info.title, "EXAMPLE PACK");
  ASSERT_EQ(p.records.size(), 2u);
  EXPECT_EQ(p.records[0].Number, 1);
  EXPECT_EQ(p.mapNumbers, std::vector<int>{901});
  EXPECT_EQ(p.fingerprint.size(), 16u);
}

TEST(Pack, OverlayServesThePacksFilesAndTheGamesOthers) {
  const game::Pack p = game::readPack(kExample, KEELHAVEN_VERSION);
  game::DataPaths paths(KEELHAVEN_DATA_DIR);
  game::usePack(paths, p);
  const auto records = game::readScenarioCatalogue(paths);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Title.str(), "HOLD THE SOUND");
  EXPECT_EQ(*paths.read("\\BAZE\\ZEM\\F901_OST.TXT"), readText(kExample / "F901_OST.TXT"));
  EXPECT_EQ(*paths.read("/BAZE/TAKT.TXT"), readText(kExample / "TAKT.TXT"));
  // A map the pack lacks comes from the game's data.
  EXPECT_EQ(*paths.read("/BAZE/ZEM/F521_OST.TXT"),
            readText(fs::path(KEELHAVEN_DATA_DIR) / "BAZE" / "ZEM" / "F521_OST.TXT"));
}

TEST_F(PackFolder, FingerprintFollowsEveryByte) {
  const std::string before = game::readPack(pack_, KEELHAVEN_VERSION).fingerprint;
  replaceIn(pack_ / "TAKT.TXT", "56 1 0 0", "56 1 0 0 ");
  EXPECT_NE(game::readPack(pack_, KEELHAVEN_VERSION).fingerprint, before);
}

TEST_F(PackFolder, LinksFoldersAndOversizeFilesAreRefusedUnread) {
  fs::remove(pack_ / "help.htm");  // the example's own page gives way to a link
  fs::create_symlink("/etc/passwd", pack_ / "help.htm");
  fs::create_directory(pack_ / "more");
  writeText(pack_ / "F902_OST.TXT", std::string(game::PackLimits::kText + 1, '0'));
  const game::Pack p = game::readPack(pack_, KEELHAVEN_VERSION);
  EXPECT_FALSE(p.usable);
  std::string all;
  for (const auto& q : p.problems) all += game::describe(q) + "\n";
  EXPECT_NE(all.find("help.htm: is a symbolic link"), std::string::npos) << all;
  EXPECT_NE(all.find("more: is a folder"), std::string::npos) << all;
  EXPECT_NE(all.find("F902_OST.TXT: is 1048577 bytes, more than the 1048576"), std::string::npos) << all;
  EXPECT_EQ(p.mapNumbers, std::vector<int>{901});
}

TEST(PackVersion, Compares) {
  EXPECT_TRUE(game::versionAtLeast("1.73.0", "1.73"));
  EXPECT_TRUE(game::versionAtLeast("1.73.0", "1.9"));
  EXPECT_FALSE(game::versionAtLeast("1.73.0", "1.74"));
  EXPECT_FALSE(game::versionAtLeast("1.73.0", "2"));
  EXPECT_FALSE(game::versionAtLeast("1.73.0", "one"));
}

// A zip of the given entries (name -> bytes).
std::string makeZip(const fs::path& at, const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* z = zip_open(at.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
  }
  zip_close(z);
  return readText(at);
}

TEST_F(PackFolder, ZipRoundTripUnpacksIntoThePacksFolder) {
  const game::Pack p = game::readPack(pack_, KEELHAVEN_VERSION);
  std::string error;
  ASSERT_TRUE(game::writePackZip(p, dir_ / "example.zip", &error)) << error;
  const fs::path packs = dir_ / "packs";
  const game::PackInstall r = game::installPackZip(dir_ / "example.zip", packs, KEELHAVEN_VERSION);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.dir, packs / "example");
  EXPECT_EQ(game::readPack(r.dir, KEELHAVEN_VERSION).fingerprint, p.fingerprint);
  // Installing again replaces the old copy.
  EXPECT_TRUE(game::installPackZip(dir_ / "example.zip", packs, KEELHAVEN_VERSION).ok);
  EXPECT_EQ(std::distance(fs::directory_iterator(packs), fs::directory_iterator()), 1);
}

struct BadZip {
  const char* name;
  std::vector<std::pair<std::string, std::string>> extra;
  const char* problem;
};

class PackZipRefusal : public PackFolder, public testing::WithParamInterface<BadZip> {};

TEST_P(PackZipRefusal, NothingIsWritten) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const char* f : {"pack.json", "scenarios.txt", "TAKT.TXT", "F901_OST.TXT"})
    entries.push_back({std::string("example/") + f, readText(pack_ / f)});
  for (const auto& e : GetParam().extra) entries.push_back(e);
  makeZip(dir_ / "bad.zip", entries);
  const fs::path packs = dir_ / "packs";
  const game::PackInstall r = game::installPackZip(dir_ / "bad.zip", packs, KEELHAVEN_VERSION);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(GetParam().problem), std::string::npos) << r.error;
  EXPECT_FALSE(fs::exists(packs / "example"));
  EXPECT_FALSE(fs::exists(dir_ / "evil.txt"));
}

INSTANTIATE_TEST_SUITE_P(Zips, PackZipRefusal,
                         testing::Values(BadZip{"dotdot", {{"example/../evil.txt", "x"}}, "leaves its folder"},
                                         BadZip{"absolute", {{"/tmp/evil.txt", "x"}}, "is not a plain relative path"},
                                         BadZip{"deep", {{"example/a/help.htm", "x"}}, "lies in a sub-folder"},
                                         BadZip{"unknown", {{"example/run.sh", "x"}}, "is not a file a pack may hold"},
                                         BadZip{"oversize",
                                                {{"example/help.htm", std::string(game::PackLimits::kText + 10, ' ')}},
                                                "more than the 1048576"},
                                         BadZip{"twofolders", {{"other/help.htm", "x"}}, "more than one folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackFolder, ZipsDroppedIntoThePacksFolderAreUnpackedOnce) {
  const fs::path packs = dir_ / "user" / "packs";
  fs::create_directories(packs);
  ASSERT_TRUE(game::writePackZip(game::readPack(pack_, KEELHAVEN_VERSION), packs / "example.zip"));
  writeText(packs / "junk.zip", "PK not a zip");
  game::DataPaths paths(KEELHAVEN_DATA_DIR);
  paths.setUserRoot(dir_ / "user");
  const auto refused = game::installDroppedZips(paths, KEELHAVEN_VERSION);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].first, "junk.zip");
  EXPECT_TRUE(game::readPack(packs / "example", KEELHAVEN_VERSION).usable);
  EXPECT_TRUE(fs::exists(packs / "example.zip.installed"));
  EXPECT_TRUE(fs::exists(packs / "junk.zip")) << "a refused zip is left for the player to see";
}

TEST(PackZip, GarbageIsAProblemNotACrash) {
  std::vector<game::PackProblem> problems;
  EXPECT_TRUE(game::readPackZip("PK\x03\x04 not a zip at all", problems).empty());
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].text.find("cannot be read"), std::string::npos);
}

// The data checker on the example pack broken in one way each.
struct Breakage {
  const char* name;
  std::function<void(const fs::path&)> apply;
  const char* problem;
};

class PackCheck : public PackFolder, public testing::WithParamInterface<Breakage> {};

TEST_P(PackCheck, NamesTheFault) {
  GetParam().apply(pack_);
  const ToolRun r = runTool("check --data '" + std::string(KEELHAVEN_DATA_DIR) + "' --pack '" + pack_.string() + "'");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find(GetParam().problem), std::string::npos) << r.out;
}

const std::string kRecord2Objective =
    "Objective1       Type 2 Major 1 Victory 1 Minor 1 Class 0 Count 0 Port 0 Turns 12";

INSTANTIATE_TEST_SUITE_P(
    Broken, PackCheck,
    testing::Values(
        Breakage{"NoInfo", [](const fs::path& p) { fs::remove(p / "pack.json"); }, "pack.json: is missing"},
        Breakage{"NoForces", [](const fs::path& p) { fs::remove(p / "TAKT.TXT"); }, "TAKT.TXT: is missing"},
        Breakage{"UnknownField",
                 [](const fs::path& p) { replaceIn(p / "pack.json", "\"author\"", "\"colour\": \"red\", \"author\""); },
                 "pack.json: colour: is not a field of pack.json"},
        Breakage{"NewerGame", [](const fs::path& p) { replaceIn(p / "pack.json", "\"1.73\"", "\"9.0\""); },
                 "pack.json: game: the pack needs game version 9.0"},
        Breakage{"BadName", [](const fs::path& p) { replaceIn(p / "pack.json", "\"example\"", "\"../x\""); },
                 "pack.json: name: may hold only"},
        // Found by the fuzzer: a number beyond every type threw past the reader.
        Breakage{"NumberTooLarge",
                 [](const fs::path& p) { replaceIn(p / "pack.json", "\"example\"", "5555e555555555555555555500061711700008"); },
                 "pack.json: is not JSON"},
        Breakage{"StrayFile", [](const fs::path& p) { writeText(p / "notes.doc", "x"); },
                 "notes.doc: is not a file a pack may hold"},
        Breakage{"HugeFile", [](const fs::path& p) { writeText(p / "help.htm", std::string(2 << 20, ' ')); },
                 "help.htm: is 2097152 bytes"},
        Breakage{
            "SourceError",
            [](const fs::path& p) { replaceIn(p / "scenarios.txt", "PlayerPP         100", "PlayerPP         lots"); },
            "scenarios.txt:13: PlayerPP: 'lots' is not a number"},
        Breakage{"PortOnLand",
                 [](const fs::path& p) { replaceIn(p / "F901_OST.TXT", "1 1 6 11 Harbour", "1 1 4 11 Harbour"); },
                 "F901_OST.TXT: port 1 at 4-11 has no sea beside it"},
        Breakage{
            "ZoneWithoutLinks",
            [](const fs::path& p) { replaceIn(p / "F901_OST.TXT", "9 6 6 8 5 0 0 0 0 0 1", "9 6 6 8 14 0 0 0 0 0 1"); },
            "F901_OST.TXT: zone 9 links to zone 14, which is not a map zone"},
        Breakage{"MissingMap", [](const fs::path& p) { fs::remove(p / "F901_OST.TXT"); },
                 "F901_OST.TXT (the game's): FATAL ERROR LOADING FILE"},
        Breakage{"UnknownClass",
                 [](const fs::path& p) { replaceIn(p / "TAKT.TXT", "43 1 40 1   43 1 40 1", "43 1 40 1   45 1 40 1"); },
                 "TAKT.TXT: block 11 group 2 names a class that does not exist"},
        Breakage{"FixedOnLand",
                 [](const fs::path& p) {
                   replaceIn(p / "scenarios.txt", "FixedPositions   56 3 3", "FixedPositions   56 4 11");
                 },
                 "scenarios.txt: record 1 \"KEEL SOUND PATROL\" (key 10): fixed position 4-11 is not open sea"},
        Breakage{"ObjectiveOutOfRange",
                 [](const fs::path& p) {
                   replaceIn(p / "scenarios.txt", kRecord2Objective,
                             "Objective1       Type 2 Major 3 Victory 2 Minor 2 Class 0 Count 0 Port 0 Turns 12");
                 },
                 "asks to defend 2 major ports at least, but the player has 1"},
        Breakage{"CampaignKeyMissing",
                 [](const fs::path& p) {
                   std::string s = readText(p / "scenarios.txt");
                   s += "\nrecord 3\n  Key 30\n  GameType campaign\n  Title \"EXAMPLE CAMPAIGN\"\n  PlayerNation USA\n"
                        "  EnemyNation 0\n  CampaignKeys 10 99\n  MapNumber 0\n  Region 0\n  PlayerPP 0\n"
                        "  GarrisonStrength 0\n  GarrisonKinds 0\n  AttackPeriod 0\n  Restriction 0\n  DefendPorts 0\n"
                        "  Objective1 Type 0 Major 0 Victory 0 Minor 0 Class 0 Count 0 Port 0 Turns 0\n"
                        "  Objective2 Type 0 Major 0 Victory 0 Minor 0 Class 0 Count 0 Port 0 Turns 0\n"
                        "  ShipName1 \"\"\n  ShipClass1 0\n  ShipName2 \"\"\n  ShipClass2 0\n  ScatterFamily1 0\n"
                        "  ScatterFamily2 0\n  FixedPositions none\n  FixedHeading 0\nend\n";
                   writeText(p / "scenarios.txt", s);
                 },
                 "lists key 99, which no record has"},
        Breakage{"NationLacksClass",
                 [](const fs::path& p) {
                   // A name file of the pack's own that has no destroyer names for Japan.
                   std::string names = readText(fs::path(KEELHAVEN_DATA_DIR) / "BAZE" / "IME" / "F30_NJAP.TXT");
                   writeText(p / "F30_NJAP.TXT", names.substr(0, names.size() / 8));
                 },
                 "is not a class of nation 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// A campaign in a pack chains the pack's own keys.
TEST_F(PackFolder, CampaignChainsThePacksKeys) {
  std::string s = readText(pack_ / "scenarios.txt");
  s += "\nrecord 3\n  Key 30\n  GameType campaign\n  Title \"SOUND CAMPAIGN\"\n  PlayerNation USA\n"
       "  EnemyNation 0\n  CampaignKeys 10 20\n  MapNumber 0\n  Region 0\n  PlayerPP 0\n"
       "  GarrisonStrength 0\n  GarrisonKinds 0\n  AttackPeriod 0\n  Restriction 0\n  DefendPorts 0\n"
       "  Objective1 Type 0 Major 0 Victory 0 Minor 0 Class 0 Count 0 Port 0 Turns 0\n"
       "  Objective2 Type 0 Major 0 Victory 0 Minor 0 Class 0 Count 0 Port 0 Turns 0\n"
       "  ShipName1 \"\"\n  ShipClass1 0\n  ShipName2 \"\"\n  ShipClass2 0\n  ScatterFamily1 0\n"
       "  ScatterFamily2 0\n  FixedPositions none\n  FixedHeading 0\nend\n";
  writeText(pack_ / "scenarios.txt", s);
  // The second mission is Britain's: the campaign is the United States', so it lists a mission of its own nation twice.
  replaceIn(pack_ / "scenarios.txt", "CampaignKeys 10 20", "CampaignKeys 10 10");
  const std::string data = "--data '" + std::string(KEELHAVEN_DATA_DIR) + "' --pack '" + pack_.string() + "'";
  ToolRun r = runTool("check " + data);
  EXPECT_EQ(r.status, 0) << r.out;
  // Seed 1 wins the first mission, so the campaign goes on to its second (record 1 again, by its key).
  r = runTool("autoplay " + data + " --record 3 --seed 1 --quiet");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("\"campaign\":true"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"mission\":2,\"objective\":3,"), std::string::npos) << r.out;
}

TEST_F(PackFolder, ToolRefusesABrokenPackForPlay) {
  fs::remove(pack_ / "TAKT.TXT");
  const ToolRun r = runTool("autoplay --data '" + std::string(KEELHAVEN_DATA_DIR) + "' --pack '" + pack_.string() +
                            "' --record 1 --seed 1 --quiet");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("is broken: TAKT.TXT: is missing"), std::string::npos) << r.out;
}

TEST_F(PackFolder, PackCommandZipsOnlyACleanPack) {
  const std::string data = std::string(KEELHAVEN_DATA_DIR);
  ToolRun r = runTool("pack --data '" + data + "' --out '" + (dir_ / "ok.zip").string() + "' '" + pack_.string() + "'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::exists(dir_ / "ok.zip"));
  writeText(pack_ / "stray.bin", "x");
  r = runTool("pack --data '" + data + "' --out '" + (dir_ / "bad.zip").string() + "' '" + pack_.string() + "'");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "bad.zip"));
}

// A pack mission's saved game, replay and hall-of-fame entry name the pack;
// a missing or changed pack refuses them. The pack is installed in the user
// folder ($XDG_DATA_HOME/keelhaven/packs) beside a scratch data folder.
class InstalledPack : public PackFolder {
 protected:
  void SetUp() override {
    PackFolder::SetUp();
    fs::create_directories(dir_ / "xdg" / "keelhaven" / "packs");
    installed_ = dir_ / "xdg" / "keelhaven" / "packs" / "travel";
    fs::rename(pack_, installed_);
    replaceIn(installed_ / "pack.json", "\"example\"", "\"travel\"");
    fs::create_directories(dir_ / "data");
    fs::copy(fs::path(KEELHAVEN_DATA_DIR) / "BAZE", dir_ / "data" / "BAZE", fs::copy_options::recursive);
  }
  ToolRun tool(const std::string& command, const std::string& args) {
    return runTool(command + " --data '" + (dir_ / "data").string() + "' " + args,
                   "XDG_DATA_HOME='" + (dir_ / "xdg").string() + "' ");
  }
  std::string packOption() const { return "--pack '" + installed_.string() + "' "; }
  fs::path installed_;
};

TEST_F(InstalledPack, SavedGameNamesItsPackInANoteAndNeedsItUnchanged) {
  const fs::path save = dir_ / "a.sav";
  ASSERT_EQ(tool("save", packOption() + "--record 1 --seed 3 --turns 2 --out '" + save.string() + "'").status, 0);
  const std::string note = readText(save.string() + ".pack");
  EXPECT_NE(note.find("\"pack\":\"travel\""), std::string::npos) << note;
  EXPECT_EQ(tool("save-info", "'" + save.string() + "'").status, 0) << "the pack is found by its name";

  writeText(installed_ / "TAKT.TXT", readText(installed_ / "TAKT.TXT") + " ");
  ToolRun r = tool("save-info", "'" + save.string() + "'");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("The mission pack \"travel\" has changed since this game was played"), std::string::npos)
      << r.out;

  fs::remove_all(installed_);
  r = tool("save-info", "'" + save.string() + "'");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("The mission pack \"travel\" is not installed"), std::string::npos) << r.out;
}

TEST_F(InstalledPack, ShippedMissionSavesKeepTheirBytesAndLeaveNoNote) {
  const fs::path save = dir_ / "a.sav", plain = dir_ / "b.sav";
  ASSERT_EQ(tool("save", packOption() + "--record 1 --seed 3 --turns 1 --out '" + save.string() + "'").status, 0);
  // The same name saved with a shipped mission: the old note goes.
  ASSERT_EQ(tool("save", "--record 1 --seed 3 --turns 1 --out '" + save.string() + "'").status, 0);
  EXPECT_FALSE(fs::exists(save.string() + ".pack"));
  ASSERT_EQ(tool("save", "--record 1 --seed 3 --turns 1 --out '" + plain.string() + "'").status, 0);
  EXPECT_EQ(readText(save), readText(plain));
}

TEST_F(InstalledPack, ReplayAndHallOfFameNameThePack) {
  const fs::path replay = dir_ / "r.txt";
  ToolRun r = tool("autoplay", packOption() + "--record 1 --seed 3 --quiet --hall-of-fame ANNA --replay-out '" +
                                   replay.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string text = readText(replay);
  EXPECT_NE(text.substr(0, text.find('\n')).find("\"pack\":\"travel\""), std::string::npos) << text.substr(0, 300);
  r = tool("replay", "--quiet '" + replay.string() + "'");
  EXPECT_EQ(r.status, 0) << r.out;
  r = tool("scores", "--table 2");
  EXPECT_NE(r.out.find("\"title\":\"travel:KEEL SOUND PATROL\""), std::string::npos) << r.out;

  writeText(installed_ / "F901_OST.TXT", readText(installed_ / "F901_OST.TXT") + "\n");
  r = tool("replay", "--quiet '" + replay.string() + "'");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("has changed since this game was played"), std::string::npos) << r.out;
}

}  // namespace
