#include "ui/app/options.h"

#include <charconv>
#include <stdexcept>

namespace ui {
namespace {

template <typename T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  auto value = [&](std::size_t& i, const std::string& name) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      o.error = name + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--data") {
      if (auto v = value(i, a)) o.dataDir = *v;
    } else if (a == "--seed") {
      unsigned long long s = 0;
      if (auto v = value(i, a)) {
        if (parseNumber(*v, s)) o.seed = s;
        else o.error = "--seed needs a whole number";
      }
    } else if (a == "--speed") {
      if (auto v = value(i, a)) {
        try {
          std::size_t used = 0;
          double d = std::stod(*v, &used);
          if (used != v->size() || !(d > 0.0) || d > 1000.0) throw std::invalid_argument("");
          o.speed = d;
        } catch (...) {
          o.error = "--speed needs a positive number";
        }
      }
    } else if (a == "--windowed") {
      o.fullscreen = false;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--no-sound") {
      o.noSound = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--record") {
      int r = 0;
      if (auto v = value(i, a)) {
        if (parseNumber(*v, r) && r >= 1 && r <= 255) o.record = r;
        else o.error = "--record needs a scenario record number 1..255";
      }
    } else if (a == "--difficulty") {
      int d = 0;
      if (auto v = value(i, a)) {
        if (parseNumber(*v, d) && d >= 1 && d <= 3) o.difficulty = d;
        else o.error = "--difficulty needs 1 (cadet), 2 (captain) or 3 (admiral)";
      }
    } else {
      o.error = "unknown option " + a;
    }
  }
  return o;
}

std::string helpText() {
  return "Usage: keelhaven [options]\n"
         "  --data DIR        the data folder (default: KEELHAVEN_DATA, the current folder, or the installed one)\n"
         "  --seed N          seed the random generator (repeatable games)\n"
         "  --windowed        play in a window\n"
         "  --fullscreen      play full screen (the default)\n"
         "  --speed N         speed factor for pauses (2 = pauses half as long)\n"
         "  --no-sound        play no sounds\n"
         "  --verbose         copy the log to stderr\n"
         "  --record N        start scenario record N at once\n"
         "  --difficulty D    with --record: 1 cadet, 2 captain, 3 admiral\n"
         "  --version         print the version\n"
         "  --help            print this text\n"
         "F11 switches between full screen and a window.\n";
}

}  // namespace ui
