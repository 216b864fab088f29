// The enemy phase as the turn cycle sees it: the game state's Opponent (the
// computer opponent one layer up implements it), and a stand-in that only does
// the phase's bookkeeping (clear, reload) so a game can run without one.
#pragma once

#include "game/opponent.h"

namespace game {
struct GameState;
}

namespace engine {

// The opponent the game state holds, or the stand-in: the phase without an
// opponent does the pause, the "End of <turn>. turn" line, the hunt list
// emptied, every enemy unit's ACTED cleared, and the fire points of the enemy
// units on the map reloaded. No enemy unit acts, no port taken is answered.
game::Opponent& opponent(game::GameState& gs);

// The steps every enemy phase begins and ends with, for the stand-in and for
// the opponent alike.
// Begin: wait 300 ms, the enemy-phase flag, the turn line in the message list,
// the hunt list emptied and every enemy unit's ACTED cleared.
void beginEnemyPhase(game::GameState& gs);
// Reload: every enemy unit on the map gets its class's fire points.
void reloadEnemyFire(game::GameState& gs);
// End: side 2's contacts go out of sight in its own view, the enemy-phase flag cleared.
void endEnemyPhase(game::GameState& gs);

}  // namespace engine
