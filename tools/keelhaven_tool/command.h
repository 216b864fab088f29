// The command registry and argument parsing of keelhaven-tool.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/text_encoding.h"

#include "command_line.h"

namespace tool {

// A command's options, parsed by the shared conventions: the options are the
// ones its usage line names ("--name VALUE" or "--name"), plus Command::flags.
class Args {
 public:
  explicit Args(cli::Parsed parsed);
  std::optional<std::string> value(const std::string& name) const;
  bool flag(const std::string& name) const;
  // An integer option; exits with a usage message when it is not a number.
  std::optional<long> number(const std::string& name) const;
  long number(const std::string& name, long fallback) const;
  const std::vector<std::string>& positional() const { return parsed_.positional; }

 private:
  cli::Parsed parsed_;
};

struct Command {
  const char* name;
  const char* usage;
  int (*run)(const Args&);
  const char* flags = "";  // space-separated options that take no value

};

// Registers a command at static-initialisation time.
struct Registrar {
  explicit Registrar(Command c);
};

const std::map<std::string, Command>& commands();

// Prints JSON on stdout, one document per call.
void printJson(const nlohmann::json& j);

// A text of the game's (a name, a title, a line of a data file) as JSON wants
// it: converted from the game's single-byte encoding to UTF-8.
inline std::string text(std::string_view s) { return game::latin1ToUtf8(s); }

// Exit codes shared by the commands (written in the manual page too): 1 any
// other failure, 2 also a damaged score table for scores, 3 an unreadable
// data file, 4 a stalled autoplay.
constexpr int kExitUsage = cli::kExitUsage;
constexpr int kExitRefused = 5;  // a refused saved game or a broken invariant

}  // namespace tool
