#include "engine/turn_report.h"

#include "game/game_state.h"
#include "game/map_file.h"

namespace engine {

using game::Colour;
using game::GameState;

std::string remainingTimeText(int deadline, int turn) {
  // The current turn and the deadline's turn both count: with a deadline of 24, turn 1 gives "24
  // TURNS" and turn 23 gives "2 TURNS". "1 TURNS" cannot appear, as that case is "LAST TURN".
  if (turn < deadline) return std::to_string(deadline - turn + 1) + " TURNS";
  if (turn == deadline) return "LAST TURN";
  return "-";
}

namespace {

// The arguments go to indexes 1 to 3; the title at index 0 and the fifth line are left as they
// are.
void setLines(TurnReportContents& r, const char* l2, const char* l3, const char* l4) {
  r.lines[1].text = l2;
  r.lines[2].text = l3;
  r.lines[3].text = l4;
}

void colourFirstFour(TurnReportContents& r, Colour c) {
  for (int i = 0; i < 4; ++i) r.lines[static_cast<std::size_t>(i)].colour = c;
}

void victoryState(const GameState& gs, TurnReportContents& r) {
  const game::Objective& o = gs.scenario.Objective1;
  const int t = gs.GVREME;
  if (o.Type == game::ObjectiveDefendPorts || o.Type == game::ObjectiveEscort) {
    const std::string unit = o.Type == game::ObjectiveDefendPorts ? " friendly Major Ports" : " escorted ships";
    r.lines[1].text = "Time left: " + remainingTimeText(o.Turns, t);
    r.lines[2].text = "Major victory: " + std::to_string(o.Major) + unit;
    r.lines[3].text = "Victory: " + std::to_string(o.Victory) + unit;
    r.lines[4].text = "Minor victory: " + std::to_string(o.Minor) + unit;
  } else if (o.Type == game::ObjectiveConquerPorts || o.Type == game::ObjectiveSinkClass ||
             o.Type == game::ObjectiveDestroyAll) {
    r.lines[2].text = "MAJOR VICTORY: " + remainingTimeText(o.Major, t);
    r.lines[3].text = "VICTORY: " + remainingTimeText(o.Victory, t);
    r.lines[4].text = "MINOR VICTORY: " + remainingTimeText(o.Minor, t);
  }
}

}  // namespace

TurnReportContents turnReportContents(GameState& gs, int code, const std::string& caption,
                                      const std::string& webAddress) {
  TurnReportContents r;
  r.lines[1].bold = true;

  if (code == kReportAirDeployed || code == kReportAirDeploy || code == kReportAirRefused)
    r.background = "\\BMP\\MENI\\AVIO.JPG";
  else if (code >= 101 && code <= 130)
    r.background = "\\BMP\\MENI\\LUKAPC.JPG";
  else if (code >= 131 && code <= 160)
    r.background = "\\BMP\\MENI\\LUKA.JPG";
  else
    r.background = "\\BMP\\MENI\\PORUKA.JPG";
  // This changes the game state itself, and it must come before the flag is copied on the next
  // line.
  if (gs.PlayerNation == 0) gs.PlayerNation = 1;
  r.flagNation = gs.PlayerNation;
  if (code >= 131 && code <= 160) r.overlayFlagNation = gs.EnemyNation;

  if (code == kReportTurnStart) {
    // The caller has to look at show: the pictures are already set at this point, but the lines
    // are empty.
    if (gs.MissionOver) {
      r.show = false;
      return r;
    }
    r.lines[0].text = "TURN " + std::to_string(gs.GVREME);
    victoryState(gs, r);
    // Only the turn-start report offers saving; saveFromTurnReport relies on the counter having
    // just been raised for this turn.
    r.saveButton = true;
  } else if (code == kReportAirDeployed) {
    r.lines[0].text = "INFORMATION";
    setLines(r, "Air Force deployment is complete.", "Continue the mission", "");
    colourFirstFour(r, Colour::Yellow);
  } else if (code == kReportAirDeploy) {
    r.lines[0].text = "INFORMATION";
    setLines(r, "Deploy Air Force units:", "1. Left click to select plane", "2. Left click to deploy on map");
    colourFirstFour(r, Colour::Yellow);
  } else if (code == kReportAbout) {
    r.lines[0].text = caption;
    r.lines[1].text = webAddress;
    r.lines[1].colour = Colour::Red;
    r.lines[2].text = "Check for new updates and missions";
    r.line2OpensWebPage = true;
  } else if (code == kReportAirRefused) {
    r.lines[0].text = "INFORMATION";
    setLines(r, "Air unit must be placed on", "clear land in radius of 3 squares", "around friendly controlled port");
    colourFirstFour(r, Colour::Yellow);
  } else if (code == kReportNextMission) {
    r.lines[0].text = "INFORMATION";
    r.lines[2].text = "YOUR NEXT MISSION:";
    r.lines[4].text = caption;
  } else if (code == kReportOutOfResources) {
    r.lines[0].text = "INFORMATION";
    r.lines[2].text = "OUT OF RESOURCES";
  } else if (code >= 101 && code <= 160) {
    const bool liberated = code <= 130;
    // The two ranges share one branch: code 107 is port 7 liberated, and code 137 is port 7 lost.
    const int port = code - (liberated ? kReportPortLiberated : kReportPortLost);
    r.lines[0].text = std::to_string(gs.GVREME) + ". TURN";
    r.lines[0].colour = Colour::Black;
    r.lines[1].text = liberated ? "You have liberated" : "Enemy has conquered";
    // A port index above the scenario's port count gives an empty line instead of a name lookup.
    r.lines[2].text = port <= gs.portCount() ? game::PortName(gs, port) : std::string();
    r.lines[1].colour = r.lines[2].colour = liberated ? Colour::Navy : Colour::Red;
  } else if (code >= kReportNoFreeLand && code <= kReportNoPort) {
    r.lines[0].text = "WARNING";
    switch (code) {
      case kReportNoFreeLand:
        setLines(r, "There is not any free land area", "near your ports to deploy planes.",
                 "Planes can be placed 3 fields around port");
        break;
      case kReportNoPurchases:
        setLines(r, "Factories under heavy attack", "You cant purchase any ship/plane in this mission.", "");
        break;
      case kReportNoSubs:
        setLines(r, "Storm ocean", "You cant have subs in this mission.", "");
        break;
      case kReportNoPlanes:
        setLines(r, "Bad airfields on islands.", "You cant have planes in this mission.", "");
        break;
      case kReportNoCarriers:
        setLines(r, "Bad weather.", "You cant have planes or carriers", "in this mission");
        break;
      // The range test lets in only 250 to 255, so kReportNoPort is the one code left for this
      // case. A new code inside the range needs its own case above.
      default:
        setLines(r, "You dont control any port", "to deploy planes around", "");
        break;
    }
  }
  // A code that matches no branch, such as 56, comes back with the general background and empty
  // lines.
  return r;
}

void ShowReport(GameState& gs, int code) { gs.fe().showTurnReport(code); }

}  // namespace engine
