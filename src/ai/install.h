// Puts the computer opponent into the engine: its enemy phase for the turn
// cycle and the port and convoy rules for the unit action.
#pragma once
#include "engine/enemy_phase.h"
#include "engine/hooks.h"

namespace ai {

// The enemy phase the turn cycle runs, every unit acting through the
// engine's unit action.
class Opponent : public engine::EnemyPhase {
 public:
  void run(game::GameState& gs) override;
};

// The shared unit rules the unit action runs after each move.
class UnitRules : public engine::SharedRules {
 public:
  void CaptureAfterMove(game::GameState& gs, int unit, int ownerCode) override;
  void EarlyGuardTest(game::GameState& gs, int unit) override;
  bool ConvoyArrivalTest(game::GameState& gs, int unit) override;
  void ConvoyArrival(game::GameState& gs, int unit) override;
};

// Installs both into the engine (process-wide instances); call once at start
// before the first turn. uninstall() puts the engine's stand-ins back.
void install();
void uninstall();

}  // namespace ai
