// keelhaven-tool turn: sets a scenario's mission up and plays turns in which
// every player unit stands while the computer opponent moves, printing where
// the computer's units are and what the player lost; the invariant checker
// runs after every unit action of either side.
#include <iostream>

#include "ai/enemy_phase.h"
#include "ai/opponent.h"
#include "common.h"
#include "engine/orders.h"
#include "engine/scripted_frontend.h"
#include "engine/turn_cycle.h"
#include "engine/unit_action.h"
#include "game/invariants.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "mission/mission.h"

namespace {

using nlohmann::json;

struct Run {
  game::GameState& gs;
  std::vector<std::string> violations{};
  json turns = json::array();

  void check(const std::string& after) {
    for (const auto& p : game::checkInvariants(gs))
      if (violations.size() < 50) violations.push_back(after + ": " + p);
  }

  json snapshot() const {
    json enemy = json::array();
    for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n) {
      const game::UnitRecord& u = gs.unit(n);
      if (!u.ALIVE) continue;
      enemy.push_back({{"number", n},
                       {"class", u.TIP},
                       {"x", u.X},
                       {"y", u.Y},
                       {"stanje", u.STANJE},
                       {"zone", u.ZONA},
                       {"sector", u.SEKTOR},
                       {"lane", u.SINA},
                       {"legs", u.AICOUNT}});
    }
    json lost = json::array();
    int playerLosses = 0;
    for (int i = 1; i <= gs.Losses.count; ++i) {
      const game::Loss& l = gs.Losses.entries[static_cast<std::size_t>(i)];
      if (l.side != game::PlayerSide) continue;
      ++playerLosses;
      lost.push_back(l.cls);
    }
    return {{"turn", gs.GVREME}, {"enemy", enemy}, {"playerLosses", playerLosses}, {"playerLostClasses", lost}};
  }
};

// The opponent's phase with the invariants checked after each enemy action and
// a snapshot of the computer's units at its end.
class CheckedOpponent : public ai::ComputerOpponent {
 public:
  explicit CheckedOpponent(Run& run) : run_(run) {}
  void runPhase(game::GameState& gs) override {
    ai::EnemyPhase(gs, [this](game::GameState& g, const game::Order& order) {
      ai::submitToRules(g, order);
      run_.check("enemy unit " + std::to_string(order.unit) + " in turn " + std::to_string(g.GVREME));
    });
    run_.turns.push_back(run_.snapshot());
  }

 private:
  Run& run_;
};

int runTurn(const tool::Args& args) {
  auto record = args.number("--record");
  const long difficulty = args.number("--difficulty", 2);
  const long turns = args.number("--turns", 10);
  if (!record || difficulty < 1 || difficulty > 3 || turns < 0 || turns > 1000) {
    std::cerr << "keelhaven-tool turn: --record N is required; --difficulty is 1, 2 or 3; --turns 0..1000\n";
    return tool::kExitUsage;
  }
  auto state = tool::openState(args);
  game::GameState& gs = *state;
  const auto seed = tool::seedOption(args);
  const mission::Outcome started =
      mission::newMission(gs, {static_cast<int>(*record), static_cast<int>(difficulty), seed, 0});
  if (!started.ok) {
    std::cerr << "keelhaven-tool turn: " << started.problem << "\n";
    return tool::kExitDataFile;
  }

  engine::ScriptedFrontend fe(gs);
  gs.frontend = &fe;
  Run run{gs};
  CheckedOpponent opponent(run);
  gs.opponent = &opponent;
  json start;
  mission::begin(gs, [&] {
    run.check("setup");
    start = run.snapshot();
  });
  // Every player unit stands, one action at a time; the last one's action
  // runs the enemy phase and starts the next turn. The cap only guards a
  // cycle that stops choosing units.
  const long maxActions = (turns + 1) * 200;
  for (long actions = 0; actions < maxActions && !gs.MissionOver; ++actions) {
    if (static_cast<long>(run.turns.size()) >= turns) break;
    const int n = gs.GMARKobj;
    if (!game::GameState::isUnitNumber(n) || !gs.unit(n).ALIVE || gs.unit(n).ACTED) {
      mission::give(gs, {.kind = engine::OrderKind::NextUnit});
      if (gs.GMARKobj == n) break;  // nobody left and no phase ran: stuck
      continue;
    }
    // An air unit never deployed has no cell to stand on: STAND lets it pass.
    mission::give(gs, {.kind = engine::OrderKind::Stand, .unit = n});
    run.check("player unit " + std::to_string(n) + " in turn " + std::to_string(gs.GVREME));
    fe.clear();
  }
  gs.opponent = nullptr;

  // How often a computer unit stood elsewhere than a turn before: patrols show here.
  int enemyMoves = 0;
  json previous = start;
  for (const json& t : run.turns) {
    for (const json& e : t["enemy"])
      for (const json& p : previous["enemy"])
        if (p["number"] == e["number"] && (p["x"] != e["x"] || p["y"] != e["y"])) ++enemyMoves;
    previous = t;
  }

  json j{{"record", *record},
         {"seed", seed},
         {"title", tool::text(gs.scenario.Title.str())},
         {"start", start},
         {"turns", run.turns},
         {"enemyMoves", enemyMoves},
         {"missionOver", gs.MissionOver},
         {"missionResult", gs.MissionResult},
         {"invariantViolations", run.violations}};
  tool::printJson(j);
  if (!run.violations.empty()) {
    for (const auto& v : run.violations) std::cerr << "keelhaven-tool turn: invariant violated: " << v << "\n";
    return tool::kExitRefused;
  }
  return 0;
}

tool::Registrar turnCommand{
    {"turn", "turn --data DIR --record N [--difficulty 1|2|3] [--seed S] [--turns T]", runTurn, ""}};

}  // namespace
