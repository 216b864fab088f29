// Checks that the game state holds together; used on every saved game loaded,
// after every action in tests, by the tools and by autoplay. Each violation
// is reported in words.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace game {

struct GameState;

// Whether the hull halves of diagonal ships are checked: a state just read
// from a saved game has none yet (the first repaint places them).
enum class HullHalves { Checked, NotYetPlaced };

// Every violation in words a player can follow, the first found first.
std::vector<std::string> checkInvariants(const GameState& gs, HullHalves hullHalves = HullHalves::Checked);

// For a game checked after every action: the full check where it is asked for
// (the end of each turn), and in between only what the action changed since
// the previous check (the cells whose value or overlay changed and the cells
// around each unit whose record changed; the limits and units every time).
class InvariantWatch {
 public:
  InvariantWatch();
  ~InvariantWatch();
  std::vector<std::string> checkAll(const GameState& gs);
  // The first call checks everything.
  std::vector<std::string> checkChanges(const GameState& gs);

 private:
  struct Seen;
  void remember(const GameState& gs);
  std::unique_ptr<Seen> seen_;
  bool primed_ = false;
};

// The (dx, dy) of a step in heading 0..7: 0 east, then clockwise in screen terms.
int headingDx(int heading);
int headingDy(int heading);

}  // namespace game
