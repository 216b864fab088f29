// Temporary data folders and a small map for the file tests.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace files_test
