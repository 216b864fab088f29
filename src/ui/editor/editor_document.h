// What the map and mission editor edits: one pack's map and its first
// mission, held as the pack's own files would say them. Plain C++: the
// editor window draws and changes it, the tests drive it directly.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/forces_file.h"
#include "game/pack.h"
#include "game/scenario_record.h"
#include "mission/map_live_check.h"
#include "mission/zone_placement.h"

namespace ui::editor {

struct EditorPort {
  int x = 0, y = 0;
  int code = 3;  // 1 major port of side 1, 2 major of side 2, 3 port of side 1, 4 port of side 2
};

// A place marker: open sea drawn with a decoration of the region's texture
// strip (code 101..120 shows decoration code - 101); the first two markers
// per port give that many ports their region's names.
struct EditorMarker {
  int x = 0, y = 0;
  int code = 103;
};

// The land tile (picture of the land sheet; the map item code is tile + 8)
// of a land cell by its neighbours, as the map generator chooses it: coasts,
// corners, bays, capes, narrow land, islets, towns on a coast beside a port,
// and the interior's varied grounds. Cells beyond the map count as land.
int landTile(const std::function<bool(int, int)>& land, const std::function<bool(int, int)>& portNear, int x, int y,
             int mapNumber);

// One record of the pack with its forces blocks (none for a campaign).
struct EditorMission {
  game::ScenarioRecord record;
  std::array<game::ForceGroup, game::kForceGroups> player{}, computer{};
};

// A fault the live checks find, by its place in the pack's files (the file,
// the record from 1 or 0, the field) and on the map (0 when none).
struct EditorFault {
  std::string file;
  int record = 0;
  std::string field;
  std::string text;  // in English
  int x = 0, y = 0;
  // The text as a format with %1, %2, ... and its arguments, for the window's language.
  std::string format;
  std::vector<std::string> args;
};

// The map sizes the rules allow, 18 to 96 in steps of 6.
std::vector<int> mapSizes();

class EditorDocument {
 public:
  EditorDocument();
  // A new sea of w x h cells with no land, ports or zones.
  void newMap(int w, int h);

  int width() const { return W_; }
  int height() const { return H_; }
  bool land(int x, int y) const;
  // Paints a square brush of `size` cells (1, 3, 5) centred on (x, y); true when anything changed.
  bool paint(int x, int y, int size, bool toLand);
  // Puts a port (code 1..4) on a sea cell, replacing one there; code 0 removes it.
  bool setPort(int x, int y, int code);
  const std::vector<EditorPort>& ports() const { return ports_; }
  // Puts a place marker (code 101..120) on an open sea cell without a port; code 0 removes it.
  bool setMarker(int x, int y, int code);
  const std::vector<EditorMarker>& markers() const { return markers_; }
  const std::vector<mission::ZoneLine>& zones() const { return zones_; }
  // AUTO ZONES: the entry zones near their targets (at first the player's
  // nations north-west, the computer's south-east) and the zones of the map
  // generator. Empty or why not.
  std::string autoZones();
  // Zones by hand. The zone (numbers from 1; entry zones 1..4) whose square
  // holds the cell, the smallest first; 0 when none.
  int zoneAt(int x, int y) const;
  // Moves zone n so its centre is on (x, y), kept inside the map.
  bool moveZone(int n, int x, int y);
  // A map zone of the grid zones' size centred on (x, y), linked both ways
  // to the two nearest map zones that have room; its number, 0 when the map
  // has all 26 zones or no entry zones yet.
  int addZone(int x, int y);
  // Takes map zone n (5 and up) away: the links to it go, the zones after
  // it move one number down.
  bool deleteZone(int n);
  // Links zone a to b (and b back to a when b is a map zone), or takes the
  // link away when there is one. A zone holds at most five links; nothing
  // links into an entry zone.
  bool toggleLink(int a, int b);
  // Where the entry zones of a side go at the next AUTO ZONES (side 0 the player's nations).
  void setEntryTarget(int side, int x, int y);
  // A fixed start of a player ship of class cls on (x, y); again on the same cell takes it away.
  bool toggleFixedPosition(int cls, int x, int y);

  // The pack, and the record being edited with its forces; the map being
  // edited is the map of that record (a campaign's: the last one edited).
  game::PackInfo info;
  game::ScenarioRecord record;
  std::array<game::ForceGroup, game::kForceGroups> player{}, computer{};
  int mapNumber = 901;

  // The pack's records in their order, the one being edited as it stands now.
  std::vector<EditorMission> missions() const;
  int missionCount() const { return static_cast<int>(missions_.size()); }
  int current() const { return current_; }  // from 0
  // Edits record i (from 0) from now on; its map comes with it when it is another one.
  bool selectMission(int i);
  // A new mission after the last with a key of its own, on the map being
  // edited or (ownMap) on a new sea of its own under the next free map
  // number from 901; its index, -1 when the pack is full.
  int addMission(bool ownMap = false);
  // The pack's campaign (made when there is none): it plays the missions
  // put in it (at first every one) in the records' order; its index.
  int addCampaign();
  // Takes record i away; one record always stays. The campaign forgets its key.
  bool removeMission(int i);
  // Moves record i one place up (-1) or down (+1); the numbers follow the
  // order, and so does the campaign's order of play.
  bool moveMission(int i, int delta);
  // Puts mission i into the campaign, or takes it out.
  bool toggleInCampaign(int i);
  // The keys the campaign plays, in order (empty without a campaign).
  std::vector<int> campaignKeys() const;
  // Where a map that the pack lacks comes from: the game's data.
  std::function<std::optional<std::string>(int number)> gameMap;

  // Takes a map file's land, ports and zones (a shipped map, another pack's);
  // it becomes this pack's map under its own number.
  bool loadMap(const std::string& text, std::string* problem = nullptr);

  // The pack's files as text.
  std::string mapText() const;
  std::string scenariosText() const;
  std::string forcesText() const;
  std::string infoText() const;
  // Everything in one text, for undo; restore() takes it back exactly.
  std::string snapshot() const;
  bool restore(const std::string& snapshot, std::string* problem = nullptr);

  // The pack folder's files: every record, the first one's map to edit, the other maps kept.
  bool load(const std::filesystem::path& dir, std::string* problem = nullptr);
  // Writes pack.json, scenarios.txt, TAKT.TXT and the maps into dir (and
  // nothing outside it), each through a temporary file.
  bool save(const std::filesystem::path& dir, std::string* problem = nullptr) const;

  // The live checks: the map's rules and every record's fields.
  std::vector<EditorFault> liveChecks() const;

 private:
  bool loadPack(const std::string& info, const std::string& scenarios, const std::string& forces,
                std::map<int, std::string> maps, int current, std::string* problem);
  // The map structures from a map file's text; unchanged when it cannot be read.
  bool readMapText(const std::string& map, std::string* problem);
  void storeCurrent();
  // The map of the record now edited, when it is another one.
  void followMap();
  void takeCurrent();
  EditorMission currentMission() const;
  std::vector<EditorFault> missionFaults(const EditorMission& m, int number, bool onThisMap) const;
  std::vector<EditorMission> missions_{1};
  int current_ = 0;
  std::map<int, std::string> maps_;  // the pack's other maps, as their files say
  std::size_t idx(int x, int y) const { return static_cast<std::size_t>((y - 1) * W_ + (x - 1)); }
  int W_ = 36, H_ = 36;
  std::vector<char> land_;
  std::vector<EditorPort> ports_;
  std::vector<EditorMarker> markers_;
  std::vector<mission::ZoneLine> zones_;
  std::array<mission::EntryTarget, 4> targets_{
      mission::EntryTarget{0.05, 0.05, 0}, {0.9, 0.8, 4}, {0.05, 0.05, 0}, {0.9, 0.8, 4}};
};

}  // namespace ui::editor
