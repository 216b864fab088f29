#include "ui/app/tr.h"
#include "ui/game/explain.h"

#include "engine/combat.h"
#include "engine/movement.h"
#include "engine/radar.h"
#include "game/game_state.h"
#include "game/scenario_record.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace ui {

namespace {
std::string at(int x, int y) { return std::to_string(x) + "-" + std::to_string(y); }
}  // namespace

std::string moveRefusalReason(const game::GameState& gs, int unit, int x, int y) {
  if (!game::GameState::isUnitNumber(unit) || !gs.onMap(x, y)) return {};
  const int v = gs.cell(x, y);
  if (game::GameState::isUnitNumber(v) && gs.unit(v).VID == 1)
    return "Cell " + at(x, y) + " is taken by " + engine::unitLine(gs, engine::shipOf(v));
  if (!game::isPlane(gs.unit(unit).TIP) && game::DecodeCell(gs, x, y).land)
    return at(x, y) + " is land: " + engine::unitLine(gs, unit) + " cannot go there";
  return at(x, y) + " is out of reach of " + engine::unitLine(gs, unit) + " this turn";
}

std::string fireRefusalReason(const game::GameState& gs, int shooter, int x, int y) {
  if (!game::GameState::isUnitNumber(shooter) || !gs.onMap(x, y)) return {};
  const int cellUnit = gs.cell(x, y);
  if (!game::GameState::isUnitNumber(cellUnit)) return {};
  const int t = engine::shipOf(cellUnit);
  const game::UnitRecord& target = gs.unit(t);
  const std::string who = engine::unitLine(gs, shooter);
  if (!engine::canDetect(gs.unit(shooter).TIP, target.TIP)) return who + " cannot fire at " + engine::unitLine(gs, t);
  if (game::isTwoCell(target.TIP)) {
    // The other half of the ship may be in reach when the clicked one is not.
    const int other = cellUnit == t ? t + game::kSecondCellOffset : t;
    const game::UnitRecord& o = gs.unit(other);
    if (engine::CanFire(gs, shooter, other))
      return engine::unitLine(gs, t) + ": only its half at " + at(o.X, o.Y) + " is in reach";
  }
  return engine::unitLine(gs, t) + " at " + at(x, y) + " is out of reach of " + who;
}

std::string groupStopReason(const game::GameState& gs, int unit, int x, int y) {
  if (!game::GameState::isUnitNumber(unit)) return {};
  const game::UnitRecord& u = gs.unit(unit);
  if (!u.ALIVE || u.X == 0 || (u.X == x && u.Y == y)) return {};
  // Only what the map shows is named; a stop for another reason (a new
  // contact, a hull in the way) gets the bare line.
  std::string why;
  if (!gs.onMap(x, y)) {
    why = ": its place is off the map";
  } else {
    const int v = gs.cell(x, y);
    if (game::GameState::isUnitNumber(v) && engine::shipOf(v) != unit && gs.unit(v).VID == 1)
      why = ": its place is taken";
    else if (!game::isPlane(u.TIP) && game::DecodeCell(gs, x, y).land)
      why = ": its place is land";
  }
  return engine::unitLine(gs, unit) + " stopped at " + at(u.X, u.Y) + " short of " + at(x, y) + why;
}

bool objectiveHasLevels(const game::Objective& o) {
  return o.Type >= game::ObjectiveConquerPorts && o.Type <= game::ObjectiveDestroyAll;
}

std::string victoryLevelsLine(const game::Objective& o) {
  const std::string levels =
      std::to_string(o.Major) + " / " + std::to_string(o.Victory) + " / " + std::to_string(o.Minor);
  const std::string turns = std::to_string(o.Turns) + " TURNS";
  switch (o.Type) {
    case game::ObjectiveConquerPorts:
    case game::ObjectiveSinkClass:
    case game::ObjectiveDestroyAll:
      return levels + " TURNS";
    case game::ObjectiveDefendPorts:
      return levels + " PORTS, " + turns;
    case game::ObjectiveEscort:
      return levels + " SHIPS, " + turns;
    default:
      return turns + ", NO LEVELS";
  }
}

std::vector<ReportedArea> lastReportedAreas(const game::GameState& gs) {
  std::vector<ReportedArea> out;
  const game::Objective& o = gs.scenario.Objective1;
  auto named = [&o](int cls) {
    if (o.Type == game::ObjectiveSinkClass) return cls == o.Class;
    if (o.Type == game::ObjectiveTransports) return game::isTransporter(cls);
    return false;
  };
  for (int g = 1; g <= game::kGroupCount; ++g) {
    const game::Group& group = gs.groups[static_cast<std::size_t>(g)];
    bool holds = false;
    for (int n : group.BRODOVI)
      if (game::GameState::isUnitNumber(n) && gs.unit(n).ALIVE && named(gs.unit(n).TIP)) holds = true;
    if (!holds || group.ZONA_GRUPE == 0 || group.ZONA_GRUPE > game::kZoneCount) continue;
    const game::Zone& z = gs.zones[group.ZONA_GRUPE];
    if (z.Size == 0) continue;
    const ReportedArea a{z.X0, z.Y0, z.Size};
    bool seen = false;
    for (const ReportedArea& b : out) seen = seen || (b.x0 == a.x0 && b.y0 == a.y0);
    if (!seen) out.push_back(a);
  }
  return out;
}

std::string lastReportedLine(const game::GameState& gs) {
  const std::vector<ReportedArea> areas = lastReportedAreas(gs);
  if (areas.empty()) return {};
  std::string line = "last reported near ";
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const ReportedArea& a = areas[i];
    if (i > 0) line += ", ";
    line += at(a.x0 + (a.side - 1) / 2, a.y0 + (a.side - 1) / 2);
  }
  return line;
}

std::string cellLabel(int x, int y) { return "CELL " + at(x, y); }

}  // namespace ui
