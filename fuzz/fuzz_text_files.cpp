// Any bytes as one of the small text files: forces, names, ranks, settings.
// The first byte picks the reader, so one target covers them all.
#include <cstdint>
#include <exception>
#include <string>

#include "engine/rank.h"
#include "game/forces_file.h"
#include "game/settings_file.h"
#include "setup/naming.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int pick = data[0] % 4;
  const int key = data[1];
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  try {
    switch (pick) {
      case 0:
        (void)game::parseForces(text, key);
        break;
      case 1:
        (void)setup::parseNameList(text, key);
        break;
      case 2:
        (void)engine::rankTitleInText(text, key % 30);
        break;
      case 3:
        (void)game::parseSettings(text);
        break;
    }
  } catch (const std::exception&) {
    // A refused file is a fine outcome; only crashes and overruns are not.
  }
  return 0;
}
