// Any bytes as a saved game, on the small test data folder: a refusal must
// leave the game as it was, a load must leave a consistent game.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/saved_game.h"
#include "game/unit_class.h"

#ifndef KEELHAVEN_FUZZ_DATA
#define KEELHAVEN_FUZZ_DATA "."
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto gs = [] {
    auto s = std::make_unique<game::GameState>();
    s->paths.setRoot(KEELHAVEN_FUZZ_DATA);
    game::FillCatalogue();
    return s;
  }();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  const std::string before = game::encodeSavedGame(*gs);
  game::SaveLoadHooks hooks;
  // Every record names the test map, so fuzzing gets past the catalogue.
  hooks.readScenario = [](game::GameState& s, int) {
    s.scenario = game::ScenarioRecord{};
    s.scenario.MapNumber = 10;
    s.scenario.Region = 1;
    return true;
  };
  auto result = game::decodeSavedGame(*gs, std::string_view(reinterpret_cast<const char*>(data), size), hooks);
  if (!result.ok) {
    if (game::encodeSavedGame(*gs) != before) std::abort();  // a refused file changed the game
  } else {
    // An accepted file keeps the game's rules.
    if (!game::checkInvariants(*gs, game::HullHalves::NotYetPlaced).empty()) std::abort();
    (void)game::encodeSavedGame(*gs);
  }
  return 0;
}
