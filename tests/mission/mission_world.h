// A fresh game state on the setup test folder (or another data folder).
#pragma once
#include <filesystem>
#include <memory>

#include "game/game_state.h"
#include "game/unit_class.h"

namespace missiontest {

inline std::unique_ptr<game::GameState> fresh(const std::filesystem::path& root = KEELHAVEN_SETUP_DATA) {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

}  // namespace missiontest
