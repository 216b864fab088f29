/*
 * Looks up an officer's title in the nation's rank file: RankTitle loads the text and
 * rankTitleInText searches it line by line, with every failure ending in an empty string.
 */
#include "engine/rank.h"

#include <cctype>

#include "game/data_paths.h"
#include "game/game_state.h"

namespace engine {

std::string rankFilePath(int nation) { return "\\BAZE\\RANK\\" + std::to_string(nation) + "RANK.TXT"; }

namespace {

std::string trimBlanks(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

}  // namespace

std::string rankTitleInText(const std::string& text, int rank) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    // Files with CR LF line ends leave the CR behind, which would otherwise count as part of the
    // line.
    if (!line.empty() && line.back() == '\r') line.pop_back();

    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t digitsStart = i;
    long number = 0;
    // Nine digits at most keep the number within a 32-bit long.
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && i - digitsStart < 9)
      number = number * 10 + (line[i++] - '0');
    if (i == digitsStart || number != rank) continue;
    // Counted from the end of the number: for " 7" the digits end at index 2, so the title starts
    // at index 8.
    i += 6;  // the separator between number and title
    // The first line with the right number decides; if it is too short, later lines are not tried.
    if (i >= line.size()) return {};
    return trimBlanks(line.substr(i, 23));
  }
  return {};
}

std::string RankTitle(const game::GameState& gs, int nation, int rank) {
  if (nation < 1 || nation > 4) return {};
  auto path = gs.paths.resolve(rankFilePath(nation));
  if (!path) return {};
  auto text = game::readWholeFile(*path);
  if (!text) return {};
  return rankTitleInText(*text, rank);
}

}  // namespace engine
