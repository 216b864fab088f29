#include "game/game_state.h"

namespace game {

NullFrontend& nullFrontend() {
  // Built on the first call, so a GameState constructed during static initialisation still gets a
  // live frontend.
  static NullFrontend instance;
  return instance;
}

GameState::GameState() {
  for (int g = 1; g <= kGroupCount; ++g) groups[static_cast<std::size_t>(g)].GRUPA_BR = static_cast<std::uint8_t>(g);
}

void ResetMission(GameState& gs) {
  gs.terrain.fill(0);
  gs.overlay.fill(0);
  gs.units.fill(UnitRecord{});
  gs.GroupList.clear();
  gs.action = {};
  gs.playerPhaseOver = false;
  gs.purchase.clear();
  for (int g = 1; g <= kGroupCount; ++g) {
    Group& grp = gs.groups[static_cast<std::size_t>(g)];
    // T U ZONI and ZoneMoveMode survive a new mission.
    std::uint8_t tInZone = grp.T_U_ZONI;
    std::uint8_t moveMode = grp.ZoneMoveMode;
    grp = Group{};
    grp.GRUPA_BR = static_cast<std::uint8_t>(g);
    grp.TIP_SEKTORA_GRUPE = ' ';
    grp.T_U_ZONI = tInZone;
    grp.ZoneMoveMode = moveMode;
  }
  gs.MapW = gs.MapH = 96;
  gs.view.ViewOriginX = gs.view.ViewOriginY = 0;
  gs.GMARKobj = 0;
  gs.BrBROD = gs.Br_PC_BROD = gs.BrGRUPA = gs.BrAVION = 0;
  gs.GVREME = 0;
  gs.G_MOD_IGRE = gs.G_MOD_GRUPNI = 0;
  gs.NO_ZONA = 0;
  gs.BB_MAPE = 0;
  gs.BR_SCEN = gs.IDX_SCEN = 0;
  gs.NamedPlaces = 0;
  gs.SetupDone = 0;
  gs.PCVALUE = 0;
  gs.SCORE = 0;
  gs.EnemyNation = 0;
  if (gs.TIP_IGRE != Campaign) gs.PlayerNation = 0;
  gs.scenario.Objective1 = Objective{};
  gs.scenario.Objective2 = Objective{};
  gs.Losses = LossList{};
  gs.LastSeen = LastSeenList{};
  gs.side2View = SideView{};
  gs.AODSTREL = ContactList{};
  gs.AGONIC = HuntList{};
  // The count and ports 1..20; a map read clears the rest but LUKA ZONE.
  for (int p = 0; p <= 20; ++p) gs.ports[static_cast<std::size_t>(p)] = Port{};
}

void ResetGame(GameState& gs) {
  gs.DifficultyLevel = CAPTAIN;
  gs.PARE_JA = 0;
  gs.SCORE = 0;
  gs.PARE_PC = 0;
  gs.MissionResult = Defeat;
  gs.PlayerNation = 0;
  gs.campaign = CampaignState{};
}

void ForgetEarlierMaps(GameState& gs) {
  gs.zones.fill(Zone{});
  // A map read keeps each port's zone link; the zones it pointed to are gone.
  for (Port& p : gs.ports) p.LUKA_ZONE = 0;
  // A group's zone counters outlive a mission, not a game.
  for (Group& g : gs.groups) {
    g.T_U_ZONI = 0;
    g.ZoneMoveMode = 0;
  }
}

bool IsPlayerUnit(int n) {
  return (n > kPlayerBase && n < kReservedFirst - 1) || (n > kPlayerSecondCells && n < kComputerBase);
}

std::uint16_t TerrainAt(const GameState& gs, int x, int y) {
  if (!GameState::inGrid(x, y)) return 0;
  std::uint16_t v = gs.cell(x, y);
  // Through every unit of a stack (planes on a carrier) down to the terrain.
  for (int i = 0; i < kUnitCount && isUnitValue(v); ++i) {
    if (!GameState::isUnitNumber(v)) return 0;
    v = gs.unit(v).POZADINA;
  }
  return v;
}

}  // namespace game
