#include "setup/scenario_selection.h"

#include "game/game_state.h"
#include "game/map_file.h"

namespace setup {

void selectScenarioRow(game::GameState& gs, const game::ScenarioListRow& row) {
  // A new game's row: it starts as in a fresh program, whatever was shown or played before.
  game::ForgetEarlierMaps(gs);
  if (gs.TIP_IGRE == game::Campaign) {
    gs.IDX_SCEN = static_cast<std::uint8_t>(row.FirstCampaignKey);
    gs.PlayerNation = static_cast<std::uint8_t>(row.PlayerNation);
    gs.campaign.CampaignName.set(row.Title);
    gs.campaign.CampaignMission = 1;
    gs.campaign.BROJ_KAMPANJE = static_cast<std::uint8_t>(row.Number);
    gs.campaign.IDX_KAPMANJE = static_cast<std::uint16_t>(row.Key);
    return;
  }
  gs.IDX_SCEN = static_cast<std::uint8_t>(row.Key);
  gs.BR_SCEN = static_cast<std::uint8_t>(row.Number);
  gs.BB_MAPE = static_cast<std::uint16_t>(row.MapNumber);
  gs.PlayerNation = static_cast<std::uint8_t>(row.PlayerNation);
  gs.EnemyNation = static_cast<std::uint8_t>(row.EnemyNation);
  gs.PARE_JA = row.PlayerPP;
  game::PrepareMapLayers(gs);
  game::LoadMap(gs, row.MapNumber);
  game::ReadScenario(gs, game::FindScenarioByKey(gs, row.Key));
}

void chooseRecord(game::GameState& gs, int recordNumber, int difficulty, int campaignPP) {
  const game::ScenarioRecord rec = game::readScenarioRecord(gs.paths, recordNumber);
  gs.TIP_IGRE = rec.GameType;
  game::ResetGame(gs);
  game::ResetMission(gs);
  gs.DifficultyLevel = static_cast<std::uint8_t>(difficulty);
  gs.campaign.CampaignPP = static_cast<std::uint16_t>(campaignPP);
  selectScenarioRow(gs, game::listRow(rec));
}

SetupReport startMission(game::GameState& gs, int recordNumber, int difficulty, int campaignPP) {
  chooseRecord(gs, recordNumber, difficulty, campaignPP);
  return SetupMission(gs);
}

}  // namespace setup
