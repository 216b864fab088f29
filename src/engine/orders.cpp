#include "engine/orders.h"

#include <algorithm>

#include "engine/combat.h"
#include "engine/movement.h"
#include "engine/port_rules.h"
#include "engine/purchase.h"
#include "engine/reachable.h"
#include "engine/turn_cycle.h"
#include "engine/unit_action.h"
#include "engine/awards.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;
using game::UnitRecord;

namespace {

constexpr int kNoAirBaseReport = 54;
constexpr std::size_t kMaxGroup = 50;

bool movementOrders(const GameState& gs) { return gs.G_MOD_IGRE == game::MovementOrders; }

void redrawUnit(GameState& gs, int n) { gs.fe().showUnitCell(n, gs.unit(n).X, gs.unit(n).Y); }

// The picked group is dropped: its marks go and the group mode ends.
void clearGroup(GameState& gs) {
  for (int n : gs.GroupList) {
    // Entry 0 stands for no unit and is skipped, as in groupMove.
    if (n == 0) continue;
    gs.unit(n).SELECTED = 0;
    redrawUnit(gs, n);
  }
  gs.GroupList.clear();
  gs.G_MOD_GRUPNI = game::NoGroupPicked;
}

// A unit's action stopped in its fire phase: only Fire and HoldFire go on with it.
bool waitingForTarget(const GameState& gs) { return gs.G_MOD_IGRE == game::AwaitingFireTarget && gs.action.unit != 0; }

// The first living player unit on the map that has not acted (a plane still
// in the deployment panel takes no order), or 0.
int firstToAct(const GameState& gs) {
  for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + gs.BrBROD; ++n) {
    const UnitRecord& u = gs.unit(n);
    if (u.ALIVE && !u.ACTED && u.X != 0) return n;
  }
  return 0;
}

// A side-2 unit's action: its own unit, one that has not acted this phase,
// and a cell on the map or 0, 0 (the destination a holding unit keeps).
Refusal checkAct(const GameState& gs, const Order& o) {
  if (o.side != game::kSide2) return Refusal::WrongSide;
  if (game::IsPlayerUnit(o.unit)) return Refusal::WrongSide;
  // A person's side 2 acts in its own phase only.
  if (gs.side2 == GameState::Controller::Person && (!gs.side2Waiting || waitingForTarget(gs))) return Refusal::WrongMode;
  if (o.unit <= game::kComputerBase || o.unit > game::kComputerBase + game::kMaxComputerUnits) return Refusal::NoUnit;
  const UnitRecord& u = gs.unit(o.unit);
  if (!u.ALIVE || u.ACTED) return Refusal::NoUnit;
  if (o.x < 0 || o.y < 0 || o.x > gs.MapW || o.y > gs.MapH) return Refusal::OffMap;
  return Refusal::None;
}

void act(GameState& gs, const Order& o, bool aims = false) {
  UnitRecord& u = gs.unit(o.unit);
  gs.side2Aims = aims;
  if (game::isPlane(u.TIP)) {
    u.X3 = static_cast<std::uint8_t>(o.x);
    u.Y3 = static_cast<std::uint8_t>(o.y);
  } else {
    u.X2 = static_cast<std::uint8_t>(o.x);
    u.Y2 = static_cast<std::uint8_t>(o.y);
  }
  UnitAction(gs, o.unit);
  if (!waitingForTarget(gs)) gs.side2Aims = false;
}

// A person's side 2 in its phase: aimed shots of the unit waiting for its
// target, holding fire, and REPAIR of one of its units.
Refusal checkSide2(const GameState& gs, const Order& o) {
  if (gs.side2 != GameState::Controller::Person) return Refusal::WrongSide;
  if (!gs.side2Waiting) return Refusal::WrongMode;
  const bool aiming = waitingForTarget(gs) && game::isComputerSide(gs.action.unit);
  switch (o.kind) {
    case OrderKind::Fire:
      if (!gs.onMap(o.x, o.y)) return Refusal::OffMap;
      if (!aiming) return Refusal::WrongMode;
      return Side2CanFireAt(gs, gs.action.unit, gs.cell(o.x, o.y)) ? Refusal::None : Refusal::NoTarget;
    case OrderKind::HoldFire:
      return aiming ? Refusal::None : Refusal::WrongMode;
    case OrderKind::Repair: {
      if (waitingForTarget(gs)) return Refusal::WrongMode;
      if (o.unit <= game::kComputerBase || o.unit > game::kComputerBase + game::kMaxComputerUnits)
        return game::IsPlayerUnit(o.unit) ? Refusal::WrongSide : Refusal::NoUnit;
      const UnitRecord& u = gs.unit(o.unit);
      if (!u.ALIVE || u.X == 0) return Refusal::NoUnit;
      return RepairEnabled(gs, o.unit) ? Refusal::None : Refusal::NotAvailable;
    }
    default:
      return Refusal::WrongSide;
  }
}

Refusal check(GameState& gs, const Order& o) {
  if (o.kind == OrderKind::Act) return checkAct(gs, o);
  // A person's side 2 ends its phase with END TURN.
  if (o.kind == OrderKind::EndTurn && o.side == game::kSide2)
    return gs.side2 == GameState::Controller::Person && gs.side2Waiting && !waitingForTarget(gs) ? Refusal::None
                                                                                                 : Refusal::WrongMode;
  if (o.side == game::kSide2) return checkSide2(gs, o);
  // Every click order is side 1's: the rules give side 2 no selection of its own.
  if (o.side != game::kSide1) return Refusal::WrongSide;
  // Side 2's phase: side 1 waits.
  if (gs.side2Waiting) return Refusal::WrongMode;
  switch (o.kind) {
    case OrderKind::Select:
      if (!movementOrders(gs)) return Refusal::WrongMode;
      // Any number a left click reads as the player's (playerUnitAt), as the window always took it.
      if (o.unit <= game::kPlayerBase || o.unit > game::kPlayerBase + game::kSecondCellOffset) return Refusal::NoUnit;
      return Refusal::None;
    case OrderKind::Deselect:
    case OrderKind::SelectArea:
      return movementOrders(gs) ? Refusal::None : Refusal::WrongMode;
    case OrderKind::Move:
      if (!gs.onMap(o.x, o.y)) return Refusal::OffMap;
      if (!movementOrders(gs) || gs.G_MOD_GRUPNI == game::GroupPicked) return Refusal::WrongMode;
      if (!game::IsPlayerUnit(gs.GMARKobj)) return Refusal::NoUnit;
      if (o.unit != gs.GMARKobj) return Refusal::NotSelected;
      return isMoveTarget(gs, o.x, o.y) ? Refusal::None : Refusal::NotReachable;
    case OrderKind::GroupMove:
      if (!gs.onMap(o.x, o.y)) return Refusal::OffMap;
      return gs.G_MOD_GRUPNI == game::GroupPicked ? Refusal::None : Refusal::NoGroup;
    case OrderKind::PlacePlane: {
      if (!game::IsPlayerUnit(o.unit)) return Refusal::NoUnit;
      const UnitRecord& u = gs.unit(o.unit);
      if (!u.ALIVE || !game::isPlane(u.TIP) || u.X != 0) return Refusal::NoUnit;
      if (!gs.onMap(o.x, o.y)) return Refusal::OffMap;
      return AirBaseTest(gs, o.x, o.y, game::PlayerSide) ? Refusal::None : Refusal::NoAirBase;
    }
    case OrderKind::Fire: {
      if (!gs.onMap(o.x, o.y)) return Refusal::OffMap;
      if (gs.G_MOD_IGRE != game::AwaitingFireTarget) return Refusal::WrongMode;
      const int t = gs.cell(o.x, o.y);
      const bool enemy = game::isComputerSide(t) && GameState::isUnitNumber(t);
      const bool reserved = game::isReservedSlot(t);
      if (!enemy && !reserved) return Refusal::NoTarget;
      // The cell's number goes to the shot unchanged: it reduces a second cell to its ship.
      if (gs.unit(t).VID != 1 || !CanFire(gs, gs.GMARKobj, t)) return Refusal::NoTarget;
      return Refusal::None;
    }
    case OrderKind::Stand: {
      if (!movementOrders(gs) || gs.G_MOD_GRUPNI == game::GroupPicked) return Refusal::WrongMode;
      if (o.unit != gs.GMARKobj) return Refusal::NotSelected;
      if (!game::IsPlayerUnit(o.unit)) return Refusal::NoUnit;
      const UnitRecord& u = gs.unit(o.unit);
      return u.ALIVE && !u.ACTED ? Refusal::None : Refusal::NoUnit;
    }
    case OrderKind::Repair:
      // Not while a unit waits for its fire target: the fire phase owns the unit.
      if (gs.G_MOD_GRUPNI == game::GroupPicked || gs.G_MOD_IGRE == game::AwaitingFireTarget) return Refusal::WrongMode;
      if (o.unit != gs.GMARKobj) return Refusal::NotSelected;
      if (!game::IsPlayerUnit(o.unit)) return Refusal::NoUnit;
      return RepairEnabled(gs, o.unit) ? Refusal::None : Refusal::NotAvailable;
    case OrderKind::NextUnit:
      // The unit waiting for its target keeps the selection until its fire phase is over.
      return waitingForTarget(gs) ? Refusal::WrongMode : Refusal::None;
    case OrderKind::BeginAirDeployment:
    case OrderKind::EndAirDeployment:
      return Refusal::None;
    case OrderKind::EndMission:
      return gs.MissionOver || waitingForTarget(gs) ? Refusal::WrongMode : Refusal::None;
    case OrderKind::EndTurn:
      if (!movementOrders(gs) || gs.G_MOD_GRUPNI != game::NoGroupPicked || gs.MissionOver) return Refusal::WrongMode;
      return firstToAct(gs) != 0 ? Refusal::None : Refusal::NoUnit;
    case OrderKind::HoldFire:
      return waitingForTarget(gs) ? Refusal::None : Refusal::WrongMode;
    case OrderKind::Purchase: {
      if (waitingForTarget(gs)) return Refusal::WrongMode;
      const PurchaseOutcome p = PurchaseCheck(gs, gs.purchase, o.unit, o.x != 0);
      return p == PurchaseOutcome::Bought || p == PurchaseOutcome::Removed ? Refusal::None : Refusal::NotBought;
    }
    case OrderKind::FinishPurchase:
      return waitingForTarget(gs) ? Refusal::WrongMode : Refusal::None;
    case OrderKind::AddToGroup:
      if (!movementOrders(gs) || gs.G_MOD_GRUPNI == game::GroupMoving) return Refusal::WrongMode;
      return canJoinGroup(gs, o.unit) ? Refusal::None : Refusal::NoUnit;
    case OrderKind::Act:
    case OrderKind::Acknowledge:
      break;
  }
  return Refusal::WrongMode;
}

void select(GameState& gs, int u) {
  if (!gs.GroupList.empty())
    clearGroup(gs);
  else
    Deselect(gs);
  gs.GMARKobj = static_cast<std::uint16_t>(u);
  UpdateRepairButton(gs, u);
  Select(gs, u);
}

void deselect(GameState& gs) {
  Deselect(gs);
  if (!gs.GroupList.empty()) clearGroup(gs);
  // clearGroup resets the mode too, but it runs only for a non-empty list, so the mode is also
  // reset here.
  gs.G_MOD_GRUPNI = game::NoGroupPicked;
}

// The drag rectangle's cells, row by row, pick the first 50 of the player's
// ships and batteries that have not acted; planes are never picked.
void selectArea(GameState& gs, const Order& o) {
  int c1 = o.x, r1 = o.y, c2 = o.x2, r2 = o.y2;
  if (c1 > c2) std::swap(c1, c2);
  if (r1 > r2) std::swap(r1, r2);
  c2 = std::min(c2, gs.view.ViewOriginX + 14);
  r2 = std::min(r2, gs.view.ViewOriginY + 14);
  gs.GroupList.clear();
  for (int u : groupInArea(gs, c1, r1, c2, r2)) {
    gs.GroupList.push_back(static_cast<std::uint16_t>(u));
    gs.unit(u).SELECTED = 1;
    gs.G_MOD_GRUPNI = game::GroupPicked;
    redrawUnit(gs, u);
  }
  if (!gs.GroupList.empty()) {
    gs.fe().showGroupList();
    return;
  }
  // A click on an empty cell is such a drag: every mark goes and the next unit is chosen.
  gs.G_MOD_GRUPNI = game::NoGroupPicked;
  for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + gs.BrBROD; ++n) {
    UnitRecord& rec = gs.unit(n);
    if (rec.ALIVE && rec.SELECTED) {
      rec.SELECTED = 0;
      redrawUnit(gs, n);
    }
  }
  SelectNextUnit(gs);
}

// One more unit joins the picked group; the first one drops the selected unit.
void addToGroup(GameState& gs, int u) {
  if (gs.GroupList.empty()) Deselect(gs);
  gs.GroupList.push_back(static_cast<std::uint16_t>(u));
  gs.unit(u).SELECTED = 1;
  gs.G_MOD_GRUPNI = game::GroupPicked;
  redrawUnit(gs, u);
  gs.fe().showGroupList();
}

// The group keeps its shape around the destination: each unit's offset from
// the group's centre, dropped on an axis where it would leave the map. The
// nearest units move first.
void groupGoesOn(GameState& gs, std::size_t from);

void groupMove(GameState& gs, int dx0, int dy0) {
  Deselect(gs);
  const std::vector<GroupPlace> places = groupPlaces(gs, dx0, dy0);
  if (places.empty()) return;
  std::vector<std::uint16_t> list;
  for (const GroupPlace& p : places) {
    UnitRecord& u = gs.unit(p.unit);
    u.X2 = static_cast<std::uint8_t>(p.x);
    u.Y2 = static_cast<std::uint8_t>(p.y);
    u.SELECTED = 0;
    redrawUnit(gs, p.unit);
    list.push_back(static_cast<std::uint16_t>(p.unit));
  }
  gs.GroupList = list;
  gs.fe().showGroupOrder(dx0, dy0);
  Wait(gs, 800);
  gs.fe().showGroupOrder(dx0, dy0);
  groupGoesOn(gs, 0);
}

void endGroupMove(GameState& gs) {
  gs.GroupList.clear();
  gs.G_MOD_GRUPNI = game::NoGroupPicked;
  if (!gs.MissionOver) SelectNextUnit(gs);
}

// The group's units from index `from` on act in turn; a unit that stops in its
// fire phase stops the group with it until its last shot.
void groupGoesOn(GameState& gs, std::size_t from) {
  const std::vector<std::uint16_t> list = gs.GroupList;
  for (std::size_t i = from; i < list.size(); ++i) {
    const int n = list[i];
    if (gs.MissionOver) break;
    gs.G_MOD_GRUPNI = game::GroupMoving;
    gs.GMARKobj = static_cast<std::uint16_t>(n);
    gs.NewContact = 0;
    UnitAction(gs, n);
    if (waitingForTarget(gs)) {
      gs.action.groupNext = static_cast<int>(i + 1);
      return;
    }
    gs.G_MOD_GRUPNI = game::GroupPicked;
    // A new contact stops the group; the rest keep their destinations for later.
    if (gs.NewContact) break;
  }
  endGroupMove(gs);
}

void placePlane(GameState& gs, const Order& o) {
  UnitRecord& u = gs.unit(o.unit);
  u.X = static_cast<std::uint8_t>(o.x);
  u.Y = static_cast<std::uint8_t>(o.y);
  u.POZADINA = gs.cell(o.x, o.y);
  gs.cell(o.x, o.y) = static_cast<std::uint16_t>(o.unit);
  gs.fe().paintMinimapCell(o.x, o.y, o.x, o.y);
  gs.fe().showUnitCell(o.unit, o.x, o.y);
  u.Y2 = 0;
}

void stand(GameState& gs, int n) {
  UnitRecord& u = gs.unit(n);
  if (u.X == 0) {
    // A plane that found no base stands nowhere: its turn passes.
    u.ACTED = 1;
    UnitActed(gs, n);
    return;
  }
  // With its own cell as destination, the unit goes through the same UnitAction as a moving one,
  // but has no distance to cover.
  u.X2 = u.X;
  u.Y2 = u.Y;
  UnitAction(gs, n);
}

// END TURN: each unit still to act gets the STAND a click would give it, the
// rules choosing the next one after each; the last one's action ends the
// player phase. A unit that stops in its fire phase holds the rest until its
// last shot.
void endTurnGoesOn(GameState& gs, int turn) {
  while (gs.GVREME == turn && !gs.playerPhaseOver && !gs.MissionOver &&
         movementOrders(gs)) {
    int n = gs.GMARKobj;
    if (!game::IsPlayerUnit(n) || !gs.unit(n).ALIVE || gs.unit(n).ACTED || gs.unit(n).X == 0) {
      n = firstToAct(gs);
      if (n == 0 || check(gs, {.kind = OrderKind::Select, .unit = n}) != Refusal::None) break;
      select(gs, n);
    }
    if (check(gs, {.kind = OrderKind::Stand, .unit = n}) != Refusal::None) break;
    stand(gs, n);
    if (waitingForTarget(gs)) {
      gs.action.endTurn = turn;
      return;
    }
    if (gs.GVREME == turn && !gs.unit(n).ACTED) break;  // never loop on a unit the rules let stay
  }
}

// Side 2's END TURN: its units that have not acted stay where they are and
// scan, in unit order, and its phase is over.
void side2EndsPhase(GameState& gs) {
  const int last = game::kComputerBase + std::min<int>(gs.Br_PC_BROD, game::kMaxComputerUnits);
  for (int n = game::kComputerBase + 1; n <= last && !gs.MissionOver; ++n) {
    const UnitRecord& u = gs.unit(n);
    if (!u.ALIVE || u.ACTED || u.X == 0) continue;
    act(gs, {.kind = OrderKind::Act, .unit = n, .x = u.X, .y = u.Y, .side = game::kSide2});
  }
  gs.side2Waiting = false;
  gs.side2PhaseOver = true;
}

// The planes off the map go into the deployment panel (HULL 1), numbered in
// unit order the first time.
void beginAirDeployment(GameState& gs) {
  const int last = std::min(game::kPlayerBase + 100, game::kPlayerBase + gs.BrBROD + gs.BrAVION);
  std::vector<int> unplaced;
  bool numbered = false;
  for (int n = game::kPlayerBase + 1; n <= last; ++n) {
    const UnitRecord& u = gs.unit(n);
    if (game::isPlane(u.TIP) && u.ALIVE && u.X == 0) {
      unplaced.push_back(n);
      // While a plane is off the map, Y2 serves as its panel number. One number found means they
      // were given earlier, and all are kept: if planes 1, 2 and 3 were waiting and 2 has been
      // placed, opening again still shows 1 and 3.
      if (u.Y2 != 0) numbered = true;
    }
  }
  int k = 0;
  for (int n : unplaced) {
    if (!numbered) gs.unit(n).Y2 = static_cast<std::uint8_t>(++k);
    gs.unit(n).HULL = 1;
  }
}

// The deployment panel closes: the planes leave it.
void endAirDeployment(GameState& gs) {
  const int last = std::min(game::kPlayerBase + 100, game::kPlayerBase + gs.BrBROD + gs.BrAVION);
  for (int n = game::kPlayerBase + 1; n <= last; ++n) {
    UnitRecord& u = gs.unit(n);
    // Planes already placed on the map are reset too, since placePlane leaves their HULL as it
    // was.
    if (game::isPlane(u.TIP)) {
      u.Y2 = 0;
      u.HULL = 0;
    }
  }
}

// The fire phase is over: the stopped action ends, then the group move or
// END TURN it was part of goes on.
void afterFirePhase(GameState& gs) {
  const GameState::ActionInProgress a = gs.action;
  gs.action = {};
  if (game::isComputerSide(a.unit)) {
    // Side 2's aimed fire is over: the rest of its unit's action (a plane's strike has none).
    EndSide2FirePhase(gs);
    gs.side2Aims = false;
    if (!game::isPlane(gs.unit(a.unit).TIP)) FinishUnitAction(gs, a.unit);
    return;
  }
  FinishUnitAction(gs, a.unit);
  if (a.groupNext >= 0) {
    gs.G_MOD_GRUPNI = game::GroupPicked;
    if (gs.NewContact)
      endGroupMove(gs);
    else
      groupGoesOn(gs, static_cast<std::size_t>(a.groupNext));
  }
  if (a.endTurn >= 0) endTurnGoesOn(gs, a.endTurn);
}

void carryOut(GameState& gs, const Order& o) {
  switch (o.kind) {
    case OrderKind::Select:
      select(gs, o.unit);
      break;
    case OrderKind::Deselect:
      deselect(gs);
      break;
    case OrderKind::SelectArea:
      selectArea(gs, o);
      break;
    case OrderKind::Move: {
      UnitRecord& u = gs.unit(gs.GMARKobj);
      u.X2 = static_cast<std::uint8_t>(o.x);
      u.Y2 = static_cast<std::uint8_t>(o.y);
      UnitAction(gs, gs.GMARKobj);
      break;
    }
    case OrderKind::GroupMove:
      groupMove(gs, o.x, o.y);
      break;
    case OrderKind::PlacePlane:
      placePlane(gs, o);
      break;
    case OrderKind::Fire:
      if (o.side == game::kSide2) {
        Side2Shot(gs, gs.action.unit, gs.cell(o.x, o.y));
        gs.G_MOD_IGRE = game::MovementOrders;
        if (FireGoesOn(gs, gs.action.unit))
          gs.G_MOD_IGRE = game::AwaitingFireTarget;
        else
          afterFirePhase(gs);
        break;
      }
      Shot(gs, gs.GMARKobj, gs.cell(o.x, o.y));
      gs.G_MOD_IGRE = game::MovementOrders;
      gs.fe().setHQEnabled(true);
      if (gs.action.unit == 0) break;
      if (FireGoesOn(gs, gs.action.unit)) {
        AwaitFireTarget(gs);
      } else {
        ReportUnusedShots(gs, gs.action.unit);
        afterFirePhase(gs);
      }
      break;
    case OrderKind::HoldFire:
      gs.G_MOD_IGRE = game::MovementOrders;
      if (o.side != game::kSide2) gs.fe().setHQEnabled(true);
      afterFirePhase(gs);
      break;
    case OrderKind::EndTurn:
      if (o.side == game::kSide2)
        side2EndsPhase(gs);
      else
        endTurnGoesOn(gs, gs.GVREME);
      break;
    case OrderKind::Purchase:
      engine::Purchase(gs, gs.purchase, o.unit, o.x != 0, {});
      break;
    case OrderKind::FinishPurchase:
      Finish(gs, gs.purchase, {});
      gs.purchase.clear();
      break;
    case OrderKind::Stand:
      stand(gs, o.unit);
      break;
    case OrderKind::Repair:
      if (o.side == game::kSide2)
        Side2Repair(gs, o.unit);
      else
        Repair(gs);
      break;
    case OrderKind::NextUnit:
      SelectNextUnit(gs);
      break;
    case OrderKind::BeginAirDeployment:
      beginAirDeployment(gs);
      break;
    case OrderKind::EndAirDeployment:
      endAirDeployment(gs);
      break;
    case OrderKind::EndMission:
      gs.MissionOver = 1;
      gs.MissionResult = game::Aborted;
      EndOfMission(gs);
      break;
    case OrderKind::Act:
      act(gs, o, gs.side2 == GameState::Controller::Person);
      break;
    case OrderKind::AddToGroup:
      addToGroup(gs, o.unit);
      break;
    case OrderKind::Acknowledge:  // refused before it gets here
      break;
  }
}

}  // namespace

OrderResult apply(GameState& gs, const Order& order) {
  const Refusal why = check(gs, order);
  if (why != Refusal::None) {
    if (gs.orderSink) gs.orderSink->refused(gs, order, why);
    if (why == Refusal::NoAirBase) gs.fe().showTurnReport(kNoAirBaseReport);
    return {why};
  }
  if (gs.orderSink) gs.orderSink->applied(gs, order);
  carryOut(gs, order);
  return {};
}

bool awaitingFire(const GameState& gs) { return waitingForTarget(gs); }

namespace {
// A first cell of one of the player's units that a drag may pick.
bool pickable(const GameState& gs, int u) {
  if (!(u > game::kPlayerBase && u < game::kPlayerBase + 100)) return false;
  const UnitRecord& rec = gs.unit(u);
  return !rec.ACTED && !game::isPlane(rec.TIP);
}
}  // namespace

std::vector<int> groupInArea(const GameState& gs, int x1, int y1, int x2, int y2) {
  std::vector<int> out;
  for (int r = std::min(y1, y2); r <= std::max(y1, y2); ++r)
    for (int c = std::min(x1, x2); c <= std::max(x1, x2); ++c) {
      if (!gs.onMap(c, r) || out.size() >= kMaxGroup) continue;
      const int u = gs.cell(c, r);
      if (pickable(gs, u)) out.push_back(u);
    }
  return out;
}

std::vector<int> fleetToAct(const GameState& gs) {
  std::vector<int> out;
  for (int n = game::kPlayerBase + 1; n <= game::kPlayerBase + gs.BrBROD && out.size() < kMaxGroup; ++n) {
    const UnitRecord& u = gs.unit(n);
    if (u.ALIVE && u.X != 0 && pickable(gs, n)) out.push_back(n);
  }
  return out;
}

std::vector<GroupPlace> groupPlaces(const GameState& gs, int dx0, int dy0) {
  std::vector<int> list;
  for (std::uint16_t n : gs.GroupList)
    if (n != 0) list.push_back(n);
  if (list.empty()) return {};
  int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (int n : list) {
    const UnitRecord& u = gs.unit(n);
    minX = std::min<int>(minX, u.X);
    maxX = std::max<int>(maxX, u.X);
    minY = std::min<int>(minY, u.Y);
    maxY = std::max<int>(maxY, u.Y);
  }
  const int cx = (minX + maxX) / 2;
  const int cy = (minY + maxY) / 2;
  std::vector<int> d;
  for (int n : list) {
    const UnitRecord& u = gs.unit(n);
    d.push_back((u.X - dx0) * (u.X - dx0) + (u.Y - dy0) * (u.Y - dy0));
  }
  // This exchange sort decides who moves first among equal distances.
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (d[j] < d[i]) {
        std::swap(d[i], d[j]);
        std::swap(list[i], list[j]);
      }
  std::vector<GroupPlace> out;
  for (int n : list) {
    const UnitRecord& u = gs.unit(n);
    int ox = u.X - cx;
    int oy = u.Y - cy;
    if (dx0 + ox < 1 || dx0 + ox > gs.MapW) ox = 0;
    if (dy0 + oy < 1 || dy0 + oy > gs.MapH) oy = 0;
    out.push_back({n, dx0 + ox, dy0 + oy});
  }
  return out;
}

bool canJoinGroup(const GameState& gs, int unit) {
  if (!pickable(gs, unit)) return false;
  const UnitRecord& u = gs.unit(unit);
  if (!u.ALIVE || u.X == 0 || gs.GroupList.size() >= kMaxGroup) return false;
  return std::find(gs.GroupList.begin(), gs.GroupList.end(), unit) == gs.GroupList.end();
}

int playerUnitAt(const GameState& gs, int x, int y) {
  if (!gs.onMap(x, y)) return 0;
  const int v = gs.cell(x, y);
  if (!(v > game::kPlayerBase && v < game::kComputerBase)) return 0;
  return v > game::kPlayerBase + game::kSecondCellOffset ? v - game::kSecondCellOffset : v;
}

bool isMoveTarget(const GameState& gs, int x, int y) {
  if (!gs.onMap(x, y)) return false;
  const int v = gs.cell(x, y);
  const int T = (game::TerrainAt(gs, x, y) % 100) / 10;
  return T >= 5 && (v < game::kComputerBase || hiddenComputerUnit(gs, v));
}

std::string_view refusalText(Refusal why) {
  switch (why) {
    case Refusal::None:
      return "accepted";
    case Refusal::WrongMode:
      return "not in this order mode";
    case Refusal::OffMap:
      return "the cell is off the map";
    case Refusal::NoUnit:
      return "no unit able to take the order";
    case Refusal::NotSelected:
      return "the unit is not the selected unit";
    case Refusal::NotReachable:
      return "the cell is not reachable";
    case Refusal::NoTarget:
      return "no target that can be fired at";
    case Refusal::NoAirBase:
      return "Air unit must be placed on clear land in radius of 3 squares around friendly controlled port";
    case Refusal::NoGroup:
      return "no group is picked";
    case Refusal::NotAvailable:
      return "the command is not available";
    case Refusal::WrongSide:
      return "the order belongs to the other side";
    case Refusal::NotBought:
      return "the purchase rules refuse it";
  }
  return "refused";
}

std::string_view kindName(OrderKind kind) {
  switch (kind) {
    case OrderKind::Select:
      return "select";
    case OrderKind::Deselect:
      return "deselect";
    case OrderKind::SelectArea:
      return "select area";
    case OrderKind::Move:
      return "move";
    case OrderKind::GroupMove:
      return "group move";
    case OrderKind::PlacePlane:
      return "place plane";
    case OrderKind::Fire:
      return "fire";
    case OrderKind::Stand:
      return "stand";
    case OrderKind::Repair:
      return "repair";
    case OrderKind::NextUnit:
      return "next unit";
    case OrderKind::BeginAirDeployment:
      return "begin air deployment";
    case OrderKind::EndAirDeployment:
      return "end air deployment";
    case OrderKind::EndMission:
      return "end mission";
    case OrderKind::Act:
      return "act";
    case OrderKind::EndTurn:
      return "end turn";
    case OrderKind::HoldFire:
      return "hold fire";
    case OrderKind::Purchase:
      return "purchase";
    case OrderKind::FinishPurchase:
      return "finish purchase";
    case OrderKind::AddToGroup:
      return "add to group";
    case OrderKind::Acknowledge:
      return "acknowledge";
  }
  return "order";
}

}  // namespace engine
