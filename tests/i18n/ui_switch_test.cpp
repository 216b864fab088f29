// Choosing the language on the options screen takes effect at once: OK leads
// back to the menu in the new language, and AUTO gives the desktop's back.
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "flow_world.h"
#include "ui/app/language.h"
#include "ui/app/settings.h"
#include "ui/app/tr.h"
#include "ui/menu/options_screen.h"

namespace {

QRadioButton* choice(QWidget* screen, const QString& text) {
  for (auto* r : screen->findChildren<QRadioButton*>())
    if (r->text() == text && r->isVisibleTo(screen)) return r;
  return nullptr;
}

QString menuCaption(flowtest::FlowWorld& w, const char* name) {
  auto* b = w.screens->menu->findChild<QAbstractButton*>(name);
  return b ? b->text() : QString();
}

TEST(LanguageChoice, TakesEffectAtOnceOnTheMenu) {
  flowtest::FlowWorld w;
  ui::setLanguage("en");
  const ui::AppSettings before = ui::currentSettings();
  ui::currentSettings().enhanced = true;  // the row is offered with ENHANCED
  ASSERT_TRUE(w.start());
  EXPECT_EQ(menuCaption(w, "BTsSCEN"), "NEW MISSION");
  w.screens->menu->SBtOPTIONSClick();
  ASSERT_TRUE(w.on("options"));
  QRadioButton* deutsch = choice(w.current(), "DEUTSCH");
  ASSERT_NE(deutsch, nullptr) << "the LANGUAGE row is shown";
  deutsch->click();
  w.screens->options->OKClick();
  EXPECT_TRUE(w.on("menu"));
  EXPECT_EQ(ui::currentLanguage(), "de");
  EXPECT_EQ(menuCaption(w, "BTsSCEN"), "NEUE MISSION");
  EXPECT_EQ(menuCaption(w, "SBtEXIT"), "BEENDEN");
  // Back to AUTO: the desktop's language, English here, and the file holds no choice.
  qputenv("LANGUAGE", "");
  w.screens->menu->SBtOPTIONSClick();
  QRadioButton* automatic = choice(w.current(), "AUTO");
  ASSERT_NE(automatic, nullptr);
  automatic->click();
  const QByteArray lang = qgetenv("LANG"), all = qgetenv("LC_ALL"), messages = qgetenv("LC_MESSAGES");
  qputenv("LANG", "C.UTF-8");
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  w.screens->options->OKClick();
  qputenv("LANG", lang);
  if (!all.isEmpty()) qputenv("LC_ALL", all);
  if (!messages.isEmpty()) qputenv("LC_MESSAGES", messages);
  EXPECT_EQ(ui::currentLanguage(), "en");
  EXPECT_EQ(menuCaption(w, "BTsSCEN"), "NEW MISSION");
  EXPECT_TRUE(ui::storedSettings().language.isEmpty());
  ui::applySettings(before);
  ui::setLanguage("en");
}

// Switching back and forth sets every shown text again: a translated one in
// the new language, one without a translation (a language's own name, a
// number) exactly as it stood, however often the language changes.
TEST(LanguageChoice, SwitchingAgainKeepsTextsWithoutATranslation) {
  QWidget screen;
  auto* own = new QRadioButton("ENGLISH", &screen);
  auto* number = new QLabel("100 %", &screen);
  auto* caption = new QLabel(ui::Text::tr("NEW MISSION"), &screen);
  screen.show();
  for (int round = 0; round < 20; ++round) {
    for (const char* language : {"de", "fr", "en"}) {
      ui::setLanguage(language);
      ASSERT_EQ(own->text(), "ENGLISH") << language << " round " << round;
      ASSERT_EQ(number->text(), "100 %") << language << " round " << round;
      ASSERT_EQ(caption->text(), ui::Text::tr("NEW MISSION")) << language << " round " << round;
    }
  }
  EXPECT_EQ(caption->text(), "NEW MISSION");
}

}  // namespace
