// The turn report window's contents for every report code, as plain data the
// window shows: five lines with their colours, the pictures and the buttons.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "game/frontend.h"

namespace game {
struct GameState;
}

namespace engine {

// Report codes of the small modal window.
enum ReportCode : int {
  kReportTurnStart = 1,
  kReportAirDeployed = 51,
  kReportAirDeploy = 52,
  kReportAbout = 53,
  kReportAirRefused = 54,
  kReportNextMission = 55,
  kReportOutOfResources = 57,
  kReportPortLiberated = 100,  // + port index 1..30
  kReportPortLost = 130,       // + port index 1..30
  kReportNoFreeLand = 250,
  kReportNoPurchases = 251,
  kReportNoSubs = 252,
  kReportNoPlanes = 253,
  kReportNoCarriers = 254,
  kReportNoPort = 255
};

struct ReportLine {
  std::string text;
  game::Colour colour = game::Colour::Navy;
  bool bold = false;
};

struct TurnReportContents {
  // False when the window is not to open (the turn report after the mission ended).
  bool show = true;
  // LB1 .. LB4 and lb5.
  std::array<ReportLine, 5> lines{};
  std::string background;          // picture path below the data folder
  int flagNation = 1;              // the flag picture
  int overlayFlagNation = 0;       // a second flag drawn over it (the enemy's), 0 none
  bool saveButton = false;         // "SAVE GAME"
  bool line2OpensWebPage = false;  // the about notice's address
};

// What the window shows for report code `code`. A PlayerNation of 0 is first
// set to 1, as the flag needs a nation. `caption` is the window's caption
// (the next mission's title for code 55); for the about notice (53) the
// caller passes the product title and version as `caption` and the maker's
// address as `webAddress`.
TurnReportContents turnReportContents(game::GameState& gs, int code, const std::string& caption = {},
                                      const std::string& webAddress = {});

// "24 TURNS" while turns remain, "LAST TURN" in the deadline's turn, "-" after it.
std::string remainingTimeText(int deadline, int turn);

// Shows the window with a report code, modally.
void ShowReport(game::GameState& gs, int code);

}  // namespace engine
