// The story of a mission in numbers: per turn each side's remaining unit
// value (the classes' prices) and armour, the ports each holds, the player's
// score and the units each lost; and the moments that mattered (contacts,
// shots, sinkings, ports taken), each with the replay line it came from. The
// game window, the end-of-mission screen and keelhaven-tool draw the same
// numbers.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace game {
struct GameState;
}

namespace mission {

struct Replay;

struct ChartSide {
  int units = 0;   // alive, a two-cell ship once
  int value = 0;   // the sum of their classes' prices
  int armour = 0;  // the armour they have left
  int ports = 0;
};

struct ChartTurn {
  int mission = 1;  // position in a campaign, 1 otherwise
  int turn = 0;     // 0: the mission's start
  ChartSide player, enemy;
  int score = 0;
  int playerSunk = 0, enemySunk = 0;  // units each side lost since the row before
};

struct ChartEvent {
  enum class Kind { Contact, Shots, Sinking, PortTaken };
  int mission = 1;
  int turn = 0;
  Kind kind = Kind::Contact;
  int side = 0;  // whose it is: the side that made contact, fired, lost the unit, took the port
  std::string text;
  std::size_t entry = 0;  // the replay entry after which it stood so
};

struct MissionChart {
  std::string title;
  std::vector<ChartTurn> turns;
  std::vector<ChartEvent> events;
  bool ok = true;
  std::string failure;  // why the replay stopped early, when it did
};

// The numbers of both sides as the state stands.
ChartTurn chartRow(const game::GameState& gs, int mission = 1);

// Builds the chart as a replay plays headless on gs (a fresh game state on
// the data folder, catalogue filled): a row at the start of each mission and
// at the end of each turn.
MissionChart chartOf(game::GameState& gs, const Replay& r);

// Tracks a game as it goes: begin() when a mission opens, afterEntry() after
// each step (the events), turnEnded() at each turn's end (a row).
class ChartRecorder {
 public:
  void begin(const game::GameState& gs, int mission = 1);
  void afterEntry(const game::GameState& gs, std::size_t entry);
  void turnEnded(const game::GameState& gs);
  MissionChart& chart() { return chart_; }

 private:
  void addRow(const game::GameState& gs);
  MissionChart chart_;
  int mission_ = 1;
  int lossesSeen_ = 0;
  std::vector<int> portOwners_;
  std::vector<bool> contacted_;
  int playerLossesRow_ = 0, enemyLossesRow_ = 0;
};

// The rows as comma-separated values with a header line.
std::string chartCsv(const MissionChart& c);

}  // namespace mission
