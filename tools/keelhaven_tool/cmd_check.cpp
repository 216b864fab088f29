// keelhaven-tool check: looks a whole data folder over and names every problem
// with its file, so a scenario designer learns what the game would trip on.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "common.h"
#include "engine/rank.h"
#include "game/forces_file.h"
#include "game/map_file.h"
#include "game/scenario.h"
#include "game/score_table.h"
#include "game/terrain.h"
#include "game/text_reader.h"
#include "game/unit_class.h"
#include "setup/naming.h"
#include "pack_check.h"
#include "zone_reach.h"

namespace {

using game::ScenarioRecord;

struct Report {
  std::vector<std::string> lines;
  const game::Pack* pack = nullptr;  // checking a pack: files by the pack's names
  void add(const std::string& file, const std::string& what) {
    lines.push_back((pack ? tool::packFileLabel(*pack, file) : file) + ": " + what);
  }
};

// The number passed in is the record's place in the catalogue counted from 1, not its own Number
// field, so a record with a wrong Number can still be found.
std::string recordName(const ScenarioRecord& r, int number) {
  return "record " + std::to_string(number) + " \"" + r.Title.str() + "\" (key " + std::to_string(r.Key) + ")";
}

// How many units of each class a block creates.
std::map<int, int> classCounts(const game::ForcesBlock& b) {
  // A class missing from the map starts at 0, so one that appears in several groups, or in both
  // halves of one group, is summed: 2 of class 5 and 1 more of class 5 give 3.
  std::map<int, int> out;
  for (const auto& g : b.groups) {
    if (g.empty()) continue;
    out[g.class1] += g.count1;
    // A class2 of 0 means the group has no second half, so its count2 is ignored here, in
    // unitCount and in the group limits of checkForces.
    if (g.class2 != 0) out[g.class2] += g.count2;
  }
  return out;
}

// Adds the same counts as classCounts without splitting them by class, so the result can be held
// against a side's unit limit.
int unitCount(const game::ForcesBlock& b) {
  int n = 0;
  for (const auto& g : b.groups)
    if (!g.empty()) n += g.count1 + (g.class2 != 0 ? g.count2 : 0);
  return n;
}

// The range test comes first so that ClassOf is never asked for a number outside 0 to 150.
bool knownClass(int c) { return c >= 0 && c <= 150 && !game::ClassOf(c).Name.empty(); }

// The first integer of each line, as the forces reader scans the file; -1 for none.
std::vector<long> firstNumbers(const std::string& text) {
  // Blank lines get an entry too, so an index in the result is the line's number counted from 0;
  // checkForces relies on that.
  std::vector<long> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string tok;
    long v = -1;
    if (ls >> tok) {
      try {
        std::size_t used = 0;
        long x = std::stol(tok, &used);
        // stol stops quietly at the first character that is no digit, so "12abc" would give 12
        // with used at 2. Comparing used with the token's length of 5 leaves that line at -1.
        if (used == tok.size()) v = x;
      } catch (...) {
      }
    }
    out.push_back(v);
  }
  return out;
}

// The lines a block's 81 numbers take, after its key line.
std::pair<int, int> blockSpan(const std::string& text, int headerLine) {
  // Walks on from the key line, counting tokens until there are 81. With the key at index 9 and 27
  // numbers a line, the count goes 27, 54, 81 and the span is 10 to 12.
  std::istringstream in(text);
  std::string line;
  // Starting last at the key line gives an empty span when nothing follows it: the first index is
  // then greater than the last, and no line can fall inside.
  int index = 0, numbers = 0, last = headerLine;
  while (std::getline(in, line)) {
    if (index > headerLine && numbers < 81) {
      std::istringstream ls(line);
      std::string tok;
      while (numbers < 81 && ls >> tok) ++numbers;
      // Set even for a blank line, so gaps between the numbers belong to the span.
      last = index;
    }
    ++index;
  }
  return {headerLine + 1, last};
}

void checkForces(const std::vector<ScenarioRecord>& records, const std::string& forces, Report& rep,
                 std::map<int, std::pair<game::ForcesBlock, game::ForcesBlock>>& blocks) {
  const std::string file = "BAZE/TAKT.TXT";
  auto first = firstNumbers(forces);
  std::map<long, int> headerOf;  // key -> first line starting with it
  for (int i = 0; i < static_cast<int>(first.size()); ++i)
    if (first[static_cast<std::size_t>(i)] > 0 && !headerOf.count(first[static_cast<std::size_t>(i)]))
      headerOf[first[static_cast<std::size_t>(i)]] = i;
  std::vector<std::pair<long, std::pair<int, int>>> spans;
  for (std::size_t n = 0; n < records.size(); ++n) {
    const auto& r = records[n];
    if (r.GameType == game::Campaign) continue;
    for (int side = 0; side < 2; ++side) {
      int key = r.Key + side;
      if (!headerOf.count(key)) continue;
      spans.push_back({key, blockSpan(forces, headerOf[key])});
    }
  }
  for (const auto& [key, line] : headerOf) {
    for (const auto& [other, span] : spans)
      if (other != key && line >= span.first && line <= span.second &&
          std::any_of(spans.begin(), spans.end(), [&](const auto& s) { return s.first == key; }))
        rep.add(file, "line " + std::to_string(line + 1) + " begins with " + std::to_string(key) +
                          " inside the numbers of block " + std::to_string(other) + ", so block " +
                          std::to_string(key) + " is read from there");
  }
  for (std::size_t n = 0; n < records.size(); ++n) {
    const auto& r = records[n];
    if (r.GameType == game::Campaign) continue;
    const std::string who = recordName(r, static_cast<int>(n + 1));
    game::ForcesBlock b[2];
    for (int side = 0; side < 2; ++side) {
      int key = r.Key + side;
      try {
        b[side] = game::parseForces(forces, key);
      } catch (const std::exception& e) {
        rep.add(file, "block " + std::to_string(key) + " of " + who + " cannot be read: " + e.what());
        continue;
      }
      if (!b[side].found) {
        rep.add(file, "no block " + std::to_string(key) + " for the " + (side ? "computer" : "player") + " of " + who);
        continue;
      }
      for (std::size_t g = 0; g < b[side].groups.size(); ++g) {
        const auto& grp = b[side].groups[g];
        if (grp.empty()) continue;
        if (!knownClass(grp.class1) || (grp.class2 != 0 && !knownClass(grp.class2)))
          rep.add(file, "block " + std::to_string(key) + " group " + std::to_string(g + 1) +
                            " names a class that does not exist");
        if (grp.count1 < 0 || grp.count2 < 0)
          rep.add(file, "block " + std::to_string(key) + " group " + std::to_string(g + 1) + " has a negative count");
        const int units = grp.count1 + (grp.class2 != 0 ? grp.count2 : 0);
        const int ships = (game::isPlane(grp.class1) ? 0 : grp.count1) +
                          (grp.class2 != 0 && !game::isPlane(grp.class2) ? grp.count2 : 0);
        if (side == 1 && units > 4)
          rep.add(file, "block " + std::to_string(key) + " group " + std::to_string(g + 1) +
                            " holds more than 4 units (a computer group has room for 4)");
        else if (side == 1 && ships > 3)
          rep.add(file,
                  "block " + std::to_string(key) + " group " + std::to_string(g + 1) +
                      " holds 4 ships, but a patrol sector has 3 lanes: the group would never leave its entry zone");
      }
      int units = unitCount(b[side]);
      int limit = side ? game::kMaxComputerUnits : game::kMaxPlayerUnits;
      if (units > limit)
        rep.add(file, "block " + std::to_string(key) + " creates " + std::to_string(units) + " units, more than " +
                          std::to_string(limit));
    }
    blocks[static_cast<int>(n + 1)] = {b[0], b[1]};
  }
}

// Rounds up, one battery for each 100 of strength begun: 200 needs 2, 250 needs 3, and 0 needs
// none.
int batteriesNeeded(int strength) { return strength / 100 + (strength % 100 ? 1 : 0); }

// Land cells within three of a port that hold no unit: where planes and batteries go.
int freeLandNear(const game::GameState& gs, int x, int y) {
  int n = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      int cx = x + dx, cy = y + dy;
      if (cx < 1 || cy < 1 || cx > gs.MapW || cy > gs.MapH) continue;
      std::uint16_t v = gs.cell(cx, cy);
      if (!game::isUnitValue(v) && v != 0 && game::isLandCode(v)) ++n;
    }
  return n;
}

// Cells are numbered from 1, and a place outside the map counts as not sea. A port at the edge
// therefore gains no coast from beyond it, and an entry zone hanging over the edge shows up as
// blocked.
bool seaCell(const game::GameState& gs, int x, int y) {
  if (x < 1 || y < 1 || x > gs.MapW || y > gs.MapH) return false;
  return !game::isLandCode(gs.cell(x, y));
}

void checkMapForScenario(game::GameState& gs, const ScenarioRecord& r, int number,
                         const std::pair<game::ForcesBlock, game::ForcesBlock>* forces, Report& rep,
                         std::set<int>& mapsLoaded) {
  const std::string who = recordName(r, number);
  const std::string file = "BAZE/ZEM/F" + std::to_string(r.MapNumber) + "_OST.TXT";
  game::ResetMission(gs);
  gs.scenario = r;
  gs.MapW = gs.MapH = 96;
  game::PrepareMapLayers(gs);
  game::MapLoad load = game::LoadMap(gs, r.MapNumber);
  if (!load.ok) {
    if (mapsLoaded.insert(r.MapNumber).second)
      rep.add(file, std::string(game::kFatalMapError) + " (" + load.problem + "), used by " + who);
    return;
  }
  if (mapsLoaded.insert(r.MapNumber).second)
    for (const tool::ZoneReachProblem& p : tool::unreachableZoneCentres(gs))
      rep.add(file, "zone " + std::to_string(p.zone) + ": its centre " + std::to_string(p.targetX) + "-" +
                        std::to_string(p.targetY) + " is not reached from zone " + std::to_string(p.fromZone) + " (" +
                        game::ClassOf(p.cls).Name.str() + " from " + std::to_string(p.startX) + "-" +
                        std::to_string(p.startY) + " heading " + std::to_string(p.heading) + " is held up at " +
                        std::to_string(p.stuckX) + "-" + std::to_string(p.stuckY) + ")");

  // Entry zones of both nations, and room in them.
  for (int nation : {static_cast<int>(r.PlayerNation), static_cast<int>(r.EnemyNation)}) {
    int zone = 0;
    for (int z = 1; z <= 4; ++z)
      if (gs.zones[static_cast<std::size_t>(z)].EntryKey == nation) zone = z;
    if (zone == 0 || gs.zones[static_cast<std::size_t>(zone)].X0 == 0) {
      rep.add(file, "no entry zone for nation " + std::to_string(nation) + ", which " + who + " uses");
      continue;
    }
    const auto& z = gs.zones[static_cast<std::size_t>(zone)];
    if (z.Size != 0 && z.Size != 4)
      rep.add(file, "entry zone " + std::to_string(zone) + " has direction " + std::to_string(z.Size) + " (0 or 4)");
    int x0 = z.X0;
    int blocked = 0;
    for (int y = z.Y0; y < z.Y0 + 6; ++y)
      for (int x = x0; x < x0 + 6; ++x)
        if (!seaCell(gs, x, y)) ++blocked;
    if (blocked > 0 && mapsLoaded.count(-static_cast<int>(r.MapNumber) * 10 - zone) == 0) {
      mapsLoaded.insert(-static_cast<int>(r.MapNumber) * 10 - zone);
      rep.add(file, "entry zone " + std::to_string(zone) + " has " + std::to_string(blocked) +
                        " cells of land or outside the map");
    }
  }

  // Zone links and port zones.
  int last = 4 + gs.NO_ZONA;
  for (int zn = 1; zn <= last && zn <= game::kZoneCount; ++zn) {
    const auto& z = gs.zones[static_cast<std::size_t>(zn)];
    for (auto l : z.Links)
      if (l != 0 && (l < 5 || l > last))
        rep.add(file,
                "zone " + std::to_string(zn) + " links to zone " + std::to_string(l) + ", which is not a map zone");
    if (zn >= 5 && z.Size == 6 && (z.LUKA_ZONE < 1 || z.LUKA_ZONE > gs.portCount()))
      rep.add(file, "port zone " + std::to_string(zn) + " names port " + std::to_string(z.LUKA_ZONE) +
                        ", which is not on the map");
    if (zn >= 5 && (z.X0 < 1 || z.Y0 < 1 || z.X0 + z.Size - 1 > gs.MapW || z.Y0 + z.Size - 1 > gs.MapH))
      rep.add(file, "zone " + std::to_string(zn) + " reaches beyond the map");
  }

  // Ports.
  int playerPorts = 0, computerPorts = 0, playerMajors = 0, computerMajors = 0;
  for (int i = 1; i <= gs.portCount(); ++i) {
    const auto& p = gs.ports[static_cast<std::size_t>(i)];
    (p.Owner == 1 ? playerPorts : computerPorts)++;
    if (p.Kind == 1) (p.Owner == 1 ? playerMajors : computerMajors)++;
    bool coast = false;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) coast = coast || seaCell(gs, p.X + dx, p.Y + dy);
    if (!coast)
      rep.add(file, "port " + std::to_string(i) + " at " + std::to_string(p.X) + "-" + std::to_string(p.Y) +
                        " has no sea beside it");
    if (p.Owner == 2 && r.GarrisonStrength > 0 && freeLandNear(gs, p.X, p.Y) < batteriesNeeded(r.GarrisonStrength))
      rep.add(file, "computer port " + std::to_string(i) +
                        " has too little free land within 3 cells for the garrison of " + who);
  }
  const auto& o = r.Objective1;
  if (o.Type == game::ObjectiveConquerPorts && computerMajors == 0)
    rep.add(file, who + " asks to conquer major ports, but the computer has none");
  if (o.Type == game::ObjectiveDefendPorts && playerMajors < o.Minor)
    rep.add(file, who + " asks to defend " + std::to_string(o.Minor) + " major ports at least, but the player has " +
                      std::to_string(playerMajors));
  if (o.Type == game::ObjectiveEscort && (o.Port < 1 || o.Port > gs.portCount()))
    rep.add(file, who + " escorts to port " + std::to_string(o.Port) + ", which the map does not have");

  // Fixed positions on the map.
  if (r.FixedPositions[0].Column != 0)
    for (const auto& f : r.FixedPositions) {
      if (f.Column == 0) continue;
      if (!seaCell(gs, f.Column, f.Row) || (game::isTwoCell(f.Class) && !seaCell(gs, f.Column + 1, f.Row)))
        rep.add("SCENARIO.FLS", who + ": fixed position " + std::to_string(f.Column) + "-" + std::to_string(f.Row) +
                                    " is not open sea");
    }

  if (!forces) return;
  auto pc = classCounts(forces->first), cc = classCounts(forces->second);
  auto hasPlanes = [](const std::map<int, int>& m) {
    return std::any_of(m.begin(), m.end(), [](auto& kv) { return game::isPlane(kv.first) && kv.second > 0; });
  };
  if (hasPlanes(pc) && playerPorts == 0) rep.add(file, who + ": the player has planes but no port to base them at");
  if (hasPlanes(cc) && computerPorts == 0) rep.add(file, who + ": the computer has planes but no port to base them at");
}

// Holds the record's demands against what its two blocks create: f.first is the player's block and
// f.second the computer's.
void checkRecordAgainstForces(const ScenarioRecord& r, int number,
                              const std::pair<game::ForcesBlock, game::ForcesBlock>& f, Report& rep) {
  const std::string file = "BAZE/TAKT.TXT";
  const std::string who = recordName(r, number);
  auto pc = classCounts(f.first), cc = classCounts(f.second);
  // Adds up the positions by class, so three positions of class 12 against a block with 2 of them
  // are reported as lacking 1.
  std::map<int, int> fixedNeed;
  if (r.FixedPositions[0].Column != 0)
    for (const auto& p : r.FixedPositions)
      if (p.Column != 0) fixedNeed[p.Class]++;
  for (auto [cls, n] : fixedNeed)
    if (pc[cls] < n)
      rep.add(file, "block " + std::to_string(r.Key) + " lacks " + std::to_string(n - pc[cls]) + " ship(s) of class " +
                        std::to_string(cls) + " for the fixed positions of " + who);
  for (auto [name, cls] : {std::pair{r.ShipName1.str(), static_cast<int>(r.ShipClass1)},
                           std::pair{r.ShipName2.str(), static_cast<int>(r.ShipClass2)}}) {
    if (cls == 0) continue;
    // A class above 100 names a ship of the computer: 112 means class 12 in block Key + 1, while
    // 12 means class 12 in the player's block.
    bool computer = cls > 100;
    int c = computer ? cls - 100 : cls;
    if ((computer ? cc : pc)[c] == 0)
      rep.add(file, "block " + std::to_string(r.Key + (computer ? 1 : 0)) + " has no class " + std::to_string(c) +
                        " to carry the name \"" + name + "\" of " + who);
  }
  const auto& o = r.Objective1;
  if (o.Type == game::ObjectiveSinkClass && cc[o.Class] < o.Count)
    rep.add(file, "block " + std::to_string(r.Key + 1) + " has " + std::to_string(cc[o.Class]) + " of class " +
                      std::to_string(o.Class) + ", but " + who + " asks to eliminate " + std::to_string(o.Count));
  if (o.Type == game::ObjectiveEscort && pc[o.Class] < o.Minor)
    rep.add(file, "block " + std::to_string(r.Key) + " has " + std::to_string(pc[o.Class]) + " of class " +
                      std::to_string(o.Class) + ", too few to escort " + std::to_string(o.Minor) + " for " + who);
}

void checkCatalogue(const std::vector<ScenarioRecord>& records, Report& rep) {
  const std::string file = "BAZE/SCEN/SCENARIO.FLS";
  std::map<int, int> byKey;
  std::set<int> blockKeys;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    int n = static_cast<int>(i + 1);
    const std::string who = recordName(r, n);
    if (r.Number != n) rep.add(file, who + " carries the number " + std::to_string(r.Number));
    if (r.GameType < 1 || r.GameType > 3) rep.add(file, who + " has game type " + std::to_string(r.GameType));
    if (r.Key == 0) rep.add(file, who + " has key 0");
    if (byKey.count(r.Key)) rep.add(file, who + " repeats the key of record " + std::to_string(byKey[r.Key]));
    byKey[r.Key] = n;
    if (r.PlayerNation < 1 || r.PlayerNation > 4)
      rep.add(file, who + " has player nation " + std::to_string(r.PlayerNation));
    if (r.GameType != game::Campaign) {
      if (r.EnemyNation < 1 || r.EnemyNation > 4)
        rep.add(file, who + " has enemy nation " + std::to_string(r.EnemyNation));
      for (int k : {static_cast<int>(r.Key), r.Key + 1})
        if (!blockKeys.insert(k).second)
          rep.add(file, who + ": its forces block " + std::to_string(k) +
                            " is also another scenario's block (a key equals another key + 1)");
      if (r.MapNumber == 0) rep.add(file, who + " has no map");
      if (r.Restriction > 4) rep.add(file, who + " has restriction " + std::to_string(r.Restriction));
      if (r.GarrisonKinds > 3)
        rep.add(file, who + " draws its garrison from " + std::to_string(r.GarrisonKinds) + " kinds (3 at most)");
      const auto& o = r.Objective1;
      if (o.Type == game::ObjectiveNone || o.Type > game::ObjectiveTransports)
        rep.add(file, who + " has objective type " + std::to_string(o.Type));
      if ((o.Type == game::ObjectiveConquerPorts || o.Type == game::ObjectiveSinkClass ||
           o.Type == game::ObjectiveDestroyAll) &&
          !(o.Major <= o.Victory && o.Victory <= o.Minor))
        rep.add(file, who + ": turn thresholds must satisfy Major <= Victory <= Minor");
      if ((o.Type == game::ObjectiveDefendPorts || o.Type == game::ObjectiveEscort) &&
          !(o.Major >= o.Victory && o.Victory >= o.Minor))
        rep.add(file, who + ": count thresholds must satisfy Major >= Victory >= Minor");
      if ((o.Type == game::ObjectiveSinkClass || o.Type == game::ObjectiveEscort) && !knownClass(o.Class))
        rep.add(file, who + ": the objective names no class");
      if (o.Type == game::ObjectiveSinkClass && o.Count == 0) rep.add(file, who + ": nothing to eliminate (Count 0)");
      if ((o.Type == game::ObjectiveDefendPorts || o.Type == game::ObjectiveEscort) && o.Turns == 0)
        rep.add(file, who + ": the objective has no turns");
      if (o.Escorted != 0 || r.Objective2.Escorted != 0) rep.add(file, who + ": Escorted must be 0 in the file");
    }
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    if (r.GameType != game::Campaign) continue;
    const std::string who = recordName(r, static_cast<int>(i + 1));
    if (r.CampaignKeys[0] == 0) rep.add(file, who + " lists no missions");
    for (auto k : r.CampaignKeys) {
      if (k == 0) break;
      auto it = byKey.find(k);
      if (it == byKey.end())
        rep.add(file, who + " lists key " + std::to_string(k) + ", which no record has");
      else if (records[static_cast<std::size_t>(it->second - 1)].GameType == game::Campaign)
        rep.add(file, who + " lists key " + std::to_string(k) + ", which is a campaign");
      else if (records[static_cast<std::size_t>(it->second - 1)].PlayerNation != r.PlayerNation)
        rep.add(file, who + " lists key " + std::to_string(k) + ", played by another nation");
    }
  }
}

void checkNames(const game::DataPaths& paths, Report& rep) {
  std::set<int> keys;
  for (int c : game::AllClasses())
    if (!game::isPortArtillery(c)) keys.insert(setup::nameKey(c));
  for (int nation = 1; nation <= 4; ++nation) {
    std::string rel = setup::nameFilePath(nation);
    auto path = paths.resolve(rel);
    std::optional<std::string> text;
    if (path) text = game::readWholeFile(*path);
    if (!text) {
      rep.add(rel, "missing");
      continue;
    }
    for (int k : keys) {
      auto list = setup::parseNameList(*text, k);
      if (list.size() != 10 && list.size() != 15 && list.size() != 20)
        rep.add(rel, "the list of class " + std::to_string(k) + " holds " + std::to_string(list.size()) +
                         " names (10, 15 or 20)");
    }
  }
}

void checkRanks(const game::DataPaths& paths, Report& rep) {
  for (int nation = 1; nation <= 4; ++nation) {
    std::string rel = engine::rankFilePath(nation);
    auto path = paths.resolve(rel);
    std::optional<std::string> text;
    if (path) text = game::readWholeFile(*path);
    if (!text) {
      rep.add(rel, "missing");
      continue;
    }
    // Asks for each of the 28 ranks by itself, so the report shows exactly which titles a file
    // lacks.
    for (int rank = 1; rank <= 28; ++rank)
      if (engine::rankTitleInText(*text, rank).empty()) rep.add(rel, "no title for rank " + std::to_string(rank));
  }
}

void checkSmallFiles(const game::DataPaths& paths, Report& rep) {
  for (const char* rel : {"\\BAZE\\TXT\\USA.TXT", "\\BAZE\\TXT\\ger.TXT", "\\BAZE\\TXT\\GB.TXT", "\\BAZE\\TXT\\JAP.TXT",
                          "\\help\\help.htm"})
    if (!paths.resolve(rel)) rep.add(rel, "missing");
  for (int t = 1; t <= 3; ++t) {
    const std::string rel = game::scoreTableReadPath(t);
    auto path = paths.resolve(rel);
    std::optional<std::string> text;
    if (path) text = game::readWholeFile(*path);
    if (!text)
      rep.add(rel, "missing");
    else if (const std::string why = game::scoreTableProblem(*text); !why.empty())
      rep.add(rel, "damaged: " + why);
  }
  const std::string rel = "/BAZE/LEVEL.TXT";
  auto path = paths.resolve(rel);
  std::optional<std::string> text;
  if (path) text = game::readWholeFile(*path);
  if (!text) {
    rep.add(rel, "missing");
    return;
  }
  std::istringstream in(*text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    game::TextReader tr(line);
    std::int64_t v[4];
    bool ok = true;
    for (auto& x : v) {
      auto r = tr.readInt();
      ok = ok && r.has_value();
      if (r) x = *r;
    }
    if (!ok) {
      rep.add(rel, "line " + std::to_string(n) + " does not start with four numbers");
      continue;
    }
    int k = static_cast<int>(v[0]);
    if (k < 10 ? (k < 1 || k > 3 || !knownClass(static_cast<int>(v[3])))
               : (k / 10 < 1 || k / 10 > 3 || (v[3] != 10 && (v[3] < 0 || v[3] > 7))))
      rep.add(rel, "line " + std::to_string(n) + " names no panel, class or insignia the screen can draw");
  }
}

int runCheck(const tool::Args& args) {
  auto gs = tool::openState(args, true);
  gs->paths.setUserRoot({});  // only what the folder itself holds
  Report rep;
  std::optional<game::Pack> pack;
  if (auto dir = args.value("--pack")) {
    pack = tool::readPackForCheck(*dir, gs->paths);
    rep.pack = &*pack;
    for (const auto& p : pack->problems) rep.lines.push_back(game::describe(p));
  }
  std::vector<ScenarioRecord> records;
  try {
    records = game::readScenarioCatalogue(gs->paths);
  } catch (const std::exception& e) {
    rep.add(game::kScenarioCataloguePath, e.what());
  }
  if (auto p = gs->paths.resolve(game::kScenarioCataloguePath); p && !pack) {
    auto bytes = game::readWholeFile(*p);
    if (bytes && bytes->size() % game::kScenarioRecordSize != 0)
      rep.add(game::kScenarioCataloguePath, "its size is not a whole number of 168-byte records");
  }
  checkCatalogue(records, rep);

  std::map<int, std::pair<game::ForcesBlock, game::ForcesBlock>> blocks;
  std::optional<std::string> forces = gs->paths.read(game::kForcesFilePath);
  if (!forces)
    rep.add(game::kForcesFilePath, "missing");
  else
    checkForces(records, *forces, rep, blocks);

  std::set<int> mapsLoaded;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    if (r.GameType == game::Campaign) continue;
    int n = static_cast<int>(i + 1);
    auto it = blocks.find(n);
    if (it != blocks.end()) checkRecordAgainstForces(r, n, it->second, rep);
    checkMapForScenario(*gs, r, n, it != blocks.end() ? &it->second : nullptr, rep, mapsLoaded);
  }
  checkNames(gs->paths, rep);
  if (pack) {
    // The rank and text files are the game's own, checked with its data folder.
    for (const auto& [number, b] : blocks)
      for (const std::string& l :
           tool::nationClassProblems(*gs, records[static_cast<std::size_t>(number - 1)], number, b.first, b.second))
        rep.add(game::kForcesFilePath, l);
  } else {
    checkRanks(gs->paths, rep);
    checkSmallFiles(gs->paths, rep);
  }

  for (const auto& l : rep.lines) std::cout << l << "\n";
  if (rep.lines.empty() && pack)
    std::cout << "pack " << pack->dir.string() << " is clean: " << records.size() << " records, "
              << pack->mapNumbers.size() << " maps of its own\n";
  else if (rep.lines.empty())
    std::cout << "data folder " << gs->paths.root().string() << " is clean: " << records.size() << " records, "
              << std::count_if(mapsLoaded.begin(), mapsLoaded.end(), [](int m) { return m > 0; }) << " maps\n";
  else
    std::cout << rep.lines.size() << " problem(s)\n";
  return rep.lines.empty() ? 0 : 1;
}

tool::Registrar checkCommand{{"check", "check --data DIR [--pack DIR]", runCheck, ""}};

}  // namespace
