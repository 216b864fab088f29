// Scenario packs as zip files, for sharing: writing one from a pack folder,
// and reading one back with every entry checked before anything is written.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/pack.h"

namespace game {

// Writes the pack's files into a zip as "<name>/<file>". False and a reason on failure.
bool writePackZip(const Pack& pack, const std::filesystem::path& out, std::string* error = nullptr);

// The files of a pack zip (file name -> bytes), from the zip's bytes. An entry
// whose path is absolute, holds "..", a back-slash or more than one folder,
// whose name is not a pack file, or whose size passes the limit, is refused
// with a problem and not read; a zip that cannot be read gives a problem and no files.
std::vector<std::pair<std::string, std::string>> readPackZip(const std::string& zipBytes,
                                                             std::vector<PackProblem>& problems);

struct PackInstall {
  bool ok = false;
  std::string error;          // why the zip was refused
  std::filesystem::path dir;  // where the pack now is
};

// Checks a pack zip and, when it is sound, unpacks it as packsDir/<name>,
// replacing an older copy of that pack. Nothing is written outside packsDir.
PackInstall installPackZip(const std::filesystem::path& zip, const std::filesystem::path& packsDir,
                           const std::string& gameVersion);

// Every zip dropped into the user's packs folder is checked and unpacked
// there; an unpacked zip is renamed "<file>.installed" so it is not unpacked
// again. Returns, for each refused zip, its name and why.
std::vector<std::pair<std::string, std::string>> installDroppedZips(const DataPaths& paths,
                                                                    const std::string& gameVersion);

}  // namespace game
