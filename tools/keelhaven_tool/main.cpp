#include <cstdio>
#include <cstring>
#include <iostream>

#include "command.h"

namespace tool {

Args::Args(int argc, char** argv, int first, const std::string& flagNames) {
  const std::string known = " " + flagNames + " ";
  for (int i = first; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--", 0) == 0 && a.size() > 2) {
      const bool isFlag = known.find(" " + a + " ") != std::string::npos;
      if (!isFlag && i + 1 < argc) {
        values_[a] = argv[++i];
      } else {
        flags_.push_back(a);
      }
    } else {
      positional_.push_back(a);
    }
  }
}

std::optional<std::string> Args::value(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Args::flag(const std::string& name) const {
  for (const auto& f : flags_)
    if (f == name) return true;
  return values_.count(name) != 0;
}

std::optional<long> Args::number(const std::string& name) const {
  auto v = value(name);
  if (!v) return std::nullopt;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  if (v->empty() || *end != '\0') {
    std::cerr << "keelhaven-tool: " << name << " needs a number, not '" << *v << "'\n";
    std::exit(kExitUsage);
  }
  return n;
}

long Args::number(const std::string& name, long fallback) const { return number(name).value_or(fallback); }

static std::map<std::string, Command>& registry() {
  static std::map<std::string, Command> r;
  return r;
}

Registrar::Registrar(Command c) { registry()[c.name] = c; }

const std::map<std::string, Command>& commands() { return registry(); }

void printJson(const nlohmann::json& j) { std::cout << j.dump() << "\n"; }

}  // namespace tool

static void usage(std::FILE* to) {
  std::fprintf(to, "usage: keelhaven-tool COMMAND [options]\n\ncommands:\n");
  for (const auto& [name, c] : tool::commands()) std::fprintf(to, "  %s\n", c.usage);
}

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
    usage(argc < 2 ? stderr : stdout);
    return argc < 2 ? tool::kExitUsage : 0;
  }
  auto it = tool::commands().find(argv[1]);
  if (it == tool::commands().end()) {
    std::fprintf(stderr, "keelhaven-tool: unknown command '%s'\n", argv[1]);
    usage(stderr);
    return tool::kExitUsage;
  }
  tool::Args args(argc, argv, 2, it->second.flags ? it->second.flags : "");
  return it->second.run(args);
}
