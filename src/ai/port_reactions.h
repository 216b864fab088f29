// The computer opponent's reactions to ports changing hands: a taken port
// gets a guard, a lost major port is taken back, and in the first turns of a
// port mission a ship on its zone's major port guards it.
#pragma once

namespace game {
struct GameState;
}

namespace ai {

// Unit u guards port k; the rest of the zone's group looks for sectors.
void GuardPort(game::GameState& gs, int k, int u);
// The zone's group turns back to the major port it lost.
void RetakePort(game::GameState& gs, int k);
// In the first turns of a port mission a computer ship on its zone's major
// port becomes the port's guard.
void EarlyGuardTest(game::GameState& gs, int u);
// What the opponent does when port k changed hands to unit u.
void PortTaken(game::GameState& gs, int k, int u, bool byPlayer);

}  // namespace ai
