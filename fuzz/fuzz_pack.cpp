// Any bytes as a scenario pack: as a zip when they start like one, else as
// files split at lines "=== NAME". The reader must never crash, and a pack it
// accepts is read through the data folder's lookup as a mission would be.
#include <cstdint>
#include <memory>
#include <string>

#include "game/game_state.h"
#include "game/map_file.h"
#include "game/pack.h"
#include "game/pack_zip.h"
#include "game/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<game::PackProblem> problems;
  if (bytes.rfind("PK", 0) == 0) {
    files = game::readPackZip(bytes, problems);
  } else {
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t head = bytes.find("=== ", at);
      if (head == std::string::npos) break;
      const std::size_t eol = bytes.find('\n', head);
      const std::string name = bytes.substr(head + 4, eol == std::string::npos ? std::string::npos : eol - head - 4);
      const std::size_t next = eol == std::string::npos ? bytes.size() : bytes.find("\n=== ", eol);
      const std::size_t end = next == std::string::npos ? bytes.size() : next;
      files.push_back({name, eol == std::string::npos ? std::string() : bytes.substr(eol + 1, end - eol - 1)});
      at = end + 1;
    }
  }
  const game::Pack pack = game::readPackFiles(files, "1.73.0");
  (void)pack.firstProblem();
  if (!pack.usable) return 0;
  static auto gs = std::make_unique<game::GameState>();
  game::ResetMission(*gs);
  game::usePack(gs->paths, pack);
  try {
    for (const auto& r : game::readScenarioCatalogue(gs->paths)) {
      gs->scenario = r;
      game::PrepareMapLayers(*gs);
      (void)game::LoadMap(*gs, r.MapNumber);
    }
  } catch (const game::DataFileError&) {
  }
  gs->paths.setOverlay(nullptr);
  return 0;
}
