#include "ui/app/tr.h"
#include "ui/forces/hq_rules.h"

#include "game/game_state.h"

namespace ui {

std::string hqObjectiveLine(const game::GameState& gs) {
  const game::Objective& o = gs.scenario.Objective1;
  if (o.Type == game::ObjectiveEscort) return "MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(o.Escorted);
  if (o.Type == game::ObjectiveDestroyAll) {
    int alive = 0;
    for (int i = 1; i <= gs.Br_PC_BROD && i <= 100; ++i)
      if (gs.unit(game::kComputerBase + i).ALIVE) ++alive;
    return "TOTAL ACTIVE ENEMY UNITS: " + std::to_string(alive);
  }
  return {};
}

std::vector<HqRow> hqForcesRows(const game::GameState& gs) {
  std::vector<HqRow> rows;
  int x = 10;
  int y = 72;
  for (int i = 1; i <= 42 && i <= gs.BrBROD; ++i) {
    const int n = game::kPlayerBase + i;
    if (!gs.unit(n).ALIVE) continue;
    if (i == 22) {
      x = 310;
      y = 72;
    }
    rows.push_back({n, x, y});
    // Only living units move y on: with slots 1 and 3 alive and 2 dead, the rows stand at 72 and
    // 97.
    y += 25;
  }
  return rows;
}

bool hqTwoColumns(const game::GameState& gs) {
  int alive = 0;
  for (int i = 1; i <= gs.BrBROD && i <= 100; ++i)
    if (gs.unit(game::kPlayerBase + i).ALIVE) ++alive;
  // 21 rows fill one column: the last stands at 72 + 20 * 25 = 572.
  return alive > 21;
}

}  // namespace ui
