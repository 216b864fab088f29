// The scenario catalogue "SCENARIO.FLS": reading records into the current
// scenario, finding them by key, following a campaign's mission list, the
// rows of the selection list, and the texts the screens show for objectives
// and purchase restrictions.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/scenario_record.h"

namespace game {

struct GameState;
class DataPaths;

// A data file that is missing or cannot be read as its format says. The
// operation that met it is abandoned; the caller reports it.
class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The catalogue's place in the data folder.
inline constexpr const char* kScenarioCataloguePath = "/BAZE/SCEN/SCENARIO.FLS";

// Every whole record of the catalogue, in file order. Throws DataFileError
// when the file cannot be read.
std::vector<ScenarioRecord> readScenarioCatalogue(const DataPaths& paths);
// Record n (1-based). Throws DataFileError when the file or the record is missing.
ScenarioRecord readScenarioRecord(const DataPaths& paths, int recordNumber);

// Writes records as a catalogue file, each at (position - 1) x 168; the
// records' own Number fields are written as they are. False and a reason on failure.
bool writeScenarioCatalogue(const std::filesystem::path& path, const std::vector<ScenarioRecord>& records,
                            std::string* error = nullptr);

// Changes the first objective's thresholds for the difficulty level (1 CADET,
// 2 CAPTAIN, 3 ADMIRAL).
void adjustObjectiveForDifficulty(Objective& o, int difficultyLevel);

// Copies record n's fields into gs.scenario and adjusts its first objective
// for gs.DifficultyLevel. Number, GameType and CampaignKeys are kept as they
// were; BB MAPE and the nations of the game are not touched. Throws DataFileError.
void ReadScenario(GameState& gs, int recordNumber);

// Number of the first record with this key; 0 when none has it. Throws
// DataFileError when the catalogue is missing.
int FindScenarioByKey(const GameState& gs, int key);

// The key at position 1..16 of the campaign's mission list; 0 when the list
// is exhausted or no campaign has that key, which also sets CampaignOver.
int CampaignMissionKey(GameState& gs, int campaignKey, int position);

// The Title of record n. Throws DataFileError.
std::string ScenarioTitle(const GameState& gs, int recordNumber);

// One row of the scenario selection list.
struct ScenarioListRow {
  int Number = 0;
  int Key = 0;
  std::string Title;
  int PlayerNation = 0;
  int EnemyNation = 0;
  int MapNumber = 0;
  int PlayerPP = 0;
  int ObjectiveClass = 0;  // the first objective's Class
  int ObjectiveCount = 0;  // and its Count
  int FirstCampaignKey = 0;
};

// The selection list's row of a catalogue record.
ScenarioListRow listRow(const ScenarioRecord& r);

// The records of one game type (1 death match, 2 mission, 3 campaign), in file order.
std::vector<ScenarioListRow> ListScenarios(const GameState& gs, int gameType);

// The objective as the briefing and the selection screen word it; empty for
// type 0 and unknown types. `region` names the port of an escort objective.
std::string objectiveText(const Objective& o, int region);
// The word after the three thresholds: " TURNS", " FRIENDLY PORTS",
// " ESCORTED SHIPS", or empty.
std::string objectiveUnitWord(int objectiveType);

// The selection screen's time: Turns for types 2, 4 and 6, else the Victory
// threshold, then " TURNS".
std::string objectiveTimeText(const Objective& o);

// The restriction's heading ("None" for 0) and consequence (empty for 0).
std::string restrictionHeading(int restriction);
std::string restrictionConsequence(int restriction);

struct RestrictionLines {
  std::string heading;
  std::string consequence;
};
// The two restriction lines of the briefing: a "FREE HUNT" title replaces
// them with the notice that a major victory cannot be won.
RestrictionLines briefingRestriction(int restriction, const std::string& title);

// "CADET", "CAPTAIN" or "ADMIRAL"; empty for other levels.
std::string difficultyName(int level);

}  // namespace game
