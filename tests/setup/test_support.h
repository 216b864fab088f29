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

// A state as at program start on the setup test folder.
game::GameState fixtureState();
fs::path fixtureRoot();

}  // namespace test
