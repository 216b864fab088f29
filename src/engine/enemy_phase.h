// The enemy phase as the turn cycle sees it: an interface the computer
// opponent implements one layer up, and a stand-in that only does the phase's
// bookkeeping (clear, reload) so a game can run without an opponent.
#pragma once

namespace game {
struct GameState;
}

namespace engine {

class EnemyPhase {
 public:
  virtual ~EnemyPhase() = default;
  // Runs every enemy unit once. On return: the enemy units' fire points are
  // reloaded for the next turn, the map and the unit table agree, and any
  // player losses are recorded. It never ends the mission itself.
  virtual void run(game::GameState& gs) = 0;
};

// The phase without an opponent: the pause, the "End of <turn>. turn" line,
// the hunt list emptied, every enemy unit's ACTED cleared, and the fire points
// of the enemy units on the map reloaded. No enemy unit acts.
class StandInEnemyPhase : public EnemyPhase {
 public:
  void run(game::GameState& gs) override;
};

// The opponent installs its phase at start-up; nullptr goes back to the
// stand-in. Not owned.
void setEnemyPhase(EnemyPhase* phase);
EnemyPhase& enemyPhase();

// The steps every enemy phase begins and ends with, for the stand-in and for
// the opponent alike.
// Begin: wait 300 ms, the enemy-phase flag, the turn line in the message list,
// the hunt list emptied and every enemy unit's ACTED cleared.
void beginEnemyPhase(game::GameState& gs);
// Reload: every enemy unit on the map gets its class's fire points.
void reloadEnemyFire(game::GameState& gs);
// End: the enemy-phase flag cleared.
void endEnemyPhase(game::GameState& gs);

}  // namespace engine
