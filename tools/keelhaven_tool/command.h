// The command registry and argument parsing of keelhaven-tool.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tool {

// Options are "--name value", or "--name" alone for the command's flags (listed
// in Command::flags); anything else is positional.
class Args {
 public:
  Args(int argc, char** argv, int first, const std::string& flagNames);
  std::optional<std::string> value(const std::string& name) const;
  bool flag(const std::string& name) const;
  // An integer option; exits with a usage message when it is not a number.
  std::optional<long> number(const std::string& name) const;
  long number(const std::string& name, long fallback) const;
  const std::vector<std::string>& positional() const { return positional_; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> flags_;
  std::vector<std::string> positional_;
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

// Exit codes shared by the commands.
constexpr int kExitUsage = 64;

}  // namespace tool
