// keelhaven-tool netplay host|join: a headless network game on two machines
// (or two processes). The host plays side 1 with the scripted player and waits
// for one peer; the joining game plays side 2 with the computer opponent and
// sends its orders over the connection. Both print the autoplay lines; the
// final digest is autoplay's for the same record, difficulty and seed.
// Exit 4: the peer is gone, silent, sent a bad message, or has other data or
// another version; 1: the two games differ (the turn is named).
#ifdef KEELHAVEN_NETPLAY
#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "common.h"
#include "game/data_paths.h"
#include "keelhaven_version.h"
#include "net/netplay.h"
#include "net/protocol.h"
#include "mission/play_json.h"

namespace {

using nlohmann::json;

int usage() {
  std::cerr
      << "keelhaven-tool netplay: host --record N (or --load FILE) [--difficulty 1|2|3] [--seed S] [--port P] "
         "[--host-local], or join --host ADDRESS [--port P] [--load FILE]; --save-at TURN goes with --save-to FILE\n";
  return tool::kExitUsage;
}

int runNetplay(const tool::Args& args) {
  if (args.positional().size() != 1) return usage();
  const std::string mode = args.positional()[0];
  if (mode != "host" && mode != "join") return usage();
  const long port = args.number("--port", net::kDefaultPort);
  const long difficulty = args.number("--difficulty", 2);
  const long wait = args.number("--wait-seconds", 120);
  if (port < 0 || port > 65535 || difficulty < 1 || difficulty > 3 || wait < 1 || wait > 3600) return usage();
  net::NetOptions o;
  o.port = static_cast<int>(port);
  o.version = KEELHAVEN_VERSION;
  o.waitMs = static_cast<int>(wait * 1000);
  if (mode == "host") {
    auto record = args.number("--record");
    const bool load = args.value("--load").has_value();
    if (load == record.has_value() || (record && (*record < 1 || *record > 255))) return usage();
    if (!record) record = 0;
    o.record = static_cast<int>(*record);
    o.difficulty = static_cast<int>(difficulty);
    o.seed = static_cast<std::uint64_t>(args.number("--seed", 1));
    o.local = args.flag("--host-local");
    o.listening = [](int p) { std::cerr << "keelhaven-tool netplay: waiting for a peer on port " << p << std::endl; };
  } else {
    auto host = args.value("--host");
    if (!host || host->empty() || host->size() > 255) return usage();
    o.host = *host;
  }
  o.replayOut = args.value("--replay-out").value_or("");
  o.saveAtTurn = static_cast<int>(args.number("--save-at", 0));
  o.saveFile = args.value("--save-to").value_or("");
  if (o.saveAtTurn < 0 || o.saveAtTurn > 65535 || (o.saveAtTurn > 0) != !o.saveFile.empty()) return usage();
  if (auto file = args.value("--load")) {
    std::string why;
    auto bytes = game::readWholeFile(*file, game::kMaxSavedGameBytes, &why);
    if (!bytes) {
      std::cerr << "keelhaven-tool netplay: the saved game " << *file << " cannot be read: " << why << "\n";
      return 3;
    }
    o.savedGame = *bytes;
  }
  auto state = tool::openState(args);
  const bool quiet = args.flag("--quiet");
  o.onTurn = [&](const mission::AutoplayTurn& t) {
    if (!quiet) tool::printJson(mission::turnJson(t));
  };

  int argc = 1;
  char name[] = "keelhaven-tool";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

  const net::NetResult r = mode == "host" ? net::hostGame(*state, o) : net::joinGame(*state, o);
  if (r.exitCode == 0 || r.exitCode == 2 || r.exitCode == 3) {
    json final = mission::finalJson(r.game, *state, r.record, r.seed, r.difficulty);
    final["net"] = {
        {"messagesSent", r.stats.sent},
        {"messagesReceived", r.stats.received},
        {"orders", r.stats.orders},
        {"seconds", r.stats.seconds},
        {"ordersPerSecond", r.stats.seconds > 0 ? static_cast<double>(r.stats.orders) / r.stats.seconds : 0.0}};
    if (mode == "join") {
      final["net"]["delayMedianUs"] = r.stats.delayMedianUs;
      final["net"]["delayMaxUs"] = r.stats.delayMaxUs;
    }
    tool::printJson(final);
  }
  if (!r.saveProblem.empty())
    std::cerr << "keelhaven-tool netplay " << mode << ": not saved: " << r.saveProblem << "\n";
  if (!r.game.replayProblem.empty())
    std::cerr << "keelhaven-tool netplay " << mode << ": the replay: " << r.game.replayProblem << "\n";
  if (r.exitCode != 0) std::cerr << "keelhaven-tool netplay " << mode << ": " << r.problem << "\n";
  return r.exitCode;
}

tool::Registrar netplayCommand{
    {"netplay",
     "netplay host|join --data DIR [--record N] [--difficulty 1|2|3] [--seed S] [--host ADDRESS] [--port P] "
     "[--host-local] [--wait-seconds S] [--replay-out FILE] [--load FILE] [--save-at TURN --save-to FILE] [--quiet]",
     runNetplay, "--host-local --quiet"}};

}  // namespace
#endif
