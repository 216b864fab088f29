// keelhaven-tool save: sets a mission up, plays turns in which every player
// unit stands, and saves the game as the turn report's SAVE GAME button does
// at the start of the next turn.
#include <iostream>

#include "common.h"
#include "engine/orders.h"
#include "engine/scripted_frontend.h"
#include "engine/turn_cycle.h"
#include "engine/unit_action.h"
#include "game/saved_game.h"
#include "game/scenario.h"
#include "mission/mission.h"

namespace {

int runSave(const tool::Args& args) {
  auto record = args.number("--record");
  auto out = args.value("--out");
  const long difficulty = args.number("--difficulty", 2);
  const long turns = args.number("--turns", 0);
  if (!record || !out || difficulty < 1 || difficulty > 3 || turns < 0 || turns > 200) {
    std::cerr << "keelhaven-tool save: --record N and --out FILE are required; --difficulty is 1, 2 or 3; "
                 "--turns 0..200\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  const auto seed = tool::seedOption(args);
  const mission::Outcome started =
      mission::newMission(*gs, {static_cast<int>(*record), static_cast<int>(difficulty), seed, 0});
  if (!started.ok) {
    std::cerr << "keelhaven-tool save: " << started.problem << "\n";
    return tool::kExitDataFile;
  }

  engine::ScriptedFrontend screen(*gs);
  gs->frontend = &screen;
  mission::begin(*gs);
  const int lastTurn = gs->GVREME + static_cast<int>(turns);
  // Every unit stands; a bound keeps a rule that never ends the phase from hanging the tool.
  for (long steps = 0; !gs->MissionOver && gs->GVREME < lastTurn; ++steps) {
    if (steps > 100000) {
      std::cerr << "keelhaven-tool save: the player phase of turn " << gs->GVREME << " does not end\n";
      return tool::kExitStalled;
    }
    screen.clear();
    const int n = gs->GMARKobj;
    if (!game::GameState::isUnitNumber(n) || !gs->unit(n).ALIVE || gs->unit(n).ACTED) {
      mission::give(*gs, {.kind = engine::OrderKind::NextUnit});
      continue;
    }
    // A plane waiting to be deployed has no cell to stand on: STAND lets it pass.
    mission::give(*gs, {.kind = engine::OrderKind::Stand, .unit = n});
  }
  gs->frontend = &tool::toolFrontend();
  if (gs->MissionOver) {
    std::cerr << "keelhaven-tool save: the mission ended in turn " << gs->GVREME << "; nothing saved\n";
    return tool::kExitDataFile;
  }

  gs->GVREME = static_cast<std::uint16_t>(gs->GVREME - 1);
  game::SaveLoadResult r = game::writeSavedGameFile(*gs, *out);
  gs->GVREME = static_cast<std::uint16_t>(gs->GVREME + 1);
  if (!r.ok) {
    std::cerr << "keelhaven-tool save: " << r.message << "\n";
    return tool::kExitDataFile;
  }
  tool::printJson({{"file", *out},
                   {"record", *record},
                   {"seed", seed},
                   {"turn", gs->GVREME},
                   {"storedTurn", gs->GVREME - 1},
                   {"proposedName", [&] {
                      gs->GVREME = static_cast<std::uint16_t>(gs->GVREME - 1);
                      std::string name = game::proposedSaveName(*gs);
                      gs->GVREME = static_cast<std::uint16_t>(gs->GVREME + 1);
                      return tool::text(name);
                    }()}});
  return 0;
}

tool::Registrar saveCommand{
    {"save", "save --data DIR --record N [--difficulty D] [--seed S] [--turns T] --out FILE", runSave, ""}};

}  // namespace
