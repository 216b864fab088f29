#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/combat.h"
#include "engine/orders.h"
#include "engine/radar.h"
#include "engine/view.h"
#include "world.h"

using testing::ElementsAre;
using testing_world::World;

namespace {

// The right click in the fire phase.
bool fireAt(game::GameState& gs, int x, int y) {
  // True when the order is accepted; a refused click comes back as false, so tests can check both.
  return engine::apply(gs, {.kind = engine::OrderKind::Fire, .x = x, .y = y}).accepted();
}

using testing_world::P1, testing_world::P2, testing_world::P3, testing_world::E1, testing_world::E2;

// One field of every event of a kind, in order.
std::vector<int> values(const World& w, game::EventKind kind, int game::Event::*field = &game::Event::value) {
  std::vector<int> out;
  for (const auto& e : w.fe.named(kind)) out.push_back(e.*field);
  return out;
}

TEST(Combat, ThreeShotsFromTwoShootersSinkArmourThree) {
  World w;
  w.fe.enhancedLook = true;  // ENHANCED: the player's own hits are listed too
  w.put(E1, 2, 11, 10);      // light transporter, armour 3, price 25
  w.put(P1, 43, 10, 10);
  w.put(P2, 20, 12, 10);  // corvette: the plus pattern reaches (11, 10)
  const auto pp = w.gs.PARE_JA;
  w.act(P1, 10, 10);
  EXPECT_EQ(w.gs.unit(E1).OKLOP, 1);
  EXPECT_EQ(w.gs.unit(E1).VID, 1);
  EXPECT_EQ(w.gs.unit(E1).HITBY, 20);
  EXPECT_EQ(w.gs.unit(E1).AICOUNT, 100);
  EXPECT_EQ(w.gs.unit(P1).PALJBA, 0);
  EXPECT_THAT(values(w, game::EventKind::Sound), ElementsAre(143, 143));
  EXPECT_THAT(values(w, game::EventKind::ShotFrame), ElementsAre(0, 1, 2, 3, 4, 0, 1, 2, 3, 4));
  EXPECT_EQ(w.fe.firePrompts.size(), 2u);
  // The player's hits are reported as the enemy's are, newest on top.
  EXPECT_THAT(w.fe.messages, ElementsAre("TL TL201", "          -under artillery attack", "TL TL201",
                                         "          -under artillery attack", "New contact: TL TL201"));

  w.fe.clear();
  w.act(P2, 12, 10);
  EXPECT_EQ(w.gs.unit(E1).ALIVE, 0);
  EXPECT_EQ(w.gs.unit(E1).X, 0);
  EXPECT_EQ(w.at(11, 10), 20) << "the sea comes back with the sonar range on it";
  EXPECT_THAT(values(w, game::EventKind::Sound), ElementsAre(250));
  EXPECT_THAT(values(w, game::EventKind::ShotFrame), ElementsAre(4, 5, 6, 7, 8));
  EXPECT_EQ(w.gs.unit(P2).PALJBA, 1) << "no contact left, the last fire point is kept";
  EXPECT_EQ(w.fe.firePrompts.size(), 1u);
  ASSERT_EQ(w.gs.Losses.count, 1);
  EXPECT_EQ(w.gs.Losses.entries[1].cls, 2);
  EXPECT_EQ(w.gs.Losses.entries[1].side, 2);
  EXPECT_EQ(w.gs.PARE_JA, pp + 4) << "25 x 0.14 = 3.5, rounded to even";
  EXPECT_THAT(w.fe.messages, ElementsAre("CO CO2: 1 shot left, no target", "TL TL201     sank at 11-10"))
      << "what the player sinks is told, and the shot left unused";
  EXPECT_EQ(w.gs.G_MOD_IGRE, 1);
}

// CLASSIC lists only the enemy's attacks and the player's losses: the
// player's hits and what the player sinks get no line.
TEST(Combat, ClassicListsNoLineForThePlayersOwnHitsAndSinkings) {
  World w;
  w.put(E1, 2, 11, 10);
  w.put(P1, 43, 10, 10);
  w.put(P2, 20, 12, 10);
  w.act(P1, 10, 10);
  EXPECT_EQ(w.gs.unit(E1).OKLOP, 1);
  EXPECT_THAT(w.fe.messages, ElementsAre("New contact: TL TL201"));
  w.fe.clear();
  w.act(P2, 12, 10);
  EXPECT_EQ(w.gs.unit(E1).ALIVE, 0);
  EXPECT_TRUE(w.fe.messages.empty()) << "an enemy's loss gets no line";
}

// A player's port artillery destroyed: the rules say "sank" (only planes are
// "destroyed"); ENHANCED says "destroyed".
TEST(Combat, APlayersPortArtilleryLostReadsAsTheLookSays) {
  for (const bool enhanced : {false, true}) {
    World w;
    w.fe.enhancedLook = enhanced;
    w.put(E1, 56, 10, 10);  // heavy cruiser
    w.put(P1, 103, 11, 10);
    w.gs.unit(P1).IME.set("Fort");
    w.gs.unit(P1).OKLOP = 1;
    w.act(E1, 10, 10);
    ASSERT_EQ(w.gs.unit(P1).ALIVE, 0) << enhanced;
    ASSERT_FALSE(w.fe.messages.empty());
    const std::string& last = w.fe.messages.back();
    EXPECT_NE(last.find(enhanced ? "destroyed at 11-10" : "sank at 11-10"), std::string::npos) << last;
  }
}

TEST(Combat, EnemyWithFourFirePointsSinksTwoArmourTwoContacts) {
  World w;
  w.put(E1, 56, 10, 10);  // heavy cruiser, fire 4, diamond pattern
  w.put(P1, 43, 12, 10);
  w.put(P2, 43, 10, 12);
  w.gs.unit(P1).OKLOP = 2;
  w.gs.unit(P2).OKLOP = 2;
  w.act(E1, 10, 10);
  EXPECT_EQ(w.gs.unit(P1).ALIVE, 0);
  EXPECT_EQ(w.gs.unit(P2).ALIVE, 0);
  EXPECT_EQ(w.gs.unit(E1).PALJBA, 0);
  EXPECT_EQ(w.gs.AGONIC.count, 0);
  ASSERT_EQ(w.gs.Losses.count, 2);
  EXPECT_EQ(w.gs.Losses.entries[1].side, 1);
  // A cruiser's pause after a hit, 1560 after each sinking.
  EXPECT_THAT(values(w, game::EventKind::Pause), testing::IsSupersetOf({416, 1560}));
}

TEST(Combat, EnemyWithFourFirePointsLeavesArmourSixOnTwoAndHuntsIt) {
  World w;
  w.put(E1, 56, 10, 10);
  w.put(P1, 50, 11, 10, 4);  // light cruiser, armour 6, stern at (12, 10)
  w.act(E1, 10, 10);
  // All four points hit the one contact: 6 - 4 = 2.
  EXPECT_EQ(w.gs.unit(P1).OKLOP, 2);
  EXPECT_EQ(w.gs.unit(P1).HITBY, 20);
  EXPECT_EQ(w.gs.AGONIC.count, 1);
  EXPECT_EQ(w.gs.AGONIC.units[1], P1);
  // Hunted once only, even when shot at again.
  w.gs.unit(E1).PALJBA = 1;
  w.gs.unit(E1).ACTED = 0;
  w.act(E1, 10, 10);
  EXPECT_EQ(w.gs.AGONIC.count, 1);
}

struct PriorityCase {
  std::string what;
  // The class counts as the objective's only together with a port other than 0.
  int objectiveClass, objectivePort;
  bool majorPort;
  std::vector<int> order;  // expected firing order
};

class PriorityTest : public testing::TestWithParam<PriorityCase> {};

TEST_P(PriorityTest, EnemyFiresInPriorityOrder) {
  World w;
  const PriorityCase c = GetParam();
  w.put(E1, 63, 10, 10);  // battleship: pattern 3
  w.put(P1, 43, 11, 10);  // destroyer
  w.put(P2, 3, 9, 10);    // transporter
  w.put(P3, 43, 10, 12);  // destroyer
  w.gs.scenario.Objective1.Class = static_cast<std::uint8_t>(c.objectiveClass);
  w.gs.scenario.Objective1.Port = static_cast<std::uint8_t>(c.objectivePort);
  // The port lies under P3 at (10, 12). The unit must also hold the port's map code as its
  // background, since the ship itself covers the cell.
  if (c.majorPort) {
    w.gs.setPortCount(1);
    w.gs.ports[1] = {10, 12, 1, 1, 0, 1, 1};
    w.gs.unit(P3).POZADINA = game::kPlayerMajorPort;
  }
  // The contact list is written by hand in the order P1, P2, P3, without a scan, so ties depend on
  // nothing but this order.
  w.gs.AODSTREL.count = 3;
  w.gs.AODSTREL.units[1] = P1;
  w.gs.AODSTREL.units[2] = P2;
  w.gs.AODSTREL.units[3] = P3;
  EXPECT_EQ(engine::enemyTargetOrder(w.gs), c.order) << c.what;
}

// Plain targets go by class number: 43, 43, 3 gives P1, P3, P2, with the earlier first on a tie.
// The two special cases outrank that, and between them the tie goes the other way: P3 on the port
// comes before P2 of the objective's class because it is listed later.
INSTANTIATE_TEST_SUITE_P(
    Orders, PriorityTest,
    testing::Values(PriorityCase{"highest class first, ties to the earlier", 0, 0, false, {P1, P3, P2}},
                    PriorityCase{"escort class first", 3, 1, false, {P2, P1, P3}},
                    PriorityCase{"class without a port objective counts as plain", 3, 0, false, {P1, P3, P2}},
                    PriorityCase{"a ship on a major port first", 0, 0, true, {P3, P1, P2}},
                    PriorityCase{"of two at 200 the later one first", 3, 1, true, {P3, P2, P1}}));

TEST(Combat, EscortClassIsShotBeforeTheDestroyer) {
  World w;
  w.gs.scenario.Objective1.Type = 4;
  w.gs.scenario.Objective1.Class = 3;
  w.gs.scenario.Objective1.Port = 1;
  w.put(E1, 43, 10, 10);  // destroyer, fire 2
  w.put(P1, 43, 11, 10);
  w.put(P2, 3, 10, 11);
  w.act(E1, 10, 10);
  // Both shots go to the transporter although the destroyer has the higher class number, so the
  // destroyer keeps its full armour of 5.
  EXPECT_EQ(w.gs.unit(P2).OKLOP, 2);
  EXPECT_EQ(w.gs.unit(P1).OKLOP, 5);
  // Every contact still afloat is hunted, in firing order.
  EXPECT_EQ(w.gs.AGONIC.count, 2);
  EXPECT_EQ(w.gs.AGONIC.units[1], P2);
  EXPECT_EQ(w.gs.AGONIC.units[2], P1);
}

TEST(Combat, DestroyedPortArtilleryIsNoLoss) {
  World w;
  w.put(E1, 100, 11, 10);  // light port artillery, armour 3
  w.put(P1, 63, 10, 10);   // battleship, fire 4
  const auto pp = w.gs.PARE_JA;
  w.act(P1, 10, 10);
  EXPECT_EQ(w.gs.unit(E1).ALIVE, 0);
  // Port artillery stays off the loss list, unlike a sunk ship, but its price is still credited.
  EXPECT_EQ(w.gs.Losses.count, 0);
  EXPECT_EQ(w.gs.PARE_JA, pp + 4) << "the kill is still paid";
}

// A sunk computer ship lowers its group's ship count, in group 1 as in any
// other; the group is emptied when its last ship goes.
TEST(Combat, ASunkShipLowersItsGroupsCountInEveryGroup) {
  for (const int g : {1, 2, 20}) {
    World w;
    w.put(E1, 43, 11, 10);
    w.put(E2, 43, 15, 15);
    game::Group& grp = w.gs.groups[static_cast<std::size_t>(g)];
    grp.BrBRODOVA_U_GR = 2;
    grp.BRODOVI = {E1, E2, 0, 0};
    grp.ZONA_GRUPE = 5;
    grp.SEKTOR_GRUPE = 2;
    w.gs.BrGRUPA = static_cast<std::uint8_t>(g);
    w.gs.unit(E1).GRUPA = w.gs.unit(E2).GRUPA = static_cast<std::uint8_t>(g);
    engine::Destroy(w.gs, E1);
    EXPECT_EQ(grp.BrBRODOVA_U_GR, 1) << "group " << g;
    EXPECT_EQ(grp.ZONA_GRUPE, 5) << "group " << g;
    engine::Destroy(w.gs, E2);
    EXPECT_EQ(grp.BrBRODOVA_U_GR, 0) << "group " << g;
    EXPECT_EQ(grp.ZONA_GRUPE, 0) << "group " << g;
    EXPECT_EQ(grp.SEKTOR_GRUPE, 0) << "group " << g;
    EXPECT_THAT(grp.BRODOVI, ElementsAre(0, 0, 0, 0)) << "group " << g;
  }
}

TEST(Combat, TorpedoAttackReportLines) {
  World w;
  w.put(E1, 13, 10, 10);  // submarine, fire 3
  w.put(P1, 43, 11, 10);
  w.gs.unit(P1).IME.set("  Swift ");
  w.act(E1, 10, 10);
  EXPECT_EQ(w.gs.unit(P1).OKLOP, 2);
  EXPECT_EQ(w.gs.unit(P1).HITBY, 3);
  EXPECT_THAT(w.fe.messages, ElementsAre("DE Swift", "          -under torpedo attack"));
  EXPECT_THAT(values(w, game::EventKind::Pause),
              ElementsAre(60, 60, 60, 60, 60, 1080, 60, 60, 60, 60, 60, 1080, 60, 60, 60, 60, 60, 1080));
}

// ENHANCED names an enemy shooter in sight under the attack line and frames
// it; an unseen shooter stays unnamed, and CLASSIC writes the rules' two lines.
TEST(Combat, AnEnemyShooterInSightIsNamedWhenEnhanced) {
  struct Case {
    bool enhanced;
    int shooterSeen;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {false, 1, {"DE Swift", "          -under torpedo attack"}},
      {true, 0, {"DE Swift", "          -under torpedo attack"}},
      {true, 1, {"DE Swift", "          -under torpedo attack", "          hit by SU U201 from 10-10"}},
  };
  int checked = 0;
  for (const Case& c : cases) {
    World w;
    w.fe.enhancedLook = c.enhanced;
    w.put(E1, 13, 10, 10);
    w.gs.unit(E1).IME.set("U201");
    w.gs.unit(E1).VID = static_cast<std::uint8_t>(c.shooterSeen);
    w.put(P1, 43, 11, 10);
    w.gs.unit(P1).IME.set("Swift");
    w.act(E1, 10, 10);
    const bool seen = w.gs.unit(E1).VID == 1;
    if (seen != (c.shooterSeen == 1)) continue;  // the move itself may reveal it; only the named case matters
    EXPECT_EQ(w.fe.messages, c.lines) << c.enhanced << " " << c.shooterSeen;
    EXPECT_EQ(w.fe.count(game::EventKind::ShooterShown), c.lines.size() == 3 ? 1 : 0);
    ++checked;
  }
  EXPECT_EQ(checked, 3) << "every case kept its shooter's visibility";
}

// ENHANCED takes the view to an enemy shooter the player sees before its
// first shot: with the target when both fit in the view, else to the shooter
// (framed there) and then on to the target. An unseen shooter never gets the
// view, and CLASSIC keeps the rules' view on the target.
TEST(Combat, TheViewGoesToAnEnemyShooterInSightWhenEnhanced) {
  struct Case {
    const char* name;
    bool enhanced;
    int seen;
    int sx, sy;                // the shooter's cell; the target stands at 11-10
    bool bothInView;           // after the shot
    int framedAwayFromTarget;  // times it was framed with the view on the shooter alone
  };
  const std::vector<Case> cases = {
      {"near, ENHANCED", true, 1, 21, 12, true, 0},  {"far, ENHANCED", true, 1, 40, 30, false, 1},
      {"near, unseen", true, 0, 21, 12, false, 0},   {"far, unseen", true, 0, 40, 30, false, 0},
      {"near, CLASSIC", false, 1, 21, 12, false, 0}, {"far, CLASSIC", false, 1, 40, 30, false, 0},
  };
  for (const Case& c : cases) {
    World w(60, 60);
    w.fe.enhancedLook = c.enhanced;
    w.put(E1, 13, c.sx, c.sy);
    w.gs.unit(E1).VID = static_cast<std::uint8_t>(c.seen);
    w.gs.unit(E1).PALJBA = 1;
    w.put(P1, 43, 11, 10);
    w.gs.AODSTREL.count = 1;
    w.gs.AODSTREL.units[1] = P1;
    const int armour = w.gs.unit(P1).OKLOP;
    engine::FirePhase(w.gs, E1);
    EXPECT_EQ(w.gs.unit(P1).OKLOP, armour - 1) << c.name << ": the shot was fired";
    const game::ViewState& v = w.gs.view;
    EXPECT_TRUE(engine::inVisibleView(v, 11, 10)) << c.name << ": the target is in view for its explosion";
    EXPECT_EQ(engine::inVisibleView(v, c.sx, c.sy), c.bothInView) << c.name;
    int framedAway = 0;
    for (const auto& [originX, originY] : w.fe.shooterViews) {
      game::ViewState then = v;
      then.ViewOriginX = originX, then.ViewOriginY = originY;
      if (engine::inVisibleView(then, c.sx, c.sy) && !engine::inVisibleView(then, 11, 10)) ++framedAway;
    }
    EXPECT_EQ(framedAway, c.framedAwayFromTarget) << c.name;
    if (!c.seen) {
      EXPECT_EQ(w.fe.count(game::EventKind::ShooterShown), 0) << c.name;
      EXPECT_EQ(v.ViewOriginX, 0) << c.name << ": the view stays where the rules put it";
    }
  }
}

TEST(Combat, FirstShotSinksThePlayerUnit) {
  World w;
  w.put(E1, 13, 10, 10);
  w.put(P1, 43, 11, 10);
  w.gs.unit(P1).IME.set("Swift");
  w.gs.unit(P1).OKLOP = 1;
  w.act(E1, 10, 10);
  EXPECT_THAT(w.fe.messages, ElementsAre("DE Swift", "          -under torpedo attack", "DE Swift     sank at 11-10"));
  EXPECT_EQ(w.gs.unit(E1).PALJBA, 2) << "no contact left";
  EXPECT_EQ(w.fe.count(game::EventKind::UnitsToActStrip), 1);
}

TEST(Combat, PortArtilleryReportsItsOwnWord) {
  World w;
  w.put(E1, 103, 10, 10);  // port artillery, fire 3
  w.put(P1, 80, 11, 10);   // a fighter it cannot see
  w.put(P2, 43, 10, 11);
  w.gs.unit(P2).IME.set("Swift");
  w.act(E1, 10, 10);
  EXPECT_THAT(w.fe.messages, ElementsAre("DE Swift", "          -under port artillery attack"));
  EXPECT_EQ(w.gs.unit(P2).HITBYPORT, 4);
  EXPECT_EQ(w.gs.unit(P2).HITBY, 0);
  EXPECT_EQ(w.gs.unit(P2).OKLOP, 2);
  EXPECT_EQ(w.gs.unit(P1).OKLOP, 5);
  EXPECT_THAT(values(w, game::EventKind::Pause), testing::Contains(420));
}

TEST(Combat, EnemyAirStrikeDestroysAPlaneWithoutMoving) {
  World w;
  w.put(P1, 80, 5, 5);
  w.gs.unit(P1).OKLOP = 1;
  w.gs.unit(P1).IME.set("Hawk");
  w.put(E1, 81, 15, 15);  // long-range fighter, air search
  w.gs.unit(E1).VID = 1;
  w.gs.unit(E1).X3 = 5;
  w.gs.unit(E1).Y3 = 6;
  w.act(E1, 9, 9);
  EXPECT_EQ(w.gs.unit(E1).X, 15) << "the strike does not move the plane";
  EXPECT_EQ(w.gs.unit(E1).X2, 9) << "and keeps its order";
  EXPECT_EQ(w.gs.unit(E1).VID, 1);
  EXPECT_EQ(w.gs.unit(P1).ALIVE, 0);
  EXPECT_THAT(w.fe.messages, ElementsAre("FT Hawk", "          -under air attack", "FT Hawk     destroyed at 5-5"));
  const auto waits = values(w, game::EventKind::Pause);
  ASSERT_GE(waits.size(), 2u);
  EXPECT_EQ(waits[0], 200);
  EXPECT_EQ(waits[1], 900);
  EXPECT_EQ(waits.back(), 1560);
}

TEST(Combat, SubmarineCannotFireAtPortArtillery) {
  World w;
  w.put(P1, 13, 10, 10);
  w.put(E1, 100, 11, 10);
  w.put(E2, 43, 10, 11);
  // Visibility is set by hand because no scan runs here; both targets are visible, so the refusal
  // rests on the class alone.
  w.gs.unit(E1).VID = 1;
  w.gs.unit(E2).VID = 1;
  EXPECT_FALSE(engine::CanFire(w.gs, P1, E1));
  EXPECT_TRUE(engine::CanFire(w.gs, P1, E2));
  w.gs.GMARKobj = P1;
  w.gs.G_MOD_IGRE = 2;
  EXPECT_FALSE(fireAt(w.gs, 11, 10));
  // A refused shot leaves the fire phase open. The accepted one below leaves no further target in
  // reach, and the mode goes back to 1.
  EXPECT_EQ(w.gs.G_MOD_IGRE, 2);
  EXPECT_TRUE(fireAt(w.gs, 10, 11));
  EXPECT_EQ(w.gs.G_MOD_IGRE, 1);
  EXPECT_EQ(w.gs.unit(E2).OKLOP, 4);
  EXPECT_EQ(w.gs.unit(E2).HITBY, 3);
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Combat, RightClickNeedsAVisibleTargetInReachAndTheFireMode) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(E1, 43, 11, 10);
  w.put(E2, 43, 13, 10);
  w.gs.unit(E2).VID = 1;
  w.gs.GMARKobj = P1;
  // Target visible and in reach, but the wrong mode: each refusal in this test fails on a
  // different condition.
  w.gs.G_MOD_IGRE = 1;
  w.gs.unit(E1).VID = 1;
  EXPECT_FALSE(fireAt(w.gs, 11, 10)) << "no unit waits to fire";
  w.gs.G_MOD_IGRE = 2;
  EXPECT_FALSE(fireAt(w.gs, 13, 10)) << "outside the pattern";
  w.gs.unit(E1).VID = 0;
  EXPECT_FALSE(fireAt(w.gs, 11, 10)) << "hidden";
  EXPECT_FALSE(fireAt(w.gs, 12, 10)) << "empty sea";
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Combat, ShotAtTheSecondCellHitsTheShipAndTheSinkingClearsItsHalves) {
  World w;
  w.put(P1, 63, 10, 11);
  w.put(E1, 50, 13, 13, 1);  // cruiser: bow (13, 13), stern (12, 12)
  w.gs.unit(E1).GRUPA = 3;
  w.gs.groups[3].BrBRODOVA_U_GR = 1;
  w.gs.groups[3].BRODOVI[0] = E1;
  w.gs.groups[3].ZONA_GRUPE = 7;
  w.gs.unit(E1).OKLOP = 1;
  w.gs.unit(E1).VID = 1;
  w.gs.unit(E1 + 100).VID = 1;
  engine::PlaceHullHalves(w.gs, E1);
  w.gs.GMARKobj = P1;
  w.gs.G_MOD_IGRE = 2;
  EXPECT_FALSE(engine::CanFire(w.gs, P1, E1)) << "the bow lies outside the battleship's pattern";
  ASSERT_TRUE(fireAt(w.gs, 12, 12));
  EXPECT_EQ(w.gs.unit(E1).ALIVE, 0);
  EXPECT_EQ(w.gs.unit(E1 + 100).ALIVE, 0);
  EXPECT_EQ(w.at(12, 12), 0);
  EXPECT_EQ(w.at(13, 13), 0);
  EXPECT_EQ(w.gs.overlayCell(12, 13), 0);
  EXPECT_EQ(w.gs.overlayCell(13, 12), 0);
  EXPECT_EQ(w.terrain(12, 13), 0);
  EXPECT_EQ(w.gs.groups[3].BrBRODOVA_U_GR, 0);
  EXPECT_EQ(w.gs.groups[3].TIP_SEKTORA_GRUPE, 'H');
  EXPECT_EQ(w.gs.groups[3].ZONA_GRUPE, 0);
  EXPECT_EQ(w.gs.groups[3].BRODOVI[0], 0);
  EXPECT_THAT(values(w, game::EventKind::ShotFrame, &game::Event::x),
              ElementsAre(13, 12, 13, 12, 13, 12, 13, 12, 13, 12));
  EXPECT_THAT(game::checkInvariants(w.gs), testing::IsEmpty());
}

TEST(Combat, FirePhaseEndsWhenNoShotCanCome) {
  World w;
  w.put(P1, 43, 10, 10);
  w.put(E1, 43, 11, 10);
  w.fe.autoFire = false;
  w.act(P1, 10, 10);
  EXPECT_EQ(w.fe.firePrompts.size(), 1u);
  EXPECT_EQ(w.gs.G_MOD_IGRE, 1);
  EXPECT_EQ(w.gs.unit(E1).OKLOP, 5);
  EXPECT_THAT(values(w, game::EventKind::HQEnabled), ElementsAre(0, 1));
}

TEST(Combat, ScriptedClicksChooseTheTargets) {
  World w;
  w.put(P1, 63, 10, 10, 2);  // fire 4; heading south, stern at (10, 9), clear of E2
  w.put(E1, 43, 11, 10);
  w.put(E2, 43, 9, 10);
  w.fe.fireClicks = {{9, 10}, {5, 5}, {9, 10}, {11, 10}};
  w.act(P1, 10, 10);
  // The click on empty sea fired nothing and the next click was taken; the
  // fourth shot, without clicks left, goes to the first contact listed.
  EXPECT_EQ(w.gs.unit(E2).OKLOP, 2);
  EXPECT_EQ(w.gs.unit(E1).OKLOP, 4);
  EXPECT_EQ(w.fe.firePrompts.size(), 4u);
}

}  // namespace

namespace {
using testing_world::E1;
using testing_world::World;

// ENHANCED: a unit waiting for its target with no contact in the view gets
// the view moved to the contact; CLASSIC leaves the view where it was.
TEST(Combat, AContactOutOfViewIsBroughtIntoViewBeforeAimingWhenEnhanced) {
  for (const bool enhanced : {false, true}) {
    World w(40, 40);
    w.fe.enhancedLook = enhanced;
    w.put(E1, 2, 35, 33);
    w.gs.AODSTREL.count = 1;
    w.gs.AODSTREL.units[1] = E1;
    w.gs.view.ViewOriginX = 0;
    w.gs.view.ViewOriginY = 0;
    engine::AwaitFireTarget(w.gs);
    EXPECT_EQ(w.gs.G_MOD_IGRE, game::AwaitingFireTarget);
    const game::ViewState& v = w.gs.view;
    const bool inView = 35 > v.ViewOriginX && 35 <= v.ViewOriginX + v.ViewCells && 33 > v.ViewOriginY &&
                        33 <= v.ViewOriginY + v.ViewCells;
    EXPECT_EQ(inView, enhanced);
    if (!enhanced) EXPECT_EQ(v.ViewOriginX, 0);
  }
}

}  // namespace
