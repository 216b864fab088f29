// The JSON lines of a played game, the same for autoplay and replay: one per
// turn, and the final line with the result, score, turns, rank and digest.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <nlohmann/json.hpp>

#include "mission/autoplayer.h"

namespace game {
struct GameState;
}

namespace mission {

// Computer ships on their way to a zone centre (opponent state 10) for more
// than 12 turns are shuttling behind land: every such ship-turn is counted.
struct ToZoneOverrun {
  void turn(const game::GameState& gs, const AutoplayTurn& t);
  long count = 0;

 private:
  std::array<int, 101> turns_{};
  int mission_ = 0;
};

nlohmann::json turnJson(const AutoplayTurn& t);
nlohmann::json missionJson(const AutoplayMission& m);
// One JSON line as the tools print it; a text that slipped through without
// conversion shows U+FFFD rather than ending the program.
std::string jsonLine(const nlohmann::json& j);

nlohmann::json finalJson(const AutoplayResult& r, const game::GameState& gs, int record, std::uint64_t seed,
                         int difficulty);

}  // namespace mission
