// The installation's settings in the data folder: "BAZE/SETTINGS.TXT", plain
// `name = value` lines (blank lines and lines starting with '#' are skipped).
// It names the score service's mailbox and the web addresses the game shows.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace game {

class DataPaths;

inline constexpr const char* kSettingsPath = "/BAZE/SETTINGS.TXT";
// The installation's own copy, kept apart from the data folder so that a
// packager's edits survive upgrades; its names win over the data folder's.
inline constexpr const char* kSystemSettingsFile = "/etc/keelhaven/SETTINGS.TXT";

// The names the game reads.
inline constexpr const char* kScoreMailbox = "score_mailbox";  // recipient of score submissions
inline constexpr const char* kScoreSite = "score_site";        // shown on the submission screen
inline constexpr const char* kMakerSite = "maker_site";        // shown in the about notice

struct Settings {
  std::map<std::string, std::string> values;
  // The value of a name; a name the file does not set gives the built-in one
  // (empty for names the game does not know).
  std::string get(std::string_view name) const;
};

// Names are matched without regard to case; the value is the rest of the line
// after the first '=', surrounding blanks removed. A later line wins.
Settings parseSettings(std::string_view text);
// The installation's settings file when present, then the data folder's for
// the names it leaves out; built-in values when both are missing.
Settings ReadSettings(const DataPaths& paths, const std::string& systemFile = kSystemSettingsFile);

// The built-in value of a name (placeholders in the .invalid domain).
std::string defaultSetting(std::string_view name);

}  // namespace game
