#include "ui/app/options.h"

#include <QCommandLineParser>
#include <QSet>
#include <QStringList>
#include <charconv>

#include "ui/app/settings.h"

namespace ui {
namespace {

// True only when the whole text is one number that fits T: "12" passes, while "", "12x", " 5",
// "+5" and an overflowing value fail. "12x" still leaves 12 in out, so use out only after a true
// result.
template <typename T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Qt reads these itself when the application starts; they pass through.
const QSet<QString>& qtOptionsWithValue() {
  static const QSet<QString> names = {
      "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
      "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
      "style",       "stylesheet",         "name",          "title",   "qmljsdebugger"};
  return names;
}
const QSet<QString>& qtFlags() {
  static const QSet<QString> names = {"reverse", "nograb", "dograb", "widgetcount", "sync"};
  return names;
}

// The arguments without Qt's own options.
QStringList withoutQtOptions(const std::vector<std::string>& args) {
  QStringList out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const QString a = QString::fromStdString(args[i]);
    // From "--" on everything is copied untouched, the "--" included, so a later word that looks
    // like a Qt option is not dropped. The parser then sees those words as positional arguments,
    // which parseOptions rejects.
    if (a == "--") {
      for (; i < args.size(); ++i) out << QString::fromStdString(args[i]);
      break;
    }
    if (a.startsWith('-') && a.size() > 1) {
      // One dash or two give the same name: -style and --style both become "style".
      QString name = a.mid(a.startsWith("--") ? 2 : 1);
      const qsizetype eq = name.indexOf('=');
      const bool inlineValue = eq >= 0;
      if (inlineValue) name.truncate(eq);
      if (qtOptionsWithValue().contains(name)) {
        // The value is the next argument and goes too: "-platform offscreen" loses both words,
        // "-platform=offscreen" is a single one. With no next argument the loop just ends.
        if (!inlineValue) ++i;
        continue;
      }
      if (qtFlags().contains(name) && !inlineValue) continue;
    }
    out << a;
  }
  return out;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  // --host takes its port or none, which the parser cannot say: it is read first.
  std::vector<std::string> unread;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--host" || a == "-host" || a.rfind("--host=", 0) == 0) {
      int port = 47473;
      std::string value;
      if (a.rfind("--host=", 0) == 0)
        value = a.substr(7);
      else if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].find_first_not_of("0123456789") == std::string::npos)
        value = args[++i];
      if (!value.empty() && (!parseNumber(value, port) || port < 0 || port > 65535)) {
        o.error = "--host takes a port number 0..65535";
        return o;
      }
      o.hostPort = port;
      continue;
    }
    unread.push_back(a);
  }
  QCommandLineParser p;
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"}), version(QStringList{"v", "version"}),
      data("data", "", "DIR"), seed("seed", "", "N"), speed("speed", "", "N"), windowed("windowed"),
      fullscreen("fullscreen"), noSound("no-sound"), verbose("verbose"), record("record", "", "N"),
      difficulty("difficulty", "", "D"), replay("replay", "", "FILE"), editor("editor"), watch("watch"),
      join("join", "", "HOST[:PORT]"), hostLocal("host-local"), load("load", "", "FILE");
  p.addOptions({help, version, data, seed, speed, windowed, fullscreen, noSound, verbose, record, difficulty, replay,
                editor, watch, join, hostLocal, load});
  if (!p.parse(QStringList{"keelhaven"} + withoutQtOptions(unread))) {
    o.error = p.errorText().toStdString();
    return o;
  }
  o.editor = p.isSet(editor);
  // The editor alone takes an argument: the pack folder to edit.
  const QStringList rest = p.positionalArguments();
  if (o.editor && rest.size() == 1)
    o.editorPack = rest.first().toStdString();
  else if (!o.editor && rest.size() == 1 && rest.first().endsWith(".zip", Qt::CaseInsensitive))
    o.packZip = rest.first().toStdString();
  // A replay file opened from the desktop comes as the only argument.
  else if (!o.editor && rest.size() == 1 && rest.first().endsWith(".replay") && !p.isSet(replay))
    o.replay = rest.first().toStdString();
  else if (!rest.isEmpty()) {
    o.error = "unexpected argument " + p.positionalArguments().first().toStdString();
    return o;
  }
  o.help = p.isSet(help);
  o.version = p.isSet(version);
  if (p.isSet(data)) o.dataDir = p.value(data).toStdString();
  if (p.isSet(seed)) {
    unsigned long long s = 0;
    if (parseNumber(p.value(seed).toStdString(), s))
      o.seed = s;
    else
      o.error = "--seed needs a whole number";
  }
  if (p.isSet(speed)) {
    bool ok = false;
    const double d = p.value(speed).toDouble(&ok);
    // A watched game may go past the options screen's fastest: CI watches every record.
    if (ok && (speedInRange(d) || (p.isSet(watch) && d >= kSlowestSpeed)))
      o.speed = d;
    else
      o.error = "--speed takes " + QString::number(kSlowestSpeed).toStdString() + " to " +
                QString::number(kFastestSpeed).toStdString() + ", the speeds of the options screen" +
                (p.isSet(watch) ? " (with --watch: 1 or more)" : "");
  }
  // The later of the two wins, as when they were read one by one.
  if (p.isSet(windowed) || p.isSet(fullscreen)) {
    const QStringList names = p.optionNames();
    o.fullscreen = names.lastIndexOf("fullscreen") > names.lastIndexOf("windowed");
  }
  o.noSound = p.isSet(noSound);
  o.verbose = p.isSet(verbose);
  if (p.isSet(record)) {
    int r = 0;
    if (parseNumber(p.value(record).toStdString(), r) && r >= 1 && r <= 255)
      o.record = r;
    else
      o.error = "--record needs a scenario record number 1..255";
  }
  if (p.isSet(replay)) o.replay = p.value(replay).toStdString();
  o.watch = p.isSet(watch);
  if (p.isSet(join)) o.join = p.value(join).toStdString();
  o.hostLocal = p.isSet(hostLocal);
  if (p.isSet(load)) o.load = p.value(load).toStdString();
  if (o.hostLocal && !o.hostPort) o.hostPort = 47473;
  if (o.hostPort && o.join && o.error.empty()) o.error = "--host and --join: a game either hosts or joins";
  if (o.load && !o.hostPort && !o.join && o.error.empty()) o.error = "--load goes with --host or --join";
  if ((o.hostPort || o.join) && (o.watch || o.replay || o.editor) && o.error.empty())
    o.error = "--host and --join play in the window: not with --watch, --replay or --editor";
  if (o.watch && !o.record && o.error.empty()) o.error = "--watch needs --record N";
  if (p.isSet(difficulty)) {
    int d = 0;
    if (parseNumber(p.value(difficulty).toStdString(), d) && d >= 1 && d <= 3)
      o.difficulty = d;
    else
      o.error = "--difficulty needs 1 (cadet), 2 (captain) or 3 (admiral)";
  }
  return o;
}

std::string helpText() {
  return "Usage: keelhaven [options]\n"
         "  --data DIR        the data folder (default: KEELHAVEN_DATA, the current folder, or the installed one)\n"
         "  --editor [PACKDIR] the map and mission editor, on that scenario pack folder\n"
         "  FILE.zip          checks a scenario pack and installs it among the player's packs\n"
         "  --seed N          seed the random generator (repeatable games)\n"
         "  --windowed        play in a window, this time only\n"
         "  --fullscreen      play full screen, this time only\n"
         "  --speed N         speed factor for pauses this time, 1 to 4 (2 = pauses half as long), 1000 for\n"
         "                    no pauses at all (INSTANT); any factor from 1 with --watch\n"
         "  --no-sound        play no sounds this time\n"
         "  --verbose         copy the log to stderr\n"
         "  --record N        start scenario record N at once\n"
         "  --difficulty D    with --record: 1 cadet, 2 captain, 3 admiral\n"
         "  --replay FILE     play a replay back in the window (closing the window quits);\n"
         "                    a FILE.replay given alone is played so too\n"
         "  --watch           with --record: the scripted player plays it in the window, through its clicks;\n"
         "                    prints the final line of keelhaven-tool autoplay\n"
         "  --host [PORT]     two players over the network: this game hosts on PORT (default 47473, every\n"
         "                    interface; --host-local: this machine only) and plays side 1; the network\n"
         "                    screen opens for the mission, or with --record N that mission is hosted at once\n"
         "  --join HOST[:PORT] two players over the network: joins the host and plays side 2\n"
         "  --load FILE       with --host or --join: both games resume this saved game of two players\n"
         "                    (each its own copy of the same game)\n"
         "                    (each game holds the whole game: the other admiral is trusted not to peek)\n"
         "  -v, --version     print the version\n"
         "  -h, --help        print this text\n"
         "Options take their value as --data DIR or --data=DIR. Qt's own options (-platform, -style ...) pass "
         "through.\n"
         "F11 switches between full screen and a window; OPTIONS on the main menu keeps the choices.\n"
         "Exit status: 0 done, 1 the game could not start (or a watched game failed), 2 a bad command line,\n"
         "3 a watched game took no input for 60 s while a window waited (at --speed 4 or more).\n";
}

}  // namespace ui
