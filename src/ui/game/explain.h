// ENHANCED: what the game says in words where the rules only refuse or stay
// silent. Plain text for the message list; the callers check ui::enhanced().
#pragma once
#include <string>
#include <vector>

namespace game {
struct GameState;
struct Objective;
}  // namespace game

namespace ui {

// Why the selected unit cannot move to (x, y): the cell is taken, is land, or
// lies out of this turn's reach.
std::string moveRefusalReason(const game::GameState& gs, int unit, int x, int y);
// Why `shooter` cannot fire at the visible enemy on (x, y): it cannot hit
// that kind of unit, only the other half of a two-cell ship is in reach, or
// the target is out of reach.
std::string fireRefusalReason(const game::GameState& gs, int shooter, int x, int y);
// A ship of a group move that did not reach its place (x, y) in the
// formation: where it stopped and why ("" when it got there or went down).
// The place is the one the move gave it (engine::groupPlaces): the unit's own
// order is cleared when its action ends.
std::string groupStopReason(const game::GameState& gs, int unit, int x, int y);
// Every victory level of an objective in one short line for the scenario
// list: "10 / 15 / 20 TURNS" (major, victory, minor), "5 / 4 / 3 PORTS, 22
// TURNS", "5 / 4 / 3 SHIPS, 22 TURNS", "22 TURNS, NO LEVELS".
std::string victoryLevelsLine(const game::Objective& o);
// The briefing's three level lines of an objective that has no levels
// (transports, none): what the player is to do instead of empty lines.
bool objectiveHasLevels(const game::Objective& o);
// Where to look: the zones (left column, top row, side) of the computer's
// groups holding the ships the objective names (a class to sink, the
// transporters), read at the mission's start; empty for other objectives.
struct ReportedArea {
  int x0 = 0, y0 = 0, side = 0;
};
std::vector<ReportedArea> lastReportedAreas(const game::GameState& gs);
// The briefing's words for the same zones, by their centre cells:
// "last reported near 9-5, 40-30"; empty when there is none.
std::string lastReportedLine(const game::GameState& gs);
// The pointer's cell under the side panel: "CELL 74-25".
std::string cellLabel(int x, int y);

}  // namespace ui
