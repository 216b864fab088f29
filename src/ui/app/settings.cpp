#include "ui/app/settings.h"

#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QFileInfo>
#include <cstdint>

#include "game/data_paths.h"

#include "ui/app/language.h"
#include "ui/app/logging.h"
#include "ui/app/sound_player.h"
#include "ui/app/waits.h"

namespace ui {
namespace {

// The settings file as Qt reads it, whole: a file that is no regular file or
// larger than a settings file can be (a sparse giant took gigabytes) is left
// unread, and the built-in values hold.
bool settingsFileUsable() {
  // Where QSettings keeps the user's ini file, looked at before Qt reads it
  // (opening it reads it whole): a name beside it that no file has tells the folder.
  const QString beside =
      QSettings(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven-probe").fileName();
  const QString path = QFileInfo(beside).path() + "/keelhaven.ini";
  const QByteArray file = QFile::encodeName(path);
  struct stat st {};
  if (::stat(file.constData(), &st) != 0) return true;  // none yet: written when the player chooses
  if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= game::kMaxSettingsBytes) return true;
  static bool logged = false;
  if (!logged)
    qCWarning(lcStartup).noquote() << QString("the settings file %1 is %2; it is neither read nor written")
                                          .arg(path, S_ISREG(st.st_mode)
                                                         ? QString("larger than %1 bytes").arg(game::kMaxSettingsBytes)
                                                         : QString("not a regular file"));
  logged = true;
  return false;
}

}  // namespace

AppSettings loadSettings() {
  AppSettings a;
  if (!settingsFileUsable()) return a;
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven");
  a.pixelExact = s.value("display/pixelExact", a.pixelExact).toBool();
  a.fullscreen = s.value("display/fullscreen", a.fullscreen).toBool();
  if (s.contains("game/speed")) {
    bool number = false;
    const double sp = s.value("game/speed").toDouble(&number);
    if (number && speedInRange(sp))
      a.speed = sp;
    else
      qCWarning(lcStartup).noquote() << QString("the settings file's pause speed %1 is none of %2 to %3; %4 is used")
                                            .arg(s.value("game/speed").toString())
                                            .arg(kSlowestSpeed)
                                            .arg(kFastestSpeed)
                                            .arg(a.speed);
  }
  a.sound = s.value("sound/enabled", a.sound).toBool();
  bool ok = false;
  const int v = s.value("sound/volume", a.volume).toInt(&ok);
  if (ok && v >= 0 && v <= 100) a.volume = v;
  a.enhanced = s.value("game/look").toString() == "enhanced";
  a.autosave = s.value("game/autosave", a.autosave).toBool();
  a.language = s.value("game/language", a.language).toString();
  a.colourSafe = s.value("display/colourSafe", a.colourSafe).toBool();
  return a;
}

void saveSettings(const AppSettings& a) {
  if (!settingsFileUsable()) return;
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven");
  s.setValue("display/pixelExact", a.pixelExact);
  s.setValue("display/fullscreen", a.fullscreen);
  s.setValue("game/speed", a.speed);
  s.setValue("sound/enabled", a.sound);
  s.setValue("sound/volume", a.volume);
  s.setValue("game/look", a.enhanced ? "enhanced" : "classic");
  s.setValue("game/autosave", a.autosave);
  if (a.language.isEmpty())
    s.remove("game/language");
  else
    s.setValue("game/language", a.language);
  s.setValue("display/colourSafe", a.colourSafe);
}

namespace {
bool& enhancedFlag() {
  static bool on = AppSettings{}.enhanced;
  return on;
}
}  // namespace

bool enhanced() { return enhancedFlag(); }

namespace {
bool& colourSafeFlag() {
  static bool on = false;
  return on;
}
}  // namespace

bool colourSafe() { return colourSafeFlag() && (enhanced() || currentLanguage() != "en"); }
void setColourSafe(bool on) { colourSafeFlag() = on; }
void setEnhanced(bool on) { enhancedFlag() = on; }

bool lookChosen() {
  if (!settingsFileUsable()) return true;  // not asked: the answer could not be kept
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven");
  const QString v = s.value("game/look").toString();
  return v == "classic" || v == "enhanced";
}

AppSettings& currentSettings() {
  static AppSettings s;
  return s;
}

AppSettings& storedSettings() {
  static AppSettings s;
  return s;
}

AppSettings settingsToStore(const AppSettings& stored, const AppSettings& before, const AppSettings& after) {
  AppSettings out = stored;
  auto take = [](auto& into, const auto& was, const auto& now) {
    if (was != now) into = now;
  };
  take(out.pixelExact, before.pixelExact, after.pixelExact);
  take(out.fullscreen, before.fullscreen, after.fullscreen);
  take(out.speed, before.speed, after.speed);
  take(out.sound, before.sound, after.sound);
  take(out.volume, before.volume, after.volume);
  take(out.enhanced, before.enhanced, after.enhanced);
  take(out.autosave, before.autosave, after.autosave);
  take(out.language, before.language, after.language);
  take(out.colourSafe, before.colourSafe, after.colourSafe);
  return out;
}

std::function<void(bool)>& scalingHook() {
  static std::function<void(bool)> hook;
  return hook;
}

std::function<void(const QString&)>& languageHook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

std::function<void(bool)>& fullScreenHook() {
  static std::function<void(bool)> hook;
  return hook;
}

void applySettings(const AppSettings& s) {
  const bool modeChanged = currentSettings().fullscreen != s.fullscreen;
  const bool scalingChanged = currentSettings().pixelExact != s.pixelExact;
  const bool languageChanged = currentSettings().language != s.language;
  currentSettings() = s;
  soundPlayer().setEnabled(s.sound);
  soundPlayer().setVolume(s.volume);
  setWaitSpeed(s.speed);
  setEnhanced(s.enhanced);
  setColourSafe(s.colourSafe);
  if (languageChanged) {
    if (languageHook())
      languageHook()(resolvedLanguage(s.language));
    else
      setLanguage(resolvedLanguage(s.language));
  }
  if (modeChanged && fullScreenHook()) fullScreenHook()(s.fullscreen);
  if (scalingChanged && scalingHook()) scalingHook()(s.pixelExact);
}

}  // namespace ui
