// The rules' own stack: a run stops at a pause or a report, hands control
// back, and goes on from the same place; a mission driven only by orders and
// Acknowledge, stopping at every report and pause, ends as the golden game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/event.h"
#include "game/frontend.h"
#include "game/game_state.h"
#include "game/state_digest.h"
#include "mission/autoplayer.h"
#include "mission/mission.h"
#include "mission/runner.h"
#include "mission_world.h"

namespace {
using mission::Runner;
using mission::Stop;

TEST(Runner, AWorkStopsAtEachPauseAndReportAndGoesOnFromThere) {
  Runner r;
  std::vector<std::string> log;
  ASSERT_TRUE(r.start([&] {
    log.push_back("a");
    EXPECT_TRUE(Runner::stopHere(Stop::Pause, 250));
    log.push_back("b");
    EXPECT_TRUE(Runner::stopHere(Stop::Acknowledge));
    log.push_back("c");
  }));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(r.stopped(), Stop::Pause);
  EXPECT_EQ(r.pauseMs(), 250);
  EXPECT_FALSE(r.start([] {})) << "one run at a time";
  r.resume();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(r.stopped(), Stop::Acknowledge);
  r.resume();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(r.busy());
  EXPECT_EQ(r.stopped(), Stop::Finished);
}

TEST(Runner, OutsideARunAStopReturnsAtOnce) {
  EXPECT_FALSE(Runner::stopHere(Stop::Pause, 100));
  EXPECT_EQ(Runner::current(), nullptr);
}

TEST(Runner, AnExceptionOfTheWorkComesOutOfTheCallThatFinishedIt) {
  Runner r;
  r.start([] {
    Runner::stopHere(Stop::Pause, 10);
    throw std::runtime_error("damaged");
  });
  EXPECT_THROW(r.resume(), std::runtime_error);
  EXPECT_FALSE(r.busy());
  // The runner takes the next run.
  bool ran = false;
  EXPECT_TRUE(r.start([&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST(Runner, AnAbandonedRunUnwindsWithoutRunningOn) {
  struct Mark {
    bool& gone;
    ~Mark() { gone = true; }
  };
  bool gone = false, ranOn = false, finished = false;
  {
    Runner r;
    r.onFinished = [&] { finished = true; };
    r.start([&] {
      Mark m{gone};
      Runner::stopHere(Stop::Acknowledge);
      ranOn = true;
    });
    EXPECT_FALSE(gone);
  }  // the runner's end abandons it
  EXPECT_TRUE(gone);
  EXPECT_FALSE(ranOn);
  EXPECT_FALSE(finished);
}

TEST(Runner, ARunStartedInsideAnotherStopsOnlyItself) {
  Runner outer, inner;
  std::vector<std::string> log;
  outer.start([&] {
    inner.start([&] {
      log.push_back("inner 1");
      Runner::stopHere(Stop::Pause, 5);
      log.push_back("inner 2");
    });
    log.push_back("outer 1");
    Runner::stopHere(Stop::Acknowledge);
    log.push_back("outer 2");
  });
  EXPECT_EQ(outer.stopped(), Stop::Acknowledge);
  EXPECT_EQ(inner.stopped(), Stop::Pause);
  inner.resume();  // from the main stack now
  outer.resume();
  EXPECT_EQ(log, (std::vector<std::string>{"inner 1", "outer 1", "inner 2", "outer 2"}));
}

TEST(Runner, AnAcknowledgeWithNothingToAcknowledgeIsRefused) {
  auto gs = missiontest::fresh();
  Runner r;
  engine::OrderResult got{game::Refusal::None};
  r.give(*gs, {.kind = game::OrderKind::Acknowledge}, [&](engine::OrderResult res) { got = res; });
  EXPECT_EQ(got.refusal, game::Refusal::WrongMode);
  // And the rules refuse it when it reaches them bare.
  EXPECT_EQ(engine::apply(*gs, {.kind = game::OrderKind::Acknowledge}).refusal, game::Refusal::WrongMode);
}

// A screen that, like the game window, stops the rules at every pause and
// every report or message box until the driver goes on.
class StoppingFrontend : public game::NullFrontend {
 public:
  void on(const game::Event& e) override {
    switch (e.kind) {
      case game::EventKind::Pause:
        if (e.value > 0 && Runner::stopHere(Stop::Pause, e.value)) ++pauses;
        break;
      case game::EventKind::Report:
      case game::EventKind::MessageBox:
        if (Runner::stopHere(Stop::Acknowledge)) ++reports;
        break;
      case game::EventKind::EndOfMission:
        endScreen = true;
        break;
      default:
        break;
    }
  }
  int pauses = 0, reports = 0;
  bool endScreen = false;
};

std::string goldenDigest(int record, int difficulty, int seed) {
  std::ifstream in(KEELHAVEN_GOLDEN_GAMES);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    int r = 0, d = 0, sd = 0;
    std::string digest;
    if (s >> r >> d >> sd >> digest && r == record && d == difficulty && sd == seed) return digest;
  }
  return {};
}

TEST(Runner, AMissionDrivenByOrdersAndAcknowledgeReachesTheGoldenDigest) {
  struct Game {
    int record, difficulty;
  };
  for (const Game g : {Game{1, 1}, Game{31, 1}}) {
    SCOPED_TRACE("record " + std::to_string(g.record));
    auto gs = missiontest::fresh(KEELHAVEN_DATA_DIR);
    StoppingFrontend fe;
    gs->frontend = &fe;
    Runner runner;
    int acknowledged = 0;
    // Whatever stops, the driver answers as the window would: a pause runs
    // out, a report is closed by an Acknowledge order.
    auto drain = [&] {
      while (runner.busy()) {
        if (runner.stopped() == Stop::Acknowledge) {
          runner.give(*gs, {.kind = game::OrderKind::Acknowledge});
          ++acknowledged;
        } else {
          runner.resume();
        }
      }
    };
    mission::AutoplayOptions o;
    o.record = g.record;
    o.difficulty = g.difficulty;
    o.seed = 1973;
    o.keepFrontend = true;
    o.submit = [&](game::GameState& state, const game::Order& order) {
      engine::OrderResult result;
      runner.give(state, order, [&](engine::OrderResult r) { result = r; });
      drain();
      return result;
    };
    o.beginMission = [&](game::GameState& state, const std::function<void()>& shown) {
      runner.start([&] { mission::begin(state, shown); });
      drain();
    };
    o.endScreenShown = [&] { return fe.endScreen; };
    const mission::AutoplayResult res = mission::Autoplay(*gs, o);
    ASSERT_TRUE(res.ok) << res.failure;
    EXPECT_GT(fe.reports, 0);
    EXPECT_EQ(acknowledged, fe.reports);
    EXPECT_GT(fe.pauses, 0);
    EXPECT_EQ(game::digestText(res.digest), goldenDigest(g.record, g.difficulty, 1973));
  }
}

}  // namespace
