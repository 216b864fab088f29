// What the HQ screen shows without its window: the objective line of escort
// and destroy-all missions and where each of the player's units is listed.
#pragma once
#include <string>
#include <vector>

namespace game {
struct GameState;
}

namespace ui {

// "MISSION OBJECTIVE: Safely escorted ships: n" (type 4), "TOTAL ACTIVE ENEMY
// UNITS: n" (type 5), empty for the other objectives.
std::string hqObjectiveLine(const game::GameState& gs);

struct HqRow {
  int unit = 0;  // 60001..
  int x = 0;     // left of the class code
  int y = 0;
};
// The forces list: slots 1..42 (up to BrBROD) that are alive, 25 pixels apart
// from y 72; slot 22, when alive, starts the second column 300 pixels right.
std::vector<HqRow> hqForcesRows(const game::GameState& gs);
// More than 21 alive units: the second set of headings and the separator.
bool hqTwoColumns(const game::GameState& gs);

// The Fire, Armor and Speed columns of the first list column (the second is
// 300 pixels right) and the dots' pitch: the most fire (5), armour (10) and
// speed (7) any class has stay in their columns, and the second column's
// speed dots end left of the buttons at x 573.
constexpr int kHqValueColumn[3] = {174, 198, 240};
// The room of the three columns' headings: up to the next column, the last up to the other half's names.
constexpr int hqHeadingRoom(int i) { return i < 2 ? kHqValueColumn[i + 1] - kHqValueColumn[i] - 2 : 56; }
constexpr int kHqDotPitch = 4;
constexpr int kHqButtonsX = 573;

}  // namespace ui
