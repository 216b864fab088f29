// Replays: every order of a mission, in the order the rules applied it, with
// what the mission started from, so the same mission can be played again
// through the same engine::apply. A replay file is text, one JSON object per
// line (see README, "Replay files"): the start, then orders, purchases, the
// digest at each turn's first order, each mission's end and the final state.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/order.h"
#include "mission/autoplayer.h"
#include "mission/mission.h"

namespace game {
struct GameState;
}

namespace mission {

constexpr int kReplayVersion = 1;

// What a mission started from.
struct ReplayStart {
  int record = 0;  // the catalogue record chosen (a campaign: the campaign's)
  int difficulty = 2;
  std::uint64_t seed = 0;
  std::string title;  // the record's title, in UTF-8
  int campaignPP = 0;
  // A loaded game: the saved game it started from; the generator was seeded
  // with `seed` after the load.
  std::string savedGame;
};

struct ReplayEntry {
  enum class Kind { Order, Purchase, Turn, MissionEnd, Continue, SetUp, Begin, Final };
  Kind kind = Kind::Order;
  game::Order order;
  int viewX = 0, viewY = 0;  // the view an area selection was made in
  std::vector<std::pair<int, int>> purchase;  // class, count
  int turn = 0;
  std::uint64_t digest = 0;
  std::uint64_t seed = 0;  // SetUp: the seed, 0 when it went on with the game's generator
  int result = 0, score = 0;
  bool left = false;  // Final: the game was left in the middle (its digest is not checked)
  int line = 0;       // the file's line, for messages
};

struct Replay {
  ReplayStart start;
  std::vector<ReplayEntry> entries;
};

// Records into a Replay while it is the state's orderSink; the mission
// layer tells it of each mission's end and the next mission's start.
class Recorder : public game::OrderSink {
 public:
  explicit Recorder(ReplayStart start) { replay_.start = std::move(start); }
  void applied(const game::GameState& gs, const game::Order& order) override;
  void purchased(const game::GameState& gs, const std::vector<std::pair<int, int>>& classCounts) override;
  void playerTurnStarted(const game::GameState& gs) override;
  // The mission layer's steps, as they happen.
  void began();
  void missionEnded(const game::GameState& gs);
  void continued();
  void setUp(std::uint64_t seed);
  // The end of the recording: the mission's end when it is over, the final
  // state; `left` when the player quits in the middle of the mission.
  void finish(const game::GameState& gs, bool left = false);
  const Replay& replay() const { return replay_; }

 private:
  void turnMark(const game::GameState& gs);
  void add(ReplayEntry::Kind kind);
  Replay replay_;
  int lastTurn_ = -1;
  bool ended_ = false;
};

// The recorder watching gs, or nullptr.
Recorder* recorderOf(const game::GameState& gs);

// The file's text, and the file written through a temporary file.
std::string replayText(const Replay& r);
bool writeReplay(const std::filesystem::path& file, const Replay& r, std::string* problem = nullptr);

// One entry as its line of a replay file, and a line read back (nullopt and
// why when it is damaged).
std::string replayEntryText(const ReplayEntry& e);
std::optional<ReplayEntry> parseReplayEntry(const std::string& line, std::string* problem);

// Reads a replay file. A damaged file or one of another version gives
// nullopt and says why.
std::optional<Replay> parseReplay(const std::string& text, std::string* problem);
std::optional<Replay> readReplay(const std::filesystem::path& file, std::string* problem);

struct ReplayOptions {
  std::function<void(const AutoplayTurn&)> onTurn;
  std::function<void(const AutoplayMission&)> onMission;
  bool checkInvariants = true;
  bool turnDigests = true;  // as AutoplayOptions::turnDigests
  // A game played as it arrives (a network game's joining side): called when
  // the entries run out, it appends the next ones; false ends the game.
  std::function<bool(Replay&)> more;
  // Each order of the computer opponent once the rules carried it out, and
  // the end of each of its phases.
  std::function<void(const game::Order&)> enemyOrder;
  std::function<void()> enemyPhaseEnds;
};

// The game a replay starts from: a new mission on its record, or its saved
// game loaded, the generator seeded from its seed.
Outcome startReplayed(game::GameState& gs, const ReplayStart& start);

// A recorded FINISH bought again; 0, or the class the rules refuse.
int replayPurchase(game::GameState& gs, const std::vector<std::pair<int, int>>& classCounts,
                   const std::function<void()>& planesOrdered = {});
// An order in words ("move unit 60003 at 10,12"), for messages.
std::string describe(const game::Order& o);

// Plays a replay headless through engine::apply against the computer
// opponent, from a fresh game state (data folder set, catalogue filled). It
// stops at the first order the rules refuse and at the first turn whose
// state parts from the recorded one; ok is false then and failure says where.
AutoplayResult playReplay(game::GameState& gs, const Replay& r, const ReplayOptions& o = {});


// The recording the game keeps of every mission the player plays: the replays
// folder under the user folder ($XDG_DATA_HOME/keelhaven/replays), the file
// name from the title and the time, and the oldest beyond the last `keep` removed.
std::filesystem::path replayFolder();
std::filesystem::path replayFileName(const std::string& title, const std::string& when);
void pruneReplays(const std::filesystem::path& folder, std::size_t keep = 20);

}  // namespace mission
