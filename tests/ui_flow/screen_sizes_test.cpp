// Every screen at the window sizes players use: drawn (not one flat colour)
// on the scaled stage, and no caption wider or taller than its frame or
// outside the 800 x 600 stage.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "engine/turn_report.h"
#include "game/game_state.h"
#include "setup/scenario_selection.h"
#include "ui/app/rules_runner.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"
#include "ui/game/qt_frontend.h"
#include "ui/game/turn_report_window.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/auxiliary/help_window.h"
#include "ui/forces/forces_screens.h"
#include "ui/forces/hq_screen.h"
#include "ui/game/game_window.h"
#include "ui/menu/flow_screens.h"
#include "ui/menu/hall_of_fame.h"
#include "ui/menu/options_screen.h"
#include "ui/menu/load_dialog.h"
#include "ui/auxiliary/stage_question.h"
#include "ui/menu/main_menu.h"
#include "flow_world.h"

namespace {

using flowtest::FlowWorld;

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{640, 480}, {800, 600}, {1280, 1024}, {1920, 1080}};

// The captions of a screen that do not fit their frame, or leave the stage.
QStringList textOutsideItsFrame(QWidget* screen) {
  QStringList out;
  const QRect stage(0, 0, 800, 600);
  auto check = [&](QWidget* w, const QString& text) {
    if (text.isEmpty() || !w->isVisibleTo(screen)) return;
    const QRect at(w->mapTo(screen, QPoint(0, 0)), w->size());
    const QString name = (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName()) + " \"" +
                         text.left(40) + "\"";
    if (!stage.contains(at)) out << name + " leaves the stage";
    const QFontMetrics fm(w->font());
    const QStringList lines = text.split('\n');
    int widest = 0;
    for (const QString& l : lines) widest = std::max(widest, fm.horizontalAdvance(l));
    auto* label = qobject_cast<QLabel*>(w);
    const bool wraps = label != nullptr && label->wordWrap();
    const int room = w->contentsRect().width() + 2;
    if (!wraps && widest > room) out << name + QString(" is %1 px wide in %2").arg(widest).arg(room);
    const int tall = wraps ? fm.boundingRect(w->contentsRect(), Qt::TextWordWrap, text).height()
                           : fm.height() * static_cast<int>(lines.size());
    if (tall > w->contentsRect().height() + fm.height() / 2 + 2)
      out << name + QString(" is %1 px tall in %2").arg(tall).arg(w->contentsRect().height());
  };
  for (QLabel* l : screen->findChildren<QLabel*>())
    if (l->pixmap().isNull() && l->textFormat() != Qt::RichText) check(l, l->text());
  for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) check(b, b->text());
  return out;
}

// The stage's part of the window, as the player sees it.
QImage shown(FlowWorld& w) {
  QApplication::processEvents();
  const QImage whole = w.host->grab().toImage();
  const QPoint o = w.host->stageOrigin();
  const double s = w.host->stageScale();
  return whole.copy(QRect(o, QSize(static_cast<int>(800 * s), static_cast<int>(600 * s))));
}

int colours(const QImage& img) {
  QSet<QRgb> seen;
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); x += 7) {
      seen.insert(img.pixel(x, y));
      if (seen.size() > 8) return static_cast<int>(seen.size());
    }
  return static_cast<int>(seen.size());
}

void expectDrawnAtEverySize(FlowWorld& w, const char* screenName) {
  QWidget* screen = w.named(screenName);
  ASSERT_NE(screen, nullptr) << screenName;
  for (const Size& s : kSizes) {
    w.host->resize(s.w, s.h);
    QApplication::processEvents();
    const QImage img = shown(w);
    EXPECT_GE(img.width(), std::min(s.w, s.h * 4 / 3) - 2) << screenName << " at " << s.w << "x" << s.h;
    EXPECT_GT(colours(img), 3) << screenName << " is empty at " << s.w << "x" << s.h;
  }
  const QStringList bad = textOutsideItsFrame(screen);
  EXPECT_TRUE(bad.isEmpty()) << screenName << ": " << bad.join("; ").toStdString();
}

TEST(ScreenSizes, EveryScreenIsDrawnWithItsTextInsideItsFrame) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  expectDrawnAtEverySize(w, "menu");
  w.screens->menu->SBtOPTIONSClick();
  expectDrawnAtEverySize(w, "options");
  w.screens->options->CANCELClick();
  w.screens->lookChoice->open({});
  ui::screenFlow().show("look");
  expectDrawnAtEverySize(w, "look");
  w.screens->hallOfFame->open(1, [] {});
  ui::screenFlow().show("halloffame");
  expectDrawnAtEverySize(w, "halloffame");

  // A mission: the briefing, the game, the HQ and the end of the mission.
  setup::startMission(*w.gs, 1, 1);
  ui::installForcesScreens(*w.gs, *w.game);
  ui::screenFlow().show("briefing");
  expectDrawnAtEverySize(w, "briefing");
  ui::enterGame(*w.gs);
  ASSERT_TRUE(w.on("game"));
  expectDrawnAtEverySize(w, "game");
  ui::screenFlow().show("hq");
  expectDrawnAtEverySize(w, "hq");
  for (int result : {int(game::Aborted), int(game::Victory)}) {
    w.endMission(result);
    ASSERT_TRUE(w.on("endmission"));
    expectDrawnAtEverySize(w, "endmission");
  }
}

// The check itself: a caption cut by its frame, one off the stage, and an
// empty stage are caught.
TEST(ScreenSizes, TheCheckFindsCutCaptionsAndAnEmptyScreen) {
  QWidget screen;
  screen.resize(800, 600);
  auto* cut = new QLabel("A CAPTION FAR TOO LONG FOR ITS FRAME", &screen);
  cut->setGeometry(10, 10, 40, 20);
  auto* off = new QLabel("OFF", &screen);
  off->setGeometry(780, 590, 60, 20);
  auto* fine = new QLabel("FITS", &screen);
  fine->adjustSize();
  const QStringList bad = textOutsideItsFrame(&screen);
  ASSERT_EQ(bad.size(), 2) << bad.join("; ").toStdString();
  EXPECT_TRUE(bad[0].contains("TOO LONG") && bad[0].contains("wide"));
  EXPECT_TRUE(bad[1].contains("leaves the stage"));
  QImage flat(80, 60, QImage::Format_RGB32);
  flat.fill(Qt::black);
  EXPECT_LE(colours(flat), 3);
}

TEST(ScreenSizes, TheSaveListIsAPanelOfTheStageAtEverySize) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ui::SaveListDialog d(*w.gs, w.host->stage());
  EXPECT_FALSE(d.isWindow()) << "not a desktop window of its own";
  EXPECT_EQ(d.geometry(), QRect(0, 0, 800, 600));
  d.show();
  for (const Size& s : kSizes) {
    w.host->resize(s.w, s.h);
    EXPECT_GT(colours(shown(w)), 3) << s.w << "x" << s.h;
  }
  const QStringList bad = textOutsideItsFrame(&d);
  EXPECT_TRUE(bad.isEmpty()) << bad.join("; ").toStdString();
  QTest::keyClick(d.list(), Qt::Key_Escape);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_TRUE(w.on("menu"));
}

TEST(ScreenSizes, TheStageQuestionIsAPanelOfTheStageAtEverySize) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ui::StageQuestion q(w.host->stage(), "END THE TURN FOR ALL UNITS STILL TO ACT?");
  EXPECT_FALSE(q.isWindow()) << "not a desktop window of its own";
  q.show();
  for (const Size& s : kSizes) {
    w.host->resize(s.w, s.h);
    EXPECT_GT(colours(shown(w)), 3) << s.w << "x" << s.h;
  }
  const QStringList bad = textOutsideItsFrame(&q);
  EXPECT_TRUE(bad.isEmpty()) << bad.join("; ").toStdString();
  for (QWidget* part : {static_cast<QWidget*>(q.textLabel()), static_cast<QWidget*>(q.yesButton()),
                        static_cast<QWidget*>(q.noButton())})
    EXPECT_TRUE(ui::StageQuestion::panelRect().contains(part->geometry())) << "inside the panel";
  QTest::keyClick(&q, Qt::Key_Return);
  EXPECT_EQ(q.result(), QDialog::Accepted) << "Enter: YES";
}

TEST(ScreenSizes, TheHelpWindowIsDrawnOnTheStageAtEverySize) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  ui::F2_MENI::helpOpener() = nullptr;
  w.screens->menu->SBtHELPClick();
  ui::HelpWindow* help = ui::HelpWindow::current();
  ASSERT_NE(help, nullptr);
  for (const Size& s : kSizes) {
    w.host->resize(s.w, s.h);
    const QImage img = shown(w);
    EXPECT_GT(colours(img), 3) << s.w << "x" << s.h;
  }
  const QStringList bad = textOutsideItsFrame(help);
  EXPECT_TRUE(bad.isEmpty()) << bad.join("; ").toStdString();
  help->close();
}

}  // namespace

namespace {

// Pixels of the label's own text colour inside its frame, as the player sees the stage.
int textPixels(FlowWorld& w, QWidget* screen, QLabel* l) {
  if (l == nullptr || !l->isVisible()) return -1;
  const QImage img = shown(w);
  const double s = w.host->stageScale();
  const QRect frame(l->mapTo(screen, QPoint(0, 0)), l->size());
  const QRect at(QPoint(static_cast<int>(frame.left() * s), static_cast<int>(frame.top() * s)),
                 QPoint(static_cast<int>(frame.right() * s), static_cast<int>(frame.bottom() * s)));
  const QColor want = l->palette().color(QPalette::WindowText);
  int n = 0;
  for (int y = at.top(); y <= at.bottom() && y < img.height(); ++y)
    for (int x = at.left(); x <= at.right() && x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) + std::abs(c.blue() - want.blue()) < 60)
        ++n;
    }
  return n;
}

QLabel* labelCalled(QWidget* screen, const QString& nameOrText) {
  for (QLabel* l : screen->findChildren<QLabel*>())
    if (l->objectName() == nameOrText || l->text() == nameOrText) return l;
  return nullptr;
}

// The words drawn with a halo over a picture are there at every size: the
// end of the mission's "MISSION ABORTED" and a victory's words, the hall of
// fame's title and the briefing's levels were missing above a scale of 1
// (1280 x 1024, 1920 x 1080).
TEST(ScreenSizes, WordsWithAHaloAreDrawnAtEverySize) {
  FlowWorld w;
  ASSERT_TRUE(w.start());
  auto expectWords = [&](const char* screenName, const QString& label, const std::string& what) {
    QWidget* screen = w.named(screenName);
    ASSERT_NE(screen, nullptr);
    QLabel* l = labelCalled(screen, label);
    ASSERT_NE(l, nullptr) << what;
    ASSERT_FALSE(l->text().isEmpty()) << what;
    for (const Size& s : kSizes) {
      w.host->resize(s.w, s.h);
      QApplication::processEvents();
      const double scale = w.host->stageScale();
      // The words' strokes cover well over a hundred pixels of the frame at scale 1.
      EXPECT_GT(textPixels(w, screen, l), static_cast<int>(100 * scale * scale)) << what << " at " << s.w << "x" << s.h;
    }
  };
  w.screens->hallOfFame->open(1, [] {});
  ui::screenFlow().show("halloffame");
  expectWords("halloffame", "HALL OF FAME", "the hall of fame's title");
  setup::startMission(*w.gs, 1, 1);
  ui::installForcesScreens(*w.gs, *w.game);
  w.gs->GVREME = 1;  // the briefing of the first turn fills all its texts
  ui::screenFlow().show("menu");
  ui::screenFlow().show("briefing");
  expectWords("briefing", "lbT1", "the briefing's first level");
  w.gs->GVREME = 0;
  ui::enterGame(*w.gs);
  ASSERT_TRUE(w.on("game"));
  for (int result : {int(game::Aborted), int(game::Victory)}) {
    w.endMission(result);
    ASSERT_TRUE(w.on("endmission"));
    expectWords("endmission", "lbTEXT", "the end of the mission's result " + std::to_string(result));
    ui::screenFlow().show("game");
  }
}

}  // namespace

namespace {

// ENHANCED lays the rules' turn report and message boxes on the stage,
// scaled with the screens: each takes its own click or key (the rest of the
// window's input is swallowed while the rules wait), and its closing lets the
// rules go on. CLASSIC keeps them desktop boxes.
struct PanelWorld {
  PanelWorld() {
    EXPECT_TRUE(w.start());
    setup::startMission(*w.gs, 1, 1);
    ui::installForcesScreens(*w.gs, *w.game);
    ui::enterGame(*w.gs);
    EXPECT_TRUE(w.on("game"));
    EXPECT_TRUE(flowtest::waitFor([] { return !ui::rulesRunner().busy(); }));
    ui::TurnReport::autoClose() = false;
    w.host->resize(1920, 1080);
    QApplication::processEvents();
  }
  ~PanelWorld() {
    ui::TurnReport::autoClose() = true;
    ui::rulesRunner().abandon();
  }
  ui::StageQuestion* panel() const { return w.host->stage()->findChild<ui::StageQuestion*>(); }
  FlowWorld w;
};

TEST(StagePanels, TheRulesReportIsOnTheStageWhenEnhancedAndClosesByClickOrKey) {
  for (const bool enhanced : {false, true}) {
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(std::string(enhanced ? "ENHANCED" : "CLASSIC") + (byKey ? ", key" : ", click"));
      PanelWorld p;
      ui::ScopedLook look(enhanced);
      ui::TurnReport& report = p.w.game->turnReport();
      ui::rulesRunner().run(*p.w.gs, [&] { p.w.game->frontend().showTurnReport(engine::kReportTurnStart); });
      ASSERT_TRUE(ui::rulesRunner().busy()) << "the rules wait for the report";
      ASSERT_TRUE(report.isVisible());
      EXPECT_EQ(report.isWindow(), !enhanced);
      if (enhanced) {
        EXPECT_EQ(report.parentWidget(), p.w.host->stage());
        EXPECT_EQ(report.geometry(), QRect(227, 180, 346, 240)) << "in the middle of the stage";
      }
      if (enhanced) {
        // As the window system gives them: to the window that shows the stage.
        // A click on the map beside the report is not the report's, nor the map's;
        // the report still takes the keys after it.
        const int selected = p.w.gs->GMARKobj;
        const int swallowed = ui::InputSwallower::instance().swallowed();
        QTest::mouseClick(p.w.host->windowHandle(), Qt::LeftButton, {}, p.w.host->toWindow(QPoint(100, 100)));
        QApplication::processEvents();
        EXPECT_TRUE(report.isVisible()) << "a click beside it";
        EXPECT_EQ(p.w.gs->GMARKobj, selected);
        EXPECT_GT(ui::InputSwallower::instance().swallowed(), swallowed);
        if (byKey)
          QTest::keyClick(p.w.host->windowHandle(), Qt::Key_Escape);
        else
          QTest::mouseClick(p.w.host->windowHandle(), Qt::LeftButton, {}, p.w.host->toWindow(QPoint(227 + 60, 180 + 120)));
      } else if (byKey) {
        QTest::keyClick(&report, Qt::Key_Escape);
      } else {
        QTest::mouseClick(&report, Qt::LeftButton, {}, QPoint(60, 120));
      }
      EXPECT_TRUE(flowtest::waitFor([] { return !ui::rulesRunner().busy(); }, 3000)) << "the rules went on";
      EXPECT_FALSE(report.isVisible());
    }
  }
}

TEST(StagePanels, TheRulesMessageBoxIsAStagePanelWhenEnhanced) {
  PanelWorld p;
  ui::ScopedLook look(true);
  ui::rulesRunner().run(*p.w.gs,
                        [&] { p.w.game->frontend().showMessageBox("You have already placed air unit here."); });
  ASSERT_TRUE(ui::rulesRunner().busy());
  ui::StageQuestion* box = p.panel();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isWindow());
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->textLabel()->text(), "You have already placed air unit here.");
  EXPECT_EQ(box->noButton(), nullptr) << "a message: OK alone";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no desktop box";
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(flowtest::waitFor([] { return !ui::rulesRunner().busy(); }, 3000)) << "the rules went on";
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p.panel(), nullptr);
}

// The screens' own messages and questions (flowMessage, flowQuestion) too: a
// message stays over a change of screen until its OK; a question is answered
// before it returns, Enter YES and Esc NO.
TEST(StagePanels, TheScreensMessagesAndQuestionsAreStagePanelsWhenEnhanced) {
  PanelWorld p;
  ui::ScopedLook look(true);
  const auto message = ui::messageHook();
  const auto question = ui::questionHook();
  ui::messageHook() = nullptr;
  ui::questionHook() = nullptr;
  ui::flowMessage(p.w.game, "THE SCORE TABLE COULD NOT BE WRITTEN");
  ui::StageQuestion* box = p.panel();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->textLabel()->text(), "THE SCORE TABLE COULD NOT BE WRITTEN");
  ui::screenFlow().show("menu");
  EXPECT_TRUE(box->isVisible()) << "still there over the menu";
  QTest::mouseClick(box->yesButton(), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p.panel(), nullptr);

  for (const auto& [key, answer] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
    QTimer::singleShot(50, [&p, key = key] {
      if (ui::StageQuestion* q = p.panel()) QTest::keyClick(q, key);
    });
    EXPECT_EQ(ui::flowQuestion(p.w.named("menu"), "DELETE THE SAVED GAME?"), answer);
  }
  ui::messageHook() = message;
  ui::questionHook() = question;
}

}  // namespace

namespace {

// ENHANCED: the headquarters ask "Are you sure you want to quit the mission?"
// on the stage; NO leaves the game as it was, YES ends the mission.
TEST(StagePanels, TheHeadquartersQuestionIsAStagePanelWhenEnhanced) {
  PanelWorld p;
  ui::ScopedLook look(true);
  ui::screenFlow().show("hq");
  ASSERT_TRUE(p.w.on("hq"));
  auto* hq = qobject_cast<ui::F95_HQ*>(p.w.named("hq"));
  ASSERT_NE(hq, nullptr);
  for (const auto& [key, yes] : {std::pair{Qt::Key_Escape, false}, std::pair{Qt::Key_Return, true}}) {
    QString asked;
    QTimer::singleShot(50, [&p, &asked, key = key] {
      if (ui::StageQuestion* q = p.panel()) {
        asked = q->textLabel()->text();
        QTest::keyClick(q, key);
      }
    });
    EXPECT_EQ(hq->confirm("Are you sure you want to quit the mission?"), yes);
    EXPECT_EQ(asked, "Are you sure you want to quit the mission?") << "asked on the stage";
  }
}

}  // namespace

namespace {

// ENHANCED: SAVE GAME of the report on the stage asks the name on the stage
// too; the name typed there saves the game and the report closes.
TEST(StagePanels, TheSaveGameNameIsAskedOnTheStageWhenEnhanced) {
  PanelWorld p;
  ui::ScopedLook look(true);
  ui::TurnReport& report = p.w.game->turnReport();
  ui::rulesRunner().run(*p.w.gs, [&] { p.w.game->frontend().showTurnReport(engine::kReportTurnStart); });
  ASSERT_TRUE(report.isVisible());
  ASSERT_FALSE(report.isWindow());
  auto* save = report.findChild<QPushButton*>("btSAVE");
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(save->isVisible());
  bool onStage = false;
  QTimer::singleShot(50, [&] {
    ui::StageQuestion* q = p.panel();
    if (q == nullptr || q->field() == nullptr) return;
    onStage = !q->isWindow() && QApplication::activeModalWidget() == nullptr;
    q->field()->setText("");
    QTest::keyClicks(q->field(), "harbour watch");
    QTest::keyClick(q->field(), Qt::Key_Return);
  });
  QTest::mouseClick(save, Qt::LeftButton);
  EXPECT_TRUE(onStage) << "the name was asked on the stage";
  EXPECT_TRUE(flowtest::waitFor([] { return !ui::rulesRunner().busy(); }, 3000)) << "the report closed";
  EXPECT_TRUE(p.w.game->messages().contains("SAVED: harbour watch")) << p.w.game->messages().join("\n").toStdString();
}

}  // namespace

namespace {

// The look changed during a game (OPTIONS): the next report follows it, on
// the stage for ENHANCED and a desktop box again for CLASSIC.
TEST(StagePanels, TheReportFollowsTheLookChosenDuringTheGame) {
  PanelWorld p;
  ui::TurnReport& report = p.w.game->turnReport();
  for (const bool enhanced : {true, false, true}) {
    SCOPED_TRACE(enhanced ? "ENHANCED" : "CLASSIC");
    ui::ScopedLook look(enhanced);
    ui::rulesRunner().run(*p.w.gs, [&] { p.w.game->frontend().showTurnReport(engine::kReportTurnStart); });
    ASSERT_TRUE(report.isVisible());
    EXPECT_EQ(report.isWindow(), !enhanced);
    QTest::mouseClick(&report, Qt::LeftButton, {}, QPoint(60, 120));
    EXPECT_TRUE(flowtest::waitFor([] { return !ui::rulesRunner().busy(); }, 3000));
    EXPECT_FALSE(report.isVisible());
  }
}

}  // namespace
