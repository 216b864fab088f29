#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>

#include "command.h"
#include "mission/play_json.h"

namespace tool {

Args::Args(cli::Parsed parsed) : parsed_(std::move(parsed)) {}

std::optional<std::string> Args::value(const std::string& name) const {
  auto it = parsed_.values.find(name);
  if (it == parsed_.values.end()) return std::nullopt;
  return it->second;
}

bool Args::flag(const std::string& name) const {
  // An option counts as set when it was parsed with a value too, not only as a bare flag.
  return parsed_.flags.count(name) != 0 || parsed_.values.count(name) != 0;
}

std::optional<long> Args::number(const std::string& name) const {
  auto v = value(name);
  if (!v) return std::nullopt;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so the whole text was a number only if end
  // reached the terminator: 12 passes, 12x stops at the x and exits. The empty text needs its own
  // test, since there end is already at the terminator.
  if (v->empty() || *end != '\0') {
    std::cerr << "keelhaven-tool: " << name << " needs a number, not '" << *v << "'\n";
    std::exit(kExitUsage);
  }
  return n;
}

// The fallback covers a missing option only; a value that is not a number still ends the program.
long Args::number(const std::string& name, long fallback) const { return number(name).value_or(fallback); }

static std::map<std::string, Command>& registry() {
  // A local static is built on first use, so a Registrar in another source file can call this
  // before the statics of this one are initialised.
  static std::map<std::string, Command> r;
  return r;
}

// A second command with the same name replaces the first. The map copies the name for its key, but
// the Command holds bare pointers, so its strings must live as long as the program, as literals
// do.
Registrar::Registrar(Command c) { registry()[c.name] = c; }

const std::map<std::string, Command>& commands() { return registry(); }

// A text that slipped through without tool::text is shown with U+FFFD
// rather than ending the program.
void printJson(const nlohmann::json& j) { std::cout << mission::jsonLine(j) << "\n"; }

}  // namespace tool

static void usage(std::FILE* to) {
  std::fprintf(to, "usage: keelhaven-tool COMMAND [options]\n\ncommands:\n");
  for (const auto& [name, c] : tool::commands()) std::fprintf(to, "  %s\n", c.usage);
  std::fprintf(to,
               "\ncheck, scenarios, scenario, setup, autoplay, replay, map, save, turn and forces take --pack DIR:\n"
               "the scenario pack in that folder, in front of the data folder.\n");
}

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    std::printf("%s\n", cli::versionLine("keelhaven-tool").c_str());
    return 0;
  }
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
      std::strcmp(argv[1], "help") == 0) {
    usage(argc < 2 ? stderr : stdout);
    return argc < 2 ? tool::kExitUsage : 0;
  }
  auto it = tool::commands().find(argv[1]);
  if (it == tool::commands().end()) {
    std::fprintf(stderr, "keelhaven-tool: unknown command '%s'\n", argv[1]);
    usage(stderr);
    return tool::kExitUsage;
  }
  const tool::Command& c = it->second;
  std::vector<cli::Option> known{{"--help", false}};
  std::istringstream flags(c.flags ? c.flags : "");
  for (std::string f; flags >> f;) known.push_back({f, false});
  for (cli::Option& o : cli::optionsFromUsage(c.usage)) known.push_back(o);
  // These commands read a scenario pack in front of the data folder.
  static const std::set<std::string> kPackCommands{"check",  "scenarios", "scenario", "setup", "autoplay",
                                                   "replay", "map",       "save",     "turn",  "forces"};
  if (kPackCommands.count(c.name)) known.push_back({"--pack", true});
  cli::Parsed parsed = cli::parse({argv + 2, argv + argc}, known);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "keelhaven-tool %s: %s\nusage: keelhaven-tool %s\n", c.name, parsed.error.c_str(), c.usage);
    return tool::kExitUsage;
  }
  if (parsed.flags.count("--help")) {
    std::printf("usage: keelhaven-tool %s\n", c.usage);
    return 0;
  }
  return c.run(tool::Args(std::move(parsed)));
}
