// The game's log: Qt's messages and the game's own, by category, into
// $XDG_STATE_HOME/keelhaven/keelhaven.log (by default ~/.local/state/keelhaven),
// rotated so that the last two files are kept, each at most kLogLimit bytes.
#pragma once
#include <QLoggingCategory>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class DataPaths;
}

namespace ui {

Q_DECLARE_LOGGING_CATEGORY(lcStartup)  // the folders of this run
Q_DECLARE_LOGGING_CATEGORY(lcData)     // data files that cannot be read
Q_DECLARE_LOGGING_CATEGORY(lcSave)     // saved games and score tables
Q_DECLARE_LOGGING_CATEGORY(lcSound)    // the sound device and sound files

inline constexpr std::uintmax_t kLogLimit = 1024 * 1024;

// One log file and its one older copy (FILE.1). A new run, or a line that
// would take the file past the limit, moves the file to FILE.1 first.
class RotatingLog {
 public:
  RotatingLog(std::filesystem::path file, std::uintmax_t limit = kLogLimit);
  ~RotatingLog();
  RotatingLog(const RotatingLog&) = delete;
  RotatingLog& operator=(const RotatingLog&) = delete;
  bool isOpen() const { return out_ != nullptr; }
  void write(std::string_view line);  // a newline is added

 private:
  void rotate();
  std::filesystem::path file_;
  std::uintmax_t limit_;
  std::uintmax_t size_ = 0;
  std::FILE* out_ = nullptr;
};

std::filesystem::path defaultLogFile();

// Sends every message to the log file; to stderr go the start-up folders,
// warnings and errors, or everything with verbose. Until startupDone() Qt's
// complaints while it opens the display are worded by the game: one line
// that names a missing platform plugin or the display variable, and exit 1.
void installLogging(const std::filesystem::path& logFile, bool verbose);
void startupDone();

// The start-up failure text for the platform Qt tried; names the plugin when
// it was not found at all.
std::string displayFailureText(const std::string& platform, bool pluginMissing);

// The data problems a mission's set-up worked around, one warning each.
void logDataErrors(const std::vector<std::string>& errors);

// Says which folders this run uses.
void logFolders(const game::DataPaths& paths);

// An error that ends the start: logged, and shown in a message box where
// there is a screen to show it on (not on the offscreen platform).
void reportStartupError(const QString& text);

}  // namespace ui
