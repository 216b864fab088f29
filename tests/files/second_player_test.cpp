// A saved game of two players: the saved game's bytes are a one-player
// game's, its second player (who plays side 2, side 2's own view) in a note
// beside it; a one-player save over it takes the note away; a damaged note
// is refused.
#include "game/second_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "file_test_support.h"
#include "game/data_paths.h"
#include "game/saved_game.h"

using namespace game;
using files_test::TempFolder;

namespace {

std::unique_ptr<GameState> twoPlayers() {
  auto gs = std::make_unique<GameState>();
  gs->side2 = GameState::Controller::Person;
  gs->side2View.seen[3] = 1;
  gs->side2View.seen[103] = 1;
  gs->side2View.radar[GameState::cellIndex(10, 12)] = 3;
  gs->side2View.radar[GameState::cellIndex(96, 96)] = 4;
  gs->side2View.markers = {{12, 10, 53, 60004}, {1, 96, 20, 60010}};
  return gs;
}

TEST(SecondPlayer, ItsNoteComesBackAsItWent) {
  auto gs = twoPlayers();
  std::string why;
  const auto back = decodeSecondPlayer(encodeSecondPlayer(*gs), &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->side2, GameState::Controller::Person);
  EXPECT_EQ(back->view.seen, gs->side2View.seen);
  EXPECT_EQ(back->view.radar, gs->side2View.radar);
  EXPECT_EQ(back->view.markers, gs->side2View.markers);
  GameState loaded;
  applySecondPlayer(loaded, *back);
  EXPECT_EQ(loaded.side2, GameState::Controller::Person);
  EXPECT_TRUE(loaded.side2View.sees(60004));
}

TEST(SecondPlayer, TheSavedGameIsAOnePlayerGamesBytesAndItsNoteGoesWithAOnePlayerSave) {
  TempFolder folder;
  const fs::path file = folder.path() / "two.sav";
  auto gs = twoPlayers();
  ASSERT_TRUE(writeSavedGameFile(*gs, file).ok);
  EXPECT_EQ(readWholeFile(file), std::optional<std::string>(encodeSavedGame(*gs)));
  gs->side2 = GameState::Controller::Computer;
  EXPECT_EQ(readWholeFile(file), std::optional<std::string>(encodeSavedGame(*gs)))
      << "the records do not know who played side 2";
  ASSERT_TRUE(fs::exists(secondPlayerFile(file)));
  bool damaged = true;
  std::string why;
  const auto read = readSecondPlayer(file, &damaged, &why);
  ASSERT_TRUE(read) << why;
  EXPECT_FALSE(damaged);
  EXPECT_EQ(read->view.markers.size(), 2u);

  // A one-player game saved under that name leaves no second player behind.
  ASSERT_TRUE(writeSavedGameFile(*gs, file).ok);
  EXPECT_FALSE(fs::exists(secondPlayerFile(file)));
  EXPECT_FALSE(readSecondPlayer(file, &damaged, &why));
  EXPECT_FALSE(damaged);
}

TEST(SecondPlayer, ADamagedNoteIsRefused) {
  const std::string good = encodeSecondPlayer(*twoPlayers());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  const std::vector<std::pair<const char*, std::string>> table = {
      {"empty", ""},
      {"not JSON", "side2"},
      {"another format", replaced("keelhaven-second-player", "keelhaven-replay")},
      {"another version", replaced("\"version\":1", "\"version\":2")},
      {"side 2 the computer's", replaced("\"person\"", "\"computer\"")},
      {"a short radar", replaced("\"radar\":\"00", "\"radar\":\"")},
      {"a radar digit of 5", replaced("\"radar\":\"00", "\"radar\":\"05")},
      {"a seen flag of 2", replaced("\"seen\":\"00", "\"seen\":\"02")},
      {"a marker off the grid", replaced("[12,10,53,60004]", "[101,10,53,60004]")},
      {"a marker of no unit", replaced("[12,10,53,60004]", "[12,10,53,7]")},
      {"a marker of three numbers", replaced("[12,10,53,60004]", "[12,10,53]")},
      {"too long", good + std::string(kMaxSecondPlayerBytes, ' ')},
  };
  for (const auto& [what, text] : table) {
    std::string why;
    EXPECT_FALSE(decodeSecondPlayer(text, &why)) << what;
    EXPECT_FALSE(why.empty()) << what;
  }
  TempFolder folder;
  const fs::path file = folder.path() / "two.sav";
  ASSERT_TRUE(writeFileAtomic(secondPlayerFile(file), "{"));
  bool damaged = false;
  std::string why;
  EXPECT_FALSE(readSecondPlayer(file, &damaged, &why));
  EXPECT_TRUE(damaged);
  EXPECT_NE(why.find("two.sav.side2"), std::string::npos) << why;
}

}  // namespace
