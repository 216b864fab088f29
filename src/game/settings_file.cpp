#include "game/settings_file.h"

#include "game/data_paths.h"

namespace game {

namespace {

std::string trim(std::string_view s) {
  const char* blanks = " \t\r\n";
  auto b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(blanks);
  return std::string(s.substr(b, e - b + 1));
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::string defaultSetting(std::string_view name) {
  std::string n = lower(std::string(name));
  if (n == kScoreMailbox) return "scores@keelhaven.invalid";
  if (n == kScoreSite) return "scores.keelhaven.invalid";
  if (n == kMakerSite) return "www.keelhaven.invalid";
  return {};
}

std::string Settings::get(std::string_view name) const {
  auto it = values.find(lower(std::string(name)));
  return it != values.end() ? it->second : defaultSetting(name);
}

Settings parseSettings(std::string_view text) {
  Settings s;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string line = trim(text.substr(at, end - at));
    at = end + 1;
    if (line.empty() || line[0] == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string name = lower(trim(std::string_view(line).substr(0, eq)));
    if (name.empty()) continue;
    s.values[name] = trim(std::string_view(line).substr(eq + 1));
  }
  return s;
}

Settings ReadSettings(const DataPaths& paths, const std::string& systemFile) {
  Settings s;
  if (auto file = paths.resolve(kSettingsPath))
    if (auto text = readWholeFile(*file, kMaxSettingsBytes)) s = parseSettings(*text);
  if (!systemFile.empty())
    if (auto text = readWholeFile(systemFile, kMaxSettingsBytes))
      for (auto& [name, value] : parseSettings(*text).values) s.values[name] = value;
  return s;
}

}  // namespace game
