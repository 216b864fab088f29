// Any bytes as a replay file: the reader refuses what it cannot read, and a
// file it accepts is written again as the same replay.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mission/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const auto replay = mission::parseReplay(std::string(reinterpret_cast<const char*>(data), size), &problem);
  if (!replay) {
    if (problem.empty()) std::abort();
    return 0;
  }
  const auto again = mission::parseReplay(mission::replayText(*replay), &problem);
  if (!again || mission::replayText(*again) != mission::replayText(*replay)) std::abort();
  return 0;
}
