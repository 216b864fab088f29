// The purchase, HQ and order-of-battle screens clicked as a player would,
// without data files: refusals reach the report and message stand-ins.
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "ui/app/settings.h"
#include "ui/forces/hq_rules.h"

#include "engine/turn_report.h"
#include "forces_fixture.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/picture_strips.h"
#include "ui/app/settings.h"
#include "ui/forces/hq_rules.h"
#include "ui/forces/hq_screen.h"
#include "ui/forces/order_of_battle.h"
#include "ui/forces/purchase_screen.h"

namespace {
using forces_test::kLand;
using forces_test::Mission;

// Clicks buttons found by caption or object name, then reads back the game state, the screens'
// texts and single pixels of their pictures. The two fixtures replace the screens' callbacks with
// lambdas that note reports, messages, questions and exits in lists and counters, so nothing
// outside the screen has to run. Test and screen share one game state through *m.gs: a test
// changes it and, where the screen must take up the change, calls open(false) again. The
// order-of-battle tests need no clicks; they set a view mode and examine the rendered image.
class PurchaseScreenTest : public ::testing::Test {
 protected:
  // m and strips must be constructed before screen, which takes them here, so they have to stay
  // declared above it. The callbacks are in place before the first open.
  PurchaseScreenTest() : screen(*m.gs, strips) {
    screen.showReport = [this](int code) { reports.push_back(code); };
    screen.showMessage = [this](const QString& text) { messages << text; };
    screen.startAirDeployment = [this] { ++airDeployments; };
    screen.leave = [this](bool toBriefing) { left.push_back(toBriefing); };
    screen.open(false);
  }
  // Returns the first button whose caption matches exactly, or null; click() therefore needs a
  // caption that is on the screen.
  QPushButton* button(const QString& text) {
    for (QPushButton* b : screen.findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  void click(const QString& text) { QTest::mouseClick(button(text), Qt::LeftButton); }

  Mission m;
  ui::PictureStrips strips;
  ui::PurchaseScreen screen;
  std::vector<int> reports;
  QStringList messages;
  int airDeployments = 0;
  std::vector<bool> left;
};

TEST_F(PurchaseScreenTest, PurchaseAndRemoveShowThePoints) {
  // The balance covers one battleship exactly: the first click leaves 0, the second is refused,
  // and REMOVE pays the price back.
  m.gs->PARE_JA = game::ClassOf(60).Price;
  screen.open(false);
  EXPECT_EQ(screen.pointsText(), QString::number(game::ClassOf(60).Price));
  screen.selectRow(engine::rowOfClass(60));
  click("PURCHASE");
  EXPECT_EQ(screen.pointsText(), "0");
  EXPECT_EQ(screen.order().count[static_cast<std::size_t>(engine::rowOfClass(60))], 1);
  click("PURCHASE");
  EXPECT_EQ(reports, std::vector<int>{engine::kReportOutOfResources});
  click("REMOVE");
  EXPECT_EQ(screen.pointsText(), QString::number(game::ClassOf(60).Price));
}

TEST_F(PurchaseScreenTest, ClickingAGridRowSelectsItsClass) {
  auto* grid = screen.findChild<QTableWidget*>();
  ASSERT_NE(grid, nullptr);
  // Grid rows start at 0 and purchase rows at 1: class 80 stands in row 27, so grid row 26 is
  // picked.
  grid->setCurrentCell(engine::rowOfClass(80) - 1, 1);
  EXPECT_EQ(engine::RowClass(screen.selectedRow()), 80);
}

TEST_F(PurchaseScreenTest, APlaneWithoutFreeLandIsRefusedWithTheWarning) {
  m.gs->PARE_JA = 1000;
  m.gs->cell(15, 15) = kLand;  // five cells from the port
  screen.selectRow(engine::rowOfClass(80));
  click("PURCHASE");
  EXPECT_EQ(reports, std::vector<int>{engine::kReportNoFreeLand});
  EXPECT_EQ(screen.pointsText(), "1000");
}

TEST_F(PurchaseScreenTest, TheInformationPanelShowsTheRadarPatternExceptForTransportersAndAuxiliaries) {
  auto centre = [&](int cls) {
    screen.selectRow(engine::rowOfClass(cls));
    return screen.infoPicture().pixelColor(169 + 1, 96 + 1);
  };
  EXPECT_EQ(centre(43), QColor(0, 255, 255));  // sonar classes mark their pattern in aqua
  EXPECT_EQ(centre(50), QColor(0, 0, 255)) << "a marker picture; none is loaded here";
  EXPECT_NE(centre(90), QColor(0, 0, 255));
  EXPECT_NE(centre(90), QColor(0, 255, 255));
  // Fire squares: the first ones red, the rest silver.
  screen.selectRow(engine::rowOfClass(43));
  // Square n stands at x 68 + 7n, counted from 1: for a Fire of 4 the last red one is at 96 and
  // the first silver one at 103.
  const int fire = game::ClassOf(43).Fire;
  EXPECT_EQ(screen.infoPicture().pixelColor(68 + 7 * fire + 1, 75 + 1), QColor(255, 0, 0));
  EXPECT_EQ(screen.infoPicture().pixelColor(68 + 7 * (fire + 1) + 1, 75 + 1), QColor(192, 192, 192));
}

TEST_F(PurchaseScreenTest, ValueSquaresStandInOneRowInsideTheirColumn) {
  // The battleship's ten armor points in the 40-pixel Armor column.
  const QRect cell(0, 0, 40, 42);
  QImage img(40, 42, QImage::Format_RGB32);
  img.fill(QColor(128, 128, 128));
  {
    // The block ends the painter before the image is read.
    QPainter p(&img);
    screen.paintCell(p, cell, engine::rowOfClass(63), 3);
  }
  // Sweeps the cell column by column. A run of columns holding red is one square, so the gaps
  // between squares do the counting, and top and bottom give their common height: a second line of
  // squares would spread them more than 4 apart.
  int top = 42, bottom = -1, right = -1, runs = 0;
  bool inRun = false;
  for (int x = 0; x < 40; ++x) {
    bool red = false;
    for (int y = 0; y < 42; ++y)
      if (img.pixelColor(x, y) == QColor(255, 0, 0)) {
        red = true;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        right = std::max(right, x);
      }
    if (red && !inRun) ++runs;
    inRun = red;
  }
  EXPECT_EQ(runs, game::ClassOf(63).Armor);
  EXPECT_LE(bottom - top, 4);
  EXPECT_LT(right, 40);
}

TEST_F(PurchaseScreenTest, RestrictionLinesFollowTheScenario) {
  m.gs->scenario.Restriction = 2;
  screen.open(false);
  EXPECT_EQ(screen.restrictionLine(1).toStdString(), game::restrictionHeading(2));
}

TEST_F(PurchaseScreenTest, FinishWithNothingAsksToBuySomething) {
  // The empty order keeps the player on the screen: the message appears and leave is not called.
  click("FINISH");
  EXPECT_EQ(messages, QStringList{"YOU MUST BUY SOMETHING."});
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(screen.finishCaption(), "FINISH");
}

TEST_F(PurchaseScreenTest, FinishCreatesTheUnitsHandsPlanesOverAndReturnsToTheHq) {
  m.gs->PARE_JA = 1000;
  m.gs->cell(11, 11) = kLand;
  screen.selectRow(engine::rowOfClass(43));
  click("PURCHASE");
  screen.selectRow(engine::rowOfClass(80));
  click("PURCHASE");
  click("FINISH");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(left, std::vector<bool>{false});
  EXPECT_EQ(airDeployments, 1);
  // BrBROD counts the ship and the plane, BrAVION the plane alone.
  EXPECT_EQ(m.gs->BrBROD, 2);
  EXPECT_EQ(m.gs->BrAVION, 1);
  EXPECT_EQ(screen.order().total(), 0);
}

TEST_F(PurchaseScreenTest, BeforeTheFirstTurnFinishLeadsToTheBriefing) {
  // With GVREME at 0 leave gets true, the way to the briefing; the test above ends with false.
  m.gs->GVREME = 0;
  m.gs->PARE_JA = 1000;
  // No row is picked first, so the purchase relies on the row selected after opening.
  click("PURCHASE");
  click("FINISH");
  EXPECT_EQ(left, std::vector<bool>{true});
}

TEST_F(PurchaseScreenTest, LabelsStayReadableOnTheDarkPictureAtTheFoot) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("BMP/MENI"));
  // One flat colour fills the picture, so a pixel of that colour inside a label means that the
  // picture shows through.
  QImage dark(400, 232, QImage::Format_RGB32);
  dark.fill(QColor(10, 10, 40));
  ASSERT_TRUE(dark.save(dir.path() + "/BMP/MENI/KRATKITIRP.BMP", "BMP"));
  m.gs->paths.setRoot(dir.path().toStdString());
  m.gs->PARE_JA = 140;
  screen.open(false);
  const QImage shot = screen.grab().toImage();
  for (const char* name : {"lbPP", "LbLOVA"}) {
    auto* l = screen.findChild<QLabel*>(name);
    ASSERT_NE(l, nullptr) << name;
    int silver = 0;
    int dark = 0;
    // Label positions serve as pixel positions of the grabbed image, which needs labels placed
    // directly on the screen and a scale of 1.
    for (int x = l->x(); x < l->x() + l->width(); ++x)
      for (int y = l->y(); y < l->y() + l->height(); ++y) {
        const QColor c = shot.pixelColor(x, y);
        if (c == QColor(192, 192, 192)) ++silver;
        if (c == QColor(10, 10, 40)) ++dark;
      }
    EXPECT_GT(silver, l->width() * l->height() / 2) << name;
    EXPECT_EQ(dark, 0) << name;
  }
  // Outside the labels the picture shows.
  EXPECT_EQ(shot.pixelColor(300, 560), QColor(10, 10, 40));
}

TEST_F(PurchaseScreenTest, TheRestrictionCaptionStandsAtItsPlace) {
  auto* l = screen.findChild<QLabel*>("lbTXrest");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->pos(), QPoint(518, 388));
  EXPECT_EQ(l->text(), "RESTRICTION:");
}

TEST_F(PurchaseScreenTest, TheInformationPanelBoxesEndBeforeTheirRightAndBottomCorners) {
  screen.selectRow(engine::rowOfClass(43));
  const QImage& info = screen.infoPicture();
  // The silver box (3, 34) - (143, 67): its navy frame is the last column and row inside.
  EXPECT_EQ(info.pixelColor(142, 50), QColor(0, 0, 128));
  EXPECT_EQ(info.pixelColor(80, 66), QColor(0, 0, 128));
  EXPECT_NE(info.pixelColor(143, 50), QColor(192, 192, 192));
  EXPECT_NE(info.pixelColor(80, 67), QColor(192, 192, 192));
}

TEST_F(PurchaseScreenTest, MinimisingAndRestoringKeepsTheOrderList) {
  QWidget top;
  top.resize(800, 600);
  screen.setParent(&top);
  m.gs->PARE_JA = 1000;
  screen.open(false);
  top.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
  screen.selectRow(engine::rowOfClass(43));
  click("PURCHASE");
  ASSERT_EQ(screen.order().total(), 1);
  top.showMinimized();
  // The wait runs the event loop, so that the window's change of state reaches the screen before
  // the next step.
  QTest::qWait(20);
  top.showNormal();
  QTest::qWait(20);
  EXPECT_EQ(screen.order().total(), 1);
  EXPECT_EQ(m.gs->PARE_JA, 1000 - game::ClassOf(43).Price);
  // A QWidget deletes its children, but screen is a member of the fixture: it must be detached
  // before top goes out of scope.
  screen.setParent(nullptr);
}

// Opens the HQ screen over three destroyers. confirm notes each question and returns answer, so a
// test says yes by setting answer before the click; the default is no.
class HqScreenTest : public ::testing::Test {
 protected:
  HqScreenTest() : hq(*m.gs, strips) {
    hq.confirm = [this](const QString& q) {
      questions << q;
      return answer;
    };
    hq.endMission = [this](game::GameState&) { ++ended; };
    hq.quitProgram = [this] { ++quits; };
    hq.showOrderOfBattle = [this](int mode) { modes.push_back(mode); };
    hq.returnToGame = [this] { ++returns; };
    m.fill(1, 3, 43);
    hq.show();
  }
  void click(const char* name) { QTest::mouseClick(hq.button(name), Qt::LeftButton); }

  Mission m;
  ui::PictureStrips strips;
  ui::F95_HQ hq;
  QStringList questions;
  bool answer = false;
  int ended = 0, quits = 0, returns = 0;
  std::vector<int> modes;
};

TEST_F(HqScreenTest, MissionsWithoutACounterLineShowHowFarTheObjectiveIs) {
  m.gs->scenario.Objective1.Type = game::ObjectiveSinkClass;
  m.gs->scenario.Objective1.Class = 73;
  m.gs->scenario.Objective1.Count = 4;
  EXPECT_EQ(hq.hqLine(), "") << "CLASSIC: the rules' line alone";
  {
    ui::ScopedLook look(true);  // ENHANCED
    EXPECT_EQ(hq.hqLine(), "ENEMY AIR. CARRIERS SUNK: 0 OF 4");
    m.gs->scenario.Objective1.Type = game::ObjectiveEscort;  // its own counter line stays
    EXPECT_EQ(hq.hqLine(), ui::hqObjectiveLine(*m.gs));
  }
  m.gs->scenario.Objective1.Type = game::ObjectiveSinkClass;
  EXPECT_EQ(hq.hqLine(), "");
}

// ENHANCED: points below zero explain themselves in the corner below the
// buttons, inside it; CLASSIC and points of zero or more draw nothing there.
TEST_F(HqScreenTest, PointsBelowZeroSayWhyAndWhatForPurchases) {
  const struct {
    bool enhanced;
    int points;
    bool line;
  } cases[] = {{false, -42, false}, {true, 0, false}, {true, 35, false}, {true, -42, true}};
  for (const auto& c : cases) {
    ui::ScopedLook look(c.enhanced);
    m.gs->PARE_JA = c.points;
    const QString line = hq.pointsLine();
    EXPECT_EQ(!line.isEmpty(), c.line) << c.enhanced << " " << c.points;
    const QImage corner = hq.grab().toImage().copy(ui::F95_HQ::pointsRect());
    m.gs->PARE_JA = 50;
    const QImage without = hq.grab().toImage().copy(ui::F95_HQ::pointsRect());
    EXPECT_EQ(corner != without, c.line) << "drawn in the corner only with the line";
    if (!c.line) continue;
    EXPECT_TRUE(line.startsWith("PP -42: each unit lost costs 14% of its price.")) << line.toStdString();
    EXPECT_TRUE(line.contains("No purchase until")) << line.toStdString();
    const QFontMetrics fm(ui::gameFont("Arial", ui::scaledSize(8), true));
    const QRect need = fm.boundingRect(ui::F95_HQ::pointsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
    EXPECT_TRUE(ui::F95_HQ::pointsRect().contains(need)) << "the text stays inside its corner";
  }
}

TEST_F(HqScreenTest, ButtonsCarryTheirCaptionsAndPlaces) {
  const struct {
    const char* name;
    const char* caption;
    int y;
  } expected[] = {
      {"btBUY", "PURCHASE NEW UNITS", 22},  {"BTobj", "OBJECTIVE", 65},        {"btORDER", "ORDER OF BATTLE", 109},
      {"btLOSSES", "DESTROYED UNITS", 156}, {"sbtTUTOR", "TUTORIAL", 208},     {"btHELP", "HELP", 254},
      {"btEND", "EXIT TO MENU", 341},       {"btWIN", "EXIT TO DESKTOP", 388}, {"btRETURN", "RETURN TO GAME", 436}};
  for (const auto& e : expected) {
    QToolButton* b = hq.button(e.name);
    ASSERT_NE(b, nullptr) << e.name;
    EXPECT_EQ(b->text(), e.caption);
    EXPECT_EQ(b->y(), e.y);
    EXPECT_EQ(b->size(), QSize(187, 33));
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width() - 8)
        << e.name << ": wider than its frame";
  }
}

TEST(HqLayout, TheValueDotsStayInTheirColumnsAndLeftOfTheButtons) {
  game::FillCatalogue();
  int fire = 0, armour = 0, speed = 0;
  for (int c = 1; c <= game::kMaxClass; ++c) {
    const game::UnitClass& k = game::ClassOf(c);
    fire = std::max<int>(fire, k.Fire);
    armour = std::max<int>(armour, k.Armor);
    speed = std::max<int>(speed, k.Speed);
  }
  const int* col = ui::kHqValueColumn;
  EXPECT_LE(col[0] + ui::kHqDotPitch * fire, col[1]);
  EXPECT_LE(col[1] + ui::kHqDotPitch * std::min(armour, 10), col[2]);
  EXPECT_LT(col[2] + 300 + ui::kHqDotPitch * speed, ui::kHqButtonsX)
      << "the second column's speed dots run under the buttons";
}

TEST_F(HqScreenTest, AnsweringNoLeavesTheGameUntouched) {
  click("btEND");
  click("btWIN");
  EXPECT_EQ(questions,
            (QStringList{"Are you sure you want to quit the mission?", "Are you sure you want to quit the game?"}));
  EXPECT_EQ(m.gs->MissionOver, 0);
  EXPECT_EQ(ended + quits, 0);
}

TEST_F(HqScreenTest, ExitToMenuAbortsTheMission) {
  answer = true;
  click("btEND");
  EXPECT_EQ(m.gs->MissionOver, 1);
  EXPECT_EQ(m.gs->MissionResult, game::Aborted);
  EXPECT_EQ(ended, 1);
}

// Leaving for the desktop marks the mission over as well, but calls quitProgram alone and not
// endMission.
TEST_F(HqScreenTest, ExitToDesktopEndsTheProgram) {
  answer = true;
  click("btWIN");
  EXPECT_EQ(m.gs->MissionOver, 1);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(ended, 0);
}

TEST_F(HqScreenTest, OrderOfBattleAndLossesSetTheirViewModes) {
  click("btORDER");
  click("btLOSSES");
  click("btRETURN");
  EXPECT_EQ(modes, (std::vector<int>{1, 2}));
  EXPECT_EQ(returns, 1);
}

TEST_F(HqScreenTest, TheSecondColumnsDotsEndLeftOfTheButtons) {
  m.fill(4, 19, 43);  // 22 units: the second column starts with slot 22
  // A fixed speed of 3 gives the three squares checked below.
  m.gs->unit(60022).SPEED = 3;
  hq.resize(800, 600);
  const QImage shot = hq.grab().toImage();
  // The Speed squares of the first row of the second column (y 77).
  for (int i = 0; i < 3; ++i) {
    // Dots step by kHqDotPitch from the Speed column, shifted 300 to the right for the second
    // column.
    const int x = ui::kHqValueColumn[2] + 300 + ui::kHqDotPitch * i;
    EXPECT_FALSE(hq.button("BTobj")->geometry().contains(x + 2, 77)) << "under the OBJECTIVE button";
    EXPECT_EQ(shot.pixelColor(x + 1, 78), QColor(0, 0, 128)) << x;
  }
}

TEST(OrderOfBattleScreen, TheMiddleLineDoesNotCrossTheTitles) {
  Mission m;
  ui::PictureStrips strips;
  ui::OrderOfBattleScreen screen(*m.gs, strips);
  screen.setViewMode(1);
  const QImage shot = screen.render();
  // "BATTLESHIPS" at (358, 40) and "FREGATES/CORVETES/BOATS" at (308, 346) span x 399.
  for (int top : {40, 346}) {
    int navy = 0;
    // Looks down column 399 through the title's height. One navy pixel is enough to show that the
    // title lies on top; a yellow line drawn through it would leave none.
    for (int y = top + 1; y < top + 12; ++y)
      if (shot.pixelColor(399, y) == QColor(0, 0, 128)) ++navy;
    EXPECT_GT(navy, 0) << top;
  }
  // Below the titles the line runs on.
  EXPECT_EQ(shot.pixelColor(399, 335), QColor(255, 255, 0));
}

TEST(OrderOfBattleScreen, TheTallyColumnEndsBeforeTheFirstLossPicture) {
  Mission m;
  m.gs->Losses.count = 1;
  // Losses are stored from index 1, so one loss goes to entries[1] with count at 1.
  m.gs->Losses.entries[1] = game::Loss{43, 1};
  ui::PictureStrips strips;
  ui::OrderOfBattleScreen screen(*m.gs, strips);
  screen.setViewMode(2);
  const QImage shot = screen.render();
  // The lost destroyer's picture square (row 7) starts at x 2 + 100, drawn at (2, 4).
  const int y = 4 + 7 * 22 + 288 + 10;
  EXPECT_EQ(shot.pixelColor(2 + 2 + 100, y), QColor(0, 0, 255));
  // The pixel at x 104 is already the picture and 103 still the column, so neither covers the
  // other's edge.
  EXPECT_EQ(shot.pixelColor(2 + 2 + 99, y), QColor(0, 0, 0));
}

TEST(OrderOfBattleScreen, ManyLossesStayInTheirSlotAndHalf) {
  Mission m;
  auto& l = m.gs->Losses;
  // The increment comes first, so the hundred losses fill entries 1 to 100 and give the tally a
  // three-digit number to fit.
  for (int k = 0; k < 100; ++k) l.entries[++l.count] = game::Loss{43, 1};  // a hundred destroyers lost
  ui::PictureStrips strips;
  ui::OrderOfBattleScreen screen(*m.gs, strips);
  screen.setViewMode(2);
  const QImage shot = screen.render();
  const int top = 4 + 7 * 22 + 288;
  // "DE:100" in the second slot of row 7 (x 2 + 25) keeps clear of "DL:0" at x 2 + 50.
  for (int y = top + 1; y < top + 12; ++y) {
    EXPECT_EQ(shot.pixelColor(2 + 2 + 49, y), QColor(0, 0, 0)) << y;
  }
  // The row of pictures ends at the middle of the window, not over the right half.
  EXPECT_EQ(shot.pixelColor(2 + 399, top + 10), QColor(0, 0, 255));
  for (int x : {400, 505, 700}) EXPECT_NE(shot.pixelColor(2 + x, top + 10), QColor(0, 0, 255)) << x;
}

// ENHANCED: the losses view explains its codes and counts the shore
// batteries each side lost; CLASSIC paints the rules' sheet alone.
TEST(OrderOfBattleScreen, TheLossesViewHasALegendAndShoreBatteriesWhenEnhanced) {
  Mission m;
  game::UnitRecord& battery = m.gs->unit(game::kComputerBase + 5);
  battery.TIP = 103;
  battery.ALIVE = 0;
  ui::PictureStrips strips;
  ui::OrderOfBattleScreen screen(*m.gs, strips);
  EXPECT_EQ(screen.shoreBatteriesLost(1), 0);
  EXPECT_EQ(screen.shoreBatteriesLost(2), 1);
  const QStringList legend = ui::OrderOfBattleScreen::legendLines();
  EXPECT_TRUE(legend.contains("DE " + QString::fromStdString(game::ClassOf(43).Name.str()).trimmed()))
      << legend.join(", ").toStdString();
  screen.setViewMode(2);
  const QImage classic = screen.render();
  ui::ScopedLook look(true);
  const QImage enhanced = screen.render();
  EXPECT_NE(enhanced.copy(130, 126, 640, 120), classic.copy(130, 126, 640, 120)) << "the legend";
  EXPECT_NE(enhanced.copy(660, 575, 130, 14), classic.copy(660, 575, 130, 14)) << "the enemy's shore batteries";
}

TEST(OrderOfBattleScreen, BothViewsPaintWithoutDataFiles) {
  Mission m;
  m.fill(1, 16, 43);
  m.fill(17, 3, 60);
  ui::PictureStrips strips;
  ui::OrderOfBattleScreen screen(*m.gs, strips);
  screen.setViewMode(1);
  const QImage order = screen.render();
  // The empty slots of the destroyers' box are blue.
  EXPECT_EQ(order.pixelColor(41 + 10, 376 + 10), QColor(0, 0, 255));
  screen.setViewMode(2);
  const QImage losses = screen.render();
  // The tally column is black with writing; the red line under the headings crosses the window.
  EXPECT_EQ(losses.pixelColor(2 + 300, 4 + 573), QColor(255, 0, 0));
}

}  // namespace
