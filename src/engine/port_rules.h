// The rules that run around every unit action of either side: taking ports
// (the computer opponent is told, and reacts), where air units may be based,
// and convoy ships reaching their port.
#pragma once

namespace game {
struct GameState;
}

namespace engine {

// Owner codes: the ports a unit may take are those of the other side.
constexpr int kTakesComputerPorts = 2;  // a player unit
constexpr int kTakesPlayerPorts = 1;    // a computer unit

// After a move: unit u (and a two-cell ship's stern) takes a port of owner o it
// stands on; a player capture in a mission to conquer the major ports runs the
// mission check at once.
void CaptureAfterMove(game::GameState& gs, int u, int o);
// Whether u took a port of owner o standing on its cell. Transporters,
// submarines, planes and auxiliaries never take ports. The opponent is told of
// every port taken.
bool CaptureTest(game::GameState& gs, int u, int o);
// Port k changes hands: its picture, owner, the capture award on the player's
// first capture, and the turn report of the change.
void TakePort(game::GameState& gs, int k);

// Whether an air unit of owner o may be placed on (x, y): free land within 3
// cells of an own port, and no other air unit based there this turn.
bool AirBaseTest(game::GameState& gs, int x, int y, int o);
inline constexpr const char* kAirBaseTakenMessage = "You have already placed air unit here.";

// Whether player unit u is a convoy ship standing on the objective's port.
bool ConvoyArrivalTest(const game::GameState& gs, int u);
// The convoy ship arrives: the award, one more escorted ship, and the ship
// leaves the map for good.
void ConvoyArrival(game::GameState& gs, int u);

}  // namespace engine
