// Keyboard play (ENHANCED): the cell cursor, the move order at it, the
// enemies a waiting unit can hit stepped through with Tab and fired at with
// Enter or F; a whole turn by keys alone, giving the same orders, and so the
// same game, as the mouse's clicks.
#include <QTest>
#include <gtest/gtest.h>

#include "fixture.h"
#include "game/state_digest.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/turn_report_window.h"

namespace {
using namespace testdata;

struct KeyWorld {
  KeyWorld() {
    ui::setWaitSpeed(1000.0);
    ui::TurnReport::autoClose() = true;
    game::GameState& gs = *w.gs;
    gs.scenario.Region = 1;
    w.place(60001, 43, 5, 5, 2);
    w.place(60002, 43, 5, 8, 2);
    gs.BrBROD = 2;
    w.place(60201, 43, 9, 5, 6).VID = 0;
    w.place(60202, 43, 9, 4, 6).VID = 0;
    gs.Br_PC_BROD = 2;
    ui::screenFlow().setHost(&host);
    window = new ui::GameWindow(gs, w.strips, ui::engineActions(), host.stage());
    host.setScreen(window);
    host.resize(800, 600);
    host.show();
    window->activateForMission();
  }
  ~KeyWorld() {
    ui::screenFlow().setHost(nullptr);
    ui::TurnReport::autoClose() = false;
    ui::setWaitSpeed(1.0);
  }
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(window, k, m); }
  void click(int x, int y, Qt::MouseButton b) {
    game::GameState& gs = *w.gs;
    QTest::mouseClick(&window->view(), b, {},
                      QPoint((x - gs.view.ViewOriginX - 1) * 42 + 21, (y - gs.view.ViewOriginY - 1) * 42 + 21));
  }
  ui::ScopedLook look{true};
  SyntheticWorld w;
  ui::ScreenHost host;
  ui::GameWindow* window = nullptr;
};

TEST(KeyboardAim, TabFramesTheTargetsAndEnterOrFFiresAtTheFramedOne) {
  KeyWorld k;
  game::GameState& gs = *k.w.gs;
  ASSERT_EQ(gs.GMARKobj, 60001);
  for (int i = 0; i < 3; ++i) k.key(Qt::Key_Right);
  EXPECT_EQ(k.window->keyCursor(), QPoint(8, 5));
  EXPECT_EQ(k.window->view().keyFrame(), QPoint(8, 5)) << "the cursor's cell is framed";
  k.key(Qt::Key_Return);
  EXPECT_EQ(gs.unit(60001).X, 8) << "Enter gave the move order at the cursor";
  ASSERT_EQ(gs.G_MOD_IGRE, game::AwaitingFireTarget);
  ASSERT_EQ(gs.unit(60201).VID, 1);
  ASSERT_EQ(gs.unit(60202).VID, 1);
  k.key(Qt::Key_Tab);
  EXPECT_EQ(k.window->keyCursor(), QPoint(9, 5)) << "the first enemy in reach, by number";
  k.key(Qt::Key_Tab);
  EXPECT_EQ(k.window->keyCursor(), QPoint(9, 4));
  k.key(Qt::Key_Tab);
  EXPECT_EQ(k.window->keyCursor(), QPoint(9, 5)) << "round again";
  k.key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(k.window->keyCursor(), QPoint(9, 4)) << "Shift+Tab steps back";
  EXPECT_EQ(k.window->view().keyFrame(), QPoint(9, 4));
  const int armour = gs.unit(60202).OKLOP;
  k.key(Qt::Key_F);
  EXPECT_EQ(gs.unit(60202).OKLOP, armour - 1) << "F fired one shot at the framed target";
  EXPECT_EQ(gs.unit(60201).OKLOP, game::ClassOf(43).Armor);
  k.key(Qt::Key_Tab);
  for (int shot = 0; gs.G_MOD_IGRE == game::AwaitingFireTarget && shot < 20; ++shot) k.key(Qt::Key_Enter);
  EXPECT_EQ(gs.G_MOD_IGRE, game::MovementOrders);
  EXPECT_LT(gs.unit(60201).OKLOP, game::ClassOf(43).Armor) << "Enter fired at the next framed target";
}

// The same turn, once by keys and once by clicks: the same game.
std::uint64_t playTurn(bool keys) {
  KeyWorld k;
  game::GameState& gs = *k.w.gs;
  if (keys) {
    for (int i = 0; i < 3; ++i) k.key(Qt::Key_Right);
    k.key(Qt::Key_Return);
    k.key(Qt::Key_Tab);
    for (int shot = 0; gs.G_MOD_IGRE == game::AwaitingFireTarget && shot < 20; ++shot) k.key(Qt::Key_F);
    // The second ship: picked with the cursor (left on the target) and Space, then moved one cell down.
    for (int i = 0; i < 4; ++i) k.key(Qt::Key_Left);
    for (int i = 0; i < 3; ++i) k.key(Qt::Key_Down);
    EXPECT_EQ(k.window->keyCursor(), QPoint(5, 8));
    k.key(Qt::Key_Space);
    EXPECT_EQ(gs.GMARKobj, 60002);
    k.key(Qt::Key_Down);
    k.key(Qt::Key_Return);
  } else {
    k.click(8, 5, Qt::RightButton);
    for (int shot = 0; gs.G_MOD_IGRE == game::AwaitingFireTarget && shot < 20; ++shot) k.click(9, 5, Qt::RightButton);
    k.click(5, 8, Qt::LeftButton);
    k.click(5, 9, Qt::RightButton);
  }
  for (int guard = 0; gs.G_MOD_IGRE == game::AwaitingFireTarget && guard < 20; ++guard)
    keys ? k.key(Qt::Key_F) : k.click(9, 5, Qt::RightButton);
  EXPECT_EQ(gs.GVREME, 2) << (keys ? "keys" : "mouse") << ": every unit acted, the next turn began";
  return game::StateDigest(gs);
}

TEST(KeyboardAim, AWholeTurnByKeysAloneIsTheMousesGame) { EXPECT_EQ(playTurn(true), playTurn(false)); }

TEST(KeyboardAim, ClassicKeepsTheArrowsForScrolling) {
  KeyWorld k;
  ui::ScopedLook classic(false);
  k.key(Qt::Key_Right);
  EXPECT_TRUE(k.window->keyCursor().isNull());
  EXPECT_TRUE(k.window->view().keyFrame().isNull());
}

}  // namespace
