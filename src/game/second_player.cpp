#include "game/second_player.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/data_paths.h"

namespace game {

namespace {

constexpr const char* kFormat = "keelhaven-second-player";
constexpr int kVersion = 1;

template <std::size_t N>
std::string hexOf(const std::array<std::uint8_t, N>& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  s.reserve(N * 2);
  for (std::uint8_t b : bytes) {
    s += kHex[b >> 4];
    s += kHex[b & 15];
  }
  return s;
}

template <std::size_t N>
void fromHex(const std::string& s, std::array<std::uint8_t, N>& bytes, std::uint8_t most) {
  if (s.size() != N * 2 || s.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw std::invalid_argument("a field is not " + std::to_string(N) + " bytes in hex");
  for (std::size_t i = 0; i < N; ++i) {
    const int v = std::stoi(s.substr(i * 2, 2), nullptr, 16);
    if (v > most) throw std::invalid_argument("a value is out of range");
    bytes[i] = static_cast<std::uint8_t>(v);
  }
}

int whole(const nlohmann::json& j, long long lo, long long hi) {
  if (!j.is_number_integer()) throw std::invalid_argument("a number is not a whole number");
  const long long v = j.get<long long>();
  if (v < lo || v > hi) throw std::invalid_argument("a number is out of range");
  return static_cast<int>(v);
}

}  // namespace

std::filesystem::path secondPlayerFile(const std::filesystem::path& saved) { return saved.string() + ".side2"; }

std::string encodeSecondPlayer(const GameState& gs) {
  nlohmann::json markers = nlohmann::json::array();
  for (const SideView::Marker& m : gs.side2View.markers) markers.push_back({m.X, m.Y, m.cls, m.unit});
  const nlohmann::json j{{"format", kFormat},
                         {"version", kVersion},
                         {"side2", "person"},
                         {"seen", hexOf(gs.side2View.seen)},
                         {"radar", hexOf(gs.side2View.radar)},
                         {"markers", markers}};
  return j.dump() + "\n";
}

std::optional<SecondPlayer> decodeSecondPlayer(std::string_view text, std::string* problem) {
  try {
    if (text.size() > kMaxSecondPlayerBytes) throw std::invalid_argument("it is too long");
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object() || j.value("format", std::string()) != kFormat) throw std::invalid_argument("no such file");
    if (whole(j.at("version"), 1, 1000000) != kVersion) throw std::invalid_argument("another version");
    if (j.at("side2") != "person") throw std::invalid_argument("side 2 is not a person's");
    SecondPlayer p;
    fromHex(j.at("seen").get<std::string>(), p.view.seen, 1);
    fromHex(j.at("radar").get<std::string>(), p.view.radar, 4);
    const nlohmann::json& markers = j.at("markers");
    if (!markers.is_array() || markers.size() > static_cast<std::size_t>(kMaxLastSeen))
      throw std::invalid_argument("too many markers");
    for (const nlohmann::json& m : markers) {
      if (!m.is_array() || m.size() != 4) throw std::invalid_argument("a marker is not four numbers");
      SideView::Marker k;
      k.X = static_cast<std::uint8_t>(whole(m.at(0), 1, kGridSide));
      k.Y = static_cast<std::uint8_t>(whole(m.at(1), 1, kGridSide));
      k.cls = static_cast<std::uint8_t>(whole(m.at(2), 0, 255));
      k.unit = static_cast<std::uint16_t>(whole(m.at(3), kFirstUnit, kLastUnit));
      p.view.markers.push_back(k);
    }
    return p;
  } catch (const std::exception& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
}

bool writeSecondPlayer(const GameState& gs, const std::filesystem::path& saved, std::string* error) {
  if (gs.side2 != GameState::Controller::Person) {
    std::error_code ec;
    std::filesystem::remove(secondPlayerFile(saved), ec);
    return true;
  }
  return writeFileAtomic(secondPlayerFile(saved), encodeSecondPlayer(gs), error);
}

std::optional<SecondPlayer> readSecondPlayer(const std::filesystem::path& saved, bool* damaged, std::string* problem) {
  if (damaged) *damaged = false;
  std::error_code ec;
  const std::filesystem::path file = secondPlayerFile(saved);
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::string why;
  const auto text = readWholeFile(file, kMaxSecondPlayerBytes, &why);
  std::optional<SecondPlayer> p;
  if (text) p = decodeSecondPlayer(*text, &why);
  if (!p) {
    if (damaged) *damaged = true;
    if (problem)
      *problem = "The note " + file.filename().string() + " that holds this game's second player is damaged (" + why +
                 ").";
  }
  return p;
}

void applySecondPlayer(GameState& gs, const SecondPlayer& p) {
  gs.side2 = p.side2;
  gs.side2Waiting = gs.side2PhaseOver = false;
  gs.side2View = p.view;
}

}  // namespace game
