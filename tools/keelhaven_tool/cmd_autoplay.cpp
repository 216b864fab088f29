// keelhaven-tool autoplay: plays a scenario (a campaign: its missions in
// order) with the built-in scripted player against the computer, printing one
// JSON line per turn and a final line. Fails with the seed and the turn on a
// broken invariant, a phase or mission that does not end, a crash, or a game
// that stops making progress. It can also save the game from a turn report
// and enter a good result into the hall of fame, as a player would.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "common.h"
#include "game/game_state.h"
#include "mission/play_json.h"
#include "game/state_digest.h"
#include "mission/autoplayer.h"

namespace {

using nlohmann::json;

// What a crash report says: kept ready as text, because a signal handler may
// only write what is already formatted.
char crashText[256] = "keelhaven-tool autoplay: crashed\n";
std::atomic<long> progressCount{0};
std::uint64_t runSeed = 0;

void formatCrashText(int record, int turn) {
  std::snprintf(crashText, sizeof crashText, "keelhaven-tool autoplay: crashed in record %d, seed %llu, turn %d\n",
                record, static_cast<unsigned long long>(runSeed), turn);
}

extern "C" void onCrash(int sig) {
  const ssize_t ignored = write(STDERR_FILENO, crashText, std::strlen(crashText));
  (void)ignored;
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

int runAutoplay(const tool::Args& args) {
  auto record = args.number("--record");
  const long difficulty = args.number("--difficulty", 2);
  const long maxTurns = args.number("--max-turns", 0);
  const long stall = args.number("--stall-seconds", 60);
  if (!record || *record < 1 || difficulty < 1 || difficulty > 3 || maxTurns < 0 || maxTurns > 10000 || stall < 1) {
    std::cerr << "keelhaven-tool autoplay: --record N (1 or more) is required; --difficulty is 1, 2 or 3; "
                 "--max-turns 0..10000\n";
    return tool::kExitUsage;
  }
  auto state = tool::openState(args);
  const auto seed = tool::seedOption(args);
  runSeed = seed;
  const bool quiet = args.flag("--quiet");

  mission::AutoplayOptions o;
  o.record = static_cast<int>(*record);
  o.difficulty = static_cast<int>(difficulty);
  o.seed = seed;
  o.maxTurns = static_cast<int>(maxTurns);
  o.saveAtTurn = static_cast<int>(args.number("--save-at", 0));
  o.saveName = args.value("--save-name").value_or("");
  o.hallOfFameName = args.value("--hall-of-fame").value_or("");
  int lastTurn = -1;
  o.onProgress = [&](int rec, int turn) {
    progressCount.fetch_add(1, std::memory_order_relaxed);
    if (turn != lastTurn) {
      lastTurn = turn;
      formatCrashText(rec, turn);
    }
  };
  o.replayOut = args.value("--replay-out").value_or("");
  o.turnDigests = !quiet;
  mission::ToZoneOverrun toZone;
  o.onTurn = [&](const mission::AutoplayTurn& t) {
    toZone.turn(*state, t);
    if (!quiet) tool::printJson(mission::turnJson(t));
  };

  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, onCrash);
  formatCrashText(o.record, 0);

  // A watchdog for a game stuck inside one action (the turn and phase bounds
  // catch the rest).
  std::mutex m;
  std::condition_variable wake;
  bool finished = false;
  std::thread watchdog([&] {
    long seen = -1;
    auto last = std::chrono::steady_clock::now();
    std::unique_lock lock(m);
    while (!wake.wait_for(lock, std::chrono::milliseconds(200), [&] { return finished; })) {
      const long now = progressCount.load(std::memory_order_relaxed);
      if (now != seen) {
        seen = now;
        last = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - last > std::chrono::seconds(stall)) {
        std::string text(crashText);
        const auto at = text.find("crashed");
        if (at != std::string::npos) text.replace(at, 7, "made no progress for " + std::to_string(stall) + " s");
        const ssize_t ignored = write(STDERR_FILENO, text.data(), text.size());
        (void)ignored;
        _exit(tool::kExitStalled);
      }
    }
  });

  const mission::AutoplayResult r = mission::Autoplay(*state, o);
  {
    std::lock_guard lock(m);
    finished = true;
  }
  wake.notify_one();
  watchdog.join();

  json final = mission::finalJson(r, *state, o.record, seed, o.difficulty);
  final["toZoneOverrun"] = toZone.count;
  tool::printJson(final);
  if (!r.ok) {
    std::cerr << "keelhaven-tool autoplay: record " << r.failedRecord << ", seed " << seed << ", turn " << r.failedTurn
              << ": " << r.failure << "\n";
    return tool::replayFailureStatus(r.failure);
  }
  return 0;
}

tool::Registrar autoplayCommand{
    {"autoplay",
     "autoplay --data DIR --record N [--difficulty 1|2|3] [--seed S] [--max-turns T] [--stall-seconds S] [--quiet] "
     "[--save-at TURN [--save-name NAME]] [--hall-of-fame NAME] [--replay-out FILE]",
     runAutoplay, "--quiet"}};

}  // namespace
