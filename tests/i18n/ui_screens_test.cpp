// Every screen of the flow in every language, on the shipped data: no label's
// or button's text is wider than its frame, and the menu, briefing, turn
// report and end screen show no English text that has a translation.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "engine/turn_report.h"
#include "fixture.h"
#include "flow_world.h"
#include "game/text_catalogue.h"
#include "ui/app/fonts.h"
#include "ui/game/turn_report_window.h"
#include "ui/app/language.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/auxiliary/text_window.h"
#include "ui/forces/forces_screens.h"
#include "ui/menu/hall_of_fame.h"
#include "ui/menu/options_screen.h"
#include "ui/setup/briefing.h"
#include "ui/setup/scenario_selection_screen.h"

namespace {

// The widest line of a text in a font.
int textWidth(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

// What a screen shows that does not fit, one line per text.
QStringList overflows(QWidget* screen) {
  QStringList out;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(screen) || w->width() <= 0) continue;
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText) continue;
      const int room = l->contentsRect().width() - 2 * l->margin() - l->indent() * (l->indent() > 0);
      if (textWidth(fm, l->text()) > room + 1)
        out << QString("label %1 \"%2\": %3 > %4")
                   .arg(l->objectName(), l->text())
                   .arg(textWidth(fm, l->text()))
                   .arg(room);
      else if (l->parentWidget() && l->geometry().right() > l->parentWidget()->width() + 1)
        out << QString("label %1 \"%2\" runs past its window's edge").arg(l->objectName(), l->text());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      if (b->text().isEmpty()) continue;
      // A check box or radio button gives its indicator about 22 pixels.
      const int indicator = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) ? 22 : 4;
      if (textWidth(fm, b->text()) + indicator > b->width() + 1)
        out << QString("button %1 \"%2\": %3 > %4")
                   .arg(b->objectName(), b->text())
                   .arg(textWidth(fm, b->text()) + indicator)
                   .arg(b->width());
    }
  }
  return out;
}

// The English texts a screen still shows although they have a translation.
QStringList englishLeft(QWidget* screen) {
  QStringList out;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(screen)) continue;
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w))
      text = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      text = b->text();
    if (text.trimmed().isEmpty()) continue;
    const QByteArray utf8 = text.toUtf8();
    if (QCoreApplication::translate("Text", utf8.constData()) != text || ui::rulesText(text.toStdString()) != text)
      out << text;
  }
  return out;
}

struct Walk {
  QString language;
  std::map<std::string, QStringList> overflow;  // by screen
  std::map<std::string, QStringList> english;
};

void look(flowtest::FlowWorld& w, Walk& walk, const char* name, bool noEnglish) {
  flowtest::waitFor([] { return false; }, 5);
  QWidget* screen = w.current();
  if (screen == nullptr) return;
  walk.overflow[name] = overflows(screen);
  if (noEnglish && walk.language != "en") walk.english[name] = englishLeft(screen);
}

Walk walkIn(const QString& language, bool enhancedLook) {
  Walk walk{language, {}, {}};
  const std::filesystem::path data = KEELHAVEN_DATA_DIR;
  ui::ScopedLook scoped(enhancedLook);
  const ui::AppSettings before = ui::currentSettings();
  ui::currentSettings().enhanced = enhancedLook;
  ui::setWaitSpeed(1000);
  flowtest::FlowWorld w(data);
  ui::setLanguage(language, w.root);
  ui::installForcesScreens(*w.gs, *w.game);
  ui::screenFlow().onStart(*w.gs);
  flowtest::waitFor([&] { return w.on("menu"); });
  look(w, walk, "menu", true);
  w.screens->menu->BTsSCENClick();
  look(w, walk, "difficulty", false);
  w.screens->text->Button1Click();
  look(w, walk, "selection", false);
  w.screens->selection->SBtNEXTClick();
  look(w, walk, "briefing", true);
  w.screens->briefing->SBTokClick();
  look(w, walk, "picture", false);
  w.screens->picture->onClose();
  look(w, walk, "game", false);
  ui::screenFlow().show("hq");
  look(w, walk, "hq", false);
  ui::screenFlow().show("purchase");
  look(w, walk, "purchase", false);
  ui::screenFlow().show("game");
  w.endMission(game::Victory);
  look(w, walk, "end", true);
  w.screens->endOfMission->SBtOKClick();
  if (w.on("endmission") && w.screens->endOfMission->shown("edIME")) {
    w.screens->endOfMission->edIMEEnter("NEW PLAYER");
    look(w, walk, "halloffame", false);
    w.screens->hallOfFame->btOKClick();
    w.screens->endOfMission->SBttOK2Click();
  }
  w.screens->menu->SBtOPTIONSClick();
  look(w, walk, "options", false);
  w.screens->options->CANCELClick();
  ui::currentSettings() = before;
  ui::setLanguage("en");
  ui::setWaitSpeed(1);
  return walk;
}

struct Look {
  const char* language;
  bool enhanced;
};
class EveryScreen : public ::testing::TestWithParam<Look> {};

TEST_P(EveryScreen, TextsFitTheirFramesAndNoEnglishIsLeft) {
  if (!std::filesystem::exists(std::filesystem::path(KEELHAVEN_DATA_DIR) / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder";
  const Walk walk = walkIn(GetParam().language, GetParam().enhanced);
  const std::string name = std::string(GetParam().language) + (GetParam().enhanced ? " ENHANCED" : "");
  EXPECT_GE(walk.overflow.size(), 10u) << "screens looked at";
  for (const auto& [screen, list] : walk.overflow)
    for (const QString& o : list) ADD_FAILURE() << name << " " << screen << ": " << o.toStdString();
  for (const auto& [screen, list] : walk.english)
    for (const QString& e : list) ADD_FAILURE() << name << " " << screen << " shows English: " << e.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         ::testing::Values(Look{"en", false}, Look{"de", false}, Look{"fr", false}, Look{"de", true},
                                           Look{"fr", true}));

// The turn report's lines, for every report the rules give, fit the report in every language.
TEST(TurnReportLines, FitTheReportInEveryLanguage) {
  testdata::SyntheticWorld world;
  game::GameState& gs = *world.gs;
  gs.GVREME = 3;
  gs.scenario.Objective1 = {};
  for (const char* language : {"en", "de", "fr"}) {
    ui::setLanguage(language);
    int translated = 0;
    for (int objective : {1, 2, 4, 5}) {
      gs.scenario.Objective1.Type = static_cast<std::uint8_t>(objective);
      gs.scenario.Objective1.Major = gs.scenario.Objective1.Victory = gs.scenario.Objective1.Minor = 12;
      gs.scenario.Objective1.Turns = 20;
      for (int code : {1, 51, 52, 53, 54, 55, 57, 101, 131, 250, 251, 252, 253, 254, 255}) {
        const engine::TurnReportContents c = engine::turnReportContents(gs, code, "PEARL HARBOR", "keelhaven.invalid");
        for (int i = 0; i < 5; ++i) {
          const engine::ReportLine& l = c.lines[static_cast<std::size_t>(i)];
          if (l.text.empty()) continue;
          const QString text = ui::rulesText(l.text);
          const QFontMetrics fm(ui::gameFont("Arial", i == 0 ? 14 : 11, i == 0 || l.bold));
          const QRect r = ui::TurnReport::lineRect(i, text, fm);
          EXPECT_LE(fm.horizontalAdvance(text), r.width() + 1)
              << language << " code " << code << ": " << text.toStdString();
          if (text.toStdString() != l.text) ++translated;
        }
      }
    }
    if (std::string(language) == "en")
      EXPECT_EQ(translated, 0);
    else
      EXPECT_GT(translated, 50) << language;
  }
  ui::setLanguage("en");
}

}  // namespace
