#include <gtest/gtest.h>

#include "engine/turn_report.h"
#include "turn_fixture.h"

namespace {

using game::Colour;
using turn_test::Mission;

// Keeps only the wording. Comparing the whole vector also fixes the number of lines at five, blank
// ones included.
std::vector<std::string> texts(const engine::TurnReportContents& r) {
  std::vector<std::string> out;
  for (const auto& l : r.lines) out.push_back(l.text);
  return out;
}

// The current turn counts as one still to play, so turn 23 of 24 leaves 24 - 23 + 1 = 2. A limit
// already passed gives a dash.
TEST(TurnReport, RemainingTime) {
  EXPECT_EQ(engine::remainingTimeText(24, 1), "24 TURNS");
  EXPECT_EQ(engine::remainingTimeText(24, 23), "2 TURNS");
  EXPECT_EQ(engine::remainingTimeText(24, 24), "LAST TURN");
  EXPECT_EQ(engine::remainingTimeText(24, 25), "-");
}

TEST(TurnReport, TurnStartWithDeadlinesInTurns) {
  Mission m;
  // Type 1 with 10, 14 and 20 as the last turns for the three levels. At turn 14 the first has
  // passed, the second is in its last turn and the third has 20 - 14 + 1 = 7 left.
  m.gs.scenario.Objective1 = game::Objective{1, 10, 14, 20, 0, 0, 0, 0, 0, 0, 0};
  m.gs.GVREME = 14;
  auto r = engine::turnReportContents(m.gs, 1);
  EXPECT_TRUE(r.show);
  EXPECT_EQ(texts(r), (std::vector<std::string>{"TURN 14", "", "MAJOR VICTORY: -", "VICTORY: LAST TURN",
                                                "MINOR VICTORY: 7 TURNS"}));
  EXPECT_TRUE(r.saveButton);
  EXPECT_EQ(r.background, "\\BMP\\MENI\\PORUKA.JPG");
  EXPECT_EQ(r.lines[0].colour, Colour::Navy);
  EXPECT_TRUE(r.lines[1].bold);
}

TEST(TurnReport, TurnStartWithCountedThresholds) {
  Mission m;
  // For types 2 and 4 the three levels are amounts to reach, and the last value, 22 here, is the
  // turn limit that feeds the time line.
  m.gs.scenario.Objective1 = game::Objective{2, 5, 4, 3, 0, 0, 0, 0, 0, 0, 22};
  m.gs.GVREME = 1;
  EXPECT_EQ(texts(engine::turnReportContents(m.gs, 1)),
            (std::vector<std::string>{"TURN 1", "Time left: 22 TURNS", "Major victory: 5 friendly Major Ports",
                                      "Victory: 4 friendly Major Ports", "Minor victory: 3 friendly Major Ports"}));
  m.gs.scenario.Objective1 = game::Objective{4, 10, 8, 6, 0, 3, 0, 3, 0, 0, 26};
  m.gs.GVREME = 26;
  EXPECT_EQ(texts(engine::turnReportContents(m.gs, 1)),
            (std::vector<std::string>{"TURN 26", "Time left: LAST TURN", "Major victory: 10 escorted ships",
                                      "Victory: 8 escorted ships", "Minor victory: 6 escorted ships"}));
  // Type 6 shows only the turn, although a limit of 20 is set; the other four lines stay in place
  // as empty strings.
  m.gs.scenario.Objective1 = game::Objective{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20};
  EXPECT_EQ(texts(engine::turnReportContents(m.gs, 1)), (std::vector<std::string>{"TURN 26", "", "", "", ""}));
}

TEST(TurnReport, NothingAfterTheMissionEnded) {
  Mission m;
  // The end of the mission suppresses the turn start report, code 1, but not the notice with code
  // 57.
  m.gs.MissionOver = 1;
  EXPECT_FALSE(engine::turnReportContents(m.gs, 1).show);
  EXPECT_TRUE(engine::turnReportContents(m.gs, 57).show);
}

TEST(TurnReport, AirForceNoticesAreYellowOnTheAirfieldPicture) {
  Mission m;
  struct Case {
    int code;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{51, {"INFORMATION", "Air Force deployment is complete.", "Continue the mission", "", ""}},
                        Case{52,
                             {"INFORMATION", "Deploy Air Force units:", "1. Left click to select plane",
                              "2. Left click to deploy on map", ""}},
                        Case{54,
                             {"INFORMATION", "Air unit must be placed on", "clear land in radius of 3 squares",
                              "around friendly controlled port", ""}}}) {
    auto r = engine::turnReportContents(m.gs, c.code);
    EXPECT_EQ(texts(r), c.lines) << c.code;
    EXPECT_EQ(r.background, "\\BMP\\MENI\\AVIO.JPG");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.lines[static_cast<std::size_t>(i)].colour, Colour::Yellow);
    EXPECT_FALSE(r.saveButton);
  }
}

TEST(TurnReport, PortChanges) {
  Mission m;
  m.gs.GVREME = 7;
  m.addPort(4, 5, 2, 2);
  m.addPort(9, 9, 1, 1);
  // The code carries the port's index: 101 reports port 1 as won and 132 reports port 2 as lost.
  // Port 1 has kind 2 and port 2 has kind 1, which decides between "Port" and "Major Port".
  auto won = engine::turnReportContents(m.gs, 101);
  EXPECT_EQ(won.lines[0].text, "7. TURN");
  EXPECT_EQ(won.lines[0].colour, Colour::Black);
  EXPECT_EQ(won.lines[1].text, "You have liberated");
  // Only the start is compared, so the test does not depend on the port's name.
  EXPECT_EQ(won.lines[2].text.rfind("Port ", 0), 0u) << won.lines[2].text;
  EXPECT_EQ(won.lines[2].colour, Colour::Navy);
  EXPECT_EQ(won.background, "\\BMP\\MENI\\LUKAPC.JPG");
  EXPECT_EQ(won.overlayFlagNation, 0);

  auto lost = engine::turnReportContents(m.gs, 132);
  EXPECT_EQ(lost.lines[1].text, "Enemy has conquered");
  EXPECT_EQ(lost.lines[2].text.rfind("Major Port ", 0), 0u) << lost.lines[2].text;
  EXPECT_EQ(lost.lines[1].colour, Colour::Red);
  EXPECT_EQ(lost.lines[2].colour, Colour::Red);
  EXPECT_EQ(lost.background, "\\BMP\\MENI\\LUKA.JPG");
  // A lost port shows both sides: the player's nation 1 and, as overlay, the fixture's enemy
  // nation 4. The won port above has 0 as overlay.
  EXPECT_EQ(lost.flagNation, 1);
  EXPECT_EQ(lost.overlayFlagNation, 4);
}

TEST(TurnReport, PurchaseWarnings) {
  Mission m;
  struct Case {
    int code;
    const char *l2, *l3, *l4;
  };
  for (const Case& c :
       {Case{250, "There is not any free land area", "near your ports to deploy planes.",
             "Planes can be placed 3 fields around port"},
        Case{251, "Factories under heavy attack", "You cant purchase any ship/plane in this mission.", ""},
        Case{252, "Storm ocean", "You cant have subs in this mission.", ""},
        Case{253, "Bad airfields on islands.", "You cant have planes in this mission.", ""},
        Case{254, "Bad weather.", "You cant have planes or carriers", "in this mission"},
        Case{255, "You dont control any port", "to deploy planes around", ""}}) {
    EXPECT_EQ(texts(engine::turnReportContents(m.gs, c.code)),
              (std::vector<std::string>{"WARNING", c.l2, c.l3, c.l4, ""}))
        << c.code;
  }
  EXPECT_EQ(texts(engine::turnReportContents(m.gs, 57)),
            (std::vector<std::string>{"INFORMATION", "", "OUT OF RESOURCES", "", ""}));
}

TEST(TurnReport, NextMissionAndAbout) {
  Mission m;
  // The optional text argument, here the mission name, ends up in the fifth line.
  EXPECT_EQ(texts(engine::turnReportContents(m.gs, 55, "CORAL SEA")),
            (std::vector<std::string>{"INFORMATION", "", "YOUR NEXT MISSION:", "", "CORAL SEA"}));
  auto about = engine::turnReportContents(m.gs, 53, "KH:STORMWAKE Ver 1.73.0.1", "https://example.org");
  EXPECT_EQ(about.lines[1].text, "https://example.org");
  EXPECT_EQ(about.lines[1].colour, Colour::Red);
  // The flag marks the second line as the one that opens the page passed as the last argument.
  EXPECT_TRUE(about.line2OpensWebPage);
}

TEST(TurnReport, NoNationYetShowsTheFirstFlag) {
  Mission m;
  m.gs.PlayerNation = 0;
  EXPECT_EQ(engine::turnReportContents(m.gs, 57).flagNation, 1);
  // The call also changes the game state: a nation of 0 is replaced by 1, not merely shown as 1.
  // This check therefore has to follow the call.
  EXPECT_EQ(m.gs.PlayerNation, 1);
}

}  // namespace
