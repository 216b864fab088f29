// Mission setup: turns the chosen scenario into a game ready for its first
// turn. Reads the record and the map, creates both fleets from the forces
// file, moves ships to fixed places, scatters and posts computer groups,
// bases planes, names special ships and garrisons the computer's ports.
//
// Every "draw until something fits" of the setup draws among the fitting
// choices only, so it ends after one draw; when nothing fits the game still
// starts: a group stays in its entry zone, a port stays unguarded, a plane
// stays unbased off the map (the player's is offered for deployment), a ship
// stays where it entered. Each such case is written into the report.
#pragma once
#include <string>
#include <vector>

#include "game/forces_file.h"

namespace game {
struct GameState;
struct Objective;
}  // namespace game

namespace setup {

struct SetupReport {
  // Input a data checker should reject: units beyond the table limits,
  // unknown classes, fixed positions that cannot be taken.
  std::vector<std::string> dataErrors;
  // Where nothing could fit and the fallback above was used.
  std::vector<std::string> notes;
  void append(const SetupReport& other);
};

// The whole setup. Expects what the selection screen sets (TIP IGRE, IDX SCEN
// and, outside campaigns, BR SCEN, BB MAPE, the nations and PARE JA). Throws
// game::DataFileError when the catalogue or the forces file cannot be read.
// The briefing fills its texts and the map pictures of the region are loaded
// by the screens after it returns.
SetupReport SetupMission(game::GameState& gs);

// The force setup, run when TIP IGRE is 1, 2 or 3 (does nothing otherwise).
SetupReport SetupForces(game::GameState& gs);

// --- The steps of SetupForces, in their order; public for the tests.

// Creates one side's units from its block (side 0 from 60001, side 1 from
// 60201), giving each the group number of its block group. At most 89 player
// units, 100 computer units and 4 units per computer group are created; the
// rest are reported. Sets BrBROD, or Br PC BROD and BrGRUPA. In a campaign
// the computer's fighter and naval groups may be upgraded first.
void createSideForces(game::GameState& gs, const game::ForcesBlock& block, int side, SetupReport& report);

// The campaign plane upgrade of one group's first class, with the budget it
// spends from: returns the class to create and lowers the budget by the price
// difference.
int campaignUpgradedClass(int cls, int& budget, const game::Objective& objective1);

// What the mission setup needs of the computer's group rosters: fills each
// group's ships (BRODOVI, BrBRODOVA U GR) from the computer units' GRUPA,
// port artillery left out, and puts every group with ships into the
// computer's entry zone (ZONA GRUPE, PrevZone; 0 when the nation has none).
// The opponent's own roster rebuild after loading a game does the same.
void fillSetupGroupRosters(game::GameState& gs);

void placeFixedPositions(game::GameState& gs, SetupReport& report);
void scatterGroups(game::GameState& gs, SetupReport& report);
void guardPorts(game::GameState& gs, SetupReport& report);
void basePlanes(game::GameState& gs, SetupReport& report);
void nameSpecialShips(game::GameState& gs);

// Whether class cls lies in the range that scatter family code names
// (210: 10..49; 101..200: c-100 .. c-91; any other non-zero code: that class).
bool inScatterFamily(int code, int cls);

// The computer's port artillery: strength div 100 batteries per computer
// port, one more with a chance of strength mod 100 in 101. Batteries beyond
// the computer's 100 unit numbers are dropped and reported.
void PlaceGarrisons(game::GameState& gs, int strength, int kinds, SetupReport* report = nullptr);

struct Cell {
  int x = 0;  // 0: none
  int y = 0;
};
// A random free land cell within d cells of (x, y); cells nearer the point
// are listed once for every square that holds them, so they are likelier.
// Column 0 when there is none.
Cell FindLandNear(game::GameState& gs, int x, int y, int d);

}  // namespace setup
