// The game turn: the player phase in which every player unit acts once, the
// automatic choice of the next unit, the end of the player phase with its
// banners, the enemy phase and the end-of-turn check; repair and the wait.
#pragma once
#include <cstdint>
#include <functional>

namespace game {
struct GameState;
}

namespace engine {

// Counts the turn, lets every player unit act again, selects the first one and
// shows the turn report. Called when the game window is activated for a new
// mission or after a load, and after each enemy phase.
void StartPlayerTurn(game::GameState& gs);

// The tail of every unit action (move, STAND, REPAIR): the mission check for a
// player unit, then the end of the mission or the next unit to act.
void UnitActed(game::GameState& gs, int n);

// Chooses the next player unit that has not acted (around the last one, in the
// view, just outside it, anywhere); when none is left it sets
// gs.playerPhaseOver for the mission's turn loop.
void SelectNextUnit(game::GameState& gs);

// The steps of a turn's end, in the order the turn loop (mission::advance)
// runs them, the end-of-turn check (victory.h) between the last two:
// the player phase's end (banners, radar clearing, fire reload, air units
// home, contacts dark); the enemy phase with its banners; the next player
// turn (StartPlayerTurn, the minimap, ready for orders).
void EndPlayerPhase(game::GameState& gs);
void EnemyPhase(game::GameState& gs);
void StartNextPlayerTurn(game::GameState& gs);

// Selection by the mouse: Deselect drops the selected unit's mark and shading;
// Select makes n the selected unit and shows it, its range and its repair state.
void Deselect(game::GameState& gs);
void Select(game::GameState& gs, int n);

// Repair points on offer for unit n: 3 beside a heavy auxiliary, 2 beside a
// light auxiliary or an auxiliary ship, or in an own port; 0 otherwise. A
// unit of side 2 counts side 2's auxiliaries and ports.
int RepairAvailability(const game::GameState& gs, int n);
// Whether the REPAIR button is enabled for n.
bool RepairEnabled(const game::GameState& gs, int n);
// Sets the REPAIR button for n.
void UpdateRepairButton(game::GameState& gs, int n);
// The REPAIR command for the selected unit (ignored while a group is picked).
void Repair(game::GameState& gs);
// REPAIR of side 2's unit n when a person plays side 2 (the order checks it):
// the same amounts, and the unit has acted.
void Side2Repair(game::GameState& gs, int n);

// The blocking pause of the rules: the screen's wait, which takes no input.
void Wait(game::GameState& gs, int milliseconds);

}  // namespace engine
