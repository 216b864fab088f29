// keelhaven-tool resave: loads a saved game as LOAD GAME does (the mission
// layer's load, hull halves and all), and saves it again at once; an undamaged
// file comes out byte for byte as it went in.
#include <iostream>

#include "common.h"
#include "game/saved_game.h"
#include "mission/mission.h"

namespace {

int runResave(const tool::Args& args) {
  auto out = args.value("--out");
  if (args.positional().size() != 1 || !out) {
    std::cerr << "keelhaven-tool resave: name one saved game file and --out FILE\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  const mission::Outcome loaded = mission::load(*gs, args.positional()[0]);
  if (!loaded.ok) {
    std::cerr << "keelhaven-tool resave: " << loaded.problem << "\n";
    return tool::kExitRefused;
  }
  const game::SaveLoadResult r = game::writeSavedGameFile(*gs, *out);
  if (!r.ok) {
    std::cerr << "keelhaven-tool resave: " << r.message << "\n";
    return tool::kExitDataFile;
  }
  return 0;
}

tool::Registrar resaveCommand{{"resave", "resave --data DIR IN --out OUT", runResave, ""}};

}  // namespace
