#include "setup/unit_creation.h"

#include <algorithm>
#include <cstdlib>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "setup/naming.h"

namespace setup {

using game::GameState;

// The pairs are mutual, so either nation of a pair leads to the other. PlaceAtEntry takes 0 to
// mean that there is no partner zone to try.
int partnerNation(int nation) {
  switch (nation) {
    case game::UnitedStates:
      return game::GreatBritain;
    case game::GreatBritain:
      return game::UnitedStates;
    case game::Germany:
      return game::Japan;
    case game::Japan:
      return game::Germany;
    default:
      return 0;
  }
}

int entryZoneOf(const GameState& gs, int nation) {
  int found = 0;
  // The loop runs on after a match, so with zones 2 and 4 both keyed to the nation the answer is
  // 4.
  for (int h = 1; h <= 4; ++h)
    if (gs.zones[static_cast<std::size_t>(h)].EntryKey == nation) found = h;
  return found;
}

bool isFreeSea(const GameState& gs, int x, int y) {
  if (!gs.onMap(x, y)) return false;
  const std::uint16_t v = gs.cell(x, y);
  return !game::isUnitValue(v) && !game::isLandCode(v);
}

void putOnCell(GameState& gs, int n, int x, int y, int heading) {
  game::UnitRecord& u = gs.unit(n);
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.X2 = 0;
  u.Y2 = 0;
  u.POZADINA = gs.cell(x, y);
  gs.cell(x, y) = static_cast<std::uint16_t>(n);
  u.HEADING = static_cast<std::uint8_t>(heading);
  u.VID = game::isComputerSide(n) ? 0 : 1;
  if (isSecondCell(n)) {
    const game::UnitRecord& ship = gs.unit(n - game::kSecondCellOffset);
    u.TIP = ship.TIP;
    u.BMP = static_cast<std::uint16_t>(ship.BMP + 1);
    // The grid names this record, so it counts as a living part of its ship.
    u.ALIVE = 1;
  }
}

void liftFromCells(GameState& gs, int n) {
  auto lift = [&](int m) {
    game::UnitRecord& u = gs.unit(m);
    if (u.X != 0 && gs.onMap(u.X, u.Y) && gs.cell(u.X, u.Y) == m) gs.cell(u.X, u.Y) = u.POZADINA;
  };
  lift(n);
  if (game::isTwoCell(gs.unit(n).TIP) && n + game::kSecondCellOffset <= game::kLastUnit)
    lift(n + game::kSecondCellOffset);
}

void moveShipTo(GameState& gs, int n, int x, int y, int heading) {
  // Both cells are lifted before either is written because old and new cells can overlap. When a
  // two-cell ship moves one column ahead, its new stern cell is its old bow cell, which must show
  // terrain again by then.
  liftFromCells(gs, n);
  putOnCell(gs, n, x, y, heading);
  if (game::isTwoCell(gs.unit(n).TIP))
    putOnCell(gs, n + game::kSecondCellOffset, x - game::headingDx(heading), y - game::headingDy(heading), heading);
}

namespace {

// Whether class cls fits with its bow at column x (one-cell: (x, y); two-cell:
// (x, y) and (x + 1, y)); sets the bow and stern cells.
struct Fit {
  int bowX = 0, bowY = 0, sternX = 0;
};

bool fitsAt(const GameState& gs, bool twoCell, int d, int x, int y, Fit& fit) {
  if (!twoCell) {
    if (!isFreeSea(gs, x, y)) return false;
    // The stern column stays 0 for a one-cell ship; place reads it only for a two-cell ship.
    fit = {x, y, 0};
    return true;
  }
  // For a two-cell ship x is the western cell whatever the heading. With x = 10, heading 0 gives
  // bow 11 and stern 10, any other heading gives bow 10 and stern 11.
  if (!isFreeSea(gs, x, y) || !isFreeSea(gs, x + 1, y)) return false;
  // Entering eastwards the bow is the eastern cell.
  fit = d == 0 ? Fit{x + 1, y, x} : Fit{x, y, x + 1};
  return true;
}

void place(GameState& gs, int n, bool twoCell, int d, const Fit& fit) {
  // The bow goes first because putOnCell copies the class and picture of the second record from
  // it.
  putOnCell(gs, n, fit.bowX, fit.bowY, d);
  if (twoCell) putOnCell(gs, n + game::kSecondCellOffset, fit.sternX, fit.bowY, d);
}

bool tryZone(GameState& gs, int n, bool twoCell, int zoneNumber, bool inward) {
  if (zoneNumber == 0) return false;
  const game::Zone& z = gs.zones[static_cast<std::size_t>(zoneNumber)];
  // The zone's Size also decides the heading: 4 enters westwards, any other value eastwards with
  // heading 0.
  const int d = z.Size == 4 ? 4 : 0;
  int x0 = z.X0;
  if (inward) x0 += d == 0 ? 4 : -4;
  // Columns are tried two apart, starting at the side the ships enter from. With X0 = 1 and
  // heading 0 they are 1, 3 and 5, and 5, 7 and 9 when moved inward.
  const int columns[3] = {d == 0 ? x0 : x0 + 4, x0 + 2, d == 0 ? x0 + 4 : x0};
  for (int x : columns) {
    for (int y = z.Y0; y <= z.Y0 + 5; ++y) {
      Fit fit;
      // A one-cell ship also tries the second column of the pair, so the three steps cover six
      // columns for it as well.
      if (fitsAt(gs, twoCell, d, x, y, fit) || (!twoCell && fitsAt(gs, twoCell, d, x + 1, y, fit))) {
        place(gs, n, twoCell, d, fit);
        return true;
      }
    }
  }
  return false;
}

// The nearest room to (cx, cy), ring by ring, each ring's top row, bottom row,
// left column and right column in turn: the same cell for the same map.
bool placeNear(GameState& gs, int n, bool twoCell, int d, int cx, int cy) {
  // Rings this large cover the whole map from any centre, even one outside it, so a failure means
  // that no cell fits. Cells off the map are turned down by isFreeSea.
  const int reach = std::max(gs.MapW, gs.MapH) + std::max(std::abs(cx), std::abs(cy));
  for (int k = 0; k <= reach; ++k) {
    auto tryCell = [&](int x, int y) {
      Fit fit;
      if (!fitsAt(gs, twoCell, d, x, y, fit)) return false;
      place(gs, n, twoCell, d, fit);
      return true;
    };
    if (k == 0) {
      if (tryCell(cx, cy)) return true;
      continue;
    }
    for (int x = cx - k; x <= cx + k; ++x)
      if (tryCell(x, cy - k)) return true;
    for (int x = cx - k; x <= cx + k; ++x)
      if (tryCell(x, cy + k)) return true;
    // The corners were tried with the two rows, so the side columns leave them out. Ring 1 is 3 +
    // 3 + 1 + 1 = 8 cells.
    for (int y = cy - k + 1; y <= cy + k - 1; ++y)
      if (tryCell(cx - k, y)) return true;
    for (int y = cy - k + 1; y <= cy + k - 1; ++y)
      if (tryCell(cx + k, y)) return true;
  }
  return false;
}

}  // namespace

bool PlaceAtEntry(GameState& gs, int n) {
  const int cls = gs.unit(n).TIP;
  const bool twoCell = game::isTwoCell(cls);
  const int key1 = n < game::kReservedFirst ? gs.PlayerNation : gs.EnemyNation;
  const int key2 = partnerNation(key1);
  const int own = entryZoneOf(gs, key1);
  const int partner = key2 == 0 ? 0 : entryZoneOf(gs, key2);

  // The selected unit's range circle is drawn in XOR; take it off meanwhile.
  const int selected = gs.GMARKobj;
  const bool hideSelection = GameState::isUnitNumber(selected) && gs.unit(selected).ALIVE && gs.unit(selected).X != 0;
  if (hideSelection) gs.fe().drawRangeCircle(selected);

  bool placed = tryZone(gs, n, twoCell, own, false) || tryZone(gs, n, twoCell, partner, false) ||
                tryZone(gs, n, twoCell, partner, true);
  if (!placed) {
    // Every entry cell is taken: the nearest free sea to the entry zone.
    const int zone = own != 0 ? own : partner;
    int cx = gs.MapW / 2, cy = gs.MapH / 2, d = 0;
    if (zone != 0) {
      const game::Zone& z = gs.zones[static_cast<std::size_t>(zone)];
      cx = z.X0;
      cy = z.Y0;
      d = z.Size == 4 ? 4 : 0;
    } else {
      const int side = n < game::kReservedFirst ? game::PlayerSide : game::ComputerSide;
      for (int p = 1; p <= gs.portCount(); ++p) {
        if (gs.ports[static_cast<std::size_t>(p)].Owner == side) {
          cx = gs.ports[static_cast<std::size_t>(p)].X;
          cy = gs.ports[static_cast<std::size_t>(p)].Y;
          break;
        }
      }
    }
    placed = placeNear(gs, n, twoCell, d, cx, cy);
  }

  if (hideSelection) gs.fe().drawRangeCircle(selected);
  return placed;
}

game::UnitRecord unitFromClass(int n, int cls) {
  const game::UnitClass& c = game::ClassOf(cls);
  game::UnitRecord u;
  u.ALIVE = 1;
  u.TIP = static_cast<std::uint8_t>(cls);
  u.SPEED = c.Speed;
  u.RANGE = c.Range;
  u.OKLOP = c.Armor;
  u.PALJBA = c.Fire;
  u.HULL = c.Hull;
  u.BMP = c.Picture;
  u.VID = game::isComputerSide(n) ? 0 : 1;
  return u;
}

bool CreateUnit(GameState& gs, int n, int cls, int group) {
  const game::UnitClass& c = game::ClassOf(cls);
  game::UnitRecord& u = gs.unit(n);
  u.ALIVE = 1;
  u.SPEED = c.Speed;
  u.RANGE = c.Range;
  u.OKLOP = c.Armor;
  u.PALJBA = c.Fire;
  u.TIP = static_cast<std::uint8_t>(cls);
  const bool computer = game::isComputerSide(n);
  u.HULL = c.Hull;
  u.ACTED = 0;
  u.GRUPA = static_cast<std::uint8_t>(group);
  u.X3 = u.Y3 = 0;
  u.SELECTED = 0;
  u.X2 = u.Y2 = 0;
  u.HITBY = u.HITBYPORT = 0;
  u.reserved26 = u.reserved27 = 0;
  u.POZADINA = 0;
  u.BMP = c.Picture;
  u.VID = computer ? 0 : 1;
  if (!game::isPlane(cls) && u.X == 0) {
    if (!PlaceAtEntry(gs, n)) {
      gs.unit(n) = game::UnitRecord{};
      return false;
    }
  }
  // Counted only once the unit exists.
  if (computer) gs.PCVALUE = static_cast<std::uint16_t>(gs.PCVALUE + c.Price);
  if (gs.TIP_IGRE >= game::DeathMatch && gs.TIP_IGRE <= game::Campaign) NameUnit(gs, n);
  return true;
}

// The cell is not tested for land or for another unit, so the caller must choose it. One cell is
// written whatever the class, and fields not set here, such as HULL and GRUPA, keep what the
// record held.
void CreateUnitAt(GameState& gs, int n, int cls, int x, int y) {
  const game::UnitClass& c = game::ClassOf(cls);
  game::UnitRecord& u = gs.unit(n);
  u.ALIVE = 1;
  u.TIP = static_cast<std::uint8_t>(cls);
  u.SPEED = 0;
  u.HEADING = 0;
  u.RANGE = c.Range;
  u.OKLOP = c.Armor;
  u.PALJBA = c.Fire;
  u.ACTED = 0;
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.SELECTED = 0;
  u.BMP = c.Picture;
  u.VID = game::IsPlayerUnit(n) ? 1 : 0;
  u.X2 = u.Y2 = 0;
  u.reserved26 = u.reserved27 = 0;
  u.POZADINA = gs.cell(x, y);
  gs.cell(x, y) = static_cast<std::uint16_t>(n);
}

}  // namespace setup
