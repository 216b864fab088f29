// Every order a player gives, as one value, and the one function that checks
// and carries it out. The game window turns clicks into cells and submits
// orders here; the scripted player and replays submit the same values, so
// what a headless game plays is what the window ships.
//
// Watching: when the game state's `orderSink` is set, apply tells it of every
// order it accepts, before carrying it out, and of every order it refuses.
//
// The fire phase is an order mode, not a wait: a Move, Stand, GroupMove or
// EndTurn whose unit's scan finds contacts returns with the order mode at 2
// (AwaitingFireTarget, the HQ disabled) and `gs.action` naming the unit. Each
// Fire order is one shot; when the unit's fire points or its contacts are
// gone the action finishes and the rules go on (the next unit, the rest of
// the group, the rest of END TURN) inside that last Fire order. HoldFire ends
// the fire phase without a shot, for a player with no target to give. While a
// unit waits, every other order is refused (WrongMode).
#pragma once
#include <string_view>
#include <vector>

#include "game/order.h"

namespace game {
struct GameState;
}

namespace engine {

using game::Order;
using game::OrderKind;
using game::Refusal;

struct OrderResult {
  Refusal refusal = Refusal::None;
  bool accepted() const { return refusal == Refusal::None; }
  explicit operator bool() const { return accepted(); }
};

// Checks the order against the rules and the order mode; carries it out when
// it is accepted. A refused order changes nothing, except that a plane refused
// a base shows message 54 of the turn report (and the air-base test's own
// notice when another plane is based there this turn).
OrderResult apply(game::GameState& gs, const Order& order);

// A short English description of a refusal, for logs and replays.
std::string_view refusalText(Refusal why);
// Whether a unit's action is stopped in its fire phase, waiting for Fire orders.
bool awaitingFire(const game::GameState& gs);
// The kind's name ("move", "place plane"), for logs.
std::string_view kindName(OrderKind kind);

// The player's unit a left click on (x, y) selects (a second cell gives its
// ship), or 0.
int playerUnitAt(const game::GameState& gs, int x, int y);

// The units a drag over the cells (x1, y1)..(x2, y2) picks, as the rules pick
// them: row by row, the first cells of the player's units that have not acted,
// no plane, at most 50. The rectangle is taken as it is (no view limit).
std::vector<int> groupInArea(const game::GameState& gs, int x1, int y1, int x2, int y2);
// Every unit of the player's fleet that can join a group now, in unit order
// (the first 50): on the map, not acted, no plane.
std::vector<int> fleetToAct(const game::GameState& gs);
// Where a group move to (dx0, dy0) sends each unit of the picked group, in
// the order they move: the nearest first, each keeping its offset from the
// group's centre except on an axis where it would leave the map.
struct GroupPlace {
  int unit = 0;
  int x = 0, y = 0;
};
std::vector<GroupPlace> groupPlaces(const game::GameState& gs, int dx0, int dy0);
// Whether the unit may join the picked group (AddToGroup).
bool canJoinGroup(const game::GameState& gs, int unit);

// The move-target rule: a right click may send the selected unit to a cell
// shaded as reachable (its terrain code's tens digit 5 or more) that shows no
// unit of the computer (a hidden one does not count).
bool isMoveTarget(const game::GameState& gs, int x, int y);

}  // namespace engine
