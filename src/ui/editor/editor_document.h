// What the map and mission editor edits: one pack's map and its first
// mission, held as the pack's own files would say them. Plain C++: the
// editor window draws and changes it, the tests drive it directly.
#pragma once
#include <array>
#include <filesystem>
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
  const std::vector<mission::ZoneLine>& zones() const { return zones_; }
  // AUTO ZONES: the entry zones near their targets (at first the player's
  // nations north-west, the computer's south-east) and the zones of the map
  // generator. Empty or why not.
  std::string autoZones();
  // Where the entry zones of a side go at the next AUTO ZONES (side 0 the player's nations).
  void setEntryTarget(int side, int x, int y);
  // A fixed start of a player ship of class cls on (x, y); again on the same cell takes it away.
  bool toggleFixedPosition(int cls, int x, int y);

  // The pack and its mission; the mission's record is record 1 of the pack.
  game::PackInfo info;
  game::ScenarioRecord record;
  std::array<game::ForceGroup, game::kForceGroups> player{}, computer{};
  int mapNumber = 901;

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

  // The pack folder's files; load reads its first record and that record's map.
  bool load(const std::filesystem::path& dir, std::string* problem = nullptr);
  // Writes the four files into dir (and nothing outside it), each through a temporary file.
  bool save(const std::filesystem::path& dir, std::string* problem = nullptr) const;

  // The live checks: the map's rules and the mission's fields.
  std::vector<mission::MapFault> liveChecks() const;

 private:
  bool loadTexts(const std::string& map, const std::string& scenarios, const std::string& forces,
                 const std::string& info, std::string* problem);
  std::size_t idx(int x, int y) const { return static_cast<std::size_t>((y - 1) * W_ + (x - 1)); }
  int W_ = 36, H_ = 36;
  std::vector<char> land_;
  std::vector<EditorPort> ports_;
  std::vector<mission::ZoneLine> zones_;
  std::array<mission::EntryTarget, 4> targets_{
      mission::EntryTarget{0.05, 0.05, 0}, {0.9, 0.8, 4}, {0.05, 0.05, 0}, {0.9, 0.8, 4}};
};

}  // namespace ui::editor
