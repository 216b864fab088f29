// Map files "F<n>_OST.TXT": size, ports, land and place markers, AI zones;
// the sector marks written before each map, and the names shown for ports.
#pragma once
#include <string>

namespace game {

struct GameState;

// Clears the view origin and both layers over MapW x MapH and writes the
// sector marks on every eighth column and row.
void PrepareMapLayers(GameState& gs);

struct MapLoad {
  bool ok = true;
  std::string problem;  // what stopped the reading, for tools and logs
};

// Reads map n into the game state. On a missing file or bad input it stops,
// shows "FATAL ERROR LOADING FILE" and keeps what it read so far.
MapLoad LoadMap(GameState& gs, int mapNumber);
// The same from text already in memory (tests, the data checker).
MapLoad LoadMapText(GameState& gs, const std::string& text);

// The relative game path of map n.
std::string mapPath(int mapNumber);

// "Major Port " or "Port ", then the region's name for the port or "col-row".
std::string PortName(const GameState& gs, int portIndex);
// The name-table entry for a region (1..17) and port index (1..10); may be empty.
std::string regionPortName(int region, int portIndex);

inline constexpr const char* kFatalMapError = "FATAL ERROR LOADING FILE";

}  // namespace game
