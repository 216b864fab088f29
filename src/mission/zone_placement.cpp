#include "mission/zone_placement.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "game/game_state.h"
#include "game/map_file.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "mission/zone_reach.h"

namespace mission {

namespace {

std::unique_ptr<game::GameState> freshState() {
  auto gs = std::make_unique<game::GameState>();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

// The share of a square's cells that are open sea.
double seaShare(const ZoneMap& m, int x0, int y0, int s) {
  int n = 0;
  for (int y = y0; y < y0 + s; ++y)
    for (int x = x0; x < x0 + s; ++x)
      if (m.sea(x, y)) ++n;
  return static_cast<double>(n) / (s * s);
}

// A zone's centre has room: 20 of the 7 x 7 cells around it are open sea.
bool centreOk(const ZoneMap& m, int x0, int y0, int s) {
  const int cx = x0 + s / 2, cy = y0 + s / 2;
  int n = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      if (m.sea(cx + dx, cy + dy)) ++n;
  return n >= 20;
}

std::vector<std::pair<int, int>> entryCells(int x0, int y0, int d) {
  std::vector<std::pair<int, int>> out;
  const int from = d == 0 ? x0 : x0 - 4;
  for (int y = y0; y < y0 + 6; ++y)
    for (int x = from; x < from + 10; ++x) out.push_back({x, y});
  return out;
}

ZoneLine* byNumber(std::vector<ZoneLine>& zones, int n) {
  for (ZoneLine& z : zones)
    if (z.number == n) return &z;
  return nullptr;
}

// The zone (not a port zone) whose centre is nearest to (x, y).
ZoneLine* containing(std::vector<ZoneLine>& zones, double x, double y) {
  ZoneLine* best = nullptr;
  double bestD = 0;
  for (ZoneLine& z : zones) {
    if (z.size == 6) continue;
    const double cx = z.x0 + z.size / 2.0, cy = z.y0 + z.size / 2.0;
    const double d = (cx - x) * (cx - x) + (cy - y) * (cy - y);
    if (!best || d < bestD) {
      best = &z;
      bestD = d;
    }
  }
  return best;
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The (from, to) zone pairs whose centre the computer's ships do not reach,
// judged on the map as a map file with these zones would load.
std::vector<std::pair<int, int>> failures(const ZoneMap& m, const std::vector<ZoneLine>& zones) {
  auto gs = freshState();
  game::PrepareMapLayers(*gs);
  game::LoadMapText(*gs, m.itemsText + "\n" + zoneSection(zones, static_cast<int>(m.ports.size())));
  std::set<std::pair<int, int>> pairs;
  for (const ZoneReachProblem& p : unreachableZoneCentres(*gs)) pairs.insert({p.fromZone, p.zone});
  return {pairs.begin(), pairs.end()};
}

void repair(const ZoneMap& m, std::vector<ZoneLine>& zones) {
  auto fails = failures(m, zones);
  if (fails.empty()) return;
  int s = 0;
  for (const ZoneLine& z : zones)
    if (z.size != 6 && z.number >= 5) {
      s = z.size;
      break;
    }
  std::map<int, int> involved;
  for (auto [a, b] : fails)
    for (int n : {a, b}) {
      ZoneLine* z = byNumber(zones, n);
      if (n >= 5 && z && z->size != 6) involved[n]++;
    }
  std::vector<int> order;
  for (auto& [n, c] : involved) order.push_back(n);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return std::make_pair(-involved[a], a) < std::make_pair(-involved[b], b); });
  for (int n : order) {
    ZoneLine& z = *byNumber(zones, n);
    const int bx = z.baseX, by = z.baseY;
    const int hx = z.x0, hy = z.y0;
    std::tuple<std::size_t, int, int, int> best{fails.size(), 0, z.x0, z.y0};
    const int step = std::max(1, s / 8);
    std::vector<std::pair<int, int>> places;
    for (int oy = -(s / 4); oy <= s / 4; oy += step)
      for (int ox = -(s / 4); ox <= s / 4; ox += step) {
        const int x0 = bx + ox, y0 = by + oy;
        if ((x0 == hx && y0 == hy) || x0 < 1 || y0 < 1 || x0 + s - 1 > m.W || y0 + s - 1 > m.H) continue;
        if (!centreOk(m, x0, y0, s) || seaShare(m, x0, y0, s) < 0.2) continue;
        places.push_back({x0, y0});
      }
    // Each place is judged on a copy of the zones of its own, several at once;
    // the best is chosen as one after the other would.
    std::vector<std::size_t> counts(places.size());
    const std::size_t threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> nextPlace{0};
    auto work = [&] {
      for (std::size_t k; (k = nextPlace.fetch_add(1)) < places.size();) {
        std::vector<ZoneLine> trial = zones;
        ZoneLine& t = *byNumber(trial, n);
        t.x0 = places[k].first;
        t.y0 = places[k].second;
        counts[k] = failures(m, trial).size();
      }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads && t < places.size(); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (std::size_t k = 0; k < places.size(); ++k) {
      const auto [x0, y0] = places[k];
      const std::tuple<std::size_t, int, int, int> key{counts[k], std::abs(x0 - hx) + std::abs(y0 - hy), x0, y0};
      if (key < best) best = key;
    }
    z.x0 = std::get<2>(best);
    z.y0 = std::get<3>(best);
    fails = failures(m, zones);
    if (fails.empty()) return;
  }
  for (auto [a, b] : fails)
    if (ZoneLine* z = byNumber(zones, a))
      z->links.erase(std::remove(z->links.begin(), z->links.end(), b), z->links.end());
  // A zone left with fewer than two ways out is linked to the nearest zones
  // its ships do reach, so no group is shut in (an entry zone least of all).
  std::vector<int> open;
  for (const ZoneLine& z : zones)
    if (z.number >= 5 && z.size != 6) open.push_back(z.number);
  for (ZoneLine& z : zones) {
    if (z.port != 0 || (z.number >= 5 && z.size == 6) || z.links.size() >= 2) continue;
    const int cx = z.number <= 4 ? z.x0 + 2 : z.x0 + z.size / 2;
    const int cy = z.number <= 4 ? z.y0 + 2 : z.y0 + z.size / 2;
    std::vector<std::pair<std::pair<long, int>, int>> near;
    for (int n : open) {
      const ZoneLine& o = *byNumber(zones, n);
      if (&o == &z || contains(z.links, n)) continue;
      const long dx = o.x0 + o.size / 2 - cx, dy = o.y0 + o.size / 2 - cy;
      near.push_back({{dx * dx + dy * dy, n}, n});
    }
    std::stable_sort(near.begin(), near.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::size_t at = 0;
    while (z.links.size() < 2 && at < near.size()) {
      const std::size_t take = std::min(near.size() - at, 5 - z.links.size());
      for (std::size_t k = 0; k < take; ++k) z.links.push_back(near[at + k].second);
      at += take;
      const int me = z.number;
      for (auto [a, b] : failures(m, zones))
        if (a == me) z.links.erase(std::remove(z.links.begin(), z.links.end(), b), z.links.end());
    }
  }
}

}  // namespace

ZoneMap readZoneMap(const std::string& itemsText, std::string* problem) {
  game::FillCatalogue();
  ZoneMap m;
  m.itemsText = itemsText;
  while (!m.itemsText.empty() && (m.itemsText.back() == '\n' || m.itemsText.back() == '\r')) m.itemsText.pop_back();
  auto gs = freshState();
  // Read as for a port objective, so major ports keep their codes.
  gs->scenario.Objective1.Type = game::ObjectiveConquerPorts;
  gs->MapW = gs->MapH = 96;
  game::PrepareMapLayers(*gs);
  const game::MapLoad load = game::LoadMapText(*gs, m.itemsText + "\n0\n0\n0\n0\n");
  if (!load.ok) {
    if (problem) *problem = load.problem;
    return m;
  }
  m.W = gs->MapW;
  m.H = gs->MapH;
  m.land.assign(static_cast<std::size_t>(m.W * m.H), 0);
  for (int y = 1; y <= m.H; ++y)
    for (int x = 1; x <= m.W; ++x) m.land[m.idx(x, y)] = game::isLandCode(gs->cell(x, y)) ? 1 : 0;
  for (int i = 1; i <= gs->portCount(); ++i) {
    const game::Port& p = gs->ports[static_cast<std::size_t>(i)];
    m.ports.push_back({p.X, p.Y, p.Kind == 1 ? p.Owner : p.Owner + 2});
  }
  // The largest 4-connected sea, the first found on a tie, scanning row by row.
  std::vector<int> comp(m.land.size(), -1);
  std::vector<int> sizes;
  for (int y = 1; y <= m.H; ++y)
    for (int x = 1; x <= m.W; ++x) {
      if (m.land[m.idx(x, y)] || comp[m.idx(x, y)] >= 0) continue;
      const int id = static_cast<int>(sizes.size());
      std::vector<std::pair<int, int>> stack{{x, y}};
      comp[m.idx(x, y)] = id;
      int n = 0;
      while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        ++n;
        for (auto [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
          if (nx < 1 || ny < 1 || nx > m.W || ny > m.H || m.land[m.idx(nx, ny)] || comp[m.idx(nx, ny)] >= 0) continue;
          comp[m.idx(nx, ny)] = id;
          stack.push_back({nx, ny});
        }
      }
      sizes.push_back(n);
    }
  m.mainSea.assign(m.land.size(), 0);
  if (!sizes.empty()) {
    const int main = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (std::size_t i = 0; i < comp.size(); ++i) m.mainSea[i] = comp[i] == main ? 1 : 0;
  }
  return m;
}

std::array<EntryZone, 4> placeEntries(const ZoneMap& m, const std::array<EntryTarget, 4>& targets, bool shareEntries,
                                      std::string* problem) {
  std::array<EntryZone, 4> out{};
  std::array<bool, 4> placed{};
  std::set<std::pair<int, int>> ports, busy;
  for (const auto& p : m.ports) ports.insert({p[0], p[1]});
  for (int nation = 1; nation <= 4; ++nation) {
    const int partner = nation == 1 ? 3 : nation == 3 ? 1 : nation == 2 ? 4 : 2;
    if (shareEntries && placed[static_cast<std::size_t>(partner - 1)]) {
      out[static_cast<std::size_t>(nation - 1)] = out[static_cast<std::size_t>(partner - 1)];
      placed[static_cast<std::size_t>(nation - 1)] = true;
      continue;
    }
    const EntryTarget& t = targets[static_cast<std::size_t>(nation - 1)];
    const int tx = static_cast<int>(t.fx * m.W), ty = static_cast<int>(t.fy * m.H);
    bool found = false;
    for (int r = 0; r < std::max(m.W, m.H) && !found; ++r)
      for (int dy = -r; dy <= r && !found; ++dy)
        for (int dx = -r; dx <= r && !found; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
          const int x0 = tx + dx, y0 = ty + dy;
          bool ok = true;
          for (auto [x, y] : entryCells(x0, y0, t.direction))
            if (!(m.sea(x, y) && x < m.W && !ports.count({x, y}) && !busy.count({x, y}))) {
              ok = false;
              break;
            }
          if (ok) {
            out[static_cast<std::size_t>(nation - 1)] = {x0, y0, t.direction};
            found = true;
          }
        }
    if (!found) {
      if (problem) *problem = "no open sea for the entry zone of nation " + std::to_string(nation);
      return out;
    }
    placed[static_cast<std::size_t>(nation - 1)] = true;
    const EntryZone& e = out[static_cast<std::size_t>(nation - 1)];
    for (auto c : entryCells(e.x0, e.y0, e.direction)) busy.insert(c);
  }
  return out;
}

int defaultZoneSize(int w, int h) {
  const int m = std::min(w, h);
  return m >= 72 ? 24 : m >= 60 ? 21 : m >= 40 ? 16 : m >= 24 ? 12 : 9;
}

ZonePlacement autoZones(const ZoneMap& m, const std::array<EntryZone, 4>& entries, int zoneSize, bool repairZones) {
  game::FillCatalogue();
  ZonePlacement out;
  const int s = zoneSize > 0 ? zoneSize : defaultZoneSize(m.W, m.H);
  const int nx = std::max(1, (m.W + s - 1) / s), ny = std::max(1, (m.H + s - 1) / s);
  struct Cell {
    int x0, y0, bx, by;
  };
  std::map<std::pair<int, int>, Cell> grid;  // by (j, i): the zones' numbering order
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      // Python's round: halves to even, as the generator always placed them.
      const int bx = 1 + (nx > 1 ? static_cast<int>(std::nearbyint(static_cast<double>(i) * (m.W - s) / (nx - 1))) : 0);
      const int by = 1 + (ny > 1 ? static_cast<int>(std::nearbyint(static_cast<double>(j) * (m.H - s) / (ny - 1))) : 0);
      bool have = false;
      double bestShare = 0;
      int bestX = 0, bestY = 0;
      for (int oy = -(s / 4); oy <= s / 4; ++oy)
        for (int ox = -(s / 4); ox <= s / 4; ++ox) {
          const int x0 = bx + ox, y0 = by + oy;
          if (x0 < 1 || y0 < 1 || x0 + s - 1 > m.W || y0 + s - 1 > m.H) continue;
          if (!centreOk(m, x0, y0, s)) continue;
          const double sh = seaShare(m, x0, y0, s) - 0.01 * (std::abs(ox) + std::abs(oy));
          if (!have || sh > bestShare) {
            have = true;
            bestShare = sh;
            bestX = x0;
            bestY = y0;
          }
        }
      if (have && bestShare >= 0.2) grid[{j, i}] = {bestX, bestY, bx, by};
    }
  std::vector<ZoneLine> zones;
  std::map<std::pair<int, int>, int> numberOf;  // (i, j) -> zone number
  int number = 5;
  for (const auto& [ji, c] : grid) {
    ZoneLine z;
    z.number = number;
    z.size = s;
    z.x0 = c.x0;
    z.y0 = c.y0;
    z.cellI = ji.second;
    z.cellJ = ji.first;
    z.baseX = c.bx;
    z.baseY = c.by;
    numberOf[{z.cellI, z.cellJ}] = number;
    zones.push_back(z);
    ++number;
  }
  if (zones.empty()) {
    out.problem = "no part of the map has open sea enough for a zone";
    return out;
  }
  for (ZoneLine& z : zones) {
    for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (auto it = numberOf.find({z.cellI + di, z.cellJ + dj}); it != numberOf.end()) z.links.push_back(it->second);
    if (z.links.size() < 2)
      for (auto [di, dj] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
        if (auto it = numberOf.find({z.cellI + di, z.cellJ + dj}); it != numberOf.end() && z.links.size() < 3)
          z.links.push_back(it->second);
  }

  // Port zones: major ports first, then the others in file order, while zones last.
  std::vector<int> order(m.ports.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    auto major = [&](int i) { return m.ports[static_cast<std::size_t>(i)][2] <= 2 ? 0 : 1; };
    return std::make_pair(major(a), a) < std::make_pair(major(b), b);
  });
  for (int idx : order) {
    if (number > 26) break;
    const auto& p = m.ports[static_cast<std::size_t>(idx)];
    bool have = false;
    double bestShare = 0;
    int bestX = 0, bestY = 0;
    for (int y0 = p[1] - 5; y0 <= p[1]; ++y0)
      for (int x0 = p[0] - 5; x0 <= p[0]; ++x0) {
        if (x0 < 1 || y0 < 1 || x0 + 5 > m.W || y0 + 5 > m.H) continue;
        bool rowsOk = true;
        for (int r : {1, 4}) {
          bool any = false;
          for (int x = x0 + 1; x < x0 + 6; ++x) any = any || m.sea(x, y0 + r);
          rowsOk = rowsOk && any;
        }
        if (!rowsOk) continue;
        const double sh = seaShare(m, x0, y0, 6);
        if (!have || sh > bestShare) {
          have = true;
          bestShare = sh;
          bestX = x0;
          bestY = y0;
        }
      }
    if (!have) continue;
    ZoneLine* home = containing(zones, p[0], p[1]);
    if (!home) continue;
    std::vector<ZoneLine*> candidates{home};
    for (ZoneLine& z : zones)
      if (contains(home->links, z.number)) candidates.push_back(&z);
    ZoneLine* linked = nullptr;
    for (ZoneLine* c : candidates)
      if (c->links.size() < 5) {
        linked = c;
        break;
      }
    if (!linked) continue;
    const int linkedNumber = linked->number;
    linked->links.push_back(number);
    ZoneLine z;
    z.number = number;
    z.size = 6;
    z.x0 = bestX;
    z.y0 = bestY;
    z.links = {linkedNumber};
    z.port = idx + 1;
    zones.push_back(z);
    ++number;
  }

  std::vector<ZoneLine> all;
  for (int nation = 1; nation <= 4; ++nation) {
    const EntryZone& e = entries[static_cast<std::size_t>(nation - 1)];
    const int cx = e.direction == 0 ? e.x0 + 5 : e.x0;
    ZoneLine* home = containing(zones, cx, e.y0 + 3);
    ZoneLine z;
    z.number = nation;
    z.size = e.direction;
    z.x0 = e.x0;
    z.y0 = e.y0;
    z.key = nation;
    z.links = {home->number};
    for (int l : home->links) {
      if (z.links.size() >= 3) break;
      const ZoneLine* other = byNumber(zones, l);
      if (l != home->number && other && other->size != 6) z.links.push_back(l);
    }
    all.push_back(z);
  }
  all.insert(all.end(), zones.begin(), zones.end());
  if (repairZones) repair(m, all);
  out.zones = std::move(all);
  return out;
}

std::string zoneSection(const std::vector<ZoneLine>& zones, int portCount) {
  std::string s = "4 entry zones: number, direction (0 east, 4 west), X0, Y0, five links, nation, 0\n";
  s += std::to_string(static_cast<int>(zones.size()) - 4) +
       " map zones: number, size, X0, Y0, five links, 0, port index (size 6)\n";
  s += std::to_string(portCount) + " ports\n";
  for (const ZoneLine& z : zones) {
    s += std::to_string(z.number) + " " + std::to_string(z.size) + " " + std::to_string(z.x0) + " " +
         std::to_string(z.y0);
    for (std::size_t k = 0; k < 5; ++k) s += " " + std::to_string(k < z.links.size() ? z.links[k] : 0);
    s += " " + std::to_string(z.key) + " " + std::to_string(z.port) + "\n";
  }
  return s + "0\n";
}

}  // namespace mission
