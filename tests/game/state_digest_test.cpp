#include "game/state_digest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/game_state.h"

using namespace game;

namespace {

// Must build the same state at each call, since the tests compare one call's digest with
// another's.
std::unique_ptr<GameState> littleGame() {
  auto gs = std::make_unique<GameState>();
  gs->GVREME = 3;
  gs->BrBROD = 1;
  UnitRecord& u = gs->unit(60001);
  u.ALIVE = 1;
  u.X = 5;
  u.Y = 6;
  u.TIP = 43;
  u.POZADINA = 3900;
  // The cell at the unit's own X and Y holds its number, so the map and the unit record agree.
  gs->cell(5, 6) = 60001;
  return gs;
}

}  // namespace

// The value follows from the fields and their byte order alone, so it is the
// same with every compiler and on every machine.
TEST(StateDigest, FreshStateHasAFixedValue) {
  EXPECT_EQ(StateDigestText(*std::make_unique<GameState>()), "21c31d3c67e9b091");
  // The text has sixteen digits, with the leading zero kept.
  EXPECT_EQ(digestText(0x0123456789abcdefULL), "0123456789abcdef");
}

TEST(StateDigest, EveryPartOfTheGameChangesIt) {
  const std::uint64_t base = StateDigest(*littleGame());
  // A change must set a value littleGame does not already have: the turn goes from 3 to 4. Setting
  // 3 again would leave the digest at base and fail the test.
  const std::pair<const char*, std::function<void(GameState&)>> changes[] = {
      {"turn", [](GameState& g) { g.GVREME = 4; }},
      {"production points", [](GameState& g) { g.PARE_JA = 1; }},
      {"unit armour", [](GameState& g) { g.unit(60001).OKLOP = 2; }},
      {"computer unit", [](GameState& g) { g.unit(60201).STANJE = ToZone; }},
      {"terrain", [](GameState& g) { g.cell(9, 9) = 3901; }},
      {"overlay", [](GameState& g) { g.overlayCell(9, 9) = 1; }},
      {"port owner", [](GameState& g) { g.ports[3].Owner = ComputerSide; }},
      {"zone", [](GameState& g) { g.zones[2].Sectors[4].lanes[1].EKS1X = 7; }},
      {"group", [](GameState& g) { g.groups[5].T = 2; }},
      {"losses", [](GameState& g) { g.Losses.count = 1; }},
      {"last seen", [](GameState& g) { g.LastSeen.slots[2].tile = 9; }},
      {"campaign", [](GameState& g) { g.campaign.CampaignScore = 1; }},
      {"objective", [](GameState& g) { g.scenario.Objective1.Victory = 8; }},
      {"result", [](GameState& g) { g.MissionResult = Victory; }},
  };
  for (const auto& [what, change] : changes) {
    auto gs = littleGame();
    change(*gs);
    EXPECT_NE(StateDigest(*gs), base) << what;
  }
}

TEST(StateDigest, WhatOnlyShapesTheScreenLeavesItAlone) {
  const std::uint64_t base = StateDigest(*littleGame());
  const std::pair<const char*, std::function<void(GameState&)>> changes[] = {
      {"view",
       [](GameState& g) {
         g.view.ViewOriginX = 20;
         g.view.kind = ViewKind::Strategic;
       }},
      {"selected unit",
       [](GameState& g) {
         g.GMARKobj = 60001;
         g.unit(60001).SELECTED = 1;
       }},
      {"order mode",
       [](GameState& g) {
         g.G_MOD_IGRE = 2;
         g.G_MOD_GRUPNI = 1;
       }},
      {"scan contacts",
       [](GameState& g) {
         g.AODSTREL.count = 1;
         g.AODSTREL.units[1] = 60201;
       }},
      {"random generator", [](GameState& g) { g.rng.seed(99); }},
  };
  for (const auto& [what, change] : changes) {
    auto gs = littleGame();
    change(*gs);
    EXPECT_EQ(StateDigest(*gs), base) << what;
  }
}

// Wide fields count with all their bits: values alike in their low 16 bits
// give different digests.
TEST(StateDigest, ValuesThatDifferOnlyAboveBitSixteenDiffer) {
  const std::pair<const char*, std::function<void(GameState&, bool)>> fields[] = {
      {"production points -1 against 65535", [](GameState& g, bool hi) { g.PARE_JA = hi ? -1 : 65535; }},
      {"production points 70000 against 4464", [](GameState& g, bool hi) { g.PARE_JA = hi ? 70000 : 70000 - 65536; }},
      {"group clock", [](GameState& g, bool hi) { g.groups[1].T = hi ? 65536 + 3 : 3; }},
      {"lane end", [](GameState& g, bool hi) { g.zones[5].Sectors[1].lanes[0].EKS0X = hi ? 65536 + 4 : 4; }},
      {"map width", [](GameState& g, bool hi) { g.MapW = hi ? 65536 + 30 : 30; }},
  };
  for (const auto& [what, set] : fields) {
    auto low = littleGame();
    auto high = littleGame();
    set(*low, false);
    set(*high, true);
    EXPECT_NE(StateDigest(*low), StateDigest(*high)) << what;
  }
}
