#include "engine/visibility.h"

#include "engine/movement.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

int markerNumber(int cls) {
  switch (cls) {
    case 2:
      return 1;
    case 3:
      return 2;
    case 6:
      return 3;
    case 10:
      return 4;
    case 13:
      return 5;
    case 16:
      return 6;
    case 18:
      return 28;
    case 20:
      return 7;
    case 23:
      return 26;
    case 26:
      return 27;
    case 30:
      return 8;
    case 40:
      return 9;
    case 43:
      return 10;
    case 46:
      return 11;
    case 48:
      return 32;
    case 50:
      return 12;
    case 51:
      return 24;
    case 52:
      return 25;
    case 53:
      return 13;
    case 54:
      return 31;
    case 56:
      return 14;
    case 58:
      return 30;
    case 60:
      return 15;
    case 63:
      return 16;
    case 66:
      return 17;
    case 68:
      return 29;
    case 70:
      return 18;
    case 71:
      return 21;
    case 72:
      return 22;
    case 73:
      return 19;
    case 74:
      return 33;
    case 76:
      return 20;
    case 78:
      return 23;
    default:
      return 0;  // auxiliaries and the rest leave no marker
  }
}

static void drawDot(GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  gs.fe().paintMinimapCell(u.X, u.Y, u.X, u.Y);
}

static void toggleSelectedCircle(GameState& gs) {
  const int s = gs.GMARKobj;
  if (s > game::kPlayerBase && s < game::kReservedFirst - 1) gs.fe().drawRangeCircle(s);
}

void RevealContact(GameState& gs, int n) {
  game::UnitRecord& u = gs.unit(n);
  if (!u.ALIVE || u.VID == 1) return;
  toggleSelectedCircle(gs);
  gs.NewContact = 1;
  u.VID = 1;
  redrawCell(gs, u.X, u.Y);
  drawDot(gs, n);
  if (game::isTwoCell(u.TIP)) {
    const int s = n + game::kSecondCellOffset;
    game::UnitRecord& st = gs.unit(s);
    st.VID = 1;
    redrawCell(gs, st.X, st.Y);
    drawDot(gs, s);
    if (isDiagonal(u.HEADING)) PlaceHullHalves(gs, n);
  }
  toggleSelectedCircle(gs);
  gs.fe().contactRevealed(n, u.X, u.Y);
  gs.fe().insertMessage("New contact: " + unitLine(gs, n));
}

void RestoreMarkers(GameState& gs) {
  game::LastSeenList& list = gs.LastSeen;
  for (int i = 1; i <= list.count() && i <= game::kMaxLastSeen; ++i) {
    const game::LastSeenMarker& m = list.slots[static_cast<std::size_t>(i)];
    if (!gs.onMap(m.X, m.Y)) continue;
    std::uint16_t& code = terrainSlot(gs, m.X, m.Y);
    const int k = code / 100;
    // Only the hundreds change; the last two digits stay. A code of 5017 with tile 3 becomes 5017
    // - 5000 + 300 = 317.
    code = static_cast<std::uint16_t>(code - k * 100 + m.tile * 100);
    redrawCell(gs, m.X, m.Y);
  }
  list.slots.fill(game::LastSeenMarker{});
}

std::uint16_t LastSeenMarkerCode(GameState& gs, int n) {
  game::UnitRecord& u = gs.unit(n);
  const game::CellCode c = game::decodeValue(u.POZADINA);
  if (c.portSymbol != 0) return u.POZADINA;
  const int m = markerNumber(u.TIP);
  game::LastSeenList& list = gs.LastSeen;
  if (m == 0 || list.count() >= game::kMaxLastSeen) return u.POZADINA;
  const int slot = list.count() + 1;
  // c.K is the symbol about to be covered, which RestoreMarkers later writes back as the hundreds.
  list.slots[static_cast<std::size_t>(slot)] = {u.X, u.Y, static_cast<std::uint16_t>(c.K)};
  list.setCount(static_cast<std::uint8_t>(slot));
  // With m = 7, POZADINA = 312 and K = 3 this gives 5000 + 12 = 5012.
  return static_cast<std::uint16_t>((m + 43) * 100 + (u.POZADINA - c.K * 100));
}

void ContactsGoDark(GameState& gs) {
  RestoreMarkers(gs);
  // The range ends before the second-cell records, which are reached only through their first
  // record below.
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + game::kSecondCellOffset; ++n) {
    game::UnitRecord& u = gs.unit(n);
    if (!u.ALIVE || u.VID != 1 || game::isPlane(u.TIP) || game::isPortArtillery(u.TIP)) continue;
    u.VID = 0;
    // A two-cell ship gets one marker, on its first cell; the second only loses its VID.
    u.POZADINA = LastSeenMarkerCode(gs, n);
    redrawCell(gs, u.X, u.Y);
    drawDot(gs, n);
    if (game::isTwoCell(u.TIP)) {
      const int s = n + game::kSecondCellOffset;
      game::UnitRecord& st = gs.unit(s);
      st.VID = 0;
      redrawCell(gs, st.X, st.Y);
      drawDot(gs, s);
      if (isDiagonal(u.HEADING)) PlaceHullHalves(gs, n);
    }
  }
}

void Side2ContactsGoDark(GameState& gs) {
  game::SideView& view = gs.side2View;
  view.radar.fill(0);
  view.markers.clear();
  for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + game::kSecondCellOffset; ++n) {
    game::UnitRecord& u = gs.unit(n);
    if (!view.sees(n)) continue;
    const bool stays = u.ALIVE && (game::isPlane(u.TIP) || game::isPortArtillery(u.TIP));
    if (stays) continue;
    view.seen[static_cast<std::size_t>(n - game::kFirstUnit)] = 0;
    view.seen[static_cast<std::size_t>(n + game::kSecondCellOffset - game::kFirstUnit)] = 0;
    if (!u.ALIVE || u.X == 0) continue;
    const int m = markerNumber(u.TIP);
    if (m == 0 || game::decodeValue(u.POZADINA).portSymbol != 0 || view.markers.size() >= game::kMaxLastSeen) continue;
    view.markers.push_back({u.X, u.Y, u.TIP, static_cast<std::uint16_t>(n)});
  }
}

}  // namespace engine
