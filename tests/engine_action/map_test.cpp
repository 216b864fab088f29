#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/combat.h"
#include "engine/visibility.h"
#include "game/map_file.h"
#include "game/terrain.h"
#include "world.h"

using testing_world::World;

namespace {

using testing_world::P1, testing_world::P2, testing_world::E1;

// 20 x 20: a land bar on row 10 from column 5 to 15, the player's major port
// at (3, 3) and the enemy's at (17, 17); sector marks on column and row 8 and 16.
const char* kMap =
    "20 20 size\n"
    "1 1 3 3 OURS\n"
    "1 2 17 17 THEIRS\n"
    "1 60 5 10 BAR\n"
    "1 60 15 10 BAR\n"
    "0 0 0 0 END\n"
    "0\n0\n0\n"
    "0 0 0 0 0 0 0 0 0 0 0\n";

struct MapWorld : World {
  MapWorld() {
    gs.scenario.Objective1.Type = 1;  // major ports count
    game::PrepareMapLayers(gs);
    EXPECT_TRUE(game::LoadMapText(gs, kMap).ok);
  }
};

TEST(OnAMap, ShipsGoRoundTheLandPlanesCrossIt) {
  MapWorld w;
  ASSERT_EQ(w.gs.portCount(), 2);
  ASSERT_TRUE(game::DecodeCell(w.gs, 10, 10).land);
  w.put(P1, 48, 10, 9);  // fleet destroyer, speed 4
  w.put(P2, 81, 12, 9);  // long-range fighter, speed 7
  w.fe.autoFire = false;
  w.act(P1, 10, 11);
  EXPECT_FALSE(game::DecodeCell(w.gs, w.gs.unit(P1).X, w.gs.unit(P1).Y).land);
  EXPECT_LT(w.gs.unit(P1).Y, 10) << "four cells are not enough to sail round the bar";
  w.act(P2, 12, 12);
  EXPECT_EQ(w.gs.unit(P2).Y, 12);
}

TEST(OnAMap, EnemyShootsTheShipOnAMajorPortFirst) {
  MapWorld w;
  w.put(E1, 63, 4, 5);  // battleship, pattern 3, fire 4
  w.put(P1, 3, 3, 3);   // transporter on the player's major port
  w.put(P2, 43, 5, 5);  // destroyer, the higher class
  w.act(E1, 4, 5);
  EXPECT_EQ(w.gs.unit(P1).ALIVE, 0) << "four armour points, four shots";
  EXPECT_EQ(w.gs.unit(P2).OKLOP, 5);
  EXPECT_EQ(w.at(3, 3), game::kPlayerMajorPort) << "the port shows again; enemy scans leave no range";
}

TEST(OnAMap, MarkerOnASectorMarkGivesTheMarkBack) {
  MapWorld w;
  ASSERT_EQ(w.gs.cell(8, 5), game::kColumnMark);
  w.put(E1, 43, 8, 5);
  w.gs.unit(E1).VID = 1;
  w.gs.unit(E1).POZADINA += 10;  // under a radar range
  engine::ContactsGoDark(w.gs);
  EXPECT_EQ(w.gs.unit(E1).POZADINA, (10 + 43) * 100 + 10);
  w.act(E1, 11, 5);
  EXPECT_EQ(w.gs.cell(8, 5), 5310);
  engine::RestoreMarkers(w.gs);
  EXPECT_EQ(w.gs.cell(8, 5), game::kColumnMark + 10);
  EXPECT_EQ(w.gs.LastSeen.count(), 0);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

}  // namespace
