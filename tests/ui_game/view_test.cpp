// The map view box: cell placement, the strategic view, scrolling by one cell,
// the range circle; and the view arithmetic behind them.
#include <QPainter>
#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/game/colours.h"
#include "ui/game/map_view.h"
#include "ui/game/view_rules.h"

namespace {
using namespace testdata;

class View : public ::testing::Test {
 protected:
  View() {
    // A varied map: land and decorations scattered, a few units.
    for (int x = 1; x <= w.gs->MapW; ++x)
      for (int y = 1; y <= w.gs->MapH; ++y)
        if ((x * 7 + y * 3) % 11 == 0)
          w.gs->cell(x, y) = 37000;
        else if ((x + y) % 9 == 0)
          w.gs->cell(x, y) = static_cast<std::uint16_t>(100 * (1 + (x % 30)));
    w.place(60001, 43, 5, 5, 2);
    w.place(60201, 80, 16, 6, 1);
    w.place(60202, 43, 7, 8, 3).VID = 0;
  }
  SyntheticWorld w;
  ui::MapView view{*w.gs, w.strips};
};

TEST_F(View, TacticalViewPutsEachCellAtItsPlace) {
  w.gs->view.ViewOriginX = 3;
  w.gs->view.ViewOriginY = 2;
  view.paintTacticalView();
  ui::CellPainter p(*w.gs, w.strips);
  for (int i : {1, 7, 14}) {
    for (int j : {1, 9, 14}) {
      p.drawMapValue(w.gs->cell(3 + i, 2 + j), 3 + i, 2 + j);
      EXPECT_EQ(view.image().copy((i - 1) * 42, (j - 1) * 42, 42, 42), p.picture()) << i << "," << j;
    }
  }
}

TEST_F(View, ScrollingOneCellGivesTheSameViewAsARepaint) {
  w.gs->view.ViewOriginX = 4;
  w.gs->view.ViewOriginY = 4;
  w.gs->GMARKobj = 60001;
  view.setRangeDisplay(true);
  view.paintTacticalView();
  struct Step {
    int dx, dy;
  };
  for (Step s : {Step{1, 0}, Step{0, 1}, Step{-1, 0}, Step{0, -1}, Step{1, 0}}) {
    view.scrollByOne(s.dx, s.dy);
    QImage scrolled = view.image().copy();
    view.paintTacticalView();
    ASSERT_EQ(scrolled, view.image()) << s.dx << "," << s.dy << " origin " << w.gs->view.ViewOriginX << ","
                                      << w.gs->view.ViewOriginY;
  }
}

TEST_F(View, RangeCircleShowsWhileTheRangeDisplayIsOnAndLeavesNothingBehind) {
  w.gs->GMARKobj = 60001;
  view.paintTacticalView();
  const QImage before = view.shownImage();
  view.setRangeDisplay(true);
  view.drawRangeCircle(60001);
  // The circle of ring 1.0 around the cell of (5, 5): radius 42, box from (126, 126) to 252 on each side.
  const int cx = 4 * 42 + 21;
  EXPECT_NE(view.shownImage().pixel(cx, 4 * 42 - 42), before.pixel(cx, 4 * 42 - 42));
  EXPECT_EQ(view.image(), before) << "the circle is over the picture, not in it";
  // A cell the circle runs through is redrawn (an explosion, then the cell
  // itself), then the circle goes.
  view.explosionFrame(5, 4, 2);
  view.painter().drawMapValue(w.gs->cell(5, 4), 5, 4);
  view.putCell(5, 4);
  view.drawRangeCircle(60001);
  view.setRangeDisplay(false);
  EXPECT_EQ(view.shownImage(), view.image());
  EXPECT_EQ(view.image(), before) << "no piece of the circle is left";
  // Computer units and units without a ring draw none.
  w.gs->GMARKobj = 60201;
  view.setRangeDisplay(true);
  EXPECT_EQ(view.shownImage(), view.image());
}

TEST_F(View, StrategicViewStretchesEveryCell) {
  w.gs->view.kind = game::ViewKind::Strategic;
  view.paintStrategicView();
  ui::CellPainter p(*w.gs, w.strips);
  for (int i : {1, 13, 28}) {
    for (int j : {1, 20, 28}) {
      p.drawMapValue(w.gs->cell(i, j), i, j);
      QImage small = p.picture().scaled(21, 21);
      EXPECT_EQ(view.image().pixel((i - 1) * 21 + 10, (j - 1) * 21 + 10), small.pixel(10, 10)) << i << "," << j;
    }
  }
}

TEST_F(View, StrategicViewOnA24MapShowsTheWholeMapInCellsOf24) {
  w.gs->MapW = w.gs->MapH = 24;
  w.gs->view.kind = game::ViewKind::Strategic;
  // Cells past the map hold a value that would show if read.
  for (int x = 1; x <= 30; ++x) w.gs->cell(x, 25) = 37000;
  view.paintStrategicView();
  ui::CellPainter p(*w.gs, w.strips);
  // The last row and column of the map are inside the box.
  p.drawMapValue(w.gs->cell(24, 24), 24, 24);
  EXPECT_EQ(view.image().pixel(23 * 24 + 12, 23 * 24 + 12), p.picture().scaled(24, 24).pixel(12, 12));
  EXPECT_LE(24 * 24, ui::kViewPixels);
  // Below the map only the blue ground.
  EXPECT_EQ(view.image().pixelColor(100, 24 * 24 + 5), ui::kBlue);
}

TEST(ViewRules, SwitchingViewsMovesTheOrigin) {
  struct Case {
    int w, h, ox, oy, sx, sy;
  };
  const Case cases[] = {
      {96, 96, 0, 0, 0, 0}, {96, 96, 82, 82, 68, 68}, {96, 96, 40, 3, 33, 0},
      {24, 24, 0, 0, 0, 0}, {24, 24, 10, 10, 0, 0},   {30, 40, 16, 26, 2, 12},
  };
  for (const Case& c : cases) {
    game::ViewState v;
    v.ViewOriginX = c.ox;
    v.ViewOriginY = c.oy;
    ui::switchToStrategic(v, c.w, c.h);
    EXPECT_EQ(v.ViewOriginX, c.sx) << c.w << " " << c.ox;
    EXPECT_EQ(v.ViewOriginY, c.sy) << c.h << " " << c.oy;
    EXPECT_EQ(v.kind, game::ViewKind::Strategic);
    ui::switchToTactical(v, c.w, c.h);
    const int half = (ui::strategicCells(c.w, c.h) - 14) / 2;
    EXPECT_EQ(v.ViewOriginX, c.sx + half);
    EXPECT_EQ(v.kind, game::ViewKind::Tactical);
  }
}

TEST(ViewRules, StrategicViewExistsOnlyWhereItFits) {
  for (int side = 18; side <= 96; ++side) {
    const bool expected = side == 24 || side >= 28;
    EXPECT_EQ(ui::hasStrategicView(side, side), expected) << side;
  }
  EXPECT_FALSE(ui::hasStrategicView(18, 60));
  EXPECT_TRUE(ui::hasStrategicView(24, 60));  // a side of 24 shows whole, 24 cells
  EXPECT_FALSE(ui::hasStrategicView(25, 60));
  EXPECT_EQ(ui::strategicCells(24, 60), 24);
  EXPECT_EQ(ui::strategicCellSize(24, 60), 24);
  EXPECT_EQ(ui::strategicCells(60, 60), 28);
}

TEST(ViewRules, CellUnderThePointer) {
  // With origin 10: X 42 is column 11, X 43 column 12, X 0 column 10.
  EXPECT_EQ(ui::pointerCell(42, 42) + 10, 11);
  EXPECT_EQ(ui::pointerCell(43, 42) + 10, 12);
  EXPECT_EQ(ui::pointerCell(0, 42) + 10, 10);
  EXPECT_EQ(ui::pointerCell(1, 42), 1);
  EXPECT_EQ(ui::pointerCell(587, 42), 14);
  EXPECT_EQ(ui::pointerCell(21, 21), 1);
  EXPECT_EQ(ui::pointerCell(22, 21), 2);
}

TEST(ViewRules, MinimapSizesForEveryMapSide) {
  struct Case {
    int side, m;
  };
  for (Case c : {Case{18, 4}, Case{36, 4}, Case{42, 4}, Case{48, 4}, Case{54, 3}, Case{66, 3}, Case{72, 2}, Case{96, 2},
                 Case{37, 4}, Case{41, 4}, Case{49, 3}, Case{53, 3}, Case{67, 2}, Case{71, 2}})
    EXPECT_EQ(ui::minimapCellSize(c.side), c.m) << c.side;
  for (int side = 18; side <= 96; ++side) {
    const int m = ui::minimapCellSize(side);
    EXPECT_LE(m * side, 200) << side;
    EXPECT_GE(m, 2) << side;
  }
}

TEST(ViewRules, MinimapJump) {
  // Top-left corner in the tactical view: origin 0; bottom-right of a 96 map: 82.
  EXPECT_EQ(ui::minimapJumpOrigin(0, 2, 1.0, 96), 0);
  EXPECT_EQ(ui::minimapJumpOrigin(191, 2, 1.0, 96), 82);
  EXPECT_EQ(ui::minimapJumpOrigin(100, 2, 1.0, 96), 43);
  EXPECT_EQ(ui::minimapJumpOrigin(191, 2, 2.0, 96), 68);
  EXPECT_EQ(ui::minimapJumpOrigin(50, 4, ui::strategicScale(24, 24), 24), 0);  // the whole map is shown
  EXPECT_EQ(ui::minimapJumpOrigin(5, 0, 1.0, 96), 0);                          // no minimap size yet
}

}  // namespace

namespace {

// The view as a screen at 1.6 times the design size shows it.
QImage shownAtScale(ui::MapView& view) {
  QImage screen(941, 941, QImage::Format_RGB32);
  screen.setDevicePixelRatio(1.6);
  screen.fill(Qt::magenta);
  QPainter p(&screen);
  view.render(&p);
  return screen;
}

// Drawn scaled, a scroll moves the scaled pixels and scales only the new
// cells: the screen shows what scaling the whole view again would show.
TEST_F(View, ScaledScrollingShowsWhatAWholeRepaintShows) {
  w.gs->MapW = w.gs->MapH = 40;
  w.gs->view.ViewOriginX = w.gs->view.ViewOriginY = 4;
  view.paintTacticalView();
  shownAtScale(view);
  const int steps[][2] = {{1, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (const auto& s : steps) view.scrollByOne(s[0], s[1]);
  // A cell redrawn between two repaints.
  w.gs->cell(12, 9) = 0;
  view.painter().drawTerrainCell(0, 12, 9);
  view.putCell(12, 9);
  const QImage scrolled = shownAtScale(view);
  view.paintTacticalView();
  const QImage whole = shownAtScale(view);
  EXPECT_EQ(scrolled, whole);
  // 14 cells of 67 device pixels; the last pixels of the box are black.
  EXPECT_EQ(whole.pixelColor(14 * 67 + 1, 100), ui::kBlack);
  EXPECT_NE(whole.pixelColor(14 * 67 - 1, 100), QColor(Qt::magenta));
}

}  // namespace
