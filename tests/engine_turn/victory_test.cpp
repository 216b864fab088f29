#include <gtest/gtest.h>

#include "engine/victory.h"
#include "game/scenario.h"
#include "turn_fixture.h"

namespace {

using turn_test::Mission;

// Adds one living unit per side to the empty map. Without them a check could end the mission for
// lack of player units, or count a destroy-all objective as met. The three levels are turns or
// amounts, depending on the type.
struct ObjectiveMission : Mission {
  ObjectiveMission(int type, int major, int victory, int minor) {
    game::Objective& o = gs.scenario.Objective1;
    o.Type = static_cast<std::uint8_t>(type);
    o.Major = static_cast<std::uint8_t>(major);
    o.Victory = static_cast<std::uint8_t>(victory);
    o.Minor = static_cast<std::uint8_t>(minor);
    place(60001, 43, 5, 5);
    place(60201, 43, 15, 15);
  }
};

struct TurnCase {
  int turn;
  bool over;
  int result;
};

// Conquer all enemy major ports with 10 / 14 / 20: the turn of the last
// capture decides the level.
class ConquerPorts : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ConquerPorts, LastCaptureRatesByTurn) {
  ObjectiveMission m(1, 10, 14, 20);
  m.addPort(3, 3, 1, 1);  // an own major port does not count
  // Owner 2 and kind 1 make this the one port still to take, so the first check must leave the
  // mission open.
  const int enemyPort = m.addPort(20, 20, 2, 1);
  m.gs.GVREME = static_cast<std::uint16_t>(GetParam().turn);
  engine::MissionCheck(m.gs);
  EXPECT_FALSE(m.gs.MissionOver) << "an enemy major port is left";

  // The capture is only a change of owner; the second check then finds no major port left in enemy
  // hands.
  m.gs.ports[static_cast<std::size_t>(enemyPort)].Owner = 1;
  engine::MissionCheck(m.gs);
  EXPECT_EQ(m.gs.MissionOver, GetParam().over);
  EXPECT_EQ(m.gs.MissionResult, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Levels, ConquerPorts,
                         ::testing::Values(TurnCase{9, true, 3}, TurnCase{10, true, 3}, TurnCase{12, true, 2},
                                           TurnCase{14, true, 2}, TurnCase{15, true, 1}, TurnCase{20, true, 1}));

// Level by turn with Major 10, Victory 14, Minor 20: each threshold turn
// itself still earns its level, the turn after it the next lower one.
TEST(Victory, LevelByTurnOnEachThresholdTurn) {
  struct Case {
    int turn, result;
  };
  for (const Case c : {Case{10, game::MajorVictory}, Case{11, game::Victory}, Case{14, game::Victory},
                       Case{15, game::MinorVictory}, Case{20, game::MinorVictory}, Case{21, game::Defeat}}) {
    ObjectiveMission m(1, 10, 14, 20);
    m.gs.MissionResult = game::Defeat;
    engine::LevelByTurn(m.gs, c.turn);
    EXPECT_TRUE(m.gs.MissionOver) << c.turn;
    EXPECT_EQ(m.gs.MissionResult, c.result) << c.turn;
  }
}

// The same at every difficulty, on the thresholds the difficulty gives
// (10 / 14 / 20 read as 12 / 16 / 22 by a CADET, 9 / 12 / 18 by an ADMIRAL):
// the last enemy major port taken in the Victory turn itself is a VICTORY.
TEST(Victory, ConquestInTheVictoryTurnAtEachDifficulty) {
  struct Case {
    int level, victoryTurn;
  };
  for (const Case c : {Case{game::CADET, 16}, Case{game::CAPTAIN, 14}, Case{game::ADMIRAL, 12}}) {
    for (const int late : {0, 1}) {
      ObjectiveMission m(1, 10, 14, 20);
      game::adjustObjectiveForDifficulty(m.gs.scenario.Objective1, c.level);
      ASSERT_EQ(m.gs.scenario.Objective1.Victory, c.victoryTurn) << c.level;
      m.addPort(20, 20, 1, 1);  // the last enemy major port, already taken
      m.gs.GVREME = static_cast<std::uint16_t>(c.victoryTurn + late);
      engine::MissionCheck(m.gs);
      EXPECT_TRUE(m.gs.MissionOver) << c.level;
      EXPECT_EQ(m.gs.MissionResult, late ? game::MinorVictory : game::Victory) << c.level << " late " << late;
    }
  }
}

TEST(Victory, ConquestTooLateIsDefeatAtTheEndOfTurnMinor) {
  ObjectiveMission m(1, 10, 14, 20);
  m.addPort(20, 20, 2, 1);
  // A result left over from before shows that the check writes the defeat itself.
  m.gs.MissionResult = 2;
  m.gs.GVREME = 19;
  engine::EndOfTurnCheck(m.gs);
  EXPECT_FALSE(m.gs.MissionOver);
  // Turn 20 is the limit for a minor victory. With the port still in enemy hands after it, no
  // level can be reached, while at turn 19 one still could.
  m.gs.GVREME = 20;
  engine::EndOfTurnCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::Defeat);
}

struct PortsCase {
  int ownMajorPorts;
  int result;
};
class DefendPorts : public ::testing::TestWithParam<PortsCase> {};

TEST_P(DefendPorts, RatedByOwnMajorPortsAtTheLastTurn) {
  ObjectiveMission m(2, 5, 4, 3);
  m.gs.scenario.Objective1.Turns = 22;
  // Five major ports in a row at x = 2, 5, 8, 11 and 14. The first ownMajorPorts of them belong to
  // the player, the rest to the enemy.
  for (int i = 0; i < 5; ++i) m.addPort(2 + 3 * i, 2, i < GetParam().ownMajorPorts ? 1 : 2, 1);
  // If this port counted, a case with 4 major ports would reach the 5 needed for a major victory.
  m.addPort(20, 2, 1, 2);  // a plain port is no major port
  m.gs.unit(60201).ACTED = 1;
  m.gs.GVREME = 21;
  engine::EndOfTurnCheck(m.gs);
  EXPECT_FALSE(m.gs.MissionOver);
  m.gs.GVREME = 22;
  engine::EndOfTurnCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, GetParam().result);
}

// Against the levels 5, 4 and 3, each port fewer costs one step, and 2 ports are below the lowest.
INSTANTIATE_TEST_SUITE_P(Counts, DefendPorts,
                         ::testing::Values(PortsCase{5, 3}, PortsCase{4, 2}, PortsCase{3, 1}, PortsCase{2, 0}));

TEST(Victory, DefendPortsEndsAtItsLastTurnWhateverTheEnemyUnitsDid) {
  struct Case {
    int cls, state;
    bool onMap;
  };
  // Enemy units that have not acted by the end of the turn. None of them may hold back the end of
  // the mission at turn 22.
  const Case cases[] = {
      {43, game::None, true},    // waits in its entry zone; only a hunt would move it
      {43, game::Hold, true},    // put on hold after its turn in the phase had passed
      {43, game::Patrol, true},  // passed over by the phase
      {80, game::None, false},   // a plane that found no base
  };
  for (const Case& c : cases) {
    ObjectiveMission m(2, 5, 4, 3);
    m.gs.scenario.Objective1.Turns = 22;
    for (int i = 0; i < 3; ++i) m.addPort(2 + 3 * i, 2, 1, 1);
    game::UnitRecord& u = m.gs.unit(60201);  // placed at (15, 15) by the fixture
    if (!c.onMap) {
      // Takes the unit off the map by hand and not with kill(), because it has to stay alive
      // without a position.
      m.gs.cell(u.X, u.Y) = u.POZADINA;
      u.X = u.Y = 0;
    }
    u.TIP = static_cast<std::uint8_t>(c.cls);
    u.STANJE = static_cast<std::uint8_t>(c.state);
    u.ACTED = 0;
    m.gs.GVREME = 21;
    engine::EndOfTurnCheck(m.gs);
    EXPECT_FALSE(m.gs.MissionOver) << c.cls << " state " << c.state;
    m.gs.GVREME = 22;
    engine::EndOfTurnCheck(m.gs);
    EXPECT_TRUE(m.gs.MissionOver) << c.cls << " state " << c.state;
    EXPECT_EQ(m.gs.MissionResult, game::MinorVictory) << "three own major ports";
    // The mission check never rates this objective.
    m.gs.MissionResult = 0;
    // MissionOver is still set from the end-of-turn check, so this also shows that MissionCheck
    // clears the flag when it finds no reason to end.
    engine::MissionCheck(m.gs);
    EXPECT_FALSE(m.gs.MissionOver);
  }
}

TEST(Victory, EliminateCountsEnemyLossesOfTheClass) {
  ObjectiveMission m(3, 14, 18, 24);
  m.gs.scenario.Objective1.Class = 73;
  m.gs.scenario.Objective1.Count = 4;
  // Turn 15 is past the 14 for a major victory but within 18, so the fourth carrier earns a
  // victory.
  m.gs.GVREME = 15;
  // One short of the four required, so a wrongly counted loss from the next two lines would end
  // the mission too early.
  for (int i = 0; i < 3; ++i) m.addLoss(73, 2);
  m.addLoss(73, 1);  // the player's own carrier does not count
  m.addLoss(70, 2);  // nor another class
  engine::MissionCheck(m.gs);
  EXPECT_FALSE(m.gs.MissionOver);
  m.addLoss(73, 2);
  engine::MissionCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::Victory);

  ObjectiveMission late(3, 14, 18, 24);
  // No carrier is sunk when turn 24, the last for a minor victory, ends, so the result is defeat.
  late.gs.GVREME = 24;
  late.gs.scenario.Objective1.Class = 73;
  late.gs.scenario.Objective1.Count = 4;
  engine::EndOfTurnCheck(late.gs);
  EXPECT_TRUE(late.gs.MissionOver);
  EXPECT_EQ(late.gs.MissionResult, game::Defeat);
}

struct EscortCase {
  int escorted;
  int result;
};
class Escort : public ::testing::TestWithParam<EscortCase> {};

// The last convoy ship sunk in the enemy phase: the end-of-turn check rates
// the ships that arrived.
TEST_P(Escort, LastConvoyShipSunkRatesByEscorted) {
  ObjectiveMission m(4, 10, 8, 6);
  game::Objective& o = m.gs.scenario.Objective1;
  o.Class = 3;
  o.Turns = 26;
  o.Escorted = static_cast<std::uint8_t>(GetParam().escorted);
  // Class 3 is the convoy's class here. While this ship is afloat more may still arrive, so the
  // first check leaves the mission open even where the ships already escorted are enough for a
  // level.
  m.place(60002, 3, 8, 8);
  // Turn 12 is far from the limit of 26, so only the loss of the ship can end the mission.
  m.gs.GVREME = 12;
  engine::EndOfTurnCheck(m.gs);
  EXPECT_FALSE(m.gs.MissionOver);
  m.kill(60002);
  engine::EndOfTurnCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, GetParam().result);
}

// The levels are 10, 8 and 6, and the highest one reached counts: 7 gives only a minor victory and
// 5 a defeat.
INSTANTIATE_TEST_SUITE_P(Counts, Escort,
                         ::testing::Values(EscortCase{7, 1}, EscortCase{5, 0}, EscortCase{8, 2}, EscortCase{10, 3}));

TEST(Victory, EscortRatesAtOnceWhenTheLastConvoyShipArrives) {
  ObjectiveMission m(4, 10, 8, 6);
  game::Objective& o = m.gs.scenario.Objective1;
  o.Class = 3;
  o.Turns = 26;
  // The fixture's own unit 60001 is of class 43, so no class 3 ship remains. MissionCheck then
  // rates at once, without waiting for the end of the turn.
  o.Escorted = 8;  // the arrival took the ship off the map
  m.gs.GVREME = 9;
  engine::MissionCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::Victory);
}

TEST(Victory, EscortInTheLastTurnRatesOnceEveryPlayerUnitActed) {
  ObjectiveMission m(4, 10, 8, 6);
  game::Objective& o = m.gs.scenario.Objective1;
  o.Class = 3;
  o.Turns = 26;
  o.Escorted = 6;
  m.place(60002, 3, 8, 8);
  // The convoy ship is still afloat, so only the limit can end the mission here. In that last turn
  // MissionCheck waits until both player units have acted, since a ship could still arrive.
  m.gs.GVREME = 26;
  m.gs.unit(60002).ACTED = 1;
  engine::MissionCheck(m.gs);
  EXPECT_FALSE(m.gs.MissionOver) << "unit 60001 still has to act";
  m.gs.unit(60001).ACTED = 1;
  engine::MissionCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::MinorVictory);
}

TEST(Victory, DestroyAllCountsPortArtilleryToo) {
  ObjectiveMission m(5, 2, 40, 50);
  // Killing the fixture's enemy unit leaves this class 100 unit as the last one, and it alone must
  // keep the mission open.
  m.place(60202, 100, 20, 20);
  m.kill(60201);
  // For this type the levels are turn limits again: 35 is past 2 but within 40, hence a victory.
  m.gs.GVREME = 35;
  engine::MissionCheck(m.gs);
  EXPECT_FALSE(m.gs.MissionOver) << "port artillery still stands";
  m.kill(60202);
  engine::MissionCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::Victory);
}

TEST(Victory, DestroyAllAtItsLastTurn) {
  ObjectiveMission m(5, 2, 40, 50);
  // Turn 50 is the last for a minor victory and an enemy unit is still alive, so the end-of-turn
  // check gives a defeat.
  m.gs.GVREME = 50;
  engine::EndOfTurnCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::Defeat);
  m.kill(60201);
  // Once no enemy unit is left the objective counts as met, even at turn 51, after the last limit.
  // The lowest level then replaces the defeat from the first check.
  m.gs.GVREME = 51;
  engine::EndOfTurnCheck(m.gs);
  EXPECT_EQ(m.gs.MissionResult, game::MinorVictory);
}

TEST(Victory, NoPlayerUnitLeftIsDefeatUnlessTheObjectiveIsMetToo) {
  ObjectiveMission lost(1, 10, 14, 20);
  // An enemy major port keeps the objective unmet, so losing the last player unit decides the
  // mission.
  lost.addPort(20, 20, 2, 1);
  lost.gs.MissionResult = 2;
  lost.kill(60001);
  engine::MissionCheck(lost.gs);
  EXPECT_TRUE(lost.gs.MissionOver);
  EXPECT_EQ(lost.gs.MissionResult, game::Defeat);

  // Both sides are wiped out. The met objective goes before the loss of the player's units, and
  // turn 30 is within 40, so the result is a victory.
  ObjectiveMission both(5, 2, 40, 50);
  both.gs.GVREME = 30;
  both.kill(60001);
  both.kill(60201);
  engine::MissionCheck(both.gs);
  EXPECT_TRUE(both.gs.MissionOver);
  EXPECT_EQ(both.gs.MissionResult, game::Victory);

  // Type 6 has no end by time, but the end-of-turn check still ends it when the player has no unit
  // left.
  ObjectiveMission endTurn(6, 0, 0, 0);
  endTurn.kill(60001);
  engine::EndOfTurnCheck(endTurn.gs);
  EXPECT_TRUE(endTurn.gs.MissionOver);
  EXPECT_EQ(endTurn.gs.MissionResult, game::Defeat);
}

TEST(Victory, TransporterHuntAndNoObjectiveNeverEndByTime) {
  for (int type : {0, 6}) {
    ObjectiveMission m(type, 0, 0, 0);
    // The turn equals the limit and no enemy unit is left, which would end other types. The
    // player's unit must survive, as its loss would end these missions too.
    m.gs.scenario.Objective1.Turns = 10;
    m.gs.GVREME = 10;
    m.kill(60201);
    engine::MissionCheck(m.gs);
    EXPECT_FALSE(m.gs.MissionOver);
    engine::EndOfTurnCheck(m.gs);
    EXPECT_FALSE(m.gs.MissionOver);
  }
}

TEST(Victory, AbortedMissionStaysOver) {
  ObjectiveMission m(1, 10, 14, 20);
  // The aborted result alone makes MissionCheck set MissionOver, and the check must not rate over
  // it.
  m.gs.MissionResult = game::Aborted;
  engine::MissionCheck(m.gs);
  EXPECT_TRUE(m.gs.MissionOver);
  EXPECT_EQ(m.gs.MissionResult, game::Aborted);
}

}  // namespace

namespace {

// How far the objective is, in the counts the checks use.
TEST(Victory, ObjectiveProgressLines) {
  ObjectiveMission conquer(1, 10, 14, 20);
  conquer.addPort(3, 3, 1, 1);  // the player's own major port is not one to take
  const int taken = conquer.addPort(20, 20, 2, 1);
  conquer.addPort(25, 25, 2, 1);
  conquer.addPort(26, 26, 2, 2);  // a small port neither
  // The total is taken from the first owners and the progress from the present ones. Two major
  // ports began with the enemy and one has changed hands, giving 1 of 2.
  conquer.gs.ports[static_cast<std::size_t>(taken)].Owner = 1;
  EXPECT_EQ(engine::objectiveProgress(conquer.gs), "ENEMY MAJOR PORTS TAKEN: 1 OF 2");

  ObjectiveMission defend(2, 3, 2, 1);
  defend.addPort(3, 3, 1, 1);
  const int lost = defend.addPort(4, 4, 1, 1);
  defend.addPort(20, 20, 2, 1);
  // Only one of the player's two major ports is still held; the enemy's own at (20, 20) does not
  // count as held.
  defend.gs.ports[static_cast<std::size_t>(lost)].Owner = 2;
  EXPECT_EQ(engine::objectiveProgress(defend.gs), "MAJOR PORTS HELD: 1 OF 2");

  ObjectiveMission sink(3, 14, 18, 24);
  sink.gs.scenario.Objective1.Class = 73;
  sink.gs.scenario.Objective1.Count = 4;
  // Progress counts enemy losses of the objective's class against its Count of 4, the same losses
  // the mission check uses.
  sink.addLoss(73, 2);
  sink.addLoss(73, 1);  // the player's own does not count
  EXPECT_EQ(engine::objectiveProgress(sink.gs), "ENEMY AIR. CARRIERS SUNK: 1 OF 4");

  ObjectiveMission escort(4, 6, 4, 2);
  escort.gs.scenario.Objective1.Class = 3;
  // The arrived ships come from Escorted, not from the two class 3 ships still on the map.
  escort.gs.scenario.Objective1.Escorted = 2;
  escort.place(60002, 3, 6, 6);
  escort.place(60003, 3, 7, 6);
  escort.gs.BrBROD = 3;
  EXPECT_EQ(engine::objectiveProgress(escort.gs), "ESCORTED SHIPS ARRIVED: 2 OF 4");

  ObjectiveMission all(5, 2, 40, 50);
  // The one unit is the enemy placed by ObjectiveMission. After its loss the line reads 0 and does
  // not go blank, unlike the mission without an objective below.
  EXPECT_EQ(engine::objectiveProgress(all.gs), "ENEMY UNITS LEFT: 1");
  all.kill(60201);
  EXPECT_EQ(engine::objectiveProgress(all.gs), "ENEMY UNITS LEFT: 0");

  ObjectiveMission none(0, 0, 0, 0);
  EXPECT_EQ(engine::objectiveProgress(none.gs), "");
}

}  // namespace
