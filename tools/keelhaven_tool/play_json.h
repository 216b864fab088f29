// The JSON lines of a played game, the same for autoplay and replay: one per
// turn, and the final line with the result, score, turns, rank and digest.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>

#include "mission/autoplayer.h"

namespace game {
struct GameState;
}

namespace tool {

nlohmann::json turnJson(const mission::AutoplayTurn& t);
nlohmann::json missionJson(const mission::AutoplayMission& m);
nlohmann::json finalJson(const mission::AutoplayResult& r, const game::GameState& gs, int record, std::uint64_t seed,
                         int difficulty);

}  // namespace tool
