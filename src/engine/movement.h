// Moving units cell by cell: the terrain slot of a cell, redrawing a cell, the
// hull halves of diagonal two-cell ships in the overlay layer, and one step.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/game_state.h"
#include "game/hull_halves.h"

namespace game {
struct GameState;
}

namespace engine {

// The terrain code of a cell lives in the map itself or, under a unit, in that
// unit's POZADINA; this is where to read and write it.
std::uint16_t& terrainSlot(game::GameState& gs, int x, int y);

// Compose the cell as the map view shows it and put it on the view.
void redrawCell(game::GameState& gs, int x, int y);

// Take unit n off its cell: the terrain under it goes back, or, when other
// units stand stacked over it (planes on a carrier), it is unlinked from the
// stack so that the others keep their place.
void liftUnit(game::GameState& gs, int n);

// Take unit n off the map for good (sunk, destroyed, arrived): lifted from its
// cell, the cell redrawn, the unit marked dead. Returns the cell it stood on;
// a unit already off the map is only marked dead and gives (0, 0).
std::pair<int, int> removeFromMap(game::GameState& gs, int n);

// Unit n's class code, a blank and its name without surrounding blanks.
std::string unitLine(const game::GameState& gs, int n);
std::string trimmed(const std::string& s);

// True for units of the player (first cells and second cells).
bool isPlayerSide(int n);
// True for the computer's units and their second cells.
inline bool isEnemySide(int n) { return game::isComputerSide(n); }
// A second-cell number of either side reduced to its ship.
int shipOf(int n);

// The two hull-half entries of an overlay cell and their decoding.
struct HullHalf {
  int entry = 0;   // 0 = empty slot
  int corner = 0;  // 1 towards (-1, -1), 2 (+1, -1), 3 (+1, +1), 4 (-1, +1); 0 none
  bool visible = false;
};
struct HullHalves {
  HullHalf first, second;
};
HullHalves decodeHullHalves(std::uint16_t overlayValue);
HullHalves HullHalvesAt(const game::GameState& gs, int x, int y);

// Whether a heading 0..7 is diagonal.
inline bool isDiagonal(int heading) { return (heading & 1) != 0; }
using game::Flank;
using game::flankingCells;

// Write or remove the hull halves of two-cell ship n (a diagonal heading),
// keeping the U digit of each flanking cell's terrain code as their count.
// Placing again replaces the ship's entries (a reveal or hiding changes only
// their visibility).
void PlaceHullHalves(game::GameState& gs, int n);
void RemoveHullHalves(game::GameState& gs, int n);

// The heading of a step (dx, dy), each -1..1, not both 0.
int headingOf(int dx, int dy);

// One step of unit n (a bow or a second cell) from (fx, fy) to (tx, ty) with
// heading d: the view frame and the minimap dot, the hull halves, the map cells.
void OneStep(game::GameState& gs, int n, int fx, int fy, int tx, int ty, int d);

}  // namespace engine
