#include "test_support.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "game/scenario.h"
#include "game/unit_class.h"

namespace test {

TempData::TempData() {
  static std::atomic<int> counter{0};
  root_ = fs::temp_directory_path() /
          ("keelhaven_setup_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(root_);
  fs::create_directories(root_ / "BAZE");
}

TempData::~TempData() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void TempData::writeFile(const std::string& relative, const std::string& text) const {
  const fs::path p = root_ / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
}

void TempData::writeCatalogue(const std::vector<game::ScenarioRecord>& records) const {
  std::string error;
  if (!game::writeScenarioCatalogue(root_ / "BAZE" / "SCEN" / "SCENARIO.FLS", records, &error))
    throw std::runtime_error(error);
}

namespace {
game::GameState stateOn(const fs::path& root) {
  game::FillCatalogue();
  game::GameState gs;
  gs.paths.setRoot(root);
  game::ResetMission(gs);
  game::ResetGame(gs);
  gs.rng.seed(1);
  return gs;
}
}  // namespace

game::GameState TempData::state() const { return stateOn(root_); }

fs::path fixtureRoot() { return KEELHAVEN_SETUP_DATA; }
game::GameState fixtureState() { return stateOn(fixtureRoot()); }

}  // namespace test
