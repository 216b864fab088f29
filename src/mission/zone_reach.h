// Whether the computer's ships reach the zone centres they are sent to. Groups
// leave a zone without a port for a zone it links to and steer for that
// zone's centre until they are within 3 cells of it; behind an island the
// steering can shuttle for ever, or creep along a coast. This plays the game's
// own unit action for ships of several speeds and sizes from the centre of
// every such zone; a ship that needs more than twice its open-sea time counts
// as not arriving.
#pragma once
#include <vector>

namespace game {
struct GameState;
}

namespace mission {

struct ZoneReachProblem {
  int zone = 0;                  // the zone whose centre is not reached
  int fromZone = 0;              // the zone the ship left
  int targetX = 0, targetY = 0;  // the centre
  int cls = 0;                   // the first class that fails
  int heading = 0;               // its heading at the start
  int startX = 0, startY = 0;
  int stuckX = 0, stuckY = 0;  // where it was when its moves began to repeat or time ran out
};

// The gs holds a loaded map and no units; it is left as it was.
std::vector<ZoneReachProblem> unreachableZoneCentres(game::GameState& gs);

}  // namespace mission
