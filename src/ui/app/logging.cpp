#include "ui/app/logging.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdlib>
#include <memory>

#include "game/data_paths.h"

namespace ui {

Q_LOGGING_CATEGORY(lcStartup, "keelhaven.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcData, "keelhaven.data", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSave, "keelhaven.save", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "keelhaven.sound", QtInfoMsg)

namespace fs = std::filesystem;

// A failure to create the folder is not thrown; the file then cannot be opened and isOpen() tells
// the caller. The rotation moves the previous run's log aside.
RotatingLog::RotatingLog(fs::path file, std::uintmax_t limit) : file_(std::move(file)), limit_(limit) {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  rotate();
}

RotatingLog::~RotatingLog() {
  if (out_) std::fclose(out_);
}

void RotatingLog::rotate() {
  if (out_) std::fclose(out_);
  std::error_code ec;
  // Renaming replaces an older copy, which keeps the number of files at two. It must come before
  // the fopen, whose mode "w" empties the file.
  if (fs::exists(file_, ec)) fs::rename(file_, fs::path(file_.string() + ".1"), ec);
  out_ = std::fopen(file_.c_str(), "w");
  size_ = 0;
}

void RotatingLog::write(std::string_view line) {
  if (!out_) return;
  std::string_view text = line.substr(0, limit_ > 0 ? limit_ - 1 : 0);  // one line never passes the limit alone
  // The 1 is for the newline. With a limit of 100 and 60 bytes written, a line of 39 still fits at
  // exactly 100, while one of 40 starts a new file.
  if (size_ > 0 && size_ + text.size() + 1 > limit_) rotate();
  // The rotation may have failed to open the new file.
  if (!out_) return;
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
  // Flushed line by line, so the last messages are on disk even when the program ends by abort or
  // _Exit.
  std::fflush(out_);
  size_ += text.size() + 1;
}

fs::path defaultLogFile() {
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
    return fs::path(xdg) / "keelhaven" / "keelhaven.log";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "state" / "keelhaven" / "keelhaven.log";
  return {};
}

std::string displayFailureText(const std::string& platform, bool pluginMissing) {
  if (pluginMissing) {
    std::string text = "keelhaven: the Qt platform plugin \"" + platform + "\" is not installed";
    if (platform == "wayland") text += " (on Debian and Ubuntu it is in the package qt6-wayland)";
    return text + "; QT_QPA_PLATFORM chooses another";
  }
  if (platform == "wayland") return "keelhaven: cannot open a display (is WAYLAND_DISPLAY set?)";
  if (platform == "xcb") return "keelhaven: cannot open a display (is DISPLAY set?)";
  return "keelhaven: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)";
}

namespace {

// Shared by the handler and the functions that configure it. The two plugin names are collected
// from earlier messages because the fatal message that follows decides what to print.
struct LogState {
  std::unique_ptr<RotatingLog> file;
  bool verbose = false;
  bool startingUp = true;
  std::string missingPlugin;  // named by Qt's "Could not find the Qt platform plugin" during start-up
  std::string triedPlugin;    // named by "Could not load the Qt platform plugin"
};

LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(QtMsgType type) {
  switch (type) {
    case QtDebugMsg:
      return "debug";
    case QtInfoMsg:
      return "info";
    case QtWarningMsg:
      return "warning";
    case QtCriticalMsg:
      return "error";
    case QtFatalMsg:
      return "fatal";
  }
  return "?";
}

void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  LogState& s = state();
  const std::string text = msg.toStdString();
  const std::string category = ctx.category ? ctx.category : "default";
  if (s.startingUp) {
    static const QRegularExpression plugin("Qt platform plugin \"([^\"]*)\"");
    if (auto m = plugin.match(msg); m.hasMatch()) {
      (msg.contains("Could not find") ? s.missingPlugin : s.triedPlugin) = m.captured(1).toStdString();
    }
    if (type == QtFatalMsg) {
      const bool missing = !s.missingPlugin.empty();
      std::string platform = missing ? s.missingPlugin : s.triedPlugin;
      if (platform.empty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
      const std::string line = displayFailureText(platform, missing);
      if (s.file) s.file->write(line);
      std::fprintf(stderr, "%s\n", line.c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }
  if (s.file) {
    const std::string when = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    s.file->write(when + " " + levelName(type) + " " + category + ": " + text);
  }
  const bool ours = category.rfind("keelhaven.", 0) == 0;
  // Qt's chatter while the display opens stays in the log.
  const bool toStderr = s.verbose || (!s.startingUp && type >= QtWarningMsg && type != QtInfoMsg) ||
                        (ours && (type >= QtWarningMsg || category == "keelhaven.startup")) || type == QtFatalMsg;
  if (toStderr) {
    if (ours)
      std::fprintf(stderr, "keelhaven: %s\n", text.c_str());
    else
      std::fprintf(stderr, "keelhaven: %s: %s\n", category.c_str(), text.c_str());
  }
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

void installLogging(const fs::path& logFile, bool verbose) {
  LogState& s = state();
  s.verbose = verbose;
  if (!logFile.empty()) {
    s.file = std::make_unique<RotatingLog>(logFile);
    // Without a usable file the handler goes on with stderr alone.
    if (!s.file->isOpen()) s.file.reset();
  }
  // Installed after the file is ready, so the message below already lands in it.
  qInstallMessageHandler(handler);
  if (s.file) qCInfo(lcStartup).noquote() << "log " + QString::fromStdString(logFile.string());
}

void startupDone() { state().startingUp = false; }

void logFolders(const game::DataPaths& paths) {
  const QString root = QString::fromStdString(paths.root().string());
  qCInfo(lcStartup).noquote() << "data folder " + root + (paths.rootWritable() ? "" : " (read-only)");
  qCInfo(lcStartup).noquote() << "saves and scores in " + QString::fromStdString(paths.writeRoot("/SAVE").string());
}

void logDataErrors(const std::vector<std::string>& errors) {
  for (const std::string& e : errors) qCWarning(lcData).noquote() << QString::fromStdString(e);
}

// The text is logged first because the message box blocks until it is closed. On the offscreen and
// minimal platforms nobody could close it, so it is left out.
void reportStartupError(const QString& text) {
  qCCritical(lcStartup).noquote() << text;
  const QString platform = QGuiApplication::platformName();
  if (platform != "offscreen" && platform != "minimal") QMessageBox::critical(nullptr, "Keelhaven", text);
}

}  // namespace ui
