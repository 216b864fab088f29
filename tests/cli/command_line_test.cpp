#include "command_line.h"

#include <gtest/gtest.h>

using cli::Option;

namespace {
const std::vector<Option> kKnown = {{"--data", true}, {"--seed", true}, {"--quiet", false}};
}

TEST(CommandLine, ParsesTheConventions) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> positional;
    std::string error;
  };
  // The first = splits name from value, so a=b survives whole. A value may begin with one dash, as
  // -3 does, but a following --quiet leaves --data without a value. After a bare -- everything is
  // positional.
  const Case cases[] = {
      {{"--data", "DIR"}, {{"--data", "DIR"}}, {}, {}, ""},
      {{"--data=DIR"}, {{"--data", "DIR"}}, {}, {}, ""},
      {{"--data="}, {{"--data", ""}}, {}, {}, ""},
      {{"--data=a=b"}, {{"--data", "a=b"}}, {}, {}, ""},
      {{"--seed", "-3"}, {{"--seed", "-3"}}, {}, {}, ""},
      {{"--quiet", "file", "--seed", "4"}, {{"--seed", "4"}}, {"--quiet"}, {"file"}, ""},
      {{"--", "--quiet", "-"}, {}, {}, {"--quiet", "-"}, ""},
      {{"--colour"}, {}, {}, {}, "unknown option --colour"},
      {{"--colour=red"}, {}, {}, {}, "unknown option --colour"},
      {{"-x"}, {}, {}, {}, "unknown option -x"},
      {{"--data"}, {}, {}, {}, "--data needs a value"},
      {{"--data", "--quiet"}, {}, {}, {}, "--data needs a value"},
      {{"--quiet=yes"}, {}, {}, {}, "--quiet takes no value"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    cli::Parsed p = cli::parse(c.args, kKnown);
    EXPECT_EQ(p.error, c.error);
    // After an error only the message counts; what was parsed up to then is left open.
    if (!c.error.empty()) continue;
    EXPECT_EQ(p.values, c.values);
    EXPECT_EQ(p.flags, c.flags);
    EXPECT_EQ(p.positional, c.positional);
  }
}

TEST(CommandLine, ReadsTheOptionsOfAUsageLine) {
  auto o = cli::optionsFromUsage(
      "autoplay --data DIR --record N [--difficulty 1|2|3] [--quiet] [--save-at TURN [--save-name NAME]] [--cells]");
  std::vector<std::pair<std::string, bool>> got;
  for (const Option& x : o) got.emplace_back(x.name, x.takesValue);
  const std::vector<std::pair<std::string, bool>> want = {
      {"--data", true},    {"--record", true},    {"--difficulty", true}, {"--quiet", false},
      {"--save-at", true}, {"--save-name", true}, {"--cells", false}};
  EXPECT_EQ(got, want);
}

// rfind from position 0 can match only at the start, so this tests a prefix and leaves the rest of
// the version free.
TEST(CommandLine, VersionLine) { EXPECT_EQ(cli::versionLine("keelhaven-tool").rfind("keelhaven-tool 1.", 0), 0u); }
