// Hull halves across a save and a load: the overlay layer is not saved and
// the game window's first repaint places the halves of every diagonal
// two-cell ship again, so the counts the terrain codes keep for them must not
// survive the load, or the first repaint would count them twice.
#include <gtest/gtest.h>

#include <memory>

#include "engine/movement.h"
#include "file_test_support.h"
#include "game/game_state.h"
#include "game/invariants.h"
#include "game/map_file.h"
#include "game/saved_game.h"
#include "game/unit_class.h"

using namespace game;
using files_test::placeUnit;
using files_test::TempFolder;

namespace {

bool stubNarrowWaters(GameState& gs, int record) {
  if (record != 1) return false;
  gs.scenario.Key = 21;
  gs.scenario.Title.set("NARROW WATERS");
  gs.scenario.MapNumber = 7;
  return true;
}

// What the game window does on its first repaint after LOAD GAME.
void firstRepaint(GameState& gs) {
  auto place = [&](int first, int count) {
    for (int n = first; n < first + count; ++n) {
      const UnitRecord& u = gs.unit(n);
      if (engine::isDiagonal(u.HEADING) && isTwoCell(u.TIP) && u.ALIVE) engine::PlaceHullHalves(gs, n);
    }
  };
  place(kPlayerBase + 1, gs.BrBROD);
  place(kComputerBase + 1, gs.Br_PC_BROD);
}

struct HullWorld {
  TempFolder folder;
  SaveLoadHooks hooks;
  HullWorld() {
    folder.write("BAZE/ZEM/F7_OST.TXT", files_test::mapSeven());
    FillCatalogue();
    hooks.readScenario = stubNarrowWaters;
  }
  std::unique_ptr<GameState> fresh() const { return files_test::freshState(folder); }
};

}  // namespace

// A player cruiser heading 1 at (10, 10) lies across (9, 10) and (10, 9); a
// destroyer stands on the first of these cells, and a last-seen marker lies on
// the second. A computer battleship heading 5 at (20, 20), hidden, lies across
// (20, 21) and (21, 20), where a computer submarine stands on the first.
TEST(SavedGameHullHalves, TheFirstRepaintAfterALoadCountsEveryHalfOnce) {
  HullWorld w;
  auto owned = w.fresh();
  GameState& gs = *owned;
  gs.TIP_IGRE = SingleMission;
  gs.PlayerNation = UnitedStates;
  gs.EnemyNation = Japan;
  gs.BR_SCEN = 1;
  gs.BB_MAPE = 7;
  stubNarrowWaters(gs, 1);
  PrepareMapLayers(gs);
  ASSERT_TRUE(LoadMap(gs, 7).ok);
  gs.GVREME = 4;

  placeUnit(gs, 60002, 43, 9, 10, 2);
  gs.cell(10, 9) = 4500;  // a marker left by a computer unit that sailed on
  gs.LastSeen.slots[1] = {10, 9, 0};
  gs.LastSeen.setCount(1);
  placeUnit(gs, 60001, 53, 10, 10, 1);
  engine::PlaceHullHalves(gs, 60001);
  gs.BrBROD = 2;
  placeUnit(gs, 60202, 13, 20, 21, 0);
  placeUnit(gs, 60201, 63, 20, 20, 5);
  engine::PlaceHullHalves(gs, 60201);
  gs.Br_PC_BROD = 2;
  ASSERT_EQ(checkInvariants(gs), std::vector<std::string>{});
  ASSERT_EQ(gs.unit(60002).POZADINA % 10, 1);
  ASSERT_EQ(gs.cell(10, 9), 4501);
  ASSERT_EQ(gs.unit(60202).POZADINA % 10, 1);

  const std::string saved = encodeSavedGame(gs);
  auto loaded = w.fresh();
  SaveLoadResult r = decodeSavedGame(*loaded, saved, w.hooks);
  ASSERT_TRUE(r.ok) << r.message;
  // No halves before the first repaint, and no counts of them either.
  EXPECT_EQ(loaded->unit(60002).POZADINA % 10, 0);
  EXPECT_EQ(loaded->cell(10, 9), 4500);
  EXPECT_EQ(loaded->unit(60202).POZADINA % 10, 0);

  firstRepaint(*loaded);
  EXPECT_EQ(checkInvariants(*loaded), std::vector<std::string>{});
  EXPECT_EQ(loaded->terrain, gs.terrain);
  EXPECT_EQ(loaded->overlay, gs.overlay);
  EXPECT_EQ(loaded->unit(60002).POZADINA, gs.unit(60002).POZADINA);
  EXPECT_EQ(loaded->unit(60202).POZADINA, gs.unit(60202).POZADINA);
  // Saved again after the first repaint, the file is the one loaded.
  EXPECT_EQ(encodeSavedGame(*loaded), saved);

  // The ships sail on: the halves and their counts leave the cells again.
  engine::RemoveHullHalves(*loaded, 60001);
  engine::RemoveHullHalves(*loaded, 60201);
  EXPECT_EQ(loaded->unit(60002).POZADINA % 10, 0);
  EXPECT_EQ(loaded->cell(10, 9), 4500);
  EXPECT_EQ(loaded->unit(60202).POZADINA % 10, 0);
}
