// Every screen of the flow in every language, on the shipped data: no label's
// or button's text is wider than its frame, cut or over another text, and no
// screen shows an English text that has a translation.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/turn_report.h"
#include "fixture.h"
#include "flow_world.h"
#include "game/text_catalogue.h"
#include "ui/app/fonts.h"
#include "ui/game/turn_report_window.h"
#include "ui/app/language.h"
#include "ui/editor/editor_flow.h"
#include "ui/editor/editor_window.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/picture_window.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/auxiliary/text_window.h"
#include "ui/auxiliary/tutorial_screen.h"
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
    } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
      // A table's headings within their columns (the header's padding takes 2 on each side).
      const QFontMetrics hm(t->horizontalHeader()->font());
      for (int c = 0; c < t->columnCount(); ++c) {
        const QTableWidgetItem* h = t->horizontalHeaderItem(c);
        if (h == nullptr || h->text().isEmpty() || t->isColumnHidden(c)) continue;
        if (hm.horizontalAdvance(h->text()) + 4 > t->columnWidth(c) + 1)
          out << QString("heading %1 \"%2\" of table %3: %4 > %5")
                     .arg(c)
                     .arg(h->text(), t->objectName())
                     .arg(hm.horizontalAdvance(h->text()) + 4)
                     .arg(t->columnWidth(c));
      }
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

// Where a label's text lies on its screen: the ink of its lines in the
// label's font, placed in the label by its alignment (a wrapped text: the
// lines' boxes).
QRect textRect(const QLabel* l, const QWidget* screen) {
  const QFontMetrics fm(l->font());
  const int m = l->margin();
  const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
  QRect r;
  if (l->wordWrap()) {
    r = fm.boundingRect(room, static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
  } else {
    const QStringList lines = l->text().split('\n');
    const QSize size(textWidth(fm, l->text()), fm.height() + static_cast<int>(lines.size() - 1) * fm.lineSpacing());
    const QRect box = QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, room);
    for (int i = 0; i < lines.size(); ++i) {
      if (lines[i].trimmed().isEmpty()) continue;
      const int lineLeft = l->alignment() & Qt::AlignRight     ? box.right() + 1 - fm.horizontalAdvance(lines[i])
                           : l->alignment() & Qt::AlignHCenter ? box.left() + (box.width() - fm.horizontalAdvance(lines[i])) / 2
                                                                : box.left();
      r |= fm.tightBoundingRect(lines[i]).translated(lineLeft, box.top() + fm.ascent() + i * fm.lineSpacing());
    }
  }
  return {l->mapTo(screen, r.topLeft()), r.size()};
}

bool related(const QWidget* a, const QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

QString shownText(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  return {};
}

// The labels whose text is cut at the bottom or lies over another label's
// text or over a control (a button, a field, a list) of the screen. A label
// drawn twice one pixel apart for its shadow is one text.
QStringList overlaps(QWidget* screen) {
  QStringList out;
  struct Item {
    QWidget* w;
    QRect r;
    bool label;
  };
  std::vector<Item> items;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(screen) || w->width() <= 0 || w->height() <= 0) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText) continue;
      const QRect r = textRect(l, screen);
      const QRect box(l->mapTo(screen, QPoint(0, 0)), l->size());
      if (r.top() < box.top() - 1 || r.bottom() > box.bottom() + 1)
        out << QString("label %1 \"%2\" is cut: its text takes rows %3 to %4 of a label from %5 to %6")
                   .arg(l->objectName(), l->text())
                   .arg(r.top())
                   .arg(r.bottom())
                   .arg(box.top())
                   .arg(box.bottom());
      // A copy of a label a pixel or two off is its shadow: one text.
      const bool shadow = std::any_of(items.begin(), items.end(), [&](const Item& o) {
        return o.label && shownText(o.w) == l->text() && (o.r.topLeft() - r.topLeft()).manhattanLength() <= 3;
      });
      if (!shadow) items.push_back({w, r, true});
    } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w)) {
      items.push_back({w, QRect(w->mapTo(screen, QPoint(0, 0)), w->size()), false});
    }
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].label) continue;
    for (std::size_t j = 0; j < items.size(); ++j) {
      if (i == j || (items[j].label && j < i) || related(items[i].w, items[j].w)) continue;
      const QRect common = items[i].r.intersected(items[j].r);
      if (common.width() <= 1 || common.height() <= 1) continue;
      out << QString("label %1 \"%2\" overlaps %3 %4 \"%5\"")
                 .arg(items[i].w->objectName(), shownText(items[i].w), items[j].label ? "label" : "control",
                      items[j].w->objectName(), shownText(items[j].w));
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
      out << QString("%1 \"%2\"").arg(w->objectName(), text);
  }
  return out;
}

struct Walk {
  QString language;
  std::map<std::string, QStringList> overflow;  // by screen
  std::map<std::string, QStringList> english;
};

void look(flowtest::FlowWorld& w, Walk& walk, const char* name) {
  flowtest::waitFor([] { return false; }, 5);
  QWidget* screen = w.current();
  if (screen == nullptr) return;
  walk.overflow[name] = overflows(screen) + overlaps(screen);
  if (walk.language != "en") walk.english[name] = englishLeft(screen);
}

// The screens of two players at one screen: the menu's choices, the
// hand-over screen between the sides' phases and the end screen naming both
// admirals' results.
void walkTwoPlayers(flowtest::FlowWorld& w, Walk& walk) {
  ui::F2_MENI& menu = *w.screens->menu;
  menu.button("SBtTWO")->click();
  menu.button("SBtTHIS")->click();
  look(w, walk, "two players");
  menu.button("SBtTWODEATH")->click();
  if (!w.on("text")) return ADD_FAILURE() << "TWO PLAYERS, DEATH MATCH did not open the difficulty screen";
  w.screens->text->Button1Click();
  w.screens->selection->selectRow(1);
  w.screens->selection->SBtNEXTClick();
  w.screens->briefing->SBTokClick();
  w.screens->picture->onClose();
  if (!w.on("game")) return ADD_FAILURE() << "the two players' death match did not start";
  w.game->findChild<QPushButton*>("btENDTURN")->click();
  if (!flowtest::waitFor([&] { return w.game->handOverShown(); }))
    return ADD_FAILURE() << "no hand-over screen after side 1's END TURN";
  look(w, walk, "hand-over");
  w.game->handOverClick();
  w.endMission(game::Defeat);
  look(w, walk, "two players end");
  w.screens->endOfMission->SBtOKClick();
  if (w.on("endmission") && w.screens->endOfMission->shown("edIME")) {
    w.screens->endOfMission->edIMEEnter("SECOND PLAYER");
    w.screens->hallOfFame->btOKClick();
    w.screens->endOfMission->SBttOK2Click();
  }
  ui::screenFlow().show("menu");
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
  look(w, walk, "menu");
  w.screens->menu->BTsSCENClick();
  look(w, walk, "difficulty");
  w.screens->text->Button1Click();
  look(w, walk, "selection");
  // Every scenario's title, objectives and levels on the selection screen.
  for (int row = 0; row < w.screens->selection->rowCount(); ++row) {
    w.screens->selection->selectRow(row);
    const QStringList found = overflows(w.current()) + overlaps(w.current());
    if (!found.isEmpty()) walk.overflow["selection row " + std::to_string(row)] = found;
  }
  w.screens->selection->selectRow(0);
  w.screens->selection->SBtNEXTClick();
  look(w, walk, "briefing");
  w.screens->briefing->SBTokClick();
  look(w, walk, "picture");
  w.screens->picture->onClose();
  look(w, walk, "game");
  ui::screenFlow().show("hq");
  look(w, walk, "hq");
  ui::screenFlow().show("orderofbattle");
  look(w, walk, "order of battle");
  ui::screenFlow().show("purchase");
  look(w, walk, "purchase");
  ui::screenFlow().show("game");
  w.endMission(game::Victory);
  look(w, walk, "end");
  w.screens->endOfMission->SBtOKClick();
  if (w.on("endmission") && w.screens->endOfMission->shown("edIME")) {
    w.screens->endOfMission->edIMEEnter("NEW PLAYER");
    look(w, walk, "halloffame");
    w.screens->hallOfFame->btOKClick();
    w.screens->endOfMission->SBttOK2Click();
  }
  w.screens->menu->SBtOPTIONSClick();
  look(w, walk, "options");
  w.screens->options->CANCELClick();
  // The screens the menu opens besides: the tutorial page by page, the
  // replays, the CLASSIC or ENHANCED question, the network game's.
  if (auto* tutorial = qobject_cast<ui::TutorialScreen*>(ui::screenFlow().screen("tutorial"))) {
    ui::screenFlow().show("tutorial");
    const int pages = tutorial->tutor().pages()->count();
    EXPECT_GT(pages, 5);
    for (int page = 1; page <= pages && w.current() == tutorial; ++page) {
      look(w, walk, ("tutorial page " + std::to_string(page)).c_str());
      tutorial->tutor().btNEXTClick();
    }
    ui::screenFlow().show("menu");
  } else {
    ADD_FAILURE() << "no tutorial screen";
  }
  for (const char* name : {"replays", "look", "network", "submit"}) {
    ui::screenFlow().show(name);
    look(w, walk, name);
  }
  ui::screenFlow().show("menu");
  if (enhancedLook) walkTwoPlayers(w, walk);
  if (enhancedLook) {
    // The editor (EDITOR on the menu): each of its pages.
    ui::editor::openEditor(*w.gs, w.root / "user" / "packs" / "walk");
    auto* editor = qobject_cast<ui::editor::EditorWindow*>(ui::screenFlow().screen("editor"));
    if (editor) {
      look(w, walk, "editor map");
      editor->showPage(ui::editor::Page::Mission);
      look(w, walk, "editor mission");
      editor->showPage(ui::editor::Page::Pack);
      look(w, walk, "editor pack");
      editor->showPage(ui::editor::Page::More);
      look(w, walk, "editor more");
    } else {
      ADD_FAILURE() << "the editor did not open";
    }
  }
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
                         ::testing::Values(Look{"en", false}, Look{"de", false}, Look{"fr", false}, Look{"en", true},
                                           Look{"de", true}, Look{"fr", true}));

// The checks themselves, on a small screen: a label over another label's
// text, over a button, cut at its bottom, too narrow; a label's shadow and a
// picture behind the texts are no faults.
TEST(ScreenChecks, FindOverlapsCutsAndOverflows) {
  QWidget screen;
  screen.resize(400, 300);
  const QFont font = ui::gameFont("Arial", 12, true);
  auto label = [&](const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, &screen);
    l->setObjectName(name);
    l->setFont(font);
    l->setGeometry(r);
    return l;
  };
  label("background", "", QRect(0, 0, 400, 300))->setPixmap(QPixmap(400, 300));
  label("first", "FIRST LINE", QRect(10, 10, 200, 24));
  label("second", "SECOND LINE", QRect(60, 16, 200, 24));
  label("shadow", "FIRST LINE", QRect(11, 11, 200, 24));
  label("apart", "FAR AWAY", QRect(10, 200, 200, 24));
  label("overButton", "UNDER THE BUTTON", QRect(10, 100, 200, 24));
  auto* b = new QPushButton("OK", &screen);
  b->setObjectName("button");
  b->setGeometry(100, 96, 80, 30);
  label("cut", "CUT", QRect(10, 150, 100, 6));
  label("narrow", "A TEXT TOO WIDE FOR ITS FRAME", QRect(220, 200, 60, 24));
  screen.show();
  const QString found = (overflows(&screen) + overlaps(&screen)).join('\n');
  EXPECT_TRUE(found.contains("label first \"FIRST LINE\" overlaps label second")) << found.toStdString();
  EXPECT_TRUE(found.contains("label overButton \"UNDER THE BUTTON\" overlaps control button")) << found.toStdString();
  EXPECT_TRUE(found.contains("label cut \"CUT\" is cut")) << found.toStdString();
  EXPECT_TRUE(found.contains("label narrow")) << found.toStdString();
  EXPECT_FALSE(found.contains("apart")) << found.toStdString();
  EXPECT_FALSE(found.contains("background")) << found.toStdString();
  EXPECT_FALSE(found.contains("overlaps label shadow")) << found.toStdString();
  EXPECT_EQ(found.count('\n') + 1, 4) << found.toStdString();
}

// A line that varies keeps its frame: a longer one is set smaller, down to
// three quarters of the label's own size, a short one in the label's size.
TEST(ScreenChecks, AFittedTextTakesASmallerFontOnlyWhenItMust) {
  QLabel l;
  const QFont font = ui::gameFont("Arial", 24, true);
  l.setFont(font);
  l.setGeometry(0, 0, 330, 36);
  auto size = [](const QFont& f) { return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize(); };
  ui::setFittedText(&l, "VICTORY");
  EXPECT_EQ(size(l.font()), size(font));
  ui::setFittedText(&l, QString::fromUtf8("KLEINER SIEG IN ZUG 18"));
  EXPECT_LT(size(l.font()), size(font));
  EXPECT_LE(QFontMetrics(l.font()).horizontalAdvance(l.text()), 330);
  ui::setFittedText(&l, "DEFEAT");
  EXPECT_EQ(size(l.font()), size(font)) << "back to the label's own size";
  ui::setFittedText(&l, QString(60, 'W'));
  EXPECT_GE(size(l.font()), size(font) * 0.75 - 1);
}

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
