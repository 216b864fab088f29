// The load steps of the higher layers for the saved-game commands: the
// opponent's sectors, lanes and group rosters are rebuilt from the units, as
// LOAD GAME does, and the hull halves are placed as the game window's first
// repaint places them. The tools load no pictures.
#pragma once
#include "ai/groups.h"
#include "ai/zones.h"
#include "engine/movement.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "game/unit_class.h"

namespace tool {

inline game::SaveLoadHooks savedGameHooks() {
  game::SaveLoadHooks hooks;
  hooks.rebuildRosters = [](game::GameState& gs) {
    ai::PrepareZones(gs);
    ai::RebuildGroupRosters(gs);
  };
  return hooks;
}

// The overlay layer is not saved: every living diagonal two-cell ship of both
// sides puts its hull halves back, as on the first repaint after a load.
inline void placeHullHalvesAfterLoad(game::GameState& gs) {
  auto place = [&](int first, int count) {
    for (int n = first; n < first + count; ++n) {
      const game::UnitRecord& u = gs.unit(n);
      if (u.ALIVE && game::isTwoCell(u.TIP) && engine::isDiagonal(u.HEADING)) engine::PlaceHullHalves(gs, n);
    }
  };
  place(game::kPlayerBase + 1, gs.BrBROD);
  place(game::kComputerBase + 1, gs.Br_PC_BROD);
}

}  // namespace tool
