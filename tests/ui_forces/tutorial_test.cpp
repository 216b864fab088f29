// The tutorial's paging: NEXT, BACK and CLOSE with their sounds and buttons.
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "ui/auxiliary/tutorial_screen.h"

namespace {

// Drives the tutorial window with real mouse clicks and checks page index, button states, sounds
// and picture loads after each step. The fixture replaces the pager's sound and load hooks with
// recorders, so its tests need neither audio nor picture files. A click travels from the button
// through the pager to those hooks, and the tests read the result from the recorded lists. The
// standalone tests build their own window where they need a real picture, a parent window or just
// the page tables.
class Tutorial : public ::testing::Test {
 protected:
  Tutorial() : tutor(gs) {
    tutor.pager().sound = [this](int n) { sounds.push_back(n); };
    tutor.pager().load = [this](int page) {
      loads.push_back(page);
      return page != failingPage;
    };
    // Opening loads a page and clicks by itself, so both lists are emptied afterwards and each
    // test counts from zero.
    tutor.show();
    tutor.openTutorial();
    sounds.clear();
    loads.clear();
  }
  void next() { QTest::mouseClick(tutor.btNEXT(), Qt::LeftButton); }
  void back() { QTest::mouseClick(tutor.btBACK(), Qt::LeftButton); }
  int page() const { return tutor.pages()->currentIndex(); }

  game::GameState gs;
  // Built from gs, so gs has to stay declared above it.
  ui::FTUTOR tutor;
  std::vector<int> sounds;
  std::vector<int> loads;
  // No page has index -1, so every load succeeds until a test names a page here.
  int failingPage = -1;
};

TEST_F(Tutorial, OpensAtMainWithBackDisabled) {
  EXPECT_EQ(page(), ui::kMain);
  EXPECT_TRUE(tutor.btNEXT()->isEnabled());
  EXPECT_FALSE(tutor.btBACK()->isEnabled());
  EXPECT_EQ(tutor.pages()->count(), 7);
  EXPECT_EQ(tutor.pages()->tabText(4), "radar");
}

TEST_F(Tutorial, SixNextPressesReachVictoryAndOnlyTheLastClicks) {
  for (int i = 1; i <= 6; ++i) {
    next();
    EXPECT_EQ(page(), i);
    EXPECT_TRUE(tutor.btBACK()->isEnabled());
    EXPECT_EQ(tutor.btNEXT()->isEnabled(), i < 6);
    // Presses 1 to 5 are silent; the sixth lands on page 6 and adds the single 253.
    EXPECT_EQ(sounds.size(), i < 6 ? 0u : 1u) << i;
  }
  EXPECT_EQ(sounds, std::vector<int>{253});
  EXPECT_EQ(loads, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Tutorial, SixBackPressesReturnToMainAndOnlyTheLastClicks) {
  for (int i = 0; i < 6; ++i) next();
  // The way forward left one 253 behind, which would spoil the counts below.
  sounds.clear();
  back();
  EXPECT_EQ(page(), ui::kGameTurn);
  EXPECT_TRUE(tutor.btNEXT()->isEnabled());  // BACK from victory enables NEXT again
  // The first press back was checked above, so i starts at 2, where the expected page is 6 - 2 =
  // 4.
  for (int i = 2; i <= 6; ++i) {
    back();
    EXPECT_EQ(page(), 6 - i);
    EXPECT_EQ(tutor.btBACK()->isEnabled(), i < 6);
    EXPECT_EQ(sounds.size(), i < 6 ? 0u : 1u) << i;
  }
  EXPECT_EQ(sounds, std::vector<int>{253});
}

TEST_F(Tutorial, TheTabsDoNotTurnPages) {
  EXPECT_FALSE(tutor.pages()->isEnabled());
  QTabBar* bar = tutor.pages()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  EXPECT_EQ(page(), ui::kMain);
}

TEST_F(Tutorial, TheTabCaptionsReadPlainlyThoughTheTabsDoNotAnswer) {
  QTabBar* bar = tutor.pages()->tabBar();
  const QImage shot = bar->grab().toImage();
  for (int tab = 0; tab < bar->count(); ++tab) {
    const QRect r = bar->tabRect(tab);
    int darkest = 255;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    // Captions greyed out for a disabled widget would have no pixel this dark.
    EXPECT_LT(darkest, 60) << tab;
  }
}

TEST_F(Tutorial, CloseFromAnyPageThenOpeningAgainStartsAtMain) {
  next();
  next();
  bool closed = false;
  tutor.closed = [&] { closed = true; };
  QTest::mouseClick(tutor.btCLOSE(), Qt::LeftButton);
  EXPECT_TRUE(closed);
  // The two NEXT presses were silent, so this one sound belongs to CLOSE.
  EXPECT_EQ(sounds, std::vector<int>{253});
  sounds.clear();
  tutor.openTutorial();
  EXPECT_EQ(sounds, std::vector<int>{253});
  EXPECT_EQ(page(), ui::kMain);
  EXPECT_FALSE(tutor.btBACK()->isEnabled());
  EXPECT_TRUE(tutor.btNEXT()->isEnabled());
}

TEST_F(Tutorial, EveryTextFitsItsBoxAndThePage) {
  const int pageWidth = tutor.pages()->currentWidget()->width();
  // A page not yet laid out would be too narrow and make the measurements below meaningless.
  ASSERT_GT(pageWidth, 700);
  const auto& pages = ui::tutorialPages();
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const ui::TutorialText& t : pages[p].texts) {
      const QFont f = ui::tutorialTextFont(t, pageWidth);
      // Fitting may not shrink the letters: the pixel size has to stay as the table gives it.
      EXPECT_EQ(f.pixelSize(), t.px);
      const int w = QFontMetrics(f).horizontalAdvance(QString::fromStdString(t.text));
      // A text without a positive width has no box of its own and is held only by the page edge.
      if (t.width > 0) {
        EXPECT_LE(w, t.width) << p << " " << t.text;
      }
      EXPECT_LE(t.x + w, pageWidth) << p << " " << t.text;
    }
  // A text with room to spare keeps its font as it is.
  const ui::TutorialText& heading = pages[ui::kMap].texts[1];
  ASSERT_EQ(heading.text, "MAP");
  EXPECT_EQ(ui::tutorialTextFont(heading, pageWidth).stretch(), QFont::AnyStretch);
}

TEST(TutorialLooks, DarkWritingReadsOnADarkPicture) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("BMP/MENI"));
  QImage night(760, 420, QImage::Format_RGB32);
  // qGray of this colour is (20*11 + 16*16 + 30*5) / 32 = 19, far below the 150 that counts as
  // light further down.
  night.fill(QColor(20, 16, 30));
  ASSERT_TRUE(night.save(dir.path() + "/BMP/MENI/UVOD.BMP", "BMP"));
  ASSERT_TRUE(night.save(dir.path() + "/BMP/MENI/HQ.BMP", "BMP"));  // page "main", loaded on opening
  game::GameState gs;
  gs.paths.setRoot(dir.path().toStdString());
  ui::FTUTOR tutor(gs);
  // Only the sound is replaced; the load hook stays, so the pictures saved above are really read.
  tutor.pager().sound = [](int) {};
  tutor.show();
  tutor.openTutorial();
  tutor.btNEXTClick();
  ASSERT_EQ(tutor.pages()->currentIndex(), ui::kMap);
  QWidget* page = tutor.pages()->currentWidget();
  const QImage shot = page->grab().toImage();
  // The navy heading "MAP" at (3, 31): light pixels mark its letters.
  int light = 0;
  for (int x = 3; x < 45; ++x)
    for (int y = 31; y < 50; ++y)
      if (qGray(shot.pixel(x, y)) > 150) ++light;
  EXPECT_GT(light, 20);
}

TEST(TutorialScreen, MinimisingAndRestoringKeepsThePage) {
  game::GameState gs;
  QWidget top;
  top.resize(800, 600);
  // The parent owns the screen and deletes it; gs is declared before top and so outlives both.
  auto* screen = new ui::TutorialScreen(gs, &top);
  screen->tutor().pager().load = [](int) { return true; };
  screen->tutor().pager().sound = [](int) {};
  top.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
  // Two steps away from the opening page, so a restart at main would show.
  screen->tutor().btNEXTClick();
  screen->tutor().btNEXTClick();
  ASSERT_EQ(screen->tutor().pages()->currentIndex(), ui::kMove);
  top.showMinimized();
  // Lets the event loop deliver the window state change before the next one.
  QTest::qWait(20);
  top.showNormal();
  QTest::qWait(20);
  EXPECT_EQ(screen->tutor().pages()->currentIndex(), ui::kMove);
  EXPECT_TRUE(screen->tutor().btBACK()->isEnabled());
}

TEST(TutorialDiagrams, ShipsAndRangesStayInsideTheirGridOrSeaAndEnemiesDoNotOverlap) {
  const auto& pages = ui::tutorialPages();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto& shapes = pages[p].shapes;
    std::vector<QRect> areas;  // classic grids, seas and the strips of the game turn
    // The width limit keeps small blue shapes from counting as seas.
    for (const ui::TutorialShape& s : shapes)
      if (s.kind == ui::ShapeKind::ClassicGrid || (s.fill == ui::TColour::Blue && s.w >= 100))
        areas.emplace_back(s.x, s.y, s.w, s.h);
    std::vector<QRect> enemies;
    for (const ui::TutorialShape& s : shapes) {
      const bool piece = s.kind == ui::ShapeKind::Ellipse || s.fill == ui::TColour::Aqua;
      if (!piece) continue;
      const QRect r(s.x, s.y, s.w, s.h);
      // A piece clear of an area is ignored; one that touches it must lie wholly inside. QRect
      // covers x to x + w - 1, so x 10 with w 20 ends at 29 and a neighbour at 30 does not
      // intersect.
      for (const QRect& a : areas)
        if (a.intersects(r)) {
          EXPECT_TRUE(a.contains(r)) << "page " << p << " at " << s.x << "," << s.y;
        }
      if (s.kind == ui::ShapeKind::Ellipse && s.fill == ui::TColour::Red) {
        // Compared only with the red ellipses already met on this page, which still tests each
        // pair once.
        for (const QRect& e : enemies) EXPECT_FALSE(e.intersects(r)) << "page " << p << " at " << s.x << "," << s.y;
        enemies.push_back(r);
      }
    }
  }
}

TEST_F(Tutorial, AnUnreadablePictureKeepsThePageChangeButEndsTheHandler) {
  for (int i = 0; i < 5; ++i) next();
  // Set after five good presses, so only the load of the last page fails.
  failingPage = ui::kVictory;
  next();
  EXPECT_EQ(page(), ui::kVictory);
  EXPECT_FALSE(tutor.btNEXT()->isEnabled());
  EXPECT_TRUE(sounds.empty());  // the click came after the load
}

}  // namespace
