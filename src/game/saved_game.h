// The saved game: a file of 56-byte records holding the game variables, the
// losses, the campaign, the ports, the last-seen markers and every unit; its
// writer, its checked reader, the proposed file name and the load sequence.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/data_paths.h"

namespace game {

struct GameState;

constexpr std::size_t kSaveRecordSize = 56;
// Records 1..79 come before the unit records: header, counters, losses,
// campaign header and results, ports, last-seen markers.
constexpr int kSaveFixedRecords = 79;
// The most unit records a file can hold: 100 player and 100 computer slots,
// each with a second cell.
constexpr int kSaveMaxUnitRecords = 400;

// The bytes of the saved game of gs, record after record. GVREME is written as
// it stands (the SAVE GAME button lowers it by one around the call), or
// `turn` when given.
std::string encodeSavedGame(const GameState& gs, std::optional<std::uint16_t> turn = std::nullopt);

// Steps of the load that belong to higher layers or the screen.
struct SaveLoadHooks {
  // Copies scenario record n into gs.scenario, adjusted for gs.DifficultyLevel;
  // false when the record cannot be read. Empty: the catalogue reader of the game.
  std::function<bool(GameState&, int)> readScenario;
  // Loads the region pictures for gs.scenario.Region; may be empty.
  std::function<void(GameState&)> regionPictures;
  // Rebuilds the opponent from the loaded units: its sectors and lanes, then
  // its group rosters from the units' GRUPA (ai::PrepareZones, then
  // ai::RebuildGroupRosters); may be empty.
  std::function<void(GameState&)> rebuildRosters;
};

struct SaveLoadResult {
  bool ok = false;
  std::string message;  // why the file was refused, in words for the player
};

// Replaces the game in gs by the saved game in bytes. The whole file is read
// into a scratch copy and checked first; a damaged file is refused and gs is
// left exactly as it was. On success the region pictures and the rosters
// hooks run on gs, in that order. The overlay layer is not saved, so the
// terrain restored under units and on markers comes without hull-half
// counts: the first repaint places the halves of the diagonal ships again.
SaveLoadResult decodeSavedGame(GameState& gs, std::string_view bytes, const SaveLoadHooks& hooks = {});

// A saved game of a pack mission has a note "<file>.pack" naming the pack
// (see pack.h); the saved game's own bytes are those of any other. This puts
// the named pack, unchanged, in front of the data folder, or takes a pack
// away for a game of the shipped missions. Empty, or why the game cannot load.
std::string usePackOfSavedGame(DataPaths& paths, const fs::path& file);

// The same, from a file, with its pack.
SaveLoadResult loadSavedGameFile(GameState& gs, const fs::path& file, const SaveLoadHooks& hooks = {});

// Writes the saved game of gs to file through a temporary file, so a failed
// write leaves an older file of that name as it was.
SaveLoadResult writeSavedGameFile(const GameState& gs, const fs::path& file,
                                  std::optional<std::uint16_t> turn = std::nullopt);

// The name the save dialog proposes: in a campaign "Cm_US_", "Cm_GER_",
// "Cm_UK_" or "Cm_JA_" by PlayerNation, then the scenario title, cut together
// to 33 characters, then " T" and the turn as the file stores it.
std::string proposedSaveName(const GameState& gs);

// The file a confirmed save name goes to: lower-cased, ".sav" appended (even
// when it already ends so), in the SAVE folder. Names that would leave that
// folder (separators, "..", control characters) or are empty give nullopt.
std::optional<fs::path> saveFileFor(const DataPaths& paths, std::string_view confirmedName,
                                    std::string* problem = nullptr);

// The SAVE folder new saved games go to (the data folder's, or the user
// folder's when the data folder is read-only); where both dialogs start.
std::optional<fs::path> saveFolder(const DataPaths& paths);

// What the first record of a saved game says about it, for a list of saved
// games; nullopt when the file is too short to hold one. The turn is the one
// stored (the game goes on at the next).
struct SavedGameHeader {
  int gameMode = 0;  // TIP IGRE
  int turn = 0;
  int scenario = 0;  // BR SCEN
  int difficulty = 0;
  int playerNation = 0;
};
std::optional<SavedGameHeader> readSavedGameHeader(std::string_view bytes);

// Saves gs under a confirmed name in the SAVE folder.
SaveLoadResult SaveGame(const GameState& gs, std::string_view confirmedName);

// The SAVE GAME button of the turn report: the file holds the previous turn's
// number, so the turn counter is lowered by one around proposing the name and
// writing. askName gets the proposed name and returns the confirmed one, or
// nullopt when the player cancels (then nothing is written and ok is false
// with an empty message).
SaveLoadResult SaveGameFromTurnReport(GameState& gs,
                                      const std::function<std::optional<std::string>(const std::string&)>& askName);

}  // namespace game
