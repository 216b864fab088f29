// Scenario packs: a folder of a player's own missions in the data folder's
// formats. pack.json says what the pack is; scenarios.txt (the catalogue
// source, records numbered from 1), TAKT.TXT (the forces blocks) and the maps
// F<n>_OST.TXT hold the missions; a map number the pack lacks comes from the
// game's data. Name files, briefing pictures and help.htm are optional.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scenario_record.h"

namespace game {

class DataPaths;
struct DataOverlay;

// One fault of a pack, by its place: the file, the record of scenarios.txt
// (0 none), the field (empty none) and the line of the file (0 none).
struct PackProblem {
  std::string file;
  int record = 0;
  std::string field;
  int line = 0;
  std::string text;
};
// "file:line: record n: field: text", leaving out the parts that are not known.
std::string describe(const PackProblem& p);

struct PackInfo {
  std::string name;   // the pack's folder name when installed: [a-z0-9_-], at most 40
  std::string title;  // shown beside its missions
  std::string author;
  std::string version;
  std::string licence;
  std::string game;  // the lowest game version the pack needs ("1.73")
};

// Largest sizes a pack may hold, so a shared pack cannot fill memory or disk.
struct PackLimits {
  static constexpr std::uintmax_t kInfo = 16 * 1024;
  static constexpr std::uintmax_t kText = 1024 * 1024;  // scenarios.txt, TAKT.TXT, a map, names, help
  static constexpr std::uintmax_t kPicture = 4 * 1024 * 1024;
  static constexpr std::uintmax_t kTotal = 32 * 1024 * 1024;
  static constexpr int kFiles = 200;
  static constexpr int kRecords = 56;  // rows the selection list has room for
};

// What a pack file is, by its name (matched without regard to case).
enum class PackFileKind { Unknown, Info, Scenarios, Forces, Map, Names, Picture, Help };
PackFileKind packFileKind(const std::string& fileName, int* mapNumber = nullptr);
// The size limit of a kind of file.
std::uintmax_t packFileLimit(PackFileKind kind);

struct Pack {
  std::filesystem::path dir;
  PackInfo info;
  std::vector<ScenarioRecord> records;         // compiled from scenarios.txt
  std::vector<int> mapNumbers;                 // the maps the pack holds itself
  std::vector<std::string> files;              // file names of the pack, sorted
  std::vector<PackProblem> problems;           // what reading found wrong
  std::string fingerprint;                     // 16 hex digits over every file's name and bytes
  std::shared_ptr<const DataOverlay> overlay;  // the pack's files by game path

  // The pack can be listed and played: its info, catalogue and forces read.
  bool usable = false;
  std::string firstProblem() const { return problems.empty() ? std::string() : describe(problems.front()); }
};

// Reads a pack folder. Never throws on bad content: every fault becomes a
// problem. Symbolic links, sub-folders and files beyond the limits are refused,
// so nothing outside the folder is read.
Pack readPack(const std::filesystem::path& dir, const std::string& gameVersion);

// The same on files already in memory (name -> bytes), for the fuzzer and the zip reader.
Pack readPackFiles(const std::vector<std::pair<std::string, std::string>>& files, const std::string& gameVersion);

// Puts the pack's files in front of the data folder's.
void usePack(DataPaths& paths, const Pack& pack);

// A file of the pack in use, by kind: Picture the briefing picture of the
// pack's record n (brief<n>.jpg or brief<n>.bmp), Help its help.htm. Only a
// plain file of the pack's own folder within its size limit; nullopt when no
// pack is in use or it has none.
std::optional<std::filesystem::path> packFileInUse(const DataPaths& paths, PackFileKind kind, int record = 0);

// Whether version a ("1.73", "1.73.0") is at least version b; a bad b is false.
bool versionAtLeast(const std::string& a, const std::string& b);

// The folders the game looks in for packs, in order: the user's
// ($XDG_DATA_HOME/keelhaven/packs) and the installed one beside the data.
std::vector<std::filesystem::path> packFolders(const std::filesystem::path& userRoot,
                                               const std::filesystem::path& installedPacks);
// Every pack folder (a folder holding pack.json) in those folders, by name;
// a name found twice is taken from the first folder.
std::vector<std::filesystem::path> findPacks(const std::vector<std::filesystem::path>& folders);

// The same for a game's folders: the user folder's packs, then the data folder's.
std::vector<std::filesystem::path> packFolders(const DataPaths& paths);
// Every pack found there, read (broken ones too).
std::vector<Pack> readInstalledPacks(const DataPaths& paths, const std::string& gameVersion);

// Puts the installed pack of that name in front of the data folder, when its
// fingerprint is the one given. Empty on success, else the reason in words
// for the player (the pack is missing, broken or changed); paths is then unchanged.
std::string usePackByName(DataPaths& paths, const std::string& name, const std::string& fingerprint,
                          const std::string& gameVersion);

// A saved game of a pack mission keeps the pack's name and fingerprint in a
// note beside it, "<file>.pack" (JSON), so the saved game itself keeps the
// format of every other one.
struct PackNote {
  std::string name, title, fingerprint;
  bool damaged = false;
};
// "<file>.pack".
std::string companionPath(const std::filesystem::path& file);
// Writes the note for the pack in use, or removes a stale one when no pack is.
bool writePackCompanion(const std::filesystem::path& file, const DataPaths& paths, std::string* error = nullptr);
// The note beside a saved game; nullopt when there is none (a shipped mission).
std::optional<PackNote> readPackCompanion(const std::filesystem::path& file, std::string* problem = nullptr);

}  // namespace game
