#include "engine/purchase.h"

#include <algorithm>

#include "engine/turn_report.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "setup/unit_creation.h"

namespace engine {
namespace {

constexpr std::array<int, kPurchaseRows + 1> kRowClass = {
    0,  23, 26, 20, 30, 40, 43, 46, 48,  // 1..8
    10, 13, 16, 18, 51, 50, 52, 54,      // 9..16
    53, 56, 58, 90, 93, 96, 60, 63,      // 17..24
    66, 68, 80, 81, 82, 83, 84, 86,      // 25..32
    87, 88, 71, 70, 72, 74, 73, 76, 78   // 33..41
};

}  // namespace

int RowClass(int row) { return row >= 1 && row <= kPurchaseRows ? kRowClass[static_cast<std::size_t>(row)] : 0; }

int rowOfClass(int cls) {
  for (int r = 1; r <= kPurchaseRows; ++r)
    if (kRowClass[static_cast<std::size_t>(r)] == cls) return r;
  return 0;
}

int classLimit(int cls) { return game::isTwoCell(cls) ? 14 : 20; }

int aliveOfClass(const game::GameState& gs, int cls) {
  int n = 0;
  for (int i = 1; i <= gs.BrBROD && i <= 100; ++i) {
    const game::UnitRecord& u = gs.unit(game::kPlayerBase + i);
    if (u.ALIVE && u.TIP == cls) ++n;
  }
  return n;
}

int alivePlayerSlots(const game::GameState& gs) {
  int n = 0;
  for (int i = 1; i <= kPlayerSlots; ++i)
    if (gs.unit(game::kPlayerBase + i).ALIVE) ++n;
  return n;
}

bool ownsPort(const game::GameState& gs) {
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k)
    if (gs.ports[static_cast<std::size_t>(k)].Owner == game::PlayerSide) return true;
  return false;
}

bool freeLandNearPlayerPort(const game::GameState& gs) {
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& p = gs.ports[static_cast<std::size_t>(k)];
    if (p.Owner != game::PlayerSide) continue;
    for (int x = p.X - 3; x <= p.X + 3; ++x)
      for (int y = p.Y - 3; y <= p.Y + 3; ++y) {
        if (!game::GameState::inGrid(x, y)) continue;
        const std::uint16_t v = gs.cell(x, y);
        if (!game::isUnitValue(v) && game::isLandCode(v)) return true;
      }
  }
  return false;
}

void PurchaseOrder::clear() {
  count.fill(0);
  for (auto& row : pictures) row.fill(-1);
}

int PurchaseOrder::total() const {
  int n = 0;
  for (int c : count) n += c;
  return n;
}

PurchaseOutcome Purchase(game::GameState& gs, PurchaseOrder& order, int cls, bool buy, const PurchaseNotices& notices) {
  const int row = rowOfClass(cls);
  if (row == 0) return PurchaseOutcome::NothingToRemove;
  const game::UnitClass& c = game::ClassOf(cls);
  auto report = [&](int code) {
    if (notices.report) notices.report(code);
  };
  auto message = [&](const std::string& text) {
    if (notices.messageBox) notices.messageBox(text);
  };
  int& ordered = order.count[static_cast<std::size_t>(row)];
  auto& cells = order.pictures[static_cast<std::size_t>(row)];

  if (buy && gs.PARE_JA - static_cast<std::int32_t>(c.Price) < 0) {
    report(engine::kReportOutOfResources);
    return PurchaseOutcome::OutOfResources;
  }
  if (!buy) {
    if (ordered == 0) return PurchaseOutcome::NothingToRemove;
    gs.PARE_JA += c.Price;
    if (game::isTwoCell(cls)) {
      if (2 * ordered <= kOrderCells) cells[static_cast<std::size_t>(2 * ordered)] = -1;
      if (2 * ordered - 1 <= kOrderCells) cells[static_cast<std::size_t>(2 * ordered - 1)] = -1;
    } else if (ordered <= kOrderCells) {
      cells[static_cast<std::size_t>(ordered)] = -1;
    }
    --ordered;
    return PurchaseOutcome::Removed;
  }
  const int restriction = gs.scenario.Restriction;
  int refused = 0;
  if (restriction == 1) refused = engine::kReportNoPurchases;
  else if (restriction == 2 && game::isSubmarine(cls)) refused = engine::kReportNoSubs;
  else if (restriction == 3 && game::isPlane(cls)) refused = engine::kReportNoPlanes;
  else if (restriction == 4 && (game::isCarrier(cls) || game::isPlane(cls))) refused = engine::kReportNoCarriers;
  if (refused != 0) {
    report(refused);
    return PurchaseOutcome::Restricted;
  }
  if (game::isPlane(cls)) {
    if (!ownsPort(gs)) {
      report(engine::kReportNoPort);
      return PurchaseOutcome::NoPort;
    }
    if (!freeLandNearPlayerPort(gs)) {
      report(engine::kReportNoFreeLand);
      return PurchaseOutcome::NoFreeLand;
    }
  }
  if (aliveOfClass(gs, cls) + ordered >= classLimit(cls)) {
    message(kClassLimitMessage);
    return PurchaseOutcome::ClassLimit;
  }
  // Units beyond slot 89 would not count as the player's anywhere else.
  if (alivePlayerSlots(gs) + order.total() >= kPlayerSlots) {
    message(kFleetFullMessage);
    return PurchaseOutcome::FleetFull;
  }
  gs.PARE_JA -= c.Price;
  ++ordered;
  if (game::isTwoCell(cls)) {
    if (2 * ordered <= kOrderCells) {
      cells[static_cast<std::size_t>(2 * ordered - 1)] = (c.Picture + 1) * 8;
      cells[static_cast<std::size_t>(2 * ordered)] = c.Picture * 8;
    }
  } else if (cls < 100 && ordered <= kOrderCells) {
    cells[static_cast<std::size_t>(ordered)] = c.Picture * 8;
  }
  return PurchaseOutcome::Bought;
}

FinishResult Finish(game::GameState& gs, const PurchaseOrder& order, const std::function<void()>& planesOrdered) {
  FinishResult r;
  if (gs.orderSink && order.total() > 0) {
    std::vector<std::pair<int, int>> counts;
    for (int row = 1; row <= kPurchaseRows; ++row)
      if (const int n = order.count[static_cast<std::size_t>(row)]; n > 0) counts.emplace_back(RowClass(row), n);
    gs.orderSink->purchased(gs, counts);
  }
  for (int row = 1; row <= kPurchaseRows; ++row) {
    const int n = order.count[static_cast<std::size_t>(row)];
    if (n == 0) continue;
    const int cls = RowClass(row);
    if (game::isPlane(cls)) {
      r.planes = true;
      if (planesOrdered) planesOrdered();
    }
    for (int k = 0; k < n; ++k) {
      int slot = 0;
      for (int i = 1; i <= kPlayerSlots; ++i)
        if (!gs.unit(game::kPlayerBase + i).ALIVE) {
          slot = i;
          break;
        }
      if (slot == 0) continue;
      if (setup::CreateUnit(gs, game::kPlayerBase + slot, cls, 0)) ++r.created;
    }
  }
  if (order.total() > 0) {
    int highest = 0;
    int planes = 0;
    for (int i = 1; i <= 100; ++i) {
      const game::UnitRecord& u = gs.unit(game::kPlayerBase + i);
      if (!u.ALIVE) continue;
      highest = i;
      if (game::isPlane(u.TIP)) ++planes;
    }
    gs.BrBROD = static_cast<std::uint8_t>(highest);
    gs.BrAVION = static_cast<std::uint8_t>(planes);
  }
  for (int i = 1; i <= 50; ++i)
    if (gs.unit(game::kPlayerBase + i).ALIVE) r.anyUnit = true;
  return r;
}

}  // namespace engine
