// The names the rules' data gives the window: the unit classes and the rank
// titles of the four navies. English shows them as the rules have them; in
// German and French each has its translation, which fits where it is shown.
#include <QTranslator>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/rank.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/forces/forces_common.h"
#include "ui/forces/hq_rules.h"
#include "ui/forces/hq_screen.h"
#include "ui/forces/purchase_screen.h"
#include "ui/app/picture_strips.h"
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>
#include "ui/menu/hall_of_fame.h"
#include "ui/menu/load_dialog.h"
#include "ui/menu/replay_browser.h"
#include "game/saved_game.h"
#include "mission/autoplayer.h"
#include "mission/mission.h"
#include <QTemporaryDir>

namespace {

const std::filesystem::path kNamesData = KEELHAVEN_DATA_DIR;

std::vector<std::string> classNames() {
  game::FillCatalogue();
  std::vector<std::string> out;
  for (int c = 1; c <= game::kMaxClass; ++c)
    if (const std::string name = game::ClassOf(c).Name.str(); !name.empty()) out.push_back(name);
  return out;
}

std::vector<std::string> rankTitles() {
  game::GameState gs;
  gs.paths.setRoot(kNamesData);
  std::vector<std::string> out;
  for (int nation = 1; nation <= 4; ++nation)
    for (int rank = 1; rank <= 28; ++rank) out.push_back(engine::RankTitle(gs, nation, rank));
  return out;
}

TEST(Names, EveryClassNameAndRankTitleHasAGermanAndAFrenchTranslation) {
  if (!std::filesystem::exists(kNamesData / "BAZE" / "RANK")) GTEST_SKIP() << "no built data folder";
  std::vector<std::string> texts = classNames();
  for (const std::string& n : classNames()) texts.push_back(n + "s");
  for (const std::string& t : rankTitles()) texts.push_back(t);
  ASSERT_EQ(texts.size(), 47u * 2 + 4 * 28);
  for (const char* language : {"de", "fr"}) {
    QTranslator t;
    ASSERT_TRUE(t.load(QString("keelhaven_%1").arg(language), ":/i18n")) << language;
    for (const std::string& text : texts)
      EXPECT_FALSE(t.translate("game", text.c_str()).isEmpty()) << language << ": " << text;
  }
}

struct NameCase {
  const char* language;
  std::string english;
  QString shown;
};

TEST(Names, ShownInThePlayersLanguageAndAsTheRulesHaveThemInEnglish) {
  const std::vector<NameCase> cases = {
      {"en", "Light Destroyer", "Light Destroyer"},
      {"en", "RANK: Kapitaen zur See", "RANK: Kapitaen zur See"},
      {"en", "ENEMY LIGHT DESTROYERS SUNK: 2 OF 5", "ENEMY LIGHT DESTROYERS SUNK: 2 OF 5"},
      {"de", "Light Destroyer", QString::fromUtf8("Leichter Zerstörer")},
      {"fr", "Heavy Cruisers", "Croiseurs lourds"},
      {"de", "ENEMY LIGHT DESTROYERS SUNK: 2 OF 5", QString::fromUtf8("LEICHTE ZERSTÖRER VERSENKT: 2 VON 5")},
      {"fr", "ENEMY BATTLESHIPS SUNK: 1 OF 4", QString::fromUtf8("CUIRASSÉS PAR LE FOND : 1 SUR 4")},
      {"de", "Eliminate 1 enemy Battleship", "Vernichten Sie 1 Schlachtschiff des Feindes"},
      {"fr", "Eliminate 6 enemy Corvettes", QString::fromUtf8("Éliminez 6 Corvettes de l'ennemi")},
      {"de", "RANK: Kapitaen zur See", QString::fromUtf8("RANG: Kapitän zur See")},
      {"fr", "RANK: Kapitaen zur See", "GRADE : Capitaine de vaisseau"},
      {"de", "FINAL RANK: Lieutenant Commander", QString::fromUtf8("ENDRANG: Korvettenkapitän")},
      {"fr", "FINAL RANK: Taisho (Admiral)", "GRADE FINAL : Taisho (amiral)"},
  };
  for (const NameCase& c : cases) {
    ui::setLanguage(c.language);
    EXPECT_EQ(ui::rulesText(c.english), c.shown) << c.language << ": " << c.english;
  }
  ui::setLanguage("de");
  EXPECT_EQ(ui::unitClassName(63), "Schlachtschiff");
  ui::setLanguage("en");
  EXPECT_EQ(ui::unitClassName(63), "Battleship");
}

// The purchase list's name column (120 pixels, the name 3 in), the unit
// panel's name row (from 30 to the panel's edge at 205), the end screen's rank
// line (355 pixels; the English "FINAL RANK: Heicho (Leading Seaman)" is the
// rules' own and 4 pixels wider, so English is left out there) and the hall
// of fame's rank column, which squeezes a long title to its room but no more
// than to three quarters.
TEST(Names, FitWhereTheyAreShownInEveryLanguage) {
  if (!std::filesystem::exists(kNamesData / "BAZE" / "RANK")) GTEST_SKIP() << "no built data folder";
  const QFontMetrics list(ui::pixelFont("Arial", 12));
  const QFontMetrics panel(ui::gameFont("ARIAL", ui::scaledSize(9), true));
  const QFontMetrics rankLine(ui::gameFont("Arial", 14, true));
  for (const char* language : {"en", "de", "fr"}) {
    ui::setLanguage(language);
    for (const std::string& name : classNames()) {
      const QString shown = ui::rulesText(name);
      EXPECT_LE(list.horizontalAdvance(shown), 120 - 3) << language << ": " << shown.toStdString();
      EXPECT_LE(panel.horizontalAdvance(shown), 205 - 30) << language << ": " << shown.toStdString();
    }
    for (const std::string& title : rankTitles()) {
      for (const char* line : {"RANK: ", "FINAL RANK: "}) {
        if (std::string(language) == "en") continue;
        const QString shown = ui::rulesText(line + title);
        EXPECT_LE(rankLine.horizontalAdvance(shown), 355) << language << ": " << shown.toStdString();
      }
      const QString shown = ui::rulesText(title);
      const ui::RankTitleLook look = ui::rankTitleLook(shown, shown.size() > 15);
      EXPECT_GE(look.scaleX, 0.75) << language << ": " << shown.toStdString();
    }
  }
  ui::setLanguage("en");
}

// The objective's progress line (ENHANCED) for a class to sink, for every
// class, fits the turn report's line (326 pixels, bold Arial 11, 9 under a
// full second line) in every language, as do the other objectives' lines:
// a long one in the smaller font the report gives it, at least 60 % of its size.
TEST(Names, EveryProgressLineFitsTheTurnReport) {
  std::vector<std::string> lines = {"MAJOR PORTS HELD: 12 OF 12", "ENEMY MAJOR PORTS TAKEN: 12 OF 12",
                                    "ESCORTED SHIPS ARRIVED: 12 OF 12", "ENEMY UNITS LEFT: 100"};
  for (std::string name : classNames()) {
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    lines.push_back("ENEMY " + name + "S SUNK: 10 OF 10");
  }
  for (const char* language : {"en", "de", "fr"}) {
    ui::setLanguage(language);
    for (const std::string& line : lines) {
      const QString shown = ui::rulesText(line);
      if (std::string(language) != "en") EXPECT_NE(shown.toStdString(), line) << language;
      for (const QFont& font : {ui::gameFont("Arial", 11, true), ui::gameFont("Arial", 9, true)}) {
        const QFont fitted = ui::shrunkFont(font, shown, 326, 0.6);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(shown), 326) << language << ": " << shown.toStdString();
      }
    }
  }
  ui::setLanguage("en");
}

// The captions of the unit's values on the purchase screen's class panel
// (plain) and the game's unit panel (bold) stand left of the value's box at 57.
TEST(Names, TheUnitValueCaptionsLeaveRoomForTheirValues) {
  const QFontMetrics plain(ui::gameFont("ARIAL", ui::scaledSize(9), false));
  const QFontMetrics bold(ui::gameFont("ARIAL", ui::scaledSize(9), true));
  for (const char* language : {"en", "de", "fr"}) {
    ui::setLanguage(language);
    for (const char* caption : {"FIRE", "ARMOR", "SPEED", "SONAR"})
      EXPECT_LE(plain.horizontalAdvance(ui::Text::tr(caption)), 57 - 3 - 1) << language << " " << caption;
    for (const char* caption : {"FIRE", "Armor", "SPEED", "SONAR"})
      EXPECT_LE(bold.horizontalAdvance(ui::Text::tr(caption)), 57 - 2 - 1) << language << " " << caption;
  }
  ui::setLanguage("en");
}

// The HQ's fleet list headings fit their columns in every language, narrowed
// where a word is longer than the English one.
TEST(Names, TheHqHeadingsFitTheirColumns) {
  const QFont f9 = ui::gameFont("Arial", ui::scaledSize(9), true);
  for (const char* language : {"en", "de", "fr"}) {
    ui::setLanguage(language);
    for (int i = 0; i < 3; ++i) {
      const QString heading = ui::hqHeading(i);
      EXPECT_LE(QFontMetrics(ui::fittedFont(f9, heading, ui::hqHeadingRoom(i))).horizontalAdvance(heading),
                ui::hqHeadingRoom(i))
          << language << ": " << heading.toStdString();
      if (std::string(language) == "en") EXPECT_LE(QFontMetrics(f9).horizontalAdvance(heading), ui::hqHeadingRoom(i));
    }
  }
  ui::setLanguage("en");
}

// The purchase list keeps the rules' column widths in English; a heading of
// another language that is longer widens its column just enough.
TEST(Names, ThePurchaseColumnsKeepTheirWidthsInEnglish) {
  if (!std::filesystem::exists(kNamesData / "BMP")) GTEST_SKIP() << "no built data folder";
  game::FillCatalogue();
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(kNamesData);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  ui::PictureStrips strips;
  const int english[8] = {120, 120, 35, 40, 40, 40, 40, 40};
  for (const char* language : {"en", "de", "fr"}) {
    ui::setLanguage(language);
    ui::PurchaseScreen screen(*gs, strips);
    screen.open(true);
    auto* table = screen.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    const QFontMetrics fm(table->horizontalHeader()->font());
    for (int c = 0; c < 8; ++c) {
      const QString heading = table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString();
      if (std::string(language) == "en") EXPECT_EQ(table->columnWidth(c), english[c]) << c;
      EXPECT_GE(table->columnWidth(c), english[c]) << language << " " << c;
      EXPECT_LE(fm.horizontalAdvance(heading) + 4, std::max(table->columnWidth(c), english[c])) << language << " " << c;
    }
  }
  ui::setLanguage("en");
}

// The replays screen lives through a change of language: each opening
// heads its list in the language then in force.
TEST(Names, TheReplaysListHeadingsFollowAChangeOfLanguage) {
  QTemporaryDir folder;
  game::GameState gs;
  gs.paths.setRoot(kNamesData);
  ui::setLanguage("en");
  ui::ReplayBrowser browser(gs);
  browser.setFolder(folder.path().toStdString());
  auto* list = browser.findChild<QTreeWidget*>("replayList");
  ASSERT_NE(list, nullptr);
  for (const char* language : {"en", "de", "fr", "en"}) {
    ui::setLanguage(language);
    browser.refresh();
    EXPECT_EQ(list->headerItem()->text(0), ui::Text::tr("TITLE")) << language;
    if (std::string(language) != "en") EXPECT_NE(list->headerItem()->text(0), "TITLE") << language;
  }
}

// The save list and the replays list name the mission, its level and its
// result in the player's language; the files keep them in English.
TEST(Names, TheSaveAndReplayListsSpeakThePlayersLanguage) {
  if (!std::filesystem::exists(kNamesData / "BAZE" / "SCEN")) GTEST_SKIP() << "no built data folder";
  QTemporaryDir user;
  const std::filesystem::path userRoot = user.path().toStdString();
  std::filesystem::create_directories(userRoot / "SAVE");
  std::filesystem::create_directories(userRoot / "replays");
  game::FillCatalogue();
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(kNamesData);
  gs->paths.setUserRoot(userRoot);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  // CORAL SEA, a mission whose title both languages translate.
  mission::AutoplayOptions o;
  o.record = 3;
  o.difficulty = game::ADMIRAL;
  o.seed = 5;
  o.maxTurns = 2;
  o.replayOut = (userRoot / "replays" / "coral.replay").string();
  mission::Autoplay(*gs, o);
  ASSERT_TRUE(mission::newMission(*gs, {3, game::CADET, 5, 0}).ok);
  ASSERT_TRUE(game::writeSavedGameFile(*gs, userRoot / "SAVE" / "coral.sav").ok);
  struct Shown {
    const char* language;
    QString title, cadet, admiral, result;
  };
  // Two turns of autoplay end the mission from the headquarters.
  for (const Shown& c : {Shown{"en", "CORAL SEA", "CADET", "ADMIRAL", "MISSION ABORTED"},
                         Shown{"de", "KORALLENMEER", "KADETT", "ADMIRAL", "MISSION ABGEBROCHEN"},
                         Shown{"fr", "MER DE CORAIL", "CADET", "AMIRAL", QString::fromUtf8("MISSION ABANDONNÉE")}}) {
    ui::setLanguage(c.language);
    bool saved = false;
    for (const ui::SaveListEntry& e : ui::listSavedGames(*gs))
      if (e.file.filename() == "coral.sav") {
        saved = true;
        EXPECT_EQ(e.title, c.title) << c.language;
        EXPECT_EQ(e.difficulty, c.cadet) << c.language;
      }
    EXPECT_TRUE(saved) << c.language;
    const auto replays = ui::listReplays(*gs, userRoot / "replays");
    ASSERT_EQ(replays.size(), 1u) << c.language;
    EXPECT_EQ(replays[0].title, c.title) << c.language;
    EXPECT_EQ(replays[0].difficulty, c.admiral) << c.language;
    EXPECT_EQ(replays[0].result, c.result) << c.language;
  }
  ui::setLanguage("en");
}

}  // namespace
