/*
 * Splits command-line arguments into values, flags and positionals, and derives the list of
 * accepted options from a usage line. What optionsFromUsage returns has the form parse takes as
 * known. parse stops at the first error and keeps what it gathered before it, so check error
 * first.
 */
#include "command_line.h"

#include <sstream>

#include "keelhaven_version.h"

namespace cli {

Parsed parse(const std::vector<std::string>& args, const std::vector<Option>& known) {
  Parsed p;
  auto find = [&](const std::string& name) -> const Option* {
    for (const Option& o : known)
      if (o.name == name) return &o;
    return nullptr;
  };
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An empty argument or a lone "-" is positional, but "-5" is looked up as an option.
    if (optionsEnded || a.size() < 2 || a[0] != '-' || a == "-") {
      p.positional.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    const auto eq = a.find('=');
    const std::string name = a.substr(0, eq);
    const Option* o = find(name);
    if (!o) {
      p.error = "unknown option " + name;
      return p;
    }
    if (!o->takesValue) {
      if (eq != std::string::npos) {
        p.error = name + " takes no value";
        return p;
      }
      p.flags.insert(name);
    } else if (eq != std::string::npos) {
      // "--data=" stores an empty value; a repeated option overwrites the earlier one.
      p.values[name] = a.substr(eq + 1);
    } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
      p.values[name] = args[++i];
    } else {
      p.error = name + " needs a value";
      return p;
    }
  }
  return p;
}

std::vector<Option> optionsFromUsage(std::string_view usage) {
  std::string cleaned(usage);
  for (char& c : cleaned)
    if (c == '[' || c == ']') c = ' ';
  std::vector<std::string> words;
  std::istringstream in(cleaned);
  for (std::string w; in >> w;) words.push_back(w);
  std::vector<Option> out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].rfind("--", 0) != 0 || words[i].size() < 3) continue;
    // In "[--quiet] [--save-at TURN]", --quiet is a flag because a dash follows; --save-at takes a
    // value.
    const bool value = i + 1 < words.size() && words[i + 1].rfind("-", 0) != 0;
    out.push_back({words[i], value});
  }
  return out;
}

std::string versionLine(std::string_view program) { return std::string(program) + " " + KEELHAVEN_VERSION; }

}  // namespace cli
