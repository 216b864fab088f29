#include "ai/port_rules.h"

#include <cstdlib>

#include "ai/tables.h"
#include "engine/awards.h"
#include "engine/movement.h"
#include "engine/turn_cycle.h"
#include "engine/turn_report.h"
#include "engine/victory.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace ai {

namespace {

using game::GameState;

bool portObjective(const GameState& gs) {
  const int t = gs.scenario.Objective1.Type;
  return t == game::ObjectiveConquerPorts || t == game::ObjectiveDefendPorts;
}

// The first group standing in the port's zone (a port without a zone has none).
game::Group* groupOfPortZone(GameState& gs, int k) {
  const int zone = gs.ports[static_cast<std::size_t>(k)].LUKA_ZONE;
  if (zone == 0) return nullptr;
  for (int g = 1; g <= lastGroup(gs); ++g)
    if (gs.groups[static_cast<std::size_t>(g)].ZONA_GRUPE == zone) return &gs.groups[static_cast<std::size_t>(g)];
  return nullptr;
}

void takeOffMap(GameState& gs, int n) {
  game::UnitRecord& u = gs.unit(n);
  if (u.X == 0) {
    u.ALIVE = 0;
    return;
  }
  const int x = u.X, y = u.Y;
  u.VID = 0;
  engine::liftUnit(gs, n);
  engine::redrawCell(gs, x, y);
  u.X = 0;
  u.Y = 0;
  u.ALIVE = 0;
  gs.fe().paintMinimapCell(x, y, 0, 0);
}

}  // namespace

void CaptureAfterMove(GameState& gs, int u, int o) {
  auto once = [&](int n) {
    if (CaptureTest(gs, n, o) && o == kTakesComputerPorts && gs.scenario.Objective1.Type == game::ObjectiveConquerPorts) engine::MissionCheck(gs);
  };
  once(u);
  if (game::isTwoCell(gs.unit(u).TIP) && u + game::kSecondCellOffset <= game::kLastUnit) once(u + game::kSecondCellOffset);
}

bool CaptureTest(GameState& gs, int u, int o) {
  const game::UnitRecord& unit = gs.unit(u);
  const int cls = unit.TIP;
  if ((cls >= 1 && cls <= 19) || (cls >= 80 && cls <= 99)) return false;
  bool took = false;
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(k)];
    if (port.Owner != o || port.X != unit.X || port.Y != unit.Y || unit.X == 0) continue;
    if (o == kTakesPlayerPorts) {
      TakePort(gs, k);
      took = true;
      if (portObjective(gs)) GuardPort(gs, k, u);
    } else {
      const int v = gs.cell(port.X, port.Y);
      if (GameState::isUnitNumber(v) && game::isTransporter(gs.unit(v).TIP)) continue;
      TakePort(gs, k);
      took = true;
      if (port.Kind == 1 && portObjective(gs)) RetakePort(gs, k);
    }
  }
  return took;
}

void TakePort(GameState& gs, int k) {
  game::Port& port = gs.ports[static_cast<std::size_t>(k)];
  // The port's code lies under the unit (or units) standing on it.
  std::uint16_t& code = engine::terrainSlot(gs, port.X, port.Y);
  int c = code;
  int report = 0;
  if (port.Owner == game::PlayerSide) {
    c += 100;
    port.Owner = game::ComputerSide;
    report = k + engine::kReportPortLost;
  } else if (port.Owner == game::ComputerSide) {
    if (port.Awarded == 0) engine::Award(gs, port.Kind == 1 ? engine::kAwardMajorPort : engine::kAwardPort, 0);
    c -= 100;
    port.Owner = game::PlayerSide;
    port.Awarded = 1;
    report = k + engine::kReportPortLiberated;
  } else {
    return;
  }
  code = static_cast<std::uint16_t>(c);
  engine::redrawCell(gs, port.X, port.Y);
  engine::ShowReport(gs, report);
}

void GuardPort(GameState& gs, int k, int u) {
  game::Group* grp = groupOfPortZone(gs, k);
  if (!grp) return;
  // The whole group is set first and the guard after it; the other way round, a guard from this
  // group would lose its Hold again.
  for (std::uint16_t n : grp->BRODOVI)
    if (GameState::isUnitNumber(n)) gs.unit(n).STANJE = game::SeekSector;
  // When the stern took the port, the ship itself becomes the guard.
  gs.unit(engine::shipOf(u)).STANJE = game::Hold;
}

void RetakePort(GameState& gs, int k) {
  game::Group* grp = groupOfPortZone(gs, k);
  if (!grp || grp->BrBRODOVA_U_GR == 0) return;
  bool anyAlive = false;
  for (std::uint16_t n : grp->BRODOVI)
    if (GameState::isUnitNumber(n) && gs.unit(n).ALIVE) anyAlive = true;
  if (!anyAlive) return;
  for (std::uint16_t n : grp->BRODOVI) {
    if (!GameState::isUnitNumber(n)) continue;
    game::UnitRecord& s = gs.unit(n);
    // Ships already holding stay at their posts while the others turn back.
    if (s.ALIVE && s.STANJE != game::Hold) s.STANJE = game::ToPort;
  }
}

void EarlyGuardTest(GameState& gs, int u) {
  const game::UnitRecord& unit = gs.unit(u);
  int found = 0;
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(k)];
    // There is no break, so if a zone has several ports of Kind 1, the last one counts.
    if (port.Kind == 1 && port.LUKA_ZONE == unit.ZONA) found = k;
  }
  if (found == 0) return;
  const game::Port& port = gs.ports[static_cast<std::size_t>(found)];
  if (unit.X == port.X && unit.Y == port.Y && portObjective(gs)) GuardPort(gs, found, u);
}

bool AirBaseTest(GameState& gs, int x, int y, int o) {
  for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + gs.BrBROD && n <= game::kLastUnit; ++n) {
    const game::UnitRecord& u = gs.unit(n);
    if (u.ALIVE && u.ACTED && game::isPlane(u.TIP) && u.X3 == x && u.Y3 == y) {
      gs.fe().showMessageBox(kAirBaseTakenMessage);
      return false;
    }
  }
  if (!GameState::inGrid(x, y)) return false;
  if (gs.cell(x, y) >= 60000) return false;
  if (!isLand(gs, x, y)) return false;
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(k)];
    if (port.Owner == o && std::abs(port.X - x) <= 3 && std::abs(port.Y - y) <= 3) return true;
  }
  return false;
}

bool ConvoyArrivalTest(const GameState& gs, int u) {
  const game::Objective& o = gs.scenario.Objective1;
  if (!game::IsPlayerUnit(u) || gs.unit(u).TIP != o.Class) return false;
  if (o.Port < 1 || o.Port > gs.portCount() || o.Port > game::kMaxPorts) return false;
  const game::Port& port = gs.ports[o.Port];
  const game::UnitRecord& unit = gs.unit(u);
  return unit.X != 0 && unit.X == port.X && unit.Y == port.Y;
}

void ConvoyArrival(GameState& gs, int u) {
  game::UnitRecord& unit = gs.unit(u);
  engine::Award(gs, engine::kAwardConvoy, unit.TIP);
  ++gs.scenario.Objective1.Escorted;
  if (gs.GMARKobj == u) engine::Deselect(gs);
  unit.SELECTED = 0;
  const bool twoCell = game::isTwoCell(unit.TIP);
  if (twoCell && engine::isDiagonal(unit.HEADING)) engine::RemoveHullHalves(gs, u);
  takeOffMap(gs, u);
  if (twoCell && u + game::kSecondCellOffset <= game::kLastUnit) takeOffMap(gs, u + game::kSecondCellOffset);
}

}  // namespace ai
