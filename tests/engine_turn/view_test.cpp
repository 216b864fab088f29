#include <gtest/gtest.h>

#include "engine/view.h"
#include "turn_fixture.h"

namespace {

using turn_test::Mission;

struct CentreCase {
  int x, y;          // the unit
  int ox, oy;        // the view before
  int wantX, wantY;  // the view after
  bool moved;
};
class Centre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centre, KeepsTheUnitInsideTheView) {
  Mission m;
  m.gs.MapW = m.gs.MapH = 96;
  const CentreCase& c = GetParam();
  m.place(60001, 43, c.x, c.y);
  m.gs.view.ViewOriginX = c.ox;
  m.gs.view.ViewOriginY = c.oy;
  engine::CentreViewOnUnit(m.gs, 60001);
  EXPECT_EQ(m.gs.view.ViewOriginX, c.wantX);
  EXPECT_EQ(m.gs.view.ViewOriginY, c.wantY);
  EXPECT_EQ(m.fe.saw("repaintView"), c.moved);
  if (c.moved) {
    EXPECT_EQ(m.fe.count("viewFrame"), 2) << "the frame is taken off and drawn again";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Centre,
    ::testing::Values(CentreCase{5, 5, 0, 0, 0, 0, false},        // inside: stays
                      CentreCase{30, 40, 0, 0, 23, 33, true},     // far away: centred
                      CentreCase{14, 5, 0, 0, 7, 0, true},        // on the last visible column: centred too
                      CentreCase{1, 1, 10, 10, 0, 0, true},       // near the top left: not below 0
                      CentreCase{95, 96, 0, 0, 82, 82, true},     // near the bottom right: within the map
                      CentreCase{24, 15, 10, 10, 17, 8, true}));  // on the last visible column

TEST(View, CentreWaitsForARunningMission) {
  Mission m;
  m.gs.MapW = m.gs.MapH = 96;
  m.place(60001, 43, 50, 50);
  m.gs.MissionOver = 1;
  engine::CentreViewOnUnit(m.gs, 60001);
  EXPECT_EQ(m.gs.view.ViewOriginX, 0);
  EXPECT_TRUE(m.fe.calls.empty());
}

TEST(View, VisiblePartBounds) {
  game::ViewState v;
  v.ViewOriginX = 10;
  v.ViewOriginY = 20;
  EXPECT_FALSE(engine::inVisibleView(v, 10, 25));
  EXPECT_TRUE(engine::inVisibleView(v, 11, 21));
  EXPECT_TRUE(engine::inVisibleView(v, 24, 34));
  EXPECT_FALSE(engine::inVisibleView(v, 25, 34));
  // A margin of 1 widens columns 11..24 to 10..25 and rows 21..34 to 20..35.
  EXPECT_TRUE(engine::inWidenedView(v, 10, 35, 1));
  EXPECT_FALSE(engine::inWidenedView(v, 9, 35, 1));
}

}  // namespace
