#include "ai/port_reactions.h"

#include "ai/tables.h"
#include "game/game_state.h"

namespace ai {

using game::GameState;

namespace {

bool portObjective(const GameState& gs) {
  const int t = gs.scenario.Objective1.Type;
  return t == game::ObjectiveConquerPorts || t == game::ObjectiveDefendPorts;
}

// The first group standing in the port's zone. A port outside every zone
// (zone 0) is matched like any other: by the first group with zone 0.
game::Group* groupOfPortZone(GameState& gs, int k) {
  const int zone = gs.ports[static_cast<std::size_t>(k)].LUKA_ZONE;
  for (int g = 1; g <= lastGroup(gs); ++g)
    if (gs.groups[static_cast<std::size_t>(g)].ZONA_GRUPE == zone) return &gs.groups[static_cast<std::size_t>(g)];
  return nullptr;
}

}  // namespace

void GuardPort(GameState& gs, int k, int u) {
  game::Group* grp = groupOfPortZone(gs, k);
  if (!grp) return;
  for (std::uint16_t n : grp->BRODOVI)
    if (GameState::isUnitNumber(n)) gs.unit(n).STANJE = game::SeekSector;
  // The record that took the port holds: when that is a two-cell ship's stern,
  // only the stern's record is put on hold and the ship keeps its state.
  gs.unit(u).STANJE = game::Hold;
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
    if (s.ALIVE && s.STANJE != game::Hold) s.STANJE = game::ToPort;
  }
}

void EarlyGuardTest(GameState& gs, int u) {
  const game::UnitRecord& unit = gs.unit(u);
  int found = 0;
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& port = gs.ports[static_cast<std::size_t>(k)];
    if (port.Kind == 1 && port.LUKA_ZONE == unit.ZONA) found = k;
  }
  if (found == 0) return;
  const game::Port& port = gs.ports[static_cast<std::size_t>(found)];
  if (unit.X == port.X && unit.Y == port.Y && portObjective(gs)) GuardPort(gs, found, u);
}

void PortTaken(GameState& gs, int k, int u, bool byPlayer) {
  if (!portObjective(gs)) return;
  if (!byPlayer)
    GuardPort(gs, k, u);
  else if (gs.ports[static_cast<std::size_t>(k)].Kind == 1)
    RetakePort(gs, k);
}

}  // namespace ai
