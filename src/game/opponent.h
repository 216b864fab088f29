// The one seam from the rules up to the computer opponent: the turn cycle runs
// its phase, and the rules both sides share tell it what it reacts to. The
// opponent (src/ai) implements it; the game state holds it beside the
// generator and the Frontend.
#pragma once

namespace game {

struct GameState;

class Opponent {
 public:
  virtual ~Opponent() = default;
  // Runs every enemy unit once. On return: the enemy units' fire points are
  // reloaded for the next turn, the map and the unit table agree, and any
  // player losses are recorded. It never ends the mission itself.
  virtual void runPhase(GameState& gs) = 0;
  // Port `port` changed hands; `unit` took it (the computer's when byPlayer is false).
  virtual void portTaken(GameState& /*gs*/, int /*port*/, int /*unit*/, bool /*byPlayer*/) {}
  // Computer unit `unit` ended its action (after any capture).
  virtual void unitActed(GameState& /*gs*/, int /*unit*/) {}
};

}  // namespace game
