// A pack's mission through the game's own screens: with ENHANCED the
// briefing of a mission of the example pack offers PACK HELP, which opens the
// pack's help page in the game's help window.
#include <QPushButton>
#include <gtest/gtest.h>

#include "flow_world.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/help_window.h"
#include "ui/forces/forces_screens.h"
#include <QTextBrowser>
#include "ui/setup/scenario_selection_screen.h"

namespace {

TEST(PackBriefing, PackHelpOpensThePacksOwnPage) {
  ui::ScopedLook enhanced(true);
  const ui::AppSettings before = ui::currentSettings();
  ui::currentSettings().enhanced = true;
  {
    flowtest::FlowWorld w{std::filesystem::path(KEELHAVEN_DATA_DIR)};
    ui::installForcesScreens(*w.gs, *w.game);
    ui::screenFlow().onStart(*w.gs);
    ASSERT_TRUE(flowtest::waitFor([&] { return w.on("menu"); }));
    w.screens->menu->BTsSCENClick();
    w.screens->text->Button1Click();
    ui::F04_SIDE& side = *w.screens->selection;
    int packRow = 0;
    for (int row = 1; row <= side.rowCount(); ++row)
      if (side.cellText(row, 3).contains("EXAMPLE PACK")) packRow = row;
    ASSERT_GT(packRow, 0) << "the example pack's missions are listed";
    side.selectRow(packRow);
    side.SBtNEXTClick();
    ASSERT_TRUE(w.on("briefing"));
    auto* help = w.screens->briefing->findChild<QPushButton*>("packHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisibleTo(w.screens->briefing));
    help->click();
    ui::HelpWindow* page = ui::HelpWindow::current();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->path().endsWith("example/help.htm")) << page->path().toStdString();
    EXPECT_TRUE(page->browser()->toPlainText().contains("Keel Sound Patrol"));
    page->close();
  }
  ui::currentSettings() = before;
}

}  // namespace
