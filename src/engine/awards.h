// Production points and score: the award events, the end-of-mission bonus,
// the mission's maximum score, the campaign record, the end of a mission and
// the way out of the end-of-mission screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/frontend.h"

namespace game {
struct GameState;
}

namespace engine {

// x rounded to the nearest integer, a half to the even one (10.5 -> 10, 3.5 -> 4).
std::int64_t roundHalfEven(long double x);

// Award events: 10 major port taken, 20 port taken, 30 enemy unit destroyed,
// 40 player unit lost, 50 convoy ship arrived, 100 end of mission.
enum AwardEvent : int {
  kAwardMajorPort = 10,
  kAwardPort = 20,
  kAwardKill = 30,
  kAwardLoss = 40,
  kAwardConvoy = 50,
  kAwardEndOfMission = 100
};

// Pays event e for class cls (its Price counts for 30 and 40) and shows the
// production points anew.
void Award(game::GameState& gs, int event, int cls);

// The end bonus that event 100 adds to SCORE: the result, the turns left
// (a byte) and the difficulty. SCORE wraps at 16 bits.
void payEndBonus(game::GameState& gs);

// 550 + 8 for every plain port the enemy started with + 7 % of the enemy's
// value (nothing for it in a mission to destroy every enemy unit, which also
// sets PCVALUE to 0).
std::uint16_t MaximumScore(game::GameState& gs);

// The player's result as the end-of-mission screen names it ("MINOR VICTORY"),
// empty for a code that is no result.
std::string resultName(int result);

// Rank numbers: 16 (best) .. 28 for a mission, 1 (best) .. 28 for a campaign.
int MissionRankNumber(game::GameState& gs);
int CampaignRankNumber(const game::GameState& gs);

// After a won campaign mission: points carried on, campaign score, result entry.
void RecordMissionInCampaign(game::GameState& gs);

// The hand-over when MissionOver is set: the end bonus, the campaign's
// bookkeeping, then the end-of-mission screen.
void EndOfMission(game::GameState& gs);

// Where the end-of-mission screen leads.
enum class NextScreen { MainMenu, Briefing };
// The screen's way out: a fresh mission state, and in a campaign the next
// mission (announced by the turn report of code 55) or the campaign's end.
// Reading the catalogue may throw game::DataFileError.
NextScreen Continue(game::GameState& gs);

// What the end-of-mission screen shows, as plain data for the window.
struct LossTally {
  std::string code;  // the class code shown, e.g. "SL"
  int count = 0;
};
struct LossBlock {
  // Rows 1..12 (index 0 unused): the tallies of each row, up to four slots.
  std::array<std::vector<LossTally>, 13> tallies{};
  // Rows 1..12: the classes lost in that row's category, in the order lost;
  // each is drawn as its map picture, a two-cell ship with its second half.
  std::array<std::vector<int>, 13> pictures{};
};
struct EndScreenContents {
  std::string resultText;         // lbTEXT
  bool showResult = true;         // lbTEXT and lbRANK, not after an aborted mission
  std::string rankLine;           // lbRANK
  std::string missionScoreLine;   // lbmisSCORE
  bool showMissionScore = true;   // not after an aborted mission
  std::string campaignScoreLine;  // LBcamSCORE, empty outside a campaign
  bool showCampaignScore = false;
  game::Colour scoreColour = game::Colour::Black;
  std::string background;  // picture path below the data folder
  int flagNation = 0;
  int medal = -1;  // 0..5 in the medal sheet, -1 none
  bool showLosses = true;
  LossBlock lost;       // the player's units lost
  LossBlock destroyed;  // the enemy units destroyed
};

// Everything the end-of-mission screen shows when it opens: result, rank
// title (read from the rank file), score lines and their colour, pictures,
// medal and the two blocks of the losses summary.
EndScreenContents endOfMissionContents(game::GameState& gs);

// The tallies and pictures of one side's losses (1 the player's, 2 the enemy's).
LossBlock lossBlock(const game::GameState& gs, int side);

// A hall-of-fame name is at most 15 characters; a longer one is refused with this message.
inline constexpr const char* kNameTooLong = "Maximum 15 characters";
inline bool acceptableName(const std::string& name) { return name.size() <= 15; }

}  // namespace engine
