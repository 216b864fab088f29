#include "ui/app/logging.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp overwrites the six X in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/keelhaven-log-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};
std::string contents(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TEST(RotatingLog, EachStartKeepsThePreviousLogAndDropsTheOneBefore) {
  TempDir t;
  const fs::path log = t.path / "state" / "keelhaven.log";
  for (const char* run : {"first", "second", "third"}) {
    ui::RotatingLog l(log);
    l.write(run);
  }
  EXPECT_EQ(contents(log), "third\n");
  EXPECT_EQ(contents(log.string() + ".1"), "second\n");
  EXPECT_FALSE(fs::exists(log.string() + ".2"));
}

TEST(RotatingLog, AFullFileMovesAsideSoNoFilePassesTheLimit) {
  TempDir t;
  const fs::path log = t.path / "keelhaven.log";
  {
    ui::RotatingLog l(log, 40);
    for (int i = 0; i < 10; ++i)
      l.write("line " + std::to_string(i) + " of the log");  // 18 bytes each, with the newline
    l.write(std::string(100, 'x'));                          // longer than the limit alone: cut
  }
  EXPECT_LE(fs::file_size(log), 40u);
  EXPECT_LE(fs::file_size(log.string() + ".1"), 40u);
  EXPECT_EQ(contents(log.string() + ".1"), "line 8 of the log\nline 9 of the log\n");
  EXPECT_EQ(contents(log), std::string(39, 'x') + "\n");
}

TEST(StartupMessages, AMissingPlatformPluginIsNamedNotTheDisplay) {
  struct Case {
    std::string platform;
    bool missing;
    std::string says;
    std::string never;
  };
  const Case cases[] = {
      {"wayland", true, "\"wayland\" is not installed (on Debian and Ubuntu it is in the package qt6-wayland)",
       "DISPLAY"},
      {"eglfs", true, "\"eglfs\" is not installed", "DISPLAY"},
      {"wayland", false, "is WAYLAND_DISPLAY set?", "plugin"},
      {"xcb", false, "is DISPLAY set?", "plugin"},
  };
  for (const Case& c : cases) {
    const std::string text = ui::displayFailureText(c.platform, c.missing);
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_EQ(text.find(c.never), std::string::npos) << text;
  }
}
