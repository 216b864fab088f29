// The map editor's checks as the author works: the map rules of the data
// checker that need no mission (ports on the coast, entry zones on open sea,
// zones inside the map with links to map zones, port zones naming a port),
// each fault with the cell it is about; and, slower, the zone reach.
#pragma once
#include <string>
#include <vector>

namespace mission {

struct MapFault {
  std::string text;   // in English, for the tools and logs
  int x = 0, y = 0;   // the place to show; 0 when none
  std::string field;  // the item or zone line it is about ("port 3", "zone 5 links")
  // The text as a format with %1, %2, ... and what fills them in, so the
  // window can show it in its own language.
  std::string format;
  std::vector<std::string> args;
};

// A fault from its format and arguments: text is the format filled in.
MapFault mapFault(const std::string& format, std::vector<std::string> args, int x, int y, std::string field);
// The format filled in with args (%1 the first).
std::string fillIn(const std::string& format, const std::vector<std::string>& args);

// The map file's text as it would load. Fast enough to run after every edit.
std::vector<MapFault> liveMapCheck(const std::string& mapText);

// The links (from zone, to zone) whose centre the computer's ships do not reach.
std::vector<std::pair<int, int>> unreachableLinks(const std::string& mapText);

// Every zone centre the computer's ships do not reach (seconds on a large map).
std::vector<MapFault> zoneReachFaults(const std::string& mapText);

}  // namespace mission
