// The load steps of the higher layers for the saved-game commands: the
// opponent's sectors, lanes and group rosters are rebuilt from the units, as
// LOAD GAME does. The tools load no pictures.
#pragma once
#include "ai/groups.h"
#include "ai/zones.h"
#include "game/saved_game.h"

namespace tool {

inline game::SaveLoadHooks savedGameHooks() {
  game::SaveLoadHooks hooks;
  hooks.rebuildRosters = [](game::GameState& gs) {
    ai::PrepareZones(gs);
    ai::RebuildGroupRosters(gs);
  };
  return hooks;
}

}  // namespace tool
