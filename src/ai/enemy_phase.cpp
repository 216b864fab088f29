#include "ai/enemy_phase.h"

#include <algorithm>

#include "ai/groups.h"
#include "ai/tables.h"
#include "engine/enemy_phase.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace ai {

namespace {

using game::GameState;

// The unit's target (a lane end, a zone's centre, a port) as its destination.
Cell target(const game::UnitRecord& u) { return {u.X3, u.Y3}; }
// The destination the unit already has: a holding unit and port artillery keep it.
Cell heldDestination(const game::UnitRecord& u) { return {u.X2, u.Y2}; }

}  // namespace

void runEnemyUnit(GameState& gs, int u, const SubmitFn& submit) {
  // Hunts first, over the slots listed when this unit's turn began; a slot
  // emptied by a kill is passed over.
  const int listed = std::min<int>(gs.AGONIC.count, game::kHuntSlots);
  for (int slot = 1; slot <= listed; ++slot) {
    const int t = gs.AGONIC.units[static_cast<std::size_t>(slot)];
    if (t != 0) Hunt(gs, t, submit);
  }
  game::UnitRecord& unit = gs.unit(u);
  if (unit.ACTED) return;

  if (game::isPlane(unit.TIP)) {
    // A plane left without a base at setup has no cell to strike from.
    if (unit.X != 0 && AirDestination(gs, u))
      perform(gs, submit, u, target(unit));
    else
      unit.ACTED = 1;  // nowhere to strike: it sits this turn out
    return;
  }

  const int g = unit.GRUPA;
  if (unit.STANJE < game::ToZone && ZoneChangeTest(gs, u)) {
    ChangeZone(gs, u);
    SendGroupToZone(gs, g);
  }

  if (unit.AICOUNT > 4 && unit.STANJE != game::SeekSector && unit.STANJE != game::ToPort && unit.STANJE != game::Hold) {
    AssignSector(gs, g);
    if (unit.STANJE == game::Hold) {
      // No sector free: the group goes on patrolling the one it has.
      if (game::Group* grp = groupAt(gs, g))
        for (std::uint16_t n : grp->BRODOVI)
          if (GameState::isUnitNumber(n)) {
            gs.unit(n).STANJE = game::Patrol;
            gs.unit(n).AICOUNT = 0;
          }
    } else {
      SendGroupToLanes(gs, g);
    }
  }

  switch (unit.STANJE) {
    case game::ToLane:
      perform(gs, submit, u, target(unit));
      LaneReachedTest(gs, u);
      break;
    case game::Patrol:
      PatrolStep(gs, u);
      perform(gs, submit, u, target(unit));
      break;
    case game::ToZone:
      perform(gs, submit, u, target(unit));
      ArrivalInZone(gs, u);
      break;
    case game::SeekSector:
      AssignSector(gs, g);
      if (unit.STANJE != game::Hold) {
        SendGroupToLanes(gs, g);
        perform(gs, submit, u, target(unit));
      } else {
        perform(gs, submit, u, heldDestination(unit));
      }
      break;
    case game::ToPort: {
      const int p = portOfZone(gs, unit.ZONA);
      if (p != 0) {
        unit.X3 = gs.ports[static_cast<std::size_t>(p)].X;
        unit.Y3 = gs.ports[static_cast<std::size_t>(p)].Y;
        perform(gs, submit, u, target(unit));
      } else {
        // A zone without a port gives nothing to steer for: hold the cell and
        // scan (a destination of 0, 0 would steer towards the map's corner).
        perform(gs, submit, u, {unit.X, unit.Y});
      }
      break;
    }
    default:
      break;  // waiting in its entry zone, or left holding: no action
  }
}

void EnemyPhase(GameState& gs, const SubmitFn& submit) {
  engine::beginEnemyPhase(gs);
  const int last = lastEnemyUnit(gs);
  for (int u = firstEnemyUnit(); u <= last; ++u) {
    const game::UnitRecord& unit = gs.unit(u);
    if (unit.ALIVE && !unit.ACTED && game::isPortArtillery(unit.TIP)) perform(gs, submit, u, heldDestination(unit));
  }
  for (int u = firstEnemyUnit(); u <= last; ++u) {
    const game::UnitRecord& unit = gs.unit(u);
    if (unit.ALIVE && !unit.ACTED && unit.STANJE == game::Hold) perform(gs, submit, u, heldDestination(unit));
  }
  for (int u = firstEnemyUnit(); u <= last; ++u) {
    const game::UnitRecord& unit = gs.unit(u);
    if (unit.ALIVE && !unit.ACTED) runEnemyUnit(gs, u, submit);
  }
  PortAttack(gs);
  PortAttack(gs);
  engine::reloadEnemyFire(gs);
  for (int g = 1; g <= lastGroup(gs); ++g) {
    ++gs.groups[static_cast<std::size_t>(g)].T;
    ++gs.groups[static_cast<std::size_t>(g)].T_U_ZONI;
  }
  engine::endEnemyPhase(gs);
}

}  // namespace ai
