// Whether the mission is over and how it went: the check after every player
// unit's action and the check at the end of each turn, for every objective.
#pragma once
#include <string>

namespace game {
struct GameState;
}

namespace engine {

// The level reached when an objective counted in turns is met in turn t: the
// earliest deadline met wins. Sets MissionOver.
void LevelByTurn(game::GameState& gs, int t);
// The level for a count (ports kept, ships escorted): 0 below Minor.
void LevelByCount(game::GameState& gs, int count);

// After every player unit action: ends the mission when the objective is met
// or the player has no unit left. Clears MissionOver first.
void MissionCheck(game::GameState& gs);
// After every enemy phase: the deadlines and the rating by count.
void EndOfTurnCheck(game::GameState& gs);

// Helpers the checks share, also useful to the screens.
bool anyPlayerUnitAlive(const game::GameState& gs);
bool anyEnemyUnitAlive(const game::GameState& gs);
// A living player unit that has not acted this turn and stands on the map. A
// plane still waiting in the air deployment panel is not one: it cannot take an
// order until it is placed, so neither the choice of the next unit nor the
// escort objective's last turn waits for it.
bool StillToAct(const game::GameState& gs, int n);
// Enemy units of `cls` destroyed so far.
int enemyLossesOfClass(const game::GameState& gs, int cls);

// How far the first objective is, in the counts its checks use, as one line
// for the screens ("ENEMY AIR. CARRIERS SUNK: 1 OF 4"); empty for missions
// without a counted objective.
std::string objectiveProgress(const game::GameState& gs);

}  // namespace engine
