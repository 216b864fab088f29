// keelhaven-tool replay: plays a replay file headless through the same rules
// as autoplay and prints the same JSON lines. It stops with exit 1 at the
// first order the rules refuse or the first turn whose state parts from the
// recorded one, naming it; a replay refused (damaged, of a scenario the
// catalogue lacks, or whose saved game is refused) or a broken invariant
// exits 5, a data file that cannot be read 3.
#include <iostream>

#include "common.h"
#include "mission/replay.h"
#include "mission/play_json.h"

namespace {

int runReplay(const tool::Args& args) {
  if (args.positional().size() != 1) {
    std::cerr << "keelhaven-tool replay: name one replay file\n";
    return tool::kExitUsage;
  }
  std::string problem;
  const auto replay = mission::readReplay(args.positional()[0], &problem);
  if (!replay) {
    std::cerr << "keelhaven-tool replay: " << problem << "\n";
    return tool::kExitRefused;
  }
  auto state = tool::openState(args);
  const bool quiet = args.flag("--quiet");
  mission::ReplayOptions o;
  // The digests prove the replay; the invariant checker is for the game that made it.
  o.checkInvariants = args.flag("--check");
  o.turnDigests = !quiet;
  mission::ToZoneOverrun toZone;
  o.onTurn = [&](const mission::AutoplayTurn& t) {
    toZone.turn(*state, t);
    if (!quiet) tool::printJson(mission::turnJson(t));
  };
  const mission::AutoplayResult r = mission::playReplay(*state, *replay, o);
  nlohmann::json final =
      mission::finalJson(r, *state, replay->start.record, replay->start.seed, replay->start.difficulty);
  final["toZoneOverrun"] = toZone.count;
  // The game was killed or crashed: it played as far as the file goes.
  if (replay->endedEarly) final["endedEarly"] = true;
  tool::printJson(final);
  if (!r.ok) {
    std::cerr << "keelhaven-tool replay: " << r.failure << "\n";
    return tool::replayFailureStatus(r.failure);
  }
  return 0;
}

tool::Registrar replayCommand{{"replay", "replay --data DIR FILE [--quiet] [--check]", runReplay, "--quiet --check"}};

}  // namespace
