#include "mission/replay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ai/enemy_phase.h"
#include "ai/opponent.h"
#include "engine/orders.h"
#include "engine/purchase.h"
#include "engine/unit_action.h"
#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/text_encoding.h"
#include "game/invariants.h"
#include "game/pack.h"
#include "keelhaven_version.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "mission/mission.h"
#include "mission/watched_opponent.h"

namespace mission {

using game::GameState;
using nlohmann::json;

namespace {

constexpr const char* kFormat = "keelhaven-replay";

// Why a line is refused before it is parsed: longer than the format allows,
// or a number with more digits than any field holds (a long number alone
// costs the parser time and memory out of all proportion).
std::string overlong(std::string_view row, std::size_t maxBytes) {
  if (row.size() > maxBytes)
    return "the line is " + std::to_string(row.size()) + " bytes long, the format allows " + std::to_string(maxBytes);
  std::size_t run = 0;
  bool inString = false, escaped = false;
  for (const char c : row) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      run = 0;
    } else if (c >= '0' && c <= '9') {
      if (++run > kMaxDigits) return "a number has more than " + std::to_string(kMaxDigits) + " digits";
    } else {
      run = 0;
    }
  }
  return {};
}

// Unit 0 and the cell 0,0 stand for "not given" and are left out of the words, as entryJson leaves
// them out of the file.
std::string orderText(const game::Order& o) {
  std::string text(engine::kindName(o.kind));
  if (o.unit != 0) text += " unit " + std::to_string(o.unit);
  if (o.x != 0 || o.y != 0) text += " at " + std::to_string(o.x) + "," + std::to_string(o.y);
  if (o.kind == game::OrderKind::SelectArea) text += " to " + std::to_string(o.x2) + "," + std::to_string(o.y2);
  return text;
}

// A whole number within [lo, hi]; anything else (a fraction, a huge value,
// text) makes the line damaged.
int integer(const json& j, long long lo, long long hi) {
  if (!j.is_number_integer()) throw std::invalid_argument("a number is not a whole number");
  const long long v =
      j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(hi) ? hi + 1 : j.get<long long>();
  if (v < lo || v > hi) throw std::invalid_argument("a number is out of range");
  return static_cast<int>(v);
}
int integer(const json& j, const char* key, long long lo, long long hi) { return integer(j.at(key), lo, hi); }
int integerOr(const json& j, const char* key, int fallback, long long lo, long long hi) {
  return j.contains(key) ? integer(j.at(key), lo, hi) : fallback;
}
std::uint64_t seedOf(const json& j) {
  if (!j.is_number_unsigned() && !(j.is_number_integer() && j.get<long long>() >= 0))
    throw std::invalid_argument("a seed is not a whole number");
  return j.get<std::uint64_t>();
}

std::uint64_t parseDigest(const json& j) {
  const std::string s = j.get<std::string>();
  // The check comes before stoull because stoull would also take a sign, leading spaces or a 0x
  // prefix, and would stop quietly at the first bad character. Sixteen hex digits fit 64 bits
  // exactly, so the conversion cannot overflow.
  if (s.size() != 16 || s.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw std::invalid_argument("a digest is 16 hex digits");
  return std::stoull(s, nullptr, 16);
}

json entryJson(const ReplayEntry& e) {
  using K = ReplayEntry::Kind;
  switch (e.kind) {
    case K::Order: {
      json j{{"order", engine::kindName(e.order.kind)}, {"kind", static_cast<int>(e.order.kind)}};
      // Side 1's lines stay as one player's games have them.
      if (e.order.side != game::kSide1) j["side"] = e.order.side;
      if (e.order.unit != 0) j["unit"] = e.order.unit;
      if (e.order.x != 0 || e.order.y != 0) j["x"] = e.order.x, j["y"] = e.order.y;
      if (e.order.kind == game::OrderKind::SelectArea) {
        j["x2"] = e.order.x2;
        j["y2"] = e.order.y2;
        j["view"] = {e.viewX, e.viewY};
      }
      return j;
    }
    case K::Purchase: {
      json p = json::array();
      for (const auto& [cls, n] : e.purchase) p.push_back({cls, n});
      return {{"purchase", p}};
    }
    case K::Turn:
      return {{"turn", e.turn}, {"digest", game::digestText(e.digest)}};
    case K::MissionEnd:
      return {{"missionEnd", true},
              {"result", e.result},
              {"score", e.score},
              {"turns", e.turn},
              {"digest", game::digestText(e.digest)}};
    case K::Continue:
      return {{"continue", true}};
    case K::SetUp:
      return {{"setup", true}, {"seed", e.seed}};
    case K::Begin:
      return {{"begin", true}};
    case K::Final: {
      json j{{"final", true}, {"digest", game::digestText(e.digest)}};
      if (e.left) j["left"] = true;
      return j;
    }
  }
  return {};
}

ReplayEntry parseEntry(const json& j) {
  using K = ReplayEntry::Kind;
  ReplayEntry e;
  if (j.contains("order")) {
    e.kind = K::Order;
    const int kind = integer(j, "kind", 0, 255);
    if (kind < static_cast<int>(game::OrderKind::Select) || kind > static_cast<int>(game::kLastOrderKind))
      throw std::invalid_argument("unknown order kind " + std::to_string(kind));
    e.order.kind = static_cast<game::OrderKind>(kind);
    e.order.side = static_cast<std::uint8_t>(integerOr(j, "side", game::kSide1, game::kSide1, game::kSide2));
    e.order.unit = integerOr(j, "unit", 0, 0, 65535);
    e.order.x = integerOr(j, "x", 0, -1000, 1000);
    e.order.y = integerOr(j, "y", 0, -1000, 1000);
    e.order.x2 = integerOr(j, "x2", 0, -1000, 1000);
    e.order.y2 = integerOr(j, "y2", 0, -1000, 1000);
    if (j.contains("view")) {
      e.viewX = integer(j.at("view").at(0), 0, 100);
      e.viewY = integer(j.at("view").at(1), 0, 100);
    }
  } else if (j.contains("purchase")) {
    e.kind = K::Purchase;
    for (const json& p : j.at("purchase")) e.purchase.emplace_back(integer(p.at(0), 0, 255), integer(p.at(1), 0, 100));
  } else if (j.contains("turn") && j.contains("digest") && !j.contains("missionEnd")) {
    e.kind = K::Turn;
    e.turn = integer(j, "turn", 0, 65535);
    e.digest = parseDigest(j.at("digest"));
  } else if (j.contains("missionEnd")) {
    e.kind = K::MissionEnd;
    e.result = integer(j, "result", 0, 255);
    e.score = integer(j, "score", 0, 65535);
    e.turn = integer(j, "turns", 0, 65535);
    e.digest = parseDigest(j.at("digest"));
  } else if (j.contains("continue")) {
    e.kind = K::Continue;
  } else if (j.contains("setup")) {
    e.kind = K::SetUp;
    e.seed = seedOf(j.at("seed"));
  } else if (j.contains("begin")) {
    e.kind = K::Begin;
  } else if (j.contains("final")) {
    e.kind = K::Final;
    e.digest = parseDigest(j.at("digest"));
    e.left = j.contains("left") && j.at("left").is_boolean() && j.at("left").get<bool>();
  } else {
    throw std::invalid_argument("a line that is no order, purchase, turn or end");
  }
  return e;
}

// The screen of a replay: it never waits.
class ReplayFrontend : public game::NullFrontend {
 public:
  void on(const game::Event& e) override {
    if (e.kind == game::EventKind::EndOfMission) endScreen = true;
  }
  bool endScreen = false;
};

}  // namespace

std::string excerpt(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t cut = limit;
  // Not inside a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

// --- Recording.

Recorder::~Recorder() {
  if (journal_) std::fclose(journal_);
}

namespace {
std::string headerText(const Replay& r);

bool writeLine(std::FILE* f, const std::string& line) {
  // One write of the whole line, then to the system at once: a kill leaves whole lines.
  return std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fflush(f) == 0;
}
}  // namespace

bool Recorder::journal(const std::filesystem::path& file, std::string* problem) {
  if (journal_) std::fclose(journal_);
  journal_ = nullptr;
  journalFile_.clear();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    if (problem) *problem = "cannot create " + file.string();
    return false;
  }
  std::string text = headerText(replay_);
  for (const ReplayEntry& e : replay_.entries) text += entryJson(e).dump() + "\n";
  if (!writeLine(f, text)) {
    std::fclose(f);
    if (problem) *problem = "cannot write " + file.string();
    return false;
  }
  journal_ = f;
  journalFile_ = file;
  return true;
}

void Recorder::push(const ReplayEntry& e) {
  replay_.entries.push_back(e);
  if (!journal_) return;
  if (!writeLine(journal_, entryJson(e).dump() + "\n")) {
    // A full disk: the recording goes on in memory only, written whole at its end.
    std::fclose(journal_);
    journal_ = nullptr;
    journalFile_.clear();
  } else if (e.kind == ReplayEntry::Kind::Final) {
    std::fclose(journal_);
    journal_ = nullptr;
  }
}

void Recorder::turnMark(const GameState& gs) {
  if (gs.GVREME == lastTurn_) return;
  lastTurn_ = gs.GVREME;
  ReplayEntry e;
  e.kind = ReplayEntry::Kind::Turn;
  e.turn = gs.GVREME;
  e.digest = game::StateDigest(gs);
  push(e);
}

void Recorder::applied(const GameState& gs, const game::Order& order) {
  // The computer's orders are not kept: a replay plays them again from its
  // decisions. A person's side 2 is kept, as side 1 is.
  if (order.side != game::kSide1 && !replay_.start.twoPlayers) return;
  turnMark(gs);
  ReplayEntry e;
  e.order = order;
  e.viewX = gs.view.ViewOriginX;
  e.viewY = gs.view.ViewOriginY;
  push(e);
}

void Recorder::add(ReplayEntry::Kind kind) {
  ReplayEntry e;
  e.kind = kind;
  push(e);
}

// Resets both guards for the new mission: its end can be recorded again, and its first order
// writes a turn mark even if the turn number equals the last one marked in the mission before.
void Recorder::began() {
  add(ReplayEntry::Kind::Begin);
  ended_ = false;
  lastTurn_ = -1;
}

void Recorder::missionEnded(const GameState& gs) {
  if (ended_) return;
  ended_ = true;
  ReplayEntry e;
  e.kind = ReplayEntry::Kind::MissionEnd;
  e.result = gs.MissionResult;
  e.score = gs.SCORE;
  e.turn = gs.GVREME;
  e.digest = game::StateDigest(gs);
  push(e);
}

void Recorder::continued() { add(ReplayEntry::Kind::Continue); }

void Recorder::setUp(std::uint64_t seed) {
  ReplayEntry e;
  e.kind = ReplayEntry::Kind::SetUp;
  e.seed = seed;
  push(e);
}

void Recorder::finish(const GameState& gs, bool left) {
  if (finished()) return;
  if (gs.MissionOver && !left) missionEnded(gs);
  ReplayEntry e;
  e.kind = ReplayEntry::Kind::Final;
  e.left = left;
  e.digest = game::StateDigest(gs);
  push(e);
}

std::string usePackOfReplay(GameState& gs, const Replay& r) {
  if (!r.pack.empty()) return game::usePackByName(gs.paths, r.pack, r.packFingerprint, KEELHAVEN_VERSION);
  gs.paths.setOverlay(nullptr);
  return {};
}

void Recorder::notePack(const GameState& gs) {
  if (const game::DataOverlay* o = gs.paths.overlay(); o && !o->packName.empty()) {
    replay_.pack = o->packName;
    replay_.packFingerprint = o->fingerprint;
  }
}

// The cast gives nullptr both for a state without a sink and for a sink of another type.
Recorder* recorderOf(const GameState& gs) { return dynamic_cast<Recorder*>(gs.orderSink); }

// --- The file.

namespace {
std::string headerText(const Replay& r) {
  const ReplayStart& start = r.start;
  json header{{"format", kFormat},
              {"version", kReplayVersion},
              {"record", start.record},
              {"difficulty", start.difficulty},
              {"seed", start.seed},
              {"title", start.title},
              {"campaignPP", start.campaignPP}};
  if (start.twoPlayers) header["twoPlayers"] = true;
  if (!r.pack.empty()) {
    header["pack"] = r.pack;
    header["packFingerprint"] = r.packFingerprint;
  }
  if (!start.savedGame.empty()) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(start.savedGame.size() * 2);
    for (unsigned char c : start.savedGame) {
      hex += kHex[c >> 4];
      hex += kHex[c & 15];
    }
    header["savedGame"] = hex;
  }
  return header.dump() + "\n";
}
}  // namespace

std::string replayText(const Replay& r) {
  std::string text = headerText(r);
  for (const ReplayEntry& e : r.entries) text += entryJson(e).dump() + "\n";
  return text;
}

bool writeReplay(const std::filesystem::path& file, const Replay& r, std::string* problem) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return game::writeFileAtomic(file, replayText(r), problem);
}

std::optional<Replay> parseReplay(const std::string& text, std::string* problem) {
  auto refuse = [&](const std::string& why) -> std::optional<Replay> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  Replay r;
  std::size_t pos = 0;
  int line = 0;
  bool headerSeen = false;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string_view row = std::string_view(text).substr(pos, end - pos);
    pos = end + 1;
    ++line;
    if (row.empty()) continue;
    try {
      if (const std::string why = overlong(row, headerSeen ? kMaxLineBytes : kMaxFirstLineBytes); !why.empty())
        throw std::invalid_argument(why);
      const json j = json::parse(row);
      if (!j.is_object()) throw std::invalid_argument("not a JSON object");
      if (!headerSeen) {
        if (!j.contains("format") || !j.at("format").is_string() || j.at("format").get<std::string>() != kFormat)
          return refuse("This is not a replay file.");
        const int version = integer(j, "version", 0, 1000000);
        if (version < kOldestReplayVersion || version > kReplayVersion)
          return refuse("This replay was written in format version " + std::to_string(version) +
                        "; this game reads versions " + std::to_string(kOldestReplayVersion) + " to " +
                        std::to_string(kReplayVersion) + ".");
        r.start.record = integer(j, "record", 1, 255);
        r.start.difficulty = integer(j, "difficulty", 1, 3);
        r.start.seed = seedOf(j.at("seed"));
        r.start.title = j.contains("title") ? j.at("title").get<std::string>() : std::string();
        if (r.start.title.size() > kMaxTitleBytes)
          throw std::invalid_argument("the title is longer than the format allows");
        r.start.campaignPP = integerOr(j, "campaignPP", 0, 0, 65535);
        r.start.twoPlayers = j.contains("twoPlayers") && j.at("twoPlayers").is_boolean() && j.at("twoPlayers").get<bool>();
        if (j.contains("pack")) {
          r.pack = j.at("pack").get<std::string>();
          r.packFingerprint = j.at("packFingerprint").get<std::string>();
        }
        if (j.contains("savedGame")) {
          const std::string hex = j.at("savedGame").get<std::string>();
          if (hex.size() % 2 != 0 || hex.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::invalid_argument("the saved game is not hex digits");
          for (std::size_t i = 0; i < hex.size(); i += 2)
            r.start.savedGame += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        }
        headerSeen = true;
        continue;
      }
      ReplayEntry e = parseEntry(j);
      e.line = line;
      r.entries.push_back(e);
    } catch (const std::exception& e) {
      // The parser's own words may quote the line: a short excerpt at most.
      return refuse("This replay file is damaged (line " + std::to_string(line) + ": " + excerpt(e.what(), 160) + ").");
    }
  }
  if (!headerSeen) return refuse("This replay file is empty.");
  // Every line is written whole and flushed, so a file without its final
  // line is a game that was killed or crashed: it plays as far as it goes.
  // A line after the final one is no file this game wrote.
  for (std::size_t i = 0; i + 1 < r.entries.size(); ++i)
    if (r.entries[i].kind == ReplayEntry::Kind::Final)
      return refuse("This replay file is damaged (line " + std::to_string(r.entries[i + 1].line) +
                    " comes after the final state).");
  r.endedEarly = r.entries.empty() || r.entries.back().kind != ReplayEntry::Kind::Final;
  return r;
}

std::optional<Replay> readReplay(const std::filesystem::path& file, std::string* problem) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxReplayBytes) {
    if (problem)
      *problem = "The replay " + excerpt(file.filename().string()) + " is " + std::to_string(size / (1024 * 1024)) +
                 " MB, more than any replay holds.";
    return std::nullopt;
  }
  std::string why;
  auto text = game::readWholeFile(file, kMaxReplayBytes, &why);
  if (!text) {
    if (problem) *problem = "The replay " + excerpt(file.filename().string()) + " cannot be read: " + why + ".";
    return std::nullopt;
  }
  return parseReplay(*text, problem);
}

std::string replayEntryText(const ReplayEntry& e) { return entryJson(e).dump(); }

std::optional<ReplayEntry> parseReplayEntry(const std::string& line, std::string* problem) {
  try {
    const json j = json::parse(line);
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    return parseEntry(j);
  } catch (const std::exception& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
}

// --- Playing.

Outcome startReplayed(GameState& gs, const ReplayStart& start) {
  // A person's side 2: its orders come from the file and the turn loop waits for them.
  gs.side2 = start.twoPlayers ? GameState::Controller::Person : GameState::Controller::Computer;
  gs.side2Waiting = gs.side2PhaseOver = false;
  if (start.savedGame.empty()) return newMission(gs, {start.record, start.difficulty, start.seed, start.campaignPP});
  Outcome out = loadBytes(gs, start.savedGame);
  if (out.ok) {
    gs.rng.seed(start.seed);
    out.seed = start.seed;
  }
  return out;
}

// Each pair is bought one unit at a time, in the recorded order: {13, 2} and {80, 1} make three
// Purchase calls on one order. Finish is reached only when all were bought; the first refusal
// returns its class at once.
int replayPurchase(GameState& gs, const std::vector<std::pair<int, int>>& classCounts,
                   const std::function<void()>& planesOrdered) {
  engine::PurchaseOrder order;
  for (const auto& [cls, n] : classCounts)
    for (int k = 0; k < n; ++k)
      if (engine::Purchase(gs, order, cls, true, {}) != engine::PurchaseOutcome::Bought) return cls;
  engine::Finish(gs, order, planesOrdered);
  return 0;
}

std::string describe(const game::Order& o) { return orderText(o); }

void holdFireUnlessRecorded(GameState& gs, const Replay& r, std::size_t next) {
  if (!engine::awaitingFire(gs)) return;
  if (next < r.entries.size()) {
    const ReplayEntry& e = r.entries[next];
    if (e.kind == ReplayEntry::Kind::Order &&
        (e.order.kind == game::OrderKind::Fire || e.order.kind == game::OrderKind::HoldFire))
      return;
  }
  mission::give(gs, {.kind = game::OrderKind::HoldFire});
}

AutoplayResult playReplay(GameState& gs, const Replay& r, const ReplayOptions& o) {
  const Playback playing;
  AutoplayResult out;
  int mission = 1, record = r.start.record, lastTurnEmitted = -1;
  std::size_t next = 0;
  auto fail = [&](const std::string& why) {
    if (!out.ok) return;
    out.ok = false;
    out.failure = why;
    out.failedRecord = record;
    out.failedTurn = gs.GVREME;
  };

  if (const std::string problem = usePackOfReplay(gs, r); !problem.empty()) {
    fail("data: " + problem);
    return out;
  }

  // The scenario must be the one the replay was made on.
  try {
    const game::ScenarioRecord rec = game::readScenarioRecord(gs.paths, r.start.record);
    if (!r.start.title.empty() && game::latin1ToUtf8(rec.Title.str()) != r.start.title) {
      fail("refused: this catalogue's record " + std::to_string(r.start.record) + " is " +
           game::latin1ToUtf8(rec.Title.str()) + ", the replay is of " + excerpt(r.start.title));
      return out;
    }
  } catch (const game::DataFileError&) {
    fail("refused: the scenario catalogue has no record " + std::to_string(r.start.record) + " (" +
         excerpt(r.start.title) + ")");
    return out;
  }

  // A live game grows while it is played.
  Replay live = r;
  ReplayFrontend fe;
  WatchedOpponent opponent;
  opponent.afterOrder = o.enemyOrder;
  game::Frontend* previousFrontend = gs.frontend;
  game::Opponent* previousOpponent = gs.opponent;
  game::OrderSink* previousSink = gs.orderSink;
  gs.frontend = &fe;
  gs.opponent = &opponent;
  gs.orderSink = nullptr;
  auto check = [&](const std::string& after) {
    if (!o.checkInvariants || !out.ok) return;
    const std::vector<std::string> faults = game::checkInvariants(gs);
    if (!faults.empty())
      fail("invariant violated after " + after + " in turn " + std::to_string(gs.GVREME) + ": " + faults.front());
  };
  auto emitTurn = [&] {
    lastTurnEmitted = gs.GVREME;
    if (o.onTurn) o.onTurn(turnSummary(gs, mission, record, o.turnDigests));
  };
  opponent.afterAction = [&](int n) {
    ++out.actions;
    check("enemy unit " + std::to_string(n));
  };
  opponent.atEnd = [&] {
    emitTurn();
    if (o.enemyPhaseEnds) o.enemyPhaseEnds();
  };

  auto missionRecord = [&] {
    AutoplayMission m;
    m.mission = mission;
    m.record = gs.BR_SCEN;
    m.title = gs.scenario.Title.str();
    m.objectiveType = gs.scenario.Objective1.Type;
    return m;
  };
  AutoplayMission current;
  const Outcome started = startReplayed(gs, r.start);
  // A saved game the replay starts from is refused like the same bytes as a file.
  if (!started.ok) fail((r.start.savedGame.empty() ? "data: " : "refused: ") + started.problem);
  out.campaign = gs.TIP_IGRE == game::Campaign;
  record = gs.BR_SCEN;
  current = missionRecord();

  using K = ReplayEntry::Kind;
  while (out.ok && next < o.stopBefore &&
         (next < live.entries.size() || (o.more && o.more(live) && next < live.entries.size()))) {
    const std::size_t index = next;
    // A copy: the live replay may grow (and move) while the entry is played.
    const ReplayEntry e = live.entries[next++];
    switch (e.kind) {
      case K::Order: {
        if (e.order.kind == game::OrderKind::SelectArea) {
          gs.view.ViewOriginX = e.viewX;
          gs.view.ViewOriginY = e.viewY;
        }
        const engine::OrderResult res = mission::give(gs, e.order);
        if (!res)
          fail("turn " + std::to_string(gs.GVREME) + ", line " + std::to_string(e.line) +
               ": the rules refuse the order " + orderText(e.order) + " (" +
               std::string(engine::refusalText(res.refusal)) + ")");
        // Whether a shot follows shows in the next entry, which may be on its way.
        if (o.more && engine::awaitingFire(gs) && next >= live.entries.size()) o.more(live);
        holdFireUnlessRecorded(gs, live, next);
        // One unit action of the player, as autoplay counts them.
        using game::OrderKind;
        if (res &&
            (e.order.kind == OrderKind::Move || e.order.kind == OrderKind::Stand || e.order.kind == OrderKind::Repair))
          ++out.actions;
        check(orderText(e.order));
        break;
      }
      case K::Purchase:
        if (const int refused = replayPurchase(gs, e.purchase))
          fail("turn " + std::to_string(gs.GVREME) + ", line " + std::to_string(e.line) +
               ": the rules refuse to buy a unit of class " + std::to_string(refused));
        check("buying units");
        break;
      case K::Turn:
        if (gs.GVREME != e.turn || game::StateDigest(gs) != e.digest)
          fail("turn " + std::to_string(e.turn) + ": the game parts from the recorded one (digest " +
               game::StateDigestText(gs) + " in turn " + std::to_string(gs.GVREME) + ", recorded " +
               game::digestText(e.digest) + ")");
        break;
      case K::MissionEnd:
        if (lastTurnEmitted != gs.GVREME) emitTurn();
        // The end-of-mission screen's figures come first, as in the game (the
        // maximum score clears PCVALUE in a mission to destroy every unit).
        missionEnded(current, gs);
        if (!gs.MissionOver || game::StateDigest(gs) != e.digest) {
          fail("turn " + std::to_string(e.turn) + ": the mission ends otherwise than recorded (digest " +
               game::StateDigestText(gs) + ", recorded " + game::digestText(e.digest) + ")");
          break;
        }
        out.missions.push_back(current);
        if (o.onMission) o.onMission(current);
        if (out.campaign) {
          out.campaignScore = gs.campaign.CampaignScore;
          if (gs.campaign.CampaignOver) out.campaignRank = engine::CampaignRankNumber(gs);
        }
        break;
      case K::Continue:
        end(gs);
        break;
      case K::SetUp: {
        const Outcome set = setUp(gs, e.seed == 0 ? std::nullopt : std::optional<std::uint64_t>(e.seed));
        if (!set.ok) {
          fail("data: " + set.problem);
          break;
        }
        ++mission;
        record = gs.BR_SCEN;
        current = missionRecord();
        break;
      }
      case K::Begin:
        lastTurnEmitted = -1;
        fe.endScreen = false;
        begin(gs, [&] { check("the mission setup"); });
        break;
      case K::Final:
        // A game left in the middle of an action ended where no replay can stop.
        if (!e.left && game::StateDigest(gs) != e.digest)
          fail("the game ends otherwise than recorded (digest " + game::StateDigestText(gs) + ", recorded " +
               game::digestText(e.digest) + ")");
        break;
    }
    if (o.onEntry && out.ok) o.onEntry(index, gs);
  }
  out.digest = game::StateDigest(gs);
  gs.frontend = previousFrontend;
  gs.opponent = previousOpponent;
  gs.orderSink = previousSink;
  return out;
}

// --- The game's own replays.

std::filesystem::path replayFolder() { return game::defaultUserRoot() / "replays"; }

std::filesystem::path replayFileName(const std::string& title, const std::string& when) {
  std::string name;
  for (char c : title + " " + when) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (keep)
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  if (name.empty()) name = "mission";
  return name + ".replay";
}

void pruneReplays(const std::filesystem::path& folder, std::size_t keep) {
  std::error_code ec;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  // A folder that is missing or cannot be opened sets ec and gives an empty walk, so nothing is
  // removed.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".replay")
      files.emplace_back(entry.last_write_time(ec), entry.path());
  if (files.size() <= keep) return;
  std::sort(files.begin(), files.end());
  // The sort puts the oldest first, with the path deciding equal times. With 23 files and keep at
  // 20, indexes 0 to 2 go. A file that cannot be removed is passed over.
  for (std::size_t i = 0; i + keep < files.size(); ++i) std::filesystem::remove(files[i].second, ec);
}

}  // namespace mission
