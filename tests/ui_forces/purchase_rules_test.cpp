// Buying and removing units, the refusals in their order, and FINISH.
#include <gtest/gtest.h>

#include <set>

#include "engine/turn_report.h"
#include "forces_fixture.h"

namespace {
using engine::PurchaseOutcome;
using forces_test::kLand;
using forces_test::Mission;

// Drives purchases, removals and FINISH through the Mission fixture and checks what each leaves
// behind: the outcome, the points in PARE_JA, the order count, the picture cells, and the report
// codes or message texts. A purchase is tested for points first, then against the scenario's
// restriction, then, for planes, for a player port with free land near it. Class and fleet limits
// answer with a message text instead of a report code. FINISH turns the collected order into
// living units in free slots and brings the counters up to date.
int price(int cls) { return game::ClassOf(cls).Price; }

// Row numbers run from 1 to 41 and map one to one onto class numbers. Row 0, row 42 and the
// unlisted class 100 give 0, which therefore stands for no class or no row.
TEST(PurchaseRows, EveryRowHoldsItsClassOnceInTheFixedOrder) {
  game::FillCatalogue();
  const std::vector<int> expected = {23, 26, 20, 30, 40, 43, 46, 48, 10, 13, 16, 18, 51, 50, 52, 54, 53, 56, 58, 90, 93,
                                     96, 60, 63, 66, 68, 80, 81, 82, 83, 84, 86, 87, 88, 71, 70, 72, 74, 73, 76, 78};
  std::set<int> seen;
  for (int r = 1; r <= engine::kPurchaseRows; ++r) {
    EXPECT_EQ(engine::RowClass(r), expected[static_cast<std::size_t>(r - 1)]) << "row " << r;
    EXPECT_EQ(engine::rowOfClass(engine::RowClass(r)), r);
    EXPECT_FALSE(game::ClassOf(engine::RowClass(r)).Name.str().empty()) << "row " << r;
    seen.insert(engine::RowClass(r));
  }
  EXPECT_EQ(seen.size(), 41u);
  EXPECT_EQ(engine::RowClass(0), 0);
  EXPECT_EQ(engine::RowClass(42), 0);
  EXPECT_EQ(engine::rowOfClass(100), 0);
}

TEST(Purchase, ExactlyEnoughPointsBuysAndLeavesZero) {
  Mission m;
  m.gs->PARE_JA = price(43);
  EXPECT_EQ(m.buy(43), engine::PurchaseOutcome::Bought);
  EXPECT_EQ(m.gs->PARE_JA, 0);
  EXPECT_EQ(m.ordered(43), 1);
  // A one-cell class puts its Picture times 8 into the cell; an empty cell reads -1.
  EXPECT_EQ(m.cell(43, 1), game::ClassOf(43).Picture * 8);
  EXPECT_TRUE(m.reports.empty());
  EXPECT_TRUE(m.messages.empty());
}

TEST(Purchase, OnePointShortIsOutOfResources) {
  Mission m;
  m.gs->PARE_JA = price(43) - 1;
  EXPECT_EQ(m.buy(43), engine::PurchaseOutcome::OutOfResources);
  EXPECT_EQ(m.reports, std::vector<int>{engine::kReportOutOfResources});
  EXPECT_EQ(m.gs->PARE_JA, price(43) - 1);
  EXPECT_EQ(m.ordered(43), 0);
  EXPECT_EQ(m.cell(43, 1), -1);
}

TEST(Purchase, OrderThenRemoveLeavesThePointsAndPicturesAsTheyWere) {
  Mission m;
  m.gs->PARE_JA = 1000;
  ASSERT_EQ(m.buy(60), engine::PurchaseOutcome::Bought);
  ASSERT_EQ(m.buy(43), engine::PurchaseOutcome::Bought);
  EXPECT_EQ(m.remove(60), engine::PurchaseOutcome::Removed);
  EXPECT_EQ(m.remove(43), engine::PurchaseOutcome::Removed);
  EXPECT_EQ(m.gs->PARE_JA, 1000);
  for (int k = 1; k <= engine::kOrderCells; ++k) {
    EXPECT_EQ(m.cell(60, k), -1);
    EXPECT_EQ(m.cell(43, k), -1);
  }
  EXPECT_EQ(m.order.total(), 0);
  // Nothing left to take back: nothing happens, no notice.
  EXPECT_EQ(m.remove(43), engine::PurchaseOutcome::NothingToRemove);
  EXPECT_EQ(m.gs->PARE_JA, 1000);
  EXPECT_TRUE(m.reports.empty());
}

// The balance is 0 when the unit goes back, so a removal that ran the points test of a purchase
// would be refused here.
TEST(Purchase, RemovingNeedsNoPoints) {
  Mission m;
  m.gs->PARE_JA = price(43);
  ASSERT_EQ(m.buy(43), engine::PurchaseOutcome::Bought);
  ASSERT_EQ(m.gs->PARE_JA, 0);
  EXPECT_EQ(m.remove(43), engine::PurchaseOutcome::Removed);
  EXPECT_EQ(m.gs->PARE_JA, price(43));
}

TEST(Purchase, TwoCellShipsUseTwoPictureCellsEach) {
  Mission m;
  m.gs->PARE_JA = 100000;
  const int pic = game::ClassOf(60).Picture;
  for (int k = 1; k <= 11; ++k) ASSERT_EQ(m.buy(60), engine::PurchaseOutcome::Bought);
  for (int k = 1; k <= 11; ++k) {
    // Purchase k takes cells 2k-1 and 2k: the eleventh takes 21 and 22. The odd cell holds the
    // picture after the class's own, the even cell the class's own picture.
    EXPECT_EQ(m.cell(60, 2 * k - 1), (pic + 1) * 8) << k;
    EXPECT_EQ(m.cell(60, 2 * k), pic * 8) << k;
  }
  EXPECT_EQ(m.remove(60), engine::PurchaseOutcome::Removed);
  EXPECT_EQ(m.cell(60, 21), -1);
  EXPECT_EQ(m.cell(60, 22), -1);
  EXPECT_EQ(m.cell(60, 20), pic * 8);
}

// The limit for class 60 is 14, counting living units and orders together: 13 living and 1 ordered
// fill it, and the next try costs nothing and leaves the order at 1.
TEST(Purchase, ThirteenBattleshipsAllowOneMoreAndNoMore) {
  Mission m;
  m.gs->PARE_JA = 100000;
  m.fill(1, 13, 60);
  EXPECT_EQ(m.buy(60), engine::PurchaseOutcome::Bought);
  const int left = m.gs->PARE_JA;
  EXPECT_EQ(m.buy(60), engine::PurchaseOutcome::ClassLimit);
  EXPECT_EQ(m.messages, std::vector<std::string>{"YOU CANT HAVE MORE UNITS OF THIS TYPE."});
  EXPECT_EQ(m.gs->PARE_JA, left);
  EXPECT_EQ(m.ordered(60), 1);
}

TEST(Purchase, FourteenBattleshipsRefuseAtOnceButOtherClassesGoOn) {
  Mission m;
  m.gs->PARE_JA = 100000;
  m.fill(1, 14, 60);
  EXPECT_EQ(m.buy(60), engine::PurchaseOutcome::ClassLimit);
  EXPECT_EQ(m.buy(63), engine::PurchaseOutcome::Bought);
}

TEST(Purchase, OneCellClassesStopAtTwentyCountingOrders) {
  Mission m;
  m.gs->PARE_JA = 100000;
  m.fill(1, 15, 43);
  m.alive(16, 43);
  m.gs->unit(60016).ALIVE = 0;  // a lost destroyer does not count
  // Fifteen living units and five orders make 20. If the lost unit in slot 16 counted, the fifth
  // purchase would already be refused.
  for (int k = 0; k < 5; ++k) ASSERT_EQ(m.buy(43), engine::PurchaseOutcome::Bought) << k;
  EXPECT_EQ(m.buy(43), engine::PurchaseOutcome::ClassLimit);
  EXPECT_EQ(m.ordered(43), 5);
}

struct RestrictionCase {
  int restriction;
  int cls;
  engine::PurchaseOutcome outcome;
  int code;  // 0: no report
};

class Restrictions : public ::testing::TestWithParam<RestrictionCase> {};

TEST_P(Restrictions, RefuseWithTheirCodeOrLetThePurchaseThrough) {
  const RestrictionCase c = GetParam();
  Mission m;
  m.gs->PARE_JA = 1000;
  // Free land next to the port at (10, 10), so that a refused plane can be put down to the
  // restriction and the unrestricted class 80 gets through.
  m.gs->cell(11, 11) = kLand;
  m.gs->scenario.Restriction = static_cast<std::uint8_t>(c.restriction);
  EXPECT_EQ(m.buy(c.cls), c.outcome);
  if (c.code) {
    EXPECT_EQ(m.reports, std::vector<int>{c.code});
    EXPECT_EQ(m.gs->PARE_JA, 1000);
    EXPECT_EQ(m.ordered(c.cls), 0);
  } else {
    EXPECT_TRUE(m.reports.empty());
  }
}

// Restriction 1 refuses both classes tried, 2 refuses 10 and 18 but not 43, 3 refuses 80 but not
// 70, 4 refuses 70 and 88 but not 10, and 0 lets 80 through. Class 88 sits in the eighties like
// 80, yet falls under the carriers' code.
INSTANTIATE_TEST_SUITE_P(
    ByKind, Restrictions,
    ::testing::Values(RestrictionCase{1, 43, engine::PurchaseOutcome::Restricted, engine::kReportNoPurchases},
                      RestrictionCase{1, 90, engine::PurchaseOutcome::Restricted, engine::kReportNoPurchases},
                      RestrictionCase{2, 10, engine::PurchaseOutcome::Restricted, engine::kReportNoSubs},
                      RestrictionCase{2, 18, engine::PurchaseOutcome::Restricted, engine::kReportNoSubs},
                      RestrictionCase{2, 43, engine::PurchaseOutcome::Bought, 0},
                      RestrictionCase{3, 80, engine::PurchaseOutcome::Restricted, engine::kReportNoPlanes},
                      RestrictionCase{3, 70, engine::PurchaseOutcome::Bought, 0},
                      RestrictionCase{4, 70, engine::PurchaseOutcome::Restricted, engine::kReportNoCarriers},
                      RestrictionCase{4, 88, engine::PurchaseOutcome::Restricted, engine::kReportNoCarriers},
                      RestrictionCase{4, 10, engine::PurchaseOutcome::Bought, 0},
                      RestrictionCase{0, 80, engine::PurchaseOutcome::Bought, 0}));

// Both tests would fail here; the single report shows that the points come first and that a
// refusal ends the checks.
TEST(Purchase, PointsAreCheckedBeforeTheRestriction) {
  Mission m;
  m.gs->PARE_JA = 0;
  m.gs->scenario.Restriction = 1;
  EXPECT_EQ(m.buy(43), engine::PurchaseOutcome::OutOfResources);
  EXPECT_EQ(m.reports, std::vector<int>{engine::kReportOutOfResources});
}

TEST(Purchase, PlanesNeedAPlayerPort) {
  Mission m;
  m.gs->PARE_JA = 1000;
  m.gs->cell(11, 11) = kLand;
  m.gs->ports[1].Owner = game::ComputerSide;
  EXPECT_EQ(m.buy(80), engine::PurchaseOutcome::NoPort);
  EXPECT_EQ(m.reports, std::vector<int>{engine::kReportNoPort});
  EXPECT_EQ(m.gs->PARE_JA, 1000);
}

TEST(Purchase, PlanesNeedFreeLandWithinThreeCellsOfAPlayerPort) {
  Mission m;
  m.gs->PARE_JA = 1000;
  // Land only four cells away: refused with the free land warning.
  m.gs->cell(14, 10) = kLand;
  m.gs->cell(10, 6) = kLand;
  EXPECT_EQ(m.buy(80), engine::PurchaseOutcome::NoFreeLand);
  EXPECT_EQ(m.reports, std::vector<int>{engine::kReportNoFreeLand});
  // Land three cells away with a unit on it is not free either.
  m.gs->cell(13, 13) = 60050;
  EXPECT_EQ(m.buy(80), engine::PurchaseOutcome::NoFreeLand);
  // Free land three cells away is enough.
  m.gs->cell(7, 13) = kLand;
  // Reports pile up over the two refusals and must be cleared before the empty list can prove
  // anything. The new cell (7, 13) is three off the port on both axes, so a diagonal counts as
  // three, not as six.
  m.reports.clear();
  EXPECT_EQ(m.buy(80), engine::PurchaseOutcome::Bought);
  EXPECT_TRUE(m.reports.empty());
}

TEST(Purchase, ARestrictionComesBeforeThePortTest) {
  Mission m;
  m.gs->PARE_JA = 1000;
  m.gs->scenario.Restriction = 3;
  m.gs->setPortCount(0);
  EXPECT_EQ(m.buy(80), engine::PurchaseOutcome::Restricted);
  EXPECT_EQ(m.reports, std::vector<int>{engine::kReportNoPlanes});
}

TEST(Purchase, AFullFleetRefusesWithAClearMessage) {
  Mission m;
  m.gs->PARE_JA = 100000;
  for (int i = 0; i < 5; ++i) m.fill(1 + 17 * i, 17, 41 + i);  // 85 units, no class near its limit
  // Slots 86 and 87 bring the fleet to 87; two orders make 89, and the third purchase is refused
  // for lack of room. Class 26 has no unit yet, so its class limit cannot be what answers.
  m.fill(86, 2, 20);
  ASSERT_EQ(m.buy(43), engine::PurchaseOutcome::Bought);
  ASSERT_EQ(m.buy(23), engine::PurchaseOutcome::Bought);  // 89 places taken with the orders
  const int left = m.gs->PARE_JA;
  EXPECT_EQ(m.buy(26), engine::PurchaseOutcome::FleetFull);
  EXPECT_EQ(m.messages, std::vector<std::string>{engine::kFleetFullMessage});
  EXPECT_EQ(m.gs->PARE_JA, left);
}

TEST(Finish, CreatesUnitsInTheFirstFreeSlotsAndCountsShipsAndPlanes) {
  Mission m;
  m.gs->PARE_JA = 10000;
  m.gs->cell(11, 11) = kLand;
  m.alive(1, 43);
  m.alive(3, 43);
  m.alive(5, 80);
  m.gs->unit(60003).ALIVE = 0;  // slot 3 lost: free again
  // Bought in the order 60, 80, 81, 43, but created in row order, so class 43 gets the first free
  // slot.
  ASSERT_EQ(m.buy(60), engine::PurchaseOutcome::Bought);
  ASSERT_EQ(m.buy(80), engine::PurchaseOutcome::Bought);
  ASSERT_EQ(m.buy(81), engine::PurchaseOutcome::Bought);
  ASSERT_EQ(m.buy(43), engine::PurchaseOutcome::Bought);
  int planeRows = 0;
  const engine::FinishResult r = engine::Finish(*m.gs, m.order, [&] { ++planeRows; });
  EXPECT_EQ(r.created, 4);
  EXPECT_TRUE(r.planes);
  EXPECT_TRUE(r.anyUnit);
  EXPECT_EQ(planeRows, 2);
  // Row order: destroyer (row 6), battleship (23), the planes (27, 28).
  EXPECT_EQ(m.gs->unit(60002).TIP, 43);
  EXPECT_EQ(m.gs->unit(60003).TIP, 60);
  EXPECT_EQ(m.gs->unit(60004).TIP, 80);
  EXPECT_EQ(m.gs->unit(60006).TIP, 81);
  for (int n : {60002, 60003, 60004, 60006}) EXPECT_TRUE(m.gs->unit(n).ALIVE) << n;
  EXPECT_NE(m.gs->unit(60003).X, 0);  // the ship entered the map
  EXPECT_EQ(m.gs->unit(60004).X, 0);  // planes wait off the map
  // BrBROD takes in the planes: slots 1 to 6 now all hold living units, three ships and three
  // planes. BrAVION holds the planes alone, the one already in slot 5 included.
  EXPECT_EQ(m.gs->BrBROD, 6);
  EXPECT_EQ(m.gs->BrAVION, 3);
  EXPECT_FALSE(m.gs->unit(60002).IME.str().empty());
}

TEST(Finish, WithoutAnyUnitTheScreenMustStay) {
  Mission m;
  m.gs->BrBROD = 7;
  // An empty order has no plane rows, so no callback is given. A false anyUnit tells the caller
  // that nothing was bought.
  const engine::FinishResult r = engine::Finish(*m.gs, m.order, {});
  EXPECT_FALSE(r.anyUnit);
  EXPECT_EQ(r.created, 0);
  EXPECT_EQ(m.gs->BrBROD, 7);  // nothing ordered: the counters stay
}

}  // namespace
