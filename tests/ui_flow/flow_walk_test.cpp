// Walks through the screens as a player does: a single mission, a death
// match, a campaign of two missions, loading a saved game, and the menu's
// other buttons, on the test data folder with a scripted end of each mission.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <fstream>
#include <functional>

#include "game/saved_game.h"
#include "ui/app/fonts.h"
#include "game/score_table.h"
#include "setup/scenario_selection.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/help_window.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/auxiliary/splash.h"
#include "ui/auxiliary/text_window.h"
#include "ui/auxiliary/tutorial_screen.h"
#include "ui/forces/forces_screens.h"
#include "ui/forces/hq_screen.h"
#include "ui/forces/purchase_screen.h"
#include "ui/game/colours.h"
#include "ui/menu/hall_of_fame.h"
#include "ui/menu/main_menu.h"
#include "ui/setup/briefing.h"
#include "ui/setup/scenario_selection_screen.h"
#include "flow_world.h"

namespace {

using flowtest::FlowWorld;

// From the menu through the difficulty choice to the selection list.
void toSelection(FlowWorld& w, int mode, int level) {
  ui::F2_MENI& menu = *w.screens->menu;
  if (mode == game::SingleMission) menu.BTsSCENClick();
  if (mode == game::DeathMatch) menu.SBtDEATHClick();
  if (mode == game::Campaign) menu.SBtCAMPClick();
  ASSERT_TRUE(w.on("text"));
  ui::F130_TEKST& text = *w.screens->text;
  EXPECT_EQ(text.mode(), 0);
  EXPECT_EQ(w.gs->DifficultyLevel, game::CAPTAIN);  // every new game starts at CAPTAIN
  EXPECT_EQ(text.button(2)->palette().color(QPalette::ButtonText), ui::kYellow);
  if (level == 1) text.SBtCADClick();
  if (level == 3) text.SBtADMClick();
  EXPECT_EQ(w.gs->DifficultyLevel, level);
  EXPECT_EQ(text.button(level)->palette().color(QPalette::ButtonText), ui::kYellow);
  text.Button1Click();
  ASSERT_TRUE(w.on("selection"));
}

// Briefing OK, the picture, a click: the game's first turn.
void intoGame(FlowWorld& w, const QString& pictureTitle) {
  w.screens->briefing->SBTokClick();
  ASSERT_TRUE(w.on("picture"));
  EXPECT_EQ(w.screens->picture->title(), pictureTitle);
  w.screens->picture->onClose();
  ASSERT_TRUE(w.on("game"));
  EXPECT_EQ(w.gs->GVREME, 1);
}

TEST(FlowWalk, SingleMissionToTheHallOfFame) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  EXPECT_TRUE(w.screens->splash->started());
  EXPECT_EQ(w.screens->splash->progress(), 18);
  toSelection(w, game::SingleMission, 3);

  ui::F04_SIDE& side = *w.screens->selection;
  ASSERT_EQ(side.rowCount(), 2);
  EXPECT_EQ(side.cellText(1, 0), "1");
  EXPECT_EQ(side.cellText(1, 3), "FIXTURE STRAIT");
  EXPECT_EQ(side.cellText(0, 3), "Name");
  EXPECT_EQ(side.cellText(0, 4), "Res.");
  // The first opening makes row 1 current, which selects it.
  EXPECT_EQ(side.currentRow(), 1);
  EXPECT_TRUE(side.startEnabled());
  EXPECT_EQ(side.text("lbCILJ1"), "Conquer all enemy major ports");
  // Type 1: the victory threshold, tightened from 15 at ADMIRAL.
  EXPECT_EQ(side.text("lbVREME"), QString("%1 TURNS").arg(w.gs->scenario.Objective1.Victory));
  EXPECT_LT(w.gs->scenario.Objective1.Victory, 15);
  EXPECT_FALSE(side.preview().isNull());

  side.selectRow(2);
  EXPECT_EQ(side.text("lbPARE"), "150 PP");
  EXPECT_EQ(side.text("lbOBJ2"), "");
  EXPECT_EQ(side.text("lbCILJ2"), "Eliminate 1 enemy " + QString::fromStdString(game::ClassOf(53).Name.str()));
  EXPECT_TRUE(side.text("lbCILJ1").startsWith("Escort your "));
  EXPECT_TRUE(side.shown("IM2zastava"));
  EXPECT_EQ(w.gs->IDX_SCEN, 12);
  EXPECT_EQ(w.gs->EnemyNation, 2);
  side.SBtNEXTClick();

  ASSERT_TRUE(w.on("briefing"));
  ui::F08_UVOD& b = *w.screens->briefing;
  EXPECT_EQ(w.gs->SetupDone, 1);
  EXPECT_EQ(b.text("LbIMEsc"), "FIXTURE CONVOY");
  EXPECT_EQ(b.text("LBtextOBJ1"), "OBJECTIVE 1: ");
  EXPECT_EQ(b.text("LBtextOBJ2"), "OBJECTIVE 2: ");
  EXPECT_EQ(b.text("LBvreme"), "1. TURN");
  EXPECT_EQ(b.text("lbLEV"), "ADMIRAL");
  EXPECT_EQ(b.text("lbREST1").toStdString(), game::restrictionHeading(2));
  EXPECT_EQ(b.text("lbREST2").toStdString(), game::restrictionConsequence(2));
  EXPECT_TRUE(b.text("lbT1").endsWith(" ESCORTED SHIPS"));
  EXPECT_EQ(b.colour("lbT1"), ui::kRed);
  EXPECT_FALSE(b.shown("LbIMEkamp"));
  EXPECT_FALSE(b.shown("lbKSC"));
  EXPECT_TRUE(b.shown("pnHELP"));
  intoGame(w, "MISSION: FIXTURE CONVOY");

  w.endMission(game::Victory);
  ASSERT_TRUE(w.on("endmission"));
  ui::EndOfMissionScreen& end = *w.screens->endOfMission;
  EXPECT_EQ(end.text("lbTEXT"), "VICTORY");
  {
    ui::ScopedLook enhanced(true);  // ENHANCED says when
    end.open();
    EXPECT_EQ(end.text("lbTEXT"), QString("VICTORY IN TURN %1").arg(w.gs->GVREME));
  }
  end.open();
  EXPECT_EQ(end.text("lbTEXT"), "VICTORY");
  EXPECT_TRUE(end.text("lbRANK").startsWith("RANK: TEST RANK 1-"));
  EXPECT_EQ(end.text("lbmisSCORE"), QString("SCORE: %1").arg(w.gs->SCORE));
  EXPECT_EQ(end.colour("lbRANK"), ui::kYellow);
  EXPECT_FALSE(end.shown("LBcamSCORE"));
  const int score = w.gs->SCORE;

  end.SBtOKClick();  // an empty table: any victory enters it
  EXPECT_TRUE(end.shown("edIME"));
  EXPECT_FALSE(end.shown("SBtOK"));
  // The field takes no more than the table's 15 characters.
  QLineEdit* field = end.findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "TWENTY CHARACTERS 20");
  EXPECT_EQ(field->text(), "TWENTY CHARACTE");
  end.edIMEEnter("SIXTEEN CHARS 16");
  EXPECT_EQ(w.messages.value(0), "Maximum 15 characters");
  EXPECT_TRUE(end.shown("edIME"));
  ui::ScopedLook look(true);  // ENHANCED shows the result again afterwards
  end.edIMEEnter("FIFTEEN CHARS15");
  ASSERT_TRUE(w.on("halloffame"));
  ui::F88_SKOR& hof = *w.screens->hallOfFame;
  EXPECT_EQ(hof.table(), 2);
  EXPECT_EQ(hof.tableName(), "MISSION");
  ASSERT_EQ(hof.lines().size(), 1u);
  EXPECT_EQ(hof.lines()[0].name, "FIFTEEN CHARS15");
  EXPECT_EQ(hof.lines()[0].title, "FIXTURE CONVOY");
  EXPECT_EQ(hof.lines()[0].score, std::to_string(score));
  EXPECT_EQ(hof.lines()[0].medals, (std::vector<int>{1}));
  hof.btOKClick();
  ASSERT_TRUE(w.on("endmission"));
  EXPECT_TRUE(end.shown("SBttOK2"));
  // ENHANCED: back from the hall of fame the result is there again, not a blank screen.
  EXPECT_TRUE(end.shown("lbTEXT"));
  EXPECT_TRUE(end.shown("lbRANK"));
  EXPECT_TRUE(end.shown("lbmisSCORE"));
  EXPECT_EQ(end.grab().toImage().pixelColor(372, 7),
            ui::pictureStrips().Strip(ui::StripId::Flags, w.gs->PlayerNation - 1).pixelColor(2, 2))
      << "the flag is drawn again";
  end.SBttOK2Click();
  ASSERT_TRUE(w.on("menu"));
  EXPECT_EQ(w.gs->GVREME, 0);
  EXPECT_EQ(w.gs->SetupDone, 0);

  // The next opening after a game from row 2 moves the current row back to
  // 1, which selects it at once.
  toSelection(w, game::SingleMission, 2);
  EXPECT_EQ(side.currentRow(), 1);
  EXPECT_TRUE(side.startEnabled());
  // After BACK TO MENU row 1 is current already: nothing is selected.
  side.SBtBACKClick();
  ASSERT_TRUE(w.on("menu"));
  toSelection(w, game::SingleMission, 2);
  EXPECT_FALSE(side.startEnabled());
  side.selectRow(1);
  EXPECT_TRUE(side.startEnabled());
}

TEST(FlowWalk, DeathMatchFreeHuntToTheMenu) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::DeathMatch, 1);
  ui::F04_SIDE& side = *w.screens->selection;
  ASSERT_EQ(side.rowCount(), 1);
  EXPECT_EQ(side.cellText(1, 3), "FREE HUNT FIXTURE");
  side.SBtNEXTClick();
  ASSERT_TRUE(w.on("briefing"));
  ui::F08_UVOD& b = *w.screens->briefing;
  EXPECT_EQ(b.text("LbIMEkamp"), "DEATH MATCH");
  EXPECT_EQ(b.text("lbREST1"), "");
  EXPECT_EQ(b.text("lbREST2"), "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS");
  EXPECT_EQ(b.text("lbLEV"), "CADET");
  EXPECT_EQ(b.text("LBtextOBJ1"), "OBJECTIVE: ");
  EXPECT_EQ(b.text("LBtextOBJ2"), "");
  intoGame(w, "DEATH-MATCH: FREE HUNT FIXTURE");

  w.endMission(game::Defeat);
  ASSERT_TRUE(w.on("endmission"));
  ui::EndOfMissionScreen& end = *w.screens->endOfMission;
  EXPECT_EQ(end.text("lbTEXT"), "DEFEAT");
  EXPECT_EQ(end.colour("lbRANK"), ui::kNavy);  // navy after any defeat
  // Navy over the dark sea of the defeat picture gets a light halo.
  const QColor halo = ui::haloOn(end.findChild<QLabel*>("lbRANK"));
  ASSERT_TRUE(halo.isValid());
  EXPECT_GE(halo.lightness(), 128);
  end.SBtOKClick();  // no name asked after a defeat
  ASSERT_TRUE(w.on("menu"));
  EXPECT_TRUE(game::LoadScoreTable(w.gs->paths, 1)[0].empty());
}

TEST(FlowWalk, CampaignOfTwoMissions) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::Campaign, 3);
  ui::F04_SIDE& side = *w.screens->selection;
  ASSERT_EQ(side.rowCount(), 1);
  EXPECT_EQ(side.cellText(1, 3), "FIXTURE CAMPAIGN");
  for (const char* hidden : {"lbCILJ1", "lbOBJ1", "LbVS", "lbPC", "lbHUMAN", "lbTIME", "lbPARE", "IM2zastava"})
    EXPECT_FALSE(side.shown(hidden)) << hidden;
  EXPECT_TRUE(side.preview().isNull());
  EXPECT_TRUE(side.startEnabled());
  EXPECT_EQ(w.gs->campaign.CampaignName.str(), "FIXTURE CAMPAIG");  // a campaign's name keeps 15 characters
  side.SBtNEXTClick();

  ASSERT_TRUE(w.on("text"));
  EXPECT_EQ(w.screens->text->mode(), 1);
  EXPECT_TRUE(w.screens->text->memoVisible());
  EXPECT_TRUE(w.screens->text->memoText().contains("UNITED STATES FLEET TEST INTRODUCTION"));
  w.screens->text->Button1Click();

  ASSERT_TRUE(w.on("briefing"));
  ui::F08_UVOD& b = *w.screens->briefing;
  EXPECT_EQ(b.text("lbLEV"), "ADMIRAL");  // still the level chosen before the introduction
  EXPECT_EQ(b.text("LbIMEkamp"), "FIXTURE CAMPAIG");
  EXPECT_EQ(b.text("LbIMEsc"), "FIXTURE STRAIT");
  EXPECT_EQ(b.text("lbKSC"), "Current Campaign Score: 0");
  EXPECT_TRUE(b.shown("lbKSC"));
  intoGame(w, "CAMPAIGN MISSION: FIXTURE STRAIT");

  w.endMission(game::Victory);
  ASSERT_TRUE(w.on("endmission"));
  ui::EndOfMissionScreen& end = *w.screens->endOfMission;
  const int first = w.gs->SCORE;
  EXPECT_EQ(end.text("lbRANK"), "");
  EXPECT_EQ(end.text("lbmisSCORE"), QString("MISSION SCORE: %1").arg(first));
  EXPECT_EQ(end.text("LBcamSCORE"), QString("CURRENT CAMPAIGN SCORE: %1").arg(first));
  EXPECT_FALSE(ui::scoreQualifies(*w.gs));  // the campaign goes on
  end.SBtOKClick();

  // The next mission is announced and its briefing follows.
  EXPECT_EQ(w.game->turnReport().lastCode(), 55);
  EXPECT_EQ(w.game->turnReport().contents().lines[4].text, "FIXTURE CONVOY");
  ASSERT_TRUE(w.on("briefing"));
  EXPECT_EQ(b.text("LbIMEsc"), "FIXTURE CONVOY");
  EXPECT_EQ(b.text("lbKSC"), QString("Current Campaign Score: %1").arg(first));
  EXPECT_EQ(b.text("lbLEV"), "ADMIRAL");
  EXPECT_EQ(ui::campaignMedalSlots(*w.gs)[1], 1);
  EXPECT_EQ(w.gs->campaign.CampaignMission, 2);
  intoGame(w, "CAMPAIGN MISSION: FIXTURE CONVOY");

  w.endMission(game::MajorVictory);
  ASSERT_TRUE(w.on("endmission"));
  EXPECT_EQ(w.gs->campaign.CampaignOver, 1);
  EXPECT_TRUE(end.text("lbRANK").startsWith("FINAL RANK: TEST RANK 1-"));
  const int total = w.gs->campaign.CampaignScore;
  end.SBtOKClick();
  ASSERT_TRUE(end.shown("edIME"));
  end.edIMEEnter("");  // an empty name is accepted
  ASSERT_TRUE(w.on("halloffame"));
  ui::F88_SKOR& hof = *w.screens->hallOfFame;
  EXPECT_EQ(hof.tableName(), "CAMPAIGN");
  ASSERT_EQ(hof.lines().size(), 1u);
  EXPECT_EQ(hof.lines()[0].name, "");
  EXPECT_EQ(hof.lines()[0].title, "FIXTURE CAMPAIG");
  EXPECT_EQ(hof.lines()[0].score, std::to_string(total));
  EXPECT_EQ(hof.lines()[0].medals, (std::vector<int>{0, 1}));
  hof.btOKClick();
  // CLASSIC: back from the hall of fame the screen is blank under its second OK.
  ASSERT_TRUE(w.on("endmission"));
  EXPECT_TRUE(end.shown("SBttOK2"));
  for (const char* n : {"lbTEXT", "lbRANK", "lbmisSCORE", "LBcamSCORE"}) EXPECT_FALSE(end.shown(n)) << n;
  end.SBttOK2Click();
  ASSERT_TRUE(w.on("menu"));
}

TEST(FlowWalk, LoadGameOpensTheBriefingThenTheGame) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  setup::startMission(*w.gs, 1, 1);
  w.gs->GVREME = 3;
  std::filesystem::create_directories(w.root / "SAVE");
  const auto file = w.root / "SAVE" / "strait.sav";
  ASSERT_TRUE(game::writeSavedGameFile(*w.gs, file).ok);
  game::ResetMission(*w.gs);
  game::ResetGame(*w.gs);

  // A damaged file is refused with its reason and the menu stays.
  const auto bad = w.root / "SAVE" / "bad.sav";
  game::writeFileAtomic(bad, std::string("not a saved game"));
  ui::loadChooserHook() = [bad] { return std::optional<std::filesystem::path>(bad); };
  w.screens->menu->SBtLOADClick();
  EXPECT_TRUE(w.on("menu"));
  ASSERT_EQ(w.messages.size(), 1);
  EXPECT_FALSE(w.messages[0].isEmpty());

  // A cancelled dialog leaves the menu as it was.
  ui::loadChooserHook() = [] { return std::optional<std::filesystem::path>(); };
  w.screens->menu->SBtLOADClick();
  EXPECT_TRUE(w.on("menu"));

  ui::loadChooserHook() = [file] { return std::optional<std::filesystem::path>(file); };
  w.screens->menu->SBtLOADClick();
  ASSERT_TRUE(w.on("briefing"));
  ui::F08_UVOD& b = *w.screens->briefing;
  EXPECT_FALSE(b.shown("SBTproduct"));
  EXPECT_EQ(b.text("LbIMEsc"), "FIXTURE STRAIT");
  EXPECT_EQ(b.text("LBvreme"), "3. TURN");
  EXPECT_EQ(b.text("lbLEV"), "CADET");
  b.SBTokClick();
  ASSERT_TRUE(w.on("game"));
  EXPECT_FALSE(b.loadedGame());
  EXPECT_EQ(w.gs->GVREME, 4);  // the turn start after a load counts on
}

TEST(FlowWalk, MenuHelpAboutHallOfFameAndClear) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ui::F2_MENI& menu = *w.screens->menu;
  EXPECT_FALSE(menu.button("sbtTUTOR")->isEnabled());  // no tutorial screen in this build of the test

  menu.SBtHELPClick();
  ASSERT_EQ(w.opened.size(), 1);
  EXPECT_TRUE(w.opened[0].endsWith("help/help.htm"));
  // The page opens in the game's own window on the stage; its browser button
  // hands it to the desktop, and without a program to show it (none here) a
  // message tells where it is.
  ui::F2_MENI::helpOpener() = nullptr;
  const auto desktop = ui::desktopOpener();
  QStringList handed;
  ui::desktopOpener() = [&handed](const QString& p) {
    handed << p;
    return false;
  };
  menu.SBtHELPClick();
  ui::HelpWindow* help = ui::HelpWindow::current();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget(), w.host->stage()) << "scaled with the stage";
  EXPECT_EQ(help->geometry(), w.host->stage()->rect());
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->path().endsWith("help.htm"));
  EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
  EXPECT_TRUE(handed.isEmpty()) << "the desktop is asked only by the button";
  help->button("btBROWSER")->click();
  ASSERT_EQ(handed.size(), 1);
  EXPECT_TRUE(handed[0].endsWith("help.htm"));
  ui::desktopOpener() = desktop;
  ASSERT_FALSE(w.messages.isEmpty());
  EXPECT_TRUE(w.messages.back().startsWith("The help page could not be opened")) << w.messages.back().toStdString();
  EXPECT_TRUE(w.messages.back().endsWith("help.htm"));
  // Esc closes the window, never the menu under it (its Esc is EXIT GAME).
  QTest::keyClick(w.current(), Qt::Key_Escape);
  EXPECT_TRUE(w.host->isVisible());
  EXPECT_NE(ui::HelpWindow::current(), nullptr);
  QTest::keyClick(help->browser(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(ui::HelpWindow::current(), nullptr);
  EXPECT_TRUE(w.on("menu"));

  menu.SBtABOUTClick();
  EXPECT_EQ(w.game->turnReport().lastCode(), 53);
  EXPECT_EQ(w.game->turnReport().contents().lines[0].text, ui::aboutCaption());
  EXPECT_EQ(w.game->turnReport().contents().lines[1].text, "https://keelhaven.invalid/");
  EXPECT_TRUE(w.game->turnReport().contents().line2OpensWebPage);

  // Two entries in the mission table, then the hall of fame from the menu.
  game::ScoreTable t{};
  for (int i = 0; i < 2; ++i) {
    t[static_cast<std::size_t>(i)].table = 2;
    t[static_cast<std::size_t>(i)].name.set(i == 0 ? "BEST" : "NEXT");
    t[static_cast<std::size_t>(i)].nation = 3;
    t[static_cast<std::size_t>(i)].score = static_cast<std::uint16_t>(900 - 100 * i);
    t[static_cast<std::size_t>(i)].rank = 16;
  }
  ASSERT_TRUE(game::WriteScoreTable(w.gs->paths, 2, t));
  menu.sbSKORClick();
  ASSERT_TRUE(w.on("halloffame"));
  ui::F88_SKOR& hof = *w.screens->hallOfFame;
  EXPECT_EQ(hof.table(), 1);
  EXPECT_TRUE(hof.lines().empty());
  hof.ctMISClick();
  ASSERT_EQ(hof.lines().size(), 2u);
  EXPECT_EQ(hof.lines()[0].name, "BEST");
  EXPECT_EQ(hof.lines()[1].name, "NEXT");
  EXPECT_EQ(hof.lines()[0].rankTitle, "TEST RANK 3-16");

  w.answer = false;
  hof.btCLEANClick();
  EXPECT_EQ(w.questions.value(0), "Are you sure you want to delete Mission Score Table?");
  EXPECT_EQ(hof.lines().size(), 2u);
  w.answer = true;
  hof.btCLEANClick();
  EXPECT_TRUE(hof.lines().empty());
  EXPECT_TRUE(game::LoadScoreTable(w.gs->paths, 2)[0].empty());
  hof.btOKClick();
  EXPECT_TRUE(w.on("menu"));
}

TEST(FlowWalk, ADoubleClickThatOpensAScreenDoesNotClickTheNextOne) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  w.screens->menu->BTsSCENClick();
  ASSERT_TRUE(w.on("text"));
  QPushButton* ok = nullptr;
  for (auto* b : w.current()->findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  const QPoint spot = ok->mapTo(w.current(), ok->rect().center());
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_TRUE(w.on("selection"));
  // The double click's second half as the window system gives it, 100 ms
  // after the first release on the same spot: over BACK TO MENU.
  QWidget* under = w.current()->childAt(spot);
  ASSERT_NE(under, nullptr);
  ASSERT_EQ(qobject_cast<QPushButton*>(under)->text(), "BACK TO MENU");
  const QPoint local = under->mapFrom(w.current(), spot);
  const QPointF global = under->mapToGlobal(QPointF(local));
  const auto time = static_cast<quint64>(QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval + 100);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(local), global, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    e.setTimestamp(time);
    QApplication::sendEvent(under, &e);
  }
  EXPECT_TRUE(w.on("selection")) << "the second click went through to the list screen";
  // A click of its own, later, works.
  QTest::mouseClick(under, Qt::LeftButton);
  EXPECT_TRUE(w.on("menu"));
}

TEST(FlowWalk, ADamagedScoreTableShowsEmptyAndSaysWhy) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  std::ofstream(w.root / "BAZE" / "SK3.OBJ", std::ios::binary) << std::string(780, '\xff');
  w.screens->menu->sbSKORClick();
  ASSERT_TRUE(w.on("halloffame"));
  ui::F88_SKOR& hof = *w.screens->hallOfFame;
  auto* why = hof.findChild<QLabel*>("lbDAMAGED");
  ASSERT_NE(why, nullptr);
  EXPECT_TRUE(why->isHidden()) << "the death-match table is sound";
  hof.btCAMClick();
  EXPECT_TRUE(hof.lines().empty());
  EXPECT_FALSE(why->isHidden());
  EXPECT_EQ(why->text().toStdString(),
            "This score table is damaged and was not read: place 1 belongs to table 255, not 1, 2 or 3. The next "
            "entry starts a fresh table; the damaged file is kept as SK3.OBJ.damaged.");
  hof.btDMClick();
  EXPECT_TRUE(why->isHidden());
}

TEST(FlowWalk, ModeWithoutCatalogueShowsAnEmptyList) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  std::filesystem::remove(w.root / "BAZE" / "SCEN" / "SCENARIO.FLS");
  toSelection(w, game::SingleMission, 2);
  EXPECT_EQ(w.screens->selection->rowCount(), 0);
  EXPECT_FALSE(w.screens->selection->startEnabled());
  EXPECT_FALSE(w.messages.isEmpty());
  w.screens->selection->SBtNEXTClick();
  EXPECT_TRUE(w.on("selection"));
  w.screens->selection->SBtBACKClick();
  EXPECT_TRUE(w.on("menu"));
}

}  // namespace

namespace {

TEST(FlowWalk, KeysMoveTheCurrentRowAndSelectIt) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  ui::F04_SIDE& side = *w.screens->selection;
  auto* grid = side.findChild<QTableWidget*>();
  ASSERT_NE(grid, nullptr);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(side.currentRow(), 2);
  EXPECT_EQ(w.gs->IDX_SCEN, 12);
  EXPECT_EQ(side.text("lbPARE"), "150 PP");
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(side.currentRow(), 1);
  EXPECT_EQ(w.gs->IDX_SCEN, 10);
  // A click on a row selects it, also the current one.
  w.gs->IDX_SCEN = 0;
  const QRect cell = grid->visualItemRect(grid->item(1, 3));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(w.gs->IDX_SCEN, 10);
}

// A mission whose data is missing or damaged does not start: the message box,
// then the scenario selection again, nothing placed.
TEST(FlowWalk, AMissionThatCannotBeSetUpLeadsBackToTheSelection) {
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> faults[] = {
      {"no forces file",
       [](const std::filesystem::path& root) { std::filesystem::remove(root / "BAZE" / "TAKT.TXT"); }},
      {"no map file",
       [](const std::filesystem::path& root) { std::filesystem::remove(root / "BAZE" / "ZEM" / "F10_OST.TXT"); }},
      {"damaged record",
       [](const std::filesystem::path& root) {
         // Record 1's objective type becomes 9, which no objective has.
         std::fstream f(root / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(90);
         f.put(9);
       }},
  };
  for (const auto& [what, damage] : faults) {
    SCOPED_TRACE(what);
    FlowWorld w;
    ASSERT_TRUE(w.start());
    damage(w.root);
    toSelection(w, game::SingleMission, 2);
    w.messages.clear();
    w.screens->selection->SBtNEXTClick();
    EXPECT_FALSE(w.messages.isEmpty());
    EXPECT_TRUE(flowtest::waitFor([&] { return w.on("selection"); }));
    EXPECT_EQ(w.gs->SetupDone, 0);
    EXPECT_EQ(w.gs->BrBROD, 0);
  }
}

}  // namespace

namespace {

TEST(FlowWalk, BriefingAgainBeforeTheFirstTurnKeepsItsTextsAndHelpStaysClosed) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  w.screens->selection->SBtNEXTClick();
  ASSERT_TRUE(w.on("briefing"));
  ui::F08_UVOD& b = *w.screens->briefing;
  const QString points = b.text("lbPP");
  EXPECT_EQ(points, QString("%1 PP").arg(w.gs->PARE_JA));
  b.closeHelpClick();
  EXPECT_FALSE(b.shown("pnHELP"));
  // As after the purchase screen: the setup is not run again and the texts
  // stay, except the production points, which show what is left.
  w.gs->PARE_JA -= 50;
  const int units = w.gs->BrBROD;
  const QString title = b.text("LbIMEsc");
  w.gs->scenario.Title.set("NOT FILLED AGAIN");
  ui::screenFlow().show("menu");
  ui::screenFlow().show("briefing");
  EXPECT_NE(b.text("lbPP"), points);
  EXPECT_EQ(b.text("lbPP"), QString("%1 PP").arg(w.gs->PARE_JA));
  EXPECT_EQ(b.text("LbIMEsc"), title);
  EXPECT_EQ(w.gs->BrBROD, units);
  EXPECT_FALSE(b.shown("pnHELP"));
}

TEST(FlowWalk, IntroductionTextByNationAndAMissingFile) {
  FlowWorld w;
  ui::F130_TEKST& text = *w.screens->text;
  w.gs->PlayerNation = 2;
  text.open(1);
  EXPECT_TRUE(text.memoText().contains("GERMAN FLEET"));
  w.gs->PlayerNation = 3;
  std::filesystem::remove(w.root / "BAZE" / "TXT" / "GB.TXT");
  text.open(1);
  EXPECT_TRUE(text.memoText().isEmpty());
  EXPECT_EQ(w.messages.size(), 1);
  bool ledOn = false;
  text.onOk = [&](int mode) { ledOn = mode == 1; };
  text.Button1Click();
  EXPECT_TRUE(ledOn);
}

}  // namespace

namespace {

TEST(FlowWalk, MissionAndDeathMatchOnOneMapShowOnePreview) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  ui::F04_SIDE& side = *w.screens->selection;
  const QImage mission = side.preview();
  ASSERT_FALSE(mission.isNull());
  side.SBtBACKClick();
  toSelection(w, game::DeathMatch, 2);
  EXPECT_FALSE(side.startEnabled());  // row 1 was current already
  side.selectRow(1);
  EXPECT_EQ(side.preview(), mission);
}

}  // namespace

namespace {

bool hasColour(const QImage& img, const QRect& area, const QColor& c) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (img.pixelColor(x, y) == c) return true;
  return false;
}

TEST(FlowWalk, SelectionLabelsInTheirFontsAndTheHeaderRowStaysBlank) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  ui::F04_SIDE& side = *w.screens->selection;
  for (const char* name : {"lbOBJ1", "lbCILJ1", "lbTIME", "lbVREME", "Label1", "lbPARE", "lbHUMAN", "lbPC"}) {
    const QFont f = side.findChild<QLabel*>(name)->font();
    EXPECT_EQ(f.family(), "Arial") << name;
    EXPECT_EQ(f.pixelSize(), 13) << name;
    EXPECT_TRUE(f.bold()) << name;
  }
  EXPECT_EQ(side.findChild<QLabel*>("LbVS")->font().pixelSize(), 19);
  // The one-pixel header keeps its captions, but none of their text shows above row 1.
  EXPECT_EQ(side.cellText(0, 3), "Name");
  auto* grid = side.findChild<QTableWidget*>();
  const QImage img = grid->grab().toImage();
  const int row1 = grid->viewport()->mapTo(grid, QPoint(0, grid->rowViewportPosition(1))).y();
  EXPECT_FALSE(hasColour(img, QRect(0, 0, grid->width() - 20, row1), ui::kYellow));

  // A two-digit row number shows whole in its 25-pixel column, not as "...".
  grid->item(1, 0)->setText("56");
  const QImage two = grid->grab().toImage();
  const QRect cell = grid->visualItemRect(grid->item(1, 0)).translated(grid->viewport()->pos());
  int left = cell.right(), right = cell.left();
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (two.pixelColor(x, y) == ui::kYellow) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  const int digits = QFontMetrics(grid->font()).horizontalAdvance("56");
  EXPECT_GE(right - left + 1, digits * 3 / 4) << "the number is cut short";
  EXPECT_LE(left - cell.left(), 8) << "the text starts 5 pixels into the cell (and the glyph's own bearing)";
}

}  // namespace

namespace {

TEST(FlowWalk, QuickHelpIsReadableOnItsGreyPanel) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  w.screens->selection->SBtNEXTClick();
  ASSERT_TRUE(w.on("briefing"));
  QWidget* panel = w.screens->briefing->findChild<QWidget*>("pnHELP");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->palette().color(QPalette::Window), ui::kGrey);
  const QList<QLabel*> labels = panel->findChildren<QLabel*>();
  ASSERT_GE(labels.size(), 15);
  for (QLabel* a : labels) {
    const QRect ra(a->pos(), a->sizeHint());
    EXPECT_TRUE(QRect(0, 0, panel->width(), panel->height()).contains(ra)) << a->text().toStdString();
    for (QLabel* b : labels)
      if (a != b) {
        EXPECT_FALSE(ra.intersects(QRect(b->pos(), b->sizeHint())))
            << a->text().toStdString() << " / " << b->text().toStdString();
      }
  }
}

}  // namespace

namespace {

TEST(FlowWalk, ObjectiveFromTheHeadquartersReturnsThere) {
  FlowWorld w;
  auto* hq = new QWidget(w.host->stage());
  hq->hide();
  ui::screenFlow().addScreen("hq", hq);
  auto* purchase = new QWidget(w.host->stage());
  purchase->hide();
  ui::screenFlow().addScreen("purchase", purchase);
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  w.screens->selection->SBtNEXTClick();
  intoGame(w, "MISSION: FIXTURE STRAIT");
  ui::F08_UVOD& b = *w.screens->briefing;

  ui::screenFlow().show("hq");
  ui::screenFlow().show("briefing");  // OBJECTIVE
  EXPECT_EQ(b.text("LBvreme"), "1. TURN");
  b.SBTokClick();
  EXPECT_TRUE(w.on("hq"));

  // Through the purchase screen and back, OK still returns to the headquarters.
  ui::screenFlow().show("briefing");
  ui::screenFlow().show("purchase");
  ui::screenFlow().show("briefing");
  b.SBTokClick();
  EXPECT_TRUE(w.on("hq"));

  // Opened from the game itself, OK goes back to the game.
  ui::screenFlow().show("game");
  ui::screenFlow().show("briefing");
  b.SBTokClick();
  EXPECT_TRUE(w.on("game"));
}

}  // namespace

namespace {

TEST(FlowWalk, MissionPictureLabelsAtTheirPlaces) {
  game::GameState gs;
  ui::F_JPG window(gs);
  auto* title = window.findChild<QLabel*>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->geometry(), QRect(121, 2, 544, 22));
  auto* hint = window.findChild<QLabel*>("Label2");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "CLICK TO CONTINUE");
  EXPECT_EQ(hint->pos(), QPoint(353, 585));
  EXPECT_EQ(hint->palette().color(QPalette::WindowText), ui::kRed);
  EXPECT_LE(hint->geometry().bottom(), 599);
}

}  // namespace

namespace {

TEST(FlowWalk, RankTitlesFitRightOfTheirColumn) {
  struct Case {
    const char* title;
    bool narrowed;
  } cases[] = {{"Admiral", false},
               {"Senior Chief Petty Off.", true},
               {"Santo Heiso (PO 3rd Cl)", true},
               {"Lieutenant Commander", true},
               {"Commander", false}};
  for (const Case& c : cases) {
    const std::string t = c.title;
    const ui::RankTitleLook look = ui::rankTitleLook(t, t.size() > 15);
    EXPECT_EQ(look.font.pixelSize(), ui::gameFont("Arial", t.size() > 15 ? 9 : 10).pixelSize()) << c.title;
    EXPECT_TRUE(look.font.bold());
    EXPECT_EQ(look.scaleX < 1.0, c.narrowed) << c.title << " " << look.scaleX;
    EXPECT_LE(QFontMetrics(look.font).horizontalAdvance(QString::fromLatin1(c.title)) * look.scaleX,
              ui::kRankTitleRoom + 0.01)
        << c.title;
  }
}

}  // namespace

namespace {

TEST(FlowWalk, AClickSkipsTheSplashOnceThePicturesAreLoaded) {
  FlowWorld w;  // the strips are loaded before the program starts its flow
  ui::F0_KARA& splash = *w.screens->splash;
  // As soon as the splash has begun its pauses, long before the progress bar
  // would be full (a click before the splash runs would not reach it).
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &splash, [&] {
    if (!splash.started()) return;
    poll.stop();
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(400, 300));
  });
  poll.start(5);
  ASSERT_TRUE(w.start());
  EXPECT_TRUE(splash.skipped());
  EXPECT_LT(splash.progress(), 18);
  // A key does the same on a second start of the splash.
  QTimer::singleShot(0, &splash, [&splash] { QTest::keyClick(&splash, Qt::Key_Space); });
  bool done = false;
  splash.start([&done] { done = true; });
  EXPECT_TRUE(flowtest::waitFor([&] { return done; }, 1000));
  EXPECT_TRUE(splash.skipped());
}

TEST(FlowWalk, TheSplashShowsItsPictureFromTheFirstFrame) {
  FlowWorld w;
  QImage picture(800, 600, QImage::Format_RGB32);
  picture.fill(QColor(30, 90, 160));
  ASSERT_TRUE(picture.save(QString::fromStdString((w.root / "BMP" / "MENI" / "sareni.JPG").string()), "JPG"));
  // Before the splash has started its pauses or loaded anything.
  const QImage frame = w.screens->splash->grab().toImage();
  const QColor c = frame.pixelColor(400, 300);
  EXPECT_NEAR(c.red(), 30, 6);
  EXPECT_NEAR(c.green(), 90, 6);
  EXPECT_NEAR(c.blue(), 160, 6);
}

TEST(FlowWalk, SplashTitleLinesKeepClearOfEachOther) {
  game::GameState gs;
  ui::F0_KARA splash(gs);
  auto* big = splash.findChild<QLabel*>("Stormwake");
  auto* small = splash.findChild<QLabel*>("Edition");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(big->pos(), QPoint(529, 48));
  EXPECT_EQ(small->x(), 596);
  const QFontMetrics bm(big->font()), sm(small->font());
  const int baseline = big->y() + bm.ascent();
  const int capsTop = small->y() + sm.ascent() - sm.capHeight();
  EXPECT_GE(capsTop - baseline, 6);
}

}  // namespace

namespace {

TEST(FlowWalk, AGameSavedBeforeItsFirstTurnLoadsThroughThePicture) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  setup::startMission(*w.gs, 1, 2);
  ASSERT_EQ(w.gs->GVREME, 0);
  std::filesystem::create_directories(w.root / "SAVE");
  const auto file = w.root / "SAVE" / "first.sav";
  ASSERT_TRUE(game::writeSavedGameFile(*w.gs, file).ok);
  game::ResetMission(*w.gs);
  game::ResetGame(*w.gs);

  ui::loadChooserHook() = [file] { return std::optional<std::filesystem::path>(file); };
  w.screens->menu->SBtLOADClick();
  ASSERT_TRUE(w.on("briefing"));
  ui::F08_UVOD& b = *w.screens->briefing;
  EXPECT_FALSE(b.shown("SBTproduct"));
  intoGame(w, "MISSION: FIXTURE STRAIT");
  EXPECT_FALSE(b.loadedGame());
  // Back in the briefing during play it is an ordinary one again.
  ui::screenFlow().show("briefing");
  EXPECT_TRUE(b.shown("SBTproduct"));
  b.SBTokClick();
  EXPECT_TRUE(w.on("game"));
  EXPECT_EQ(w.gs->GVREME, 1);
}

}  // namespace

namespace {

// A click on the visible button with this caption, as the player gives it.
void click(QWidget* screen, const QString& caption) {
  for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
    if (b->text() == caption && b->isVisible()) {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

// The real headquarters, purchase and tutorial screens: a purchase made from
// the briefing during play, or a look at the tutorial, leaves OK leading back
// to the headquarters that opened the briefing.
TEST(FlowWalk, ObjectiveFromTheHeadquartersSurvivesPurchaseAndTutorial) {
  FlowWorld w;
  ui::installForcesScreens(*w.gs, *w.game);
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  w.screens->selection->SBtNEXTClick();
  intoGame(w, "MISSION: FIXTURE STRAIT");
  ui::F08_UVOD& b = *w.screens->briefing;
  auto& hq = *static_cast<ui::F95_HQ*>(w.named("hq"));
  auto& purchase = *static_cast<ui::PurchaseScreen*>(w.named("purchase"));

  ui::screenFlow().show("hq");
  click(&hq, "OBJECTIVE");
  ASSERT_TRUE(w.on("briefing"));
  EXPECT_EQ(b.openedFrom(), w.named("hq"));
  click(&b, "PURCHASE");
  ASSERT_TRUE(w.on("purchase"));
  // An order on every row, the refused ones with their reports in between.
  w.gs->PARE_JA = 30000;
  for (int row = 1; row <= engine::kPurchaseRows; ++row) {
    purchase.selectRow(row);
    purchase.btKUPIClick();
  }
  EXPECT_LT(w.gs->PARE_JA, 30000);
  click(&purchase, "FINISH");
  ASSERT_TRUE(w.on("briefing")) << w.current()->metaObject()->className();
  EXPECT_EQ(b.openedFrom(), w.named("hq"));
  click(&b, "OK");
  EXPECT_TRUE(w.on("hq"));

  // The tutorial from the briefing closes back onto it, and OK still returns.
  click(&hq, "OBJECTIVE");
  ASSERT_TRUE(w.on("briefing"));
  // The test folder has no tutorial pictures: their message boxes are closed.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
  });
  closer.start(20);
  click(&b, "TUTORIAL");
  ASSERT_TRUE(w.on("tutorial"));
  auto* tutor = w.named("tutorial")->findChild<ui::FTUTOR*>();
  ASSERT_NE(tutor, nullptr);
  tutor->btCLOSEClick();
  ASSERT_TRUE(w.on("briefing"));
  click(&b, "OK");
  EXPECT_TRUE(w.on("hq"));

  // Opened from the game, a purchase round trip still ends in the game.
  ui::screenFlow().show("game");
  ui::screenFlow().show("briefing");
  click(&b, "PURCHASE");
  click(&purchase, "FINISH");
  ASSERT_TRUE(w.on("briefing"));
  click(&b, "OK");
  EXPECT_TRUE(w.on("game"));
}

}  // namespace

namespace {

// ENHANCED: the briefing of a mission whose objective names enemy ships says
// where they were reported at the start, in the words the minimap's mark has;
// CLASSIC shows no such line.
TEST(FlowWalk, TheBriefingSaysWhereTheObjectivesShipsWereLastReported) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  toSelection(w, game::SingleMission, 2);
  w.screens->selection->SBtNEXTClick();
  ASSERT_TRUE(w.on("briefing"));
  ui::F08_UVOD& b = *w.screens->briefing;
  EXPECT_FALSE(b.shown("lbREPORTED"));
  game::GameState& gs = *w.gs;
  gs.GVREME = 1;  // the briefing of the first turn fills all its texts again
  gs.scenario.Objective1.Type = game::ObjectiveSinkClass;
  gs.scenario.Objective1.Class = 43;
  gs.unit(60201).TIP = 43, gs.unit(60201).ALIVE = 1;
  gs.groups[1].BRODOVI = {60201, 0, 0, 0};
  gs.groups[1].ZONA_GRUPE = 2;
  gs.zones[2].X0 = 6, gs.zones[2].Y0 = 2, gs.zones[2].Size = 6;
  for (const bool enhanced : {false, true}) {
    ui::ScopedLook look(enhanced);
    ui::screenFlow().show("menu");
    ui::screenFlow().show("briefing");
    ASSERT_TRUE(w.on("briefing"));
    EXPECT_EQ(b.shown("lbREPORTED"), enhanced);
    if (enhanced) EXPECT_EQ(b.text("lbREPORTED"), "last reported near 8-4");
  }
}

}  // namespace

// WATCH is an addition: ENHANCED shows it on the scenario selection and it
// hands the selected record and the chosen difficulty to the watch driver;
// CLASSIC has no such button.
TEST(FlowWalk, WatchOnTheSelectionIsEnhancedOnly) {
  for (const bool enhanced : {false, true}) {
    SCOPED_TRACE(enhanced ? "enhanced" : "classic");
    ui::ScopedLook look(enhanced);
    FlowWorld w;
    ASSERT_TRUE(w.start());
    struct Call {
      int record = 0, difficulty = 0;
    };
    std::vector<Call> calls;
    std::function<void()> after;
    ui::screenFlow().watchMission = [&](int record, int difficulty, std::function<void()> then) {
      calls.push_back({record, difficulty});
      after = std::move(then);
      ui::screenFlow().show("game");
    };
    toSelection(w, game::SingleMission, 3);
    ui::F04_SIDE& side = *w.screens->selection;
    auto* button = side.findChild<QPushButton*>("btWATCH");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(side.watchShown(), enhanced);
    if (!enhanced) {
      side.btWATCHClick();
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(w.on("selection"));
      ui::screenFlow().watchMission = nullptr;
      continue;
    }
    side.selectRow(2);
    EXPECT_TRUE(side.watchEnabled());
    button->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].record, side.rows()[1].Number);
    EXPECT_EQ(calls[0].difficulty, 3);
    EXPECT_TRUE(w.on("game"));
    // The watched game's end leads back to the selection, the list rebuilt.
    ASSERT_TRUE(after);
    after();
    EXPECT_TRUE(w.on("selection"));
    EXPECT_EQ(side.currentRow(), 1);
    EXPECT_TRUE(side.watchEnabled());
    ui::screenFlow().watchMission = nullptr;
  }
}
