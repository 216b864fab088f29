#include "ui/app/settings.h"

#include <QSettings>

namespace ui {

AppSettings loadSettings() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven");
  AppSettings a;
  a.pixelExact = s.value("display/pixelExact", a.pixelExact).toBool();
  a.fullscreen = s.value("display/fullscreen", a.fullscreen).toBool();
  double sp = s.value("game/speed", a.speed).toDouble();
  if (sp > 0.0 && sp <= 1000.0) a.speed = sp;
  a.sound = s.value("sound/enabled", a.sound).toBool();
  a.objectiveProgress = s.value("game/objectiveProgress", a.objectiveProgress).toBool();
  return a;
}

void saveSettings(const AppSettings& a) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "keelhaven", "keelhaven");
  s.setValue("display/pixelExact", a.pixelExact);
  s.setValue("display/fullscreen", a.fullscreen);
  s.setValue("game/speed", a.speed);
  s.setValue("sound/enabled", a.sound);
  s.setValue("game/objectiveProgress", a.objectiveProgress);
}

bool& showObjectiveProgress() {
  static bool on = true;
  return on;
}

}  // namespace ui
