// The exit statuses of both programs, keelhaven and keelhaven-tool: one table,
// kept in step with their manual pages and README.
#pragma once

namespace game {

enum ExitStatus : int {
  kExitSuccess = 0,
  // Any other failure: the game could not start (no display, no platform
  // plugin); a replay stopped at an order the rules refuse or at a turn that
  // parts from the recorded one; the tool's check found problems.
  kExitFailure = 1,
  // The command line was wrong: an unknown option or command, a missing or bad value.
  kExitUsage = 2,
  // A data file (or the data folder) could not be read, or a file could not be written.
  kExitDataFile = 3,
  // No progress: autoplay stalled, a player phase never ended, or a watched
  // game's waiting window took no input for the stall time.
  kExitStalled = 4,
  // A file was refused: a damaged saved game, replay or score table, a replay
  // the data folder's catalogue does not hold, or a game that broke one of the
  // rules' invariants.
  kExitRefused = 5,
};

}  // namespace game
