#include "ui/game/game_actions.h"

#include "ai/enemy_phase.h"
#include "ai/port_rules.h"
#include "ai/zones.h"
#include "engine/combat.h"
#include "engine/enemy_phase.h"
#include "engine/hooks.h"
#include "engine/movement.h"
#include "engine/turn_cycle.h"
#include "engine/unit_action.h"
#include "engine/view.h"
#include "game/game_state.h"

namespace ui {
namespace {

// The opponent's turn and the shared port and convoy rules, installed into the
// engine for the whole run.
class OpponentPhase : public engine::EnemyPhase {
 public:
  void run(game::GameState& gs) override { ai::EnemyPhase(gs, engine::UnitAction); }
};

class PortRules : public engine::SharedRules {
 public:
  void CaptureAfterMove(game::GameState& gs, int unit, int owner) override { ai::CaptureAfterMove(gs, unit, owner); }
  void EarlyGuardTest(game::GameState& gs, int unit) override { ai::EarlyGuardTest(gs, unit); }
  bool ConvoyArrivalTest(game::GameState& gs, int unit) override { return ai::ConvoyArrivalTest(gs, unit); }
  void ConvoyArrival(game::GameState& gs, int unit) override { ai::ConvoyArrival(gs, unit); }
};

}  // namespace

void installOpponent() {
  static OpponentPhase phase;
  static PortRules rules;
  engine::setEnemyPhase(&phase);
  engine::setSharedRules(&rules);
}

GameActions engineActions() {
  GameActions a;
  a.startPlayerTurn = engine::StartPlayerTurn;
  a.selectNextUnit = engine::SelectNextUnit;
  a.deselect = engine::Deselect;
  a.centreView = engine::CentreViewOnUnit;
  a.select = engine::Select;
  a.updateRepairButton = engine::UpdateRepairButton;
  a.repair = engine::Repair;
  a.unitAction = engine::UnitAction;
  a.canFire = [](game::GameState& gs, int s, int t) { return engine::CanFire(gs, s, t); };
  a.shot = engine::Shot;
  a.airBaseTest = ai::AirBaseTest;
  a.prepareZones = ai::PrepareZones;
  a.placeHullHalves = engine::PlaceHullHalves;
  return a;
}

}  // namespace ui
