// The command-line conventions of the installed tools: "--opt value" and
// "--opt=value", flags without a value, "--" ends the options, and an unknown
// option or a missing value is a usage error (exit status 2).
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr int kExitUsage = 2;

struct Option {
  std::string name;  // with its dashes: "--data"
  bool takesValue = false;
};

struct Parsed {
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  std::vector<std::string> positional;
  std::string error;  // non-empty: the line is bad; says why
};

Parsed parse(const std::vector<std::string>& args, const std::vector<Option>& known);

// The options a usage line names: "--name WORD" takes a value, "--name" alone
// (or before another option) is a flag. Brackets and '|' are ignored.
std::vector<Option> optionsFromUsage(std::string_view usage);

// "PROGRAM VERSION", the line every tool prints for --version.
std::string versionLine(std::string_view program);

}  // namespace cli
