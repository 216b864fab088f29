// The opponent's groups: rosters, sectors and lanes, moving between zones.
#pragma once

namespace game {
struct GameState;
}

namespace ai {

// Fills every group's ship slots and count from the living computer units'
// GRUPA (port artillery is never grouped) and puts every group with ships
// into the computer's entry zone. Expects empty groups. A unit beyond a
// group's four slots is left out of the roster and holds where it stands.
void RebuildGroupRosters(game::GameState& gs);

// Gives group g a free sector of its zone large enough for its ships and its
// ships their lanes; with none free, its ships hold.
void AssignSector(game::GameState& gs, int g);
// Spreads the group's ships over the sector's lanes by their weight.
void AssignLanes(game::GameState& gs, int g);
// Turns the group's ships towards the far end of their lanes.
void SendGroupToLanes(game::GameState& gs, int g);

// Whether unit u's group should leave its zone now.
bool ZoneChangeTest(game::GameState& gs, int u);
// Moves u's group to a linked zone with room (at most 99 random tries).
void ChangeZone(game::GameState& gs, int u);
// Turns the group's living ships towards the centre of its zone.
void SendGroupToZone(game::GameState& gs, int g);
// After a move towards a zone's centre: near it, the unit looks for a sector,
// or heads for the zone's port when the player holds it.
void ArrivalInZone(game::GameState& gs, int u);

// Units of the group's slots, slot order, empty slots skipped.
int groupShipCount(const game::GameState& gs, int g);

}  // namespace ai
