#include "game/invariants.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "game/game_state.h"
#include "game/hull_halves.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace game {

namespace {
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Whether unit n is in the stack of units on (x, y): planes landed on a
// carrier's cell keep the unit they cover in their POZADINA.
bool standsIn(const GameState& gs, int n, int x, int y) {
  int v = gs.cell(x, y);
  for (int i = 0; i < kUnitCount && GameState::isUnitNumber(v); ++i) {
    if (v == n) return true;
    v = gs.unit(v).POZADINA;
  }
  return false;
}

int cornerOf(int entry) {
  const int u = entry % 10;
  return u < 5 ? u : u - 4;
}

// Which corners of each cell the living diagonal two-cell ships lie across (one bit per corner).
using Corners = std::array<std::uint8_t, kGridSide * kGridSide>;
void expectedCorners(const GameState& gs, Corners& expected) {
  expected.fill(0);
  auto ships = [&](int first, int last) {
    for (int n = first; n <= last; ++n) {
      const UnitRecord& u = gs.unit(n);
      Flank f[2];
      if (!u.ALIVE || u.X == 0 || !isTwoCell(u.TIP) || !flankingCells(u.HEADING, f[0], f[1])) continue;
      for (const Flank& c : f) {
        const int x = u.X + c.dx, y = u.Y + c.dy;
        if (!gs.onMap(x, y)) continue;
        expected[GameState::cellIndex(x, y)] |= static_cast<std::uint8_t>(1u << c.corner);
      }
    }
  };
  ships(kFirstUnit, kPlayerBase + kSecondCellOffset - 1);
  ships(kComputerBase + 1, kComputerBase + kSecondCellOffset);
}

// The units on one cell lie on one another without a circle.
void checkStack(const GameState& gs, int x, int y, std::vector<std::string>& out) {
  int seen[kUnitCount];
  int count = 0;
  int v = gs.cell(x, y);
  while (GameState::isUnitNumber(v)) {
    if (std::find(seen, seen + count, v) != seen + count) {
      out.push_back("the units on cell " + at(x, y) + " lie on one another in a circle");
      return;
    }
    seen[count++] = v;
    const UnitRecord& u = gs.unit(v);
    if (!u.ALIVE || u.X != x || u.Y != y) return;  // reported with the unit above
    v = u.POZADINA;
  }
}

// The cell's rules: a unit number in it names a unit standing there, the
// units on it form no circle, the hull-half count of its terrain code agrees
// with the overlay layer, and every half belongs to a living diagonal two-cell
// ship lying across it.
void checkCell(const GameState& gs, int x, int y, const Corners& expected, HullHalves hullHalves,
               std::vector<std::string>& out) {
  const std::uint16_t o = gs.overlayCell(x, y);
  if (!gs.onMap(x, y)) {
    if (o != 0) out.push_back("overlay cell " + at(x, y) + " outside the map holds " + std::to_string(o));
    return;
  }
  if (const std::uint16_t v = gs.cell(x, y); isUnitValue(v)) {
    if (!GameState::isUnitNumber(v)) {
      out.push_back("cell " + at(x, y) + " holds " + std::to_string(v) + ", which is no unit number");
    } else {
      const UnitRecord& u = gs.unit(v);
      if (!u.ALIVE || u.X != x || u.Y != y)
        out.push_back("cell " + at(x, y) + " holds unit " + std::to_string(v) + ", which is not standing there");
      else if (GameState::isUnitNumber(u.POZADINA))
        checkStack(gs, x, y, out);
    }
  }
  if (hullHalves == HullHalves::NotYetPlaced) return;
  const std::uint8_t want = expected[GameState::cellIndex(x, y)];
  if (o == 0 && want == 0 && TerrainAt(gs, x, y) % 10 == 0) return;
  const int entries[2] = {o / 100, o % 100};
  int count = 0;
  std::uint8_t found = 0;
  for (int e : entries) {
    if (e == 0) continue;
    ++count;
    found |= static_cast<std::uint8_t>(1u << cornerOf(e));
    if (!(want & (1u << cornerOf(e))))
      out.push_back("cell " + at(x, y) + " holds a hull half in corner " + std::to_string(cornerOf(e)) +
                    " that no diagonal ship lies across");
  }
  if (want & ~found) out.push_back("cell " + at(x, y) + " lacks the hull half of a diagonal ship lying across it");
  const int u = TerrainAt(gs, x, y) % 10;
  if (u != count)
    out.push_back("cell " + at(x, y) + " counts " + std::to_string(u) + " hull halves but the overlay holds " +
                  std::to_string(count));
}
}  // namespace

int headingDx(int h) { return kDx[h & 7]; }
int headingDy(int h) { return kDy[h & 7]; }

namespace {
// The whole game's limits and every living unit: cheap enough to check whole each time.
void checkCountsAndUnits(const GameState& gs, std::vector<std::string>& out) {
  auto bad = [&](std::string s) { out.push_back(std::move(s)); };

  if (gs.MapW < kMinMapSide || gs.MapW > kMaxMapSide || gs.MapH < kMinMapSide || gs.MapH > kMaxMapSide)
    bad("map size " + std::to_string(gs.MapW) + " x " + std::to_string(gs.MapH) + " is outside 18..96");
  if (gs.BrBROD > 100) bad("BrBROD " + std::to_string(gs.BrBROD) + " is above 100");
  if (gs.Br_PC_BROD > kMaxComputerUnits) bad("Br PC BROD " + std::to_string(gs.Br_PC_BROD) + " is above 100");
  if (gs.BrGRUPA > kGroupCount) bad("BrGRUPA " + std::to_string(gs.BrGRUPA) + " is above 20");
  if (gs.portCount() > kMaxPorts) bad("more than 25 ports");
  if (gs.NO_ZONA > 22) bad("NO ZONA " + std::to_string(gs.NO_ZONA) + " is above 22");
  if (gs.AODSTREL.count > kContactSlots) bad("AODSTREL holds more than 20 contacts");
  if (gs.AGONIC.count > kHuntSlots) bad("AGONIC holds more than 30 units");
  if (gs.Losses.count > kMaxLosses) bad("Losses holds more than 101 entries");
  if (gs.LastSeen.count() > kMaxLastSeen) bad("LastSeen holds more than 29 markers");
  for (int g = 1; g <= kGroupCount; ++g)
    if (gs.groups[static_cast<std::size_t>(g)].BrBRODOVA_U_GR > 4)
      bad("group " + std::to_string(g) + " holds more than 4 ships");

  // Every living unit on the map stands on a cell holding its number.
  for (int n = kFirstUnit; n <= kLastUnit; ++n) {
    const UnitRecord& u = gs.unit(n);
    if (!u.ALIVE) {
      if (u.X != 0 || u.Y != 0)
        bad("unit " + std::to_string(n) + " is sunk but still stands on the map at " + at(u.X, u.Y));
      continue;
    }
    if (u.X == 0) continue;
    // Worded only for a fault: this loop runs after every action.
    auto who = [n] { return "unit " + std::to_string(n); };
    if (!gs.onMap(u.X, u.Y) || u.Y == 0) {
      bad(who() + " stands outside the map at " + at(u.X, u.Y));
      continue;
    }
    if (!standsIn(gs, n, u.X, u.Y))
      bad(who() + " stands at " + at(u.X, u.Y) + " but the cell holds " + std::to_string(gs.cell(u.X, u.Y)));
    const bool secondCell = (n > kPlayerSecondCells && n <= kComputerBase) || n > kComputerSecondCells;
    const int cls = u.TIP;
    if (u.HEADING > 7) bad(who() + " has heading " + std::to_string(u.HEADING) + ", which is none of 0..7");
    if (isUnitValue(u.POZADINA)) {
      // Only a plane may lie on another unit: on its carrier, on planes
      // landed before it, or on whatever came to its take-off cell.
      const int below = u.POZADINA;
      if (!GameState::isUnitNumber(below) || !gs.unit(below).ALIVE || gs.unit(below).X != u.X ||
          gs.unit(below).Y != u.Y)
        bad(who() + " lies on unit " + std::to_string(below) + ", which is not there");
      else if (!isPlane(cls))
        bad(who() + " shares its cell with unit " + std::to_string(below) + ", but only planes may share a cell");
    }
    if (!secondCell && !isPlane(cls) && !isPortArtillery(cls) && isLandCode(TerrainAt(gs, u.X, u.Y)))
      bad(who() + " (class " + std::to_string(cls) + ") is a ship standing on land at " + at(u.X, u.Y));
    if (!secondCell && isTwoCell(cls)) {
      const int s = n + kSecondCellOffset;
      const UnitRecord& st = gs.unit(s);
      const int ex = u.X - headingDx(u.HEADING), ey = u.Y - headingDy(u.HEADING);
      if (!st.ALIVE || st.X == 0)
        bad(who() + " is a two-cell ship without its second cell");
      else if (st.X != ex || st.Y != ey)
        bad(who() + " heading " + std::to_string(u.HEADING) + " at " + at(u.X, u.Y) + " has its second cell at " +
            at(st.X, st.Y) + " instead of " + at(ex, ey));
      if (st.ALIVE && st.TIP != u.TIP) bad(who() + ": second cell has class " + std::to_string(st.TIP));
    }
  }
}
}  // namespace

std::vector<std::string> checkInvariants(const GameState& gs, HullHalves hullHalves) {
  std::vector<std::string> out;
  checkCountsAndUnits(gs, out);
  Corners expected;
  expectedCorners(gs, expected);
  for (int x = 1; x <= kGridSide; ++x)
    for (int y = 1; y <= kGridSide; ++y) checkCell(gs, x, y, expected, hullHalves, out);
  return out;
}

struct InvariantWatch::Seen {
  std::array<UnitRecord, kUnitCount> units;
  std::array<std::uint16_t, kGridSide * kGridSide> terrain;
  std::array<std::uint16_t, kGridSide * kGridSide> overlay;
};

InvariantWatch::InvariantWatch() = default;
InvariantWatch::~InvariantWatch() = default;

std::vector<std::string> InvariantWatch::checkAll(const GameState& gs) {
  remember(gs);
  return checkInvariants(gs);
}

std::vector<std::string> InvariantWatch::checkChanges(const GameState& gs) {
  if (!primed_) return checkAll(gs);
  std::vector<std::string> out;
  checkCountsAndUnits(gs, out);
  // The cells an action touched: those whose value or overlay changed, and the
  // neighbourhood of every unit that changed, where its hull halves were and are.
  std::vector<std::size_t> touched;
  constexpr std::size_t kColumn = kGridSide * sizeof(std::uint16_t);
  for (std::size_t c = 0; c < gs.terrain.size(); c += kGridSide) {
    // Most columns are as they were: compare them whole first.
    if (std::memcmp(&gs.terrain[c], &seen_->terrain[c], kColumn) == 0 &&
        std::memcmp(&gs.overlay[c], &seen_->overlay[c], kColumn) == 0)
      continue;
    for (std::size_t i = c; i < c + kGridSide; ++i)
      if (gs.terrain[i] != seen_->terrain[i] || gs.overlay[i] != seen_->overlay[i]) touched.push_back(i);
  }
  auto around = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (GameState::inGrid(x + dx, y + dy)) touched.push_back(GameState::cellIndex(x + dx, y + dy));
  };
  for (std::size_t k = 0; k < gs.units.size(); ++k) {
    const UnitRecord& now = gs.units[k];
    const UnitRecord& was = seen_->units[k];
    if (std::memcmp(&now, &was, sizeof(UnitRecord)) == 0) continue;
    around(was.X, was.Y);
    around(now.X, now.Y);
  }
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  Corners expected;
  expectedCorners(gs, expected);
  for (std::size_t i : touched)
    checkCell(gs, static_cast<int>(i / kGridSide) + 1, static_cast<int>(i % kGridSide) + 1, expected,
              HullHalves::Checked, out);
  remember(gs);
  return out;
}

void InvariantWatch::remember(const GameState& gs) {
  if (!seen_) seen_ = std::make_unique<Seen>();
  seen_->terrain = gs.terrain;
  seen_->overlay = gs.overlay;
  seen_->units = gs.units;
  primed_ = true;
}

}  // namespace game
