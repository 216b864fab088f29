#include "engine/unit_action.h"

#include "engine/enemy_phase.h"
#include "engine/movement.h"
#include "engine/path.h"
#include "engine/port_rules.h"
#include "engine/radar.h"
#include "engine/reachable.h"
#include "engine/turn_cycle.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

namespace {
// Air units of the enemy strike without moving: a scan centred on the target
// cell the opponent chose, hidden from the player meanwhile.
void enemyAirStrike(GameState& gs, int n) {
  game::UnitRecord& u = gs.unit(n);
  // A person's side 2 sees its own plane strike: no hiding from side 1.
  const bool wasVisible = u.VID == 1 && !gs.side2Aims;
  if (wasVisible) {
    Wait(gs, 200);
    u.VID = 0;
    redrawCell(gs, u.X, u.Y);
    Wait(gs, 900);
  }
  Scan(gs, n, 1);
  if (gs.side2Aims && gs.G_MOD_IGRE == game::AwaitingFireTarget) {
    gs.action.unit = n;
    return;
  }
  if (wasVisible && u.ALIVE) {
    u.VID = 1;
    redrawCell(gs, u.X, u.Y);
  }
}

void finish(GameState& gs, int n, bool scanned);

void move(GameState& gs, int n, bool player) {
  game::UnitRecord& u = gs.unit(n);
  if (player && gs.G_MOD_GRUPNI == game::NoGroupPicked) ClearReachableShading(gs, n);
  const ReachableGrid grid = ReachableArea(gs, n, 1);
  const Cell dest = ChooseDestination(gs, n, grid);
  u.X2 = static_cast<std::uint8_t>(dest.x);
  u.Y2 = static_cast<std::uint8_t>(dest.y);
  Path path;
  // A 0 in either coordinate means that no destination was found; the unit then stays where it is.
  if (u.X2 * u.Y2 != 0) path = FindPath(gs, n, dest, grid);
  if (path.count == 0) return;
  if (player) gs.fe().playSound(u.TIP);
  if (n == gs.GMARKobj) gs.fe().showUnitData(n, true);
  const bool twoCell = game::isTwoCell(u.TIP);
  const bool air = game::isPlane(u.TIP);
  for (int i = 0; i < path.count; ++i) {
    const Step& st = path.steps[static_cast<std::size_t>(i)];
    // The bow's cell is noted before the step, because the stern moves into it: a bow going from
    // (5, 5) to (6, 5) brings the stern to (5, 5).
    const int fx = u.X, fy = u.Y;
    OneStep(gs, n, fx, fy, st.x, st.y, st.heading);
    if (twoCell) {
      const int s = n + game::kSecondCellOffset;
      const game::UnitRecord& stern = gs.unit(s);
      OneStep(gs, s, stern.X, stern.Y, fx, fy, st.heading);
    }
    if (player && !air && i + 1 < path.count) Wait(gs, 18);
  }
}
}  // namespace

void UnitAction(GameState& gs, int n) {
  if (n == 0 || !GameState::isUnitNumber(n)) return;
  game::UnitRecord& u = gs.unit(n);
  const bool player = isPlayerSide(n);
  const bool enemy = isEnemySide(n);
  u.ACTED = 1;
  gs.fe().setRepairEnabled(false);
  if (player) gs.fe().repaintUnitsToActStrip();
  if (enemy) gs.fe().clearHoveredUnit();

  if (player && game::isPlane(u.TIP)) {
    u.X3 = u.X;
    u.Y3 = u.Y;
  }
  if (enemy && game::isPlane(u.TIP)) {
    enemyAirStrike(gs, n);
    return;
  }

  if (u.X == u.X2 && u.Y == u.Y2)
    ClearReachableShading(gs, n);
  else if (!game::isPortArtillery(u.TIP) && u.STANJE != game::Hold)
    move(gs, n, player);

  const game::Objective& objective = gs.scenario.Objective1;
  const int cls = u.TIP;
  const bool neverScans = game::isTransporter(cls) || game::isAuxiliary(cls);
  const bool convoyHome = objective.Type == game::ObjectiveEscort && player && ConvoyArrivalTest(gs, n);
  const bool scanned = !neverScans && !convoyHome;
  if (scanned) Scan(gs, n, 1);
  if ((player || (enemy && gs.side2Aims)) && gs.G_MOD_IGRE == game::AwaitingFireTarget) {
    // The fire phase: Fire orders resume the action (FinishUnitAction).
    gs.action.unit = n;
    return;
  }
  finish(gs, n, scanned);
}

void FinishUnitAction(GameState& gs, int n) { finish(gs, n, true); }

namespace {
void finish(GameState& gs, int n, bool scanned) {
  game::UnitRecord& u = gs.unit(n);
  const bool player = isPlayerSide(n);
  const bool enemy = isEnemySide(n);
  const game::Objective& objective = gs.scenario.Objective1;
  if (player) {
    Wait(gs, 200);
    gs.fe().setRangeDisplay(false);
  }
  if (scanned && player && n < game::kReservedFirst - 1) gs.fe().drawRangeCircle(n);

  CaptureAfterMove(gs, n, player ? kTakesComputerPorts : kTakesPlayerPorts);
  if (enemy) opponent(gs).unitActed(gs, n);
  if (objective.Type == game::ObjectiveEscort && player && ConvoyArrivalTest(gs, n)) ConvoyArrival(gs, n);
  u.X2 = 0;
  u.Y2 = 0;

  UnitActed(gs, n);
}
}  // namespace

}  // namespace engine
