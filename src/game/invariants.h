// Checks that the game state holds together; used after every action in tests,
// by the tools and by autoplay. Each violation is reported in words.
#pragma once
#include <string>
#include <vector>

namespace game {

struct GameState;

std::vector<std::string> checkInvariants(const GameState& gs);

// The (dx, dy) of a step in heading 0..7: 0 east, then clockwise in screen terms.
int headingDx(int heading);
int headingDy(int heading);

}  // namespace game
