// The command registry and argument parsing of keelhaven-tool.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/exit_status.h"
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

// Exit statuses shared by the commands, the game's table (game/exit_status.h).
static_assert(cli::kExitUsage == game::kExitUsage);
constexpr int kExitFailure = game::kExitFailure;
constexpr int kExitUsage = game::kExitUsage;
constexpr int kExitDataFile = game::kExitDataFile;
constexpr int kExitStalled = game::kExitStalled;
constexpr int kExitRefused = game::kExitRefused;

// The status of a failed autoplay or replay, from the words of its failure:
// a data file that cannot be read 3, a refused file or a broken invariant 5,
// a player phase that never ends 4, anything else 1.
inline int replayFailureStatus(const std::string& failure) {
  if (failure.rfind("data: ", 0) == 0) return kExitDataFile;
  if (failure.rfind("refused: ", 0) == 0 || failure.rfind("invariant", 0) == 0) return kExitRefused;
  if (failure.find("does not end") != std::string::npos) return kExitStalled;
  return kExitFailure;
}

}  // namespace tool
