// The hall of fame's score tables: "SK1.OBJ" (death match), "SK2.OBJ"
// (mission) and "SK3.OBJ" (campaign) in BAZE, each 15 records of 52 bytes,
// best first; qualification, entry and clearing.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/pstring.h"

namespace game {

struct GameState;
class DataPaths;

constexpr std::size_t kScoreRecordSize = 52;
constexpr int kScoreEntries = 15;
// A table file holds exactly its 15 records.
constexpr std::size_t kScoreTableBytes = kScoreRecordSize * kScoreEntries;

struct ScoreRecord {
  PString<15> name;
  std::uint8_t nation = 0;
  std::uint8_t key = 0;    // scenario Key, or the low byte of the campaign's key
  PString<25> title;       // scenario Title, or CampaignName
  std::uint8_t table = 0;  // 1..3; 0 marks an empty record
  std::uint8_t reserved45 = 0;
  std::uint16_t score = 0;
  std::uint8_t majorVictories = 0;
  std::uint8_t victories = 0;
  std::uint8_t minorVictories = 0;
  std::uint8_t rank = 0;  // rank number 1..28
  bool empty() const { return table == 0; }
};

using ScoreTable = std::array<ScoreRecord, kScoreEntries>;

std::array<std::uint8_t, kScoreRecordSize> encodeScoreRecord(const ScoreRecord& r);
ScoreRecord decodeScoreRecord(const std::uint8_t* bytes);
std::string encodeScoreTable(const ScoreTable& t);
// A short file leaves its missing records empty; bytes past 15 records are ignored.
ScoreTable decodeScoreTable(std::string_view bytes);
// Why bytes are no score table, in words; empty when they are one: exactly 15
// records of 52 bytes, each empty (table 0, score 0) or an entry of table 1..3
// with a name of at most 15 and a title of at most 25 characters, nation 1..4,
// rank 1..28 and at most one medal (16 in a campaign), the entries first and
// best first.
std::string scoreTableProblem(std::string_view bytes);

// The game path of table n as read ("/BAZE/SK2.OBJ") and as written
// ("/BAZE/sk2.OBJ"); both reach the same file whatever the file system.
std::string scoreTableReadPath(int table);
std::string scoreTableWritePath(int table);

// Table n (1..3). A missing file is created with 15 empty records. A file
// that is no score table (scoreTableProblem) gives an empty table, and
// problem says why.
ScoreTable LoadScoreTable(const DataPaths& paths, int table, std::string* problem = nullptr);
// Rewrites table n. A damaged file in its place is first kept as "<name>.damaged".
bool WriteScoreTable(const DataPaths& paths, int table, const ScoreTable& t, std::string* error = nullptr);

// The place (1..15) a score would take: the first entry whose score is below
// it. 0 when none is: an equal score goes below the entry it equals.
int QualifyingPlace(const ScoreTable& t, int score);
// The same in the table of the game's mode (TIP IGRE).
int QualifyingPlace(const GameState& gs, int score);

// Puts the entry at place p (1..15), moving the entries from p down by one;
// the 15th drops out.
void insertScore(ScoreTable& t, int place, const ScoreRecord& entry);

// The entry the finished game makes under the typed name: outside a campaign
// SCORE with one medal by MissionResult, in a campaign CampaignScore with
// the medals of all its missions. rankNumber is the mission's or the
// campaign's rank number.
ScoreRecord makeScoreEntry(const GameState& gs, std::string_view name, int rankNumber);

// Enters the finished game into table n when its score qualifies and rewrites
// the file. Returns the place taken, 0 when the score does not qualify, -1
// when the file could not be written (error says why).
int EnterScore(const GameState& gs, int table, std::string_view name, int rankNumber, std::string* error = nullptr);

// Rewrites table n with 15 empty records.
bool ClearScoreTable(const DataPaths& paths, int table, std::string* error = nullptr);

}  // namespace game
