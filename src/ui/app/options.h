// The command line of the game: parsed into plain values before any window exists.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct Options {
  std::optional<std::string> dataDir;
  std::optional<unsigned long long> seed;
  std::optional<bool> fullscreen;  // unset: the saved setting decides
  std::optional<double> speed;     // factor for the blocking waits
  bool noSound = false;
  bool verbose = false;  // the log mirrored to stderr
  bool version = false;
  bool help = false;
  // Starts a mission directly, skipping the menu screens.
  std::optional<int> record;
  std::optional<int> difficulty;  // 1..3
  // Plays a replay file back in the game window.
  std::optional<std::string> replay;
  // With record: the scripted player plays the mission in the window.
  bool watch = false;
  // Opens the map and mission editor, on this pack folder when one is named.
  bool editor = false;
  std::optional<std::string> editorPack;
  // `keelhaven FILE.zip`: a scenario pack to check and install first.
  std::optional<std::string> packZip;
  // Two players over the network: host on this port (the screen opens; with
  // --record the mission is hosted at once), on the loopback address only
  // with --host-local; or join the host at this address ("HOST[:PORT]").
  std::optional<int> hostPort;
  bool hostLocal = false;
  std::optional<std::string> join;
  // With --host or --join: the saved game of two players both games resume.
  std::optional<std::string> load;
  std::string error;  // non-empty: the line is bad
};

Options parseOptions(const std::vector<std::string>& args);
std::string helpText();

}  // namespace ui
