/*
 * Connects the opponent to the engine by forwarding its virtual calls to the free functions of
 * this namespace.
 */
#include "ai/install.h"

#include "ai/enemy_phase.h"
#include "ai/port_rules.h"
#include "engine/unit_action.h"

namespace ai {

void Opponent::run(game::GameState& gs) { ai::EnemyPhase(gs, engine::UnitAction); }

// The ai:: prefix matters in these forwarders: without it the name would find the member itself,
// which would call itself without end.
void UnitRules::CaptureAfterMove(game::GameState& gs, int unit, int ownerCode) {
  ai::CaptureAfterMove(gs, unit, ownerCode);
}
void UnitRules::EarlyGuardTest(game::GameState& gs, int unit) { ai::EarlyGuardTest(gs, unit); }
bool UnitRules::ConvoyArrivalTest(game::GameState& gs, int unit) { return ai::ConvoyArrivalTest(gs, unit); }
void UnitRules::ConvoyArrival(game::GameState& gs, int unit) { ai::ConvoyArrival(gs, unit); }

namespace {
Opponent& opponent() {
  static Opponent instance;
  return instance;
}
UnitRules& unitRules() {
  static UnitRules instance;
  return instance;
}
}  // namespace

// Both objects are function statics, so the pointers stay valid between turns.
void install() {
  engine::setEnemyPhase(&opponent());
  engine::setSharedRules(&unitRules());
}

void uninstall() {
  engine::setEnemyPhase(nullptr);
  engine::setSharedRules(nullptr);
}

}  // namespace ai
