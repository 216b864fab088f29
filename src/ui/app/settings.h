// The player's settings kept between runs (~/.config/keelhaven): scaling,
// window or full screen, pause speed, sound and its volume, CLASSIC or
// ENHANCED and the autosave. The command line's one-off options change
// only the values in force for the run, never the file.
#pragma once
#include <QString>
#include <functional>

namespace ui {

struct AppSettings {
  bool pixelExact = false;  // scale by whole numbers only
  bool fullscreen = true;
  double speed = 1.0;
  bool sound = true;
  int volume = 100;  // percent
  // ENHANCED: the additions that change what the player sees are on. Off
  // (CLASSIC) unless the player chose it, so every screen keeps the rules'
  // texts, lines and drawing order.
  bool enhanced = false;
  bool autosave = true;
  // "en", "de" or "fr"; empty follows the desktop's language.
  QString language;
  // A shape per side on the units' labels and a palette that colour-blind
  // players tell apart (see colours.h).
  bool colourSafe = false;
  bool operator==(const AppSettings&) const = default;
};

// INSTANT: no pause is long enough to stop the rules at this factor, so the
// computer's phase ends at once; what it did stays in the message list and
// on the map. Stored in the settings file as this number.
inline constexpr double kInstantSpeed = 1000.0;
// The pause speeds the options screen offers, INSTANT last.
inline constexpr double kSpeedChoices[] = {1.0, 1.5, 2.0, 3.0, 4.0, kInstantSpeed};
// A speed the player may set (settings file, --speed): 1 to 4, or INSTANT.
// Near 0 every pause would last hours.
inline constexpr double kSlowestSpeed = 1.0;
inline constexpr double kFastestSpeed = 4.0;
inline bool speedInRange(double s) { return (s >= kSlowestSpeed && s <= kFastestSpeed) || s == kInstantSpeed; }

// True while ENHANCED is in force: every visible addition asks this before
// it draws or writes anything (set from the settings in force).
bool enhanced();
void setEnhanced(bool on);
// True while the colour-safe markings are in force: chosen on the options
// screen, where they are offered with ENHANCED or another language.
bool colourSafe();
void setColourSafe(bool on);
// CLASSIC or ENHANCED for a while (a test, a scripted run); the one before
// comes back at the end.
class ScopedLook {
 public:
  explicit ScopedLook(bool enhancedOn) : before_(enhanced()) { setEnhanced(enhancedOn); }
  ~ScopedLook() { setEnhanced(before_); }
  ScopedLook(const ScopedLook&) = delete;
  ScopedLook& operator=(const ScopedLook&) = delete;

 private:
  bool before_;
};
// Whether the player has chosen CLASSIC or ENHANCED yet (the settings file
// holds the choice); the first start asks until then.
bool lookChosen();

AppSettings loadSettings();
void saveSettings(const AppSettings& s);

// The values in force for this run (the file's, with the one-off options over them).
AppSettings& currentSettings();
// What the file holds, as loaded at start or last written.
AppSettings& storedSettings();

// What the file should hold after the player changed `before` into `after`
// on the options screen: only the values the player changed are taken, so a
// one-off option left alone stays one-off.
AppSettings settingsToStore(const AppSettings& stored, const AppSettings& before, const AppSettings& after);

// Puts the values in force: sound, volume and pause speed, and the window's
// mode and scaling through the hooks the program sets.
void applySettings(const AppSettings& s);
std::function<void(bool fullscreen)>& fullScreenHook();
std::function<void(bool pixelExact)>& scalingHook();
// Puts the language in force (its code); set by the program, which knows the data folder.
std::function<void(const QString& code)>& languageHook();

}  // namespace ui
