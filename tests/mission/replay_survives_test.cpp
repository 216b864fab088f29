// Replays that survive every way out of a mission: each line is on disk as
// soon as it is recorded, so a killed game's file plays to its last order;
// a mission ended from the headquarters, left for the desktop or closed by
// the window plays back to that point. Playing a replay writes nothing of
// the player's, and a hostile file is refused quickly with a short reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>

#include "engine/orders.h"
#include "game/autosave.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "game/text_encoding.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "mission_world.h"

namespace {
namespace survives {

namespace fs = std::filesystem;
using missiontest::fresh;

fs::path scratch(const std::string& name) {
  return fs::temp_directory_path() / ("replay_survives_" + std::to_string(::getpid()) + "_" + name);
}

// Every unit stands, turn after turn, until the turn counter reaches `turn`.
void standUntil(game::GameState& gs, int turn) {
  for (int guard = 0; guard < 5000 && gs.GVREME < turn && !gs.MissionOver; ++guard) {
    const int n = gs.GMARKobj;
    if (!game::GameState::isUnitNumber(n) || gs.unit(n).ACTED || !gs.unit(n).ALIVE)
      mission::give(gs, {.kind = game::OrderKind::NextUnit});
    else
      mission::give(gs, {.kind = game::OrderKind::Stand, .unit = n});
    // No shots: a unit that finds contacts holds its fire.
    if (engine::awaitingFire(gs)) mission::give(gs, {.kind = game::OrderKind::HoldFire});
  }
}

// A new mission on record 1 recorded into a journal file, as the game records the player's.
struct Live {
  std::unique_ptr<game::GameState> gs = fresh();
  std::unique_ptr<mission::Recorder> recorder;
  fs::path file;

  explicit Live(const std::string& name, std::uint64_t seed = 7) : file(scratch(name + ".replay")) {
    const mission::Outcome started = mission::newMission(*gs, {1, 2, seed, 0});
    EXPECT_TRUE(started.ok) << started.problem;
    recorder = std::make_unique<mission::Recorder>(
        mission::ReplayStart{1, 2, seed, game::latin1ToUtf8(game::ScenarioTitle(*gs, 1)), 0, {}});
    std::string problem;
    EXPECT_TRUE(recorder->journal(file, &problem)) << problem;
    gs->orderSink = recorder.get();
    mission::begin(*gs);
  }
  ~Live() {
    gs->orderSink = nullptr;
    recorder.reset();
    fs::remove(file);
  }
};

mission::AutoplayResult playFile(const fs::path& file, mission::Replay* read = nullptr) {
  std::string problem;
  const auto replay = mission::readReplay(file, &problem);
  if (!replay) {
    mission::AutoplayResult refused;
    refused.ok = false;
    refused.failure = "refused: " + problem;
    return refused;
  }
  if (read) *read = *replay;
  auto gs = fresh();
  return mission::playReplay(*gs, *replay);
}

TEST(ReplaySurvives, EveryLineIsOnDiskAsSoonAsItIsRecorded) {
  Live live("journal");
  standUntil(*live.gs, 3);
  const std::string onDisk = game::readWholeFile(live.file).value_or("");
  EXPECT_EQ(onDisk, mission::replayText(live.recorder->replay()));
  EXPECT_EQ(onDisk.find("\"final\""), std::string::npos);
  // The file is still being written: one more order, one more line.
  const std::size_t lines = static_cast<std::size_t>(std::count(onDisk.begin(), onDisk.end(), '\n'));
  standUntil(*live.gs, 4);
  const std::string later = game::readWholeFile(live.file).value_or("");
  EXPECT_GT(static_cast<std::size_t>(std::count(later.begin(), later.end(), '\n')), lines);
  EXPECT_EQ(later.rfind(onDisk, 0), 0u);
}

// Each way out of a mission, and what the replay then holds.
TEST(ReplaySurvives, EveryWayOutOfAMissionLeavesAReplayThatPlaysToThatPoint) {
  struct Way {
    const char* name;
    std::function<void(Live&)> leave;
    bool endedEarly;
    int result;  // the mission's recorded result, -1: no mission end recorded
  };
  const Way ways[] = {
      // Killed or crashed: nothing more is written; the lines already there remain.
      {"killed", [](Live&) {}, true, -1},
      // END MISSION / EXIT TO MENU in the headquarters: the order ends it, then the end-of-mission screen is left.
      {"end mission",
       [](Live& l) {
         ASSERT_TRUE(mission::give(*l.gs, {.kind = game::OrderKind::EndMission}));
         mission::end(*l.gs);
         l.recorder->finish(*l.gs);
       },
       false, game::Aborted},
      // EXIT TO DESKTOP, or the window closed by the window manager: the game
      // marks the mission over without an order and quits.
      {"exit to desktop",
       [](Live& l) {
         l.gs->MissionOver = 1;
         l.recorder->finish(*l.gs, true);
       },
       false, -1},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Live live(std::string("way_") + std::to_string(&way - ways));
    standUntil(*live.gs, 4);
    ASSERT_EQ(live.gs->GVREME, 4);
    const std::uint64_t there = game::StateDigest(*live.gs);
    way.leave(live);
    mission::Replay read;
    const mission::AutoplayResult again = playFile(live.file, &read);
    ASSERT_TRUE(again.ok) << again.failure;
    EXPECT_EQ(read.endedEarly, way.endedEarly);
    if (way.result < 0) {
      EXPECT_TRUE(again.missions.empty());
      // Played to the point the game was left at.
      EXPECT_EQ(again.digest, there);
    } else {
      ASSERT_EQ(again.missions.size(), 1u);
      EXPECT_EQ(again.missions[0].result, way.result);
      EXPECT_EQ(again.digest, game::StateDigest(*live.gs));
    }
  }
}

std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = game::readWholeFile(e.path()).value_or("?");
  return out;
}

// The autosave hook is the game's own; a replay played headless inside the
// game (to seek, to draw its chart) must leave the autosaves and the resume mark.
TEST(ReplaySurvives, PlayingAReplayWritesNoAutosaveAndKeepsTheResumeMark) {
  const fs::path folder = scratch("data");
  fs::remove_all(folder);
  fs::copy(KEELHAVEN_SETUP_DATA, folder, fs::copy_options::recursive);
  const mission::TurnHook autosave = [](const game::GameState& gs) { game::writeAutosave(gs); };
  std::string text;
  {
    // The player's own game, with autosaves and the mark of a game under way.
    auto gs = fresh(folder);
    ASSERT_TRUE(mission::newMission(*gs, {1, 2, 9, 0}).ok);
    mission::Recorder recorder({1, 2, 9, game::latin1ToUtf8(game::ScenarioTitle(*gs, 1)), 0, {}});
    gs->orderSink = &recorder;
    mission::begin(*gs, {}, autosave);
    standUntil(*gs, 3);
    recorder.finish(*gs, true);
    gs->orderSink = nullptr;
    text = mission::replayText(recorder.replay());
  }
  ASSERT_FALSE(game::resumeCandidates(game::DataPaths(folder)).empty());
  const auto before = filesUnder(folder);
  ASSERT_TRUE(before.count("SAVE/autosave.sav"));
  std::string problem;
  const auto replay = mission::parseReplay(text, &problem);
  ASSERT_TRUE(replay) << problem;
  auto gs = fresh(folder);
  int hooked = 0;
  // The state still carries the game's own hook, as a window's state would.
  gs->onPlayerTurn = [&](const game::GameState& g) {
    ++hooked;
    game::writeAutosave(g);
  };
  EXPECT_FALSE(mission::playingBack());
  const mission::AutoplayResult again = mission::playReplay(*gs, *replay);
  EXPECT_TRUE(again.ok) << again.failure;
  EXPECT_EQ(hooked, 0);
  EXPECT_FALSE(mission::playingBack());
  EXPECT_EQ(filesUnder(folder), before);
  fs::remove_all(folder);
}

// Hostile files: a field longer than the format allows is refused before it
// is parsed, and no refusal quotes more than a short excerpt of the file.
TEST(ReplaySurvives, OverlongFieldsAreRefusedWithAShortReason) {
  const std::string header =
      R"({"campaignPP":0,"difficulty":2,"format":"keelhaven-replay","record":1,"seed":3,"title":"FIXTURE STRAIT","version":1})";
  const std::string body = "{\"begin\":true}\n{\"final\":true,\"digest\":\"0000000000000000\",\"left\":true}\n";
  const std::string digits(10'000'000, '7');
  const std::string longTitle(100'000'000, 'T');
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  std::string withSeed = header;
  withSeed.replace(withSeed.find("\"seed\":3"), 8, "\"seed\":" + digits);
  std::string withTitle = header;
  withTitle.replace(withTitle.find("FIXTURE STRAIT"), 14, longTitle);
  std::string withTitle2k = header;
  withTitle2k.replace(withTitle2k.find("FIXTURE STRAIT"), 14, std::string(2000, 'T'));
  const Case cases[] = {
      {"a 10,000,000-digit seed", withSeed + "\n" + body, "the format allows"},
      {"a 10,000,000-digit unit", header + "\n{\"order\":\"stand\",\"kind\":8,\"unit\":" + digits + "}\n" + body,
       "the format allows"},
      {"a 30-digit unit", header + "\n{\"order\":\"stand\",\"kind\":8,\"unit\":" + digits.substr(0, 30) + "}\n" + body,
       "more than 20 digits"},
      {"a 30-digit fraction",
       header + "\n{\"turn\":1,\"digest\":\"0000000000000000\",\"x\":0." + digits.substr(0, 30) + "}\n" + body,
       "more than 20 digits"},
      {"a 100 MB title", withTitle + "\n" + body, "the format allows"},
      {"a title over its limit", withTitle2k + "\n" + body, "the title is longer"},
      {"an order line of 10 kB",
       header + "\n{\"order\":\"stand\",\"kind\":8,\"x\":\"" + std::string(10'000, 'x') + "\"}\n" + body,
       "the format allows"},
      {"a line after the final state", header + "\n" + body + "{\"begin\":true}\n", "after the final state"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    EXPECT_FALSE(mission::parseReplay(c.text, &problem));
    EXPECT_NE(problem.find(c.says), std::string::npos) << mission::excerpt(problem, 300);
    EXPECT_LE(problem.size(), 300u);
  }
  // A file larger than any replay is not read at all.
  const fs::path huge = scratch("huge.replay");
  { std::ofstream(huge) << header << "\n"; }
  fs::resize_file(huge, mission::kMaxReplayBytes + 1);
  std::string problem;
  EXPECT_FALSE(mission::readReplay(huge, &problem));
  EXPECT_NE(problem.find("more than any replay holds"), std::string::npos) << problem;
  fs::remove(huge);
}

TEST(ReplaySurvives, ARefusalQuotesOnlyAnExcerptOfTheTitle) {
  mission::Replay r;
  r.start = {1, 2, 3, std::string(1000, 'Q'), 0, {}};
  auto gs = fresh();
  const mission::AutoplayResult again = mission::playReplay(*gs, r);
  EXPECT_FALSE(again.ok);
  EXPECT_NE(again.failure.find("the replay is of QQQ"), std::string::npos) << again.failure;
  EXPECT_LT(again.failure.size(), 200u);
  // Cut at a character's start, never inside one.
  EXPECT_EQ(mission::excerpt("ab\xc3\xa9"
                             "cd",
                             3),
            "ab...");
  EXPECT_EQ(mission::excerpt("short", 60), "short");
}

}  // namespace survives
}  // namespace
