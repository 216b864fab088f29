/*
 * Builds what the setup tests run on: throw-away data folders, fresh game states and map text.
 * Temporary and fixture states both come from stateOn, which points the paths at a folder, resets
 * the state and seeds the random numbers. MapText gathers items and zones in two lists, and text()
 * joins them into the form that loadMap hands to the map reader.
 */
#include "test_support.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/invariants.h"
#include "game/map_file.h"
#include "game/scenario.h"
#include "game/unit_class.h"

namespace test {

// The process number and the counter keep folders apart between test processes and within one.
// What an ended process with the same number left behind is removed first.
TempData::TempData() {
  static std::atomic<int> counter{0};
  root_ = fs::temp_directory_path() /
          ("keelhaven_setup_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(root_);
  fs::create_directories(root_ / "BAZE");
}

TempData::~TempData() {
  // The form with an error code does not throw on a failed removal; an exception leaving a
  // destructor would end the program.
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

MapText& MapText::port(int code, int x, int y) {
  items_.push_back("1 " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y) + " PORT");
  return *this;
}

MapText& MapText::land(int x, int y) {
  items_.push_back("1 8 " + std::to_string(x) + " " + std::to_string(y) + " LAND");
  return *this;
}

MapText& MapText::landLine(int x1, int y1, int x2, int y2) {
  items_.push_back("1 60 " + std::to_string(x1) + " " + std::to_string(y1) + " LINE");
  items_.push_back("1 60 " + std::to_string(x2) + " " + std::to_string(y2) + " LINE");
  return *this;
}

MapText& MapText::zone(int number, int size, int x0, int y0, int entryKey, int portIndex) {
  zones_.push_back(std::to_string(number) + " " + std::to_string(size) + " " + std::to_string(x0) + " " +
                   std::to_string(y0) + " 0 0 0 0 0 " + std::to_string(entryKey) + " " + std::to_string(portIndex));
  return *this;
}

std::string MapText::text() const {
  std::string t = std::to_string(width_) + " " + std::to_string(height_) + "\n";
  for (const auto& i : items_) t += i + "\n";
  t += "0 0 0 0 END\n0\n0\n0\n";
  for (const auto& z : zones_) t += z + "\n";
  // The zone list ends with a row of zeros as long as a zone's own eleven numbers.
  t += "0 0 0 0 0 0 0 0 0 0 0\n";
  return t;
}

void loadMap(game::GameState& gs, const MapText& map) {
  game::PrepareMapLayers(gs);
  game::MapLoad load = game::LoadMapText(gs, map.text());
  ASSERT_TRUE(load.ok) << load.problem;
}

fs::path fixtureRoot() { return KEELHAVEN_SETUP_DATA; }
game::GameState fixtureState() { return stateOn(fixtureRoot()); }

void expectConsistent(const game::GameState& gs) {
  auto faults = game::checkInvariants(gs);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace test
