#include "setup/mission_setup.h"

#include <algorithm>
#include <array>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/map_file.h"
#include "game/scenario.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "setup/unit_creation.h"

namespace setup {

using game::GameState;

namespace {

std::string unitText(int n) { return "unit " + std::to_string(n); }

// Zones 1 to 4 are entry zones and the AI zones start at 5. Zone 0 passes as well. Once
// scatterGroups has moved a group to zone 5 or above, this test keeps guardPorts from taking it.
bool inEntryZone(const game::Group& g) { return g.ZONA_GRUPE <= 4; }

// The class of the group's first unit stands for the whole group. 0 means an empty roster or no
// valid unit number, and matches no scatter family.
int firstShipClass(const GameState& gs, const game::Group& g) {
  if (g.BrBRODOVA_U_GR == 0 || !GameState::isUnitNumber(g.BRODOVI[0])) return 0;
  return gs.unit(g.BRODOVI[0]).TIP;
}

bool knownClass(int cls) {
  const auto& all = game::AllClasses();
  return std::find(all.begin(), all.end(), cls) != all.end();
}

// Whether (x, y) holds no unit and no land (inside the map).
bool freeCell(const GameState& gs, int x, int y) { return isFreeSea(gs, x, y); }

}  // namespace

void SetupReport::append(const SetupReport& other) {
  dataErrors.insert(dataErrors.end(), other.dataErrors.begin(), other.dataErrors.end());
  notes.insert(notes.end(), other.notes.begin(), other.notes.end());
}

// --- Forces -----------------------------------------------------------------

int campaignUpgradedClass(int cls, int& budget, const game::Objective& objective1) {
  static const std::vector<int> k31{20};
  static const std::vector<int> k51{13, 20, 43};
  static const std::vector<int> k71{13, 20, 43, 53, 80};
  static const std::vector<int> k91{13, 20, 43, 53, 63, 73, 80, 83};
  const std::vector<int>* set = nullptr;
  if (budget >= 31 && budget <= 50)
    set = &k31;
  else if (budget >= 51 && budget <= 70)
    set = &k51;
  else if (budget >= 71 && budget <= 90)
    set = &k71;
  else if (budget >= 91 && budget <= 5000)
    set = &k91;
  if (set == nullptr || std::find(set->begin(), set->end(), cls) == set->end()) return cls;
  const int next = cls == 20 ? 30 : cls + 3;
  if (objective1.Type == game::ObjectiveSinkClass && next == objective1.Class) return cls;
  budget -= game::ClassOf(next).Price - game::ClassOf(cls).Price;
  return next;
}

void createSideForces(GameState& gs, const game::ForcesBlock& block, int side, SetupReport& report) {
  const bool computer = side == 1;
  const int base = computer ? game::kComputerBase : game::kPlayerBase;
  const int limit = computer ? game::kMaxComputerUnits : game::kMaxPlayerUnits;
  const char* who = computer ? "computer" : "player";
  int created = 0;
  int budget = gs.campaign.CampaignPP;
  if (computer) gs.BrGRUPA = 0;

  for (int g = 1; g <= game::kForceGroups; ++g) {
    const game::ForceGroup& grp = block.groups[static_cast<std::size_t>(g - 1)];
    if (grp.empty()) continue;
    if (computer) ++gs.BrGRUPA;
    int class1 = grp.class1;
    if (computer && gs.TIP_IGRE == game::Campaign && (class1 == 80 || class1 == 83))
      class1 = campaignUpgradedClass(class1, budget, gs.scenario.Objective1);

    int inGroup = 0;
    const std::array<std::pair<int, int>, 2> parts{{{class1, grp.count1}, {grp.class2, grp.count2}}};
    for (const auto& [cls, count] : parts) {
      if (count <= 0) continue;
      const std::string where = std::string(who) + " group " + std::to_string(g);
      // Ships, submarines, auxiliaries and planes only: port artillery comes with the garrisons.
      if (cls < 1 || cls > 99 || !knownClass(cls)) {
        report.dataErrors.push_back(where + ": class " + std::to_string(cls) + " is not a ship or plane class; " +
                                    std::to_string(count) + " units not created");
        continue;
      }
      for (int i = 0; i < count; ++i) {
        if (created == limit) {
          report.dataErrors.push_back(where + ": more than " + std::to_string(limit) + " " + who + " units; " +
                                      std::to_string(count - i) + " of class " + std::to_string(cls) + " not created");
          break;
        }
        if (computer && inGroup == 4) {
          report.dataErrors.push_back(where + ": more than 4 units in one group; " + std::to_string(count - i) +
                                      " of class " + std::to_string(cls) + " not created");
          break;
        }
        const int n = base + created + 1;
        if (CreateUnit(gs, n, cls, g)) {
          ++created;
          ++inGroup;
        } else {
          report.notes.push_back(where + ": no free sea cell on the map for a unit of class " + std::to_string(cls) +
                                 "; not created");
        }
      }
    }
  }
  if (computer)
    gs.Br_PC_BROD = static_cast<std::uint8_t>(created);
  else
    gs.BrBROD = static_cast<std::uint8_t>(created);
}

// Lists each computer unit in its group's roster and puts the group in the entry zone of the enemy
// nation. It appends to the rosters, so they must be empty before. scatterGroups and guardPorts
// find ships only through these rosters and must run later.
void fillSetupGroupRosters(GameState& gs) {
  const int entry = entryZoneOf(gs, gs.EnemyNation);
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n) {
    const game::UnitRecord& u = gs.unit(n);
    if (game::isPortArtillery(u.TIP) || u.GRUPA < 1 || u.GRUPA > game::kGroupCount) continue;
    game::Group& g = gs.groups[u.GRUPA];
    if (g.BrBRODOVA_U_GR >= 4) continue;  // the creation keeps groups to four
    g.BRODOVI[g.BrBRODOVA_U_GR] = static_cast<std::uint16_t>(n);
    ++g.BrBRODOVA_U_GR;
    g.ZONA_GRUPE = static_cast<std::uint8_t>(entry);
    g.PrevZone = static_cast<std::uint8_t>(entry);
  }
}

// --- Fixed positions ----------------------------------------------------------

void placeFixedPositions(GameState& gs, SetupReport& report) {
  const auto& triples = gs.scenario.FixedPositions;
  if (triples[0].Column == 0) return;
  const int heading = gs.scenario.FixedHeading & 7;
  std::array<bool, 101> taken{};
  for (std::size_t t = 0; t < triples.size(); ++t) {
    const game::FixedPosition& fp = triples[t];
    if (fp.Column == 0) continue;
    const std::string what = "fixed position " + std::to_string(t + 1);
    int x = fp.Column;
    const int y = fp.Row;
    if (gs.onMap(x, y) && game::isUnitValue(gs.cell(x, y))) ++x;

    // Only ships: a plane stays off the map until it is based, so a record
    // naming a plane class finds no ship.
    int ship = 0;
    for (int i = 1; i <= gs.BrBROD && !game::isPlane(fp.Class); ++i) {
      if (!taken[static_cast<std::size_t>(i)] && gs.unit(game::kPlayerBase + i).TIP == fp.Class) {
        ship = game::kPlayerBase + i;
        taken[static_cast<std::size_t>(i)] = true;
        break;
      }
    }
    if (ship == 0) {
      report.dataErrors.push_back(what + ": no player ship of class " + std::to_string(fp.Class));
      continue;
    }
    // The ship's own cells are free to it.
    liftFromCells(gs, ship);
    const bool twoCell = game::isTwoCell(gs.unit(ship).TIP);
    const int sx = x - game::headingDx(heading), sy = y - game::headingDy(heading);
    const bool fits = freeCell(gs, x, y) && (!twoCell || freeCell(gs, sx, sy));
    game::UnitRecord& u = gs.unit(ship);
    if (!fits) {
      // Back onto the cells it came from.
      if (u.X != 0) {
        gs.cell(u.X, u.Y) = static_cast<std::uint16_t>(ship);
        if (twoCell) {
          const game::UnitRecord& s = gs.unit(ship + game::kSecondCellOffset);
          gs.cell(s.X, s.Y) = static_cast<std::uint16_t>(ship + game::kSecondCellOffset);
        }
      }
      report.dataErrors.push_back(what + ": cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                  ") is land, taken or off the map for " + unitText(ship) +
                                  "; it stays where it entered");
      continue;
    }
    putOnCell(gs, ship, x, y, heading);
    if (twoCell) putOnCell(gs, ship + game::kSecondCellOffset, sx, sy, heading);
  }
}

// --- Scattered groups ---------------------------------------------------------

bool inScatterFamily(int code, int cls) {
  if (code == 0) return false;
  if (code == 210) return cls >= 10 && cls <= 49;
  if (code >= 101 && code <= 200) return cls >= code - 100 && cls <= code - 91;
  return cls == code;
}

namespace {

// Draws a cell near (cx, cy) the way "an offset below B with a random sign"
// falls, each way: offset 0 comes up with either sign, so it weighs double.
// Only cells that fit are weighed, so the draw needs no repeats.
bool drawScatterCell(GameState& gs, int cx, int cy, int b, bool twoCell, int& outX, int& outY) {
  struct Candidate {
    int x, y, weight;
  };
  std::vector<Candidate> list;
  int total = 0;
  for (int dx = -(b - 1); dx <= b - 1; ++dx) {
    for (int dy = -(b - 1); dy <= b - 1; ++dy) {
      const int x = cx + dx, y = cy + dy;
      if (x < 1 || x > gs.MapW - 1 || y < 1 || y > gs.MapH - 1) continue;
      if (!freeCell(gs, x, y)) continue;
      // A two-cell ship also needs the cell above, so row 1 is out for it.
      if (twoCell && (y < 2 || !freeCell(gs, x, y - 1))) continue;
      // With b = 5 an offset below 5 and a sign make ten equal cases on each axis. Offset 0 is two
      // of them, so the centre cell weighs 4, the others on its row or column 2 and the rest 1,
      // which adds up to 100 when all cells are free.
      const int w = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
      list.push_back({x, y, w});
      total += w;
    }
  }
  if (total == 0) return false;
  int r = gs.rng.below(total);
  // Walks the weights until the draw falls inside one. With weights 1, 2, 1 and a draw of 2, the
  // first takes 1 off and the second cell is chosen.
  for (const Candidate& c : list) {
    if (r < c.weight) {
      outX = c.x;
      outY = c.y;
      return true;
    }
    r -= c.weight;
  }
  return false;
}

}  // namespace

void scatterGroups(GameState& gs, SetupReport& report) {
  const int f1 = gs.scenario.ScatterFamily1, f2 = gs.scenario.ScatterFamily2;
  if ((f1 == 0 && f2 == 0) || gs.BrGRUPA == 0) return;
  if (gs.NO_ZONA == 0) {
    report.notes.push_back("the map has no AI zones; scattered groups stay in their entry zone");
    return;
  }
  const int lastZone = std::min(4 + gs.NO_ZONA, game::kZoneCount);
  auto qualifies = [&](const game::Group& g) {
    if (!inEntryZone(g) || g.BrBRODOVA_U_GR == 0) return false;
    const int c = firstShipClass(gs, g);
    return !game::isPlane(c) && (inScatterFamily(f1, c) || inScatterFamily(f2, c));
  };

  int z = 0;
  for (int zone = 5; zone <= lastZone; ++zone)
    if (gs.zones[static_cast<std::size_t>(zone)].Size > 6) ++z;
  if (gs.NO_ZONA == 1 || z < 1) z = 1;
  int groups = 0;
  for (int g = 1; g <= game::kGroupCount; ++g)
    if (qualifies(gs.groups[static_cast<std::size_t>(g)])) ++groups;
  int cap = std::max(1, groups / z);
  std::array<int, game::kZoneCount + 1> received{};
  int total = 0;
  const int b = gs.NO_ZONA == 1 ? 6 : 5;

  for (int g = 1; g <= game::kGroupCount; ++g) {
    game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
    if (!qualifies(grp)) continue;
    int zone = 5;
    if (gs.NO_ZONA != 1) {
      // Port zones never, and no zone beyond its share until all have it.
      std::vector<int> choices;
      for (int c = 5; c <= lastZone; ++c)
        if (gs.zones[static_cast<std::size_t>(c)].Size != 6 && received[static_cast<std::size_t>(c)] < cap)
          choices.push_back(c);
      if (choices.empty()) {
        report.notes.push_back("group " + std::to_string(g) +
                               ": every AI zone is a port zone; it stays in its entry zone");
        continue;
      }
      zone = choices[static_cast<std::size_t>(gs.rng.below(static_cast<int>(choices.size())))];
      ++received[static_cast<std::size_t>(zone)];
      if (++total == z * cap) ++cap;
    }
    grp.ZONA_GRUPE = static_cast<std::uint8_t>(zone);
    grp.PrevZone = static_cast<std::uint8_t>(zone);
    grp.T = 0;
    const game::Zone& zn = gs.zones[static_cast<std::size_t>(zone)];
    const int cx = zn.X0 + zn.Size / 2, cy = zn.Y0 + zn.Size / 2;
    for (int s = 0; s < grp.BrBRODOVA_U_GR; ++s) {
      const int n = grp.BRODOVI[static_cast<std::size_t>(s)];
      game::UnitRecord& u = gs.unit(n);
      // A plane of the group is based at a port later; moved to sea now it
      // would leave its cell behind.
      if (game::isPlane(u.TIP)) continue;
      int x = 0, y = 0;
      if (!drawScatterCell(gs, cx, cy, b, game::isTwoCell(u.TIP), x, y)) {
        report.notes.push_back(unitText(n) + ": no free sea near the centre of zone " + std::to_string(zone) +
                               "; it stays where it entered");
        continue;
      }
      moveShipTo(gs, n, x, y, 2);
      u.ZONA = static_cast<std::uint8_t>(zone);
      u.STANJE = game::SeekSector;
    }
  }
}

// --- Port guards --------------------------------------------------------------

void guardPorts(GameState& gs, SetupReport& report) {
  const int type1 = gs.scenario.Objective1.Type;
  const bool portObjective = type1 == game::ObjectiveConquerPorts || type1 == game::ObjectiveDefendPorts;
  if (!portObjective && gs.scenario.DefendPorts == 0) return;

  auto mayGuard = [&](const game::Group& g) {
    if (g.BrBRODOVA_U_GR == 0 || !inEntryZone(g)) return false;
    if (g.ZONA_GRUPE != 0 && gs.zones[g.ZONA_GRUPE].LUKA_ZONE != 0) return false;
    const int first = firstShipClass(gs, g);
    if (game::isSubmarine(first) || game::isPlane(first)) return false;
    for (int s = 0; s < g.BrBRODOVA_U_GR; ++s)
      if (game::isTransporter(gs.unit(g.BRODOVI[static_cast<std::size_t>(s)]).TIP)) return false;
    return true;
  };

  for (int p = 1; p <= gs.portCount(); ++p) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(p)];
    if (port.Owner != game::ComputerSide) continue;
    if (portObjective && port.Kind != 1) continue;
    const int zoneNumber = port.LUKA_ZONE;
    if (zoneNumber < 1 || zoneNumber > game::kZoneCount || gs.zones[static_cast<std::size_t>(zoneNumber)].X0 == 0)
      continue;
    std::vector<int> choices;
    for (int g = 1; g <= gs.BrGRUPA && g <= game::kGroupCount; ++g)
      if (mayGuard(gs.groups[static_cast<std::size_t>(g)])) choices.push_back(g);
    if (choices.empty()) {
      report.notes.push_back("port " + std::to_string(p) + ": no group may guard it; it stays unguarded");
      continue;
    }
    const int g = choices[static_cast<std::size_t>(gs.rng.below(static_cast<int>(choices.size())))];
    game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
    grp.ZONA_GRUPE = static_cast<std::uint8_t>(zoneNumber);
    grp.PrevZone = static_cast<std::uint8_t>(zoneNumber);
    grp.T = 0;

    const game::Zone& zn = gs.zones[static_cast<std::size_t>(zoneNumber)];
    // Where each ship starts its search and which way it moves; the fourth
    // ship takes the remaining corner of the square.
    const int starts[4][3] = {
        {zn.X0 + 1, zn.Y0 + 1, 1}, {zn.X0 + 4, zn.Y0 + 1, -1}, {zn.X0 + 1, zn.Y0 + 4, 1}, {zn.X0 + 4, zn.Y0 + 4, -1}};
    for (int s = 0; s < grp.BrBRODOVA_U_GR; ++s) {
      const int n = grp.BRODOVI[static_cast<std::size_t>(s)];
      game::UnitRecord& u = gs.unit(n);
      if (game::isPlane(u.TIP)) continue;  // based at a port later
      const int y = starts[s][1], step = starts[s][2];
      const bool needsRowAbove = u.TIP > 46;
      int found = 0;
      // The search runs along the row to the map edge.
      for (int x = starts[s][0]; x >= 1 && x <= gs.MapW; x += step) {
        if (freeCell(gs, x, y) && (!needsRowAbove || freeCell(gs, x, y - 1))) {
          found = x;
          break;
        }
      }
      if (found == 0) {
        report.notes.push_back(unitText(n) + ": no free sea along row " + std::to_string(y) + " of zone " +
                               std::to_string(zoneNumber) + "; it stays where it entered");
        continue;
      }
      moveShipTo(gs, n, found, y, 2);
      u.ZONA = static_cast<std::uint8_t>(zoneNumber);
      u.STANJE = type1 == game::ObjectiveConquerPorts ? game::ToPort : game::SeekSector;
    }
  }
}

// --- Plane bases --------------------------------------------------------------

namespace {

bool hasFreeLandNear(const GameState& gs, int x, int y, int d) {
  for (int cx = x - d; cx <= x + d; ++cx)
    for (int cy = y - d; cy <= y + d; ++cy)
      if (gs.onMap(cx, cy) && !game::isUnitValue(gs.cell(cx, cy)) && gs.cell(cx, cy) != 0 &&
          game::isLandCode(gs.cell(cx, cy)))
        return true;
  return false;
}

void baseSide(GameState& gs, int firstNumber, int count, int side, SetupReport& report) {
  int owned = 0;
  for (int p = 1; p <= gs.portCount(); ++p)
    if (gs.ports[static_cast<std::size_t>(p)].Owner == side) ++owned;
  int k = 0;
  for (int n = firstNumber; n < firstNumber + count; ++n) {
    game::UnitRecord& u = gs.unit(n);
    if (!u.ALIVE || !game::isPlane(u.TIP)) continue;
    ++k;
    auto planeBasedAt = [&](int p) {
      for (int m = firstNumber; m < firstNumber + count; ++m) {
        const game::UnitRecord& o = gs.unit(m);
        if (m != n && o.ALIVE && game::isPlane(o.TIP) && o.ZONA == p) return true;
      }
      return false;
    };
    // While the side has a port for every plane so far, each goes to a port
    // of its own; a port with no free land near it is never chosen.
    std::vector<int> choices, anyPort;
    for (int p = 1; p <= gs.portCount(); ++p) {
      const game::Port& port = gs.ports[static_cast<std::size_t>(p)];
      if (port.Owner != side || !hasFreeLandNear(gs, port.X, port.Y, 3)) continue;
      anyPort.push_back(p);
      if (owned < k || !planeBasedAt(p)) choices.push_back(p);
    }
    // The only free ports have no land left: share a port that has.
    if (choices.empty()) choices = anyPort;
    if (choices.empty()) {
      report.notes.push_back(unitText(n) +
                             ": no own port with free land within 3 cells; the plane stays unbased off the map");
      continue;
    }
    const int p = choices[static_cast<std::size_t>(gs.rng.below(static_cast<int>(choices.size())))];
    const game::Port& port = gs.ports[static_cast<std::size_t>(p)];
    const Cell c = FindLandNear(gs, port.X, port.Y, 3);
    if (c.x == 0) continue;  // cannot happen: the port was chosen for its free land
    u.ZONA = static_cast<std::uint8_t>(p);
    putOnCell(gs, n, c.x, c.y, 6);
  }
}

}  // namespace

void basePlanes(GameState& gs, SetupReport& report) {
  baseSide(gs, game::kPlayerBase + 1, gs.BrBROD, game::PlayerSide, report);
  baseSide(gs, game::kComputerBase + 1, gs.Br_PC_BROD, game::ComputerSide, report);
}

// --- Ship names ---------------------------------------------------------------

void nameSpecialShips(GameState& gs) {
  auto give = [&](int cls, const game::PString<15>& name) {
    if (cls == 0) return;
    const bool computer = cls > 100;
    const int wanted = computer ? cls - 100 : cls;
    const int first = computer ? game::kComputerBase + 1 : game::kPlayerBase + 1;
    const int count = computer ? gs.Br_PC_BROD : gs.BrBROD;
    for (int n = first; n < first + count; ++n) {
      if (gs.unit(n).TIP == wanted) {
        gs.unit(n).IME = name;
        return;
      }
    }
  };
  give(gs.scenario.ShipClass1, gs.scenario.ShipName1);
  give(gs.scenario.ShipClass2, gs.scenario.ShipName2);
}

// --- Garrisons ----------------------------------------------------------------

Cell FindLandNear(GameState& gs, int x, int y, int d) {
  constexpr std::size_t kMaxCandidates = 121;
  std::vector<Cell> list;
  for (int r = 1; r <= d && list.size() < kMaxCandidates; ++r)
    for (int cx = x - r; cx <= x + r && list.size() < kMaxCandidates; ++cx)
      for (int cy = y - r; cy <= y + r && list.size() < kMaxCandidates; ++cy) {
        if (!gs.onMap(cx, cy)) continue;
        const std::uint16_t v = gs.cell(cx, cy);
        if (game::isUnitValue(v) || v == 0 || !game::isLandCode(v)) continue;
        list.push_back({cx, cy});
      }
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(gs.rng.below(static_cast<int>(list.size())))];
}

// Adds batteries at the computer's ports, numbered after its ships. It therefore has to run when
// Br_PC_BROD is final for the forces; the count is raised only after the loop, which is why n adds
// created.
void PlaceGarrisons(GameState& gs, int strength, int kinds, SetupReport* report) {
  if (strength == 0 || gs.portCount() == 0) return;
  kinds = std::clamp(kinds, 1, 3);
  int created = 0;
  int dropped = 0;
  for (int p = 1; p <= gs.portCount(); ++p) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(p)];
    if (port.Owner != game::ComputerSide) continue;
    // Whole hundreds are certain batteries and the rest is a chance for one more: strength 250
    // gives two, and a third when the draw is 50 or less.
    int batteries = strength / 100;
    if (gs.rng.below(101) <= strength % 100) ++batteries;
    for (int b = 0; b < batteries; ++b) {
      // kinds was clamped to 1 to 3, so the class is 100, 103 or 106 at most.
      const int cls = 100 + 3 * gs.rng.below(kinds);
      const int n = game::kComputerBase + gs.Br_PC_BROD + created + 1;
      const Cell c = FindLandNear(gs, port.X, port.Y, 3);
      // No land left near the port: the battery is left out without a message and its number goes
      // to the next one.
      if (c.x == 0) continue;
      // Numbers above 60300 are the computer ships' second cells.
      if (n > game::kComputerBase + game::kMaxComputerUnits) {
        ++dropped;
        continue;
      }
      CreateUnitAt(gs, n, cls, c.x, c.y);
      ++created;
    }
  }
  gs.Br_PC_BROD = static_cast<std::uint8_t>(gs.Br_PC_BROD + created);
  if (dropped > 0 && report != nullptr)
    report->dataErrors.push_back(std::to_string(dropped) +
                                 " port batteries not created: the computer has no unit numbers left beyond 100 units");
}

// --- The whole setup ------------------------------------------------------------

SetupReport SetupForces(GameState& gs) {
  SetupReport report;
  if (gs.TIP_IGRE < game::DeathMatch || gs.TIP_IGRE > game::Campaign) return report;
  game::PrepareMapLayers(gs);
  game::MapLoad load = game::LoadMap(gs, gs.BB_MAPE);
  if (!load.ok) report.dataErrors.push_back("map " + std::to_string(gs.BB_MAPE) + ": " + load.problem);

  const int key = gs.scenario.Key;
  game::ForcesBlock player = game::ReadForces(gs, key, 0);
  if (!player.found)
    report.notes.push_back("forces file has no block " + std::to_string(key) + "; the player has no units");
  createSideForces(gs, player, 0, report);
  game::ForcesBlock computer = game::ReadForces(gs, key, 1);
  if (!computer.found)
    report.notes.push_back("forces file has no block " + std::to_string(key + 1) + "; the computer has no units");
  createSideForces(gs, computer, 1, report);

  fillSetupGroupRosters(gs);
  placeFixedPositions(gs, report);
  scatterGroups(gs, report);
  guardPorts(gs, report);
  basePlanes(gs, report);
  nameSpecialShips(gs);
  return report;
}

// Prepares the mission chosen in gs. In a campaign the scenario is looked up by its key, and the
// map, nations and points come from it, so ReadScenario has to run before they are copied.
SetupReport SetupMission(GameState& gs) {
  SetupReport report;
  gs.SetupDone = 1;
  const bool campaign = gs.TIP_IGRE == game::Campaign;
  if (campaign) gs.BR_SCEN = static_cast<std::uint8_t>(game::FindScenarioByKey(gs, gs.IDX_SCEN));
  game::ReadScenario(gs, gs.BR_SCEN);
  if (campaign) {
    gs.BB_MAPE = gs.scenario.MapNumber;
    gs.PlayerNation = gs.scenario.PlayerNation;
    gs.EnemyNation = gs.scenario.EnemyNation;
    gs.PARE_JA = gs.scenario.PlayerPP + gs.campaign.CampaignPP;
    game::PrepareMapLayers(gs);
    game::LoadMap(gs, gs.BB_MAPE);
  }
  // Column 0 of the first unit means no forces stand on the map yet. If they do, they are kept and
  // only the garrisons are added.
  if (gs.unit(game::kFirstUnit).X == 0) report.append(SetupForces(gs));
  PlaceGarrisons(gs, gs.scenario.GarrisonStrength, gs.scenario.GarrisonKinds, &report);
  return report;
}

}  // namespace setup
