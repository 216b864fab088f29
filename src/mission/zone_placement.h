// AUTO ZONES: where a map's zones for the computer opponent go. A grid of
// square zones over the open sea, linked to their neighbours; a small zone
// before each port it can reach; the four entry zones linked to the zone
// around them. Then the repair: a zone whose centre the game's own steering
// fails to reach is moved within its placement window to where fewest fail,
// links that still fail are dropped, and a zone left with fewer than two ways
// out is linked to the nearest zones its ships reach. The map generator and
// the map editor both place zones through this.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace mission {

struct ZoneLine {
  int number = 0;
  int size = 0;  // entry zones: the direction (0 east, 4 west)
  int x0 = 0, y0 = 0;
  std::vector<int> links;
  int key = 0;   // entry zones: the nation
  int port = 0;  // port zones: the port's index
  // Grid zones: the grid cell and the window's base corner the repair moves it within.
  int cellI = 0, cellJ = 0, baseX = 0, baseY = 0;
};

struct EntryZone {
  int x0 = 0, y0 = 0, direction = 0;  // 0 east, 4 west
};

// Where an entry zone should go: a fraction of the map (fx, fy in 0..1) and a direction.
struct EntryTarget {
  double fx = 0, fy = 0;
  int direction = 0;
};

struct ZonePlacement {
  std::vector<ZoneLine> zones;  // entry zones 1..4 first, then 5.. in order
  std::string problem;          // non-empty: no zones could be placed
};

// The map's sea as the placement sees it, from the map file's text up to and
// including its end-of-items line: size, land, ports.
struct ZoneMap {
  int W = 0, H = 0;
  std::vector<char> land;                 // W x H, row by row from (1, 1)
  std::vector<std::array<int, 3>> ports;  // x, y, item code 1..4
  std::vector<char> mainSea;              // the largest connected sea
  std::string itemsText;
  bool sea(int x, int y) const { return x >= 1 && y >= 1 && x <= W && y <= H && mainSea[idx(x, y)]; }
  std::size_t idx(int x, int y) const { return static_cast<std::size_t>((y - 1) * W + (x - 1)); }
};
// Empty problem on success.
ZoneMap readZoneMap(const std::string& itemsText, std::string* problem = nullptr);

// The entry zones of nations 1..4 nearest their targets on open sea, clear of
// ports and of each other (a shared target gives partners the same zone).
std::array<EntryZone, 4> placeEntries(const ZoneMap& m, const std::array<EntryTarget, 4>& targets, bool shareEntries,
                                      std::string* problem = nullptr);

// The default zone size for a map: 24 from 72 cells, 21 from 60, 16 from 40, 12 from 24, else 9.
int defaultZoneSize(int w, int h);

// Places the zones (zoneSize 0: the default) and, when repair is set, repairs
// them with the game's steering.
ZonePlacement autoZones(const ZoneMap& m, const std::array<EntryZone, 4>& entries, int zoneSize = 0,
                        bool repair = true);

// The zone section of a map file: the three header lines, the zone lines and the closing 0.
std::string zoneSection(const std::vector<ZoneLine>& zones, int portCount);

}  // namespace mission
