// Production points and score: the award events, the end-of-mission bonus,
// the mission's maximum score, the campaign record, the end of a mission and
// the way out of the end-of-mission screen.
#pragma once
#include <cstdint>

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

}  // namespace engine
