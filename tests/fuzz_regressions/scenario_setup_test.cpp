/*
 * Starts a mission from each kept catalogue. The input is written as SCENARIO.FLS into a temporary
 * data folder, and mission::newMission runs on a fresh GameState. A result that is not ok, or a
 * DataFileError, counts as a refusal and passes; a mission that starts must satisfy
 * checkInvariants.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "mission/mission.h"
#include "regression_support.h"

namespace fs = std::filesystem;

// The steps of the scenario setup fuzz target: the bytes after the first are the
// catalogue, the first picks the record and the difficulty.
TEST(ScenarioSetupRegression, EveryKeptInputIsRefusedOrStartsSound) {
  const auto files = regressions::inputs("scenario_setup");
  ASSERT_FALSE(files.empty());
  char tmpl[] = "/tmp/keelhaven-scen-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  const fs::path fixture = fs::path(KEELHAVEN_FIXTURES) / "setup_data" / "BAZE";
  fs::create_directories(root / "BAZE" / "SCEN");
  // SCEN is left out of the links because it is a real folder here, whose catalogue is rewritten
  // for each input.
  for (const auto& e : fs::directory_iterator(fixture))
    if (e.path().filename() != "SCEN") fs::create_symlink(e.path(), root / "BAZE" / e.path().filename());
  game::FillCatalogue();
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(bytes.empty());
    {
      std::ofstream out(root / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary | std::ios::trunc);
      out.write(bytes.data() + 1, static_cast<std::streamsize>(bytes.size() - 1));
    }
    // Unsigned, so that a byte above 127 cannot make the remainder below negative.
    const auto first = static_cast<unsigned char>(bytes[0]);
    const int records = static_cast<int>((bytes.size() - 1) / game::kScenarioRecordSize);
    auto gs = std::make_unique<game::GameState>();
    gs->paths.setRoot(root);
    game::ResetMission(*gs);
    game::ResetGame(*gs);
    mission::NewMission m;
    // Records count from 1. With 3 records and a first byte of 200, 200 % 3 is 2 and record 3 is
    // chosen. With no whole record, record 1 is still asked for.
    m.record = 1 + (records > 0 ? first % records : 0);
    // The top two bits give 0 to 3, folded into 1 to 3: for 200, 3 % 3 is 0 and the difficulty is
    // 1.
    m.difficulty = 1 + (first >> 6) % 3;
    m.seed = first;
    try {
      const mission::Outcome o = mission::newMission(*gs, m);
      if (o.ok) {
        for (const auto& v : game::checkInvariants(*gs, game::HullHalves::NotYetPlaced)) ADD_FAILURE() << v;
      }
    } catch (const game::DataFileError&) {
    }
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
