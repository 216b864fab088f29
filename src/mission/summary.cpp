#include "mission/summary.h"

#include "engine/awards.h"
#include "game/game_state.h"
#include "game/state_digest.h"

namespace mission {

using game::GameState;

AutoplayTurn turnSummary(const GameState& gs, int mission, int record, bool digest) {
  AutoplayTurn t;
  t.mission = mission;
  t.record = record;
  t.turn = gs.GVREME;
  for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs.BrBROD; ++n) t.playerAlive += gs.unit(n).ALIVE != 0;
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n)
    t.enemyAlive += gs.unit(n).ALIVE != 0;
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const int owner = gs.ports[static_cast<std::size_t>(k)].Owner;
    t.playerPorts += owner == game::PlayerSide;
    t.enemyPorts += owner == game::ComputerSide;
  }
  for (int i = 1; i <= gs.Losses.count && i <= game::kMaxLosses; ++i) {
    const int side = gs.Losses.entries[static_cast<std::size_t>(i)].side;
    t.playerLosses += side == game::PlayerSide;
    t.enemyLosses += side == game::ComputerSide;
  }
  t.score = gs.SCORE;
  t.productionPoints = gs.PARE_JA;
  if (digest) t.digest = game::StateDigest(gs);
  return t;
}

void missionEnded(AutoplayMission& m, GameState& gs) {
  m.result = gs.MissionResult;
  m.score = gs.SCORE;
  m.turns = gs.GVREME;
  m.maxScore = engine::MaximumScore(gs);
  m.rank = engine::MissionRankNumber(gs);
  m.digest = game::StateDigest(gs);
}

std::string resultName(int result) {
  std::string name = engine::resultName(result);
  return name.empty() ? "RESULT " + std::to_string(result) : name;
}

}  // namespace mission
