// What the order-of-battle screen draws without its window: the eight boxes
// of the player's living units with their places, and the loss tallies.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/awards.h"

namespace game {
struct GameState;
}

namespace ui {

struct BattleBox {
  const char* title;
  int titleX, titleY;
  int cornerX, cornerY;
  int perRow;
  int capacity;  // places drawn; 0 = no limit on units
  int places;    // empty slots drawn
  int rowCells;  // 2 for the two-cell ships' boxes
};
// Boxes 1..8 (index 0 unused).
const std::array<BattleBox, 9>& battleBoxes();
// The box of a class: 1 carriers .. 8 transporters and auxiliaries; 0 none.
int battleBoxOf(int cls);

struct BattlePlace {
  int unit = 0;
  int box = 0;
  int x = 0;
  int y = 0;
};
// The alive player units in slot order, each at its place in its box; a full
// box takes no more.
std::vector<BattlePlace> battlePlaces(const game::GameState& gs, int cellSize);

// The losses of one side (1 the player's, 2 the enemy's): the tallies by code
// and the pictures by row.
inline engine::LossBlock lossesOf(const game::GameState& gs, int side) { return engine::lossBlock(gs, side); }

}  // namespace ui
