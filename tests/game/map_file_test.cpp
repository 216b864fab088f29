#include "game/map_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/game_state.h"
#include "game/terrain.h"

using namespace game;

namespace {

class RecordingFrontend : public NullFrontend {
 public:
  void on(const Event& e) override {
    if (e.kind == EventKind::MessageBox) shown.push_back(e.text);
  }
  std::vector<std::string> shown;
};

// Closes a map text after its item lines: a line of zeros ends the items, three lines of 0 follow,
// and a zone line of eleven zeros ends the zones. A text that stops before this is refused.
const char* kZonesEnd =
    "0 0 0 0\n"
    "0\n0\n0\n"
    "0 0 0 0 0 0 0 0 0 0 0\n";

struct Fixture {
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  RecordingFrontend fe;
  Fixture() {
    // The state points at this Fixture's own fe, so the Fixture must stay where it was built while
    // the state is in use.
    gs->frontend = &fe;
    ResetMission(*gs);
  }
  MapLoad load(const std::string& text) {
    // The layers are prepared with the size the state already holds; the text's own size is read
    // afterwards.
    PrepareMapLayers(*gs);
    return LoadMapText(*gs, text);
  }
};

}  // namespace

TEST(PrepareMapLayers, WritesSectorMarksOverTheCurrentSize) {
  Fixture f;
  f.gs->MapW = f.gs->MapH = 24;
  f.gs->view.ViewOriginX = 5;
  PrepareMapLayers(*f.gs);
  EXPECT_EQ(f.gs->view.ViewOriginX, 0);
  // The checked marks fit a spacing of 8: x = 8 alone gives a column mark, y = 16 alone a row
  // mark, and 16,8 lies on both and gets the cross.
  EXPECT_EQ(f.gs->cell(8, 3), kColumnMark);
  EXPECT_EQ(f.gs->cell(3, 16), kRowMark);
  EXPECT_EQ(f.gs->cell(16, 8), kCrossMark);
  EXPECT_EQ(f.gs->cell(7, 7), 0);
}

TEST(LoadMap, FixtureFileThroughTheDataFolder) {
  Fixture f;
  f.gs->paths.setRoot(KEELHAVEN_FIXTURES "/data");
  // Type 2 counts as a port objective, so the major ports keep Kind 1 here. With type 0 they would
  // be turned into Kind 2.
  f.gs->scenario.Objective1.Type = 2;
  // The region picks the name table that PortName reads, here the one whose first port is Pearl
  // Harbor.
  f.gs->scenario.Region = 11;
  PrepareMapLayers(*f.gs);
  MapLoad r = LoadMap(*f.gs, 1);
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(f.gs->MapW, 24);
  EXPECT_EQ(f.gs->MapH, 20);
  ASSERT_EQ(f.gs->portCount(), 4);
  const Port& p1 = f.gs->ports[1];
  EXPECT_EQ(p1.Kind, 1);
  EXPECT_EQ(p1.Owner, 1);
  EXPECT_EQ(p1.Awarded, 1);
  EXPECT_EQ(f.gs->ports[2].Owner, 2);
  EXPECT_EQ(f.gs->ports[2].Awarded, 0);
  EXPECT_EQ(f.gs->ports[3].Kind, 2);
  EXPECT_EQ(f.gs->ports[3].Owner, 1);
  EXPECT_EQ(f.gs->ports[4].Owner, 2);
  EXPECT_EQ(f.gs->cell(3, 3), kPlayerMajorPort);
  EXPECT_EQ(f.gs->cell(20, 17), kComputerMajorPort);
  EXPECT_EQ(f.gs->cell(5, 10), kPlayerPort);
  EXPECT_EQ(f.gs->cell(18, 4), kComputerPort);
  // Two named places give 2 div 2 = 1 named port, so port 1 has a table name below and port 2
  // shows its cell, 20-17.
  EXPECT_EQ(f.gs->NamedPlaces, 2);
  EXPECT_EQ(f.gs->cell(6, 6), 100);
  EXPECT_EQ(f.gs->cell(4, 4), 55500);
  EXPECT_EQ(f.gs->cell(2, 3), 37000);
  EXPECT_EQ(f.gs->NO_ZONA, 4);
  EXPECT_EQ(f.gs->zones[2].EntryKey, 4);
  EXPECT_EQ(f.gs->zones[4].Size, 4);
  EXPECT_EQ(f.gs->zones[7].Size, 6);
  // The link runs both ways: zone 7 holds port 3, and port 3 holds zone 7.
  EXPECT_EQ(f.gs->zones[7].LUKA_ZONE, 3);
  EXPECT_EQ(f.gs->ports[3].LUKA_ZONE, 7) << "a port zone links its port";
  EXPECT_EQ(f.gs->zones[5].Links[0], 6);
  EXPECT_EQ(PortName(*f.gs, 1), "Major Port Pearl Harbor");
  EXPECT_EQ(PortName(*f.gs, 2), "Major Port 20-17") << "only NamedPlaces div 2 ports take names";
  EXPECT_TRUE(f.fe.shown.empty());
}

TEST(LoadMap, MajorPortsAreDemotedWithoutAPortObjective) {
  for (int type : {0, 3, 4, 5, 6}) {
    Fixture f;
    f.gs->scenario.Objective1.Type = static_cast<std::uint8_t>(type);
    // An item line is flag, code, column, row and label, so "1 1 3 3 A" asks for a player major
    // port at 3,3. Demotion changes the Kind, the cell code and the name prefix but leaves the
    // owner.
    ASSERT_TRUE(f.load(std::string("20 20\n1 1 3 3 A\n1 2 9 9 B\n") + kZonesEnd).ok);
    EXPECT_EQ(f.gs->ports[1].Kind, 2);
    EXPECT_EQ(f.gs->ports[1].Owner, 1);
    EXPECT_EQ(f.gs->ports[2].Owner, 2);
    EXPECT_EQ(f.gs->cell(3, 3), kPlayerPort);
    EXPECT_EQ(f.gs->cell(9, 9), kComputerPort);
    EXPECT_EQ(PortName(*f.gs, 1), "Port 3-3");
  }
  Fixture f;
  f.gs->scenario.Objective2.Type = 1;
  ASSERT_TRUE(f.load(std::string("20 20\n1 1 3 3 A\n") + kZonesEnd).ok);
  EXPECT_EQ(f.gs->ports[1].Kind, 1) << "the second objective counts too";
}

// Two items of code 60 are the ends of one line of land, filled from the first towards higher
// numbers. From 4,5 to 6,9 the column runs 4 to 6 in row 5, and the 9 goes unused.
TEST(LoadMap, LandLinesOfCode60) {
  struct Case {
    const char* items;
    std::vector<std::pair<int, int>> land;
  };
  const Case cases[] = {
      {"1 60 4 5 a\n1 60 7 5 b\n", {{4, 5}, {5, 5}, {6, 5}, {7, 5}}},  // along a row
      {"1 60 4 5 a\n1 60 4 8 b\n", {{4, 5}, {4, 6}, {4, 7}, {4, 8}}},  // down a column
      {"1 60 7 5 a\n1 60 4 5 b\n", {}},                                // reversed row: nothing
      {"1 60 4 8 a\n1 60 4 5 b\n", {}},                                // reversed column: nothing
      {"1 60 4 5 a\n1 60 4 5 b\n", {{4, 5}}},                          // one cell
      {"1 60 4 5 a\n1 60 6 9 b\n", {{4, 5}, {5, 5}, {6, 5}}},          // columns differ: the row wins
  };
  for (const Case& c : cases) {
    Fixture f;
    ASSERT_TRUE(f.load(std::string("20 20\n") + c.items + kZonesEnd).ok);
    // The count covers the whole 20 by 20 map, so together with the check of the listed cells it
    // also catches land laid in a wrong place.
    int landCells = 0;
    for (int x = 1; x <= 20; ++x)
      for (int y = 1; y <= 20; ++y) landCells += f.gs->cell(x, y) == kPlainLand;
    EXPECT_EQ(landCells, static_cast<int>(c.land.size())) << c.items;
    for (auto [x, y] : c.land) EXPECT_EQ(f.gs->cell(x, y), kPlainLand) << c.items << x << "," << y;
  }
}

TEST(LoadMap, PlaceMarkersItemCodesAndIgnoredFlags) {
  Fixture f;
  ASSERT_TRUE(
      f.load(std::string("20 20\n1 105 2 2 x\n2 13 3 3 ignored\n1 12 4 4 l\n1 57 5 5 l\n1 6 6 6 m\n1 99 7 7 no\n") +
             kZonesEnd)
          .ok);
  EXPECT_EQ(f.gs->cell(2, 2), 500);
  EXPECT_EQ(f.gs->NamedPlaces, 1);
  EXPECT_EQ(f.gs->cell(3, 3), 0);
  EXPECT_EQ(f.gs->cell(4, 4), 51800);
  EXPECT_EQ(f.gs->cell(5, 5), 59900);
  EXPECT_EQ(f.gs->cell(6, 6), 4200);
  EXPECT_EQ(f.gs->cell(7, 7), 0);
}

TEST(LoadMap, ZoneCountFollowsTheLastZoneLine) {
  Fixture f;
  std::string text = "20 20\n0\n0\n0\n0\n";
  for (int z = 1; z <= 9; ++z) text += std::to_string(z) + " 4 1 1 0 0 0 0 0 1 0\n";
  text += "0 0 0 0 0 0 0 0 0 0 0\n";
  ASSERT_TRUE(f.load(text).ok);
  // NO_ZONA is no plain count of the zone lines: lines numbered 1 to 9 leave it at 5.
  EXPECT_EQ(f.gs->NO_ZONA, 5);
}

TEST(PortName, NamedPlacesDecideWhichPortsAreNamed) {
  Fixture f;
  std::string text = "40 40\n";
  // Codes 101 to 106 make six named places, so 6 div 2 = 3 of the four ports below take table
  // names and the fourth shows 13-20.
  for (int i = 0; i < 6; ++i) text += "1 " + std::to_string(101 + i) + " 1 " + std::to_string(i + 1) + " n\n";
  for (int i = 0; i < 4; ++i) text += "1 3 " + std::to_string(10 + i) + " 20 p\n";
  f.gs->scenario.Region = 7;
  ASSERT_TRUE(f.load(text + kZonesEnd).ok);
  EXPECT_EQ(f.gs->NamedPlaces, 6);
  EXPECT_EQ(PortName(*f.gs, 1), "Port Weymouth");
  EXPECT_EQ(PortName(*f.gs, 3), "Port Brighton");
  EXPECT_EQ(PortName(*f.gs, 4), "Port 13-20");
  // PortName reads the region when it is asked, so a change after the load changes the names at
  // once.
  f.gs->scenario.Region = 8;
  EXPECT_EQ(PortName(*f.gs, 3), "Port 12-20") << "an empty table name falls back to the cell";
  EXPECT_EQ(regionPortName(15, 3), "San Francisc");
}

TEST(LoadMap, BadInputShowsTheFatalMessageAndKeepsWhatWasRead) {
  struct Case {
    std::string text;
    bool keepsFirstPort;
  };
  const Case cases[] = {
      {"20 20\n1 3 4 4 ok\n1 3 x 5 bad\n", true},                         // not a number
      {"20 20\n1 3 4 4 ok\n", true},                                      // ends early
      {"17 20\n1 3 4 4 never\n", false},                                  // size too small
      {"97 20\n", false},                                                 // size too large
      {"20 20\n1 3 4 4 ok\n1 3 101 5 out\n", true},                       // column outside the grid
      {"20 20\n1 3 4 4 ok\n1 13 5 0 out\n", true},                        // row 0
      {"20 20\n1 3 4 4 ok\n1 58 5 5 unit\n", true},                       // would read as a unit number
      {"20 20\n1 3 4 4 ok\n0\n0\n0\n0\n27 4 1 1 0 0 0 0 0 1 0\n", true},  // zone 27
      {"20 20\n1 3 4 4 ok\n0\n0\n0\n0\n5 4 1 1 99 0 0 0 0 1 0\n", true},  // link to zone 99
      {"20 20\n1 3 4 4 ok\n0\n0\n0\n0\n5 6 1 1 0 0 0 0 0 1 40\n", true},  // port 40
  };
  for (const Case& c : cases) {
    Fixture f;
    MapLoad r = f.load(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    ASSERT_EQ(f.fe.shown.size(), 1u) << c.text;
    EXPECT_EQ(f.fe.shown[0], "FATAL ERROR LOADING FILE");
    EXPECT_EQ(f.gs->portCount(), c.keepsFirstPort ? 1 : 0) << c.text;
  }
}

TEST(LoadMap, TwentySixPortsAreRefused) {
  Fixture f;
  std::string text = "60 60\n";
  for (int i = 1; i <= 26; ++i) text += "1 4 " + std::to_string(i) + " 30 p\n";
  MapLoad r = f.load(text + kZonesEnd);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(f.gs->portCount(), 25);
  // The port table holds 25. The 26th is refused before its cell is written, so 26,30 is still 0.
  EXPECT_EQ(f.gs->cell(26, 30), 0);
}

TEST(LoadMap, MissingFile) {
  Fixture f;
  f.gs->paths.setRoot(KEELHAVEN_FIXTURES "/data");
  EXPECT_FALSE(LoadMap(*f.gs, 4242).ok);
  // Counted before map 0 is tried, so the one message belongs to map 4242.
  EXPECT_EQ(f.fe.shown.size(), 1u);
  EXPECT_TRUE(LoadMap(*f.gs, 0).ok) << "map 0 does nothing";
}

TEST(DecodeCell, SplitsTheCode) {
  struct Case {
    std::uint16_t v;
    int K, T, U, family, port;
    bool land;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, false},       {500, 5, 0, 0, 0, 0, false},     {3700, 37, 0, 0, 1, 1, false},
      {4057, 40, 5, 7, 1, 4, false},   {4300, 43, 0, 0, 1, 0, false},   {37000, 370, 0, 0, 10, 0, true},
      {40712, 407, 1, 2, 11, 0, true}, {59900, 599, 0, 0, 16, 0, true}, {36999, 369, 9, 9, 9, 0, false},
  };
  for (const Case& c : cases) {
    CellCode d = decodeValue(c.v);
    EXPECT_EQ(d.K, c.K) << c.v;
    EXPECT_EQ(d.T, c.T) << c.v;
    EXPECT_EQ(d.U, c.U) << c.v;
    EXPECT_EQ(d.family, c.family) << c.v;
    EXPECT_EQ(d.portSymbol, c.port) << c.v;
    EXPECT_EQ(d.land, c.land) << c.v;
  }
}
