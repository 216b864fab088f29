#include "game/scenario.h"

#include <algorithm>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/map_file.h"
#include "game/unit_class.h"

namespace game {

namespace {

std::string readCatalogueBytes(const DataPaths& paths) {
  // A pack's catalogue is compiled from its source and held in memory.
  if (paths.overlay())
    if (auto bytes = paths.read(kScenarioCataloguePath)) return *bytes;
  auto path = paths.resolve(kScenarioCataloguePath);
  if (!path) throw DataFileError(std::string("cannot find the scenario catalogue ") + kScenarioCataloguePath);
  // Record numbers are one byte: at most 255 records.
  std::string why;
  auto bytes = readWholeFile(*path, 255 * kScenarioRecordSize, &why);
  if (!bytes) throw DataFileError("cannot read the scenario catalogue " + path->string() + ": " + why);
  return *bytes;
}

// Record numbers count from 1, so record 3 starts two record sizes into the bytes. The division
// drops a partial record at the end, which therefore can't be asked for.
ScenarioRecord recordAt(const std::string& bytes, int recordNumber) {
  const std::size_t count = bytes.size() / kScenarioRecordSize;
  // The test below 1 has to stay: 0 would pass the comparison with count, and the offset computed
  // from it would wrap to a huge value.
  if (recordNumber < 1 || static_cast<std::size_t>(recordNumber) > count)
    throw DataFileError("the scenario catalogue holds no record " + std::to_string(recordNumber) + " (it has " +
                        std::to_string(count) + ")");
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data()) +
                  static_cast<std::size_t>(recordNumber - 1) * kScenarioRecordSize;
  return decodeScenarioRecord(p);
}

std::string plural(const std::string& word, int count) { return count == 1 ? word : word + "s"; }

}  // namespace

std::vector<ScenarioRecord> readScenarioCatalogue(const DataPaths& paths) {
  const std::string bytes = readCatalogueBytes(paths);
  std::vector<ScenarioRecord> out;
  // A short piece at the end is no record.
  const std::size_t count = bytes.size() / kScenarioRecordSize;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(decodeScenarioRecord(reinterpret_cast<const std::uint8_t*>(bytes.data()) + i * kScenarioRecordSize));
  return out;
}

ScenarioRecord readScenarioRecord(const DataPaths& paths, int recordNumber) {
  return recordAt(readCatalogueBytes(paths), recordNumber);
}

// A record's place in the vector becomes its place in the file, and so the number
// readScenarioRecord finds it under.
bool writeScenarioCatalogue(const std::filesystem::path& path, const std::vector<ScenarioRecord>& records,
                            std::string* error) {
  std::string bytes;
  bytes.reserve(records.size() * kScenarioRecordSize);
  for (const ScenarioRecord& r : records) {
    auto b = encodeScenarioRecord(r);
    bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
  }
  std::error_code ec;
  // The outcome in ec is not examined; if the folder could not be made, the caller learns it from
  // the write that follows.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  return writeFileAtomic(path, bytes, error);
}

// Works on the objective in place and adds up if repeated, so it belongs on values fresh from the
// catalogue. Major, Victory and Minor of 10, 15 and 20 become 12, 17 and 22 for CADET, and 9, 13
// and 18 for ADMIRAL. CAPTAIN changes nothing, and neither does any level for ObjectiveTransports.
void adjustObjectiveForDifficulty(Objective& o, int level) {
  auto add = [](std::uint8_t& v, int d) { v = static_cast<std::uint8_t>(v + d); };
  const bool byThresholds = o.Type == ObjectiveConquerPorts || o.Type == ObjectiveDestroyAll;
  const bool byTurns = o.Type == ObjectiveDefendPorts || o.Type == ObjectiveSinkClass || o.Type == ObjectiveEscort;
  if (level == CADET) {
    if (byThresholds) {
      add(o.Major, 2);
      add(o.Victory, 2);
      add(o.Minor, 2);
    } else if (byTurns) {
      add(o.Turns, 3);
    }
  } else if (level == ADMIRAL) {
    if (byThresholds) {
      add(o.Major, -1);
      add(o.Victory, -2);
      add(o.Minor, -2);
    } else if (byTurns && o.Turns != 0) {
      // A Turns of 0 is kept out of this step, because taking 2 from it would wrap the byte to
      // 254.
      add(o.Turns, -2);
    }
  }
}

// The record is read before gs is touched, so a throw leaves the old scenario whole. Fields not
// copied here, such as Number, GameType and CampaignKeys, keep what gs.scenario already held.
void ReadScenario(GameState& gs, int recordNumber) {
  const ScenarioRecord r = readScenarioRecord(gs.paths, recordNumber);
  ScenarioRecord& s = gs.scenario;
  s.Key = r.Key;
  s.Title = r.Title;
  s.PlayerNation = r.PlayerNation;
  s.EnemyNation = r.EnemyNation;
  s.MapNumber = r.MapNumber;
  s.Region = r.Region;
  s.PlayerPP = r.PlayerPP;
  s.GarrisonStrength = r.GarrisonStrength;
  s.GarrisonKinds = r.GarrisonKinds;
  s.AttackPeriod = r.AttackPeriod;
  s.Restriction = r.Restriction;
  s.DefendPorts = r.DefendPorts;
  s.Objective1 = r.Objective1;
  s.Objective2 = r.Objective2;
  s.ShipName1 = r.ShipName1;
  s.ShipName2 = r.ShipName2;
  s.ShipClass1 = r.ShipClass1;
  s.ShipClass2 = r.ShipClass2;
  s.ScatterFamily1 = r.ScatterFamily1;
  s.ScatterFamily2 = r.ScatterFamily2;
  s.FixedPositions = r.FixedPositions;
  s.FixedHeading = r.FixedHeading;
  // Applied to the copy just made, so loading the same scenario again does not shift it twice.
  // Objective2 keeps its catalogue values.
  adjustObjectiveForDifficulty(s.Objective1, gs.DifficultyLevel);
}

// The first record with the key wins, whatever its GameType. 0 means no match and is never a
// number that recordAt accepts.
int FindScenarioByKey(const GameState& gs, int key) {
  for (const ScenarioRecord& r : readScenarioCatalogue(gs.paths))
    if (r.Key == key) return r.Number;
  return 0;
}

// Positions run from 1 to 16, position 1 being CampaignKeys[0]. An unknown campaign, a position
// out of range and a stored key of 0 all give 0 and set CampaignOver; with five keys filled and
// the rest 0, position 6 ends the campaign. The flag is only ever set here, not cleared.
int CampaignMissionKey(GameState& gs, int campaignKey, int position) {
  int key = 0;
  if (position >= 1 && position <= 16) {
    for (const ScenarioRecord& r : readScenarioCatalogue(gs.paths)) {
      // The key alone is not enough, since a record of another GameType may carry the same one.
      if (r.GameType == Campaign && r.Key == campaignKey) {
        key = r.CampaignKeys[static_cast<std::size_t>(position - 1)];
        break;
      }
    }
  }
  if (key == 0) gs.campaign.CampaignOver = 1;
  return key;
}

std::string ScenarioTitle(const GameState& gs, int recordNumber) {
  return readScenarioRecord(gs.paths, recordNumber).Title.str();
}

ScenarioListRow listRow(const ScenarioRecord& r) {
  ScenarioListRow row;
  row.Number = r.Number;
  row.Key = r.Key;
  row.Title = r.Title.str();
  row.PlayerNation = r.PlayerNation;
  row.EnemyNation = r.EnemyNation;
  row.MapNumber = r.MapNumber;
  row.PlayerPP = r.PlayerPP;
  row.ObjectiveClass = r.Objective1.Class;
  row.ObjectiveCount = r.Objective1.Count;
  row.FirstCampaignKey = r.CampaignKeys[0];
  return row;
}

std::vector<ScenarioListRow> ListScenarios(const GameState& gs, int gameType) {
  std::vector<ScenarioListRow> rows;
  for (const ScenarioRecord& r : readScenarioCatalogue(gs.paths)) {
    if (r.GameType != gameType) continue;
    rows.push_back(listRow(r));
  }
  return rows;
}

// Numbers are printed as they stand in o, so an objective already adjusted for difficulty shows
// its adjusted turns. The class is looked up before the switch, even for types whose text doesn't
// name it.
std::string objectiveText(const Objective& o, int region) {
  const std::string className = ClassOf(o.Class).Name.str();
  switch (o.Type) {
    case ObjectiveConquerPorts:
      return "Conquer all enemy major ports";
    case ObjectiveDefendPorts:
      return "Defend your major ports for " + std::to_string(o.Turns) + " turns";
    case ObjectiveSinkClass:
      return "Eliminate " + std::to_string(o.Count) + " enemy " + plural(className, o.Count);
    case ObjectiveEscort:
      return "Escort your " + std::to_string(o.Victory) + " " + plural(className, o.Count) + " to the Port " +
             regionPortName(region, o.Port) + " in " + std::to_string(o.Turns) + " turns";
    case ObjectiveDestroyAll:
      return "Destroy all enemy units.";
    case ObjectiveTransports:
      return "Destroy as many as possible enemy transporters in " + std::to_string(o.Turns) + " turns";
    default:
      return {};
  }
}

// The leading space lets the word follow a number directly.
std::string objectiveUnitWord(int type) {
  switch (type) {
    case ObjectiveConquerPorts:
    case ObjectiveSinkClass:
    case ObjectiveDestroyAll:
      return " TURNS";
    case ObjectiveDefendPorts:
      return " FRIENDLY PORTS";
    case ObjectiveEscort:
      return " ESCORTED SHIPS";
    default:
      return {};
  }
}

// This split differs from the one in adjustObjectiveForDifficulty: here ObjectiveSinkClass shows
// Victory, and ObjectiveTransports shows Turns. A conquest with a catalogue Victory of 15 reads
// "17 TURNS" once adjusted for CADET.
std::string objectiveTimeText(const Objective& o) {
  const bool byTurns = o.Type == ObjectiveDefendPorts || o.Type == ObjectiveEscort || o.Type == ObjectiveTransports;
  return std::to_string(byTurns ? o.Turns : o.Victory) + " TURNS";
}

std::string restrictionHeading(int restriction) {
  switch (restriction) {
    case 0:
      return "None";
    case 1:
      return "Our factories are under attack:";
    case 2:
      return "Storm ocean:";
    case 3:
      return "No airfields on islands:";
    case 4:
      return "Bad weather:";
    default:
      return {};
  }
}

// Restriction 0 has a heading, "None", but no consequence, so its second line is empty.
std::string restrictionConsequence(int restriction) {
  switch (restriction) {
    case 1:
      return "No purchases in this mission.";
    case 2:
      return "Submarines can not operate.";
    case 3:
      return "Planes can not operate.";
    case 4:
      return "Carriers and planes can not operate";
    default:
      return {};
  }
}

// A title containing "FREE HUNT", in exactly these capitals, replaces both lines, and the
// restriction number is then not shown.
RestrictionLines briefingRestriction(int restriction, const std::string& title) {
  if (title.find("FREE HUNT") != std::string::npos) return {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"};
  return {restrictionHeading(restriction), restrictionConsequence(restriction)};
}

std::string difficultyName(int level) {
  switch (level) {
    case CADET:
      return "CADET";
    case CAPTAIN:
      return "CAPTAIN";
    case ADMIRAL:
      return "ADMIRAL";
    default:
      return {};
  }
}

}  // namespace game
