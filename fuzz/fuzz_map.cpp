// Any bytes as a map file: the reader must stay inside its tables, and a map
// it accepts is cut into the opponent's sectors and lanes as a new mission does.
#include <cstdint>
#include <memory>
#include <string>

#include "ai/zones.h"
#include "game/game_state.h"
#include "game/invariants.h"
#include "game/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto gs = std::make_unique<game::GameState>();
  game::ResetMission(*gs);
  gs->scenario.Objective1.Type = size % 2 ? 1 : 0;
  gs->scenario.Region = static_cast<std::uint8_t>(size % 18);
  game::PrepareMapLayers(*gs);
  const bool read = game::LoadMapText(*gs, std::string(reinterpret_cast<const char*>(data), size)).ok;
  for (int i = 0; i <= game::kMaxPorts; ++i) (void)game::PortName(*gs, i);
  (void)game::checkInvariants(*gs);
  if (read) ai::PrepareZones(*gs);
  return 0;
}
