// Helpers of the setup tests: throw-away data folders and states on them.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/scenario_record.h"

namespace test {

namespace fs = std::filesystem;

// A data folder in the temporary directory, removed again at the end.
class TempData {
 public:
  TempData();
  ~TempData();
  TempData(const TempData&) = delete;
  TempData& operator=(const TempData&) = delete;

  const fs::path& root() const { return root_; }
  void writeFile(const std::string& relative, const std::string& text) const;
  void writeCatalogue(const std::vector<game::ScenarioRecord>& records) const;
  // A state as at program start on this folder.
  game::GameState state() const;

 private:
  fs::path root_;
};

// Map file text built item by item, for maps made to show one rule.
class MapText {
 public:
  MapText(int width, int height) : width_(width), height_(height) {}
  // Port codes: 1 player major, 2 computer major, 3 player port, 4 computer port.
  MapText& port(int code, int x, int y);
  MapText& land(int x, int y);
  // A straight line of land between two cells on one row or one column.
  MapText& landLine(int x1, int y1, int x2, int y2);
  MapText& zone(int number, int size, int x0, int y0, int entryKey = 1, int portIndex = 0);
  std::string text() const;

 private:
  int width_, height_;
  std::vector<std::string> items_;
  std::vector<std::string> zones_;
};

// Prepares the layers and reads the map text into the state; fails the test on a bad map.
void loadMap(game::GameState& gs, const MapText& map);
// Fails the test with the first broken invariant, if any.
void expectConsistent(const game::GameState& gs);

// A state as at program start on the setup test folder.
game::GameState fixtureState();
fs::path fixtureRoot();

}  // namespace test
