#include "engine/port_rules.h"

#include <cstdlib>

#include "engine/enemy_phase.h"
#include "engine/awards.h"
#include "engine/movement.h"
#include "engine/turn_cycle.h"
#include "engine/turn_report.h"
#include "engine/victory.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace engine {

namespace {

using game::GameState;

// An arrived convoy ship leaves the map and the minimap.
void takeOffMap(GameState& gs, int n) {
  const auto [x, y] = removeFromMap(gs, n);
  // An x of 0 stands for a unit that is off the map, so there is no minimap cell to paint.
  if (x != 0) gs.fe().paintMinimapCell(x, y, 0, 0);
}

}  // namespace

void CaptureAfterMove(GameState& gs, int u, int o) {
  auto once = [&](int n) {
    if (CaptureTest(gs, n, o) && o == kTakesComputerPorts && gs.scenario.Objective1.Type == game::ObjectiveConquerPorts)
      MissionCheck(gs);
  };
  once(u);
  if (game::isTwoCell(gs.unit(u).TIP) && u + game::kSecondCellOffset <= game::kLastUnit)
    once(u + game::kSecondCellOffset);
}

bool CaptureTest(GameState& gs, int u, int o) {
  const game::UnitRecord& unit = gs.unit(u);
  const int cls = unit.TIP;
  if ((cls >= 1 && cls <= 19) || (cls >= 80 && cls <= 99)) return false;
  bool took = false;
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(k)];
    // X is 0 for a unit off the map, which must not match a port record whose position is also
    // zero.
    if (port.Owner != o || port.X != unit.X || port.Y != unit.Y || unit.X == 0) continue;
    if (o == kTakesComputerPorts) {
      const int v = gs.cell(port.X, port.Y);
      // What counts here is the unit the map shows on the port, not u: a transporter there keeps a
      // computer port from being taken.
      if (GameState::isUnitNumber(v) && game::isTransporter(gs.unit(v).TIP)) continue;
    }
    TakePort(gs, k);
    took = true;
    // Told after TakePort, so the opponent already sees the new owner.
    opponent(gs).portTaken(gs, k, u, o == kTakesComputerPorts);
  }
  return took;
}

void TakePort(GameState& gs, int k) {
  game::Port& port = gs.ports[static_cast<std::size_t>(k)];
  // The port's code lies under the unit (or units) standing on it.
  std::uint16_t& code = terrainSlot(gs, port.X, port.Y);
  int c = code;
  int report = 0;
  if (port.Owner == game::PlayerSide) {
    // The hundreds digit carries the owner's picture: 312 becomes 412 when the port is lost and
    // 312 again when it is won back, with the lower two digits untouched.
    c += 100;
    port.Owner = game::ComputerSide;
    report = k + kReportPortLost;
  } else if (port.Owner == game::ComputerSide) {
    // Awarded is tested before it is set below, so a port lost and retaken brings no second award.
    if (port.Awarded == 0) Award(gs, port.Kind == 1 ? kAwardMajorPort : kAwardPort, 0);
    c -= 100;
    port.Owner = game::PlayerSide;
    port.Awarded = 1;
    report = k + kReportPortLiberated;
  } else {
    return;
  }
  code = static_cast<std::uint16_t>(c);
  redrawCell(gs, port.X, port.Y);
  ShowReport(gs, report);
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
  if (game::isUnitValue(gs.cell(x, y))) return false;
  if (!game::isLandCode(game::TerrainAt(gs, x, y))) return false;
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(k)];
    if (port.Owner == o && std::abs(port.X - x) <= 3 && std::abs(port.Y - y) <= 3) return true;
  }
  return false;
}

bool ConvoyArrivalTest(const GameState& gs, int u) {
  const game::Objective& o = gs.scenario.Objective1;
  if (!game::IsPlayerUnit(u) || gs.unit(u).TIP != o.Class) return false;
  // Port numbers start at 1; the range is checked before the number is used as an index.
  if (o.Port < 1 || o.Port > gs.portCount() || o.Port > game::kMaxPorts) return false;
  const game::Port& port = gs.ports[o.Port];
  const game::UnitRecord& unit = gs.unit(u);
  return unit.X != 0 && unit.X == port.X && unit.Y == port.Y;
}

// Each call adds one to Escorted, so it must run once per ship. The selection is dropped while the
// ship is still on the map.
void ConvoyArrival(GameState& gs, int u) {
  game::UnitRecord& unit = gs.unit(u);
  Award(gs, kAwardConvoy, unit.TIP);
  ++gs.scenario.Objective1.Escorted;
  if (gs.GMARKobj == u) Deselect(gs);
  unit.SELECTED = 0;
  const bool twoCell = game::isTwoCell(unit.TIP);
  if (twoCell && isDiagonal(unit.HEADING)) RemoveHullHalves(gs, u);
  takeOffMap(gs, u);
  if (twoCell && u + game::kSecondCellOffset <= game::kLastUnit) takeOffMap(gs, u + game::kSecondCellOffset);
}

}  // namespace engine
