// Shots and their consequences: the player's fire phase (aimed by clicks),
// the enemy's automatic fire in its order of priority, the shot itself, the
// destruction of a unit and the attack reports.
#pragma once
#include <vector>

namespace game {
struct GameState;
}

namespace engine {

// After a scan that found contacts: an enemy unit fires at its contacts by
// priority; a player unit reveals them and waits for its target (order mode
// 2), one Fire order per shot.
void FirePhase(game::GameState& gs, int shooter);

// Order mode 2 with the HQ button disabled: the selected unit waits for a target.
void AwaitFireTarget(game::GameState& gs);
// After a shot: whether player unit n fires again (it has fire points left
// and one of the scan's contacts is still on the map).
bool FireGoesOn(const game::GameState& gs, int n);
// ENHANCED: a player unit whose fire phase ends with shots left says so.
void ReportUnusedShots(game::GameState& gs, int n);

// The order in which an enemy unit fires at its contacts (objective convoy
// classes and ships on major ports first, then the highest class).
std::vector<int> enemyTargetOrder(const game::GameState& gs);

// Whether the player's shooter s may fire at the clicked cell's unit t (a
// second cell is tested on its own cell).
bool CanFire(const game::GameState& gs, int s, int t);

// A person's side 2 aims: whether its unit s waiting for its target may fire
// at the cell value v (one of side 1's units among the scan's contacts, in
// its pattern, with fire points left); the shot, its attack report at the
// first shot on a target; and the fire phase's end (the contacts go on the
// hunt list, as the computer's do).
bool Side2CanFireAt(const game::GameState& gs, int s, int v);
void Side2Shot(game::GameState& gs, int s, int v);
void EndSide2FirePhase(game::GameState& gs);

// One shot of s at t (a second cell counts for its ship).
void Shot(game::GameState& gs, int s, int t);

// Removes a unit whose armour reached 0.
void Destroy(game::GameState& gs, int t);

// The message lines for an attack on player unit t by enemy unit s.
void ReportAttack(game::GameState& gs, int t, int s);

// The pause after a shot at a player unit, by the shooter's class.
int pauseAfterShot(int shooterClass, bool destroyed);

}  // namespace engine
