#include "game/score_table.h"

#include <cstring>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/record_bytes.h"

namespace game {

using bytes::getString;
using bytes::putString;

namespace {

// The score the game's mode enters: the campaign's total in a campaign.
int scoreOf(const GameState& gs) { return gs.TIP_IGRE == Campaign ? gs.campaign.CampaignScore : gs.SCORE; }

}  // namespace

std::array<std::uint8_t, kScoreRecordSize> encodeScoreRecord(const ScoreRecord& r) {
  std::array<std::uint8_t, kScoreRecordSize> b{};
  putString(&b[0], r.name);
  b[16] = r.nation;
  b[17] = r.key;
  putString(&b[18], r.title);
  b[44] = r.table;
  b[45] = r.reserved45;
  bytes::put16(&b[46], r.score);
  b[48] = r.majorVictories;
  b[49] = r.victories;
  b[50] = r.minorVictories;
  b[51] = r.rank;
  return b;
}

ScoreRecord decodeScoreRecord(const std::uint8_t* b) {
  ScoreRecord r;
  getString(b, r.name);
  r.nation = b[16];
  r.key = b[17];
  getString(b + 18, r.title);
  r.table = b[44];
  r.reserved45 = b[45];
  r.score = bytes::get16(b + 46);
  r.majorVictories = b[48];
  r.victories = b[49];
  r.minorVictories = b[50];
  r.rank = b[51];
  return r;
}

std::string encodeScoreTable(const ScoreTable& t) {
  std::string out;
  out.reserve(kScoreRecordSize * kScoreEntries);
  for (const ScoreRecord& r : t) {
    auto b = encodeScoreRecord(r);
    out.append(reinterpret_cast<const char*>(b.data()), b.size());
  }
  return out;
}

ScoreTable decodeScoreTable(std::string_view bytes) {
  ScoreTable t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    std::size_t at = i * kScoreRecordSize;
    if (at + kScoreRecordSize > bytes.size()) break;
    t[i] = decodeScoreRecord(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at);
  }
  return t;
}

std::string scoreTableProblem(std::string_view bytes) {
  const std::size_t want = kScoreRecordSize * kScoreEntries;
  if (bytes.size() != want)
    return "the file holds " + std::to_string(bytes.size()) + " bytes, not 15 records of 52 bytes";
  const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
  bool emptySeen = false;
  int previous = 0x10000;
  for (int i = 0; i < kScoreEntries; ++i) {
    const std::uint8_t* r = b + static_cast<std::size_t>(i) * kScoreRecordSize;
    const std::string place = "place " + std::to_string(i + 1);
    const ScoreRecord rec = decodeScoreRecord(r);
    if (rec.table > 3) return place + " belongs to table " + std::to_string(rec.table) + ", not 1, 2 or 3";
    if (rec.empty()) {
      if (rec.score != 0) return place + " is empty but has a score of " + std::to_string(rec.score);
      emptySeen = true;
      continue;
    }
    if (emptySeen) return place + " holds an entry below an empty place";
    if (r[0] > 15) return place + " has a name of " + std::to_string(r[0]) + " characters, more than 15";
    if (r[18] > 25) return place + " has a title of " + std::to_string(r[18]) + " characters, more than 25";
    if (rec.nation < 1 || rec.nation > 4) return place + " has nation " + std::to_string(rec.nation) + ", not 1 to 4";
    if (rec.rank < 1 || rec.rank > 28) return place + " has rank " + std::to_string(rec.rank) + ", not 1 to 28";
    const int medals = rec.majorVictories + rec.victories + rec.minorVictories;
    const int most = rec.table == Campaign ? 16 : 1;  // a mission wins one medal; a campaign one per mission
    if (medals > most) return place + " has " + std::to_string(medals) + " medals, more than " + std::to_string(most);
    if (rec.score > previous) return place + " has a higher score than the place above it";
    previous = rec.score;
  }
  return {};
}

std::string scoreTableReadPath(int table) { return "/BAZE/SK" + std::to_string(table) + ".OBJ"; }
std::string scoreTableWritePath(int table) { return "/BAZE/sk" + std::to_string(table) + ".OBJ"; }

bool WriteScoreTable(const DataPaths& paths, int table, const ScoreTable& t, std::string* error) {
  if (table < 1 || table > 3) {
    if (error) *error = "there is no score table " + std::to_string(table);
    return false;
  }
  // An existing file of either spelling is the one written.
  auto target = paths.writeTarget(scoreTableWritePath(table));
  if (!target) {
    if (error) *error = "the BAZE folder cannot be written";
    return false;
  }
  // A damaged table is not thrown away with the fresh one: it may still be
  // put right by hand.
  if (auto old = paths.resolve(scoreTableReadPath(table))) {
    // Too large to read is damaged too.
    auto bytes = readWholeFile(*old, kScoreTableBytes);
    if (!bytes || !scoreTableProblem(*bytes).empty()) {
      std::error_code ec;
      fs::rename(*old, old->string() + ".damaged", ec);
    }
  }
  return writeFileAtomic(*target, encodeScoreTable(t), error);
}

ScoreTable LoadScoreTable(const DataPaths& paths, int table, std::string* problem) {
  if (problem) problem->clear();
  if (auto file = paths.resolve(scoreTableReadPath(table))) {
    std::string readProblem;
    auto bytes = readWholeFile(*file, kScoreTableBytes, &readProblem);
    std::string why = bytes ? scoreTableProblem(*bytes) : "the file cannot be read: " + readProblem;
    if (why.empty()) return decodeScoreTable(*bytes);
    if (problem) *problem = why;
    return ScoreTable{};
  }
  ScoreTable empty{};
  WriteScoreTable(paths, table, empty);  // a table that cannot be created stays empty in memory
  return empty;
}

int QualifyingPlace(const ScoreTable& t, int score) {
  for (int p = 1; p <= kScoreEntries; ++p)
    if (t[static_cast<std::size_t>(p - 1)].score < score) return p;
  return 0;
}

int QualifyingPlace(const GameState& gs, int score) {
  return QualifyingPlace(LoadScoreTable(gs.paths, gs.TIP_IGRE), score);
}

void insertScore(ScoreTable& t, int place, const ScoreRecord& entry) {
  if (place < 1 || place > kScoreEntries) return;
  for (int i = kScoreEntries - 1; i >= place; --i) t[static_cast<std::size_t>(i)] = t[static_cast<std::size_t>(i - 1)];
  t[static_cast<std::size_t>(place - 1)] = entry;
}

ScoreRecord makeScoreEntry(const GameState& gs, std::string_view name, int rankNumber) {
  ScoreRecord r;
  r.name.set(name);
  r.nation = gs.PlayerNation;
  r.table = gs.TIP_IGRE;
  r.score = static_cast<std::uint16_t>(scoreOf(gs));
  r.rank = static_cast<std::uint8_t>(rankNumber);
  if (gs.TIP_IGRE == Campaign) {
    r.key = static_cast<std::uint8_t>(gs.campaign.IDX_KAPMANJE & 0xff);
    r.title.set(gs.campaign.CampaignName.str());
    for (int k = 1; k <= 16; ++k) {
      switch (gs.campaign.CampaignResults[static_cast<std::size_t>(k)].result) {
        case MajorVictory:
          ++r.majorVictories;
          break;
        case Victory:
          ++r.victories;
          break;
        case MinorVictory:
          ++r.minorVictories;
          break;
        default:
          break;
      }
    }
  } else {
    r.key = gs.scenario.Key;
    r.title = gs.scenario.Title;
    r.majorVictories = gs.MissionResult == MajorVictory ? 1 : 0;
    r.victories = gs.MissionResult == Victory ? 1 : 0;
    r.minorVictories = gs.MissionResult == MinorVictory ? 1 : 0;
  }
  // A pack's keys and titles are its own: the entry names the pack before the
  // title ("example:KEEL SOUND PATROL", cut to the 25 the field holds).
  if (const DataOverlay* o = gs.paths.overlay(); o && !o->packName.empty())
    r.title.set((o->packName + ":" + r.title.str()).substr(0, 25));
  return r;
}

int EnterScore(const GameState& gs, int table, std::string_view name, int rankNumber, std::string* error) {
  const int place = QualifyingPlace(gs, scoreOf(gs));
  if (place == 0) return 0;
  ScoreTable t = LoadScoreTable(gs.paths, table);
  insertScore(t, place, makeScoreEntry(gs, name, rankNumber));
  return WriteScoreTable(gs.paths, table, t, error) ? place : -1;
}

bool ClearScoreTable(const DataPaths& paths, int table, std::string* error) {
  return WriteScoreTable(paths, table, ScoreTable{}, error);
}

}  // namespace game
