#include "engine/purchase.h"

#include <algorithm>

#include "engine/turn_report.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "setup/unit_creation.h"

namespace engine {
namespace {

// Entry 0 is padding so that the row number is the index: row 9 gives class 10.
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
  // Starting at 1 skips the padding, so class 0 finds no row.
  for (int r = 1; r <= kPurchaseRows; ++r)
    if (kRowClass[static_cast<std::size_t>(r)] == cls) return r;
  return 0;
}

// Two-cell ships take two picture cells each, so 14 of them exactly fill the 28 cells of a row.
int classLimit(int cls) { return game::isTwoCell(cls) ? 14 : 20; }

// Relies on BrBROD being the highest slot in use, as Finish leaves it; a unit in a higher slot
// would not be counted.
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

namespace {
int restrictionReport(const game::GameState& gs, int cls) {
  const int restriction = gs.scenario.Restriction;
  if (restriction == 1) return engine::kReportNoPurchases;
  if (restriction == 2 && game::isSubmarine(cls)) return engine::kReportNoSubs;
  if (restriction == 3 && game::isPlane(cls)) return engine::kReportNoPlanes;
  if (restriction == 4 && (game::isCarrier(cls) || game::isPlane(cls))) return engine::kReportNoCarriers;
  return 0;
}
}  // namespace

PurchaseOutcome PurchaseCheck(const game::GameState& gs, const PurchaseOrder& order, int cls, bool buy) {
  const int row = rowOfClass(cls);
  if (row == 0) return PurchaseOutcome::NothingToRemove;
  const game::UnitClass& c = game::ClassOf(cls);
  const int ordered = order.count[static_cast<std::size_t>(row)];
  if (buy && gs.PARE_JA - static_cast<std::int32_t>(c.Price) < 0) return PurchaseOutcome::OutOfResources;
  if (!buy) return ordered == 0 ? PurchaseOutcome::NothingToRemove : PurchaseOutcome::Removed;
  if (restrictionReport(gs, cls) != 0) return PurchaseOutcome::Restricted;
  if (game::isPlane(cls)) {
    if (!ownsPort(gs)) return PurchaseOutcome::NoPort;
    if (!freeLandNearPlayerPort(gs)) return PurchaseOutcome::NoFreeLand;
  }
  if (aliveOfClass(gs, cls) + ordered >= classLimit(cls)) return PurchaseOutcome::ClassLimit;
  // Units beyond slot 89 would not count as the player's anywhere else.
  if (alivePlayerSlots(gs) + order.total() >= kPlayerSlots) return PurchaseOutcome::FleetFull;
  return PurchaseOutcome::Bought;
}

void TellPurchaseRefusal(PurchaseOutcome why, const game::GameState& gs, const PurchaseNotices& notices, int cls) {
  auto report = [&](int code) {
    if (notices.report) notices.report(code);
  };
  auto message = [&](const std::string& text) {
    if (notices.messageBox) notices.messageBox(text);
  };
  switch (why) {
    case PurchaseOutcome::OutOfResources:
      report(engine::kReportOutOfResources);
      break;
    case PurchaseOutcome::Restricted:
      report(restrictionReport(gs, cls));
      break;
    case PurchaseOutcome::NoPort:
      report(engine::kReportNoPort);
      break;
    case PurchaseOutcome::NoFreeLand:
      report(engine::kReportNoFreeLand);
      break;
    case PurchaseOutcome::ClassLimit:
      message(kClassLimitMessage);
      break;
    case PurchaseOutcome::FleetFull:
      message(kFleetFullMessage);
      break;
    default:
      break;
  }
}

PurchaseOutcome Purchase(game::GameState& gs, PurchaseOrder& order, int cls, bool buy, const PurchaseNotices& notices) {
  const PurchaseOutcome outcome = PurchaseCheck(gs, order, cls, buy);
  if (outcome != PurchaseOutcome::Bought && outcome != PurchaseOutcome::Removed) {
    TellPurchaseRefusal(outcome, gs, notices, cls);
    return outcome;
  }
  const int row = rowOfClass(cls);
  const game::UnitClass& c = game::ClassOf(cls);
  int& ordered = order.count[static_cast<std::size_t>(row)];
  auto& cells = order.pictures[static_cast<std::size_t>(row)];
  if (!buy) {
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

bool AnyUnitToPlay(const game::GameState& gs) {
  for (int i = 1; i <= 50; ++i)
    if (gs.unit(game::kPlayerBase + i).ALIVE) return true;
  return false;
}

FinishResult Finish(game::GameState& gs, const PurchaseOrder& order, const std::function<void()>& planesOrdered) {
  FinishResult r;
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
  r.anyUnit = AnyUnitToPlay(gs);
  return r;
}

}  // namespace engine
