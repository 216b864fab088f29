#include "net/protocol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "game/game_state.h"
#include "game/state_digest.h"

namespace net {

using nlohmann::json;

namespace {

constexpr const char* kGame = "keelhaven";

struct Refused : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

long long whole(const json& j, const char* key, long long lo, long long hi) {
  if (!j.contains(key)) throw Refused(std::string("no ") + key);
  const json& v = j.at(key);
  if (!v.is_number_integer()) throw Refused(std::string(key) + " is not a whole number");
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
    throw Refused(std::string(key) + " is out of range");
  const long long n = v.get<long long>();
  if (n < lo || n > hi) throw Refused(std::string(key) + " is out of range");
  return n;
}
// Element i of an array, in range.
long long wholeAt(const json& a, std::size_t i, long long lo, long long hi) {
  const json& v = a.at(i);
  if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)))
    throw Refused("a view number is out of range");
  const long long n = v.get<long long>();
  if (n < lo || n > hi) throw Refused("a view number is out of range");
  return n;
}

std::string shortText(const json& j, const char* key, std::size_t most) {
  if (!j.contains(key) || !j.at(key).is_string()) throw Refused(std::string("no ") + key);
  std::string s = j.at(key).get<std::string>();
  if (s.empty() || s.size() > most) throw Refused(std::string(key) + " is too long");
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+')
      throw Refused(std::string(key) + " holds other characters");
  return s;
}

std::uint64_t hexDigest(const json& j, const char* key) {
  const std::string s = shortText(j, key, 16);
  if (s.size() != 16 || s.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw Refused(std::string(key) + " is not 16 hex digits");
  return std::stoull(s, nullptr, 16);
}

constexpr std::array<std::pair<Bye, std::string_view>, 5> kByes = {{{Bye::End, "end"},
                                                                    {Bye::Desync, "desync"},
                                                                    {Bye::Mismatch, "mismatch"},
                                                                    {Bye::BadMessage, "bad-message"},
                                                                    {Bye::Left, "left"}}};

}  // namespace

std::string_view byeName(Bye why) {
  for (const auto& [b, name] : kByes)
    if (b == why) return name;
  return "end";
}

Message helloMessage(const Hello& h) {
  Message m;
  m.type = Message::Type::Hello;
  m.hello = h;
  return m;
}
Message startMessage(const Start& s) {
  Message m;
  m.type = Message::Type::Start;
  m.start = s;
  return m;
}
Message entryMessage(const mission::ReplayEntry& e, std::int64_t sent) {
  Message m;
  m.type = Message::Type::Entry;
  m.entry = e;
  m.sent = sent;
  return m;
}
Message orderMessage(const game::Order& o) {
  Message m;
  m.type = Message::Type::Order;
  m.order = o;
  return m;
}
Message phaseMessage(int turn, std::uint64_t digest) {
  Message m;
  m.type = Message::Type::Phase;
  m.turn = turn;
  m.digest = digest;
  return m;
}
Message byeMessage(Bye why, int turn) {
  Message m;
  m.type = Message::Type::Bye;
  m.bye = why;
  m.turn = turn;
  return m;
}

std::string messageLine(const Message& m) {
  json j;
  switch (m.type) {
    case Message::Type::Hello:
      j = {{"type", "hello"},
           {"game", kGame},
           {"protocol", kProtocolVersion},
           {"version", m.hello.version},
           {"data", game::digestText(m.hello.data)}};
      break;
    case Message::Type::Start:
      j = {{"type", "start"}, {"record", m.start.record}, {"difficulty", m.start.difficulty}, {"seed", m.start.seed}};
      if (m.start.state != 0) j["state"] = game::digestText(m.start.state);
      break;
    case Message::Type::Entry:
      j = {{"type", "entry"}, {"entry", json::parse(mission::replayEntryText(m.entry))}, {"sent", m.sent}};
      if (m.hasView) j["view"] = {m.viewX, m.viewY, m.viewCells, m.viewKind};
      break;
    case Message::Type::Order:
      j = {{"type", "order"},
           {"kind", static_cast<int>(m.order.kind)},
           {"unit", m.order.unit},
           {"x", m.order.x},
           {"y", m.order.y}};
      break;
    case Message::Type::Phase:
      j = {{"type", "phase"}, {"turn", m.turn}, {"digest", game::digestText(m.digest)}};
      break;
    case Message::Type::Bye:
      j = {{"type", "bye"}, {"why", byeName(m.bye)}, {"turn", m.turn}};
      break;
  }
  return j.dump() + "\n";
}

bool orderInRange(const game::Order& o) {
  using K = game::OrderKind;
  const bool side2Unit = o.unit > game::kComputerBase && o.unit <= game::kComputerBase + game::kMaxComputerUnits;
  const bool cell = o.x >= 0 && o.y >= 0 && o.x <= game::kMaxMapSide && o.y <= game::kMaxMapSide;
  const bool none = o.unit == 0 && o.x == 0 && o.y == 0;
  switch (o.kind) {
    case K::Act:
      return side2Unit && cell;
    // A person playing side 2 aims, holds fire, repairs and ends its phase.
    case K::Fire:
      return o.unit == 0 && cell && o.x >= 1 && o.y >= 1;
    case K::Repair:
      return side2Unit && o.x == 0 && o.y == 0;
    case K::HoldFire:
    case K::EndTurn:
      return none;
    default:
      return false;
  }
}

std::optional<Message> parseMessage(std::string_view line, std::string* problem) {
  auto refuse = [&](const std::string& why) -> std::optional<Message> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  if (line.size() > kMaxLine) return refuse("a message longer than " + std::to_string(kMaxLine) + " bytes");
  try {
    const json j = json::parse(line);
    if (!j.is_object()) return refuse("not a JSON object");
    if (!j.contains("type") || !j.at("type").is_string()) return refuse("a message without a type");
    const std::string type = j.at("type").get<std::string>();
    Message m;
    if (type == "hello") {
      m.type = Message::Type::Hello;
      if (!j.contains("game") || j.at("game") != kGame) return refuse("the peer is not a Keelhaven game");
      const long long protocol = whole(j, "protocol", 0, 1000000);
      if (protocol != kProtocolVersion)
        return refuse("the peer speaks network protocol " + std::to_string(protocol) + ", this game " +
                      std::to_string(kProtocolVersion));
      m.hello.version = shortText(j, "version", 32);
      m.hello.data = hexDigest(j, "data");
    } else if (type == "start") {
      m.type = Message::Type::Start;
      m.start.record = static_cast<int>(whole(j, "record", 1, 255));
      m.start.difficulty = static_cast<int>(whole(j, "difficulty", 1, 3));
      if (!j.contains("seed") || !j.at("seed").is_number_integer() ||
          (!j.at("seed").is_number_unsigned() && j.at("seed").get<long long>() < 0))
        return refuse("seed is not a whole number");
      m.start.seed = j.at("seed").get<std::uint64_t>();
      if (j.contains("state")) m.start.state = hexDigest(j, "state");
    } else if (type == "entry") {
      m.type = Message::Type::Entry;
      if (!j.contains("entry") || !j.at("entry").is_object()) return refuse("an entry message without its entry");
      std::string why;
      auto e = mission::parseReplayEntry(j.at("entry").dump(), &why);
      if (!e) return refuse("a damaged entry: " + why);
      // Side 1's stream holds no game's end in the middle and no computer order.
      if (e->kind == mission::ReplayEntry::Kind::Order &&
          (e->order.kind == game::OrderKind::Act || e->order.side != game::kSide1))
        return refuse("an order of the other side");
      m.entry = *e;
      m.sent = whole(j, "sent", 0, 1LL << 62);
      if (j.contains("view")) {
        const json& v = j.at("view");
        if (!v.is_array() || v.size() != 4) return refuse("a view is not four numbers");
        m.hasView = true;
        m.viewX = static_cast<int>(wholeAt(v, 0, 0, game::kGridSide));
        m.viewY = static_cast<int>(wholeAt(v, 1, 0, game::kGridSide));
        m.viewCells = static_cast<int>(wholeAt(v, 2, 1, game::kGridSide));
        m.viewKind = static_cast<int>(wholeAt(v, 3, 0, 1));
      }
    } else if (type == "order") {
      m.type = Message::Type::Order;
      m.order.kind = static_cast<game::OrderKind>(whole(j, "kind", 0, 255));
      m.order.unit = static_cast<int>(whole(j, "unit", 0, 65535));
      m.order.x = static_cast<int>(whole(j, "x", -1000, 1000));
      m.order.y = static_cast<int>(whole(j, "y", -1000, 1000));
      m.order.side = game::kSide2;
      if (!orderInRange(m.order)) return refuse("an order out of range");
    } else if (type == "phase") {
      m.type = Message::Type::Phase;
      m.turn = static_cast<int>(whole(j, "turn", 0, 65535));
      m.digest = hexDigest(j, "digest");
    } else if (type == "bye") {
      m.type = Message::Type::Bye;
      const std::string why = shortText(j, "why", 16);
      bool known = false;
      for (const auto& [b, name] : kByes)
        if (name == why) {
          m.bye = b;
          known = true;
        }
      if (!known) return refuse("an unknown reason to leave");
      m.turn = static_cast<int>(whole(j, "turn", 0, 65535));
    } else {
      return refuse("an unknown kind of message");
    }
    return m;
  } catch (const std::exception& e) {
    return refuse(e.what());
  }
}

std::string helloProblem(const Hello& mine, const Hello& peer) {
  if (peer.version != mine.version) return "the peer runs Keelhaven " + peer.version + ", this game is " + mine.version;
  if (peer.data != mine.data)
    return "the peer's data folder differs from this one (digest " + game::digestText(peer.data) + ", here " +
           game::digestText(mine.data) + ")";
  return {};
}

std::uint64_t dataDigest(const std::filesystem::path& dataRoot) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, fs::path>> files;
  for (const char* top : {"BAZE", "packs"}) {
    std::error_code ec;
    const fs::path dir = dataRoot / top;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string name = fs::relative(it->path(), dataRoot, ec).generic_string();
      std::string upper = it->path().filename().string();
      std::transform(upper.begin(), upper.end(), upper.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      // What the player's own games write: the settings and the score tables.
      if (upper == "SETTINGS.TXT" || (upper.rfind("SK", 0) == 0 && upper.size() > 4 && upper.ends_with(".OBJ")))
        continue;
      files.emplace_back(std::move(name), it->path());
    }
  }
  std::sort(files.begin(), files.end());
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto mix = [&](unsigned char b) {
    h ^= b;
    h *= 0x100000001b3ULL;
  };
  for (const auto& [name, path] : files) {
    for (char c : name) mix(static_cast<unsigned char>(c));
    mix(0);
    std::ifstream in(path, std::ios::binary);
    std::array<char, 65536> buf{};
    std::uint64_t size = 0;
    while (in) {
      in.read(buf.data(), buf.size());
      const std::streamsize n = in.gcount();
      for (std::streamsize i = 0; i < n; ++i) mix(static_cast<unsigned char>(buf[static_cast<std::size_t>(i)]));
      size += static_cast<std::uint64_t>(n);
    }
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(size >> (8 * i)));
  }
  return h;
}

bool parseHostPort(std::string_view text, std::string* host, int* port) {
  std::string_view h = text, p;
  if (!text.empty() && text.front() == '[') {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return false;
    h = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      p = rest.substr(1);
      if (p.empty()) return false;
    }
  } else if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    // One colon parts host and port; more are an IPv6 address without a port.
    if (text.find(':', colon + 1) == std::string_view::npos) {
      h = text.substr(0, colon);
      p = text.substr(colon + 1);
      if (p.empty()) return false;
    }
  }
  if (h.empty() || h.size() > 253) return false;
  for (char c : h)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':' && c != '_') return false;
  int n = kDefaultPort;
  if (!p.empty()) {
    if (p.size() > 5 || p.find_first_not_of("0123456789") != std::string_view::npos) return false;
    n = std::stoi(std::string(p));
    if (n < 1 || n > 65535) return false;
  }
  if (host) *host = std::string(h);
  if (port) *port = n;
  return true;
}

}  // namespace net
