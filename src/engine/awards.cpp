#include "engine/awards.h"

#include <cmath>
#include <string>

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
      if (gs.scenario.Objective1.Type != 5) addScore(gs, static_cast<int>(roundHalfEven(price * kScoreFactor)));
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
  if (won && (o.Type == 2 || o.Type == 4)) {
    left = static_cast<std::uint8_t>(o.Turns - gs.GVREME);
  } else if (won && (o.Type == 1 || o.Type == 3 || o.Type == 5)) {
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

std::uint16_t MaximumScore(GameState& gs) {
  int plainEnemyPorts = 0;
  for (int k = 1; k <= gs.portCount(); ++k) {
    const game::Port& p = gs.ports[static_cast<std::size_t>(k)];
    if (p.FirstOwner == game::ComputerSide && p.Kind == 2) ++plainEnemyPorts;
  }
  if (gs.scenario.Objective1.Type == 5) gs.PCVALUE = 0;
  const std::int64_t m = 550 + 8 * plainEnemyPorts + roundHalfEven(gs.PCVALUE * kValueFactor);
  return static_cast<std::uint16_t>(m);
}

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

int CampaignRankNumber(const GameState& gs) {
  long double s = 0;
  for (int k = 1; k <= 16; ++k) {
    const game::CampaignResult& r = gs.campaign.CampaignResults[static_cast<std::size_t>(k)];
    if (r.result != 0) s += r.maxScore;
  }
  int c = 28;
  for (int k = 1; k <= 27; ++k)
    if (gs.campaign.CampaignScore < roundHalfEven(s * (1.0L / 28) * k)) {
      c = k;
      break;
    }
  return 29 - c;
}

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
  Award(gs, kAwardEndOfMission, 0);
  if (gs.TIP_IGRE == game::Campaign) {
    const int result = gs.MissionResult;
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
  gs.IDX_SCEN = static_cast<std::uint8_t>(
      game::CampaignMissionKey(gs, gs.campaign.IDX_KAPMANJE, gs.campaign.CampaignMission));
  if (gs.campaign.CampaignOver) {
    game::ResetGame(gs);
  } else {
    const int record = game::FindScenarioByKey(gs, gs.IDX_SCEN);
    gs.fe().setTurnReportCaption(record ? game::ScenarioTitle(gs, record) : std::string());
    ShowReport(gs, kReportNextMission);
  }
  return gs.IDX_SCEN != 0 ? NextScreen::Briefing : NextScreen::MainMenu;
}

}  // namespace engine
