#include "engine/awards.h"

#include <cmath>
#include <string>

#include "engine/rank.h"
#include "engine/turn_report.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

std::int64_t roundHalfEven(long double x) {
  long double r = std::nearbyint(x);  // the default rounding mode ties to even
  return static_cast<std::int64_t>(r);
}

namespace {

// The factors are extended-precision constants, so that 75 x 0.14 is exactly
// 10.5 and rounds to 10.
constexpr long double kPointsFactor = 0.14L;
constexpr long double kScoreFactor = 0.1L;
constexpr long double kValueFactor = 0.07L;

// The sum is cut to 16 bits, so a negative amount subtracts correctly only while SCORE is at least
// that large.
void addScore(GameState& gs, int amount) { gs.SCORE = static_cast<std::uint16_t>(gs.SCORE + amount); }

}  // namespace

void Award(GameState& gs, int event, int cls) {
  const long double price = game::ClassOf(cls).Price;
  switch (event) {
    case kAwardMajorPort:
      gs.PARE_JA += 30;
      break;
    case kAwardPort:
      gs.PARE_JA += 15;
      addScore(gs, 8);
      break;
    case kAwardKill:
      gs.PARE_JA += static_cast<std::int32_t>(roundHalfEven(price * kPointsFactor));
      if (gs.scenario.Objective1.Type != game::ObjectiveDestroyAll)
        addScore(gs, static_cast<int>(roundHalfEven(price * kScoreFactor)));
      break;
    case kAwardLoss:
      gs.PARE_JA -= static_cast<std::int32_t>(roundHalfEven(price * kPointsFactor));
      break;
    case kAwardConvoy:
      gs.PARE_JA += 20;
      break;
    case kAwardEndOfMission:
      payEndBonus(gs);
      break;
    default:
      break;
  }
  gs.fe().setProductionPointsText("PP:" + std::to_string(gs.PARE_JA));
}

void payEndBonus(GameState& gs) {
  const game::Objective& o = gs.scenario.Objective1;
  const int result = gs.MissionResult;
  const bool won = result >= game::MinorVictory && result <= game::MajorVictory;
  std::uint8_t left = 0;  // the turns left are kept in a byte, so they wrap
  if (won && (o.Type == game::ObjectiveDefendPorts || o.Type == game::ObjectiveEscort)) {
    left = static_cast<std::uint8_t>(o.Turns - gs.GVREME);
  } else if (won && (o.Type == game::ObjectiveConquerPorts || o.Type == game::ObjectiveSinkClass ||
                     o.Type == game::ObjectiveDestroyAll)) {
    const int deadline = result == game::MinorVictory ? o.Minor : result == game::Victory ? o.Victory : o.Major;
    left = static_cast<std::uint8_t>(deadline - gs.GVREME);
  }
  if (result == game::MinorVictory) addScore(gs, 100);
  if (result == game::Victory) addScore(gs, 300);
  if (result == game::MajorVictory) addScore(gs, 500);
  addScore(gs, o.Major < 47 ? left * 25 : left);
  if (gs.DifficultyLevel == game::CADET) {
    if (gs.SCORE >= 50) addScore(gs, -50);
  } else if (gs.DifficultyLevel == game::ADMIRAL) {
    addScore(gs, 50);
  }
}

// Three plain enemy ports and a PCVALUE of 1000 give 550 + 24 + 70 = 644. The turn bonus is not
// part of it, so SCORE can end above this maximum.
std::uint16_t MaximumScore(GameState& gs) {
  int plainEnemyPorts = 0;
  for (int k = 1; k <= gs.portCount(); ++k) {
    const game::Port& p = gs.ports[static_cast<std::size_t>(k)];
    if (p.FirstOwner == game::ComputerSide && p.Kind == 2) ++plainEnemyPorts;
  }
  if (gs.scenario.Objective1.Type == game::ObjectiveDestroyAll) gs.PCVALUE = 0;
  const std::int64_t m = 550 + 8 * plainEnemyPorts + roundHalfEven(gs.PCVALUE * kValueFactor);
  return static_cast<std::uint16_t>(m);
}

// Splits the maximum into 13 bands and takes the first whose upper limit lies above SCORE. With a
// maximum of 550 and a SCORE of 300, band 7 ends at 296 and band 8 at 338, so c is 8 and the rank
// 21. A score past the twelfth limit keeps c at 13, rank 16.
int MissionRankNumber(GameState& gs) {
  const long double m = MaximumScore(gs);
  int c = 13;
  for (int k = 1; k <= 12; ++k)
    if (gs.SCORE < roundHalfEven(m * (1.0L / 13) * k)) {
      c = k;
      break;
    }
  return 29 - c;
}

// Works like the mission rank but with 28 bands over the summed maximums of the recorded missions.
// A sum of 1400 makes bands of 50, so a score of 1010 falls in band 21 and gives rank 8.
int CampaignRankNumber(const GameState& gs) {
  long double s = 0;
  for (int k = 1; k <= 16; ++k) {
    const game::CampaignResult& r = gs.campaign.CampaignResults[static_cast<std::size_t>(k)];
    if (r.result != 0) s += r.maxScore;
  }
  // With no mission won every threshold is 0 and no score lies below one, which
  // would make a campaign of defeats the best rank; it is the lowest.
  if (s == 0) return 28;
  int c = 28;
  for (int k = 1; k <= 27; ++k)
    if (gs.campaign.CampaignScore < roundHalfEven(s * (1.0L / 28) * k)) {
      c = k;
      break;
    }
  return 29 - c;
}

// The points replace the carried amount, with a debt becoming 0, while the score is added to the
// campaign's total. A second call for the same mission would count its score twice.
void RecordMissionInCampaign(GameState& gs) {
  game::CampaignState& c = gs.campaign;
  c.CampaignPP = static_cast<std::uint16_t>(gs.PARE_JA < 0 ? 0 : gs.PARE_JA);
  c.CampaignScore = static_cast<std::uint16_t>(c.CampaignScore + gs.SCORE);
  // Positions run 1..16; a position outside them has no entry to fill.
  if (c.CampaignMission >= 1 && c.CampaignMission <= 16) {
    game::CampaignResult& r = c.CampaignResults[c.CampaignMission];
    r.result = gs.MissionResult;
    r.reserved = 0;
    r.score = gs.SCORE;
    r.maxScore = MaximumScore(gs);
  }
}

void EndOfMission(GameState& gs) {
  // Must come before the campaign step, which copies SCORE and PARE_JA into the campaign.
  Award(gs, kAwardEndOfMission, 0);
  if (gs.TIP_IGRE == game::Campaign) {
    const int result = gs.MissionResult;
    // The campaign also ends when no mission follows this one, so a won last mission both sets
    // CampaignOver and is recorded below.
    if (result == game::Defeat || result == game::Aborted ||
        game::CampaignMissionKey(gs, gs.campaign.IDX_KAPMANJE, gs.campaign.CampaignMission + 1) == 0)
      gs.campaign.CampaignOver = 1;
    if (result >= game::MinorVictory && result <= game::MajorVictory) RecordMissionInCampaign(gs);
  }
  gs.fe().clearMessages();
  gs.fe().showEndOfMissionScreen();
}

NextScreen Continue(GameState& gs) {
  game::ResetMission(gs);
  if (gs.TIP_IGRE == game::Campaign && (gs.MissionResult == game::Defeat || gs.MissionResult == game::Aborted))
    gs.TIP_IGRE = game::SingleMission;  // the campaign is over: back to the menu
  if (gs.TIP_IGRE == game::DeathMatch || gs.TIP_IGRE == game::SingleMission) game::ResetGame(gs);
  if (gs.TIP_IGRE != game::Campaign) return NextScreen::MainMenu;

  gs.campaign.CampaignMission = static_cast<std::uint8_t>(gs.campaign.CampaignMission + 1);
  gs.IDX_SCEN =
      static_cast<std::uint8_t>(game::CampaignMissionKey(gs, gs.campaign.IDX_KAPMANJE, gs.campaign.CampaignMission));
  if (gs.campaign.CampaignOver) {
    game::ResetGame(gs);
  } else {
    const int record = game::FindScenarioByKey(gs, gs.IDX_SCEN);
    gs.fe().setTurnReportCaption(record ? game::ScenarioTitle(gs, record) : std::string());
    ShowReport(gs, kReportNextMission);
  }
  return gs.IDX_SCEN != 0 ? NextScreen::Briefing : NextScreen::MainMenu;
}

namespace {

// One tally of the summary: the code shown, the class counted under it and a second class added to
// it, or 0 for none.
struct TallySlot {
  const char* code;
  int cls;
  int alsoCls;  // the auxiliaries count with the transporters
};

// The four (or three) slots of each row of the losses summary.
const std::array<std::vector<TallySlot>, 13>& tallySlots() {
  // The index is the row number on the screen, so the empty rows 0 and 4 must stay to keep the
  // others in place.
  static const std::array<std::vector<TallySlot>, 13> rows = {{
      {},
      {{"AF", 78, 0}, {"AH", 76, 0}, {"AC", 73, 0}, {"AV", 74, 0}},
      {{"AL", 70, 0}, {"AA", 72, 0}, {"AE", 71, 0}},
      {{"BH", 66, 0}, {"BB", 63, 0}, {"BC", 60, 0}, {"BF", 68, 0}},
      {},
      {{"CH", 56, 0}, {"CR", 53, 0}, {"CL", 50, 0}, {"CF", 58, 0}},
      {{"CA", 52, 0}, {"CE", 51, 0}, {"CS", 54, 0}},
      {{"DH", 46, 0}, {"DE", 43, 0}, {"DL", 40, 0}, {"DF", 48, 0}},
      {{"FR", 30, 0}, {"CO", 20, 0}, {"PB", 23, 0}, {"TB", 26, 0}},
      {{"SF", 18, 0}, {"SH", 16, 0}, {"SU", 13, 0}, {"SL", 10, 0}},
      {{"BS", 88, 0}, {"BO", 86, 0}, {"NV", 83, 0}, {"NL", 84, 0}},
      {{"NA", 82, 0}, {"FT", 80, 0}, {"FL", 81, 0}, {"BH", 87, 0}},
      {{"TH", 6, 96}, {"TR", 3, 93}, {"TL", 2, 90}},
  }};
  return rows;
}

// The row of the summary a lost class is pictured in; 0 for none.
int pictureRow(int cls) {
  if (game::isCarrier(cls)) return 1;
  if (game::isBattleship(cls)) return 3;
  if (game::isCruiser(cls)) return 5;
  if (game::isDestroyer(cls)) return 7;
  if (cls >= 20 && cls <= 30) return 8;
  if (game::isSubmarine(cls)) return 9;
  if (game::isPlane(cls)) return 10;
  if ((cls >= 2 && cls <= 9) || game::isAuxiliary(cls)) return 12;
  return 0;
}

}  // namespace

std::string resultName(int result) {
  switch (result) {
    case game::Defeat:
      return "DEFEAT";
    case game::MinorVictory:
      return "MINOR VICTORY";
    case game::Victory:
      return "VICTORY";
    case game::MajorVictory:
      return "MAJOR VICTORY";
    case game::Aborted:
      return "MISSION ABORTED";
    default:
      return {};
  }
}

// Counts losses by class in one pass, then reads the counts out slot by slot. Losses of classes 6,
// 96 and 96 give "TH" a count of 3 and put three pictures in row 12. Slots with no losses are
// still listed, with 0.
LossBlock lossBlock(const GameState& gs, int side) {
  LossBlock block;
  std::array<int, 151> count{};
  for (int i = 1; i <= gs.Losses.count && i <= game::kMaxLosses; ++i) {
    const game::Loss& l = gs.Losses.entries[static_cast<std::size_t>(i)];
    // The class indexes count, which ends at 150, so larger values must be skipped before it is
    // used.
    if (l.side != side || l.cls > 150) continue;
    ++count[l.cls];
    if (int row = pictureRow(l.cls)) block.pictures[static_cast<std::size_t>(row)].push_back(l.cls);
  }
  const auto& rows = tallySlots();
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (const TallySlot& slot : rows[r])
      block.tallies[r].push_back({slot.code, count[static_cast<std::size_t>(slot.cls)] +
                                                 (slot.alsoCls ? count[static_cast<std::size_t>(slot.alsoCls)] : 0)});
  return block;
}

EndScreenContents endOfMissionContents(GameState& gs) {
  EndScreenContents c;
  const int result = gs.MissionResult;
  const int nation = gs.PlayerNation;
  const bool aborted = result == game::Aborted;
  const bool won = result >= game::MinorVictory && result <= game::MajorVictory;
  c.resultText = resultName(result);
  c.showResult = !aborted;
  c.showLosses = !aborted;
  c.showMissionScore = !aborted;
  c.flagNation = nation;

  if (nation == 1 || nation == 4)
    c.scoreColour = game::Colour::Yellow;
  else if (nation == 2 || nation == 3)
    c.scoreColour = game::Colour::Navy;
  if (result == game::Defeat) c.scoreColour = game::Colour::Navy;

  if (gs.TIP_IGRE != game::Campaign) {
    c.rankLine = "RANK: " + RankTitle(gs, nation, MissionRankNumber(gs));
    c.missionScoreLine = "SCORE: " + std::to_string(gs.SCORE);
  } else {
    if (gs.campaign.CampaignOver) c.rankLine = "FINAL RANK: " + RankTitle(gs, nation, CampaignRankNumber(gs));
    c.missionScoreLine = "MISSION SCORE: " + std::to_string(gs.SCORE);
    c.campaignScoreLine = "CURRENT CAMPAIGN SCORE: " + std::to_string(gs.campaign.CampaignScore);
    c.showCampaignScore = !aborted;
  }

  static const char* const victoryPictures[] = {"", "\\BMP\\MENI\\POBusa.BMP", "\\BMP\\MENI\\POBnem.BMP",
                                                "\\BMP\\MENI\\POBeng.BMP", "\\BMP\\MENI\\POBjap.BMP"};
  static const char* const abortedPictures[] = {"", "\\BMP\\MENI\\GOTOVUSA.jpg", "\\BMP\\MENI\\GOTOVSCHAR.jpg",
                                                "\\BMP\\MENI\\GOTOVENG.jpg", "\\BMP\\MENI\\GOTOVJAPAN.jpg"};
  const bool knownNation = nation >= 1 && nation <= 4;
  if (won && knownNation)
    c.background = victoryPictures[nation];
  else if (result == game::Defeat)
    c.background = "\\BMP\\MENI\\PORAZ.BMP";
  else if (aborted && knownNation)
    c.background = abortedPictures[nation];

  if (won) c.medal = (game::MajorVictory - result) + ((nation == 2 || nation == 4) ? 3 : 0);
  c.lost = lossBlock(gs, game::PlayerSide);
  c.destroyed = lossBlock(gs, game::ComputerSide);
  return c;
}

}  // namespace engine
