// The computer opponent as the rules see it: its enemy phase, every unit
// acting through the engine's unit action, and its reactions to ports taken.
// Put one into the game state's `opponent` for a game against the computer.
#pragma once
#include "game/opponent.h"

namespace ai {

class ComputerOpponent : public game::Opponent {
 public:
  void runPhase(game::GameState& gs) override;
  void portTaken(game::GameState& gs, int port, int unit, bool byPlayer) override;
  // In the first turns of a mission to take the major ports a ship ending its
  // action on its zone's major port guards it.
  void unitActed(game::GameState& gs, int unit) override;
};

}  // namespace ai
