// Checks that the game state holds together; used on every saved game loaded,
// after every action in tests, by the tools and by autoplay. Each violation
// is reported in words.
#pragma once
#include <string>
#include <vector>

namespace game {

struct GameState;

// Whether the hull halves of diagonal ships are checked: a state just read
// from a saved game has none yet (the first repaint places them).
enum class HullHalves { Checked, NotYetPlaced };

// Every violation in words a player can follow, the first found first.
std::vector<std::string> checkInvariants(const GameState& gs, HullHalves hullHalves = HullHalves::Checked);

// The (dx, dy) of a step in heading 0..7: 0 east, then clockwise in screen terms.
int headingDx(int heading);
int headingDy(int heading);

}  // namespace game
