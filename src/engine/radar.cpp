#include "engine/radar.h"

#include <cstdlib>

#include "engine/combat.h"
#include "engine/movement.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

bool canDetect(int s, int v) {
  if (game::isSubmarine(v) && !game::HasSonar(s)) return false;
  if (game::isPlane(v) && !game::IsAirSearch(s) && s != 72 && s != 82) return false;
  if (game::isPortArtillery(v) && game::isSubmarine(s)) return false;
  return true;
}

void ContactFilter(GameState& gs, int v, ContactSide side, int scanner) {
  if (!GameState::isUnitNumber(v)) return;
  if (!canDetect(gs.unit(scanner).TIP, gs.unit(v).TIP)) return;
  const int base = side == ContactSide::Player ? game::kPlayerBase : game::kComputerBase;
  // A second-cell number is folded into its ship's number before the duplicate search, so a ship
  // seen on both cells is one contact.
  if (v > base + game::kSecondCellOffset) v -= game::kSecondCellOffset;
  game::ContactList& list = gs.AODSTREL;
  for (int i = 1; i <= list.count; ++i)
    if (list.units[static_cast<std::size_t>(i)] == v) return;
  if (list.count >= game::kContactSlots) return;  // a full list drops the rest
  // Entries run from 1 to count; slot 0 is not used.
  list.units[static_cast<std::size_t>(++list.count)] = static_cast<std::uint16_t>(v);
}

namespace {

// What a scanner's class brings to the radar digits of the cells it scans.
struct Scanner {
  bool sonar = false;
  bool airSearch = false;
  explicit Scanner(int cls) : sonar(game::HasSonar(cls)), airSearch(game::IsAirSearch(cls)) {}
};

// The radar digit o of a cell after such a scan over it.
int raisedDigit(int o, Scanner s, bool land) {
  int d = o;
  switch (o) {
    case 0:
    case 1:
      d = s.sonar ? 2 : 1;
      break;
    case 2:
      d = 2;
      break;
    case 3:
      d = s.sonar ? 4 : 3;
      break;
    default:
      d = 4;
      break;
  }
  if (land && s.airSearch) d = (o == 2 || o == 4) ? 4 : 3;
  return d;
}

// Side 2's scan in its own view: the same digits over the pattern, and the
// side-1 units it found in sight (both cells of a ship).
void side2Sees(GameState& gs, Scanner s, int x, int y) {
  // Only air search reads the land under the cell.
  const bool land = s.airSearch && game::DecodeCell(gs, x, y).land;
  std::uint8_t& d = gs.side2View.radar[GameState::cellIndex(x, y)];
  d = static_cast<std::uint8_t>(raisedDigit(d, s, land));
}

void side2Reveals(GameState& gs) {
  for (int i = 1; i <= gs.AODSTREL.count; ++i) {
    const int n = gs.AODSTREL.units[static_cast<std::size_t>(i)];
    if (!game::IsPlayerUnit(n) || !gs.unit(n).ALIVE) continue;
    gs.side2View.seen[static_cast<std::size_t>(n - game::kFirstUnit)] = 1;
    if (game::isTwoCell(gs.unit(n).TIP))
      gs.side2View.seen[static_cast<std::size_t>(n + game::kSecondCellOffset - game::kFirstUnit)] = 1;
  }
}

}  // namespace

void raiseRadarDigit(GameState& gs, int x, int y, int scanner) {
  std::uint16_t& code = terrainSlot(gs, x, y);
  const game::CellCode c = game::decodeValue(code);
  const int d = raisedDigit(c.T % 5, Scanner(gs.unit(scanner).TIP), c.land);
  code = static_cast<std::uint16_t>(c.K * 100 + d * 10 + c.U);
  redrawCell(gs, x, y);
}

bool inPattern(const GameState& gs, int n, int cx, int cy, int x, int y) {
  const int dx = x - cx, dy = y - cy;
  // Keeps the offsets within -3..3 before they reach the mask.
  if (std::abs(dx) > 3 || std::abs(dy) > 3) return false;
  return gs.onMap(x, y) && game::RadarMask(gs.unit(n).RANGE, dx, dy);
}

void Scan(GameState& gs, int n, int radar) {
  gs.G_MOD_IGRE = game::MovementOrders;
  gs.NewContact = 0;
  game::UnitRecord& u = gs.unit(n);
  if (!u.ALIVE) return;
  gs.AODSTREL.count = 0;
  const bool enemy = isEnemySide(n);
  int cx = u.X, cy = u.Y;
  if (enemy && game::isPlane(u.TIP)) cx = u.X3, cy = u.Y3;
  const Scanner scanner(u.TIP);
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const int x = cx + dx, y = cy + dy;
      if (!inPattern(gs, n, cx, cy, x, y)) continue;
      const int v = gs.cell(x, y);
      if (enemy) {
        if (v > game::kPlayerBase && v < game::kComputerBase) ContactFilter(gs, v, ContactSide::Player, n);
        if (radar == 1) side2Sees(gs, scanner, x, y);
      } else if (radar == 1) {
        if (game::isComputerSide(v) || game::isReservedSlot(v)) ContactFilter(gs, v, ContactSide::Enemy, n);
        raiseRadarDigit(gs, x, y, n);
      } else {
        std::uint16_t& code = terrainSlot(gs, x, y);
        const game::CellCode c = game::decodeValue(code);
        code = static_cast<std::uint16_t>(c.K * 100 + c.U);
        redrawCell(gs, x, y);
      }
    }
  if (radar != 1) return;
  if (enemy) side2Reveals(gs);
  if (!enemy) {
    gs.fe().drawRangeCircle(n);
    gs.fe().setRangeDisplay(true);
  }
  if (gs.AODSTREL.count > 0) FirePhase(gs, n);
}

}  // namespace engine
