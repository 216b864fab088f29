// The opponent's orders: patrolling a lane, air strikes around a base, the
// hunt for player units fired at this phase, and the attack on player ports.
// Each decision ends in one Act order for the unit, given like a player's.
#pragma once
#include <functional>

#include "game/order.h"

namespace game {
struct GameState;
}

namespace ai {

struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

// Where the opponent's orders go: engine::apply in play, a stand-in in tests.
using SubmitFn = std::function<void(game::GameState&, const game::Order&)>;
// The computer's order for unit n: towards `to` (a plane: strikes around it).
game::Order actOrder(int n, Cell to);
// Submits it; after it the unit counts as having acted, whatever the rules did.
void perform(game::GameState& gs, const SubmitFn& submit, int n, Cell to);
// engine::apply, for the opponent in play.
void submitToRules(game::GameState& gs, const game::Order& order);

// After a move towards its lane: close enough, the unit starts to patrol.
void LaneReachedTest(game::GameState& gs, int u);
// Near a lane end the target flips to the other end and AICOUNT counts the leg.
void PatrolStep(game::GameState& gs, int u);
// Picks the cell an air unit strikes around, at its speed or half of it along
// an axis or a diagonal. False when every such cell is off the map or land:
// the unit then does not strike this turn.
bool AirDestination(game::GameState& gs, int u);
// The rounded distance to (x, y) when the unit gets there this turn, else 0.
int Reach(const game::GameState& gs, int u, int x, int y);
// A free cell around (x, y), ring by ring as far as the unit's class stands
// off, within its speed; (0, 0) when there is none.
Cell ApproachCell(const game::GameState& gs, int u, int x, int y);
// How many rings around a target a class may try (1 for classes without a count).
int standOffRings(int cls);
// Every computer unit that can get to player unit t converges on it: air
// units first, then ships and submarines, then the rest.
void Hunt(game::GameState& gs, int t, const SubmitFn& submit);
// Every AttackPeriod turns: send a group from a neighbouring zone towards a
// player major port that no computer group covers.
void PortAttack(game::GameState& gs);
// The group in a port-less zone linked to tz whose last ship lies nearest to
// tz's corner, closer than 24 cells; 0 when none.
int ChooseGroupForZone(game::GameState& gs, int tz);

}  // namespace ai
