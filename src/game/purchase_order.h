// The purchase screen's order list: how many units of each of the 41 rows are
// ordered and the pictures of the order cells. It lives in the game state so
// that Purchase and FinishPurchase orders can build it through engine::apply.
#pragma once
#include <array>

namespace game {

constexpr int kPurchaseRows = 41;
constexpr int kOrderCells = 28;

struct PurchaseOrder {
  std::array<int, kPurchaseRows + 1> count{};  // rows 1..41
  // Rows 1..41, cells 1..28: a unit picture index, -1 empty.
  std::array<std::array<int, kOrderCells + 1>, kPurchaseRows + 1> pictures{};
  PurchaseOrder() { clear(); }
  void clear() {
    count.fill(0);
    for (auto& row : pictures) row.fill(-1);
  }
  int total() const {
    int n = 0;
    for (int c : count) n += c;
    return n;
  }
};

}  // namespace game
