#include "setup/naming.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "game/data_paths.h"
#include "game/game_state.h"

namespace setup {

namespace {

constexpr int kNameWidth = 16;
constexpr int kNamesPerLine = 5;

std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// The class number in a line's first four characters; nullopt when they do
// not hold a decimal number.
std::optional<int> lineClass(const std::string& line) {
  std::string field = trim(std::string_view(line).substr(0, std::min<std::size_t>(4, line.size())));
  if (field.empty()) return std::nullopt;
  int v = 0;
  for (char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

int nameKey(int cls) {
  switch (cls) {
    case 18:
      return 16;
    case 48:
      return 46;
    case 51:
    case 52:
      return 50;
    case 54:
      return 53;
    case 58:
      return 56;
    case 60:
      return 63;
    case 68:
      return 66;
    case 71:
    case 72:
      return 70;
    case 74:
      return 73;
    case 78:
      return 20;
    case 81:
      return 80;
    case 82:
    case 84:
      return 83;
    case 87:
    case 88:
      return 86;
    case 90:
    case 93:
    case 96:
      return 93;
    default:
      return cls;
  }
}

std::string nameFilePath(int nation) {
  static const char* const kFiles[] = {"F30_NUSA.TXT", "F30_NGER.TXT", "F30_NBRI.TXT", "F30_NJAP.TXT"};
  if (nation < 1 || nation > 4) return {};
  return std::string("\\BAZE\\IME\\") + kFiles[nation - 1];
}

NameFile::NameFile(const std::string& text) {
  const std::vector<std::string> lines = splitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto k = lineClass(lines[i]);
    if (!k || following_.count(*k) != 0) continue;  // the first line of a class heads its list
    // The four lines after the class line; past the end of the file they are empty.
    auto& next = following_[*k];
    for (std::size_t j = 0; j < 4; ++j)
      if (i + 1 + j < lines.size()) next[j] = lines[i + 1 + j];
  }
}

std::vector<std::string> NameFile::names(int key) const {
  const auto found = following_.find(key);
  if (found == following_.end()) return {};
  const auto& nameLines = found->second;
  std::size_t lineCount = 2;
  if (lineClass(nameLines[2]) == key) lineCount = 3;
  // The fourth line makes 20 names even when the third line was not marked.
  if (lineClass(nameLines[3]) == key) lineCount = 4;
  std::vector<std::string> names;
  for (std::size_t l = 0; l < lineCount; ++l) {
    std::string line = nameLines[l];
    line.resize(4 + kNamesPerLine * kNameWidth, ' ');
    for (int i = 0; i < kNamesPerLine; ++i)
      names.push_back(line.substr(4 + static_cast<std::size_t>(i * kNameWidth), kNameWidth));
  }
  return names;
}

std::vector<std::string> parseNameList(const std::string& text, int key) { return NameFile(text).names(key); }

namespace {

// The name files read so far, by path; one is read again only when it has
// changed, so a setup reads each file once however many units it names.
std::shared_ptr<const NameFile> nameFileAt(const game::fs::path& path) {
  struct Entry {
    std::uintmax_t size = 0;
    game::fs::file_time_type written{};
    std::shared_ptr<const NameFile> file;
  };
  static std::mutex lock;
  static std::map<game::fs::path, Entry> cache;
  std::error_code ec;
  const auto size = game::fs::file_size(path, ec);
  if (ec) return nullptr;
  const auto written = game::fs::last_write_time(path, ec);
  if (ec) return nullptr;
  std::lock_guard<std::mutex> hold(lock);
  Entry& e = cache[path];
  if (!e.file || e.size != size || e.written != written) {
    auto text = game::readWholeFile(path);
    if (!text) {
      cache.erase(path);
      return nullptr;
    }
    e = Entry{size, written, std::make_shared<const NameFile>(*text)};
  }
  return e.file;
}

}  // namespace

void NameUnit(game::GameState& gs, int n) {
  const int nation = n < game::kComputerBase ? gs.PlayerNation : gs.EnemyNation;
  std::vector<std::string> names;
  const std::string rel = nameFilePath(nation);
  if (!rel.empty()) {
    if (auto path = gs.paths.resolve(rel))
      if (auto file = nameFileAt(*path)) names = file->names(nameKey(gs.unit(n).TIP));
  }

  const int first = n < game::kComputerBase ? game::kFirstUnit : game::kComputerBase + 1;
  auto takenBySide = [&](const std::string& name) {
    const std::string wanted = trim(name);
    for (int m = first; m < first + 100; ++m) {
      const game::UnitRecord& u = gs.unit(m);
      if (u.ALIVE && trim(u.IME.str()) == wanted) return true;
    }
    return false;
  };

  // Drawing among the names not yet tried gives every untried name the same
  // chance, as redrawing would, and ends after one try per name.
  std::vector<std::size_t> untried(names.size());
  for (std::size_t i = 0; i < untried.size(); ++i) untried[i] = i;
  while (!untried.empty()) {
    const auto pick = static_cast<std::size_t>(gs.rng.below(static_cast<int>(untried.size())));
    const std::string& name = names[untried[pick]];
    if (!takenBySide(name)) {
      gs.unit(n).IME.set(std::string_view(name).substr(0, 15));
      return;
    }
    untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  gs.unit(n).IME.set("M-" + std::to_string(gs.rng.below(999)));
}

}  // namespace setup
