#include "engine/victory.h"

#include <cctype>

#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

namespace {

bool unitAlive(const GameState& gs, int n) { return gs.unit(n).ALIVE != 0; }

// No living player unit of the convoy class is left.
bool convoyGone(const GameState& gs, int cls) {
  // A class with no living unit in this range counts as gone, even if it never had one.
  for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs.BrBROD; ++n)
    if (unitAlive(gs, n) && gs.unit(n).TIP == cls) return false;
  return true;
}

bool everyPlayerUnitActed(const GameState& gs) {
  for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs.BrBROD; ++n)
    if (StillToAct(gs, n)) return false;
  return true;
}

int ownMajorPorts(const GameState& gs) {
  int count = 0;
  // Ports are numbered from 1, so portCount() itself is a valid index and slot 0 is skipped.
  for (int k = 1; k <= gs.portCount(); ++k) {
    const game::Port& p = gs.ports[static_cast<std::size_t>(k)];
    if (p.Kind == 1 && p.Owner == game::PlayerSide) ++count;
  }
  return count;
}

bool enemyHoldsMajorPort(const GameState& gs) {
  for (int k = 1; k <= gs.portCount(); ++k) {
    const game::Port& p = gs.ports[static_cast<std::size_t>(k)];
    if (p.Kind == 1 && p.Owner == game::ComputerSide) return true;
  }
  return false;
}

// The escort objective ends when the convoy is gone, or in its last turn once
// every player unit has acted.
bool escortOver(const GameState& gs) {
  const game::Objective& o = gs.scenario.Objective1;
  // The first test ends the escort in any turn; the second needs both halves. With Turns at 20,
  // turn 20 ends it only after the last player unit has acted.
  return convoyGone(gs, o.Class) || (gs.GVREME == o.Turns && everyPlayerUnitActed(gs));
}

}  // namespace

bool StillToAct(const GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  return u.ALIVE && !u.ACTED && u.X != 0;
}

bool anyPlayerUnitAlive(const GameState& gs) {
  for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs.BrBROD; ++n)
    if (unitAlive(gs, n)) return true;
  return false;
}

bool anyEnemyUnitAlive(const GameState& gs) {
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n)
    if (unitAlive(gs, n)) return true;
  return false;
}

int enemyLossesOfClass(const GameState& gs, int cls) {
  int count = 0;
  // The second bound stops the scan at kMaxLosses even if count has grown beyond it.
  for (int i = 1; i <= gs.Losses.count && i <= game::kMaxLosses; ++i) {
    const game::Loss& l = gs.Losses.entries[static_cast<std::size_t>(i)];
    if (l.side == game::ComputerSide && l.cls == cls) ++count;
  }
  return count;
}

// The tests run from the loosest deadline to the tightest and each overwrites the one before,
// which relies on Major <= Victory <= Minor. With 10, 15 and 20, turn 12 passes two tests and ends
// as Victory. Past Minor none passes and MissionResult keeps what it held.
void LevelByTurn(GameState& gs, int t) {
  const game::Objective& o = gs.scenario.Objective1;
  gs.MissionOver = 1;
  if (t <= o.Minor) gs.MissionResult = game::MinorVictory;
  if (t <= o.Victory) gs.MissionResult = game::Victory;
  if (t <= o.Major) gs.MissionResult = game::MajorVictory;
}

// Starts from Defeat, so the old result is always replaced, and relies on Minor <= Victory <=
// Major. With 2, 3 and 5, a count of 4 gives Victory. MissionOver is left to the caller.
void LevelByCount(GameState& gs, int count) {
  const game::Objective& o = gs.scenario.Objective1;
  gs.MissionResult = game::Defeat;
  if (count >= o.Minor) gs.MissionResult = game::MinorVictory;
  if (count >= o.Victory) gs.MissionResult = game::Victory;
  if (count >= o.Major) gs.MissionResult = game::MajorVictory;
}

std::string objectiveProgress(const GameState& gs) {
  const game::Objective& o = gs.scenario.Objective1;
  auto of = [](const std::string& what, int n, int total) {
    return what + ": " + std::to_string(n) + " OF " + std::to_string(total);
  };
  auto majorPorts = [&](int firstOwner, int owner) {
    int n = 0;
    for (int k = 1; k <= gs.portCount(); ++k) {
      const game::Port& p = gs.ports[static_cast<std::size_t>(k)];
      if (p.Kind == 1 && (firstOwner == 0 || p.FirstOwner == firstOwner) && (owner == 0 || p.Owner == owner)) ++n;
    }
    return n;
  };
  switch (o.Type) {
    case game::ObjectiveConquerPorts:
      return of("ENEMY MAJOR PORTS TAKEN", majorPorts(game::ComputerSide, game::PlayerSide),
                majorPorts(game::ComputerSide, 0));
    case game::ObjectiveDefendPorts:
      return of("MAJOR PORTS HELD", majorPorts(0, game::PlayerSide), majorPorts(game::PlayerSide, 0));
    case game::ObjectiveSinkClass: {
      std::string name = game::ClassOf(o.Class).Name.str();
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (!name.empty() && name.back() != 'S') name += 'S';
      return of("ENEMY " + name + " SUNK", enemyLossesOfClass(gs, o.Class), o.Count);
    }
    case game::ObjectiveEscort: {
      int afloat = 0;
      for (int n = game::kFirstUnit; n <= game::kPlayerBase + gs.BrBROD; ++n)
        if (alive(gs, n) && gs.unit(n).TIP == o.Class) ++afloat;
      return of("ESCORTED SHIPS ARRIVED", o.Escorted, o.Escorted + afloat);
    }
    case game::ObjectiveDestroyAll: {
      int left = 0;
      for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n)
        if (alive(gs, n)) ++left;
      return "ENEMY UNITS LEFT: " + std::to_string(left);
    }
    default:
      return {};
  }
}

void MissionCheck(GameState& gs) {
  gs.MissionOver = 0;
  if (gs.MissionResult == game::Aborted) {
    gs.MissionOver = 1;
    return;
  }
  if (!anyPlayerUnitAlive(gs)) {
    // A met objective below may still raise the result.
    gs.MissionOver = 1;
    // There is no return here. LevelByTurn replaces this Defeat only up to turn Minor, while the
    // escort case grades afresh by count.
    gs.MissionResult = game::Defeat;
  }
  const game::Objective& o = gs.scenario.Objective1;
  switch (o.Type) {
    case game::ObjectiveConquerPorts:
      if (!enemyHoldsMajorPort(gs)) LevelByTurn(gs, gs.GVREME);
      break;
    case game::ObjectiveSinkClass:
      if (enemyLossesOfClass(gs, o.Class) >= o.Count) LevelByTurn(gs, gs.GVREME);
      break;
    case game::ObjectiveEscort:
      if (escortOver(gs)) {
        gs.MissionOver = 1;
        LevelByCount(gs, o.Escorted);
      }
      break;
    case game::ObjectiveDestroyAll:
      if (!anyEnemyUnitAlive(gs)) LevelByTurn(gs, gs.GVREME);
      break;
    // Defending ports ends up here: it is rated only in EndOfTurnCheck, so no single action can
    // win it.
    default:
      break;
  }
}

void EndOfTurnCheck(GameState& gs) {
  gs.MissionOver = 0;
  if (!anyPlayerUnitAlive(gs)) {
    gs.MissionOver = 1;
    gs.MissionResult = game::Defeat;
    // Unlike MissionCheck, this stops at once, so no objective can raise the result.
    return;
  }
  const game::Objective& o = gs.scenario.Objective1;
  switch (o.Type) {
    case game::ObjectiveConquerPorts:
    case game::ObjectiveSinkClass:
      // The time for the smallest victory has run out.
      if (gs.GVREME == o.Minor) {
        gs.MissionOver = 1;
        gs.MissionResult = game::Defeat;
      }
      break;
    case game::ObjectiveDefendPorts:
      // Rated once the enemy's last phase is over. The check runs right after
      // that phase, so waiting for every enemy unit to have acted as well would
      // only let a unit the phase never ran (one waiting in its entry zone, one
      // put on hold after its turn, a plane without a base) keep the mission
      // going for ever.
      if (gs.GVREME == o.Turns) {
        gs.MissionOver = 1;
        LevelByCount(gs, ownMajorPorts(gs));
      }
      break;
    case game::ObjectiveEscort:
      if (escortOver(gs)) {
        gs.MissionOver = 1;
        LevelByCount(gs, o.Escorted);
      }
      break;
    case game::ObjectiveDestroyAll:
      if (gs.GVREME >= o.Minor) {
        gs.MissionOver = 1;
        // Clearing the enemy by this deadline earns the smallest victory here; the higher levels
        // come only from LevelByTurn in MissionCheck.
        gs.MissionResult = anyEnemyUnitAlive(gs) ? game::Defeat : game::MinorVictory;
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
