// Saved games written by the game itself after turns really played by the
// scripted player against the computer: loading one as LOAD GAME does gives a
// sound game before anything paints it, and saving it again gives the same file.
#include <gtest/gtest.h>

#include <memory>

#include "mission/autoplayer.h"
#include "file_test_support.h"
#include "game/game_state.h"
#include "game/invariants.h"
#include "game/saved_game.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "mission/mission.h"

using namespace game;
using files_test::TempFolder;

namespace {

// A copy of the setup test folder, so the games saved here stay here.
struct PlayedWorld {
  TempFolder folder;
  PlayedWorld() {
    fs::copy(KEELHAVEN_SETUP_DATA, folder.path(), fs::copy_options::recursive);
    FillCatalogue();
  }
  std::unique_ptr<GameState> fresh() const {
    auto gs = std::make_unique<GameState>();
    gs->paths.setRoot(folder.path());
    ResetMission(*gs);
    ResetGame(*gs);
    return gs;
  }
};

// What a saved game holds that the overlay layer keeps for it.
struct Held {
  int markers = 0;
  int diagonalShips = 0;
  int countsUnderUnits = 0;  // units standing on a cell holding hull halves
  int countsOnMarkers = 0;
};
Held heldIn(const std::string& bytes) {
  auto at = [&](int r, int pos) {
    return static_cast<std::uint8_t>(bytes[static_cast<std::size_t>((r - 1) * 56 + pos)]);
  };
  auto at16 = [&](int r, int pos) { return static_cast<int>(at(r, pos) | (at(r, pos + 1) << 8)); };
  Held h;
  h.markers = at(50, 2);
  for (int s = 1; s <= h.markers; ++s)
    if (at16(50 + s, 42) < 60000 && at16(50 + s, 42) % 10 != 0) ++h.countsOnMarkers;
  const int records = static_cast<int>(bytes.size() / 56);
  for (int r = 80; r <= records; ++r) {
    const int n = at16(r, 0);
    const bool second = (n > 60100 && n <= 60200) || n > 60300;
    if (!second && at(r, 52) && isTwoCell(at(r, 38)) && (at(r, 4) & 1)) ++h.diagonalShips;
    if ((second || at(r, 52)) && at16(r, 40) < 60000 && at16(r, 40) % 10 != 0) ++h.countsUnderUnits;
  }
  return h;
}

}  // namespace

// The scripted player saves at the start of a turn as SAVE GAME does; some of
// these games hold last-seen markers, diagonal ships and units standing in
// the cells beside them, whose terrain codes count the hull halves there.
TEST(SavedGamePlayed, GamesSavedAfterPlayedTurnsLoadSoundAndSaveTheSame) {
  PlayedWorld w;
  int saved = 0, withEverything = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed)
    for (int turn : {3, 5, 8}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " turn " + std::to_string(turn));
      auto gs = w.fresh();
      mission::AutoplayOptions o;
      o.record = 1;
      o.seed = seed;
      o.saveAtTurn = turn;
      o.saveName = "played";
      const mission::AutoplayResult r = mission::Autoplay(*gs, o);
      ASSERT_TRUE(r.ok) << r.failure;
      if (r.savedFile.empty()) continue;  // the mission ended before that turn
      const auto bytes = readWholeFile(r.savedFile);
      ASSERT_TRUE(bytes);
      ++saved;
      const Held h = heldIn(*bytes);
      if (h.markers > 0 && h.diagonalShips > 0 && h.countsUnderUnits + h.countsOnMarkers > 0) ++withEverything;

      auto loaded = w.fresh();
      const mission::Outcome l = mission::load(*loaded, r.savedFile);
      ASSERT_TRUE(l.ok) << l.problem;
      EXPECT_EQ(loaded->GVREME, turn - 1);
      // Complete before anything paints it: the hull halves are back.
      EXPECT_EQ(checkInvariants(*loaded), std::vector<std::string>{});
      EXPECT_EQ(encodeSavedGame(*loaded), *bytes);
      // The game window then begins it: the saved turn starts again.
      mission::begin(*loaded);
      EXPECT_EQ(loaded->GVREME, turn);
      EXPECT_EQ(checkInvariants(*loaded), std::vector<std::string>{});
    }
  EXPECT_GT(saved, 0);
  EXPECT_GT(withEverything, 0) << "no game played here saved markers beside hull halves under units";
}
