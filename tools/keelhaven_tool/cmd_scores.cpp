// keelhaven-tool scores: one hall-of-fame table as JSON, best first.
#include <iostream>

#include "common.h"
#include "game/score_table.h"

namespace {

using nlohmann::json;

int runScores(const tool::Args& args) {
  const long table = args.number("--table", 0);
  if (table < 1 || table > 3) {
    std::cerr << "keelhaven-tool scores: --table 1, 2 or 3 is required\n";
    return tool::kExitUsage;
  }
  auto gs = tool::openState(args);
  std::string problem;
  const game::ScoreTable t = game::LoadScoreTable(gs->paths, static_cast<int>(table), &problem);
  if (!problem.empty()) {
    std::cerr << "keelhaven-tool scores: score table " << table << " is damaged: " << problem << "\n";
    return tool::kExitRefused;
  }
  static constexpr const char* kNames[] = {"", "DEATH MATCH", "MISSION", "CAMPAIGN"};
  json entries = json::array();
  for (int p = 1; p <= game::kScoreEntries; ++p) {
    const game::ScoreRecord& r = t[static_cast<std::size_t>(p - 1)];
    entries.push_back({{"place", p},
                       {"empty", r.empty()},
                       {"name", tool::text(r.name.str())},
                       {"nation", r.nation},
                       {"key", r.key},
                       {"title", tool::text(r.title.str())},
                       {"table", r.table},
                       {"score", r.score},
                       {"majorVictories", r.majorVictories},
                       {"victories", r.victories},
                       {"minorVictories", r.minorVictories},
                       {"rank", r.rank}});
  }
  tool::printJson({{"table", table}, {"name", kNames[table]}, {"entries", entries}});
  return 0;
}

tool::Registrar scoresCommand{{"scores", "scores --data DIR --table 1|2|3", runScores, ""}};

}  // namespace
