// The game window clicked through as a player would: selection, a move, a fire
// order, a group drag, the strategic switch, minimap jumps and edge scrolling,
// on a hand-made mission over the synthetic data folder and the real rules.
#include <map>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/app/fonts.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "engine/movement.h"
#include "engine/view.h"
#include "engine/combat.h"
#include "ui/game/explain.h"
#include "ui/app/waits.h"
#include "ui/game/colours.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/qt_frontend.h"
#include "ui/game/side_panels.h"
#include "ui/game/turn_report_window.h"

namespace {
using namespace testdata;

class Screen : public ::testing::Test {
 protected:
  Screen() {
    ui::setWaitSpeed(1000.0);  // pauses take no time here
    ui::TurnReport::autoClose() = true;
    game::GameState& gs = *w.gs;
    gs.scenario.Region = 1;
    w.place(60001, 43, 5, 5, 2);
    w.place(60002, 43, 5, 8, 2);
    w.place(60003, 43, 6, 9, 2);
    gs.BrBROD = 3;
    w.place(60201, 43, 9, 5, 6).VID = 0;
    gs.Br_PC_BROD = 1;
    ui::GameActions actions = ui::engineActions();
    window = std::make_unique<ui::GameWindow>(gs, w.strips, actions);
    window->show();
    window->activateForMission();
  }
  ~Screen() override {
    ui::TurnReport::autoClose() = false;
    ui::setWaitSpeed(1.0);
  }
  QPoint cellCentre(int x, int y) const {
    return QPoint((x - w.gs->view.ViewOriginX - 1) * 42 + 21, (y - w.gs->view.ViewOriginY - 1) * 42 + 21);
  }
  void click(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(&window->view(), b, {}, cellCentre(x, y));
  }
  QImage cellPixels(int x, int y) {
    return window->view().image().copy((x - w.gs->view.ViewOriginX - 1) * 42, (y - w.gs->view.ViewOriginY - 1) * 42, 42,
                                       42);
  }
  game::UnitRecord& unit(int n) { return w.gs->unit(n); }

  // Declared before the window because members are destroyed in reverse order: the window was
  // built on this world's state and strips and has to go first.
  SyntheticWorld w;
  std::unique_ptr<ui::GameWindow> window;
};

TEST_F(Screen, ActivationStartsTheFirstTurnWithTheFirstUnitSelected) {
  EXPECT_EQ(w.gs->GVREME, 1);
  EXPECT_EQ(w.gs->GMARKobj, 60001);
  EXPECT_EQ(unit(60001).SELECTED, 1);
  EXPECT_EQ(window->turnReport().lastCode(), 1);
  EXPECT_EQ(window->viewCaption(), "STR");
  EXPECT_TRUE(window->strEnabled());
  EXPECT_EQ(window->labelText("LBpare"), "PP: 0");
  // The selection mark is in the view at the unit's cell.
  EXPECT_EQ(cellPixels(5, 5).pixelColor(0, 0), ui::kYellow);
}

// Selecting shades the cells the unit can reach, and the move order then relies on that selection.
// The test follows one unit through both steps, checking the record, the map cell and the picture,
// which have to agree.
TEST_F(Screen, LeftClickSelectsAndRightClickMoves) {
  click(5, 8);
  EXPECT_EQ(w.gs->GMARKobj, 60002);
  EXPECT_EQ(unit(60001).SELECTED, 0);
  EXPECT_EQ(unit(60002).SELECTED, 1);
  // The tens digit of the terrain value carries the shading, and 5 or more means shaded: 157 % 100
  // = 57, and 57 / 10 = 5.
  EXPECT_GE((game::TerrainAt(*w.gs, 7, 9) % 100) / 10, 5) << "the reachable cells are shaded";
  click(7, 9, Qt::RightButton);
  EXPECT_EQ(unit(60002).X, 7);
  EXPECT_EQ(unit(60002).Y, 9);
  EXPECT_EQ(unit(60002).ACTED, 1);
  EXPECT_EQ(w.gs->cell(7, 9), 60002);
  // The old cell has to be given up as well, or the unit would stand on the map twice.
  EXPECT_NE(w.gs->cell(5, 8), 60002);
  // Its shading is gone and the nearest unit still to act is selected.
  EXPECT_LT((game::TerrainAt(*w.gs, 2, 5) % 100) / 10, 5);
  // 60003 at (6, 9) is one cell from the new position (7, 9), while 60001 at (5, 5) is four rows
  // away.
  EXPECT_EQ(w.gs->GMARKobj, 60003);
  // The unit is drawn at its new place: its picture band is there.
  EXPECT_EQ(decode(cellPixels(7, 9).pixel(bandOf(kUnits).x0 + 1, kProbeY)).code, kUnits);
}

TEST_F(Screen, AMoveOrderOutOfReachIsMarkedOnTheCell) {
  click(5, 8);
  ASSERT_EQ(w.gs->GMARKobj, 60002);
  click(13, 13, Qt::RightButton);  // far beyond the unit's speed
  EXPECT_EQ(unit(60002).X, 5);
  EXPECT_FALSE(window->view().refusalShown()) << "CLASSIC: no mark";
  const QStringList classicLines = window->messages();
  ui::ScopedLook look(true);
  click(13, 13, Qt::RightButton);
  EXPECT_EQ(unit(60002).X, 5);
  EXPECT_EQ(unit(60002).ACTED, 0);
  EXPECT_TRUE(window->view().refusalShown());
  ASSERT_EQ(window->messages().size(), classicLines.size() + 1) << "CLASSIC wrote no reason";
  EXPECT_TRUE(window->messages().front().startsWith("13-13 is out of reach of "))
      << window->messages().front().toStdString();
  const QImage shown = window->view().grab().toImage();
  EXPECT_EQ(shown.pixelColor(12 * 42 + 3, 12 * 42 + 20), ui::kRed) << "a red frame on the refused cell";
  EXPECT_NE(window->view().image().pixelColor(12 * 42 + 3, 12 * 42 + 20), ui::kRed)
      << "drawn over the view, not into it";
}

// ENHANCED: a ship of a group move that stopped short of its place says
// where, and why when the map shows it.
TEST_F(Screen, AShipOfAGroupThatStopsShortSaysWhere) {
  game::UnitRecord& u = unit(60002);  // at 5-8
  const std::string line = engine::unitLine(*w.gs, 60002);
  EXPECT_EQ(ui::groupStopReason(*w.gs, 60002, 5, 8), "") << "it got there";
  // Where 60003 lies.
  EXPECT_EQ(ui::groupStopReason(*w.gs, 60002, 6, 9), line + " stopped at 5-8 short of 6-9: its place is taken");
  EXPECT_EQ(ui::groupStopReason(*w.gs, 60002, 8, 8), line + " stopped at 5-8 short of 8-8");
  u.ALIVE = 0;
  EXPECT_EQ(ui::groupStopReason(*w.gs, 60002, 8, 8), "") << "gone down";
  u.ALIVE = 1;
}

// ENHANCED: the minimap marks the zone where the ships the objective names
// were at the mission's start; CLASSIC marks nothing, and later turns keep
// the first turn's mark.
TEST_F(Screen, TheMinimapMarksWhereTheObjectivesShipsWereReported) {
  w.gs->scenario.Objective1.Type = game::ObjectiveSinkClass;
  w.gs->scenario.Objective1.Class = 43;
  w.gs->groups[1].BRODOVI = {60201, 0, 0, 0};
  w.gs->groups[1].ZONA_GRUPE = 2;
  w.gs->zones[2].X0 = 6, w.gs->zones[2].Y0 = 2, w.gs->zones[2].Size = 6;
  w.gs->GVREME = 1;
  const QImage classic = window->minimap().grab().toImage();
  EXPECT_TRUE(window->minimap().reportedAreas().empty());
  ui::ScopedLook look(true);
  const QImage marked = window->minimap().grab().toImage();
  ASSERT_EQ(window->minimap().reportedAreas().size(), 1u);
  EXPECT_EQ(window->minimap().reportedAreas()[0].x0, 6);
  EXPECT_NE(marked, classic);
  w.gs->groups[1].ZONA_GRUPE = 0;  // the group moved on: the mark stays where it was reported
  w.gs->GVREME = 2;
  window->minimap().grab();
  EXPECT_EQ(window->minimap().reportedAreas().size(), 1u);
  w.gs->scenario.Objective1.Type = game::ObjectiveConquerPorts;
  EXPECT_TRUE(ui::lastReportedAreas(*w.gs).empty()) << "no ships named";
}

// The rules show the pointer's column and row as two bare numbers; ENHANCED labels them.
TEST_F(Screen, ThePointersCellIsLabelledWhenEnhanced) {
  QTest::mouseMove(&window->view(), cellCentre(7, 9));
  EXPECT_EQ(window->labelText("lbX"), "7");
  EXPECT_EQ(window->labelText("lbY"), "9");
  ui::ScopedLook look(true);
  QTest::mouseMove(&window->view(), cellCentre(8, 10));
  EXPECT_EQ(window->labelText("lbX"), "CELL 8-10");
}

TEST_F(Screen, ClicksInTheStrategicViewGiveNoOrders) {
  QTest::mouseClick(window->findChild<QToolButton*>(), Qt::LeftButton);
  EXPECT_EQ(window->viewCaption(), "TAC");
  const int before = w.gs->GMARKobj;
  // Strategic cells are 21 pixels wide, so this is the middle of cell (5, 8), where 60002 stands.
  // The same click in the tactical view would select it, which is what makes the unchanged
  // selection meaningful.
  QTest::mouseClick(&window->view(), Qt::LeftButton, {}, QPoint(4 * 21 + 10, 7 * 21 + 10));
  EXPECT_EQ(w.gs->GMARKobj, before);
}

TEST_F(Screen, FireOrderShootsTheRevealedEnemy) {
  // Move next to the hidden enemy: the scan reveals it and the move returns
  // with the unit waiting for its target; each right click is one shot.
  click(8, 5, Qt::RightButton);
  EXPECT_EQ(unit(60001).X, 8);
  EXPECT_EQ(unit(60201).VID, 1) << "the scan revealed the enemy";
  ASSERT_EQ(w.gs->G_MOD_IGRE, 2);
  int shotsTried = 0;
  while (w.gs->G_MOD_IGRE == 2 && shotsTried < 20) {
    ++shotsTried;
    EXPECT_FALSE(window->hqEnabled()) << "HQ is closed while a unit waits to fire";
    click(9, 5, Qt::RightButton);
  }
  EXPECT_EQ(shotsTried, game::ClassOf(43).Fire);
  EXPECT_EQ(unit(60201).OKLOP, game::ClassOf(43).Armor - game::ClassOf(43).Fire);
  EXPECT_EQ(unit(60001).PALJBA, 0);
  EXPECT_EQ(w.gs->G_MOD_IGRE, 1);
  EXPECT_TRUE(window->hqEnabled());
}

TEST_F(Screen, AFireOrderAtAnEnemyOutOfReachIsMarkedOnItsCell) {
  ui::ScopedLook look(true);     // the mark is ENHANCED
  w.place(60202, 43, 13, 5, 6);  // visible, far beyond the destroyer's reach
  w.gs->Br_PC_BROD = 2;
  click(8, 5, Qt::RightButton);
  ASSERT_EQ(w.gs->G_MOD_IGRE, 2);
  click(13, 5, Qt::RightButton);
  const int farOKLOP = unit(60202).OKLOP;
  const bool marked = window->view().refusalShown();
  EXPECT_EQ(w.gs->G_MOD_IGRE, 2) << "the refused shot leaves the unit waiting";
  for (int k = 0; w.gs->G_MOD_IGRE == 2 && k < 20; ++k) click(9, 5, Qt::RightButton);
  EXPECT_EQ(farOKLOP, game::ClassOf(43).Armor) << "no shot at the far enemy";
  EXPECT_TRUE(marked);
  EXPECT_TRUE(window->messages().join("|").contains(" at 13-5 is out of reach of "))
      << window->messages().join("|").toStdString();
  EXPECT_LT(unit(60201).OKLOP, game::ClassOf(43).Armor) << "the near one was hit";
}

// The enemy is made visible by hand, so no move has opened a fire phase. The click must neither
// shoot nor count as a move order for the selected 60001.
TEST_F(Screen, RightClickOnAVisibleEnemyOutsideAFirePhaseDoesNothing) {
  unit(60201).VID = 1;
  click(9, 5, Qt::RightButton);
  EXPECT_EQ(unit(60201).OKLOP, game::ClassOf(43).Armor);
  EXPECT_EQ(unit(60001).ACTED, 0);
}

// The drag from (4, 7) to (7, 10) takes in 60002 and 60003 and leaves out 60001, two rows above
// it. The group then moves on a single order and is dissolved.
TEST_F(Screen, DragPicksAGroupAndTheGroupMoves) {
  QTest::mousePress(&window->view(), Qt::LeftButton, {}, cellCentre(4, 7));
  // The press alone must already take the mark off 60001. If another unit has become the current
  // one, the expression gives 0 and the check passes without testing anything.
  EXPECT_EQ(w.gs->GMARKobj == 60001 ? unit(60001).SELECTED : 0, 0);
  // Two moves draw the rubber band at two sizes, so the first band has to be erased before the
  // second appears.
  QTest::mouseMove(&window->view(), cellCentre(5, 8));
  QTest::mouseMove(&window->view(), cellCentre(7, 10));
  QTest::mouseRelease(&window->view(), Qt::LeftButton, {}, cellCentre(7, 10));
  ASSERT_EQ(window->groupList(), (std::vector<int>{60002, 60003}));
  EXPECT_EQ(w.gs->G_MOD_GRUPNI, 1);
  EXPECT_EQ(unit(60002).SELECTED, 1);
  EXPECT_EQ(unit(60003).SELECTED, 1);
  // The rubber band was erased: the view equals a fresh repaint.
  QImage shown = window->view().image().copy();
  // The repaint overwrites the picture that image() returns, which is why a copy was taken first.
  // Any leftover line of the band would make the two differ.
  window->view().paintTacticalView();
  EXPECT_EQ(shown, window->view().image());
  // Ordered to (6, 10): the group keeps its shape around the destination
  // (centre (5, 8), so 60002 goes to (6, 10) and 60003 to (7, 11)).
  click(6, 10, Qt::RightButton);
  // Group mode ends with the order: the list is empty and both ships have acted, so a second order
  // cannot reach the same group.
  EXPECT_EQ(w.gs->G_MOD_GRUPNI, 0);
  EXPECT_TRUE(window->groupList().empty());
  EXPECT_EQ(unit(60002).ACTED, 1);
  EXPECT_EQ(unit(60003).ACTED, 1);
  EXPECT_EQ(unit(60002).X, 6);
  EXPECT_EQ(unit(60002).Y, 10);
  EXPECT_EQ(unit(60003).X, 7);
  EXPECT_EQ(unit(60003).Y, 11);
  // The order display was erased again.
  shown = window->view().image().copy();
  window->view().paintTacticalView();
  EXPECT_EQ(shown, window->view().image());
}

// A press and release on the same empty cell is a drag of no size. It picks no group and falls
// back to the search for another unit: from 60001, 60002 is three rows away and 60003 four.
TEST_F(Screen, ADragOverNothingSelectsTheNextUnit) {
  click(1, 14);  // press and release on an empty cell
  EXPECT_TRUE(window->groupList().empty());
  EXPECT_EQ(w.gs->G_MOD_GRUPNI, 0);
  // The ring search around the last selected unit finds the nearest other one.
  EXPECT_EQ(w.gs->GMARKobj, 60002);
  EXPECT_EQ(unit(60001).SELECTED, 0);
  EXPECT_EQ(unit(60002).SELECTED, 1);
}

// The strategic view shows 28 cells across (588 / 21) and the tactical one 14, so switching moves
// the origin by half the difference, 7, to keep the centre. The result is limited to the map, so
// the way back need not return to the starting origin.
TEST_F(Screen, StrategicSwitchAndBack) {
  w.gs->view.ViewOriginX = 20;
  w.gs->view.ViewOriginY = 3;
  auto* str = window->findChild<QToolButton*>();
  QTest::mouseClick(str, Qt::LeftButton);
  EXPECT_EQ(window->viewCaption(), "TAC");
  EXPECT_EQ(w.gs->view.kind, game::ViewKind::Strategic);
  EXPECT_EQ(w.gs->view.ViewOriginX, 12);  // 20 - 7 = 13, past 40 - 28 = 12
  // 3 - 7 = -4 is held at the map's edge, 0.
  EXPECT_EQ(w.gs->view.ViewOriginY, 0);
  EXPECT_FALSE(window->standEnabled());
  QImage shown = window->view().image().copy();
  window->view().paintStrategicView();
  EXPECT_EQ(shown, window->view().image());
  QTest::mouseClick(str, Qt::LeftButton);
  EXPECT_EQ(window->viewCaption(), "STR");
  // 12 + 7 = 19 and 0 + 7 = 7, not the 20 and 3 of the start, because both origins were cut at the
  // limits on the way out.
  EXPECT_EQ(w.gs->view.ViewOriginX, 19);
  EXPECT_EQ(w.gs->view.ViewOriginY, 7);
  EXPECT_TRUE(window->standEnabled());
}

TEST_F(Screen, StandActsOnceThenOnlyClicks) {
  auto buttons = window->findChildren<QPushButton*>();
  QPushButton* stand = nullptr;
  for (auto* b : buttons)
    if (b->text() == "STAND") stand = b;
  ASSERT_NE(stand, nullptr);
  QTest::mouseClick(stand, Qt::LeftButton);
  EXPECT_EQ(unit(60001).ACTED, 1);
  EXPECT_EQ(unit(60001).X, 5);
  // The selection is put back by hand, so the second click meets a unit that has already acted. It
  // must not use up anything or bring the turn to an end.
  w.gs->GMARKobj = 60001;
  const int before = w.gs->GVREME;
  QTest::mouseClick(stand, Qt::LeftButton);
  EXPECT_EQ(w.gs->GVREME, before);
}

TEST_F(Screen, TheTurnLabelFollowsEveryTurnWithoutThePointer) {
  EXPECT_EQ(window->labelText("lbT"), "1. turn");
  // With all but the selected unit marked as having acted, a single STAND completes the turn.
  for (int n = 60001; n <= 60003; ++n)
    if (n != w.gs->GMARKobj) unit(n).ACTED = 1;
  window->btSTANDClick();  // the last unit: the turn ends and the next begins
  ASSERT_EQ(w.gs->GVREME, 2);
  EXPECT_EQ(window->labelText("lbT"), "2. turn");
  // A loaded game resumes at its own turn.
  w.gs->GVREME = 6;
  window->setFirstRepaint(true);
  window->activateForMission();
  // Compared with the state's number after activation instead of a fixed 6, so the check is about
  // label and state agreeing.
  EXPECT_EQ(window->labelText("lbT"), QString("%1. turn").arg(w.gs->GVREME));
}

// The tender at (6, 5) is next to 60001. The damage is written straight into the record, and the
// clicks that follow select an undamaged ship first and the damaged one second, so the button is
// seen in both states.
TEST_F(Screen, RepairBesideATenderThroughTheButton) {
  game::GameState& gs = *w.gs;
  w.place(60004, 90, 6, 5);
  gs.BrBROD = 4;
  unit(60001).IME.set("Repairee");
  unit(60001).OKLOP = static_cast<std::uint8_t>(game::ClassOf(43).Armor - 3);
  click(5, 8);
  EXPECT_FALSE(window->repairEnabled()) << "undamaged";
  click(5, 5);
  ASSERT_EQ(w.gs->GMARKobj, 60001);
  ASSERT_TRUE(window->repairEnabled());
  QPushButton* repair = nullptr;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text() == "REPAIR") repair = b;
  ASSERT_NE(repair, nullptr);
  QTest::mouseClick(repair, Qt::LeftButton);
  // Starting from Armor - 3, a gain of 2 leaves the ship one point short of full.
  EXPECT_EQ(unit(60001).OKLOP, game::ClassOf(43).Armor - 1) << "a class-90 tender gives 2";
  EXPECT_EQ(unit(60001).ACTED, 1);
  // The ship is still damaged, so the button is not off because the armor is full: the repair used
  // up the ship's action and the selection moved on.
  EXPECT_FALSE(window->repairEnabled());
  const QString code = QString::fromStdString(game::ClassOf(43).ClassCode.str());
  // Messages are listed newest first, so the lines of this repair are the first two.
  EXPECT_EQ(window->messages().mid(0, 2), (QStringList{code + " Repairee", "           repaired for 2 armor"}));
  EXPECT_NE(w.gs->GMARKobj, 60001) << "the next unit is selected";
}

TEST_F(Screen, RepairIsIgnoredWhileAGroupIsPicked) {
  w.place(60004, 90, 6, 5);
  w.gs->BrBROD = 4;
  unit(60001).OKLOP = 1;
  click(5, 5);
  ASSERT_TRUE(window->repairEnabled());
  w.gs->G_MOD_GRUPNI = 1;
  // Calling the handler directly goes past the button's enabled state, which was true a moment
  // ago, so the handler itself has to refuse in group mode.
  window->BtREPAIRClick();
  EXPECT_EQ(unit(60001).OKLOP, 1);
  EXPECT_EQ(unit(60001).ACTED, 0);
}

// The minimap draws 40 cells at 4 pixels, 160 in all. A click near its far corner asks for more
// than the map has, and the origin stops at 40 - 14 = 26.
TEST_F(Screen, MinimapJumpAndPointerLabels) {
  ui::Minimap& mm = window->minimap();
  EXPECT_EQ(mm.cellSize(), 4);  // a 40 x 40 map
  EXPECT_EQ(mm.geometry(), QRect(592 + 20, 3 + 20, 160, 160));
  QTest::mouseClick(&mm, Qt::LeftButton, {}, QPoint(159, 159));
  EXPECT_EQ(w.gs->view.ViewOriginX, 26);
  EXPECT_EQ(w.gs->view.ViewOriginY, 26);
  QTest::mouseClick(&mm, Qt::LeftButton, {}, QPoint(1, 1));  // (0, 0) would mean the centre to QTest
  EXPECT_EQ(w.gs->view.ViewOriginX, 0);
  // The labels count cells from 1: with the origin at 0, 43 / 42 + 1 = 2 and 85 / 42 + 1 = 3. Both
  // values lie just past a cell border, so an error of one cell would show.
  QTest::mouseMove(&window->view(), QPoint(43, 85));
  EXPECT_EQ(window->labelText("lbX"), "2");
  EXPECT_EQ(window->labelText("lbY"), "3");
  EXPECT_EQ(window->labelText("lbT"), "1. turn");
}

// Direction 2 scrolls right, 1 left and 3 up. The timer's handler is called directly, so each call
// is one cell and the test need not wait for real ticks.
TEST_F(Screen, EdgeScrollingMovesTheViewCellByCell) {
  window->startEdgeScroll(2);
  window->T1SKROLTimer();
  window->T1SKROLTimer();
  EXPECT_EQ(w.gs->view.ViewOriginX, 2);
  window->startEdgeScroll(1);
  window->T1SKROLTimer();
  EXPECT_EQ(w.gs->view.ViewOriginX, 1);
  window->startEdgeScroll(3);  // already at the top: nothing to do
  window->T1SKROLTimer();
  EXPECT_EQ(w.gs->view.ViewOriginY, 0);
}

// An order is carried out on the press, not the release, and the press stops a running scroll.
// Otherwise the map could slide under the pointer and the order would land on another cell.
TEST_F(Screen, APressHoldsTheViewAndTheOrderGoesWhereTheButtonWentDown) {
  click(5, 8);
  ASSERT_EQ(w.gs->GMARKobj, 60002);
  window->startEdgeScroll(2);  // the pointer rested on the right strip first
  ASSERT_TRUE(window->edgeScrolling());
  QTest::mousePress(&window->view(), Qt::RightButton, {}, cellCentre(7, 9));
  EXPECT_FALSE(window->edgeScrolling());
  EXPECT_EQ(w.gs->view.ViewOriginX, 0);
  EXPECT_EQ(unit(60002).X, 7);
  EXPECT_EQ(unit(60002).Y, 9);
  // While the button is held, a request to scroll is turned down; after the release the same
  // request works again.
  window->startEdgeScroll(2);  // over a strip with the button still down
  EXPECT_FALSE(window->edgeScrolling());
  QTest::mouseRelease(&window->view(), Qt::RightButton, {}, cellCentre(7, 9));
  window->startEdgeScroll(2);
  EXPECT_TRUE(window->edgeScrolling());
  window->stopEdgeScroll();
}

TEST_F(Screen, EdgeScrollingStopsAtTheMapsEdge) {
  // The pointer leaving the right strip through the window's edge stops the scroll.
  QWidget* strip = window->childAt(798, 300);
  ASSERT_NE(strip, nullptr);
  window->startEdgeScroll(2);
  ASSERT_TRUE(window->edgeScrolling());
  QEvent leave(QEvent::Leave);
  // sendEvent delivers the event before it returns, so the effect can be checked on the next line.
  QCoreApplication::sendEvent(strip, &leave);
  EXPECT_FALSE(window->edgeScrolling());
  // A 40-cell map shows 14 cells: 26 steps to the right edge, then the timer rests.
  window->startEdgeScroll(2);
  // After 25 steps one more is possible and the scroll still runs. The 26th reaches 40 - 14 = 26
  // and stops the timer in the same call, without waiting for a tick that finds nothing to do.
  for (int i = 0; i < 25; ++i) window->T1SKROLTimer();
  EXPECT_EQ(w.gs->view.ViewOriginX, 25);
  EXPECT_TRUE(window->edgeScrolling());
  window->T1SKROLTimer();
  EXPECT_EQ(w.gs->view.ViewOriginX, 26);
  EXPECT_FALSE(window->edgeScrolling());
  window->startEdgeScroll(2);  // the pointer moves on the strip again: still nothing to do
  EXPECT_FALSE(window->edgeScrolling());
}

// The blink wakes the game only while the selected unit can blink: out of
// the view, in the strategic view or in the computer's phase it rests, and it
// comes back with the unit, shown and not in its dark half.
TEST_F(Screen, TheBlinkRunsOnlyWhileTheSelectedUnitBlinksInTheView) {
  ASSERT_EQ(w.gs->GMARKobj, 60001);
  ASSERT_TRUE(window->timerRunning("Tblink"));
  const QImage shown = cellPixels(5, 5);
  window->TblinkTimer();  // the dark half
  w.gs->view.ViewOriginX = 20;
  window->view().paintView();
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->timerRunning("Tblink")) << "the unit is out of the view";
  w.gs->view.ViewOriginX = 0;
  window->view().paintView();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->timerRunning("Tblink"));
  EXPECT_EQ(cellPixels(5, 5), shown) << "the unit came back in its light half";
  window->setEnemyPhaseRunning(true);
  EXPECT_FALSE(window->timerRunning("Tblink"));
  window->setEnemyPhaseRunning(false);
  EXPECT_TRUE(window->timerRunning("Tblink"));
  window->setReadyForOrders(false);
  EXPECT_FALSE(window->timerRunning("Tblink"));
  window->setReadyForOrders(true);
  EXPECT_TRUE(window->timerRunning("Tblink"));
}

TEST_F(Screen, OnlyTimersWithWorkToDoRun) {
  EXPECT_FALSE(window->timerRunning("TMavion"));
  EXPECT_FALSE(window->timerRunning("T1SKROL"));
  EXPECT_TRUE(window->timerRunning("Tblink"));
  window->hide();  // another screen is shown: nothing blinks
  EXPECT_FALSE(window->timerRunning("Tblink"));
  window->show();
  EXPECT_TRUE(window->timerRunning("Tblink"));
  window->startAirDeployment();
  EXPECT_TRUE(window->timerRunning("TMavion"));
}

TEST_F(Screen, PointerOverTheFormOrAControlStopsEdgeScrolling) {
  struct Case {
    const char* where;
    QWidget* target;
    QPoint at;
  };
  const Case cases[] = {
      {"the form between map and panel", window.get(), QPoint(589, 300)},
      {"the units-to-act strip", window.get(), QPoint(300, 594)},
      {"the map", &window->view(), QPoint(100, 100)},
      {"the minimap", &window->minimap(), QPoint(2, 2)},
  };
  for (const Case& c : cases) {
    // Started anew for each case because the case before has stopped it; the ASSERT makes sure
    // there is a scroll to stop.
    window->startEdgeScroll(2);
    ASSERT_TRUE(window->edgeScrolling()) << c.where;
    QTest::mouseMove(c.target, c.at);
    EXPECT_FALSE(window->edgeScrolling()) << c.where;
  }
}

// The corners (30, 20) and (10, 10) give an outline over x 10 to 29 and y 10 to 19. The rubber
// band depends on this drawing being its own inverse.
TEST_F(Screen, XorRectanglesEndOnePixelBeforeTheirFarCorner) {
  QImage& img = window->view().image();
  img.fill(Qt::white);
  window->view().xorRect(QPoint(30, 20), QPoint(10, 10), ui::kBlack);
  // not-XOR with black inverts: white turns black on the outline only.
  EXPECT_EQ(img.pixelColor(10, 10), ui::kBlack);
  EXPECT_EQ(img.pixelColor(29, 19), ui::kBlack);
  EXPECT_EQ(img.pixelColor(29, 15), ui::kBlack);
  EXPECT_EQ(img.pixelColor(30, 15), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(20, 20), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(20, 15), QColor(Qt::white));
  // The corners are swapped to show that their order does not matter. For each channel, not (255
  // xor 0) is 0 on the first pass and not (0 xor 0) is 255 on the second.
  window->view().xorRect(QPoint(10, 10), QPoint(30, 20), ui::kBlack);
  EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::white)) << "drawn twice, erased";
  EXPECT_EQ(img.pixelColor(29, 19), QColor(Qt::white));
}

TEST_F(Screen, HoveringAVisibleEnemyShowsItBelow) {
  unit(60201).VID = 1;
  QTest::mouseMove(&window->view(), cellCentre(9, 5));
  EXPECT_EQ(window->hoveredUnit(), 60201);
  QTest::mouseMove(&window->view(), cellCentre(12, 5));
  EXPECT_EQ(window->hoveredUnit(), 0);
}

// F4 alone, Alt alone and Alt+Shift+F4 are all ignored, so the modifiers must match exactly. The
// close is reported once by the signal and also recorded in the state.
TEST_F(Screen, AltF4EndsTheGameOtherKeysDoNothing) {
  int ended = 0;
  QObject::connect(window.get(), &ui::GameWindow::gameOverByClose, [&] { ++ended; });
  QTest::keyClick(window.get(), Qt::Key_F4);
  QTest::keyClick(window.get(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(w.gs->MissionOver);
  QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(w.gs->MissionOver);
}

// The painter draws a cell into its own buffer and putCell copies that to the view, so the two
// calls belong together in this order. A unit redrawn this way must match the full repaint; a
// different picture must change its own square and nothing around it.
TEST_F(Screen, CellsPutInTheStrategicViewGoToTheirStrategicPlace) {
  QTest::mouseClick(window->findChild<QToolButton*>(), Qt::LeftButton);
  ASSERT_EQ(w.gs->view.kind, game::ViewKind::Strategic);
  QImage before = window->view().image().copy();
  const game::UnitRecord& u = unit(60001);
  window->view().painter().drawUnitCell(60001);
  window->view().putCell(u.X, u.Y);
  EXPECT_EQ(window->view().image(), before) << "the same picture as the repaint drew";
  window->view().painter().drawTerrainCell(37000, u.X, u.Y);
  window->view().putCell(u.X, u.Y);
  const int s = 21;
  // For the unit at (5, 5) and origin 0 this is the 21-pixel square starting at (84, 84).
  const QRect r((u.X - w.gs->view.ViewOriginX - 1) * s, (u.Y - w.gs->view.ViewOriginY - 1) * s, s, s);
  QImage after = window->view().image();
  // Every seventh pixel is enough: it gives three samples across each 21-pixel cell without
  // comparing the whole picture.
  for (int y = 0; y < 588; y += 7)
    for (int x = 0; x < 588; x += 7)
      if (!r.contains(x, y)) {
        ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
      }
  EXPECT_NE(after.copy(r), before.copy(r));
}

// A late refresh can arrive after the panel was cleared, and must then draw nothing. The second
// half shows that the same call does draw while the unit is shown, so the first check is not
// passed by a row that stays blank anyway.
TEST_F(Screen, ARowRefreshForAnEnemyNoLongerShownLeavesNoBar) {
  ui::UnitPanel& panel = window->unitPanel();
  unit(60201).VID = 1;
  panel.showUnitData(60201, true);
  panel.showUnitData(60201, false);  // sunk, or the pointer left it
  const QImage cleared = panel.image().copy();
  panel.refreshValueRow(60201, 2);
  EXPECT_EQ(panel.image(), cleared);
  // While shown, the row does change.
  panel.showUnitData(60201, true);
  const QImage shown = panel.image().copy();
  unit(60201).OKLOP = 1;
  panel.refreshValueRow(60201, 2);
  EXPECT_NE(panel.image(), shown);
}

TEST_F(Screen, TheTurnReportShowsHowFarTheObjectiveIsWhenEnhanced) {
  w.gs->scenario.Objective1.Type = game::ObjectiveDestroyAll;
  window->frontend().showTurnReport(1);
  EXPECT_EQ(window->turnReport().progressLine(), "") << "CLASSIC: the rules' report alone";
  {
    ui::ScopedLook look(true);
    EXPECT_EQ(window->turnReport().progressLine(), "ENEMY UNITS LEFT: 1");
    window->frontend().showTurnReport(57);  // other reports carry none
    EXPECT_EQ(window->turnReport().progressLine(), "");
    window->frontend().showTurnReport(1);
  }
  EXPECT_EQ(window->turnReport().progressLine(), "");
}

// ENHANCED flashes a player unit hit in the enemy phase; CLASSIC never does.
TEST_F(Screen, APlayerUnitHitInTheEnemyPhaseFlashesBeforeItsExplosion) {
  game::Frontend& fe = window->frontend();
  window->setEnemyPhaseRunning(true);
  fe.drawExplosionFrame(5, 5, 0);
  fe.drawExplosionFrame(5, 5, 4);
  EXPECT_EQ(window->view().hitFlashes(), 0) << "CLASSIC";
  window->setEnemyPhaseRunning(false);
  ui::ScopedLook look(true);
  fe.drawExplosionFrame(5, 5, 0);  // the player's own shot: no flash
  EXPECT_EQ(window->view().hitFlashes(), 0);
  window->setEnemyPhaseRunning(true);
  fe.drawExplosionFrame(9, 5, 0);  // an enemy's cell
  EXPECT_EQ(window->view().hitFlashes(), 0);
  fe.drawExplosionFrame(5, 5, 0);
  EXPECT_EQ(window->view().hitFlashes(), 2);
  fe.drawExplosionFrame(5, 5, 1);  // once per shot, at its first frame
  EXPECT_EQ(window->view().hitFlashes(), 2);
  fe.drawExplosionFrame(5, 5, 4);  // the first frame of a sinking
  EXPECT_EQ(window->view().hitFlashes(), 4);
  window->setEnemyPhaseRunning(false);
}

// ENHANCED: an enemy the player sees that fires from out of the view gets
// the view and its frame before the shot, and the view then goes on to the
// target; CLASSIC keeps the rules' view on the target and frames nothing.
TEST_F(Screen, AnEnemyShooterInSightOutOfViewGetsTheViewForItsShot) {
  w.place(60202, 43, 35, 35, 6).VID = 1;
  w.gs->Br_PC_BROD = 2;
  for (const bool enhanced : {false, true}) {
    ui::ScopedLook look(enhanced);
    const int flashes = window->view().hitFlashes();
    const int armour = unit(60001).OKLOP;
    unit(60202).PALJBA = 1;
    w.gs->AODSTREL.count = 1;
    w.gs->AODSTREL.units[1] = 60001;
    engine::FirePhase(*w.gs, 60202);
    ASSERT_EQ(unit(60001).OKLOP, armour - 1) << enhanced;
    EXPECT_EQ(window->view().hitFlashes() - flashes, enhanced ? 2 : 0) << "the shooter framed";
    EXPECT_EQ(window->messages().join("|").contains("hit by DE "), enhanced);
    EXPECT_TRUE(engine::inVisibleView(w.gs->view, 5, 5)) << "the view ends on the target";
  }
}

// lineRect is static and needs no window or world, hence a plain TEST. The text is centred in its
// rectangle, so its right end is the centre plus half its width, and it must stay at or below 346
// - 52 - 10 = 284.
TEST(TurnReportLayout, ALongFirstLineKeepsClearOfTheFlag) {
  const QFontMetrics fm(ui::gameFont("Arial", 14, true));
  const QString about = "KH:STORMWAKE Ver 1.73.0.1";
  const QRect r = ui::TurnReport::lineRect(0, about, fm);
  EXPECT_LE(r.center().x() + fm.horizontalAdvance(about) / 2, 346 - 52 - 10) << "the title runs under the flag";
  // A short one stays centred on the window.
  EXPECT_EQ(ui::TurnReport::lineRect(0, "TURN 7", fm).center().x(), QRect(10, 18, 326, 30).center().x());
}

TEST_F(Screen, MessagesGoInAtTheTop) {
  window->insertMessage("first");
  window->insertMessage("second");
  EXPECT_EQ(window->messages().mid(0, 2), (QStringList{"second", "first"}));
}

}  // namespace

namespace {

// Counts the paint events of every widget it watches.
struct PaintCounter : QObject {
  std::map<QWidget*, int> paints;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints[static_cast<QWidget*>(o)];
    return false;
  }
};

// On the scaled stage a scroll step repaints the map and the minimap, and no
// panel between or below them: the two changes reach the screen apart.
TEST(StageRepaint, AScrollStepRepaintsOnlyTheMapAndTheMinimap) {
  SyntheticWorld w;
  w.place(60001, 43, 8, 8, 2);
  ui::ScreenHost host;
  ui::GameWindow window(*w.gs, w.strips, ui::engineActions(), host.stage());
  host.setScreen(&window);
  host.resize(1280, 1024);
  host.show();
  w.gs->view.ViewOriginX = w.gs->view.ViewOriginY = 4;
  window.view().paintView();
  auto* minimap = window.findChild<ui::Minimap*>();
  ASSERT_NE(minimap, nullptr);
  minimap->sizeForMap();
  minimap->repaintMinimap();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  QTest::qWait(50);
  ASSERT_NE(host.stageScale(), 1.0);

  PaintCounter counter;
  const QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (QWidget* c : widgets) c->installEventFilter(&counter);
  window.startEdgeScroll(2);
  window.T1SKROLTimer();
  window.stopEdgeScroll();
  QTest::qWait(50);

  EXPECT_EQ(w.gs->view.ViewOriginX, 5);
  EXPECT_GE(counter.paints[&window.view()], 1);
  EXPECT_GE(counter.paints[minimap], 1);
  // Every widget clear of both (by a pixel, for the scaled edges) stays as it was.
  const QRect map = QRect(window.view().mapTo(&window, QPoint()), window.view().size()).adjusted(-1, -1, 1, 1);
  const QRect mini = QRect(minimap->mapTo(&window, QPoint()), minimap->size()).adjusted(-1, -1, 1, 1);
  int apart = 0;
  for (QWidget* c : widgets) {
    const QRect r(c->mapTo(&window, QPoint()), c->size());
    if (!c->isVisible() || r.intersects(map) || r.intersects(mini)) continue;
    ++apart;
    EXPECT_EQ(counter.paints[c], 0) << c->metaObject()->className() << " " << c->objectName().toStdString() << " at "
                                    << r.x() << "," << r.y();
  }
  EXPECT_GT(apart, 5);
}

}  // namespace
