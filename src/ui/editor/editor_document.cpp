#include "ui/editor/editor_document.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include <QtGlobal>
#include <nlohmann/json.hpp>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/map_file.h"
#include "game/scenario_source.h"
#include "game/unit_class.h"
#include "keelhaven_version.h"

namespace ui::editor {

namespace {

constexpr char kSeparator = '\x1e';

const char* nationWord(int n) {
  static const char* const kNames[] = {"none", "USA", "GERMANY", "BRITAIN", "JAPAN"};
  return n >= 0 && n <= 4 ? kNames[n] : "none";
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string objectiveLine(const game::Objective& o) {
  std::ostringstream out;
  out << "Type " << int(o.Type) << " Major " << int(o.Major) << " Victory " << int(o.Victory) << " Minor "
      << int(o.Minor) << " Class " << int(o.Class) << " Count " << int(o.Count) << " Port " << int(o.Port) << " Turns "
      << int(o.Turns);
  return out.str();
}

std::pair<std::string, std::string> splitItems(const std::string& text) {
  std::istringstream in(text);
  std::string line, items, rest;
  bool first = true, done = false;
  while (std::getline(in, line)) {
    if (done) {
      rest += line + "\n";
      continue;
    }
    items += line + "\n";
    if (first) {
      first = false;
      continue;
    }
    std::istringstream ls(line);
    long flag = -1;
    if (ls >> flag && flag == 0) done = true;
  }
  return {items, rest};
}

std::string groupsLine(const std::array<game::ForceGroup, game::kForceGroups>& groups) {
  std::string s = "0";
  for (const auto& g : groups)
    s += "   " + std::to_string(g.class1) + " " + std::to_string(g.count1) + " " + std::to_string(g.class2) + " " +
         std::to_string(g.count2);
  return s + "\n";
}

}  // namespace

int landTile(const std::function<bool(int, int)>& land, const std::function<bool(int, int)>& portNear, int x, int y,
             int mapNumber) {
  const bool n = land(x, y - 1), e = land(x + 1, y), s = land(x, y + 1), w = land(x - 1, y);
  const int count = n + e + s + w;
  const std::uint64_t h = (static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u ^
                           static_cast<std::uint64_t>(mapNumber) * 83492791u) &
                          0xFFFF;
  if (count == 4) {
    // A sea corner makes a bay; the first of two wins.
    const std::pair<int, bool> corners[] = {
        {15, land(x - 1, y - 1)}, {16, land(x + 1, y - 1)}, {17, land(x + 1, y + 1)}, {18, land(x - 1, y + 1)}};
    for (auto [tile, isLand] : corners)
      if (!isLand) return tile;
    bool deep = true;
    for (int dy = -2; dy <= 2 && deep; ++dy)
      for (int dx = -2; dx <= 2 && deep; ++dx) deep = land(x + dx, y + dy);
    static constexpr int kInterior[] = {0, 0, 0, 0, 2, 4, 1, 3};
    if (deep && h % 23 == 0) return 6;
    if (deep && h % 31 == 1) return 5;
    return kInterior[h % 8];
  }
  if (count == 3) {
    const int t = !s ? 7 : !w ? 8 : !n ? 9 : 10;
    return portNear(x, y) ? t + 24 : t;
  }
  if (count == 2) {
    if (!n && !w) return 13;
    if (!n && !e) return 14;
    if (!s && !e) return 11;
    if (!s && !w) return 12;
    return n ? 27 : 28;
  }
  if (count == 1) return n ? 23 : e ? 24 : s ? 25 : 26;
  return 29;
}

std::vector<int> mapSizes() {
  std::vector<int> out;
  for (int s = 18; s <= 96; s += 6) out.push_back(s);
  return out;
}

EditorDocument::EditorDocument() {
  info.name = "mypack";
  info.title = "MY MISSIONS";
  info.author = "";
  info.version = "1.0";
  info.licence = "";
  info.game = KEELHAVEN_VERSION_SHORT;
  record.Number = 1;
  record.Key = 10;
  record.GameType = game::SingleMission;
  record.Title.set("NEW MISSION");
  record.PlayerNation = 1;
  record.EnemyNation = 4;
  record.MapNumber = 901;
  record.Region = 1;
  record.PlayerPP = 100;
  record.Objective1.Type = game::ObjectiveDestroyAll;
  record.Objective1.Major = 8;
  record.Objective1.Victory = 12;
  record.Objective1.Minor = 16;
  player[0] = {56, 1, 0, 0};
  player[1] = {43, 2, 0, 0};
  computer[0] = {43, 1, 40, 1};
  newMap(36, 36);
  storeCurrent();
}

void EditorDocument::newMap(int w, int h) {
  W_ = std::clamp(w, 18, 96);
  H_ = std::clamp(h, 18, 96);
  land_.assign(static_cast<std::size_t>(W_ * H_), 0);
  ports_.clear();
  markers_.clear();
  zones_.clear();
}

bool EditorDocument::land(int x, int y) const { return x >= 1 && y >= 1 && x <= W_ && y <= H_ && land_[idx(x, y)]; }

bool EditorDocument::paint(int x, int y, int size, bool toLand) {
  bool changed = false;
  const int r = std::max(0, size / 2);
  for (int cy = y - r; cy <= y + r; ++cy)
    for (int cx = x - r; cx <= x + r; ++cx) {
      if (cx < 1 || cy < 1 || cx > W_ || cy > H_) continue;
      // A port's cell stays sea.
      const bool port =
          std::any_of(ports_.begin(), ports_.end(), [&](const EditorPort& p) { return p.x == cx && p.y == cy; });
      if (toLand && port) continue;
      // Land covers a marker: it stands on open sea only.
      if (toLand) std::erase_if(markers_, [&](const EditorMarker& m) { return m.x == cx && m.y == cy; });
      char& c = land_[idx(cx, cy)];
      if (c != (toLand ? 1 : 0)) {
        c = toLand ? 1 : 0;
        changed = true;
      }
    }
  return changed;
}

bool EditorDocument::setPort(int x, int y, int code) {
  if (x < 1 || y < 1 || x > W_ || y > H_) return false;
  auto it = std::find_if(ports_.begin(), ports_.end(), [&](const EditorPort& p) { return p.x == x && p.y == y; });
  if (code == 0) {
    if (it == ports_.end()) return false;
    ports_.erase(it);
    return true;
  }
  if (code < 1 || code > 4 || land_[idx(x, y)]) return false;
  if (it != ports_.end()) {
    if (it->code == code) return false;
    it->code = code;
    return true;
  }
  if (ports_.size() >= 25) return false;
  std::erase_if(markers_, [&](const EditorMarker& m) { return m.x == x && m.y == y; });
  ports_.push_back({x, y, code});
  return true;
}

bool EditorDocument::setMarker(int x, int y, int code) {
  if (x < 1 || y < 1 || x > W_ || y > H_) return false;
  auto it = std::find_if(markers_.begin(), markers_.end(), [&](const EditorMarker& m) { return m.x == x && m.y == y; });
  if (code == 0) {
    if (it == markers_.end()) return false;
    markers_.erase(it);
    return true;
  }
  const bool port =
      std::any_of(ports_.begin(), ports_.end(), [&](const EditorPort& p) { return p.x == x && p.y == y; });
  if (code < 101 || code > 120 || land_[idx(x, y)] || port) return false;
  if (it != markers_.end()) {
    if (it->code == code) return false;
    it->code = code;
    return true;
  }
  // Row by row, as a map file read back lists them, so undo gives back the same bytes.
  const auto at = std::find_if(markers_.begin(), markers_.end(), [&](const EditorMarker& m) {
    return std::pair{m.y, m.x} > std::pair{y, x};
  });
  markers_.insert(at, {x, y, code});
  return true;
}

std::string EditorDocument::autoZones() {
  std::string problem;
  const std::string text = mapText();
  const mission::ZoneMap m = mission::readZoneMap(splitItems(text).first, &problem);
  if (!problem.empty()) return problem;
  const auto entries = mission::placeEntries(m, targets_, true, &problem);
  if (!problem.empty()) return problem;
  const mission::ZonePlacement placed = mission::autoZones(m, entries);
  if (!placed.problem.empty()) return placed.problem;
  zones_ = placed.zones;
  return {};
}

namespace {
// The square a zone covers: an entry zone's six cells, a map zone's size.
int zoneSide(const mission::ZoneLine& z) { return z.number <= 4 ? 6 : z.size; }
}  // namespace

int EditorDocument::zoneAt(int x, int y) const {
  int best = 0, bestSide = 1000;
  for (const auto& z : zones_) {
    const int s = zoneSide(z);
    if (x >= z.x0 && y >= z.y0 && x < z.x0 + s && y < z.y0 + s && s < bestSide) {
      best = z.number;
      bestSide = s;
    }
  }
  return best;
}

bool EditorDocument::moveZone(int n, int x, int y) {
  for (auto& z : zones_)
    if (z.number == n) {
      const int s = zoneSide(z);
      const int x0 = std::clamp(x - s / 2, 1, std::max(1, W_ - s + 1));
      const int y0 = std::clamp(y - s / 2, 1, std::max(1, H_ - s + 1));
      if (x0 == z.x0 && y0 == z.y0) return false;
      z.x0 = x0;
      z.y0 = y0;
      return true;
    }
  return false;
}

int EditorDocument::addZone(int x, int y) {
  if (zones_.size() < 4 || zones_.size() >= static_cast<std::size_t>(game::kZoneCount)) return 0;
  int size = 0;
  for (const auto& z : zones_)
    if (z.number >= 5 && z.size != 6) {
      size = z.size;
      break;
    }
  if (size == 0) size = mission::defaultZoneSize(W_, H_);
  size = std::min({size, W_, H_});
  mission::ZoneLine line;
  line.number = static_cast<int>(zones_.size()) + 1;
  line.size = size;
  line.x0 = std::clamp(x - size / 2, 1, W_ - size + 1);
  line.y0 = std::clamp(y - size / 2, 1, H_ - size + 1);
  // The two nearest map zones with room for one more link.
  std::vector<std::pair<double, int>> near;
  const double cx = line.x0 + size / 2.0, cy = line.y0 + size / 2.0;
  for (const auto& z : zones_)
    if (z.number >= 5 && z.links.size() < 5) {
      const double dx = z.x0 + z.size / 2.0 - cx, dy = z.y0 + z.size / 2.0 - cy;
      near.push_back({dx * dx + dy * dy, z.number});
    }
  std::sort(near.begin(), near.end());
  zones_.push_back(line);
  for (std::size_t i = 0; i < near.size() && i < 2; ++i) toggleLink(line.number, near[i].second);
  return line.number;
}

bool EditorDocument::deleteZone(int n) {
  if (n < 5 || n > static_cast<int>(zones_.size())) return false;
  zones_.erase(zones_.begin() + (n - 1));
  for (auto& z : zones_) {
    if (z.number > n) --z.number;
    std::erase(z.links, n);
    for (int& l : z.links)
      if (l > n) --l;
  }
  return true;
}

bool EditorDocument::toggleLink(int a, int b) {
  if (a == b || a < 1 || b < 5 || a > static_cast<int>(zones_.size()) || b > static_cast<int>(zones_.size()))
    return false;
  mission::ZoneLine& from = zones_[static_cast<std::size_t>(a - 1)];
  mission::ZoneLine& to = zones_[static_cast<std::size_t>(b - 1)];
  if (std::find(from.links.begin(), from.links.end(), b) != from.links.end()) {
    std::erase(from.links, b);
    std::erase(to.links, a);
    return true;
  }
  if (from.links.size() >= 5) return false;
  from.links.push_back(b);
  const bool back = a >= 5 && to.links.size() < 5 && std::find(to.links.begin(), to.links.end(), a) == to.links.end();
  if (back) to.links.push_back(a);
  return true;
}

void EditorDocument::setEntryTarget(int side, int x, int y) {
  // The player's side enters heading east, the computer's heading west.
  const mission::EntryTarget t{static_cast<double>(x - 1) / W_, static_cast<double>(y - 1) / H_, side == 0 ? 0 : 4};
  targets_[side == 0 ? 0 : 1] = t;
  targets_[side == 0 ? 2 : 3] = t;
}

bool EditorDocument::toggleFixedPosition(int cls, int x, int y) {
  auto& f = record.FixedPositions;
  for (auto& p : f)
    if (p.Column == x && p.Row == y) {
      p = {};
      // The list ends at its first empty column: close the gap.
      std::stable_partition(f.begin(), f.end(), [](const game::FixedPosition& q) { return q.Column != 0; });
      return true;
    }
  for (auto& p : f)
    if (p.Column == 0) {
      p.Class = static_cast<std::uint8_t>(cls);
      p.Column = static_cast<std::uint8_t>(x);
      p.Row = static_cast<std::uint8_t>(y);
      return true;
    }
  return false;
}

std::string EditorDocument::mapText() const {
  std::string s =
      std::to_string(W_) + " " + std::to_string(H_) + "   map " + std::to_string(mapNumber) + ": made in the editor\n";
  for (std::size_t i = 0; i < ports_.size(); ++i)
    s += "1 " + std::to_string(ports_[i].code) + " " + std::to_string(ports_[i].x) + " " + std::to_string(ports_[i].y) +
         " port" + std::to_string(i + 1) + "\n";
  for (const EditorMarker& m : markers_)
    s += "1 " + std::to_string(m.code) + " " + std::to_string(m.x) + " " + std::to_string(m.y) + " place\n";
  // Each land cell's tile by its neighbours, so the coasts join as the game draws them.
  auto isLand = [&](int x, int y) { return x < 1 || y < 1 || x > W_ || y > H_ || land_[idx(x, y)]; };
  auto portNear = [&](int x, int y) {
    return std::any_of(ports_.begin(), ports_.end(),
                       [&](const EditorPort& p) { return std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1; });
  };
  std::vector<int> tiles(land_.size(), -1);
  for (int y = 1; y <= H_; ++y)
    for (int x = 1; x <= W_; ++x)
      if (land_[idx(x, y)]) tiles[idx(x, y)] = landTile(isLand, portNear, x, y, mapNumber);
  // Plain land as runs along each row (two code-60 end points, or one cell
  // alone), then every other tile by its own item.
  for (int y = 1; y <= H_; ++y)
    for (int x = 1; x <= W_;) {
      if (tiles[idx(x, y)] != 0) {
        ++x;
        continue;
      }
      int e = x;
      while (e + 1 <= W_ && tiles[idx(e + 1, y)] == 0) ++e;
      if (e == x)
        s += "1 8 " + std::to_string(x) + " " + std::to_string(y) + " land\n";
      else
        s += "1 60 " + std::to_string(x) + " " + std::to_string(y) + " land\n1 60 " + std::to_string(e) + " " +
             std::to_string(y) + " land\n";
      x = e + 1;
    }
  for (int y = 1; y <= H_; ++y)
    for (int x = 1; x <= W_; ++x)
      if (tiles[idx(x, y)] > 0)
        s +=
            "1 " + std::to_string(tiles[idx(x, y)] + 8) + " " + std::to_string(x) + " " + std::to_string(y) + " land\n";
  s += "0 0 0 0 end of items\n";
  if (zones_.size() >= 4) return s + mission::zoneSection(zones_, static_cast<int>(ports_.size()));
  return s + "4 entry zones\n0 map zones\n" + std::to_string(ports_.size()) + " ports\n0\n";
}

EditorMission EditorDocument::currentMission() const {
  EditorMission m{record, player, computer};
  if (record.GameType != game::Campaign) m.record.MapNumber = static_cast<std::uint16_t>(mapNumber);
  return m;
}

void EditorDocument::storeCurrent() { missions_[static_cast<std::size_t>(current_)] = currentMission(); }

void EditorDocument::takeCurrent() {
  const EditorMission& m = missions_[static_cast<std::size_t>(current_)];
  record = m.record;
  player = m.player;
  computer = m.computer;
}

std::vector<EditorMission> EditorDocument::missions() const {
  std::vector<EditorMission> out = missions_;
  out[static_cast<std::size_t>(current_)] = currentMission();
  for (std::size_t i = 0; i < out.size(); ++i) out[i].record.Number = static_cast<std::uint8_t>(i + 1);
  return out;
}

bool EditorDocument::selectMission(int i) {
  if (i < 0 || i >= missionCount() || i == current_) return false;
  storeCurrent();
  current_ = i;
  takeCurrent();
  followMap();
  return true;
}

void EditorDocument::followMap() {
  if (record.GameType == game::Campaign || record.MapNumber == mapNumber) return;
  // The record's map comes with it; the map edited so far waits among the pack's maps.
  maps_[mapNumber] = mapText();
  const int number = record.MapNumber;
  std::optional<std::string> text;
  if (auto it = maps_.find(number); it != maps_.end()) text = it->second;
  if (!text && gameMap) text = gameMap(number);
  if (!text || !readMapText(*text, nullptr)) newMap(36, 36);
  maps_.erase(number);
  mapNumber = number;
}

int EditorDocument::addMission(bool ownMap) {
  if (missionCount() >= game::PackLimits::kRecords) return -1;
  storeCurrent();
  // A key of its own: neither it nor its computer block (key + 1) meets another record's blocks.
  std::set<int> used;
  for (const auto& m : missions_) used.insert({m.record.Key, m.record.Key + 1});
  auto free = [&](int k) { return !used.count(k) && !used.count(k + 1); };
  int key = 0;
  for (int k = 10; k <= 250 && !key; k += 10)
    if (free(k)) key = k;
  for (int k = 1; k <= 253 && !key; ++k)
    if (free(k)) key = k;
  if (!key) return -1;
  const EditorDocument fresh;  // a new mission's defaults
  EditorMission m{fresh.record, fresh.player, fresh.computer};
  m.record.Key = static_cast<std::uint8_t>(key);
  m.record.MapNumber = static_cast<std::uint16_t>(mapNumber);
  if (record.GameType != game::Campaign) m.record.Region = record.Region;
  m.record.Title.set("MISSION " + std::to_string(missionCount() + 1));
  if (ownMap) {
    int number = 901;
    while (number < 999 && (number == mapNumber || maps_.count(number))) ++number;
    maps_[mapNumber] = mapText();
    const int w = W_, h = H_;
    newMap(w, h);
    mapNumber = number;
    m.record.MapNumber = static_cast<std::uint16_t>(number);
  }
  missions_.push_back(m);
  current_ = missionCount() - 1;
  takeCurrent();
  return current_;
}

int EditorDocument::addCampaign() {
  storeCurrent();
  for (int i = 0; i < missionCount(); ++i)
    if (missions_[static_cast<std::size_t>(i)].record.GameType == game::Campaign) {
      current_ = i;
      takeCurrent();
      return i;
    }
  if (missionCount() >= game::PackLimits::kRecords) return -1;
  std::set<int> used;
  for (const auto& m : missions_) used.insert({m.record.Key, m.record.Key + 1});
  int key = 200;
  while (key < 255 && used.count(key)) ++key;
  if (used.count(key)) return -1;
  EditorMission c;
  c.record.Key = static_cast<std::uint8_t>(key);
  c.record.GameType = game::Campaign;
  c.record.Title.set("CAMPAIGN");
  c.record.PlayerNation = record.GameType == game::Campaign ? 1 : record.PlayerNation;
  std::size_t k = 0;
  for (const auto& m : missions_)
    if (m.record.GameType != game::Campaign && k < c.record.CampaignKeys.size())
      c.record.CampaignKeys[k++] = m.record.Key;
  missions_.push_back(c);
  current_ = missionCount() - 1;
  takeCurrent();
  return current_;
}

std::vector<int> EditorDocument::campaignKeys() const {
  for (const auto& m : missions())
    if (m.record.GameType == game::Campaign) {
      std::vector<int> out;
      for (auto k : m.record.CampaignKeys)
        if (k) out.push_back(k);
      return out;
    }
  return {};
}

namespace {
// A campaign plays its missions in the records' order.
void orderCampaigns(std::vector<EditorMission>& ms) {
  std::map<int, std::size_t> place;
  for (std::size_t i = 0; i < ms.size(); ++i) place[ms[i].record.Key] = i;
  for (auto& m : ms) {
    if (m.record.GameType != game::Campaign) continue;
    std::vector<int> keys;
    for (auto k : m.record.CampaignKeys)
      if (k) keys.push_back(k);
    std::stable_sort(keys.begin(), keys.end(), [&](int a, int b) {
      const std::size_t pa = place.count(a) ? place[a] : ms.size(), pb = place.count(b) ? place[b] : ms.size();
      return pa < pb;
    });
    m.record.CampaignKeys.fill(0);
    for (std::size_t i = 0; i < keys.size() && i < m.record.CampaignKeys.size(); ++i)
      m.record.CampaignKeys[i] = static_cast<std::uint8_t>(keys[i]);
  }
}
}  // namespace

bool EditorDocument::removeMission(int i) {
  if (i < 0 || i >= missionCount() || missionCount() == 1) return false;
  storeCurrent();
  const int key = missions_[static_cast<std::size_t>(i)].record.Key;
  const bool wasCampaign = missions_[static_cast<std::size_t>(i)].record.GameType == game::Campaign;
  missions_.erase(missions_.begin() + i);
  if (!wasCampaign)
    for (auto& m : missions_)
      if (m.record.GameType == game::Campaign) {
        auto& keys = m.record.CampaignKeys;
        auto end = std::remove(keys.begin(), keys.end(), static_cast<std::uint8_t>(key));
        std::fill(end, keys.end(), 0);
      }
  if (current_ > i || current_ >= missionCount()) --current_;
  takeCurrent();
  followMap();
  return true;
}

bool EditorDocument::moveMission(int i, int delta) {
  const int j = i + delta;
  if (i < 0 || j < 0 || i >= missionCount() || j >= missionCount() || i == j) return false;
  storeCurrent();
  std::swap(missions_[static_cast<std::size_t>(i)], missions_[static_cast<std::size_t>(j)]);
  if (current_ == i)
    current_ = j;
  else if (current_ == j)
    current_ = i;
  orderCampaigns(missions_);
  takeCurrent();
  return true;
}

bool EditorDocument::toggleInCampaign(int i) {
  if (i < 0 || i >= missionCount()) return false;
  storeCurrent();
  const EditorMission& m = missions_[static_cast<std::size_t>(i)];
  if (m.record.GameType == game::Campaign) return false;
  const auto key = static_cast<std::uint8_t>(m.record.Key);
  for (auto& c : missions_) {
    if (c.record.GameType != game::Campaign) continue;
    auto& keys = c.record.CampaignKeys;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
      auto end = std::remove(keys.begin(), keys.end(), key);
      std::fill(end, keys.end(), 0);
    } else {
      auto free = std::find(keys.begin(), keys.end(), 0);
      if (free == keys.end()) return false;
      *free = key;
    }
    orderCampaigns(missions_);
    takeCurrent();
    return true;
  }
  return false;
}

std::string EditorDocument::scenariosText() const {
  std::ostringstream o;
  o << "# Made in the Keelhaven map and mission editor.\n";
  for (const EditorMission& m : missions()) {
    const game::ScenarioRecord& r = m.record;
    std::string keys;
    for (auto k : r.CampaignKeys)
      if (k) keys += (keys.empty() ? "" : " ") + std::to_string(k);
    o << "\nrecord " << int(r.Number) << "\n";
    o << "  Key              " << int(r.Key) << "\n";
    o << "  GameType         " << (r.GameType == game::Campaign ? "campaign" : "mission") << "\n";
    o << "  Title            " << quoted(r.Title.str()) << "\n";
    o << "  PlayerNation     " << nationWord(r.PlayerNation) << "\n";
    o << "  EnemyNation      " << nationWord(r.EnemyNation) << "\n";
    o << "  CampaignKeys     " << (keys.empty() ? "none" : keys) << "\n";
    o << "  MapNumber        " << r.MapNumber << "\n";
    o << "  Region           " << int(r.Region) << "\n";
    o << "  PlayerPP         " << r.PlayerPP << "\n";
    o << "  GarrisonStrength " << r.GarrisonStrength << "\n";
    o << "  GarrisonKinds    " << int(r.GarrisonKinds) << "\n";
    o << "  AttackPeriod     " << int(r.AttackPeriod) << "\n";
    o << "  Restriction      " << int(r.Restriction) << "\n";
    o << "  DefendPorts      " << int(r.DefendPorts) << "\n";
    o << "  Objective1       " << objectiveLine(r.Objective1) << "\n";
    o << "  Objective2       " << objectiveLine(r.Objective2) << "\n";
    o << "  ShipName1        " << quoted(r.ShipName1.str()) << "\n";
    o << "  ShipClass1       " << int(r.ShipClass1) << "\n";
    o << "  ShipName2        " << quoted(r.ShipName2.str()) << "\n";
    o << "  ShipClass2       " << int(r.ShipClass2) << "\n";
    o << "  ScatterFamily1   " << int(r.ScatterFamily1) << "\n";
    o << "  ScatterFamily2   " << int(r.ScatterFamily2) << "\n";
    std::string fixed;
    if (r.FixedPositions[0].Column != 0)
      for (const auto& f : r.FixedPositions)
        if (f.Column != 0)
          fixed += (fixed.empty() ? "" : ", ") + std::to_string(f.Class) + " " + std::to_string(f.Column) + " " +
                   std::to_string(f.Row);
    o << "  FixedPositions   " << (fixed.empty() ? "none" : fixed) << "\n";
    o << "  FixedHeading     " << int(r.FixedHeading) << "\nend\n";
  }
  return o.str();
}

std::string EditorDocument::forcesText() const {
  std::string out = "0 Forces: block K for the player, K+1 for the computer.\n";
  for (const EditorMission& m : missions()) {
    if (m.record.GameType == game::Campaign) continue;
    const std::string title = m.record.Title.str();
    out += std::to_string(m.record.Key) + " " + title + ": player\n" + groupsLine(m.player) +
           std::to_string(m.record.Key + 1) + " " + title + ": computer\n" + groupsLine(m.computer);
  }
  return out;
}

std::string EditorDocument::infoText() const {
  nlohmann::ordered_json j{{"name", info.name},       {"title", info.title},     {"author", info.author},
                           {"version", info.version}, {"licence", info.licence}, {"game", info.game}};
  return j.dump(2) + "\n";
}

std::string EditorDocument::snapshot() const {
  std::string s = infoText() + kSeparator + scenariosText() + kSeparator + forcesText() + kSeparator + mapText() +
                  kSeparator + std::to_string(current_);
  for (const auto& [number, text] : maps_) s += kSeparator + std::to_string(number) + "\n" + text;
  return s;
}

bool EditorDocument::restore(const std::string& snap, std::string* problem) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = snap.find(kSeparator, at)) != std::string::npos; at = next + 1)
    parts.push_back(snap.substr(at, next - at));
  parts.push_back(snap.substr(at));
  if (parts.size() < 4) {
    if (problem) *problem = "not an editor snapshot";
    return false;
  }
  // The current record and the other maps (an autosave of one record has neither).
  const int current = parts.size() > 4 ? std::atoi(parts[4].c_str()) : 0;
  std::map<int, std::string> maps;
  for (std::size_t i = 5; i < parts.size(); ++i) {
    const std::size_t nl = parts[i].find('\n');
    if (nl == std::string::npos) continue;
    maps[std::atoi(parts[i].substr(0, nl).c_str())] = parts[i].substr(nl + 1);
  }
  // The map being edited goes under the current record's number once it is known.
  maps[-1] = parts[3];
  return loadPack(parts[0], parts[1], parts[2], std::move(maps), current, problem);
}

bool EditorDocument::readMapText(const std::string& map, std::string* problem) {
  std::string why;
  const mission::ZoneMap m = mission::readZoneMap(splitItems(map).first, &why);
  if (!why.empty()) {
    if (problem) *problem = why;
    return false;
  }
  W_ = m.W;
  H_ = m.H;
  land_ = m.land;
  ports_.clear();
  for (const auto& p : m.ports) ports_.push_back({p[0], p[1], p[2]});
  zones_.clear();
  auto gs = std::make_unique<game::GameState>();
  game::ResetMission(*gs);
  gs->scenario.Objective1.Type = game::ObjectiveConquerPorts;
  gs->MapW = static_cast<std::uint8_t>(W_);
  gs->MapH = static_cast<std::uint8_t>(H_);
  game::PrepareMapLayers(*gs);
  const bool loaded = game::LoadMapText(*gs, map).ok;
  markers_.clear();
  for (int y = 1; loaded && y <= H_; ++y)
    for (int x = 1; x <= W_; ++x) {
      const int v = gs->cell(x, y);
      if (v % 100 == 0 && v / 100 >= 1 && v / 100 <= 20) markers_.push_back({x, y, 100 + v / 100});
    }
  if (loaded && gs->NO_ZONA > 0) {
    for (int n = 1; n <= 4 + gs->NO_ZONA && n <= game::kZoneCount; ++n) {
      const game::Zone& z = gs->zones[static_cast<std::size_t>(n)];
      mission::ZoneLine l;
      l.number = n;
      l.size = z.Size;
      l.x0 = z.X0;
      l.y0 = z.Y0;
      for (auto k : z.Links)
        if (k) l.links.push_back(k);
      l.key = n <= 4 ? z.EntryKey : 0;
      l.port = n >= 5 && z.Size == 6 ? z.LUKA_ZONE : 0;
      zones_.push_back(l);
    }
  }
  return true;
}

bool EditorDocument::loadPack(const std::string& infoJson, const std::string& scenarios, const std::string& forces,
                              std::map<int, std::string> maps, int current, std::string* problem) {
  const game::Pack pack = game::readPackFiles(
      {{"pack.json", infoJson}, {"scenarios.txt", scenarios}, {"TAKT.TXT", forces}}, KEELHAVEN_VERSION);
  if (pack.records.empty()) {
    if (problem) *problem = pack.problems.empty() ? "the pack holds no mission" : game::describe(pack.problems.front());
    return false;
  }
  std::vector<EditorMission> ms;
  for (const game::ScenarioRecord& r : pack.records) {
    EditorMission m;
    m.record = r;
    if (r.GameType != game::Campaign) try {
        m.player = game::parseForces(forces, r.Key).groups;
        m.computer = game::parseForces(forces, r.Key + 1).groups;
      } catch (const std::exception&) {
        m.player = {};
        m.computer = {};
      }
    ms.push_back(m);
  }
  const int cur = std::clamp(current, 0, static_cast<int>(ms.size()) - 1);
  // The map to edit: the current record's, or for a campaign the first mission's.
  int number = ms[static_cast<std::size_t>(cur)].record.MapNumber;
  if (ms[static_cast<std::size_t>(cur)].record.GameType == game::Campaign) {
    number = 901;
    for (const auto& m : ms)
      if (m.record.GameType != game::Campaign) {
        number = m.record.MapNumber;
        break;
      }
  }
  std::optional<std::string> text;
  if (auto it = maps.find(-1); it != maps.end()) {
    text = it->second;
    maps.erase(it);
  } else if (auto it2 = maps.find(number); it2 != maps.end()) {
    text = it2->second;
  }
  if (!text && gameMap) text = gameMap(number);
  if (!text) {
    if (problem) *problem = "the pack has no map F" + std::to_string(number) + "_OST.TXT";
    return false;
  }
  if (!readMapText(*text, problem)) return false;
  maps.erase(number);
  info = pack.info;
  missions_ = std::move(ms);
  current_ = cur;
  maps_ = std::move(maps);
  mapNumber = number;
  takeCurrent();
  return true;
}

bool EditorDocument::loadMap(const std::string& text, std::string* problem) { return readMapText(text, problem); }

bool EditorDocument::load(const std::filesystem::path& dir, std::string* problem) {
  auto read = [&](const std::string& name) { return game::readWholeFile(dir / name).value_or(""); };
  std::map<int, std::string> maps;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    int number = 0;
    if (e.is_regular_file() && game::packFileKind(e.path().filename().string(), &number) == game::PackFileKind::Map)
      if (auto t = game::readWholeFile(e.path())) maps[number] = *t;
  }
  return loadPack(read("pack.json"), read("scenarios.txt"), read("TAKT.TXT"), std::move(maps), 0, problem);
}

bool EditorDocument::save(const std::filesystem::path& dir, std::string* problem) const {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::vector<std::pair<std::string, std::string>> files = {{"pack.json", infoText()},
                                                            {"scenarios.txt", scenariosText()},
                                                            {"TAKT.TXT", forcesText()},
                                                            {"F" + std::to_string(mapNumber) + "_OST.TXT", mapText()}};
  for (const auto& [number, text] : maps_) files.push_back({"F" + std::to_string(number) + "_OST.TXT", text});
  for (const auto& [name, text] : files)
    if (!game::writeFileAtomic(dir / name, text, problem)) return false;
  return true;
}

// The fault texts are marked for the translation sources; the window shows them in its language.

std::vector<EditorFault> EditorDocument::missionFaults(const EditorMission& m, int number, bool onThisMap) const {
  std::vector<EditorFault> out;
  const game::ScenarioRecord& r = m.record;
  auto fault = [&](const char* file, const std::string& field, const char* format, std::vector<std::string> args,
                   int x = 0, int y = 0) {
    out.push_back({file, number, field, mission::fillIn(format, args), x, y, format, std::move(args)});
  };
  auto num = [](int n) { return std::to_string(n); };
  if (r.Title.str().empty()) fault("scenarios.txt", "Title", QT_TRANSLATE_NOOP("Text", "the record has no title"), {});
  if (r.GameType == game::Campaign) {
    if (r.CampaignKeys[0] == 0)
      fault("scenarios.txt", "CampaignKeys", QT_TRANSLATE_NOOP("Text", "the campaign lists no missions"), {});
    const auto all = missions();
    for (auto k : r.CampaignKeys) {
      if (!k) continue;
      auto it = std::find_if(all.begin(), all.end(), [&](const EditorMission& o) {
        return o.record.Key == k && o.record.GameType != game::Campaign;
      });
      if (it == all.end())
        fault("scenarios.txt", "CampaignKeys", QT_TRANSLATE_NOOP("Text", "key %1 is not a mission of the pack"),
              {num(k)});
      else if (it->record.PlayerNation != r.PlayerNation)
        fault("scenarios.txt", "CampaignKeys",
              QT_TRANSLATE_NOOP("Text", "key %1 (%2) is played by another nation than the campaign's"),
              {num(k), it->record.Title.str()});
    }
    return out;
  }
  if (r.PlayerNation == r.EnemyNation)
    fault("scenarios.txt", "EnemyNation", QT_TRANSLATE_NOOP("Text", "the player and the computer are the same nation"),
          {});
  int playerUnits = 0;
  for (const auto& g : m.player)
    if (!g.empty()) playerUnits += g.count1 + (g.class2 ? g.count2 : 0);
  if (playerUnits == 0) fault("TAKT.TXT", "player forces", QT_TRANSLATE_NOOP("Text", "the player has no forces"), {});
  for (std::size_t i = 0; i < m.computer.size(); ++i) {
    const auto& g = m.computer[i];
    if (!g.empty() && g.count1 + (g.class2 ? g.count2 : 0) > 4)
      fault("TAKT.TXT", "computer group " + num(static_cast<int>(i) + 1),
            QT_TRANSLATE_NOOP("Text", "holds more than 4 units"), {});
  }
  if (r.FixedPositions[0].Column != 0)
    for (const auto& f : r.FixedPositions) {
      if (f.Column == 0) continue;
      if (onThisMap && (land(f.Column, f.Row) || f.Column > W_ || f.Row > H_ ||
                        (game::isTwoCell(f.Class) && (land(f.Column + 1, f.Row) || f.Column + 1 > W_))))
        fault("scenarios.txt", "FixedPositions", QT_TRANSLATE_NOOP("Text", "fixed position %1 is not open sea"),
              {num(f.Column) + "-" + num(f.Row)}, f.Column, f.Row);
      int have = 0, need = 0;
      for (const auto& g : m.player)
        if (!g.empty()) have += (g.class1 == f.Class ? g.count1 : 0) + (g.class2 == f.Class ? g.count2 : 0);
      for (const auto& q : r.FixedPositions)
        if (q.Column != 0 && q.Class == f.Class) ++need;
      if (have < need)
        fault("scenarios.txt", "FixedPositions",
              QT_TRANSLATE_NOOP("Text", "the player has too few ships of class %1 for the fixed positions"),
              {num(f.Class)}, f.Column, f.Row);
    }
  const auto& o = r.Objective1;
  if (onThisMap) {
    int playerMajors = 0, computerMajors = 0;
    for (const auto& p : ports_) {
      if (p.code == 1) ++playerMajors;
      if (p.code == 2) ++computerMajors;
    }
    if (o.Type == game::ObjectiveConquerPorts && computerMajors == 0)
      fault("scenarios.txt", "Objective1.Type",
            QT_TRANSLATE_NOOP("Text", "the objective is to conquer major ports, but the computer has none"), {});
    if (o.Type == game::ObjectiveDefendPorts && playerMajors < o.Minor)
      fault("scenarios.txt", "Objective1.Minor",
            QT_TRANSLATE_NOOP("Text", "the objective is to defend %1 major ports, but the player has %2"),
            {num(o.Minor), num(playerMajors)});
  }
  if ((o.Type == game::ObjectiveConquerPorts || o.Type == game::ObjectiveSinkClass ||
       o.Type == game::ObjectiveDestroyAll) &&
      !(o.Major <= o.Victory && o.Victory <= o.Minor))
    fault("scenarios.txt", "Objective1.Victory",
          QT_TRANSLATE_NOOP("Text", "turn thresholds must satisfy Major <= Victory <= Minor"), {});
  if (o.Type == game::ObjectiveSinkClass) {
    int n = 0;
    for (const auto& g : m.computer)
      if (!g.empty()) n += (g.class1 == o.Class ? g.count1 : 0) + (g.class2 == o.Class ? g.count2 : 0);
    if (n < o.Count || o.Count == 0)
      fault("scenarios.txt", "Objective1.Count",
            QT_TRANSLATE_NOOP("Text", "the computer has %1 of class %2, the objective asks %3"),
            {num(n), num(o.Class), num(o.Count)});
  }
  return out;
}

std::vector<EditorFault> EditorDocument::liveChecks() const {
  std::vector<EditorFault> out;
  const std::string file = "F" + std::to_string(mapNumber) + "_OST.TXT";
  for (const mission::MapFault& f : mission::liveMapCheck(mapText()))
    out.push_back({file, 0, f.field, f.text, f.x, f.y, f.format, f.args});
  const auto all = missions();
  std::set<int> keys;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const EditorMission& m = all[i];
    if (!keys.insert(m.record.Key).second ||
        (m.record.GameType != game::Campaign && !keys.insert(m.record.Key + 1).second)) {
      const char* format = QT_TRANSLATE_NOOP("Text", "the key %1 or its computer block (key + 1) is another record's");
      out.push_back({"scenarios.txt",
                     number,
                     "Key",
                     mission::fillIn(format, {std::to_string(m.record.Key)}),
                     0,
                     0,
                     format,
                     {std::to_string(m.record.Key)}});
    }
    for (EditorFault& f :
         missionFaults(m, number, m.record.GameType != game::Campaign && m.record.MapNumber == mapNumber))
      out.push_back(std::move(f));
  }
  return out;
}

}  // namespace ui::editor
