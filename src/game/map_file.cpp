#include "game/map_file.h"

#include <array>
#include <cstdlib>

#include "game/game_state.h"
#include "game/terrain.h"
#include "game/text_reader.h"

namespace game {

namespace {

// Row is region - 1 and column is port index - 1, so region 1, port 3 is "Charlie".
constexpr std::array<std::array<const char*, 10>, 17> kRegionNames = {{
    {"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Baker", "Fox", "Golf", "", ""},
    {"Fox", "Golf", "Hotel", "India", "Juliet", "Jig", "Lima", "King", "", ""},
    {"Lima", "King", "Nan", "Mike", "Oscar", "Papa", "Queen", "Romeo", "", ""},
    {"Queen", "Romeo", "Roger", "Sierra", "Sugar", "Tango", "Victor", "Whiskey", "", ""},
    {"Victor", "Whiskey", "Yankee", "Zulu", "Uncle", "Zebra", "Alfa", "Bravo", "", ""},
    {"Livorno", "Venice", "Vieste", "Salerno", "Arbatax", "Messina", "", "", "", ""},
    {"Weymouth", "Newport", "Brighton", "Cherbourg", "Dieppe", "Calais", "", "", "", ""},
    {"Singapore", "Kuala Lumpur", "", "Baharu", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Midway", "Hawai", "Samoa", "Los Angeles"},
    {"Guimaras", "Leyte", "Princesa", "Zamboanga", "Butuan", "Mindanao", "", "", "", ""},
    {"Pearl Harbor", "Honolulu", "Wailuku", "Hilo", "Mauna", "", "", "", "", ""},
    {"Spit", "Sand Island", "Eastern Isle", "", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Wake", "Tuvalu", "Truk", "Auckland"},
    {"Kama Rock", "Kitano", "Tachiva", "Mingami", "Tobishi", "", "", "", "", ""},
    {"Midway", "Hawai", "San Francisc", "Los Angeles", "Guadalajara", "Samoa", "", "", "", ""},
    {"Moresby", "Rabaul", "Guadalcanal", "Cape York", "Brisbane", "Sydney", "Auckland", "", "", ""},
    {"Sapporo", "Hokkaido", "Sendai", "Akita", "Fukuoka", "Tokio", "Okinawa", "", "", ""},
}};

bool hasPortObjective(const GameState& gs) {
  auto t1 = gs.scenario.Objective1.Type;
  auto t2 = gs.scenario.Objective2.Type;
  return t1 == ObjectiveConquerPorts || t1 == ObjectiveDefendPorts || t2 == ObjectiveConquerPorts ||
         t2 == ObjectiveDefendPorts;
}

// One reading pass; returns an empty string when the file was read to its end.
std::string readMap(GameState& gs, TextReader& in) {
  auto num = [&](std::int64_t& out, const char* what) -> std::string {
    auto v = in.readInt();
    if (!v) return std::string("expected a number for ") + what + " near line " + std::to_string(in.line());
    out = *v;
    return {};
  };
  std::string err;

  // 1. The port list, all but each port's LUKA ZONE.
  for (Port& p : gs.ports) {
    std::uint8_t zone = p.LUKA_ZONE;
    p = Port{};
    p.LUKA_ZONE = zone;
  }
  gs.NamedPlaces = 0;

  // 2. Size line.
  std::int64_t w = 0, h = 0;
  if (!(err = num(w, "the map width")).empty()) return err;
  if (!(err = num(h, "the map height")).empty()) return err;
  in.skipLine();
  // Stored as bytes; outside 18..96 it would address cells beyond the grid's use.
  auto wb = static_cast<std::uint8_t>(w), hb = static_cast<std::uint8_t>(h);
  if (w < kMinMapSide || w > kMaxMapSide || h < kMinMapSide || h > kMaxMapSide || wb != w || hb != h)
    return "map size " + std::to_string(w) + " x " + std::to_string(h) + " is outside 18..96";
  gs.MapW = wb;
  gs.MapH = hb;

  // 3. Items until a flag of 0.
  bool haveLineStart = false;
  int lineX = 0, lineY = 0;
  const bool portObjective = hasPortObjective(gs);
  for (;;) {
    std::int64_t flag = 0, code = 0, col = 0, row = 0;
    if (!(err = num(flag, "an item flag")).empty()) return err;
    if (flag == 0) {
      in.skipLine();
      break;
    }
    if (!(err = num(code, "an item code")).empty()) return err;
    if (!(err = num(col, "an item column")).empty()) return err;
    if (!(err = num(row, "an item row")).empty()) return err;
    int itemLine = in.line();
    in.skipLine();  // the up to 10 characters of text are only a comment
    if (flag != 1) continue;
    if (col < 1 || col > kGridSide || row < 1 || row > kGridSide)
      return "item at line " + std::to_string(itemLine) + " lies outside columns and rows 1..100";
    const int x = static_cast<int>(col), y = static_cast<int>(row);
    if (code >= 1 && code <= 4) {
      int c = static_cast<int>(code);
      if ((c == 1 || c == 2) && !portObjective) c += 2;
      if (gs.portCount() >= kMaxPorts) return "more than 25 ports (line " + std::to_string(itemLine) + ")";
      gs.cell(x, y) = static_cast<std::uint16_t>((c + 36) * 100);
      int index = gs.portCount() + 1;
      gs.setPortCount(index);
      Port& p = gs.ports[static_cast<std::size_t>(index)];
      p.X = static_cast<std::uint8_t>(x);
      p.Y = static_cast<std::uint8_t>(y);
      if (c <= 2) {
        p.Owner = p.FirstOwner = static_cast<std::uint8_t>(c);
        p.Kind = 1;
        p.Awarded = c == 1 ? 1 : 0;
      } else {
        p.Owner = p.FirstOwner = static_cast<std::uint8_t>(c - 2);
        p.Kind = 2;
      }
    } else if (code >= 5 && code <= 7) {
      gs.cell(x, y) = static_cast<std::uint16_t>((code + 36) * 100);
    } else if (code >= 8 && code <= 12) {
      gs.cell(x, y) = static_cast<std::uint16_t>((code + 2) * 3700);
    } else if (code >= 13 && code <= 57) {
      gs.cell(x, y) = static_cast<std::uint16_t>((code + 542) * 100);
    } else if (code == 58 || code == 59) {
      // Their cell values would read as unit numbers.
      return "land code " + std::to_string(code) + " at line " + std::to_string(itemLine) +
             " is not allowed (57 is the highest)";
    } else if (code == 60) {
      if (!haveLineStart) {
        haveLineStart = true;
        lineX = x;
        lineY = y;
      } else {
        haveLineStart = false;
        if (lineX != x || lineY == y) {
          for (int cx = lineX; cx <= x; ++cx) gs.cell(cx, lineY) = kPlainLand;
        } else {
          for (int cy = lineY; cy <= y; ++cy) gs.cell(lineX, cy) = kPlainLand;
        }
      }
    } else if (code >= 101 && code <= 120) {
      gs.cell(x, y) = static_cast<std::uint16_t>((code - 100) * 100);
      ++gs.NamedPlaces;
    }
  }

  // 4. Zones.
  for (int z = 1; z <= 25; ++z) {
    Zone& zone = gs.zones[static_cast<std::size_t>(z)];
    zone.Size = zone.X0 = zone.Y0 = 0;
    zone.Links.fill(0);
    zone.EntryKey = 1;
  }
  for (int i = 0; i < 3; ++i) {
    std::int64_t ignored = 0;
    if (!(err = num(ignored, "a header line before the zones")).empty()) return err;
    in.skipLine();
  }
  for (;;) {
    std::int64_t number = 0;
    if (!(err = num(number, "a zone number")).empty()) return err;
    if (number == 0) break;
    std::array<std::int64_t, 10> v{};
    for (auto& x : v)
      if (!(err = num(x, "a zone field")).empty()) return err;
    int zoneLine = in.line();
    in.skipLine();
    if (number < 1 || number > kZoneCount)
      return "zone number " + std::to_string(number) + " at line " + std::to_string(zoneLine) + " is outside 1..26";
    for (int l = 0; l < 5; ++l)
      if (v[static_cast<std::size_t>(3 + l)] < 0 || v[static_cast<std::size_t>(3 + l)] > kZoneCount)
        return "zone link at line " + std::to_string(zoneLine) + " is outside 0..26";
    if (v[9] < 0 || v[9] > kMaxPorts)
      return "zone port index at line " + std::to_string(zoneLine) + " is outside 0..25";
    Zone& zone = gs.zones[static_cast<std::size_t>(number)];
    zone.Size = static_cast<std::uint8_t>(v[0]);
    zone.X0 = static_cast<std::uint8_t>(v[1]);
    zone.Y0 = static_cast<std::uint8_t>(v[2]);
    for (int l = 0; l < 5; ++l)
      zone.Links[static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(3 + l)]);
    zone.EntryKey = static_cast<std::uint8_t>(v[8]);
    zone.LUKA_ZONE = static_cast<std::uint8_t>(v[9]);
    gs.NO_ZONA = static_cast<std::uint8_t>(std::abs(number - 4));
  }
  return {};
}

// LUKA_ZONE holds a port index in a zone but a zone number in a port; this fills the second from
// the first. Index 0 means no port and is passed over. If two zones name one port, the
// higher-numbered zone wins.
void linkPortsToZones(GameState& gs) {
  for (int z = 5; z <= 4 + gs.NO_ZONA && z <= kZoneCount; ++z) {
    const Zone& zone = gs.zones[static_cast<std::size_t>(z)];
    if (zone.Size == 6 && zone.LUKA_ZONE >= 1 && zone.LUKA_ZONE <= kMaxPorts)
      gs.ports[zone.LUKA_ZONE].LUKA_ZONE = static_cast<std::uint8_t>(z);
  }
}

}  // namespace

void PrepareMapLayers(GameState& gs) {
  gs.view.ViewOriginX = 0;
  gs.view.ViewOriginY = 0;
  // The cut to kGridSide keeps the loops inside the grid.
  const int w = std::min(gs.MapW, kGridSide), h = std::min(gs.MapH, kGridSide);
  for (int x = 1; x <= w; ++x)
    for (int y = 1; y <= h; ++y) {
      gs.cell(x, y) = 0;
      gs.overlayCell(x, y) = 0;
    }
  for (int x = 8; x <= w; x += 8)
    for (int y = 1; y <= h; ++y) gs.cell(x, y) = kColumnMark;
  for (int y = 8; y <= h; y += 8)
    for (int x = 1; x <= w; ++x) gs.cell(x, y) = kRowMark;
  // Comes last because the crossings already hold a row mark by now: cell (8, 8) was written by
  // both loops above.
  for (int x = 8; x <= w; x += 8)
    for (int y = 8; y <= h; y += 8) gs.cell(x, y) = kCrossMark;
}

std::string mapPath(int mapNumber) { return "/BAZE/ZEM/F" + std::to_string(mapNumber) + "_OST.TXT"; }

MapLoad LoadMapText(GameState& gs, const std::string& text) {
  TextReader in(text);
  MapLoad result;
  result.problem = readMap(gs, in);
  result.ok = result.problem.empty();
  if (result.ok)
    linkPortsToZones(gs);
  else
    gs.fe().showMessageBox(kFatalMapError);
  return result;
}

MapLoad LoadMap(GameState& gs, int mapNumber) {
  if (mapNumber == 0) return {};
  std::optional<std::string> text = gs.paths.read(mapPath(mapNumber));
  if (!text) {
    gs.fe().showMessageBox(kFatalMapError);
    return {false, "cannot read " + mapPath(mapNumber)};
  }
  return LoadMapText(gs, *text);
}

std::string regionPortName(int region, int portIndex) {
  if (region < 1 || region > 17 || portIndex < 1 || portIndex > 10) return {};
  return kRegionNames[static_cast<std::size_t>(region - 1)][static_cast<std::size_t>(portIndex - 1)];
}

std::string PortName(const GameState& gs, int portIndex) {
  if (portIndex < 0 || portIndex > kMaxPorts) return {};
  const Port& p = gs.ports[static_cast<std::size_t>(portIndex)];
  std::string text = p.Kind == 1 ? "Major Port " : "Port ";
  // With 10 place markers, ports 1 to 5 take names from the table and port 6 shows its cell, such
  // as "Port 14-32".
  if (portIndex <= gs.NamedPlaces / 2 && portIndex <= 10) {
    std::string name = regionPortName(gs.scenario.Region, portIndex);
    if (!name.empty()) return text + name;
  }
  return text + std::to_string(p.X) + "-" + std::to_string(p.Y);
}

}  // namespace game
