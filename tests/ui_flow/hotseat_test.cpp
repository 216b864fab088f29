// Two players at one screen: from the menu's TWO PLAYERS through a death
// match whose both sides are played by clicks, with the hand-over screen
// between the sides' phases, to the next turn and the end of the mission.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "flow_world.h"
#include "game/order.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/game/cell_painter.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/setup/scenario_selection_screen.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/menu/hall_of_fame.h"
#include "game/score_table.h"
#include "engine/view.h"
#include "game/saved_game.h"
#include "game/second_player.h"
#include "game/state_digest.h"
#include "ui/menu/load_dialog.h"
#include "mission/replay.h"
#include "ui/app/recording.h"
#include "engine/orders.h"
#include "engine/radar.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "ui/menu/flow_screens.h"

namespace {

using flowtest::FlowWorld;
using flowtest::waitFor;

void click(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = {}) {
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
  QTest::mouseClick(w, b, {}, at.isNull() ? w->rect().center() : at);
}

// The pixel in the map view of cell (x, y), brought into view first.
QPoint cellPixel(FlowWorld& w, int x, int y) {
  const game::ViewState& v = w.gs->view;
  return {(x - v.ViewOriginX - 1) * 42 + 21, (y - v.ViewOriginY - 1) * 42 + 21};
}

QWidget* handOver(FlowWorld& w) { return w.game->findChild<QWidget*>("handOver"); }
QString handOverText(FlowWorld& w) { return w.game->findChild<QLabel*>("lbHANDOVER")->text(); }

int firstSide2Unit(const game::GameState& gs) {
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD; ++n)
    if (gs.unit(n).ALIVE && !gs.unit(n).ACTED && gs.unit(n).X != 0) return n;
  return 0;
}

TEST(Hotseat, TheClassicMenuHasNoTwoPlayers) {
  ui::ScopedLook look(false);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  EXPECT_FALSE(w.screens->menu->button("SBtTWO")->isVisible());
}

// From the menu into a death match's first turn, by TWO PLAYERS or by DEATH MATCH.
void intoDeathMatch(FlowWorld& w, bool twoPlayers) {
  ui::F2_MENI& menu = *w.screens->menu;
  if (twoPlayers) {
    click(menu.button("SBtTWO"));
    click(menu.button("SBtTHIS"));
    click(menu.button("SBtTWODEATH"));
  } else {
    click(menu.button("SBtDEATH"));
  }
  ASSERT_TRUE(w.on("text"));
  w.screens->text->Button1Click();
  ASSERT_TRUE(w.on("selection"));
  w.screens->selection->selectRow(1);
  w.screens->selection->SBtNEXTClick();
  ASSERT_TRUE(w.on("briefing"));
  w.screens->briefing->SBTokClick();
  ASSERT_TRUE(w.on("picture"));
  w.screens->picture->onClose();
  ASSERT_TRUE(w.on("game"));
}

// A game of two players that ended in side 2's view leaves the next
// one-player game as it always was: side 1's view, the computer on side 2.
TEST(Hotseat, TheNextOnePlayerGameIsAsEver) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ASSERT_NO_FATAL_FAILURE(intoDeathMatch(w, true));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.game->handOverShown(); }));
  click(handOver(w));
  ASSERT_EQ(w.game->view().painter().viewer(), game::kSide2);
  w.endMission(game::Defeat);
  ASSERT_TRUE(w.on("endmission"));
  EXPECT_EQ(w.screens->endOfMission->text("lbBOTH").count("VICTORY"), 1);
  w.screens->endOfMission->SBtOKClick();
  ASSERT_TRUE(w.on("menu"));

  ASSERT_NO_FATAL_FAILURE(intoDeathMatch(w, false));
  EXPECT_EQ(w.gs->side2, game::GameState::Controller::Computer);
  EXPECT_EQ(w.game->view().painter().viewer(), game::kSide1);
  EXPECT_TRUE(w.game->minimap().isVisible());
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.gs->GVREME == 2 || w.gs->MissionOver; }))
      << "END TURN was taken: the last game's side 2 phase holds no input back";
  EXPECT_FALSE(w.game->handOverShown()) << "the computer's phase ran at once";
  EXPECT_FALSE(w.gs->side2Waiting);
}

// A single mission: the second player takes the computer's side with the forces the scenario gives it.
TEST(Hotseat, ASingleMissionHandsSideTwoToThePerson) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ui::F2_MENI& menu = *w.screens->menu;
  click(menu.button("SBtTWO"));
  click(menu.button("SBtTHIS"));
  click(menu.button("SBtTWOSCEN"));
  ASSERT_TRUE(w.on("text"));
  w.screens->text->Button1Click();
  ASSERT_TRUE(w.on("selection"));
  EXPECT_EQ(w.gs->TIP_IGRE, game::SingleMission);
  w.screens->selection->SBtNEXTClick();
  ASSERT_TRUE(w.on("briefing"));
  w.screens->briefing->SBTokClick();
  ASSERT_TRUE(w.on("picture"));
  w.screens->picture->onClose();
  ASSERT_TRUE(w.on("game"));
  ASSERT_EQ(w.gs->side2, game::GameState::Controller::Person);
  ASSERT_NE(firstSide2Unit(*w.gs), 0);
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && w.game->handOverShown(); }));
  EXPECT_EQ(w.game->handOverSide(), game::kSide2);
  click(handOver(w));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  click(handOver(w));
  ASSERT_TRUE(waitFor([&] { return w.gs->GVREME == 2 || w.gs->MissionOver; }));
  EXPECT_FALSE(w.gs->side2Waiting);
}

TEST(Hotseat, ADeathMatchPlayedByBothSidesAtThisScreen) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ui::F2_MENI& menu = *w.screens->menu;
  click(menu.button("SBtTWO"));
  click(menu.button("SBtTHIS"));
  click(menu.button("SBtTWODEATH"));
  ASSERT_TRUE(w.on("text"));
  w.screens->text->Button1Click();
  ASSERT_TRUE(w.on("selection"));
  EXPECT_EQ(w.gs->TIP_IGRE, game::DeathMatch);
  EXPECT_EQ(w.screens->selection->findChild<QLabel*>("lbPC")->text(), "HUMAN");
  w.screens->selection->SBtNEXTClick();
  ASSERT_TRUE(w.on("briefing"));
  w.screens->briefing->SBTokClick();
  ASSERT_TRUE(w.on("picture"));
  w.screens->picture->onClose();
  ASSERT_TRUE(w.on("game"));
  ASSERT_EQ(w.gs->side2, game::GameState::Controller::Person);
  ASSERT_EQ(w.gs->GVREME, 1);

  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE(turn);
    // Side 1 ends its turn (its question answered yes); side 2's phase waits.
    click(w.game->findChild<QPushButton*>("btENDTURN"));
    ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && w.game->handOverShown(); }));
    EXPECT_EQ(w.game->handOverSide(), game::kSide2);
    EXPECT_EQ(handOverText(w), QString("ADMIRAL OF %1: YOUR TURN").arg(w.gs->EnemyNation == 2 ? "GERMANY" : "JAPAN"));
    EXPECT_EQ(w.gs->GVREME, turn);
    // Side 1's map stays hidden until side 2's player clicks.
    EXPECT_EQ(w.game->view().painter().viewer(), game::kSide1);
    click(handOver(w));
    ASSERT_FALSE(w.game->handOverShown());
    EXPECT_EQ(w.game->view().painter().viewer(), game::kSide2);

    // Side 2 sees its own units, and side 1's only where its scans found them.
    const int mine = firstSide2Unit(*w.gs);
    ASSERT_NE(mine, 0);
    EXPECT_TRUE(w.game->view().painter().shows(mine));
    for (int n = game::kFirstUnit; n <= game::kPlayerBase + w.gs->BrBROD; ++n)
      if (w.gs->unit(n).ALIVE && w.gs->unit(n).X != 0)
        EXPECT_EQ(w.game->view().painter().shows(n), w.gs->side2View.sees(n)) << n;

    // Its unit picked by a left click, sent one cell on by a right click.
    const game::UnitRecord& u = w.gs->unit(mine);
    const int x = u.X, y = u.Y;
    ASSERT_TRUE(engine::inVisibleView(w.gs->view, x, y));
    click(&w.game->view(), Qt::LeftButton, cellPixel(w, x, y));
    EXPECT_EQ(w.game->side2Selected(), mine);
    const int toX = engine::inVisibleView(w.gs->view, x - 1, y) ? x - 1 : x + 1;
    click(&w.game->view(), Qt::RightButton, cellPixel(w, toX, y));
    EXPECT_EQ(w.gs->unit(mine).ACTED, 1) << "the right click became its Act order";
    EXPECT_EQ(w.game->side2Selected(), 0);
    EXPECT_TRUE(w.gs->side2Waiting) << "side 2 plays on until its END TURN";

    w.game->btHQClick();
    EXPECT_TRUE(w.on("game")) << "side 1's headquarters stay shut while side 2 plays";
    click(w.game->findChild<QPushButton*>("btENDTURN"));
    ASSERT_TRUE(w.game->handOverShown());
    EXPECT_EQ(w.game->handOverSide(), game::kSide1);
    EXPECT_EQ(handOverText(w),
              QString("ADMIRAL OF %1: YOUR TURN").arg(w.gs->PlayerNation == 1 ? "THE UNITED STATES" : "GREAT BRITAIN"));
    EXPECT_TRUE(w.gs->side2Waiting) << "the turn ends once side 1's player has the screen";
    click(handOver(w));
    ASSERT_TRUE(waitFor([&] { return !w.gs->side2Waiting && w.gs->GVREME == turn + 1; }));
    EXPECT_EQ(w.game->view().painter().viewer(), game::kSide1);
    EXPECT_FALSE(w.game->handOverShown());
    EXPECT_FALSE(w.game->turnReport().findChild<QPushButton*>("btSAVE")->isHidden())
        << "a two players' game saves, its second player in a note beside the file";
  }

  // The end: no name asked, the hall of fame stays empty.
  w.endMission(game::Victory);
  ASSERT_TRUE(w.on("endmission"));
  EXPECT_EQ(w.screens->endOfMission->text("lbBOTH"),
            QString("ADMIRAL OF %1: VICTORY\nADMIRAL OF %2: DEFEAT")
                .arg(w.gs->PlayerNation == 1 ? "THE UNITED STATES" : "GREAT BRITAIN",
                     w.gs->EnemyNation == 2 ? "GERMANY" : "JAPAN"));
  w.screens->endOfMission->SBtOKClick();
  ASSERT_TRUE(w.on("menu"));
  EXPECT_TRUE(game::LoadScoreTable(w.gs->paths, game::DeathMatch)[0].empty());
}

// Side 2's person aims its unit's fire, holds it with STAND, and STAND sends
// a unit to scan where it stands: the orders come from side 2's clicks.
TEST(Hotseat, SideTwoAimsItsFireAndStands) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ASSERT_NO_FATAL_FAILURE(intoDeathMatch(w, true));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && w.game->handOverShown(); }));
  click(handOver(w));
  game::GameState& gs = *w.gs;
  // A one-cell ship of side 1 put beside side 2's first ship, on open sea.
  int mine = 0, target = 0, tx = 0, ty = 0;
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD && target == 0; ++n) {
    const game::UnitRecord& u = gs.unit(n);
    if (!u.ALIVE || u.ACTED || u.X == 0 || game::isPlane(u.TIP) || gs.unit(n).PALJBA == 0) continue;
    for (int dx = -1; dx <= 1 && target == 0; ++dx)
      for (int dy = -1; dy <= 1 && target == 0; ++dy) {
        const int x = u.X + dx, y = u.Y + dy;
        if (!gs.onMap(x, y) || game::isUnitValue(gs.cell(x, y)) || !engine::inVisibleView(gs.view, x, y)) continue;
        if (!engine::isMoveTarget(gs, x, y) && game::DecodeCell(gs, x, y).land) continue;
        for (int p = game::kFirstUnit; p <= game::kPlayerBase + gs.BrBROD; ++p) {
          const game::UnitRecord& q = gs.unit(p);
          if (q.ALIVE && q.X != 0 && !game::isTwoCell(q.TIP) && !game::isPlane(q.TIP) && engine::canDetect(u.TIP, q.TIP) &&
              game::DecodeCell(gs, x, y).land == false) {
            mine = n, target = p, tx = x, ty = y;
            break;
          }
        }
      }
  }
  ASSERT_NE(target, 0) << "no side 2 ship with open sea beside it";
  game::UnitRecord& t = gs.unit(target);
  gs.cell(t.X, t.Y) = t.POZADINA;
  t.POZADINA = gs.cell(tx, ty);
  t.X = static_cast<std::uint8_t>(tx), t.Y = static_cast<std::uint8_t>(ty);
  gs.cell(tx, ty) = static_cast<std::uint16_t>(target);
  const int armour = t.OKLOP;
  w.game->repaintAll();

  const game::UnitRecord& u = gs.unit(mine);
  click(&w.game->view(), Qt::LeftButton, cellPixel(w, u.X, u.Y));
  ASSERT_EQ(w.game->side2Selected(), mine);
  click(w.game->findChild<QPushButton*>("btSTAND"));
  ASSERT_EQ(u.ACTED, 1) << "STAND became its Act on its own cell";
  if (!w.game->side2Aiming()) GTEST_SKIP() << "the scan found nothing it may fire at";
  EXPECT_EQ(t.OKLOP, armour) << "the person aims, not the computer";
  EXPECT_TRUE(w.game->view().painter().shows(target));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  EXPECT_FALSE(w.game->handOverShown()) << "no END TURN while a unit aims";
  click(&w.game->view(), Qt::RightButton, cellPixel(w, gs.unit(target).X, gs.unit(target).Y));
  EXPECT_LT(gs.unit(target).OKLOP, armour) << "the right click was side 2's shot";
  if (w.game->side2Aiming()) click(w.game->findChild<QPushButton*>("btSTAND"));
  EXPECT_FALSE(w.game->side2Aiming()) << "STAND while aiming holds its fire";
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  EXPECT_TRUE(w.game->handOverShown());
}

// The replay of a game of two players holds side 2's orders too and plays
// back headless to the same state, the computer deciding nothing.
TEST(Hotseat, TheReplayHoldsBothSidesOrdersAndPlaysBack) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ASSERT_NO_FATAL_FAILURE(intoDeathMatch(w, true));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && w.game->handOverShown(); }));
  click(handOver(w));
  const int mine = firstSide2Unit(*w.gs);
  ASSERT_NE(mine, 0);
  const game::UnitRecord& u = w.gs->unit(mine);
  click(&w.game->view(), Qt::LeftButton, cellPixel(w, u.X, u.Y));
  click(w.game->findChild<QPushButton*>("btSTAND"));
  if (w.game->side2Aiming()) click(w.game->findChild<QPushButton*>("btSTAND"));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  click(handOver(w));
  ASSERT_TRUE(waitFor([&] { return w.gs->GVREME == 2 && !w.gs->side2Waiting; }));

  const mission::Replay* recorded = ui::recordingReplay();
  ASSERT_NE(recorded, nullptr);
  EXPECT_TRUE(recorded->start.twoPlayers);
  int side2Orders = 0;
  for (const mission::ReplayEntry& e : recorded->entries)
    if (e.kind == mission::ReplayEntry::Kind::Order && e.order.side == game::kSide2) ++side2Orders;
  EXPECT_GE(side2Orders, 2) << "its STAND and its END TURN";
  // Through its text, as the file holds it.
  std::string why;
  const auto back = mission::parseReplay(mission::replayText(*recorded), &why);
  ASSERT_TRUE(back) << why;
  EXPECT_TRUE(back->start.twoPlayers);

  auto again = std::make_unique<game::GameState>();
  again->paths.setRoot(w.root);
  again->paths.setUserRoot(w.root / "again");
  game::ResetMission(*again);
  game::ResetGame(*again);
  const mission::AutoplayResult r = mission::playReplay(*again, *back);
  ASSERT_TRUE(r.ok) << r.failure;
  EXPECT_EQ(r.digest, game::StateDigest(*w.gs));
  EXPECT_EQ(again->side2, game::GameState::Controller::Person);
}

// A game of two players saved and loaded is one of two players again: side 2's
// view comes back from the note beside the file and its phase waits for its person.
TEST(Hotseat, ASavedGameOfTwoPlayersLoadsAsOne) {
  ui::ScopedLook look(true);
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ASSERT_NO_FATAL_FAILURE(intoDeathMatch(w, true));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && w.game->handOverShown(); }));
  click(handOver(w));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  click(handOver(w));
  ASSERT_TRUE(waitFor([&] { return w.gs->GVREME == 2 && !w.gs->side2Waiting; }));
  w.gs->side2View.markers = {{5, 5, 43, game::kFirstUnit}};
  w.gs->side2View.radar[game::GameState::cellIndex(5, 6)] = 2;
  const game::SideView view = w.gs->side2View;
  std::filesystem::create_directories(w.root / "SAVE");
  const auto file = w.root / "SAVE" / "two.sav";
  ASSERT_TRUE(game::writeSavedGameFile(*w.gs, file).ok);
  ASSERT_TRUE(std::filesystem::exists(game::secondPlayerFile(file)));
  w.endMission(game::Aborted);
  w.screens->endOfMission->SBtOKClick();
  ASSERT_TRUE(w.on("menu"));

  ui::loadChooserHook() = [file] { return std::optional<std::filesystem::path>(file); };
  w.screens->menu->SBtLOADClick();
  ASSERT_TRUE(w.on("briefing"));
  EXPECT_EQ(w.gs->side2, game::GameState::Controller::Person);
  EXPECT_EQ(w.gs->side2View.markers, view.markers);
  EXPECT_EQ(w.gs->side2View.radar, view.radar);
  w.screens->briefing->SBTokClick();
  ASSERT_TRUE(w.on("game"));
  click(w.game->findChild<QPushButton*>("btENDTURN"));
  ASSERT_TRUE(waitFor([&] { return w.gs->side2Waiting && w.game->handOverShown(); }))
      << "side 2's phase waits for its person";

  // The same file without its note is a one-player game.
  w.endMission(game::Aborted);
  w.screens->endOfMission->SBtOKClick();
  ASSERT_TRUE(w.on("menu"));
  std::filesystem::remove(game::secondPlayerFile(file));
  w.screens->menu->SBtLOADClick();
  ASSERT_TRUE(w.on("briefing"));
  EXPECT_EQ(w.gs->side2, game::GameState::Controller::Computer);
  ui::loadChooserHook() = nullptr;
}

}  // namespace
