// The air deployment panel: bought planes listed, picked and placed; more than
// fit on the panel stay placeable; the end of the deployment.
#include <QTest>
#include <gtest/gtest.h>

#include "fixture.h"
#include "game/terrain.h"
#include "ui/app/waits.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/side_panels.h"
#include "ui/game/turn_report_window.h"

namespace {
using namespace testdata;

class Air : public ::testing::Test {
 protected:
  void start(int planes) {
    ui::setWaitSpeed(1000.0);
    ui::TurnReport::autoClose() = true;
    game::GameState& gs = *w.gs;
    w.place(60001, 43, 5, 5, 2);
    gs.BrBROD = 1;
    for (int i = 0; i < planes; ++i) {
      game::UnitRecord& p = gs.unit(60002 + i);
      p.TIP = 80;
      p.BMP = game::ClassOf(80).Picture;
      p.ALIVE = 1;
      p.IME.set("Wing " + std::to_string(i + 1));
    }
    gs.BrAVION = static_cast<std::uint8_t>(planes);
    // Land in columns 10..22, rows 4..10, within reach of two own ports.
    for (int x = 10; x <= 22; ++x)
      for (int y = 4; y <= 10; ++y) gs.cell(x, y) = game::kPlainLand;
    gs.ports[1] = {13, 7, game::PlayerSide, game::PlayerSide, 0, 2, 0};
    gs.ports[2] = {19, 7, game::PlayerSide, game::PlayerSide, 0, 2, 0};
    gs.setPortCount(2);
    ui::GameActions actions = ui::engineActions();
    window = std::make_unique<ui::GameWindow>(gs, w.strips, actions);
    window->show();
    window->activateForMission();
    window->startAirDeployment();
    // The instructions come from a 10 ms timer: let them show before any click,
    // so every report the test looks at is the one its click asked for.
    for (int i = 0; i < 500 && window->turnReport().lastCode() != 52; ++i) QTest::qWait(5);
    ASSERT_EQ(window->turnReport().lastCode(), 52);
  }
  ~Air() override {
    ui::TurnReport::autoClose() = false;
    ui::setWaitSpeed(1.0);
  }
  void pickRow(int row) { QTest::mouseClick(&window->airPanel(), Qt::LeftButton, {}, QPoint(50, 23 * row + 10)); }
  void clickCell(int x, int y) {
    QTest::mouseClick(&window->view(), Qt::LeftButton, {}, QPoint((x - 1) * 42 + 21, (y - 1) * 42 + 21));
  }
  SyntheticWorld w;
  std::unique_ptr<ui::GameWindow> window;
};

TEST_F(Air, PickAndPlaceThreePlanes) {
  start(3);
  EXPECT_TRUE(window->airDeployMode());
  EXPECT_TRUE(window->airPanel().isVisible());
  EXPECT_FALSE(window->hqEnabled());
  EXPECT_EQ(window->airPanel().listed(), (std::vector<int>{60002, 60003, 60004}));
  EXPECT_EQ(w.gs->unit(60002).Y2, 1);
  EXPECT_EQ(w.gs->unit(60004).Y2, 3);
  pickRow(1);
  EXPECT_EQ(window->pickedPlane(), 60003);
  clickCell(3, 3);  // refused: the plane stays picked, the refusal is reported
  EXPECT_EQ(w.gs->unit(60003).X, 0);
  EXPECT_EQ(window->pickedPlane(), 60003);
  EXPECT_EQ(window->turnReport().lastCode(), 54);
  clickCell(12, 4);
  EXPECT_EQ(w.gs->unit(60003).X, 12);
  EXPECT_EQ(w.gs->cell(12, 4), 60003);
  EXPECT_EQ(window->pickedPlane(), 0);
  pickRow(1);  // a placed plane cannot be picked again
  EXPECT_EQ(window->pickedPlane(), 0);
  pickRow(0);
  clickCell(13, 4);
  pickRow(2);
  clickCell(14, 4);
  EXPECT_FALSE(window->airDeployMode());
  EXPECT_EQ(window->turnReport().lastCode(), 51);
  EXPECT_TRUE(window->hqEnabled());
  EXPECT_FALSE(window->airPanel().isVisible());
  EXPECT_EQ(w.gs->unit(60002).HULL, 0);
  EXPECT_EQ(w.gs->unit(60002).Y2, 0);
}

TEST_F(Air, MorePlanesThanRowsStayPlaceable) {
  start(14);
  const int rows = ui::AirPanel::kRowsShown;
  // Place the first page; the panel then shows the planes still waiting.
  for (int i = 0; i < rows; ++i) {
    pickRow(i);
    ASSERT_EQ(window->pickedPlane(), 60002 + i) << i;
    clickCell(10 + i, 6);
  }
  EXPECT_EQ(window->airPanel().firstRow(), rows);
  for (int i = 0; i < 14 - rows; ++i) {
    pickRow(i);
    ASSERT_EQ(window->pickedPlane(), 60002 + rows + i) << i;
    clickCell(10 + i, 8);
  }
  EXPECT_FALSE(window->airDeployMode());
  for (int n = 60002; n < 60016; ++n) EXPECT_NE(w.gs->unit(n).X, 0) << n;
}

TEST_F(Air, LeftClicksOnlyPlacePlanesMeanwhile) {
  start(2);
  const int before = w.gs->GMARKobj;
  clickCell(5, 5);  // the destroyer: not selected while planes wait
  EXPECT_EQ(w.gs->GMARKobj, before);
  EXPECT_TRUE(window->groupList().empty());
}

}  // namespace
