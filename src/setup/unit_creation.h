// Creating units: the two constructors, the entry placement of new ships in
// their nation's entry zone, and the cell moves the setup steps share.
#pragma once

namespace game {
struct GameState;
}

namespace setup {

// Partner nations enter at each other's zone when their own is full: United
// States and Great Britain, Germany and Japan. 0 for anything else.
int partnerNation(int nation);
// The last of the entry zones 1..4 whose EntryKey is the nation; 0 when none.
int entryZoneOf(const game::GameState& gs, int nation);

// A cell a ship may take: inside the map, no unit on it, not land.
bool isFreeSea(const game::GameState& gs, int x, int y);

// Puts record n on (x, y): X, Y, HEADING, POZADINA, VID, and the unit number
// into the cell. A second-cell record takes its ship's class and picture + 1.
void putOnCell(game::GameState& gs, int n, int x, int y, int heading);
// Takes a unit (and a two-cell ship's second record) off its cells, giving
// the cells back their terrain; X and Y keep their values until the caller
// puts the unit elsewhere.
void liftFromCells(game::GameState& gs, int n);
// Moves a ship to (x, y) with a heading; a two-cell ship's second record goes
// behind it by the heading (0 one column left, 2 one row up, 4 one column
// right, 6 one row down). The caller has checked both cells.
void moveShipTo(game::GameState& gs, int n, int x, int y, int heading);

// Puts a new ship n (not a plane) on the map at its side's entry zone: the
// own nation's zone, then the partner's, then the partner's again 4 columns
// further in. When all three are full (or the nation has no entry zone) the
// ship takes the free sea cell nearest to that zone (to its own side's first
// port, or to the map centre, when neither nation has a zone). False only
// when the whole map has no room for it.
bool PlaceAtEntry(game::GameState& gs, int n);

// A fresh record of class cls as unit n: alive, with the class's values
// (speed, range, armour, fire, hull, picture); the player's units are shown.
// Not on the map, no group, no name.
game::UnitRecord unitFromClass(int n, int cls);

// Creates unit n of class cls in group `group`: values from the class
// catalogue, a ship put at its entry zone, a name in a mission, campaign or
// death match. A plane stays off the map until it is based or deployed. When
// a ship finds no room anywhere on the map the record is cleared again and
// the call returns false: the unit does not exist.
bool CreateUnit(game::GameState& gs, int n, int cls, int group);

// Creates unit n of class cls directly on (x, y) (the port artillery): no
// hull, group or name.
void CreateUnitAt(game::GameState& gs, int n, int cls, int x, int y);

// True for the numbers of second-cell records: 60101..60199 and 60301..60400.
inline bool isSecondCell(int n) { return game::isSecondCell(n); }

}  // namespace setup
