// The radar scan at the end of every unit action: which enemy units a scanner
// finds in its pattern, and the radar range the player's scans shade.
#pragma once

namespace game {
struct GameState;
}

namespace engine {

enum class ContactSide { Player, Enemy };

// radar 1: the scan after an action, which reveals, shades and fires;
// radar 0: a player unit's range taken off the map at the end of the phase.
void Scan(game::GameState& gs, int unit, int radar);

// Whether the scanner can detect a candidate of this class at all: submarines
// need sonar, planes air search (or the two anti-submarine air classes), and
// a submarine never finds port artillery.
bool canDetect(int scannerClass, int candidateClass);

// Puts candidate v (a unit or second-cell number of `side`) into the contact
// list once, under its ship's number, when the scanner can detect it.
void ContactFilter(game::GameState& gs, int v, ContactSide side, int scanner);

// Raises the radar digit of a cell for a player scanner (sonar and
// anti-air-over-land digits); the reachable shading of the cell is dropped.
void raiseRadarDigit(game::GameState& gs, int x, int y, int scanner);

// Whether (x, y) lies in the unit's pattern around (cx, cy) and on the map.
bool inPattern(const game::GameState& gs, int unit, int cx, int cy, int x, int y);

}  // namespace engine
