// Safe reads of the opponent's tables (zones, sectors, lanes, groups) and the
// small helpers every order shares. Numbers that come from a saved game or a
// map file may lie outside the tables; such a lookup finds nothing.
#pragma once
#include "game/game_state.h"

namespace ai {

// The zone, group or sector named by a number, or nullptr outside the table.
game::Zone* zoneAt(game::GameState& gs, int z);
const game::Zone* zoneAt(const game::GameState& gs, int z);
game::Group* groupAt(game::GameState& gs, int g);
const game::Group* groupAt(const game::GameState& gs, int g);
// Sector s of zone z when s is one of the zone's sectors in use.
const game::Sector* sectorAt(const game::GameState& gs, int z, int s);
// Lane `lane` of that sector. A ship never given a lane (0) follows lane 1.
const game::Lane* laneAt(const game::GameState& gs, int z, int s, int lane);

// Zones 5 .. 4 + NO ZONA.
inline int firstMapZone() { return 5; }
int lastMapZone(const game::GameState& gs);
inline bool isEntryZone(int z) { return z >= 1 && z <= 4; }
// The zone belongs to a port.
bool zoneHasPort(const game::GameState& gs, int z);
// The port index of zone z, when it names a port of the list; else 0.
int portOfZone(const game::GameState& gs, int z);

// The computer's units in use: 60201 .. 60200 + Br PC BROD.
inline int firstEnemyUnit() { return game::kComputerBase + 1; }
int lastEnemyUnit(const game::GameState& gs);

// The group of unit n (its GRUPA), or nullptr.
game::Group* groupOfUnit(game::GameState& gs, int n);

bool isLand(const game::GameState& gs, int x, int y);

// x rounded to the nearest integer, halves to the even one.
int roundHalfEven(double x);
// The Euclidean distance between two cells, rounded that way.
int roundedDistance(int x1, int y1, int x2, int y2);

// Groups in number order 1 .. BrGRUPA (never above 20).
int lastGroup(const game::GameState& gs);

}  // namespace ai
