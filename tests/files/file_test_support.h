// Temporary data folders, a small map, fresh states and unit placement for
// the file tests.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/game_state.h"
#include "setup/unit_creation.h"
#include "game/invariants.h"
#include "game/unit_class.h"

namespace files_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "keelhaven-files-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? fs::path(made) : fs::path();
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

  void write(const std::string& relative, const std::string& text) const {
    fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  fs::path path_;
};

// Map 7: 30 x 30 with the player's major port at (3, 3), the computer's at
// (25, 25), a port of each side at (5, 20) and (20, 5), some land and zones.
inline std::string mapSeven() {
  return "30 30 size\n"
         "1 1 3 3 USMAJOR\n"
         "1 2 25 25 JPMAJOR\n"
         "1 3 5 20 USPORT\n"
         "1 4 20 5 JPPORT\n"
         "1 13 15 2 LAND\n"
         "1 102 18 18 NAME\n"
         "0 0 0 0 END\n"
         "0 reserved\n0 reserved\n0 reserved\n"
         "1 0 1 1 0 0 0 0 0 1 0\n"
         "2 4 28 1 0 0 0 0 0 4 0\n"
         "5 12 1 1 6 0 0 0 0 0 0\n"
         "6 12 13 13 5 0 0 0 0 0 0\n"
         "0 0 0 0 0 0 0 0 0 0 0\n";
}

// A map with n ports of the player along the top rows.
inline std::string mapWithPorts(int n) {
  std::string s = "40 40 size\n";
  for (int i = 0; i < n; ++i)
    s += "1 3 " + std::to_string(2 + (i % 12) * 3) + " " + std::to_string(2 + (i / 12) * 3) + " PORT\n";
  s += "0 0 0 0 END\n0\n0\n0\n0 0 0 0 0 0 0 0 0 0 0\n";
  return s;
}

// Puts a unit of class cls on (x, y) as the constructors would, and the second
// cell of a two-cell ship behind it by its heading.
inline void placeUnit(game::GameState& gs, int n, int cls, int x, int y, int heading, const char* name = "") {
  game::UnitRecord& u = gs.unit(n);
  u = setup::unitFromClass(n, cls);
  u.IME.set(name);
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.HEADING = static_cast<std::uint8_t>(heading);
  u.POZADINA = gs.cell(x, y);
  gs.cell(x, y) = static_cast<std::uint16_t>(n);
  if (!game::isTwoCell(cls)) return;
  const int m = n + game::kSecondCellOffset;
  game::UnitRecord& s = gs.unit(m);
  s = game::UnitRecord{};
  s.ALIVE = 1;
  s.TIP = u.TIP;
  s.BMP = static_cast<std::uint16_t>(u.BMP + 1);
  s.VID = u.VID;
  s.HEADING = u.HEADING;
  s.X = static_cast<std::uint8_t>(x - game::headingDx(heading));
  s.Y = static_cast<std::uint8_t>(y - game::headingDy(heading));
  s.POZADINA = gs.cell(s.X, s.Y);
  gs.cell(s.X, s.Y) = static_cast<std::uint16_t>(m);
}

// A state as the menu leaves it (reset), on the given data folder.
inline std::unique_ptr<game::GameState> freshState(const TempFolder& folder) {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(folder.path());
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

}  // namespace files_test
