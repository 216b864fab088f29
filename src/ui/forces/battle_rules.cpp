#include "ui/app/tr.h"
#include "ui/forces/battle_rules.h"

#include "game/unit_class.h"

#include "game/game_state.h"

namespace ui {

const std::array<BattleBox, 9>& battleBoxes() {
  static const std::array<BattleBox, 9> boxes = {{
      {"", 0, 0, 0, 0, 0, 0, 0, 0},
      {QT_TRANSLATE_NOOP("Text", "CARRIERS"), 119, 40, 41, 70, 5, 15, 15, 2},
      {QT_TRANSLATE_NOOP("Text", "BATTLESHIPS"), 358, 40, 294, 70, 5, 15, 15, 2},
      {QT_TRANSLATE_NOOP("Text", "CRUISERS"), 627, 40, 547, 70, 5, 15, 15, 2},
      {QT_TRANSLATE_NOOP("Text", "DESTROYERS"), 109, 346, 41, 376, 5, 15, 15, 1},
      {QT_TRANSLATE_NOOP("Text", "FREGATES/CORVETES/BOATS"), 308, 346, 294, 376, 5, 15, 15, 1},
      {QT_TRANSLATE_NOOP("Text", "SUBMARINES"), 614, 346, 547, 376, 5, 15, 15, 1},
      {QT_TRANSLATE_NOOP("Text", "AIR FORCE"), 174, 517, 41, 547, 8, 8, 8, 1},
      {QT_TRANSLATE_NOOP("Text", "TRANSPORTERS"), 532, 517, 420, 547, 8, 0, 8, 1},
  }};
  return boxes;
}

int battleBoxOf(int cls) {
  if (game::isCarrier(cls)) return 1;
  if (game::isBattleship(cls)) return 2;
  if (game::isCruiser(cls)) return 3;
  if (game::isDestroyer(cls)) return 4;
  if (cls >= 20 && cls <= 30) return 5;
  if (game::isSubmarine(cls)) return 6;
  if (game::isPlane(cls)) return 7;
  if (game::isTransporter(cls) || game::isAuxiliary(cls)) return 8;
  return 0;
}

std::vector<BattlePlace> battlePlaces(const game::GameState& gs, int cellSize) {
  std::vector<BattlePlace> out;
  std::array<int, 9> count{};
  const auto& boxes = battleBoxes();
  for (int i = 1; i <= gs.BrBROD && i <= 100; ++i) {
    const int n = game::kPlayerBase + i;
    const game::UnitRecord& u = gs.unit(n);
    if (!u.ALIVE) continue;
    const int b = battleBoxOf(u.TIP);
    if (b == 0) continue;
    const BattleBox& box = boxes[static_cast<std::size_t>(b)];
    int& k = count[static_cast<std::size_t>(b)];
    // Capacity 0 lifts the limit, so a ninth transporter starts a second row.
    if (box.capacity != 0 && k >= box.capacity) continue;
    // With 42-pixel cells the eighth carrier has k 7, so column 2 and row 1: x is 41 + 2 * 42 =
    // 125 and y is 70 + 42 * 2 = 154.
    const int col = k % box.perRow;
    const int row = k / box.perRow;
    out.push_back({n, b, box.cornerX + col * cellSize, box.cornerY + row * cellSize * box.rowCells});
    ++k;
  }
  return out;
}

}  // namespace ui
