// The editor's map as the game shows it and the zones by hand: land tiles
// chosen by their neighbours as the map generator chooses them, the picture
// drawn through the game's own cell painter and redrawn only where the
// terrain changed, place markers, and zones moved, added, linked and taken
// away with the checks following each change.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/map_file.h"
#include "game/terrain.h"
#include "mission/map_live_check.h"

#include <set>
#include "game/unit_class.h"
#include "ui/app/picture_strips.h"
#include "ui/game/cell_painter.h"
#include <QPainter>
#include "ui/editor/editor_document.h"
#include "ui/editor/editor_picture.h"
#include "ui/editor/editor_window.h"

namespace fs = std::filesystem;
using ui::editor::EditorDocument;

namespace {

// The centre cell (3, 3) of a 5 x 5 picture: '#' land, '.' sea.
struct TileCase {
  const char* name;
  const char* rows[5];
  bool port;
  int tile;
};

const TileCase kTiles[] = {
    {"islet", {".....", ".....", "..#..", ".....", "....."}, false, 29},
    {"coast with land to the north", {"#####", "#####", "#####", ".....", "....."}, false, 7},
    {"coast with land to the east", {"..###", "..###", "..###", "..###", "..###"}, false, 8},
    {"coast with land to the south", {".....", ".....", "#####", "#####", "#####"}, false, 9},
    {"coast with land to the west", {"###..", "###..", "###..", "###..", "###.."}, false, 10},
    {"a town on the coast beside a port", {"#####", "#####", "#####", ".....", "....."}, true, 31},
    {"north-west corner", {".....", ".....", "..###", "..###", "..###"}, false, 13},
    {"north-east corner", {".....", ".....", "###..", "###..", "###.."}, false, 14},
    {"south-east corner", {"###..", "###..", "###..", ".....", "....."}, false, 11},
    {"south-west corner", {"..###", "..###", "..###", ".....", "....."}, false, 12},
    {"a bay in the north-west", {"#####", "#.###", "#####", "#####", "#####"}, false, 15},
    {"a bay in the south-east", {"#####", "#####", "#####", "###.#", "#####"}, false, 17},
    {"narrow land north to south", {"..#..", "..#..", "..#..", "..#..", "..#.."}, false, 27},
    {"narrow land west to east", {".....", ".....", "#####", ".....", "....."}, false, 28},
    {"a cape from the north", {"..#..", "..#..", "..#..", ".....", "....."}, false, 23},
    {"a cape from the west", {".....", ".....", "###..", ".....", "....."}, false, 26},
};

TEST(LandTile, ChosenByTheNeighboursAsTheMapGeneratorDoes) {
  for (const TileCase& c : kTiles) {
    auto land = [&](int x, int y) { return x < 1 || y < 1 || x > 5 || y > 5 || c.rows[y - 1][x - 1] == '#'; };
    auto port = [&](int, int) { return c.port; };
    EXPECT_EQ(ui::editor::landTile(land, port, 3, 3, 901), c.tile) << c.name;
  }
}

TEST(LandTile, DeepInteriorVariesButStaysLand) {
  auto land = [](int, int) { return true; };
  auto port = [](int, int) { return false; };
  std::set<int> seen;
  for (int y = 1; y <= 40; ++y)
    for (int x = 1; x <= 40; ++x) seen.insert(ui::editor::landTile(land, port, x, y, 901));
  // Grounds 0..4, a town now and then, mountains now and then; never a coast.
  for (int t : seen) EXPECT_TRUE(t >= 0 && t <= 6) << t;
  EXPECT_GE(seen.size(), 5u);
}

std::string mapItems(const EditorDocument& d) {
  const std::string t = d.mapText();
  return t.substr(0, t.find("end of items"));
}

TEST(EditorMap, TheMapFileCarriesTheCoastTiles) {
  EditorDocument d;
  d.newMap(18, 18);
  d.paint(9, 9, 3, true);  // a 3 x 3 island: four corners, four coasts, a plain centre
  const std::string items = mapItems(d);
  EXPECT_NE(items.find("1 21 8 8 land"), std::string::npos) << items;    // north-west corner
  EXPECT_NE(items.find("1 22 10 8 land"), std::string::npos) << items;   // north-east corner
  EXPECT_NE(items.find("1 19 10 10 land"), std::string::npos) << items;  // south-east corner
  EXPECT_NE(items.find("1 17 9 8 land"), std::string::npos) << items;    // land to the south
  // The game reads every cell of it as land, the tiles as their land codes.
  game::GameState gs;
  game::ResetMission(gs);
  gs.MapW = gs.MapH = 18;
  game::PrepareMapLayers(gs);
  ASSERT_TRUE(game::LoadMapText(gs, d.mapText()).ok);
  for (int y = 8; y <= 10; ++y)
    for (int x = 8; x <= 10; ++x) EXPECT_TRUE(game::isLandCode(gs.cell(x, y))) << x << "-" << y;
  EXPECT_EQ(gs.cell(8, 8), (21 + 542) * 100);
  EXPECT_FALSE(game::isLandCode(gs.cell(7, 9)));
}

TEST(EditorMap, MarkersStandOnOpenSeaAndComeBack) {
  EditorDocument d;
  d.newMap(24, 24);
  d.paint(12, 12, 3, true);
  EXPECT_TRUE(d.setMarker(5, 5, 103));
  EXPECT_TRUE(d.setMarker(14, 12, 108));
  EXPECT_FALSE(d.setMarker(12, 12, 103)) << "not on land";
  EXPECT_FALSE(d.setMarker(6, 6, 121)) << "codes 101..120 only";
  EXPECT_FALSE(d.setMarker(5, 5, 103)) << "the same marker again changes nothing";
  d.setPort(14, 13, 3);
  EXPECT_FALSE(d.setMarker(14, 13, 103)) << "not on a port";
  ASSERT_EQ(d.markers().size(), 2u);
  // Row by row whatever the order of the clicks.
  EXPECT_EQ(d.markers()[0].y, 5);
  EditorDocument back;
  ASSERT_TRUE(back.restore(d.snapshot()));
  EXPECT_EQ(back.snapshot(), d.snapshot());
  ASSERT_EQ(back.markers().size(), 2u);
  EXPECT_EQ(back.markers()[1].code, 108);
  // Land painted over a marker takes it away.
  d.paint(5, 5, 1, true);
  EXPECT_EQ(d.markers().size(), 1u);
  EXPECT_TRUE(d.setMarker(14, 12, 0));
  EXPECT_TRUE(d.markers().empty());
}

// A 36 x 36 sea with two islands, two ports a side and the zones of AUTO ZONES.
EditorDocument zonedMap() {
  EditorDocument d;
  d.newMap(36, 36);
  d.paint(10, 10, 5, true);
  d.paint(26, 26, 5, true);
  d.setPort(13, 10, 1);
  d.setPort(10, 13, 3);
  d.setPort(23, 26, 2);
  d.setPort(26, 23, 4);
  EXPECT_EQ(d.autoZones(), "");
  return d;
}

bool linked(const EditorDocument& d, int a, int b) {
  const auto& l = d.zones()[static_cast<std::size_t>(a - 1)].links;
  return std::find(l.begin(), l.end(), b) != l.end();
}

TEST(EditorZones, AddedZoneIsLinkedBothWaysToTheNearest) {
  EditorDocument d = zonedMap();
  const std::size_t before = d.zones().size();
  const int n = d.addZone(18, 3);
  ASSERT_EQ(n, static_cast<int>(before) + 1);
  const auto& z = d.zones().back();
  EXPECT_EQ(z.number, n);
  EXPECT_EQ(z.size, d.zones()[4].size) << "the grid zones' size";
  EXPECT_GE(z.x0, 1);
  EXPECT_EQ(z.y0, 1) << "kept inside the map";
  ASSERT_EQ(z.links.size(), 2u);
  for (int l : z.links) EXPECT_TRUE(linked(d, l, n)) << "zone " << l << " links back";
  for (const auto& f : mission::liveMapCheck(d.mapText()))
    EXPECT_EQ(f.text.find("zone " + std::to_string(n)), std::string::npos) << f.text;
}

TEST(EditorZones, DeletedZoneTakesItsLinksAndTheNumbersCloseUp) {
  EditorDocument d = zonedMap();
  const std::size_t before = d.zones().size();
  ASSERT_GE(before, 7u);
  EXPECT_FALSE(d.deleteZone(2)) << "entry zones stay";
  EXPECT_FALSE(d.deleteZone(static_cast<int>(before) + 1));
  const int last = d.zones().back().number;
  const auto lastLine = d.zones().back();
  ASSERT_TRUE(d.deleteZone(5));
  ASSERT_EQ(d.zones().size(), before - 1);
  for (std::size_t i = 0; i < d.zones().size(); ++i) {
    EXPECT_EQ(d.zones()[i].number, static_cast<int>(i) + 1);
    for (int l : d.zones()[i].links) EXPECT_TRUE(l >= 1 && l < last) << "a link to a number that is gone";
  }
  EXPECT_EQ(d.zones().back().x0, lastLine.x0) << "the last zone moved down one number";
  std::string problem;
  game::GameState gs;
  game::ResetMission(gs);
  game::PrepareMapLayers(gs);
  EXPECT_TRUE(game::LoadMapText(gs, d.mapText()).ok);
  EXPECT_EQ(gs.NO_ZONA, before - 1 - 4);
}

TEST(EditorZones, LinkTwiceGivesBackTheSameMap) {
  EditorDocument d = zonedMap();
  const std::string before = d.mapText();
  // A map zone to another far away; then the same link again takes it away both ways.
  int a = 0, b = 0;
  for (const auto& z : d.zones())
    for (const auto& w : d.zones())
      if (!a && z.number >= 5 && w.number > z.number && !linked(d, z.number, w.number) && z.links.size() < 5 &&
          w.links.size() < 5) {
        a = z.number;
        b = w.number;
      }
  ASSERT_NE(a, 0);
  ASSERT_TRUE(d.toggleLink(a, b));
  EXPECT_TRUE(linked(d, a, b));
  EXPECT_TRUE(linked(d, b, a));
  ASSERT_TRUE(d.toggleLink(a, b));
  EXPECT_EQ(d.mapText(), before);
  EXPECT_FALSE(d.toggleLink(5, 1)) << "nothing links into an entry zone";
  EXPECT_FALSE(d.toggleLink(5, 5));
}

TEST(EditorZones, MovedZoneStaysInsideTheMap) {
  EditorDocument d = zonedMap();
  const auto& z = d.zones()[4];
  ASSERT_TRUE(d.moveZone(5, 36, 36));
  EXPECT_EQ(d.zones()[4].x0 + z.size - 1, 36);
  EXPECT_EQ(d.zones()[4].y0 + z.size - 1, 36);
  EXPECT_FALSE(d.moveZone(5, 36, 36)) << "already there";
  ASSERT_TRUE(d.moveZone(1, 4, 33));
  EXPECT_EQ(d.zones()[0].x0, 1);
  EXPECT_EQ(d.zones()[0].y0, 30);
  EXPECT_EQ(d.zoneAt(2, 31), 1) << "the entry zone, smaller than the zone under it";
  EXPECT_FALSE(d.moveZone(99, 3, 3));
}

class EditorWindowMap : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("keelhaven_editor_map_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    gs_ = std::make_unique<game::GameState>();
    game::setUpDataPaths(gs_->paths, std::string(KEELHAVEN_DATA_DIR));
    game::FillCatalogue();
    w_ = std::make_unique<ui::editor::EditorWindow>(*gs_, dir_ / "pk");
  }
  void TearDown() override {
    w_.reset();
    fs::remove_all(dir_);
  }
  QPoint at(int x, int y) const {
    const int s = 480 / std::max(w_->document().width(), w_->document().height());
    return {8 + (x - 1) * s + s / 2, 8 + (y - 1) * s + s / 2};
  }
  fs::path dir_;
  std::unique_ptr<game::GameState> gs_;
  std::unique_ptr<ui::editor::EditorWindow> w_;
};

TEST_F(EditorWindowMap, DrawnWithTheGamesTilesAndOnlyWhatChanged) {
  w_->newMap(24, 24);
  const ui::editor::MapPicture& pic = w_->picture();
  ASSERT_TRUE(pic.drawnWithTiles());
  EXPECT_EQ(pic.image().width(), 24 * 20);
  EXPECT_EQ(pic.lastRedrawn(), 24 * 24);
  const QImage sea = pic.image().copy(0, 0, 20, 20);
  w_->setTool(ui::editor::Tool::Land);
  w_->setBrush(3);
  w_->applyAt(12, 12);
  // The nine cells of the island, nothing else.
  EXPECT_EQ(pic.lastRedrawn(), 9);
  EXPECT_EQ(pic.terrain(11, 11), (21 + 542) * 100) << "the north-west corner's coast tile";
  // Drawn through the game's own cell painter: the land sheet's tile, scaled.
  const QImage corner = pic.image().copy(10 * 20, 10 * 20, 20, 20);
  EXPECT_NE(corner, pic.image().copy(2 * 20, 0, 20, 20));
  game::GameState look;
  game::ResetMission(look);
  look.scenario.Objective1.Type = game::ObjectiveConquerPorts;
  look.MapW = look.MapH = 24;
  game::PrepareMapLayers(look);
  ASSERT_TRUE(game::LoadMapText(look, w_->document().mapText()).ok);
  look.view.kind = game::ViewKind::Strategic;
  ui::CellPainter painter(look, ui::pictureStrips());
  painter.drawTerrainCell(look.cell(11, 11), 11, 11);
  QImage expected(20, 20, QImage::Format_RGB32);
  {
    QPainter p(&expected);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(0, 0, 20, 20), painter.picture());
  }
  EXPECT_EQ(corner, expected) << "the game's cell painter draws the corner";
  // A port: its symbol and flag; the sector marks stay where the game has them.
  w_->setTool(ui::editor::Tool::Port);
  w_->setPortCode(1);
  w_->applyAt(14, 12);
  EXPECT_EQ(pic.terrain(14, 12), 3700);
  EXPECT_EQ(pic.terrain(8, 3), 4100) << "a column mark";
  w_->setTool(ui::editor::Tool::Marker);
  w_->setMarkerCode(107);
  w_->applyAt(3, 3);
  EXPECT_EQ(pic.terrain(3, 3), 700);
  EXPECT_EQ(pic.lastRedrawn(), 1);
  EXPECT_NE(pic.image().copy(2 * 20, 2 * 20, 20, 20), sea);
}

TEST_F(EditorWindowMap, AtTheGamesScaleAPartOfTheMapScrolls) {
  w_->newMap(36, 36);
  w_->setTool(ui::editor::Tool::Land);
  w_->applyAt(30, 30);
  w_->setGameScale(true);
  const ui::editor::MapPicture& pic = w_->picture();
  // Eleven cells of 42 pixels each way, drawn as the game draws its tactical view.
  EXPECT_EQ(pic.image().width(), 11 * 42);
  EXPECT_EQ(pic.image().height(), 11 * 42);
  EXPECT_EQ(pic.lastRedrawn(), 11 * 11);
  EXPECT_EQ(w_->viewOrigin(), QPoint(0, 0));
  // A click at the canvas's corner is the view's first cell; the arrow keys and the wheel scroll, kept on the map.
  QTest::keyClick(w_.get(), Qt::Key_Right);
  QTest::keyClick(w_.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(w_->viewOrigin(), QPoint(1, 11));
  w_->scrollBy(100, 100);
  EXPECT_EQ(w_->viewOrigin(), QPoint(25, 25)) << "36 - 11";
  QTest::mouseClick(w_.get(), Qt::LeftButton, {}, QPoint(8 + 42 * 4 + 20, 8 + 42 * 4 + 20));
  EXPECT_TRUE(w_->document().land(30, 30));
  EXPECT_TRUE(w_->document().land(25 + 5, 25 + 5)) << "the cell under the mouse";
  w_->setTool(ui::editor::Tool::Port);
  w_->setPortCode(3);
  QTest::mouseClick(w_.get(), Qt::LeftButton, {}, QPoint(8 + 42 * 5 + 20, 8 + 42 * 4 + 20));
  EXPECT_EQ(w_->document().ports().size(), 1u);
  EXPECT_EQ(w_->document().ports()[0].x, 31);
  EXPECT_EQ(pic.lastRedrawn(), 1) << "only the port's cell drawn again";
  // The whole map again.
  w_->setGameScale(false);
  EXPECT_EQ(pic.image().width(), 36 * 13);
  EXPECT_EQ(w_->viewOrigin(), QPoint(0, 0));
}

TEST_F(EditorWindowMap, AStrokeFillsEveryCellTheMouseCrossed) {
  w_->newMap(24, 24);
  w_->setTool(ui::editor::Tool::Land);
  w_->setBrush(1);
  QTest::mousePress(w_.get(), Qt::LeftButton, {}, at(3, 5));
  QMouseEvent move(QEvent::MouseMove, at(15, 5), w_->mapToGlobal(at(15, 5)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(w_.get(), &move);
  QTest::mouseRelease(w_.get(), Qt::LeftButton, {}, at(15, 5));
  for (int x = 3; x <= 15; ++x) EXPECT_TRUE(w_->document().land(x, 5)) << x;
  w_->undo();
  for (int x = 3; x <= 15; ++x) EXPECT_FALSE(w_->document().land(x, 5)) << "one undo for the stroke " << x;
}

TEST_F(EditorWindowMap, ZoneDraggedAddedLinkedAndTakenAway) {
  w_->document() = zonedMap();
  w_->showMission();
  const std::string start = w_->document().snapshot();
  const std::size_t zones = w_->document().zones().size();
  const auto z5 = w_->document().zones()[4];
  // ZONE: press inside zone 5 and drag it; one undo step gives back the bytes.
  w_->setTool(ui::editor::Tool::Zone);
  const int cx = z5.x0 + z5.size / 2, cy = z5.y0 + z5.size / 2;
  QTest::mousePress(w_.get(), Qt::LeftButton, {}, at(cx, cy));
  EXPECT_EQ(w_->selectedZone(), w_->document().zoneAt(cx, cy));
  const int chosen = w_->selectedZone();
  for (int k = 1; k <= 3; ++k) {
    QMouseEvent move(QEvent::MouseMove, at(cx + k, cy + k), w_->mapToGlobal(at(cx + k, cy + k)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(w_.get(), &move);
  }
  QTest::mouseRelease(w_.get(), Qt::LeftButton, {}, at(cx + 3, cy + 3));
  const auto& moved = w_->document().zones()[static_cast<std::size_t>(chosen - 1)];
  EXPECT_NE(w_->document().snapshot(), start);
  EXPECT_EQ(moved.x0 + moved.size / 2, std::min(cx + 3, 36 - moved.size + 1 + moved.size / 2));
  w_->undo();
  EXPECT_EQ(w_->document().snapshot(), start);
  // + ZONE by a click; - ZONE takes the chosen one away; the checks follow.
  w_->setTool(ui::editor::Tool::AddZone);
  w_->applyAt(18, 3);
  EXPECT_EQ(w_->document().zones().size(), zones + 1);
  EXPECT_EQ(w_->selectedZone(), static_cast<int>(zones) + 1);
  EXPECT_TRUE(w_->deleteZoneClicked());
  EXPECT_EQ(w_->document().zones().size(), zones);
  w_->selectZone(2);
  EXPECT_FALSE(w_->deleteZoneClicked()) << "an entry zone";
  // LINK: the zone chosen, then the zone to link; a zone left without links is a fault at once.
  w_->setTool(ui::editor::Tool::Link);
  const auto& z = w_->document().zones()[4];
  std::vector<int> links = z.links;
  w_->selectZone(5);
  for (int l : links) {
    w_->selectZone(5);
    // A cell where zone l is the one a click finds.
    int ox = 0, oy = 0;
    for (int y = 1; y <= 36 && !ox; ++y)
      for (int x = 1; x <= 36 && !ox; ++x)
        if (w_->document().zoneAt(x, y) == l) ox = x, oy = y;
    ASSERT_NE(ox, 0) << l;
    w_->applyAt(ox, oy);
  }
  EXPECT_TRUE(w_->document().zones()[4].links.empty());
  EXPECT_TRUE(w_->checks().join("\n").contains("zone 5 has no links")) << w_->checks().join("\n").toStdString();
}

}  // namespace
