// Replays: every order of a mission, in the order the rules applied it, with
// what the mission started from, so the same mission can be played again
// through the same engine::apply. A replay file is text, one JSON object per
// line (see README, "Replay files"): the start, then orders, purchases, the
// digest at each turn's first order, each mission's end and the final state.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/order.h"
#include "mission/summary.h"
#include "mission/mission.h"

namespace game {
struct GameState;
}

namespace mission {

// Version 2: the fire phase stops its move and HoldFire ends it without a
// shot; END TURN is one order; purchases are Purchase and FinishPurchase
// orders. Version 1 files still play: a fire phase the file gives no Fire
// order for ends as HoldFire would, and their "purchase" lines buy again.
constexpr int kReplayVersion = 2;
constexpr int kOldestReplayVersion = 1;

// The most the format holds: a title of a catalogue record (255 bytes of
// Latin-1, twice that in UTF-8), the first line with a whole saved game in
// hex, any other line, a number, and the whole file. A reader refuses
// anything longer before it parses it.
constexpr std::size_t kMaxTitleBytes = 1024;
constexpr std::size_t kMaxFirstLineBytes = 64 * 1024;
constexpr std::size_t kMaxLineBytes = 4 * 1024;
constexpr std::size_t kMaxDigits = 20;
constexpr std::uintmax_t kMaxReplayBytes = 64ull * 1024 * 1024;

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
  // Side 2 was played by a person (at this screen or over the network): its
  // orders are in the file (side 2's lines say so) and the computer decides
  // nothing on playback.
  bool twoPlayers = false;
};

struct ReplayEntry {
  enum class Kind { Order, Purchase, Turn, MissionEnd, Continue, SetUp, Begin, Final };
  Kind kind = Kind::Order;
  game::Order order;
  int viewX = 0, viewY = 0;                   // the view an area selection was made in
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
  // The file stops without its final line (the game was killed or crashed):
  // it plays to its last order and no final state is checked.
  bool endedEarly = false;
  // A pack mission: the pack's name and fingerprint (empty for the game's own).
  std::string pack;
  std::string packFingerprint;
};

// Quoted text from a replay file in a message: at most `limit` bytes, cut at
// a character's start, with "..." when cut.
std::string excerpt(const std::string& text, std::size_t limit = 60);

// A pack mission's replay puts its pack (found by name among the installed
// ones, with the recorded fingerprint) in front of the data folder; any other
// takes the pack away. Empty, or why the pack is missing or changed.
std::string usePackOfReplay(game::GameState& gs, const Replay& r);

// Records into a Replay while it is the state's orderSink; the mission
// layer tells it of each mission's end and the next mission's start. With a
// journal file every line goes to the file as it is recorded, flushed at
// once, so a game killed at any moment leaves its replay up to that moment.
class Recorder : public game::OrderSink, public MissionWatcher {
 public:
  explicit Recorder(ReplayStart start) { replay_.start = std::move(start); }
  // Notes the pack whose mission gs plays, if any; before journal().
  void notePack(const game::GameState& gs);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  // Writes what was recorded so far to `file` (replacing it) and every later
  // line as it comes; false and why when the file cannot be opened.
  bool journal(const std::filesystem::path& file, std::string* problem = nullptr);
  const std::filesystem::path& journalFile() const { return journalFile_; }
  bool finished() const { return !replay_.entries.empty() && replay_.entries.back().kind == ReplayEntry::Kind::Final; }
  void applied(const game::GameState& gs, const game::Order& order) override;
  // The mission layer's steps, as they happen.
  void began() override;
  void missionEnded(const game::GameState& gs) override;
  void continued() override;
  void setUp(std::uint64_t seed) override;
  // The end of the recording: the mission's end when it is over, the final
  // state. `left`: the player left the mission in the middle (EXIT TO
  // DESKTOP, the window closed) and no order ended it, so no mission end is
  // recorded and the final state is not checked.
  void finish(const game::GameState& gs, bool left = false);
  const Replay& replay() const { return replay_; }

 private:
  void turnMark(const game::GameState& gs);
  void add(ReplayEntry::Kind kind);
  void push(const ReplayEntry& e);
  Replay replay_;
  int lastTurn_ = -1;
  bool ended_ = false;
  std::FILE* journal_ = nullptr;
  std::filesystem::path journalFile_;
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
  // After each entry is played: its index in Replay::entries and the state then.
  std::function<void(std::size_t entry, const game::GameState& gs)> onEntry;
  // Plays only the entries before this index (a seek); the final state is then not checked.
  std::size_t stopBefore = static_cast<std::size_t>(-1);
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
// After the replay's order before entry `next`: a unit left waiting for its
// target with no Fire or HoldFire order next in the file holds its fire, as
// the game did when no shot could come (files of version 1, a game left).
void holdFireUnlessRecorded(game::GameState& gs, const Replay& r, std::size_t next);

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
