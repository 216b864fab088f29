// The editor window driven as an author would: a new sea, land painted with
// the mouse, ports, AUTO ZONES, the mission's fields and forces, SAVE. The
// pack it writes checks clean with the data checker and its mission plays to
// an end headless; undo gives back the exact bytes of every file.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/editor/editor_window.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  int status;
  std::string out;
};

ToolRun tool(const std::string& args) {
  const std::string cmd = std::string(KEELHAVEN_TOOL) + " " + args + " 2>&1";
  ToolRun r{0, {}};
  FILE* pipe = popen(cmd.c_str(), "r");
  char buf[4096];
  while (pipe && fgets(buf, sizeof buf, pipe)) r.out += buf;
  r.status = pipe ? pclose(pipe) : -1;
  if (r.status != -1 && WIFEXITED(r.status)) r.status = WEXITSTATUS(r.status);
  return r;
}

class Editor : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("keelhaven_editor_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    gs_ = std::make_unique<game::GameState>();
    game::setUpDataPaths(gs_->paths, std::string(KEELHAVEN_DATA_DIR));
    game::FillCatalogue();
    pack_ = dir_ / "sound";
    w_ = std::make_unique<ui::editor::EditorWindow>(*gs_, pack_);
  }
  void TearDown() override {
    w_.reset();
    fs::remove_all(dir_);
  }
  // A press and a drag on the map from cell a to cell b, as the mouse does it.
  void drag(int x0, int y0, int x1, int y1) {
    const int s = 480 / std::max(w_->document().width(), w_->document().height());
    auto at = [&](int x, int y) { return QPoint(8 + (x - 1) * s + s / 2, 8 + (y - 1) * s + s / 2); };
    QTest::mousePress(w_.get(), Qt::LeftButton, {}, at(x0, y0));
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int k = 1; k <= steps; ++k) {
      QMouseEvent move(QEvent::MouseMove, at(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps),
                       w_->mapToGlobal(at(x0, y0)), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(w_.get(), &move);
    }
    QTest::mouseRelease(w_.get(), Qt::LeftButton, {}, at(x1, y1));
  }
  void click(const char* caption) {
    auto* b = w_->findChild<QPushButton*>(QString("ed_") + caption);
    ASSERT_NE(b, nullptr) << caption;
    b->click();
  }
  fs::path dir_, pack_;
  std::unique_ptr<game::GameState> gs_;
  std::unique_ptr<ui::editor::EditorWindow> w_;
};

TEST_F(Editor, MadePackChecksCleanAndPlays) {
  w_->newMap(30, 30);
  // Two islands painted with the 3-cell brush, one islet with the 1-cell one.
  click("LAND");
  click("3");
  drag(6, 12, 9, 12);
  drag(22, 18, 25, 18);
  click("1");
  drag(15, 15, 15, 15);
  // A major port and a port of each side on the islands' coasts.
  w_->setTool(ui::editor::Tool::Port);
  w_->setPortCode(1);
  w_->applyAt(11, 12);
  w_->setPortCode(3);
  w_->applyAt(7, 10);
  w_->setPortCode(2);
  w_->applyAt(20, 18);
  w_->setPortCode(4);
  w_->applyAt(24, 20);
  EXPECT_EQ(w_->document().ports().size(), 4u);
  EXPECT_TRUE(w_->checks().join("\n").contains("no zones")) << w_->checks().join("\n").toStdString();
  ASSERT_TRUE(w_->autoZonesClicked());
  EXPECT_GE(w_->document().zones().size(), 6u);
  // The mission: its title, the sides, an objective with its thresholds.
  auto* title = w_->findChild<QLineEdit*>("ed_title");
  title->setText("HOLD THE ISLANDS");
  Q_EMIT title->editingFinished();
  w_->findChild<QComboBox*>("ed_objective")->setCurrentIndex(1);  // 2 defend your major ports
  auto spin = [&](const char* name) { return w_->findChild<QSpinBox*>(QString("ed_") + name); };
  spin("major")->setValue(1);
  spin("victory")->setValue(1);
  spin("minor")->setValue(1);
  spin("turns")->setValue(10);
  EXPECT_EQ(w_->document().record.Objective1.Type, 2);
  EXPECT_EQ(w_->document().record.Title.str(), "HOLD THE ISLANDS");
  // A fixed start for the heavy cruiser, clicked on the map; the entry zones
  // of the computer's side moved by a click too.
  w_->setTool(ui::editor::Tool::Fixed);
  auto* groupClass = w_->findChild<QComboBox*>("ed_class");
  groupClass->setCurrentIndex(groupClass->findData(56));
  w_->applyAt(4, 4);
  EXPECT_EQ(w_->document().record.FixedPositions[0].Column, 4);
  w_->setTool(ui::editor::Tool::ComputerEntry);
  w_->applyAt(27, 26);
  EXPECT_GE(w_->document().zones()[1].x0, 20) << "the computer's entry zone is in the south-east";
  EXPECT_EQ(w_->checks(), QStringList{"No faults: the mission can be played."});
  w_->checkReach(true);
  EXPECT_TRUE(w_->unreachable().empty()) << "AUTO ZONES leaves no link the ships fail";
  click("SAVE");
  ASSERT_TRUE(fs::exists(pack_ / "pack.json"));
  for (const auto& e : fs::recursive_directory_iterator(dir_)) {
    if (e.path() != pack_) {
      EXPECT_EQ(e.path().parent_path(), pack_) << "written outside the pack: " << e.path();
    }
  }

  const std::string data = "--data '" + std::string(KEELHAVEN_DATA_DIR) + "' --pack '" + pack_.string() + "'";
  ToolRun r = tool("check " + data);
  EXPECT_EQ(r.status, 0) << r.out;
  r = tool("autoplay " + data + " --record 1 --seed 5 --quiet");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("\"final\":true"), std::string::npos) << r.out;
}

TEST_F(Editor, OpensAShippedMapAsThePacksOwn) {
  auto* maps = w_->findChild<QComboBox*>("ed_maps");
  ASSERT_NE(maps, nullptr);
  const int index = maps->findData(101);
  ASSERT_GE(index, 0);
  maps->setCurrentIndex(index);
  Q_EMIT maps->activated(index);
  EXPECT_EQ(w_->document().width(), 24);
  EXPECT_EQ(w_->document().ports().size(), 4u);
  EXPECT_EQ(w_->document().zones().size(), 12u);
  EXPECT_EQ(w_->document().mapNumber, 901);
  w_->undo();
  EXPECT_EQ(w_->document().ports().size(), 0u);
}

TEST_F(Editor, UndoRestoresTheExactBytes) {
  w_->newMap(24, 24);
  const std::string before = w_->document().snapshot();
  w_->setTool(ui::editor::Tool::Land);
  w_->setBrush(5);
  w_->applyAt(12, 12);
  w_->setTool(ui::editor::Tool::Port);
  w_->setPortCode(2);
  w_->applyAt(15, 12);
  const std::string after = w_->document().snapshot();
  ASSERT_NE(after, before);
  w_->undo();
  w_->undo();
  EXPECT_EQ(w_->document().snapshot(), before);
  w_->redo();
  w_->redo();
  EXPECT_EQ(w_->document().snapshot(), after);
}

TEST_F(Editor, AutosaveStaysInThePackAndComesBack) {
  w_->newMap(18, 18);
  w_->setTool(ui::editor::Tool::Land);
  w_->applyAt(9, 9);
  w_->autosave();
  const std::string kept = w_->document().snapshot();
  std::vector<fs::path> written;
  for (const auto& e : fs::recursive_directory_iterator(dir_)) written.push_back(e.path());
  ASSERT_EQ(written.size(), 2u);  // the pack folder and its autosave
  w_ = std::make_unique<ui::editor::EditorWindow>(*gs_, pack_);
  EXPECT_EQ(w_->document().snapshot(), kept);
}

}  // namespace
