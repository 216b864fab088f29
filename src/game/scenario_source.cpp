#include "game/scenario_source.h"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace scenc {

namespace {

// Field names in the order a block lists them.
const std::vector<std::string> kFields = {
    "Key",         "GameType",    "Title",          "PlayerNation",     "EnemyNation",    "CampaignKeys",
    "MapNumber",   "Region",      "PlayerPP",       "GarrisonStrength", "GarrisonKinds",  "AttackPeriod",
    "Restriction", "DefendPorts", "Objective1",     "Objective2",       "ShipName1",      "ShipClass1",
    "ShipName2",   "ShipClass2",  "ScatterFamily1", "ScatterFamily2",   "FixedPositions", "FixedHeading"};

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool toInt(const std::string& s, long& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

class Parser {
 public:
  explicit Parser(std::vector<SourceProblem>& problems) : problems_(problems) {}

  void problem(const std::string& text) { problems_.push_back({line_, text}); }

  // An integer in lo..hi; the nation, game type and "none" words are spelled out.
  bool number(const std::string& field, const std::string& s, long lo, long hi, long& v) {
    static const std::map<std::string, long> names = {{"USA", 1},  {"GERMANY", 2},     {"BRITAIN", 3}, {"JAPAN", 4},
                                                      {"none", 0}, {"death-match", 1}, {"mission", 2}, {"campaign", 3}};
    auto it = names.find(s);
    if (it != names.end())
      v = it->second;
    else if (!toInt(s, v)) {
      problem(field + ": '" + s + "' is not a number");
      return false;
    }
    if (v < lo || v > hi) {
      problem(field + ": " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
      return false;
    }
    return true;
  }

  template <std::size_t N>
  void text(const std::string& field, const std::string& value, game::PString<N>& out) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
      problem(field + ": text must be written in double quotes");
      return;
    }
    std::string t = value.substr(1, value.size() - 2);
    if (t.size() > N) problem(field + ": \"" + t + "\" is longer than " + std::to_string(N) + " characters");
    out.set(t);
  }

  void objective(const std::string& field, const std::string& value, game::Objective& o) {
    auto w = words(value);
    static const std::vector<std::string> parts = {"Type",  "Major", "Victory", "Minor",
                                                   "Class", "Count", "Port",    "Turns"};
    if (w.size() != parts.size() * 2) {
      problem(field + ": expected Type, Major, Victory, Minor, Class, Count, Port and Turns with their values");
      return;
    }
    std::uint8_t* slots[] = {&o.Type, &o.Major, &o.Victory, &o.Minor, &o.Class, &o.Count, &o.Port, &o.Turns};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (w[2 * i] != parts[i]) {
        problem(field + ": expected '" + parts[i] + "' where '" + w[2 * i] + "' stands");
        return;
      }
      long v = 0;
      long hi = i == 0 ? 6 : 255;
      if (number(field + " " + parts[i], w[2 * i + 1], 0, hi, v)) *slots[i] = static_cast<std::uint8_t>(v);
    }
  }

  void campaignKeys(const std::string& value, game::ScenarioRecord& r) {
    auto w = words(value);
    if (w.size() == 1 && w[0] == "none") return;
    if (w.size() > 16) problem("CampaignKeys: at most 16 keys");
    for (std::size_t i = 0; i < w.size() && i < 16; ++i) {
      long v = 0;
      if (number("CampaignKeys", w[i], 1, 255, v)) r.CampaignKeys[i] = static_cast<std::uint8_t>(v);
    }
  }

  void fixedPositions(const std::string& value, game::ScenarioRecord& r) {
    if (trim(value) == "none") return;
    std::vector<std::string> triples;
    std::string cur;
    for (char c : value) {
      if (c == ',') {
        triples.push_back(cur);
        cur.clear();
      } else
        cur += c;
    }
    triples.push_back(cur);
    if (triples.size() > 6) problem("FixedPositions: at most 6 triples");
    for (std::size_t i = 0; i < triples.size() && i < 6; ++i) {
      auto w = words(triples[i]);
      if (w.size() != 3) {
        problem("FixedPositions: each entry is class, column and row");
        continue;
      }
      long c = 0, x = 0, y = 0;
      if (number("FixedPositions class", w[0], 0, 150, c) && number("FixedPositions column", w[1], 0, 96, x) &&
          number("FixedPositions row", w[2], 0, 96, y)) {
        r.FixedPositions[i] = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(x),
                               static_cast<std::uint8_t>(y)};
      }
    }
  }

  void field(const std::string& name, const std::string& value, game::ScenarioRecord& r) {
    long v = 0;
    auto byte = [&](std::uint8_t& out, long lo, long hi) {
      if (number(name, value, lo, hi, v)) out = static_cast<std::uint8_t>(v);
    };
    auto word = [&](std::uint16_t& out, long lo, long hi) {
      if (number(name, value, lo, hi, v)) out = static_cast<std::uint16_t>(v);
    };
    if (name == "Key")
      byte(r.Key, 1, 255);
    else if (name == "GameType")
      byte(r.GameType, 1, 3);
    else if (name == "Title")
      text(name, value, r.Title);
    else if (name == "PlayerNation")
      byte(r.PlayerNation, 1, 4);
    else if (name == "EnemyNation")
      byte(r.EnemyNation, 0, 4);
    else if (name == "CampaignKeys")
      campaignKeys(value, r);
    else if (name == "MapNumber")
      word(r.MapNumber, 0, 65535);
    else if (name == "Region")
      byte(r.Region, 0, 17);
    else if (name == "PlayerPP")
      word(r.PlayerPP, 0, 65535);
    else if (name == "GarrisonStrength")
      word(r.GarrisonStrength, 0, 65535);
    else if (name == "GarrisonKinds")
      byte(r.GarrisonKinds, 0, 3);
    else if (name == "AttackPeriod")
      byte(r.AttackPeriod, 0, 255);
    else if (name == "Restriction")
      byte(r.Restriction, 0, 4);
    else if (name == "DefendPorts")
      byte(r.DefendPorts, 0, 1);
    else if (name == "Objective1")
      objective(name, value, r.Objective1);
    else if (name == "Objective2")
      objective(name, value, r.Objective2);
    else if (name == "ShipName1")
      text(name, value, r.ShipName1);
    else if (name == "ShipName2")
      text(name, value, r.ShipName2);
    else if (name == "ShipClass1")
      byte(r.ShipClass1, 0, 250);
    else if (name == "ShipClass2")
      byte(r.ShipClass2, 0, 250);
    else if (name == "ScatterFamily1")
      byte(r.ScatterFamily1, 0, 255);
    else if (name == "ScatterFamily2")
      byte(r.ScatterFamily2, 0, 255);
    else if (name == "FixedPositions")
      fixedPositions(value, r);
    else if (name == "FixedHeading")
      byte(r.FixedHeading, 0, 7);
  }

  std::vector<game::ScenarioRecord> run(const std::string& source) {
    std::vector<game::ScenarioRecord> records;
    std::istringstream in(source);
    std::string raw;
    bool inBlock = false;
    game::ScenarioRecord cur;
    std::set<std::string> seen;
    int blockLine = 0;
    while (std::getline(in, raw)) {
      ++line_;
      std::string s = trim(raw);
      if (s.empty() || s[0] == '#') continue;
      auto space = s.find_first_of(" \t");
      std::string head = s.substr(0, space);
      std::string rest = space == std::string::npos ? std::string() : trim(s.substr(space));
      if (head == "record") {
        if (inBlock) problem("'record' before the 'end' of the record begun at line " + std::to_string(blockLine));
        long n = 0;
        if (!toInt(rest, n) || n != static_cast<long>(records.size()) + 1)
          problem("records must be numbered 1, 2, ... in order; expected record " + std::to_string(records.size() + 1));
        cur = game::ScenarioRecord{};
        cur.Number = static_cast<std::uint16_t>(records.size() + 1);
        seen.clear();
        inBlock = true;
        blockLine = line_;
      } else if (head == "end") {
        if (!inBlock) {
          problem("'end' without a record");
          continue;
        }
        for (const auto& f : kFields)
          if (!seen.count(f))
            problems_.push_back({line_, "record " + std::to_string(cur.Number) + " lacks the field " + f});
        records.push_back(cur);
        inBlock = false;
      } else if (!inBlock) {
        problem("'" + head + "' outside a record");
      } else {
        bool known = false;
        for (const auto& f : kFields) known = known || f == head;
        if (!known)
          problem("unknown field '" + head + "'");
        else if (!seen.insert(head).second)
          problem("field " + head + " given twice");
        else
          field(head, rest, cur);
      }
    }
    if (inBlock) problem("the record begun at line " + std::to_string(blockLine) + " has no 'end'");
    return records;
  }

 private:
  std::vector<SourceProblem>& problems_;
  int line_ = 0;
};

}  // namespace

std::vector<game::ScenarioRecord> parseScenarioSource(const std::string& text, std::vector<SourceProblem>& problems) {
  Parser p(problems);
  return p.run(text);
}

std::string encodeCatalogue(const std::vector<game::ScenarioRecord>& records) {
  std::string out;
  for (const auto& r : records) {
    auto bytes = game::encodeScenarioRecord(r);
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  return out;
}

std::string emptyScoreTable() { return std::string(15 * 52, '\0'); }

}  // namespace scenc
