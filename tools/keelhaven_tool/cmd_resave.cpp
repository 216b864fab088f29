// keelhaven-tool resave: loads a saved game as LOAD GAME does, places the hull
// halves as the first repaint does, and saves it again at once; an undamaged
// file comes out byte for byte as it went in.
#include <iostream>

#include "common.h"
#include "game/saved_game.h"
#include "saved_game_hooks.h"

namespace {

int runResave(const tool::Args& args) {
  auto out = args.value("--out");
  if (args.positional().size() != 1 || !out) {
    std::cerr << "keelhaven-tool resave: name one saved game file and --out FILE\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  game::SaveLoadResult r = game::loadSavedGameFile(*gs, args.positional()[0], tool::savedGameHooks());
  if (!r.ok) {
    std::cerr << "keelhaven-tool resave: " << r.message << "\n";
    return tool::kExitRefused;
  }
  gs->MissionOver = 0;
  tool::placeHullHalvesAfterLoad(*gs);
  r = game::writeSavedGameFile(*gs, *out);
  if (!r.ok) {
    std::cerr << "keelhaven-tool resave: " << r.message << "\n";
    return 3;
  }
  return 0;
}

tool::Registrar resaveCommand{{"resave", "resave --data DIR IN --out OUT", runResave, ""}};

}  // namespace
