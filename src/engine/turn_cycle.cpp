#include "engine/turn_cycle.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/awards.h"
#include "engine/enemy_phase.h"
#include "engine/movement.h"
#include "engine/radar.h"
#include "engine/reachable.h"
#include "engine/turn_report.h"
#include "engine/victory.h"
#include "engine/view.h"
#include "engine/visibility.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;
using game::UnitRecord;

namespace {

// The last number in use on the player side, inclusive. It is worked out from BrBROD on each call,
// so loops that test against it follow a change in the count.
int lastPlayerUnit(const GameState& gs) { return game::kPlayerBase + gs.BrBROD; }

bool alive(const GameState& gs, int n) { return gs.unit(n).ALIVE != 0; }

void drawUnit(GameState& gs, int n) {
  const UnitRecord& u = gs.unit(n);
  if (u.X == 0) return;
  gs.fe().showUnitCell(n, u.X, u.Y);
}

// The chosen unit becomes the selected one and shows its range and data.
void takeSelection(GameState& gs, int n) {
  gs.GMARKobj = static_cast<std::uint16_t>(n);
  UnitRecord& u = gs.unit(n);
  u.SELECTED = 1;
  drawUnit(gs, n);
  UpdateRepairButton(gs, n);
  gs.fe().showUnitData(n, true);
  // A plane still in the deployment panel stands nowhere and has no range to shade.
  if (!u.ACTED && u.X != 0) ReachableArea(gs, n, 0);
}

// The player unit on cell (x, y) that may act next, or 0.
int candidateOnCell(const GameState& gs, int x, int y) {
  // The ring search asks for cells beyond the map edge too, so the grid test has to come before
  // the cell is read.
  if (!GameState::inGrid(x, y) || !inVisibleView(gs.view, x, y)) return 0;
  int v = gs.cell(x, y);
  if (v <= game::kPlayerBase || !game::IsPlayerUnit(v)) return 0;
  // The second cell of a two-cell ship holds the ship's number plus kSecondCellOffset. Taking the
  // offset off leads to the record whose ACTED flag counts for the whole ship.
  if (v > game::kPlayerBase + game::kSecondCellOffset) v -= game::kSecondCellOffset;
  const UnitRecord& u = gs.unit(v);
  return u.ALIVE && !u.ACTED ? v : 0;
}

// Square rings of growing size around (cx, cy): top row, bottom row, then the
// left and right columns without their corners.
int ringSearch(const GameState& gs, int cx, int cy) {
  // Ring 1 is the 8 neighbours: 3 cells above, 3 below, then 1 on each side. The centre itself is
  // not tested, and within a ring the upper row wins.
  for (int k = 1; k <= 10; ++k) {
    for (int row : {cy - k, cy + k})
      for (int x = cx - k; x <= cx + k; ++x)
        if (int n = candidateOnCell(gs, x, row)) return n;
    for (int col : {cx - k, cx + k})
      for (int y = cy - k + 1; y <= cy + k - 1; ++y)
        if (int n = candidateOnCell(gs, col, y)) return n;
  }
  return 0;
}

// The lowest unit number wins here, not the nearest unit. A margin of 0 means the view itself.
int firstToActWithin(const GameState& gs, int margin) {
  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs); ++n) {
    const UnitRecord& u = gs.unit(n);
    if (StillToAct(gs, n) && inWidenedView(gs.view, u.X, u.Y, margin)) return n;
  }
  return 0;
}

// A plane still waiting in the air deployment panel is not asked for an order:
// when no own port has free land left it never can take one, which would hold
// the player phase up for good.
int firstToAct(const GameState& gs) {
  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs); ++n)
    if (StillToAct(gs, n)) return n;
  return 0;
}

// With holdMs at 0 the banner stays up while the caller goes on, which is how "ENEMY PHASE"
// remains visible during the opponent's moves.
void banner(GameState& gs, const std::string& text, game::Colour bg, game::Colour fg, int holdMs) {
  gs.fe().showPhaseBanner(text, bg, fg);
  Wait(gs, 10);
  gs.fe().repaintPhaseBanner();
  if (holdMs > 0) Wait(gs, holdMs);
}

void hideBanner(GameState& gs) {
  gs.fe().hidePhaseBanner();
  Wait(gs, 10);
  gs.fe().repaintPhaseBanner();
}

// Planes that flew this turn land again on the cell they took off from. All
// leave first, then all land, so several can share one take-off cell: each
// keeps what was under it when it landed.
void airUnitsReturn(GameState& gs) {
  // X3 of 0 means no take-off cell was noted. Both loops use this test, so X and Y must keep the
  // far cell until the plane lands in the second loop.
  auto returning = [&](const UnitRecord& u) {
    return u.ALIVE && game::isPlane(u.TIP) && u.X != 0 && u.X3 != 0 && (u.X != u.X3 || u.Y != u.Y3);
  };
  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs); ++n) {
    UnitRecord& u = gs.unit(n);
    if (!returning(u)) continue;
    gs.fe().moveMinimapDot(n, u.X, u.Y, u.X3, u.Y3);
    liftUnit(gs, n);
    redrawCell(gs, u.X, u.Y);
  }
  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs); ++n) {
    UnitRecord& u = gs.unit(n);
    if (!returning(u)) continue;
    // The cell is read before the plane's number overwrites it. When two planes share a take-off
    // cell, the second one stores the number of the first as its background.
    u.POZADINA = gs.cell(u.X3, u.Y3);
    u.X = u.X3;
    u.Y = u.Y3;
    gs.cell(u.X, u.Y) = static_cast<std::uint16_t>(n);
    drawUnit(gs, n);
  }
}

}  // namespace

void StartPlayerTurn(GameState& gs) {
  if (gs.MissionOver) return;
  gs.GVREME = static_cast<std::uint16_t>(gs.GVREME + 1);
  gs.fe().turnStarted(gs.GVREME);
  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs); ++n) {
    if (!alive(gs, n)) continue;
    gs.unit(n).ACTED = 0;
    drawUnit(gs, n);
  }
  gs.fe().repaintUnitsToActStrip();
  if (int n = firstToAct(gs)) {
    gs.GMARKobj = static_cast<std::uint16_t>(n);
    CentreViewOnUnit(gs, n);
    takeSelection(gs, n);
  }
  if (gs.orderSink) gs.orderSink->playerTurnStarted(gs);
  if (gs.onPlayerTurn) gs.onPlayerTurn(gs);
  ShowReport(gs, kReportTurnStart);
}

void UnitActed(GameState& gs, int n) {
  if (game::IsPlayerUnit(n)) MissionCheck(gs);
  // MissionCheck may have just set this flag; an ended mission must not go on to choose another
  // unit.
  if (gs.MissionOver) {
    EndOfMission(gs);
    return;
  }
  if (gs.G_MOD_GRUPNI == game::NoGroupPicked && n < game::kPlayerBase + 90) SelectNextUnit(gs);
}

void SelectNextUnit(GameState& gs) {
  gs.fe().setReadyForOrders(false);
  int cx = 0, cy = 0;
  if (GameState::isUnitNumber(gs.GMARKobj)) {
    UnitRecord& cur = gs.unit(gs.GMARKobj);
    cx = cur.X;
    cy = cur.Y;
    if (cur.ALIVE) {
      cur.SELECTED = 0;
      drawUnit(gs, gs.GMARKobj);
    }
  }

  int chosen = ringSearch(gs, cx, cy);
  if (!chosen) chosen = firstToActWithin(gs, 0);
  for (int m = 1; !chosen && m <= 3; ++m) {
    chosen = firstToActWithin(gs, m);
    if (chosen) scrollViewToInclude(gs, gs.unit(chosen).X, gs.unit(chosen).Y);
  }
  if (!chosen) {
    chosen = firstToAct(gs);
    if (chosen) {
      Wait(gs, 150);
      CentreViewOnUnit(gs, chosen);
    }
  }

  if (!chosen) {
    // The turn loop ends the phase once the order that got here is over.
    gs.playerPhaseOver = true;
    return;
  }
  gs.fe().setReadyForOrders(true);
  takeSelection(gs, chosen);
}

void EndPlayerPhase(GameState& gs) {
  using game::Colour;
  Wait(gs, 500);
  banner(gs, "END OF PLAYER PHASE", Colour::Navy, Colour::Yellow, 1000);
  banner(gs, "CLEARING RADAR RANGES", Colour::Navy, Colour::Aqua, 700);
  hideBanner(gs);

  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs); ++n) {
    if (!alive(gs, n)) continue;
    UnitRecord& u = gs.unit(n);
    if (u.X != 0) Scan(gs, n, 0);
    u.PALJBA = game::ClassOf(u.TIP).Fire;
    u.HITBY = 0;
    u.HITBYPORT = 0;
  }
  airUnitsReturn(gs);
  ContactsGoDark(gs);
}

void EnemyPhase(GameState& gs) {
  using game::Colour;
  banner(gs, "START OF ENEMY PHASE", Colour::Red, Colour::Yellow, 1000);
  banner(gs, "ENEMY PHASE", Colour::Red, Colour::Black, 0);
  opponent(gs).runPhase(gs);
  Wait(gs, 400);
  banner(gs, "END OF ENEMY PHASE", Colour::Red, Colour::Yellow, 900);
  hideBanner(gs);
}

void StartNextPlayerTurn(GameState& gs) {
  StartPlayerTurn(gs);
  gs.fe().repaintMinimap();
  gs.fe().setReadyForOrders(true);
}

// GMARKobj keeps its number, so SelectNextUnit still searches around the unit that was dropped.
void Deselect(GameState& gs) {
  gs.fe().setReadyForOrders(false);
  const int n = gs.GMARKobj;
  if (!GameState::isUnitNumber(n)) return;
  ClearReachableShading(gs, n);
  gs.unit(n).SELECTED = 0;
  drawUnit(gs, n);
}

// The previous unit's SELECTED mark is not touched, so a change of selection needs Deselect first.
void Select(GameState& gs, int n) {
  if (!GameState::isUnitNumber(n)) return;
  takeSelection(gs, n);
  gs.fe().setReadyForOrders(true);
}

int RepairAvailability(const GameState& gs, int n) {
  if (!GameState::isUnitNumber(n)) return 0;
  const UnitRecord& u = gs.unit(n);
  // A two-cell ship is served at either of its cells.
  const bool twoCell = game::isTwoCell(u.TIP) && n + game::kSecondCellOffset <= game::kLastUnit;
  const UnitRecord* stern = twoCell ? &gs.unit(n + game::kSecondCellOffset) : nullptr;
  auto besideUnit = [&](int x, int y) {
    auto beside = [&](const UnitRecord& cell) {
      if (cell.X == 0) return false;
      const int dx = x > cell.X ? x - cell.X : cell.X - x;
      const int dy = y > cell.Y ? y - cell.Y : cell.Y - y;
      return (dx > dy ? dx : dy) == 1;
    };
    return beside(u) || (stern && beside(*stern));
  };
  // Side 2's units (a person plays them) are served by side 2's own ships and ports.
  const bool side2 = game::isComputerSide(n);
  const int first = side2 ? game::kComputerBase + 1 : game::kFirstUnit;
  const int last = side2 ? game::kComputerBase + std::min<int>(gs.Br_PC_BROD, game::kMaxComputerUnits) : lastPlayerUnit(gs);
  for (int m = first; m <= last; ++m) {
    const UnitRecord& aux = gs.unit(m);
    if (!aux.ALIVE || !game::isAuxiliary(aux.TIP) || aux.X == 0) continue;
    if (!besideUnit(aux.X, aux.Y)) continue;
    if (aux.TIP == 90 || aux.TIP == 93) return 2;
    if (aux.TIP == 96) return 3;
    return 0;
  }
  for (int k = 1; k <= gs.portCount(); ++k) {
    const game::Port& p = gs.ports[static_cast<std::size_t>(k)];
    if (p.Owner != (side2 ? game::ComputerSide : game::PlayerSide)) continue;
    if ((u.X == p.X && u.Y == p.Y) || (stern && stern->X == p.X && stern->Y == p.Y)) return 2;
  }
  return 0;
}

bool RepairEnabled(const GameState& gs, int n) {
  if (!GameState::isUnitNumber(n)) return false;
  const UnitRecord& u = gs.unit(n);
  // The search through auxiliaries and ports comes last, so it is skipped when the unit has acted,
  // is a plane or has full armor.
  return !u.ACTED && !game::isPlane(u.TIP) && u.OKLOP < game::ClassOf(u.TIP).Armor && RepairAvailability(gs, n) != 0;
}

void UpdateRepairButton(GameState& gs, int n) { gs.fe().setRepairEnabled(RepairEnabled(gs, n)); }

void Repair(GameState& gs) {
  if (gs.G_MOD_GRUPNI == game::GroupPicked) return;
  const int n = gs.GMARKobj;
  // The button is enabled only when a repair is possible; a stray call does nothing.
  if (!RepairEnabled(gs, n) || !game::IsPlayerUnit(n)) return;
  UnitRecord& u = gs.unit(n);
  const game::UnitClass& cls = game::ClassOf(u.TIP);
  int amount = RepairAvailability(gs, n);
  // Armor never rises above the class value: with 9 of 10 left and 3 points on offer, the repair
  // is 1. This also keeps the sum within the 8-bit field.
  if (amount > cls.Armor - u.OKLOP) amount = cls.Armor - u.OKLOP;
  u.OKLOP = static_cast<std::uint8_t>(u.OKLOP + amount);
  // New messages go in at the top of the list, so the amount is inserted first to end up below the
  // unit's own line.
  gs.fe().insertMessage("           repaired for " + std::to_string(amount) + " armor");
  gs.fe().insertMessage(unitLine(gs, n));
  gs.fe().showUnitData(n, true);
  gs.fe().setRepairEnabled(false);
  ClearReachableShading(gs, n);
  // ACTED must be set before UnitActed runs, or the search for the next unit could offer this one
  // again.
  u.ACTED = 1;
  gs.fe().repaintUnitsToActStrip();
  UnitActed(gs, n);
}

void Side2Repair(GameState& gs, int n) {
  UnitRecord& u = gs.unit(n);
  const game::UnitClass& cls = game::ClassOf(u.TIP);
  int amount = RepairAvailability(gs, n);
  if (amount > cls.Armor - u.OKLOP) amount = cls.Armor - u.OKLOP;
  u.OKLOP = static_cast<std::uint8_t>(u.OKLOP + amount);
  gs.fe().insertMessage("           repaired for " + std::to_string(amount) + " armor");
  gs.fe().insertMessage(unitLine(gs, n));
  gs.fe().showUnitData(n, true);
  u.ACTED = 1;
}

void Wait(GameState& gs, int milliseconds) { gs.fe().wait(milliseconds); }

}  // namespace engine
