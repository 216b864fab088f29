// Choosing a scenario: what picking a row of the selection list puts into the
// game state, and a one-call start of a record's mission for tools and tests.
#pragma once
#include "game/scenario.h"
#include "setup/mission_setup.h"

namespace game {
struct GameState;
}

namespace setup {

// Picking a row. A mission or death match sets IDX SCEN, BR SCEN, BB MAPE,
// the nations and PARE JA, loads the map for the preview and reads the record
// (for the information labels). A campaign sets IDX SCEN to its first mission's
// key, the player's nation and the campaign's name, record, key and position 1.
// Throws game::DataFileError from the catalogue.
void selectScenarioRow(game::GameState& gs, const game::ScenarioListRow& row);

// A new game on record n as the menu, the difficulty screen and the selection
// screen leave it: the game type is the record's, a campaign starts at its
// first mission with campaignPP carried in. Throws game::DataFileError.
void chooseRecord(game::GameState& gs, int recordNumber, int difficulty, int campaignPP = 0);

// chooseRecord, then the mission setup. Throws game::DataFileError.
SetupReport startMission(game::GameState& gs, int recordNumber, int difficulty, int campaignPP = 0);

}  // namespace setup
