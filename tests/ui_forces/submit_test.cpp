// The score submission: the body, the mail composer's argument list, and the
// form's SEND, CLEAR and error box.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

#include "game/game_state.h"
#include "game/score_message.h"
#include "game/settings_file.h"
#include "ui/menu/submit_mail.h"
#include "ui/menu/submit_screen.h"

namespace {

game::ScoreMessage message(const std::string& body) {
  game::ScoreMessage m;
  m.values = {
      {"to", "scores@example.invalid"},   {"subject", "KH:SW Score Submission"}, {"body", body},
      {"attachment0", "/d/BAZE/SK1.OBJ"}, {"attachment1", "/d/BAZE/SK2.OBJ"},    {"attachment2", "/d/BAZE/SK3.OBJ"}};
  return m;
}

TEST(SubmitMail, TheComposerGetsEveryValueAsItsOwnArgument) {
  const ui::MailCommand c = ui::submitMailCommand(message("NICK NAME:a b; rm -rf ~ EMAIL:$(x)"));
  EXPECT_EQ(c.program, "xdg-email");
  const std::vector<std::string> expected = {"--subject",
                                             "KH:SW Score Submission",
                                             "--body",
                                             "NICK NAME:a b; rm -rf ~ EMAIL:$(x)",
                                             "--attach",
                                             "/d/BAZE/SK1.OBJ",
                                             "--attach",
                                             "/d/BAZE/SK2.OBJ",
                                             "--attach",
                                             "/d/BAZE/SK3.OBJ",
                                             "mailto:scores@example.invalid"};
  EXPECT_EQ(c.args, expected);
}

TEST(SubmitMail, AMailboxCanBecomeNeitherAnOptionNorMoreFields) {
  for (const auto& [to, arg] :
       std::vector<std::pair<std::string, std::string>>{{"--utf8", "mailto:--utf8"},
                                                        {"-x y@z", "mailto:-x%20y@z"},
                                                        {"a@b?cc=evil@x&bcc=z", "mailto:a@b%3Fcc%3Devil@x%26bcc%3Dz"},
                                                        {"", "mailto:"}}) {
    game::ScoreMessage m = message("b");
    m.values.front().second = to;
    EXPECT_EQ(ui::submitMailCommand(m).args.back(), arg) << to;
  }
}

// LC_ALL outranks LC_CTYPE, which outranks LANG. Where no UTF-8 locale is in force LC_CTYPE is
// set, except under LC_ALL=POSIX: there it would have no effect, so LC_ALL itself must change. A
// setting that already names UTF-8, also when spelled utf8, is kept.
TEST(SubmitMail, TheComposerGetsAUtf8Locale) {
  struct Case {
    std::vector<std::pair<QString, QString>> set;
    QString var, value;
  } cases[] = {
      {{}, "LC_CTYPE", "C.UTF-8"},
      {{{"LANG", "C"}}, "LC_CTYPE", "C.UTF-8"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "LC_ALL", "C.UTF-8"},
      {{{"LANG", "de_DE.UTF-8"}}, "LANG", "de_DE.UTF-8"},
      {{{"LC_CTYPE", "fr_FR.utf8"}}, "LC_CTYPE", "fr_FR.utf8"},
  };
  for (const Case& c : cases) {
    QProcessEnvironment env;
    for (const auto& [k, v] : c.set) env.insert(k, v);
    EXPECT_EQ(ui::mailComposerEnvironment(env).value(c.var), c.value) << c.var.toStdString();
  }
}

TEST(SubmitBody, AllBoxesClearedLeaveNothingBeforeTheComments) {
  game::SubmissionForm f;
  f.nickName = "ACE";
  f.contactMail = "ace@example.invalid";
  f.missionTable = f.deathMatchTable = f.campaignTable = false;
  f.comment1 = "one";
  EXPECT_EQ(game::submissionBody(f), "NICK NAME:ACE EMAIL:ace@example.invalid Score included: c1:one c2: c3:");
}

// Each table name brings its own trailing space and " c1:" begins with one, hence the two spaces
// after CAMPAIGN and the single one when no box is ticked.
TEST(SubmitBody, EmptyFieldsLeaveNothingBetweenTheNames) {
  EXPECT_EQ(game::submissionBody(game::clearedSubmissionForm()),
            "NICK NAME: EMAIL: Score included:MISSION DEATH-M CAMPAIGN  c1: c2: c3:");
}

// The settings file and the root are in place before the form is made, so that SEND finds this
// mailbox. startProcess notes the command and, with startResult false, calls failed() at once;
// showError notes the text behind its caption.
class SubmitScreen : public ::testing::Test {
 protected:
  SubmitScreen() {
    std::filesystem::create_directories(dir.path().toStdString() + "/BAZE");
    std::ofstream(dir.path().toStdString() + "/BAZE/SETTINGS.TXT") << "score_mailbox = hall@example.invalid\n";
    gs.paths.setRoot(dir.path().toStdString());
    form = std::make_unique<ui::FSUBMIT>(gs);
    form->startProcess = [this](const QString& program, const QStringList& args, const std::function<void()>& failed) {
      this->program = program;
      this->args = args;
      if (!startResult) failed();
    };
    form->showError = [this](const QString& text, const QString& caption) { errors << caption + ": " + text; };
    form->show();
  }
  QPushButton* button(const char* name) { return form->findChild<QPushButton*>(name); }

  QTemporaryDir dir;
  game::GameState gs;
  std::unique_ptr<ui::FSUBMIT> form;
  QString program;
  QStringList args;
  bool startResult = true;
  QStringList errors;
};

TEST_F(SubmitScreen, TheSmallCaptionsStandOnADarkPlate) {
  const QImage shown = form->grab().toImage();
  // Just left of "This name will appear on ..." at (240, 44).
  EXPECT_LT(shown.pixelColor(238, 50).lightness(), 80);
}

TEST_F(SubmitScreen, SendHandsTheMessageWithTheThreeTablesToTheComposer) {
  QTest::keyClicks(form->edit("edNAME"), "ACE");
  form->box("CB2")->setChecked(false);
  QTest::keyClicks(form->edit("ED3"), "gg");
  QTest::mouseClick(button("btSEND"), Qt::LeftButton);
  EXPECT_EQ(program, "xdg-email");
  // Two for the subject, two for the body, six for the attachments and the recipient make 11; the
  // ASSERT also guards the indexing below. Unticking CB2 drops DEATH-M from the body, yet all
  // three files still go along.
  ASSERT_EQ(args.size(), 11);
  EXPECT_EQ(args[1], "KH:SW Score Submission");
  EXPECT_EQ(args[3], "NICK NAME:ACE EMAIL: Score included:MISSION CAMPAIGN  c1: c2: c3:gg");
  for (int i : {4, 6, 8}) EXPECT_EQ(args[i], "--attach");
  EXPECT_TRUE(args[5].endsWith("SK1.OBJ"));
  EXPECT_TRUE(args[7].endsWith("SK2.OBJ"));
  EXPECT_TRUE(args[9].endsWith("SK3.OBJ"));
  EXPECT_EQ(args[10], "mailto:hall@example.invalid");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SubmitScreen, AComposerThatCannotStartShowsTheErrorAndKeepsTheForm) {
  startResult = false;
  QTest::keyClicks(form->edit("edNAME"), "ACE");
  QTest::mouseClick(button("btSEND"), Qt::LeftButton);
  EXPECT_EQ(errors, QStringList{"Error: Error while trying to send email"});
  EXPECT_EQ(form->edit("edNAME")->text(), "ACE");
}

// Measures a caption in bold Arial at its own pixel size. The rectangle starts one pixel up and
// left of the text: with x 240 and a text 100 wide it covers 239 to 339.
QRect captionRect(const ui::SubmitCaption& c) {
  QFont f("Arial");
  f.setBold(true);
  f.setPixelSize(c.px);
  const QFontMetrics fm(f);
  return QRect(c.x - 1, c.y - 1, fm.horizontalAdvance(c.text) + 1, fm.height() + 1);
}

TEST_F(SubmitScreen, CaptionsStandApartFromEachOtherAndTheControls) {
  const auto captions = ui::submitCaptions("scores.keelhaven.invalid");
  std::vector<QRect> controls;
  for (QWidget* w : form->findChildren<QWidget*>()) controls.push_back(w->geometry());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // A word's width apart sideways, so two captions never read as one line.
    const QRect r = captionRect(captions[i]).adjusted(-12, 0, 12, 0);
    EXPECT_LE(captionRect(captions[i]).right(), 800) << captions[i].text.toStdString();
    for (std::size_t j = i + 1; j < captions.size(); ++j)
      EXPECT_FALSE(r.intersects(captionRect(captions[j])))
          << captions[i].text.toStdString() << " / " << captions[j].text.toStdString();
    for (const QRect& c : controls)
      EXPECT_FALSE(captionRect(captions[i]).intersects(c)) << captions[i].text.toStdString();
  }
}

TEST_F(SubmitScreen, TheMailAdviceNamesTheDesktopsComposerAndFitsTheScreen) {
  const QString hint = ui::submitMailHint();
  EXPECT_TRUE(hint.startsWith(" Problems with sending mail? ")) << hint.toStdString();
  EXPECT_TRUE(hint.contains("xdg-email")) << hint.toStdString();
  for (const char* windowsOnly : {"OE", "mapi", "Tools/Options"})
    EXPECT_FALSE(hint.contains(windowsOnly)) << windowsOnly;
  QFont f("Arial");
  f.setBold(true);
  f.setPixelSize(11);
  EXPECT_LE(4 + QFontMetrics(f).horizontalAdvance(hint), 800);
}

TEST(MailComposer, AComposerThatCannotStartOrEndsWithAnErrorIsReported) {
  const struct {
    const char* program;
    QStringList args;
    bool fails;
  } cases[] = {
      {"/nonexistent/keelhaven-mailer", {}, true},
      {"sh", {"-c", "exit 3"}, true},  // xdg-email without a mail program
      {"sh", {"-c", "exit 0"}, false},
  };
  for (const auto& c : cases) {
    int failures = 0;
    ui::startMailComposer(c.program, c.args, [&] { ++failures; });
    // A failure can arrive later through the event loop, so failing cases wait up to 5 seconds for
    // it. The good case waits 300 ms, time for a wrong report to turn up; the last check also
    // rules out a second report.
    QTest::qWait(c.fails ? 0 : 300);
    if (c.fails) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 5000)) << c.program;
    }
    EXPECT_EQ(failures, c.fails ? 1 : 0) << c.program;
  }
}

// Starts with text in all five fields and all three boxes unticked, so that no check passes
// because a control was clear already. btCANCEL is the button that clears.
TEST_F(SubmitScreen, ClearEmptiesTheFieldsAndTicksTheBoxes) {
  for (const char* name : {"edNAME", "edMAIL", "ED1", "ED2", "ED3"}) QTest::keyClicks(form->edit(name), "x");
  for (const char* name : {"CB1", "CB2", "CB3"}) form->box(name)->setChecked(false);
  QTest::mouseClick(button("btCANCEL"), Qt::LeftButton);
  for (const char* name : {"edNAME", "edMAIL", "ED1", "ED2", "ED3"}) EXPECT_TRUE(form->edit(name)->text().isEmpty());
  for (const char* name : {"CB1", "CB2", "CB3"}) EXPECT_TRUE(form->box(name)->isChecked());
  const game::SubmissionForm f = form->form();
  EXPECT_EQ(game::submissionBody(f), game::submissionBody(game::clearedSubmissionForm()));
}

}  // namespace
