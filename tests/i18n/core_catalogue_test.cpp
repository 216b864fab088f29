// The rules' text catalogue: how texts are matched, and that every text the
// rules put before the player in whole games on the shipped data is in it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/rank.h"
#include "game/game_state.h"
#include "game/text_catalogue.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"

namespace {

struct MatchCase {
  std::string text;
  std::string pattern;  // empty: no catalogue text
  std::vector<std::string> args;
};

TEST(RulesTextCatalogue, MatchesExactTextsAndPatterns) {
  const std::vector<MatchCase> cases = {
      {"END OF PLAYER PHASE", "END OF PLAYER PHASE", {}},
      {"TURN 12", "TURN %1", {"12"}},
      {"New contact: DD Hawk", "New contact: %1", {"DD Hawk"}},
      {"BB Iowa     sank at 12-30", "%1     sank at %2-%3", {"BB Iowa", "12", "30"}},
      {"           repaired for 2 armor", "           repaired for %1 armor", {"2"}},
      {"--------------------------End of 7. turn", "--------------------------End of %1. turn", {"7"}},
      // The longest fixed part wins: not "%1 TURNS".
      {"MAJOR VICTORY: 3 TURNS", "MAJOR VICTORY: %1", {"3 TURNS"}},
      {"VICTORY: LAST TURN", "VICTORY: %1", {"LAST TURN"}},
      {"MISSION SCORE: 40", "MISSION SCORE: %1", {"40"}},
      {"ENEMY MAJOR PORTS TAKEN: 1 OF 3", "%1: %2 OF %3", {"ENEMY MAJOR PORTS TAKEN", "1", "3"}},
      {"5 TURNS", "%1 TURNS", {"5"}},
      {"Light Destroyer", "Light Destroyer", {}},
      {"Eliminate 3 enemy Heavy Cruisers", "Eliminate %1 enemy %2", {"3", "Heavy Cruisers"}},
      {"RANK: Kapitaen zur See", "RANK: %1", {"Kapitaen zur See"}},
      {"ENEMY LIGHT DESTROYERS SUNK", "ENEMY %1 SUNK", {"LIGHT DESTROYERS"}},
      {"Hood", "", {}},
      {"TURN", "", {}},
      {"", "", {}},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = game::matchRulesText(c.text);
    if (c.pattern.empty()) {
      EXPECT_FALSE(m);
      continue;
    }
    ASSERT_TRUE(m);
    EXPECT_EQ(m->pattern, c.pattern);
    EXPECT_EQ(m->args, c.args);
  }
}

// A class name in capitals, as the objective's progress line forms it, is the
// catalogue's text in capitals; a text already in capitals is itself.
TEST(RulesTextCatalogue, TextsInCapitalsAreTheCatalogueTextsInCapitals) {
  const auto m = game::matchRulesText("LIGHT DESTROYERS");
  ASSERT_TRUE(m);
  EXPECT_EQ(std::string(m->pattern), "Light Destroyers");
  EXPECT_TRUE(m->capitals);
  const auto exact = game::matchRulesText("CAPTAIN");
  ASSERT_TRUE(exact);
  EXPECT_EQ(std::string(exact->pattern), "CAPTAIN");
  EXPECT_FALSE(exact->capitals);
  EXPECT_FALSE(game::matchRulesText("HOOD"));
  EXPECT_FALSE(game::matchRulesText("light destroyers")) << "only capitals";
}

// Every class's name, one and several as the rules form them, and every rank
// title of the shipped navies is a catalogue text, so that the window can
// show it in the player's language.
TEST(RulesTextCatalogue, HoldsEveryClassNameAndRankTitle) {
  game::FillCatalogue();
  int classes = 0;
  for (int c = 1; c <= game::kMaxClass; ++c) {
    const std::string name = game::ClassOf(c).Name.str();
    if (name.empty()) continue;
    ++classes;
    for (const std::string& t : {name, name + "s"}) {
      const auto m = game::matchRulesText(t);
      EXPECT_TRUE(m && m->args.empty() && t == m->pattern) << "class " << c << ": " << t;
    }
  }
  EXPECT_EQ(classes, 47);
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BAZE" / "RANK")) GTEST_SKIP() << "no built data folder in " << root;
  game::GameState gs;
  gs.paths.setRoot(root);
  for (int nation = 1; nation <= 4; ++nation)
    for (int rank = 1; rank <= 28; ++rank) {
      const std::string title = engine::RankTitle(gs, nation, rank);
      ASSERT_FALSE(title.empty()) << nation << " " << rank;
      const auto m = game::matchRulesText(title);
      EXPECT_TRUE(m && m->args.empty() && title == m->pattern) << "nation " << nation << " rank " << rank << ": " << title;
    }
}

TEST(RulesTextCatalogue, HoldsEachTextOnce) {
  std::set<std::string> seen;
  for (const char* t : game::rulesTexts()) EXPECT_TRUE(seen.insert(t).second) << t;
}

// Texts that are numbers or a unit's line (its class code and name), and so have nothing to translate.
bool isName(const std::string& s) {
  if (s.find_first_not_of("0123456789 -.:") == std::string::npos) return true;
  return s.size() >= 3 && std::isupper(static_cast<unsigned char>(s[0])) &&
         std::isupper(static_cast<unsigned char>(s[1])) && s[2] == ' ';
}

TEST(RulesTextCatalogue, HoldsEveryTextWholeGamesShow) {
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  if (!std::filesystem::exists(root / "BAZE" / "SCEN")) GTEST_SKIP() << "no built data folder in " << root;
  std::set<std::string> missing;
  int texts = 0;
  // A mission of each objective type, a death match and the first campaign mission.
  for (int record : {1, 2, 5, 12, 20, 30, 45, 60})
    for (bool enhancedTexts : {false, true}) {
      game::GameState gs;
      gs.paths.setRoot(root);
      game::FillCatalogue();
      game::ResetMission(gs);
      game::ResetGame(gs);
      mission::AutoplayOptions o;
      o.record = record;
      o.seed = 3;
      o.maxTurns = 6;
      o.checkInvariants = false;
      o.enhancedTexts = enhancedTexts;
      o.onShownText = [&](const std::string& t) {
        ++texts;
        if (!isName(t) && !game::matchRulesText(t)) missing.insert(t);
      };
      mission::Autoplay(gs, o);
    }
  EXPECT_GT(texts, 100);
  for (const std::string& t : missing) ADD_FAILURE() << "not in the catalogue: \"" << t << "\"";
}

}  // namespace
