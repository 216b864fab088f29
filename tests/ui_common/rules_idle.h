// Screen tests drive the window as a player does and then look: the rules
// may still be pausing or waiting for a report's click, so the tests let the
// event loop run until the rules are through (or a time limit passes).
#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "ui/app/rules_runner.h"

namespace rulestest {

// True once the rules' runner has nothing running or stopped.
inline bool settle(int limitMs = 20000) {
  QElapsedTimer t;
  t.start();
  while (ui::rulesRunner().busy()) {
    if (t.elapsed() > limitMs) return false;
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QCoreApplication::processEvents();
  return true;
}

// Runs a piece of rules (a pause, a report) as the window's rules run, and
// returns once it is through.
template <class Work>
bool runRules(game::GameState& gs, Work work, int limitMs = 20000) {
  ui::rulesRunner().run(gs, work);
  return settle(limitMs);
}

}  // namespace rulestest
