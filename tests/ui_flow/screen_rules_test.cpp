// The plain rules next to each flow screen: which texts and pictures they
// show, where things are drawn, and the selection list's quirks.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/scenario.h"
#include "game/score_table.h"
#include "game/terrain.h"
#include "ui/app/settings.h"
#include "ui/game/explain.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/auxiliary/splash.h"
#include "ui/auxiliary/text_window.h"
#include "ui/menu/hall_of_fame.h"
#include "keelhaven_version.h"
#include "ui/menu/main_menu.h"
#include "ui/setup/briefing.h"
#include "ui/setup/scenario_selection_screen.h"

namespace {

// These tests call the screens' rule functions with plain values and compare the returned text,
// number, rectangle or image, so no window is opened. Many of them walk a small table of cases and
// stream the input into the failure message, which tells the failing row apart from the others.
// The briefing tests share one game state, rebuilt by briefingState() at the start of each of them
// and then adjusted before the texts are asked for. The map preview is checked by sampling single
// pixels of the finished image.
TEST(Splash, FontScaleOnlyOnLargeFontDisplays) {
  // The scale is 96 / ppi from 96 up to and including 120, so 120 gives 0.8. At 121 it jumps back
  // to 1.0, and below 96 it stays 1.0 instead of enlarging the font.
  struct Case {
    double ppi, scale;
  } cases[] = {{96, 1.0}, {97, 96.0 / 97}, {120, 0.8}, {121, 1.0}, {144, 1.0}, {72, 1.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ui::fontScaleForPpi(c.ppi), c.scale) << c.ppi;
}

TEST(MissionPicture, NamesByKeyAndTheDefault) {
  struct Case {
    int key;
    const char* name;
  } cases[] = {{10, "U121"},  {42, "x42"},  {75, "u105"}, {137, "X92"},
               {252, "E105"}, {11, "U110"}, {0, "U110"},  {253, "U110"}};
  for (const Case& c : cases) EXPECT_EQ(ui::missionPictureName(c.key), c.name) << c.key;
  EXPECT_EQ(ui::missionPicturePath(40), "\\BMP\\1\\X46.JPG");
}

// The limit applies to prefix and name together. The campaign prefix takes 18 characters, so a
// 25-letter name fits at 43, while a 40-letter one would make 58 and keeps its first 27 letters.
TEST(MissionPicture, TitleHasTheModePrefixAndAtMost45Characters) {
  EXPECT_EQ(ui::missionPictureTitle(1, "FREE HUNT"), "DEATH-MATCH: FREE HUNT");
  EXPECT_EQ(ui::missionPictureTitle(2, "STRAIT"), "MISSION: STRAIT");
  EXPECT_EQ(ui::missionPictureTitle(3, "STRAIT"), "CAMPAIGN MISSION: STRAIT");
  const std::string t = ui::missionPictureTitle(3, "ABCDEFGHIJKLMNOPQRSTUVWXY");  // 18 + 25
  EXPECT_EQ(t.size(), 43u);
  EXPECT_EQ(ui::missionPictureTitle(3, std::string(40, 'A')).size(), 45u);
}

// Both results fit an area of 800 by 595: (595 - 480) / 2 = 57.5 becomes 57, and (800 - 901) / 2 =
// -50.5 becomes -50. Rounding down instead would give -51 and -3 for the larger picture.
TEST(MissionPicture, CentredAndTruncatedTowardsZero) {
  EXPECT_EQ(ui::centredOrigin(640, 480), QPoint(80, 57));
  // Wider and taller than the window: the middle stays centred.
  EXPECT_EQ(ui::centredOrigin(901, 600), QPoint(-50, -2));
}

TEST(DifficultyWindow, LevelItemsAndPanels) {
  // Each line gives four numbers; text after them is ignored and the empty line yields no item.
  // The first number of a unit line picks the panel, the next two its column and row.
  const auto items = ui::levelItems("1 1 1 20 rest of line\n2 1 2 56\n10 5 0 0\n30 5 2 10\n\n");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].kind, ui::LevelItem::Unit);
  EXPECT_EQ(items[0].x, 42);
  EXPECT_EQ(items[0].y, 88);
  EXPECT_FALSE(items[0].twoCell);
  // Panels are six cells of 42 pixels apart, so column 1 of panel 2 lies at 42 * (6 + 1) = 294.
  // Row 2 is one cell below the first row's y of 88.
  EXPECT_EQ(items[1].x, 42 * 7);
  EXPECT_EQ(items[1].y, 42 + 88);
  EXPECT_TRUE(items[1].twoCell);
  EXPECT_EQ(items[2].kind, ui::LevelItem::Insignia);
  // The two middle numbers are pixel offsets here, not cells: 5 and 0 are added to the first
  // panel's 42 and to a base y of 14. The frame below works alike in panel 3, with 2 added to give
  // y 16.
  EXPECT_EQ(items[2].x, 47);
  EXPECT_EQ(items[2].y, 14);
  EXPECT_EQ(items[3].kind, ui::LevelItem::Frame);
  EXPECT_EQ(items[3].x, 42 * 13 + 5);
  EXPECT_EQ(items[3].y, 16);
  // A QRect built from two points includes both corners, so a panel is 217 pixels wide. Panel 3
  // starts 2 * 252 to the right of panel 1, the same step the items use.
  EXPECT_EQ(ui::levelPanel(1), QRect(QPoint(39, 85), QPoint(255, 301)));
  EXPECT_EQ(ui::levelPanel(3), QRect(QPoint(543, 85), QPoint(759, 301)));
  EXPECT_EQ(ui::introFilePath(2), "\\BAZE\\TXT\\ger.TXT");
  EXPECT_EQ(ui::introFilePath(4), "\\BAZE\\TXT\\JAP.TXT");
}

// The preview is 300 pixels wide, so 60 columns just fit at 5 pixels and 61 must drop to 4. The
// step to 3 comes at 66, earlier than the width demands, since 66 * 4 is 264.
TEST(ScenarioSelection, PreviewCellSizeShowsEveryMapWhole) {
  struct Case {
    int width, size;
  } cases[] = {{18, 5}, {36, 5}, {37, 5}, {41, 5}, {48, 5}, {53, 5}, {60, 5}, {61, 4}, {65, 4}, {66, 3}, {96, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ui::previewCellSize(c.width), c.size) << c.width;
    EXPECT_LE(c.width * ui::previewCellSize(c.width), 300) << c.width;
  }
}

// The list takes at most 56 rows, so the last 4 of 60 are left out. Titles are cut to 19
// characters: the 23-letter one ends at S.
TEST(ScenarioSelection, ListCutsTitlesAndRows) {
  std::vector<game::ScenarioListRow> rows(60);
  rows[0].Title = "ABCDEFGHIJKLMNOPQRSTUVW";
  rows[1].Title = "SHORT";
  const auto shown = ui::selectionRows(rows);
  EXPECT_EQ(shown.size(), 56u);
  EXPECT_EQ(shown[0].Title, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(shown[1].Title, "SHORT");
}

// moveTo() returns the row to select, or 0 when nothing is to be selected. A caller must therefore
// treat 0 as no event, not as a row; rows count from 1.
TEST(ScenarioSelection, MovingTheCurrentRowSelectsOnlyOnAChange) {
  ui::CurrentRow empty;
  EXPECT_EQ(empty.moveTo(1), 0);  // no records: nothing to select
  ui::CurrentRow c;
  c.setRowCount(4);
  EXPECT_EQ(c.moveTo(1), 1);  // first opening: from no row to row 1
  EXPECT_EQ(c.moveTo(1), 0);  // already current
  EXPECT_EQ(c.moveTo(3), 3);
  EXPECT_EQ(c.moveTo(1), 1);  // the next opening after a game from row 3
  // Row 5 is past the four rows, so the move is refused and the current row stays 1.
  EXPECT_EQ(c.moveTo(5), 0);
  EXPECT_EQ(c.current(), 1);
}

TEST(ScenarioSelection, AShorterListTakesTheCurrentRowToItsLastRow) {
  struct Case {
    int current, rows, after, selects;
  } cases[] = {{3, 1, 1, 0},   // one row left: row 1 is current already, nothing selected
               {3, 2, 2, 1},   // moved to row 2, so the activation selects row 1
               {2, 4, 2, 1},   // a longer list keeps the row
               {2, 0, 0, 0}};  // no rows at all
  for (const Case& k : cases) {
    ui::CurrentRow c;
    // The list starts with four rows so that the move to k.current succeeds; the second
    // setRowCount() is the step under test and may pull the row back.
    c.setRowCount(4);
    c.moveTo(k.current);
    c.setRowCount(k.rows);
    EXPECT_EQ(c.current(), k.after) << k.current << " in " << k.rows;
    EXPECT_EQ(c.moveTo(1), k.selects) << k.current << " in " << k.rows;
  }
}

// Returns one static state, reset on each call, so nothing set by an earlier test leaks in. A
// reference from a previous call names the same object and sees the reset. Objective2 is left at
// its default, which counts as no second objective.
game::GameState& briefingState() {
  static game::GameState gs;
  gs = game::GameState{};
  gs.scenario.Title.set("FIXTURE STRAIT");
  gs.scenario.Objective1 = {};
  gs.scenario.Objective1.Type = 1;
  gs.scenario.Objective1.Major = 10;
  gs.scenario.Objective1.Victory = 15;
  gs.scenario.Objective1.Minor = 20;
  gs.PlayerNation = 1;
  gs.PARE_JA = 240;
  gs.DifficultyLevel = 3;
  gs.TIP_IGRE = game::SingleMission;
  return gs;
}

TEST(Briefing, OneObjective) {
  game::GameState& gs = briefingState();
  const ui::BriefingTexts t = ui::briefingTexts(gs);
  EXPECT_EQ(t.objective1Caption, "OBJECTIVE: ");
  EXPECT_EQ(t.objective2Caption, "");
  EXPECT_EQ(t.objective1, "Conquer all enemy major ports");
  EXPECT_EQ(t.objective2, "");
  // The thresholds run from major to minor victory, so index 0 shows Major (10) and index 2 shows
  // Minor (20).
  EXPECT_EQ(t.thresholds[0], "10 TURNS");
  EXPECT_EQ(t.thresholds[2], "20 TURNS");
  EXPECT_EQ(t.turn, "1. TURN");
  EXPECT_EQ(t.productionPoints, "240 PP");
  EXPECT_EQ(t.level, "ADMIRAL");
  EXPECT_EQ(t.restriction1, "None");
  EXPECT_EQ(t.restriction2, "");
  EXPECT_EQ(t.thresholdColour, game::Colour::Red);
  EXPECT_FALSE(t.showCampaignScore);
  EXPECT_EQ(ui::campaignNameLine(gs), "");
}

TEST(Briefing, TwoObjectivesTurnAndJapaneseThresholds) {
  game::GameState& gs = briefingState();
  gs.scenario.Objective2.Type = 5;
  gs.GVREME = 7;
  gs.PlayerNation = 4;
  const ui::BriefingTexts t = ui::briefingTexts(gs);
  EXPECT_EQ(t.objective1Caption, "OBJECTIVE 1: ");
  EXPECT_EQ(t.objective2Caption, "OBJECTIVE 2: ");
  EXPECT_FALSE(t.objective2.empty());
  EXPECT_EQ(t.turn, "7. TURN");
  EXPECT_EQ(t.thresholdColour, game::Colour::Yellow);
  // Right after a load the game stores the turn before the one it goes on at:
  // CLASSIC shows the stored turn, ENHANCED the turn the game resumes at.
  EXPECT_EQ(ui::briefingTexts(gs, true).turn, "7. TURN");
  ui::ScopedLook look(true);
  EXPECT_EQ(ui::briefingTexts(gs, true).turn, "8. TURN");
  EXPECT_EQ(ui::briefingTexts(gs, false).turn, "7. TURN");
}

TEST(Briefing, FreeHuntReplacesAnyRestriction) {
  game::GameState& gs = briefingState();
  gs.scenario.Title.set("FREE HUNT ATLANTIC");
  // A restriction is set on purpose: its text must not appear, and the free hunt notice goes to
  // the second line while the first stays empty.
  gs.scenario.Restriction = 4;
  gs.TIP_IGRE = game::DeathMatch;
  const ui::BriefingTexts t = ui::briefingTexts(gs);
  EXPECT_EQ(t.restriction1, "");
  EXPECT_EQ(t.restriction2, "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS");
  EXPECT_EQ(ui::campaignNameLine(gs), "DEATH MATCH");
}

TEST(Briefing, CampaignScoreAndMedalSlots) {
  game::GameState& gs = briefingState();
  gs.TIP_IGRE = game::Campaign;
  gs.campaign.CampaignName.set("PACIFIC");
  gs.campaign.CampaignScore = 812;
  gs.campaign.CampaignResults[1].result = 3;
  gs.campaign.CampaignResults[2].result = 1;
  const ui::BriefingTexts t = ui::briefingTexts(gs);
  EXPECT_TRUE(t.showCampaignScore);
  EXPECT_EQ(t.campaignScore, "Current Campaign Score: 812");
  EXPECT_EQ(ui::campaignNameLine(gs), "PACIFIC");
  // Slots are indexed by mission number from 1, and a slot holds 3 minus the result: result 3
  // gives picture 0, result 1 gives picture 2. Missions without a result hold -1, so 0 must not be
  // read as empty.
  const auto slots = ui::campaignMedalSlots(gs);
  EXPECT_EQ(slots[1], 0);
  EXPECT_EQ(slots[2], 2);
  for (int k = 3; k <= 15; ++k) EXPECT_EQ(slots[static_cast<std::size_t>(k)], -1) << k;
  // Medals stand five to a row, 24 pixels apart across and 33 down. Medal 15 is the fifth in the
  // third row: x = 37 + 4 * 24, y = 160 + 2 * 33 = 226.
  EXPECT_EQ(ui::campaignMedalRect(1), QRect(37, 160, 22, 31));
  EXPECT_EQ(ui::campaignMedalRect(5), QRect(37 + 96, 160, 22, 31));
  EXPECT_EQ(ui::campaignMedalRect(6), QRect(37, 193, 22, 31));
  EXPECT_EQ(ui::campaignMedalRect(15), QRect(37 + 96, 226, 22, 31));
}

TEST(HallOfFame, LinesInTableOrderWithMedalsAndRankTitles) {
  game::ScoreTable t{};
  t[0].table = 3;
  t[0].name.set("FIRST");
  t[0].title.set("PACIFIC");
  t[0].nation = 2;
  t[0].score = 1500;
  t[0].majorVictories = 2;
  t[0].minorVictories = 1;
  t[0].rank = 3;
  t[2].table = 3;
  t[2].name.set("THIRD");
  t[2].nation = 1;
  t[2].score = 400;
  t[2].victories = 1;
  t[2].rank = 20;
  auto title = [](int nation, int rank) {
    return rank == 3 ? std::string("VICE ADMIRAL OF THE FLEET")
                     : "R" + std::to_string(nation) + "-" + std::to_string(rank);
  };
  const auto lines = ui::hallOfFameLines(t, title);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].place, 1);
  EXPECT_EQ(lines[0].y, 102);
  EXPECT_EQ(lines[0].name, "FIRST");
  EXPECT_EQ(lines[0].score, "1500");
  EXPECT_EQ(lines[0].medals, (std::vector<int>{3, 3, 5}));  // nation 2: the second row
  EXPECT_TRUE(lines[0].smallRank);
  EXPECT_EQ(lines[1].place, 3);
  EXPECT_EQ(lines[1].y, 68 + 34 * 3);
  EXPECT_EQ(lines[1].medals, (std::vector<int>{1}));
  EXPECT_EQ(lines[1].rankTitle, "R1-20");
  EXPECT_FALSE(lines[1].smallRank);
}

TEST(HallOfFame, NamesAndTheClearQuestion) {
  EXPECT_EQ(ui::scoreTableName(1), "DEATH MATCH");
  EXPECT_EQ(ui::scoreTableName(3), "CAMPAIGN");
  EXPECT_EQ(ui::clearTableQuestion(1), "Are you sure you want to delete Death Match Score Table?");
  EXPECT_EQ(ui::clearTableQuestion(2), "Are you sure you want to delete Mission Score Table?");
}

// The version macro has to be a string literal, because the expected text is joined from adjacent
// literals at compile time.
TEST(MainMenu, AboutCaption) { EXPECT_EQ(ui::aboutCaption(), "KH:STORMWAKE Ver " KEELHAVEN_VERSION_SHORT ".0.1"); }

// Rows are 22 pixels apart: 310 + 11 * 22 = 552. Rows 2, 4 and 6 carry no rule.
TEST(EndOfMission, RulesAndTallyRows) {
  EXPECT_EQ(ui::lossRowY(1), 310);
  EXPECT_EQ(ui::lossRowY(12), 552);
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(ui::lossRowRuled(r), r != 2 && r != 4 && r != 6) << r;
}

}  // namespace

namespace {

TEST(ScenarioSelection, PreviewColoursPortsAndLand) {
  static game::GameState gs;
  gs = game::GameState{};
  gs.MapW = gs.MapH = 20;  // 5-pixel cells, the map from (100, 100)
  gs.cell(1, 1) = game::kPlayerMajorPort;
  gs.cell(2, 1) = game::kComputerPort;
  gs.cell(3, 1) = game::kPlainLand;
  gs.cell(4, 1) = 200;
  const QImage img = ui::mapPreview(gs);
  ASSERT_EQ(img.size(), QSize(300, 300));
  // This point lies just left of the map, where the background stays black.
  EXPECT_EQ(img.pixelColor(99, 150), QColor(Qt::black));
  // Cell (1, 1) covers pixels 100 to 104, so 102 is its middle and shows the port's fill, while
  // its corner at 100 shows the yellow edge.
  EXPECT_EQ(img.pixelColor(102, 102), ui::kNavy);
  EXPECT_EQ(img.pixelColor(100, 100), ui::kYellow);
  EXPECT_EQ(img.pixelColor(107, 102), ui::kRed);
  EXPECT_EQ(img.pixelColor(112, 102), ui::kGreen);
  // Code 200 is drawn like the open sea, the same blue as the untouched cell sampled at (150,
  // 150).
  EXPECT_EQ(img.pixelColor(117, 102), ui::kBlue);
  EXPECT_EQ(img.pixelColor(150, 150), ui::kBlue);
}

}  // namespace

namespace {

TEST(ScreenParts, HaloOfTheOppositeBrightness) {
  struct Case {
    QColor text;
    bool darkHalo;
  } cases[] = {{ui::kYellow, true}, {ui::kSilver, true}, {ui::kAqua, true},
               {ui::kNavy, false},  {ui::kRed, false},   {ui::kBlack, false}};
  for (const Case& c : cases) {
    const QColor h = ui::haloColour(c.text);
    EXPECT_EQ(h.lightness() < 128, c.darkHalo) << c.text.name().toStdString();
    EXPECT_GT(h.alpha(), 128);
  }
}

}  // namespace

namespace {

// ENHANCED: every victory level of the objective in the scenario list, and an
// objective without levels says so in the briefing; CLASSIC keeps the rules' texts.
TEST(VictoryLevels, TheListGivesEveryLevelAndTheBriefingNamesAMissionWithoutLevels) {
  struct Case {
    int type;
    const char* line;
  };
  const Case cases[] = {{game::ObjectiveConquerPorts, "10 / 15 / 20 TURNS"},
                        {game::ObjectiveSinkClass, "10 / 15 / 20 TURNS"},
                        {game::ObjectiveDestroyAll, "10 / 15 / 20 TURNS"},
                        {game::ObjectiveDefendPorts, "10 / 15 / 20 PORTS, 22 TURNS"},
                        {game::ObjectiveEscort, "10 / 15 / 20 SHIPS, 22 TURNS"},
                        {game::ObjectiveTransports, "22 TURNS, NO LEVELS"}};
  for (const Case& c : cases) {
    game::Objective o;
    o.Type = static_cast<std::uint8_t>(c.type);
    o.Major = 10, o.Victory = 15, o.Minor = 20, o.Turns = 22;
    EXPECT_EQ(ui::victoryLevelsLine(o), c.line) << c.type;
  }
  game::GameState& gs = briefingState();
  gs.scenario.Objective1.Type = game::ObjectiveTransports;
  gs.scenario.Objective1.Turns = 22;
  const auto classic = ui::briefingTexts(gs).thresholds;
  ui::ScopedLook look(true);
  const auto enhanced = ui::briefingTexts(gs).thresholds;
  EXPECT_NE(enhanced, classic);
  EXPECT_EQ(enhanced[1], "22 TURNS");
  gs.scenario.Objective1.Type = game::ObjectiveConquerPorts;
  EXPECT_EQ(ui::briefingTexts(gs).thresholds[0], "10 TURNS") << "levels as the rules give them";
}

}  // namespace

namespace {

// ENHANCED: the briefing says where the ships the objective names stood at
// the mission's start, by the centres of their groups' zones; not for other
// objectives, not after the first turn or a load (the fog keeps what it
// hides), and never in CLASSIC.
TEST(Briefing, SaysWhereTheObjectivesShipsWereLastReported) {
  struct Case {
    const char* name;
    bool enhanced;
    int type;
    int turn;
    bool loaded;
    const char* line;
  };
  const Case cases[] = {
      {"sink a class", true, game::ObjectiveSinkClass, 0, false, "last reported near 8-4, 32-22"},
      {"transporters", true, game::ObjectiveTransports, 1, false, "last reported near 32-22"},
      {"ports", true, game::ObjectiveConquerPorts, 0, false, ""},
      {"second turn", true, game::ObjectiveSinkClass, 2, false, ""},
      {"loaded", true, game::ObjectiveSinkClass, 1, true, ""},
      {"CLASSIC", false, game::ObjectiveSinkClass, 0, false, ""},
  };
  for (const Case& c : cases) {
    game::GameState& gs = briefingState();
    gs.scenario.Objective1.Type = static_cast<std::uint8_t>(c.type);
    gs.scenario.Objective1.Class = 43;
    gs.GVREME = c.turn;
    // Group 1: a destroyer in the 6-cell zone from 6-2; group 2: a
    // transporter and a destroyer in the 4-cell zone from 31-21.
    gs.unit(60201).TIP = 43, gs.unit(60201).ALIVE = 1;
    gs.unit(60202).TIP = 2, gs.unit(60202).ALIVE = 1;
    gs.unit(60203).TIP = 43, gs.unit(60203).ALIVE = 1;
    gs.groups[1].BRODOVI = {60201, 0, 0, 0};
    gs.groups[1].ZONA_GRUPE = 2;
    gs.zones[2].X0 = 6, gs.zones[2].Y0 = 2, gs.zones[2].Size = 6;
    gs.groups[2].BRODOVI = {60202, 60203, 0, 0};
    gs.groups[2].ZONA_GRUPE = 3;
    gs.zones[3].X0 = 31, gs.zones[3].Y0 = 21, gs.zones[3].Size = 4;
    ui::ScopedLook look(c.enhanced);
    EXPECT_EQ(ui::briefingTexts(gs, c.loaded).lastReported, c.line) << c.name;
  }
}

}  // namespace
