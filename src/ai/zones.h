// The opponent's partition of each map zone: straight sectors of three lanes,
// lane ends walked off land, lane types and capacities, and the six diagonal
// sectors of zones without a port.
#pragma once

namespace game {
struct GameState;
}

namespace ai {

// Builds the sectors and lanes of every map zone and frees every sector. Run
// on a new mission before its first turn and after a saved game is loaded.
void PrepareZones(game::GameState& gs);

// Most sectors a zone can hold (the zone record has room for 29).
constexpr int kMaxSectors = 29;

}  // namespace ai
