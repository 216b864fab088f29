// The mission chart of a known game (the scripted player on the setup test
// folder, record 1, seed 3): its rows turn by turn, its after-action list,
// its numbers as CSV, and pictures of it that are not blank.
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "chart/chart_painter.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "mission/autoplayer.h"
#include "mission/chart.h"
#include "mission/replay.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<game::GameState> fresh() {
  auto gs = std::make_unique<game::GameState>();
  gs->paths.setRoot(KEELHAVEN_SETUP_DATA);
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

mission::Replay knownReplay() {
  const fs::path file = fs::temp_directory_path() / ("chart_test_" + std::to_string(::getpid()) + ".replay");
  auto gs = fresh();
  mission::AutoplayOptions o;
  o.record = 1;
  o.difficulty = 2;
  o.seed = 3;
  o.replayOut = file.string();
  EXPECT_TRUE(mission::Autoplay(*gs, o).ok);
  std::string problem;
  const auto r = mission::readReplay(file, &problem);
  fs::remove(file);
  EXPECT_TRUE(r) << problem;
  return r.value_or(mission::Replay{});
}

const mission::MissionChart& knownChart() {
  static const mission::MissionChart c = [] {
    auto gs = fresh();
    return mission::chartOf(*gs, knownReplay());
  }();
  return c;
}

TEST(MissionChart, TheRowsOfAKnownGameTurnByTurn) {
  const mission::MissionChart& c = knownChart();
  ASSERT_TRUE(c.ok) << c.failure;
  EXPECT_EQ(c.title, "FIXTURE STRAIT");
  struct Row {
    int turn, playerValue, playerArmour, playerPorts, enemyValue, enemyArmour, enemyPorts, score, playerSunk, enemySunk;
  };
  // turn 0 is the mission's start; the last row its end.
  const Row rows[] = {
      {0, 685, 63, 2, 1015, 89, 2, 0, 0, 0}, {1, 885, 77, 2, 1015, 86, 2, 0, 0, 0},
      {2, 885, 77, 2, 960, 85, 2, 6, 0, 1},  {3, 885, 75, 2, 905, 81, 2, 12, 0, 1},
      {4, 885, 73, 2, 905, 81, 2, 12, 0, 0}, {5, 885, 73, 2, 905, 81, 2, 12, 0, 0},
      {6, 885, 70, 2, 905, 81, 2, 12, 0, 0}, {7, 780, 60, 2, 905, 70, 2, 12, 0, 0},
      {8, 760, 57, 2, 745, 65, 2, 28, 1, 2}, {9, 780, 60, 3, 745, 65, 1, 553, 1, 0},
  };
  ASSERT_EQ(c.turns.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const Row& r = rows[i];
    const mission::ChartTurn& t = c.turns[i];
    EXPECT_EQ(t.mission, 1);
    EXPECT_EQ(t.turn, r.turn);
    EXPECT_EQ(t.player.value, r.playerValue);
    EXPECT_EQ(t.player.armour, r.playerArmour);
    EXPECT_EQ(t.player.ports, r.playerPorts);
    EXPECT_EQ(t.enemy.value, r.enemyValue);
    EXPECT_EQ(t.enemy.armour, r.enemyArmour);
    EXPECT_EQ(t.enemy.ports, r.enemyPorts);
    EXPECT_EQ(t.score, r.score);
    EXPECT_EQ(t.playerSunk, r.playerSunk);
    EXPECT_EQ(t.enemySunk, r.enemySunk);
  }
}

TEST(MissionChart, TheAfterActionListTellsTheSinkingsAndPortsInTheirTurns) {
  const mission::MissionChart& c = knownChart();
  int sinkings[2] = {0, 0};
  std::vector<std::string> ports;
  std::size_t lastEntry = 0;
  for (const mission::ChartEvent& e : c.events) {
    EXPECT_GE(e.entry, lastEntry) << e.text;  // in the order they happened
    lastEntry = e.entry;
    if (e.kind == mission::ChartEvent::Kind::Sinking) ++sinkings[e.side == game::PlayerSide ? 0 : 1];
    if (e.kind == mission::ChartEvent::Kind::PortTaken)
      ports.push_back("turn " + std::to_string(e.turn) + ": " + e.text);
  }
  // The same losses as the rows count.
  int playerSunk = 0, enemySunk = 0;
  for (const mission::ChartTurn& t : c.turns) playerSunk += t.playerSunk, enemySunk += t.enemySunk;
  EXPECT_EQ(sinkings[0], playerSunk);
  EXPECT_EQ(sinkings[1], enemySunk);
  EXPECT_EQ(ports, std::vector<std::string>{"turn 9: port at 29,5 taken by the player"});
  ASSERT_FALSE(c.events.empty());
  EXPECT_EQ(c.events.front().text, "contact: Submarine at 12,6");
}

TEST(MissionChart, TheNumbersAsCsv) {
  const std::string csv = mission::chartCsv(knownChart());
  EXPECT_EQ(csv.rfind("mission,turn,player_units,player_value,player_armour,player_ports,enemy_units,enemy_value,"
                      "enemy_armour,enemy_ports,score,player_sunk,enemy_sunk\n1,0,11,685,63,2,18,1015,89,2,0,0,0\n",
                      0),
            0u)
      << csv.substr(0, 300);
  EXPECT_NE(csv.find("\n1,9,13,780,60,3,14,745,65,1,553,1,0\n"), std::string::npos) << csv;
}

TEST(MissionChart, APngThatIsNotBlankAndAnSvg) {
  const QImage image = chart::chartImage(knownChart(), QSize(800, 520));
  ASSERT_EQ(image.size(), QSize(800, 520));
  // Lines in the player's blue, the enemy's red and the score's yellow, and many pixels off the background.
  int player = 0, enemy = 0, score = 0, drawn = 0;
  const QRgb background = image.pixel(2, 2);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      drawn += c != background;
      player += c == QColor(70, 150, 255).rgb();
      enemy += c == QColor(235, 70, 70).rgb();
      score += c == QColor(235, 190, 40).rgb();
    }
  EXPECT_GT(drawn, 5000);
  EXPECT_GT(player, 300);
  EXPECT_GT(enemy, 300);
  EXPECT_GT(score, 100);

  QTemporaryDir dir;
  QString problem;
  ASSERT_TRUE(chart::writeChart(knownChart(), dir.filePath("c.png"), &problem)) << problem.toStdString();
  EXPECT_EQ(QImage(dir.filePath("c.png")), image);
  ASSERT_TRUE(chart::writeChart(knownChart(), dir.filePath("c.svg"), &problem)) << problem.toStdString();
  QFile svg(dir.filePath("c.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
  EXPECT_TRUE(text.contains("FIXTURE STRAIT"));
  EXPECT_FALSE(chart::writeChart(knownChart(), dir.filePath("c.bmp"), &problem));
  EXPECT_NE(problem.indexOf(".png or .svg"), -1) << problem.toStdString();
}

TEST(MissionChart, AChartWithoutTurnsSaysSo) {
  mission::MissionChart empty;
  empty.title = "NOTHING";
  const QImage image = chart::chartImage(empty, QSize(400, 300));
  EXPECT_FALSE(image.isNull());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
