// The window in another language: the rules' texts reach the screen
// translated, while the rules, the saved game and the replay stay English and
// byte for byte the same.
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/combat.h"
#include "fixture.h"
#include "game/saved_game.h"
#include "mission/mission.h"
#include "ui/app/picture_strips.h"
#include "ui/app/language.h"
#include "ui/app/recording.h"
#include "ui/app/waits.h"
#include "ui/game/game_actions.h"
#include "ui/game/game_window.h"
#include "ui/game/map_view.h"
#include "ui/game/turn_report_window.h"

namespace {
using namespace testdata;

std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A repair beside a tender in the given language.
QStringList repairIn(const QString& language) {
  ui::setLanguage(language);
  ui::setWaitSpeed(1000.0);
  ui::TurnReport::autoClose() = true;
  SyntheticWorld w;
  game::GameState& gs = *w.gs;
  gs.scenario.Region = 1;
  w.place(60001, 43, 5, 5, 2);
  w.place(60002, 43, 5, 8, 2);
  w.place(60004, 90, 6, 5);
  gs.BrBROD = 4;
  w.place(60201, 43, 9, 5, 6).VID = 0;
  gs.Br_PC_BROD = 1;
  gs.unit(60001).IME.set("Repairee");
  gs.unit(60001).OKLOP = static_cast<std::uint8_t>(game::ClassOf(43).Armor - 3);
  QStringList out;
  {
    ui::GameWindow window(gs, w.strips, ui::engineActions());
    window.show();
    window.activateForMission();
    QTest::mouseClick(&window.view(), Qt::LeftButton, {},
                      QPoint((5 - gs.view.ViewOriginX - 1) * 42 + 21, (5 - gs.view.ViewOriginY - 1) * 42 + 21));
    window.BtREPAIRClick();
    out = window.messages();
  }
  ui::TurnReport::autoClose() = false;
  ui::setWaitSpeed(1.0);
  ui::setLanguage("en");
  return out;
}

TEST(Language, ARulesMessageReachesTheMessageListTranslated) {
  const QString code = QString::fromStdString(game::ClassOf(43).ClassCode.str());
  EXPECT_EQ(repairIn("en").mid(0, 2), (QStringList{code + " Repairee", "           repaired for 2 armor"}));
  EXPECT_EQ(repairIn("de").mid(0, 2), (QStringList{code + " Repairee", "           um 2 Panzerung repariert"}));
  EXPECT_EQ(repairIn("fr").mid(0, 2), (QStringList{code + " Repairee", "           réparé de 2 points de blindage"}));
}

struct Played {
  QStringList messages;
  std::string saved;
  std::string replay;
};

// Two turns of a shipped mission, every unit standing, in the given language;
// then the game saved and its replay written.
Played twoTurnsIn(const QString& language) {
  Played out;
  const std::filesystem::path root = KEELHAVEN_DATA_DIR;
  ui::setLanguage(language);
  ui::setWaitSpeed(1000.0);
  ui::TurnReport::autoClose() = true;
  game::FillCatalogue();
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(root);
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  ui::PictureStrips strips;
  strips.LoadStrips(gs->paths);
  EXPECT_TRUE(mission::newMission(*gs, {12, game::CAPTAIN, 11, 0}).ok);
  ui::startRecording(*gs, 11);
  {
    ui::GameWindow window(*gs, strips, ui::engineActions());
    window.show();
    // A fire phase is answered by a right click on the first enemy the unit can hit.
    QTimer shooter;
    shooter.setInterval(1);
    QObject::connect(&shooter, &QTimer::timeout, [&] {
      if (gs->G_MOD_IGRE != 2) return;
      for (int e = 60201; e <= 60400; ++e) {
        const game::UnitRecord& u = gs->unit(e);
        if (!u.ALIVE || u.VID != 1 || u.X == 0 || !engine::CanFire(*gs, gs->GMARKobj, e)) continue;
        QTest::mouseClick(
            &window.view(), Qt::RightButton, {},
            QPoint((u.X - gs->view.ViewOriginX - 1) * 42 + 21, (u.Y - gs->view.ViewOriginY - 1) * 42 + 21));
        return;
      }
    });
    shooter.start();
    window.activateForMission();
    for (int guard = 0; gs->GVREME < 3 && !gs->MissionOver && guard < 200; ++guard) window.btSTANDClick();
    shooter.stop();
    out.messages = window.messages();
  }
  QTemporaryDir dir;
  const auto file = std::filesystem::path(dir.path().toStdString()) / "two.sav";
  EXPECT_TRUE(game::writeSavedGameFile(*gs, file).ok);
  out.saved = bytesOf(file);
  if (const auto replay = ui::saveRecording(*gs)) out.replay = bytesOf(*replay);
  ui::stopRecording(*gs);
  ui::TurnReport::autoClose() = false;
  ui::setWaitSpeed(1.0);
  ui::setLanguage("en");
  return out;
}

TEST(Language, TheSavedGameAndTheReplayStayTheSameInEveryLanguage) {
  if (!std::filesystem::exists(std::filesystem::path(KEELHAVEN_DATA_DIR) / "BAZE" / "SCEN"))
    GTEST_SKIP() << "no built data folder";
  // A folder of its own for the replays, which other tests write at the same time.
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  const Played en = twoTurnsIn("en");
  ASSERT_FALSE(en.saved.empty());
  ASSERT_FALSE(en.replay.empty());
  ASSERT_GT(en.messages.size(), 1);
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    const Played other = twoTurnsIn(language);
    EXPECT_EQ(other.saved, en.saved);
    EXPECT_EQ(other.replay, en.replay);
    // The same lines, each as the language shows it.
    ui::setLanguage(language);
    QStringList expected;
    for (const QString& line : en.messages) expected << ui::rulesText(line.toStdString());
    ui::setLanguage("en");
    EXPECT_EQ(other.messages, expected);
    EXPECT_NE(other.messages, en.messages);
  }
  if (oldHome.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", oldHome);
}

struct RulesCase {
  const char* language;
  std::string english;
  QString shown;
};

TEST(Language, RulesTextsAreTranslatedPartByPart) {
  const std::vector<RulesCase> cases = {
      {"de", "END OF PLAYER PHASE", "ENDE DER SPIELERPHASE"},
      {"fr", "END OF PLAYER PHASE", "FIN DE LA PHASE DU JOUEUR"},
      {"de", "MAJOR VICTORY: 3 TURNS", "GROSSER SIEG: 3 ZÜGE"},
      {"fr", "VICTORY: LAST TURN", "VICTOIRE : DERNIER TOUR"},
      {"de", "New contact: DD Hawk", "Neuer Kontakt: DD Hawk"},
      {"fr", "BB Iowa     sank at 12-30", "BB Iowa     coulé en 12-30"},
      {"de", "ENEMY MAJOR PORTS TAKEN: 1 OF 3", "EROBERTE FEINDLICHE GROSSHÄFEN: 1 VON 3"},
      {"de", "Hood", "Hood"},
      {"de", "last reported near 8-4, 32-22", "zuletzt gemeldet bei 8-4, 32-22"},
      {"fr", "last reported near 32-22", "dernier signalement près de 32-22"},
      {"en", "MAJOR VICTORY: 3 TURNS", "MAJOR VICTORY: 3 TURNS"},
  };
  for (const RulesCase& c : cases) {
    ui::setLanguage(c.language);
    EXPECT_EQ(ui::rulesText(c.english), c.shown) << c.language << ": " << c.english;
  }
  ui::setLanguage("en");
}

// The standard dialogs' own buttons (the save dialog's Cancel) speak the
// language too, from Qt's translations.
TEST(Language, QtsOwnButtonsSpeakTheLanguage) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(folder + "/qtbase_fr.qm")) GTEST_SKIP() << "Qt's translations are not installed in " << folder.toStdString();
  for (const char* language : {"fr", "de", "en"}) {
    ui::setLanguage(language);
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    const QString cancel = box.button(QDialogButtonBox::Cancel)->text().remove('&');
    if (std::string(language) == "en")
      EXPECT_EQ(cancel, "Cancel");
    else
      EXPECT_NE(cancel, "Cancel") << language;
  }
}

TEST(Language, FollowsTheDesktopUnlessChosen) {
  struct Env {
    const char* language;
    const char* lang;
    const char* expected;
  };
  const std::vector<Env> cases = {
      {"", "de_DE.UTF-8", "de"}, {"", "fr_CA.UTF-8", "fr"}, {"", "C.UTF-8", "en"}, {"", "it_IT.UTF-8", "en"},
      {"fr:de", "de_DE", "fr"},  {"it:de", "en_GB", "de"},  {"", "", "en"}};
  const QByteArray oldLanguage = qgetenv("LANGUAGE"), oldLang = qgetenv("LANG"), oldAll = qgetenv("LC_ALL"),
                   oldMessages = qgetenv("LC_MESSAGES");
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  for (const Env& e : cases) {
    qputenv("LANGUAGE", e.language);
    qputenv("LANG", e.lang);
    EXPECT_EQ(ui::desktopLanguage(), e.expected) << e.language << " / " << e.lang;
    EXPECT_EQ(ui::resolvedLanguage(""), e.expected);
    EXPECT_EQ(ui::resolvedLanguage("de"), "de") << "a choice wins";
  }
  qputenv("LANGUAGE", oldLanguage);
  qputenv("LANG", oldLang);
  if (!oldAll.isEmpty()) qputenv("LC_ALL", oldAll);
  if (!oldMessages.isEmpty()) qputenv("LC_MESSAGES", oldMessages);
}

}  // namespace
