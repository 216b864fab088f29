// Any bytes as the scenario catalogue, on the small test data folder, through
// a new mission's whole setup; the first byte picks the record and the
// difficulty. A mission that starts must keep the game's rules.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "mission/mission.h"

#ifndef KEELHAVEN_FUZZ_DATA
#define KEELHAVEN_FUZZ_DATA "."
#endif

namespace fs = std::filesystem;

namespace {
// A data folder of the test files with the catalogue in a folder of its own.
fs::path dataFolder() {
  char tmpl[] = "/tmp/keelhaven-fuzz-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  const fs::path fixture = fs::path(KEELHAVEN_FUZZ_DATA) / "BAZE";
  fs::create_directories(root / "BAZE" / "SCEN");
  for (const auto& e : fs::directory_iterator(fixture))
    if (e.path().filename() != "SCEN") fs::create_symlink(e.path(), root / "BAZE" / e.path().filename());
  return root;
}

fs::path& folderToRemove() {
  static fs::path p;
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const fs::path root = [] {
    folderToRemove() = dataFolder();
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folderToRemove(), ec);
    });
    return folderToRemove();
  }();
  static const bool filled = (game::FillCatalogue(), true);
  (void)filled;
  {
    std::ofstream out(root / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  const int records = static_cast<int>((size - 1) / game::kScenarioRecordSize);
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  mission::NewMission m;
  m.record = 1 + (records > 0 ? data[0] % records : 0);
  m.difficulty = 1 + (data[0] >> 6) % 3;
  m.seed = data[0];
  try {
    const mission::Outcome o = mission::newMission(*gs, m);
    if (o.ok && !game::checkInvariants(*gs, game::HullHalves::NotYetPlaced).empty()) std::abort();
  } catch (const game::DataFileError&) {
    // A catalogue the game cannot read is refused; only crashes and overruns are faults.
  }
  return 0;
}
