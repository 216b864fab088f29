// Replays on the setup test folder: a game autoplay recorded plays again to
// the same digest; a damaged file, one of another version or of a scenario
// the catalogue lacks is refused; a replay whose orders the rules refuse, or
// whose state parts from the recorded one, stops there and says where.
#include "mission/replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <memory>

#include "game/game_state.h"
#include "mission/mission.h"
#include "mission_world.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "game/unit_class.h"
#include "engine/orders.h"
#include "engine/purchase.h"
#include "game/text_encoding.h"
#include "mission/autoplayer.h"

namespace {

namespace fs = std::filesystem;

using missiontest::fresh;

// One recorded game in three forms: the result autoplay returned, the replay parsed from its file,
// and the file's text. Tests spoil the text or the parsed replay and hold the outcome against the
// result.
struct Recorded {
  mission::AutoplayResult played;
  mission::Replay replay;
  std::string text;
};

Recorded record(int record, int difficulty, std::uint64_t seed) {
  // The process id keeps tests that record the same game at once (ctest -j) off each other's file.
  const fs::path file =
      fs::temp_directory_path() / ("replay_test_" + std::to_string(::getpid()) + "_" + std::to_string(record) + "_" +
                                   std::to_string(difficulty) + "_" + std::to_string(seed) + ".replay");
  Recorded r;
  auto gs = fresh();
  mission::AutoplayOptions o;
  o.record = record;
  o.difficulty = difficulty;
  o.seed = seed;
  o.replayOut = file.string();
  r.played = mission::Autoplay(*gs, o);
  r.text = game::readWholeFile(file).value_or("");
  fs::remove(file);
  std::string problem;
  auto parsed = mission::parseReplay(r.text, &problem);
  EXPECT_TRUE(parsed) << problem;
  if (parsed) r.replay = *parsed;
  return r;
}

// Plays on a new state, so nothing from the recorded game can help the replay along.
mission::AutoplayResult replay(const mission::Replay& r) {
  auto gs = fresh();
  return mission::playReplay(*gs, r);
}

TEST(Replay, EveryFixtureGameReplaysToTheSameEnd) {
  // Four records at three difficulties make twelve games, all with seed 11.
  for (int rec = 1; rec <= 4; ++rec)
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      SCOPED_TRACE("record " + std::to_string(rec) + " difficulty " + std::to_string(difficulty));
      const Recorded r = record(rec, difficulty, 11);
      ASSERT_TRUE(r.played.ok) << r.played.failure;
      const mission::AutoplayResult again = replay(r.replay);
      ASSERT_TRUE(again.ok) << again.failure;
      EXPECT_EQ(again.digest, r.played.digest);
      // The sizes must match before the loop uses one index for both lists.
      ASSERT_EQ(again.missions.size(), r.played.missions.size());
      for (std::size_t i = 0; i < again.missions.size(); ++i) {
        EXPECT_EQ(again.missions[i].result, r.played.missions[i].result);
        EXPECT_EQ(again.missions[i].score, r.played.missions[i].score);
        EXPECT_EQ(again.missions[i].turns, r.played.missions[i].turns);
        EXPECT_EQ(again.missions[i].rank, r.played.missions[i].rank);
      }
      EXPECT_EQ(again.actions, r.played.actions);
    }
}

TEST(Replay, TheFileStartsWithItsFormatVersionAndEndsWithTheFinalState) {
  const Recorded r = record(1, 2, 3);
  EXPECT_EQ(
      r.text.rfind("{\"campaignPP\":0,\"difficulty\":2,\"format\":\"keelhaven-replay\",\"record\":1,\"seed\":3,", 0),
      0u)
      << r.text.substr(0, 120);
  EXPECT_NE(r.text.find("\"version\":2}"), std::string::npos);
  ASSERT_FALSE(r.replay.entries.empty());
  EXPECT_EQ(r.replay.entries.back().kind, mission::ReplayEntry::Kind::Final);
  EXPECT_EQ(r.replay.entries.back().digest, r.played.digest);
  // Written again, the same text.
  EXPECT_EQ(mission::replayText(r.replay), r.text);
}

TEST(Replay, DamagedAndForeignFilesAreRefused) {
  const Recorded r = record(1, 2, 3);
  const std::string header = r.text.substr(0, r.text.find('\n') + 1);
  const std::string body = r.text.substr(header.size());
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  std::string otherVersion = header;
  otherVersion.replace(otherVersion.find("\"version\":2"), 11, "\"version\":3");
  const Case cases[] = {
      {"empty", "", "empty"},
      {"not a replay", "{\"format\":\"something else\"}\n", "not a replay file"},
      {"another version", otherVersion + body, "version 3"},
      {"a broken line", header + "{\"order\":\"move\",\n" + body, "damaged (line 2"},
      {"an unknown order", header + "{\"order\":\"sail\",\"kind\":99}\n" + body, "unknown order kind 99"},
      {"cut short", r.text.substr(0, r.text.size() / 2), "damaged"},
      {"a bad digest", header + "{\"turn\":1,\"digest\":\"xyz\"}\n" + body, "damaged"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(mission::parseReplay(c.text, &problem)) << c.what;
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
  }
}

// Version 1 had no HoldFire: a fire phase the file gives no shot for ends
// without one, so a game written then plays to the same end.
TEST(Replay, AVersionOneFileStillPlays) {
  // A destroyer of the first fixture game sails onto the enemy's side: its
  // scans find contacts, and it holds its fire.
  auto gs = fresh();
  ASSERT_TRUE(mission::newMission(*gs, {1, 2, 5, 0}).ok);
  mission::Recorder recorder({1, 2, 5, game::latin1ToUtf8(game::ScenarioTitle(*gs, 1)), 0, {}});
  gs->orderSink = &recorder;
  mission::begin(*gs);
  int held = 0;
  for (int guard = 0; guard < 4000 && gs->GVREME < 12 && !gs->MissionOver && held < 3; ++guard) {
    const int n = gs->GMARKobj;
    if (!game::GameState::isUnitNumber(n) || gs->unit(n).ACTED || !gs->unit(n).ALIVE) {
      mission::give(*gs, {.kind = game::OrderKind::NextUnit});
      continue;
    }
    // Towards the nearest computer unit, as far as the shading reaches.
    const game::UnitRecord& u = gs->unit(n);
    int tx = 0, ty = 0, best = 1 << 30;
    for (int e = game::kComputerBase + 1; e <= game::kComputerBase + gs->Br_PC_BROD; ++e) {
      const game::UnitRecord& t = gs->unit(e);
      if (!t.ALIVE || t.X == 0) continue;
      for (int x = std::max(1, u.X - 6); x <= std::min<int>(gs->MapW, u.X + 6); ++x)
        for (int y = std::max(1, u.Y - 6); y <= std::min<int>(gs->MapH, u.Y + 6); ++y) {
          const int d = (x - t.X) * (x - t.X) + (y - t.Y) * (y - t.Y);
          if (d < best && engine::isMoveTarget(*gs, x, y) && (x != u.X || y != u.Y)) best = d, tx = x, ty = y;
        }
    }
    if (tx == 0 || !mission::give(*gs, {.kind = game::OrderKind::Move, .unit = n, .x = tx, .y = ty}))
      mission::give(*gs, {.kind = game::OrderKind::Stand, .unit = n});
    if (engine::awaitingFire(*gs)) {
      mission::give(*gs, {.kind = game::OrderKind::HoldFire});
      ++held;
    }
  }
  recorder.finish(*gs);
  gs->orderSink = nullptr;
  ASSERT_GT(held, 0) << "no unit found a contact: the case is not met; turn " << gs->GVREME << " over "
                     << int(gs->MissionOver);
  const std::string text = mission::replayText(recorder.replay());
  std::string v1;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find('\n', pos);
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.find("\"order\":\"hold fire\"") != std::string::npos) continue;
    if (v1.empty()) line.replace(line.find("\"version\":2"), 11, "\"version\":1");
    v1 += line + "\n";
  }
  std::string problem;
  const auto old = mission::parseReplay(v1, &problem);
  ASSERT_TRUE(old) << problem;
  const mission::AutoplayResult again = replay(*old);
  ASSERT_TRUE(again.ok) << again.failure;
  EXPECT_EQ(again.digest, game::StateDigest(*gs));
}

// Purchases are orders like the rest; a version 1 file's "purchase" line,
// the classes and counts bought at FINISH, still buys the same units.
TEST(Replay, PurchasesAreOrdersAndVersionOnePurchaseLinesStillBuy) {
  Recorded r;
  bool found = false;
  for (int rec = 1; rec <= 4 && !found; ++rec)
    for (int seed = 1; seed <= 6 && !found; ++seed) {
      r = record(rec, 2, static_cast<std::uint64_t>(seed));
      found = r.text.find("\"order\":\"finish purchase\"") != std::string::npos;
    }
  ASSERT_TRUE(found) << "no fixture game bought units";
  EXPECT_NE(r.text.find("\"order\":\"purchase\""), std::string::npos);
  // The same game as version 1 wrote it: each run of Purchase orders and its
  // FINISH as one line of classes and counts.
  mission::Replay old = r.replay;
  std::vector<mission::ReplayEntry> entries;
  std::vector<std::pair<int, int>> bought;
  for (const mission::ReplayEntry& e : old.entries) {
    if (e.kind == mission::ReplayEntry::Kind::Order && e.order.kind == game::OrderKind::Purchase) {
      ASSERT_EQ(e.order.x, 1);
      if (!bought.empty() && bought.back().first == e.order.unit)
        ++bought.back().second;
      else
        bought.emplace_back(e.order.unit, 1);
      continue;
    }
    if (e.kind == mission::ReplayEntry::Kind::Order && e.order.kind == game::OrderKind::FinishPurchase) {
      // The list goes row by row; the scripted player buys in rounds, so sum per class in row order.
      std::vector<std::pair<int, int>> rows;
      for (int row = 1; row <= engine::kPurchaseRows; ++row) {
        int n = 0;
        for (const auto& [cls, k] : bought)
          if (cls == engine::RowClass(row)) n += k;
        if (n > 0) rows.emplace_back(engine::RowClass(row), n);
      }
      mission::ReplayEntry p;
      p.kind = mission::ReplayEntry::Kind::Purchase;
      p.purchase = rows;
      entries.push_back(p);
      bought.clear();
      continue;
    }
    entries.push_back(e);
  }
  old.entries = entries;
  std::string text = mission::replayText(old);
  text.replace(text.find("\"version\":2"), 11, "\"version\":1");
  std::string problem;
  const auto parsed = mission::parseReplay(text, &problem);
  ASSERT_TRUE(parsed) << problem;
  const mission::AutoplayResult again = replay(*parsed);
  ASSERT_TRUE(again.ok) << again.failure;
  EXPECT_EQ(again.digest, r.played.digest);
}

// Every kind of order the recorder can write reads back as itself.
TEST(Replay, EveryOrderKindReadsBack) {
  mission::Replay r;
  r.start = {1, 2, 3, "T", 0, {}};
  for (int k = static_cast<int>(game::OrderKind::Select); k <= static_cast<int>(game::kLastOrderKind); ++k) {
    mission::ReplayEntry e;
    e.order = {.kind = static_cast<game::OrderKind>(k), .unit = 60001, .x = 4, .y = 5};
    if (e.order.kind == game::OrderKind::SelectArea) e.order.x2 = 6, e.order.y2 = 7;
    r.entries.push_back(e);
  }
  mission::ReplayEntry last;
  last.kind = mission::ReplayEntry::Kind::Final;
  r.entries.push_back(last);
  std::string problem;
  const auto back = mission::parseReplay(mission::replayText(r), &problem);
  ASSERT_TRUE(back) << problem;
  ASSERT_EQ(back->entries.size(), r.entries.size());
  for (std::size_t i = 0; i + 1 < r.entries.size(); ++i) {
    EXPECT_EQ(back->entries[i].kind, mission::ReplayEntry::Kind::Order);
    EXPECT_EQ(back->entries[i].order, r.entries[i].order) << engine::kindName(r.entries[i].order.kind);
  }
}

TEST(Replay, AScenarioTheCatalogueLacksIsRefused) {
  Recorded r = record(1, 2, 3);
  // The catalogue has no record 9, so the replay fails before a game starts. Record 2 below does
  // exist but is a different scenario, which shows that the number alone is not enough.
  r.replay.start.record = 9;
  mission::AutoplayResult again = replay(r.replay);
  EXPECT_FALSE(again.ok);
  EXPECT_NE(again.failure.find("no record 9"), std::string::npos) << again.failure;
  r.replay.start.record = 2;  // another scenario under this number
  again = replay(r.replay);
  EXPECT_FALSE(again.ok);
  EXPECT_NE(again.failure.find("the replay is of"), std::string::npos) << again.failure;
}

TEST(Replay, AnOrderTheRulesRefuseStopsItNamingTheTurnAndTheOrder) {
  Recorded r = record(1, 2, 3);
  for (mission::ReplayEntry& e : r.replay.entries)
    if (e.kind == mission::ReplayEntry::Kind::Order && e.order.kind == game::OrderKind::Move) {
      e.order.x = 200;  // off the map
      break;
    }
  const mission::AutoplayResult again = replay(r.replay);
  EXPECT_FALSE(again.ok);
  EXPECT_NE(again.failure.find("the rules refuse the order move unit"), std::string::npos) << again.failure;
  EXPECT_NE(again.failure.find("at 200,"), std::string::npos) << again.failure;
  // The failure text begins with the turn, so that the place of the refusal is known.
  EXPECT_EQ(again.failure.rfind("turn ", 0), 0u) << again.failure;
}

TEST(Replay, AStateThatPartsFromTheRecordedOneStopsAtTheFirstTurnThatDiffers) {
  Recorded r = record(1, 2, 3);
  int marks = 0;
  for (mission::ReplayEntry& e : r.replay.entries)
    if (e.kind == mission::ReplayEntry::Kind::Turn && ++marks == 3) {
      // One flipped bit is enough. The orders stay as recorded, so the game itself plays as before
      // and only the comparison at this turn fails.
      e.digest ^= 1;
      break;
    }
  ASSERT_EQ(marks, 3);
  const mission::AutoplayResult again = replay(r.replay);
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.failure.rfind("turn 3: the game parts from the recorded one", 0), 0u) << again.failure;
}


// A state that breaks one of the rules' invariants stops a checked replay at
// the next order with the words the tool maps to its "refused" status; an
// unchecked replay does not look for it.
TEST(Replay, ABrokenInvariantStopsACheckedReplayAtTheNextOrder) {
  const Recorded r = record(1, 2, 3);
  std::size_t firstOrder = 0;
  while (firstOrder < r.replay.entries.size() &&
         r.replay.entries[firstOrder].kind != mission::ReplayEntry::Kind::Order)
    ++firstOrder;
  ASSERT_LT(firstOrder, r.replay.entries.size());
  for (const bool checked : {true, false}) {
    SCOPED_TRACE(checked ? "checked" : "unchecked");
    auto gs = fresh();
    mission::ReplayOptions o;
    o.checkInvariants = checked;
    o.onEntry = [&](std::size_t entry, const game::GameState&) {
      if (entry != firstOrder) return;
      // A heading no ship can have, set behind the rules' back.
      for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + gs->BrBROD; ++n)
        if (gs->unit(n).ALIVE && gs->unit(n).X != 0) {
          gs->unit(n).HEADING = 9;
          break;
        }
    };
    const mission::AutoplayResult again = mission::playReplay(*gs, r.replay, o);
    if (checked) {
      EXPECT_FALSE(again.ok);
      EXPECT_EQ(again.failure.rfind("invariant violated after ", 0), 0u) << again.failure;
      EXPECT_NE(again.failure.find("has heading 9, which is none of 0..7"), std::string::npos) << again.failure;
    } else {
      EXPECT_EQ(again.failure.find("invariant"), std::string::npos) << again.failure;
    }
  }
}
// A loaded game's replay starts from its saved game and the seed drawn at the load.
TEST(Replay, ALoadedGameReplaysFromItsSavedGame) {
  const fs::path folder = fs::temp_directory_path() / "replay_test_loaded";
  fs::remove_all(folder);
  fs::copy(KEELHAVEN_SETUP_DATA, folder, fs::copy_options::recursive);
  std::string saved;
  {
    auto gs = fresh(folder);
    mission::AutoplayOptions o;
    o.record = 1;
    o.seed = 4;
    o.saveAtTurn = 3;
    o.saveName = "loaded";
    const mission::AutoplayResult r = mission::Autoplay(*gs, o);
    ASSERT_FALSE(r.savedFile.empty()) << r.saveProblem;
    saved = game::readWholeFile(r.savedFile).value_or("");
  }
  auto gs = fresh(folder);
  const mission::Outcome loaded = mission::loadBytes(*gs, saved);
  ASSERT_TRUE(loaded.ok) << loaded.problem;
  mission::Recorder recorder(
      {1, gs->DifficultyLevel, loaded.seed, game::latin1ToUtf8(game::ScenarioTitle(*gs, 1)), 0, saved});
  gs->orderSink = &recorder;
  mission::begin(*gs);
  // Every unit stands for two turns.
  for (int guard = 0; guard < 2000 && gs->GVREME < 5 && !gs->MissionOver; ++guard) {
    const int n = gs->GMARKobj;
    if (!game::GameState::isUnitNumber(n) || gs->unit(n).ACTED || !gs->unit(n).ALIVE)
      mission::give(*gs, {.kind = game::OrderKind::NextUnit});
    else
      mission::give(*gs, {.kind = game::OrderKind::Stand, .unit = n});
    // No shots: a unit that finds contacts holds its fire.
    if (engine::awaitingFire(*gs)) mission::give(*gs, {.kind = game::OrderKind::HoldFire});
  }
  recorder.finish(*gs);
  gs->orderSink = nullptr;
  std::string problem;
  const auto replay = mission::parseReplay(mission::replayText(recorder.replay()), &problem);
  ASSERT_TRUE(replay) << problem;
  EXPECT_EQ(replay->start.savedGame, saved);
  auto again = fresh(folder);
  const mission::AutoplayResult r = mission::playReplay(*again, *replay);
  EXPECT_TRUE(r.ok) << r.failure;
  EXPECT_EQ(r.digest, game::StateDigest(*gs));
  fs::remove_all(folder);
}

// A game quit in the middle ends where it was left: its last state is not held against the replay.
TEST(Replay, AGameLeftInTheMiddleReplaysItsOrders) {
  Recorded r = record(1, 2, 3);
  // Cut after the fifth turn's first order, as if the player had quit there.
  std::size_t cut = 0;
  int marks = 0;
  // With the fifth Turn entry at index 40, cut is 42: entries 0 to 41 stay, which are the mark and
  // the one entry after it. A cut above 0 also ends the loop.
  for (std::size_t i = 0; i < r.replay.entries.size() && cut == 0; ++i)
    if (r.replay.entries[i].kind == mission::ReplayEntry::Kind::Turn && ++marks == 5) cut = i + 2;
  ASSERT_GT(cut, 0u);
  mission::Replay left = r.replay;
  left.entries.resize(cut);
  mission::ReplayEntry final;
  final.kind = mission::ReplayEntry::Kind::Final;
  // The mark says that the game was left unfinished. The entry's digest was not filled in, so it
  // could not match the state the replay reaches.
  final.left = true;
  left.entries.push_back(final);
  std::string problem;
  const auto parsed = mission::parseReplay(mission::replayText(left), &problem);
  ASSERT_TRUE(parsed) << problem;
  EXPECT_TRUE(parsed->entries.back().left);
  const mission::AutoplayResult again = replay(*parsed);
  EXPECT_TRUE(again.ok) << again.failure;
  // Without the mark its final state would be held against it.
  left.entries.back().left = false;
  // The same entries without the mark must fail, which shows that it is the mark that lifts the
  // final comparison.
  EXPECT_FALSE(replay(left).ok);
}

TEST(Replay, TheGamesOwnReplaysKeepTheLastTwenty) {
  const fs::path folder = fs::temp_directory_path() / "replay_test_prune";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (int i = 0; i < 23; ++i) {
    const fs::path f = folder / ("m" + std::to_string(100 + i) + ".replay");
    std::ofstream(f) << i;
    // The times are set by hand because files written in one loop may be too close in age to sort.
    // m100 is 100 hours old and m122 is 78, so the lowest numbers are the oldest.
    fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::hours(100 - i));
  }
  std::ofstream(folder / "notes.txt") << "kept";
  // 23 replays less the 20 kept leaves three to delete: m100, m101 and m102.
  mission::pruneReplays(folder, 20);
  int left = 0;
  // Counts only the .replay files; notes.txt has another ending and must neither count towards the
  // twenty nor be deleted.
  for (const auto& e : fs::directory_iterator(folder)) left += e.path().extension() == ".replay";
  EXPECT_EQ(left, 20);
  EXPECT_FALSE(fs::exists(folder / "m100.replay"));
  EXPECT_FALSE(fs::exists(folder / "m102.replay"));
  EXPECT_TRUE(fs::exists(folder / "m103.replay"));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  fs::remove_all(folder);
  // Spaces and the colon turn into underscores, while the hyphens of the date stay.
  EXPECT_EQ(mission::replayFileName("PEARL HARBOR", "2026-12-21 03:40"), "PEARL_HARBOR_2026-12-21_03_40.replay");
}

}  // namespace
