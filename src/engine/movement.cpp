#include "engine/movement.h"

#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

namespace {
// Enough to walk any stack of units on one cell; guards against a broken chain.
constexpr int kMaxStack = game::kUnitCount;

bool isUnit(int v) { return GameState::isUnitNumber(v); }
}  // namespace

std::uint16_t& terrainSlot(GameState& gs, int x, int y) {
  std::uint16_t* slot = &gs.cell(x, y);
  for (int i = 0; i < kMaxStack && isUnit(*slot); ++i) slot = &gs.unit(*slot).POZADINA;
  return *slot;
}

void redrawCell(GameState& gs, int x, int y) {
  if (!GameState::inGrid(x, y)) return;
  const std::uint16_t v = gs.cell(x, y);
  if (isUnit(v) && gs.unit(v).VID == 1)
    gs.fe().showUnitCell(v, x, y);
  else
    gs.fe().showTerrainCell(terrainSlot(gs, x, y), x, y);
}

static void liftUnitFrom(GameState& gs, int n, int x, int y) {
  game::UnitRecord& u = gs.unit(n);
  std::uint16_t& top = gs.cell(x, y);
  if (top == n) {
    top = u.POZADINA;
    return;
  }
  // Unit n lies under another one: find the unit whose POZADINA is n and link it past n. If n is
  // not in the stack, nothing changes.
  int v = top;
  for (int i = 0; i < kMaxStack && isUnit(v); ++i) {
    game::UnitRecord& w = gs.unit(v);
    if (w.POZADINA == n) {
      w.POZADINA = u.POZADINA;
      return;
    }
    v = w.POZADINA;
  }
}

void liftUnit(GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  if (GameState::inGrid(u.X, u.Y)) liftUnitFrom(gs, n, u.X, u.Y);
}

std::pair<int, int> removeFromMap(GameState& gs, int n) {
  game::UnitRecord& u = gs.unit(n);
  if (u.X == 0) {
    u.ALIVE = 0;
    return {0, 0};
  }
  const int x = u.X, y = u.Y;
  u.VID = 0;
  // The lift finds the cell through X and Y, so they are zeroed only afterwards.
  liftUnit(gs, n);
  redrawCell(gs, x, y);
  u.X = 0;
  u.Y = 0;
  u.ALIVE = 0;
  return {x, y};
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

std::string unitLine(const GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  return game::ClassOf(u.TIP).ClassCode.str() + " " + trimmed(u.IME.str());
}

bool isPlayerSide(int n) { return game::IsPlayerUnit(n); }

int shipOf(int n) {
  if (game::isSecondCell(n)) return n - game::kSecondCellOffset;
  return n;
}

// The units digit carries corner and visibility: 1 to 4 is a hidden half at that corner, 5 to 8 a
// visible one at the digit less 4. Entry 27 is row 2, corner 3, visible.
static HullHalf decodeEntry(int c) {
  HullHalf h;
  h.entry = c;
  if (c == 0) return h;
  const int u = c % 10;
  h.corner = u < 5 ? u : u - 4;
  h.visible = u >= 5;
  return h;
}

// Two entries of two decimal digits share one value: 1227 holds 12 (corner 2, hidden) and 27
// (corner 3, visible).
HullHalves decodeHullHalves(std::uint16_t o) { return {decodeEntry(o / 100), decodeEntry(o % 100)}; }

HullHalves HullHalvesAt(const GameState& gs, int x, int y) { return decodeHullHalves(gs.overlayCell(x, y)); }

void PlaceHullHalves(GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  Flank f[2];
  if (!flankingCells(u.HEADING, f[0], f[1])) return;
  const int row = u.HULL + (isEnemySide(n) ? 5 : 0);
  for (const Flank& fl : f) {
    const int x = u.X + fl.dx, y = u.Y + fl.dy;
    if (!gs.onMap(x, y)) continue;
    std::uint16_t& b = terrainSlot(gs, x, y);
    std::uint16_t& o = gs.overlayCell(x, y);
    int c1 = o / 100, c2 = o % 100;
    const int p = fl.corner;
    int slot = c1 != 0 ? 2 : 1;
    int e = 1;
    if (decodeEntry(c1).corner == p) slot = 1, e = 0;
    if (decodeEntry(c2).corner == p) slot = 2, e = 0;
    // Both slots held by other halves: the second is replaced, the count stays.
    if (slot == 2 && c2 != 0) e = 0;
    const int entry = row * 10 + (u.VID == 1 ? p + 4 : p);
    if (slot == 1)
      c1 = entry;
    else
      c2 = entry;
    o = static_cast<std::uint16_t>(c1 * 100 + c2);
    b = static_cast<std::uint16_t>(b + e);
    redrawCell(gs, x, y);
  }
}

void RemoveHullHalves(GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  Flank f[2];
  if (!flankingCells(u.HEADING, f[0], f[1])) return;
  for (const Flank& fl : f) {
    const int x = u.X + fl.dx, y = u.Y + fl.dy;
    if (!gs.onMap(x, y)) continue;
    std::uint16_t& b = terrainSlot(gs, x, y);
    std::uint16_t& o = gs.overlayCell(x, y);
    int c1 = o / 100, c2 = o % 100;
    int cleared = 0;
    if (c1 != 0 && c2 == 0) {
      c1 = 0, cleared = 1;
    } else if (c2 != 0 && c1 == 0) {
      c2 = 0, cleared = 1;
    } else if (c1 != 0 && c2 != 0) {
      // With two entries the corner tells this ship's half from the other's.
      const bool m1 = decodeEntry(c1).corner == fl.corner, m2 = decodeEntry(c2).corner == fl.corner;
      if (m1) c1 = 0, ++cleared;
      if (m2) c2 = 0, ++cleared;
    }
    o = static_cast<std::uint16_t>(c1 * 100 + c2);
    // The count follows what was really taken out, so it never wraps into T.
    if (b % 10 >= cleared) b = static_cast<std::uint16_t>(b - cleared);
    redrawCell(gs, x, y);
  }
}

// Heading 0 is +x, 2 is +y, 4 is -x and 6 is -y, with the diagonals on the odd numbers between
// them, which isDiagonal relies on.
int headingOf(int dx, int dy) {
  if (dy == 0) return dx > 0 ? 0 : 4;
  if (dx == 0) return dy > 0 ? 2 : 6;
  if (dx > 0) return dy > 0 ? 1 : 7;
  return dy > 0 ? 3 : 5;
}

// With origin 10 and 15 cells, 10 to 12 and 23 to 27 count as near the edge.
static bool nearViewEdge(int c, int origin, int cells) {
  return (c >= origin && c <= origin + 2) || (c >= origin + cells - 2 && c <= origin + cells + 2);
}

void OneStep(GameState& gs, int n, int fx, int fy, int tx, int ty, int d) {
  if (tx == 0 || ty == 0) return;
  game::UnitRecord& u = gs.unit(n);
  const game::ViewState& v = gs.view;
  const bool player = isPlayerSide(n);
  const bool frame =
      player && (nearViewEdge(fx, v.ViewOriginX, v.ViewCells) || nearViewEdge(fy, v.ViewOriginY, v.ViewCells));
  if (frame) gs.fe().drawViewFrame();
  if (player || u.VID == 1) gs.fe().moveMinimapDot(n, fx, fy, tx, ty);
  const bool bow = game::isTwoCell(u.TIP) && shipOf(n) == n;
  if (bow && isDiagonal(u.HEADING)) RemoveHullHalves(gs, n);
  u.HEADING = static_cast<std::uint8_t>(d);
  const std::uint16_t under = gs.cell(tx, ty);
  liftUnitFrom(gs, n, fx, fy);
  redrawCell(gs, fx, fy);
  gs.cell(tx, ty) = static_cast<std::uint16_t>(n);
  u.POZADINA = under;
  u.X = static_cast<std::uint8_t>(tx);
  u.Y = static_cast<std::uint8_t>(ty);
  // Drawn once the unit stands on the new cell, so it shows that cell's terrain.
  const bool inView = tx >= v.ViewOriginX && tx <= v.ViewOriginX + v.ViewCells && ty >= v.ViewOriginY &&
                      ty <= v.ViewOriginY + v.ViewCells;
  if (inView && u.VID == 1) {
    gs.fe().showUnitCell(n, tx, ty);
  }
  if (bow && isDiagonal(u.HEADING)) PlaceHullHalves(gs, n);
  if (frame) gs.fe().drawViewFrame();
}

}  // namespace engine
