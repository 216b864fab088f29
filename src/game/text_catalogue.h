// The texts the rules show the player (messages, phase banners, report lines,
// result names, objectives, rank titles, and the few lines the window forms
// from the rules' state as plain strings). The rules keep forming them in
// English, so the headless tools and every saved file stay as they are; the
// window matches a text against this catalogue and shows its translation.
// A pattern's %1, %2 ... stand for the parts that vary (numbers, names, or
// another catalogue text, which is translated in its turn).
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Every catalogue text, the exact ones and the patterns.
std::span<const char* const> rulesTexts();

struct RulesTextMatch {
  const char* pattern = nullptr;
  std::vector<std::string> args;  // what stood for %1, %2 ...
  // The text is the catalogue text in capitals ("ENEMY LIGHT CRUISERS SUNK"
  // names its class so): its translation is shown in capitals too.
  bool capitals = false;
};

// The catalogue text that `text` is, or an instance of, or (failing both) a
// text without placeholders in capitals; nothing for a text the catalogue
// does not know (a name, a number).
std::optional<RulesTextMatch> matchRulesText(const std::string& text);

}  // namespace game
