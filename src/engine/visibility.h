// What the player sees of the enemy: contacts revealed by the player's scans,
// and at the end of the player phase contacts going dark behind last-seen
// markers, which the next end of a player phase takes away again.
#pragma once
#include <cstdint>

namespace game {
struct GameState;
}

namespace engine {

// Shows a contact found by a player scan ("New contact: " in the messages);
// nothing happens for one already visible.
void RevealContact(game::GameState& gs, int unit);

// The end of the player phase: the old markers are taken off, then every
// visible enemy ship (not planes, not port artillery) is hidden behind a
// marker of its class, except in ports.
void ContactsGoDark(game::GameState& gs);

// The end of side 2's phase in side 2's own view: its radar digits go, its
// old markers are taken off, and every side-1 ship it has in sight (not
// planes, not port artillery) goes out of sight behind a marker of its class,
// except in ports, for a class without a marker, or with 29 markers listed.
void Side2ContactsGoDark(game::GameState& gs);

// Puts back the terrain the markers covered and empties the marker list.
void RestoreMarkers(game::GameState& gs);

// The terrain code that hides enemy unit n where it stands (its POZADINA with
// the marker symbol of its class), listing the marker; its POZADINA unchanged
// in a port, for a class without a marker, or when the list is full.
std::uint16_t LastSeenMarkerCode(game::GameState& gs, int unit);

// The marker number m of a class (the symbol written is m + 43); 0 = none.
int markerNumber(int cls);

}  // namespace engine
