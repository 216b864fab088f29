// Which tile Draw terrain cell and Draw unit cell put where, read back from
// the composed cell's pixels on the synthetic data folder.
#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/app/settings.h"
#include "ui/game/cell_painter.h"
#include "ui/game/colours.h"

namespace {
using namespace testdata;

struct Seen {
  int code, index;
  bool operator==(const Seen& o) const { return code == o.code && index == o.index; }
};
std::ostream& operator<<(std::ostream& os, const Seen& s) { return os << "(" << s.code << "," << s.index << ")"; }

Seen at(const QImage& img, int x, int y) {
  Decoded d = decode(img.pixel(x, y));
  return {d.code, d.index};
}
// What a masked strip's band shows on the probe row.
Seen band(const QImage& img, int code) { return at(img, bandOf(code).x0 + 1, kProbeY); }
// The sea under everything: a pixel outside every band is full-tile sea, but all
// columns belong to some band, so read the sea where its band is empty.
Seen sea(const QImage& img) { return at(img, 40, 20); }

class Render : public ::testing::Test {
 protected:
  SyntheticWorld w;
  ui::CellPainter painter{*w.gs, w.strips};
  const QImage& cell() { return painter.picture(); }
  void strategic() { w.gs->view.kind = game::ViewKind::Strategic; }
};

TEST_F(Render, SeaTextureRepeatsEveryThreeCells) {
  struct Case {
    int x, y, tile;
  };
  for (Case c : {Case{1, 1, 11}, Case{4, 4, 11}, Case{2, 1, 12}, Case{3, 1, 13}, Case{1, 2, 14}, Case{3, 3, 19},
                 Case{99, 100, 11 + 3 * 0 + 2}}) {
    painter.drawTerrainCell(0, c.x, c.y);
    EXPECT_EQ(sea(cell()), (Seen{kSea, c.tile})) << c.x << "," << c.y;
    // The view's sea is the unmasked copy: the whole tile covers the cell.
    EXPECT_EQ(at(cell(), 0, 0), (Seen{kSea, c.tile}));
  }
  strategic();
  painter.drawTerrainCell(0, 2, 1);
  EXPECT_EQ(at(cell(), 0, 0), (Seen{kSea, 5}));
}

TEST_F(Render, RangeOverlaysByDigit) {
  struct Case {
    int v;
    int tactical;
    int strategic;
    int strategic24;
  };
  // k = 1 or 3 radar range, 2 or 4 sonar range.
  for (Case c : {Case{10, 14, 4, 6}, Case{20, 15, 3, 3}, Case{30, 14, 4, 6}, Case{40, 15, 3, 3}}) {
    w.gs->view.kind = game::ViewKind::Tactical;
    painter.drawTerrainCell(static_cast<std::uint16_t>(c.v), 1, 1);
    EXPECT_EQ(band(cell(), kSymbols), (Seen{kSymbols, c.tactical})) << c.v;
    EXPECT_EQ(sea(cell()), (Seen{kSea, 11}));
    strategic();
    painter.drawTerrainCell(static_cast<std::uint16_t>(c.v), 1, 1);
    EXPECT_EQ(at(cell(), 0, 0), (Seen{kSea, c.strategic})) << c.v;
    w.gs->MapW = 24;
    painter.drawTerrainCell(static_cast<std::uint16_t>(c.v), 1, 1);
    EXPECT_EQ(at(cell(), 0, 0), (Seen{kSea, c.strategic24})) << c.v;
    w.gs->MapW = 40;
  }
}

TEST_F(Render, ShadedCodeIsTheCodeFiftyLowerWithTheShadingTileAndTheNavySquare) {
  const Band symbols = bandOf(kSymbols);
  for (std::uint16_t v : {std::uint16_t(500), std::uint16_t(37000), std::uint16_t(3900)}) {
    painter.drawTerrainCell(v, 5, 7);
    QImage plain = cell().copy();
    painter.drawTerrainCell(static_cast<std::uint16_t>(v + 50), 5, 7);
    QImage shaded = cell().copy();
    // The shading tile is drawn over everything else, hull halves included.
    EXPECT_EQ(band(shaded, kSymbols), (Seen{kSymbols, ui::kReachableTile})) << v;
    for (int y = 0; y < 42; ++y) {
      for (int x = 0; x < 42; ++x) {
        const bool square = x >= 19 && x <= 21 && y >= 19 && y <= 21;
        const bool tile = x >= symbols.x0 && x < symbols.x0 + symbols.w;
        if (square) {
          EXPECT_EQ(shaded.pixelColor(x, y), ui::kNavy) << x << "," << y;
        } else if (!tile) {
          ASSERT_EQ(shaded.pixel(x, y), plain.pixel(x, y)) << v << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(Render, TerrainPictureByCode) {
  struct Case {
    std::uint16_t v;
    int code;
    int index;
  };
  const Case cases[] = {
      {500, kRegion, 40 + 4},    // decoration H 5: region tile 4
      {3400, kRegion, 40 + 33},  // H 34, the last of the 34 tiles
      {3700, kSymbols, 0},       // the player's major port
      {4000, kSymbols, 3},       // the computer's port
      {4300, kSymbols, 6},       // sector mark
      {4400, kSymbols, 7},       // last-seen marker 44: symbol 8
      {7600, kSymbols, 11},      // last-seen marker 76: symbol 12
      {37000, kLand, 0},         // q 10, r 0
      {51800, kLand, 4},         // q 14, r 0
      {37100, kLand, 2},         // q 10, r 1: land tile q - 8
      {55500, kLand, 5},         // H 555: land H - 550
  };
  for (const Case& c : cases) {
    painter.drawTerrainCell(c.v, 1, 1);
    EXPECT_EQ(band(cell(), c.code), (Seen{c.code, c.index})) << c.v;
  }
  // A land code with a decoration has both.
  painter.drawTerrainCell(37100 + 200, 1, 1);  // H 373: land 2, decoration 3
  EXPECT_EQ(band(cell(), kLand), (Seen{kLand, 2}));
  EXPECT_EQ(band(cell(), kRegion), (Seen{kRegion, 40 + 2}));
}

TEST_F(Render, PortFlagsAndLastSeenMarks) {
  painter.drawTerrainCell(3700, 1, 1);
  EXPECT_EQ(at(cell(), 3, 3), (Seen{kSmallFlags, w.gs->PlayerNation - 1}));
  EXPECT_EQ(at(cell(), 16, 11), (Seen{kSmallFlags, w.gs->PlayerNation - 1}));
  EXPECT_EQ(band(cell(), kSymbols), (Seen{kSymbols, 0}));
  painter.drawTerrainCell(3800, 1, 1);
  EXPECT_EQ(at(cell(), 3, 3), (Seen{kSmallFlags, w.gs->EnemyNation - 1}));
  // Marker 55 (symbol 11, class 50): the computer's class mark at (15, 26).
  painter.drawTerrainCell(5500, 1, 1);
  const int sil = game::ClassOf(50).Silhouette;
  EXPECT_EQ(at(cell(), 15, 26), (Seen{kMarksPc, sil}));
  EXPECT_EQ(at(cell(), 28, 35), (Seen{kMarksPc, sil}));
  EXPECT_NE(at(cell(), 29, 35), (Seen{kMarksPc, sil}));
}

TEST_F(Render, AntiAirPatternOverLandOnly) {
  painter.drawTerrainCell(37030, 1, 1);  // land, k 3
  EXPECT_EQ(band(cell(), kAntiAir), (Seen{kAntiAir, 0}));
  painter.drawTerrainCell(37040, 1, 1);
  EXPECT_EQ(band(cell(), kAntiAir), (Seen{kAntiAir, 0}));
  painter.drawTerrainCell(37010, 1, 1);  // radar range over land draws no pattern
  EXPECT_EQ(band(cell(), kAntiAir).code, kSea);
  strategic();
  painter.drawTerrainCell(37030, 1, 1);
  EXPECT_EQ(band(cell(), kAntiAir), (Seen{kAntiAir, 2}));
  w.gs->MapW = 24;
  painter.drawTerrainCell(37030, 1, 1);
  EXPECT_EQ(band(cell(), kAntiAir), (Seen{kAntiAir, 1}));
  w.gs->MapW = 40;
  w.gs->MapH = 24;  // only the width counts here
  painter.drawTerrainCell(37030, 1, 1);
  EXPECT_EQ(band(cell(), kAntiAir), (Seen{kAntiAir, 2}));
}

TEST_F(Render, HullHalvesFromTheOverlayLayer) {
  // Two entries: the player's row 2 visible in corner 3 (27), the computer's row 1 invisible (64).
  w.gs->overlayCell(6, 6) = 27 * 100 + 64;
  painter.drawTerrainCell(2, 6, 6);
  EXPECT_EQ(band(cell(), kHull), (Seen{kHull, 2 * 4 + 3 - 1}));
  // Now the computer's half visible (68: row 1, corner 4) and the other slot empty.
  w.gs->overlayCell(6, 6) = 68;
  painter.drawTerrainCell(1, 6, 6);
  EXPECT_EQ(band(cell(), kHull), (Seen{kHull, 1 * 4 + 4 - 1}));
  // Invisible only: nothing drawn.
  w.gs->overlayCell(6, 6) = 64;
  painter.drawTerrainCell(1, 6, 6);
  EXPECT_EQ(band(cell(), kHull).code, kSea);
  // The shading square goes over the halves.
  w.gs->overlayCell(6, 6) = 27;
  painter.drawTerrainCell(51, 6, 6);
  EXPECT_EQ(cell().pixelColor(20, 20), ui::kNavy);
}

TEST_F(Render, CodesWithFiveHalvesOrMoreDrawNothing) {
  painter.drawTerrainCell(0, 1, 1);
  QImage before = cell().copy();
  painter.drawTerrainCell(37005, 2, 2);
  EXPECT_EQ(cell(), before);
}

TEST_F(Render, HiddenComputerUnitShowsItsTerrain) {
  w.gs->cell(8, 9) = 37100;
  game::UnitRecord& u = w.place(60201, 43, 8, 9, 2);
  u.VID = 0;
  painter.drawTerrainCell(37100, 8, 9);
  QImage terrain = cell().copy();
  painter.drawUnitCell(60201);
  EXPECT_EQ(cell(), terrain);
}

TEST_F(Render, UnitPictureMarkAndSheetsBySide) {
  game::UnitRecord& u = w.place(60001, 43, 3, 3, 2);
  painter.drawUnitCell(60001);
  const int pic = game::ClassOf(43).Picture * 8 + 2;
  const int sil = game::ClassOf(43).Silhouette;
  EXPECT_EQ(band(cell(), kUnits), (Seen{kUnits, pic}));
  // Heading 2: the mark at (28, 30), 14 x 10.
  EXPECT_EQ(at(cell(), 28, 30), (Seen{kMarks, sil}));
  EXPECT_EQ(at(cell(), 41, 30), (Seen{kMarks, sil}));
  // The destroyer has sonar: a yellow bar (29, 40)..(34, 41) under the mark; the
  // picture comes after the mark and covers what its band holds.
  EXPECT_EQ(cell().pixelColor(29, 40), ui::kYellow);
  EXPECT_EQ(cell().pixelColor(29, 41), ui::kYellow);
  EXPECT_NE(cell().pixelColor(29, 39), ui::kYellow);
  EXPECT_EQ(band(cell(), kUnits), (Seen{kUnits, pic}));
  u.ACTED = 1;
  painter.drawUnitCell(60001);
  EXPECT_EQ(at(cell(), 28, 31), (Seen{kMarksActed, sil}));
  w.place(60201, 43, 4, 4, 2);
  painter.drawUnitCell(60201);
  EXPECT_EQ(band(cell(), kUnitsPc), (Seen{kUnitsPc, pic}));
  EXPECT_EQ(at(cell(), 28, 31), (Seen{kMarksPc, sil}));
}

TEST_F(Render, MarkPositionsByHeading) {
  struct Case {
    int cls, h, x, y;
  };
  const Case cases[] = {{43, 0, 13, 3},  {43, 4, 13, 3},  {43, 1, 28, 8},  {43, 5, 28, 8},
                        {43, 2, 28, 30}, {43, 3, 28, 26}, {43, 7, 28, 26}, {43, 6, 28, 4},
                        {80, 0, 0, 29},  {80, 2, 0, 29},  {80, 6, 0, 29},  {80, 1, 0, 0},
                        {80, 3, 0, 0},   {80, 4, 0, 0},   {80, 5, 14, 29}, {80, 7, 14, 29}};
  for (const Case& c : cases) {
    w.gs->cell(3, 3) = 0;
    w.place(60001, c.cls, 3, 3, c.h);
    w.gs->unit(60001).OKLOP = 0;  // no armour bar in the way
    painter.drawUnitCell(60001);
    const Seen mark{kMarks, game::ClassOf(c.cls).Silhouette};
    EXPECT_EQ(at(cell(), c.x + 1, c.y + 2), mark) << c.cls << " h" << c.h;
    EXPECT_EQ(at(cell(), c.x + 13, c.y + 9), mark) << c.cls << " h" << c.h;
    if (c.x > 0) {
      EXPECT_NE(at(cell(), c.x - 1, c.y + 5), mark) << c.cls << " h" << c.h;
    }
  }
}

// The columns of row y that hold the bar's colour.
std::vector<int> barColumns(const QImage& img, int y, const QColor& colour) {
  std::vector<int> xs;
  for (int x = 0; x < 42; ++x)
    if (img.pixelColor(x, y) == colour) xs.push_back(x);
  return xs;
}

TEST_F(Render, ArmourBarWidthsAndCentring) {
  // A plane (armour 5): segments 2 wide at a pitch of 3, centred for 5: x0 = (42 - 15) / 2 = 13.
  w.place(60001, 80, 3, 3, 0).OKLOP = 3;
  painter.drawUnitCell(60001);
  EXPECT_EQ(barColumns(cell(), 0, ui::kNavy), (std::vector<int>{13, 14, 16, 17, 19, 20}));
  EXPECT_EQ(barColumns(cell(), 1, ui::kNavy), (std::vector<int>{13, 14, 16, 17, 19, 20}));
  EXPECT_TRUE(barColumns(cell(), 2, ui::kNavy).empty());
  // Then a destroyer (armour 5): 3 wide at a pitch of 4, x0 = (42 - 20) / 2 = 11; red for the computer.
  w.place(60201, 43, 4, 4, 0).OKLOP = 2;
  painter.drawUnitCell(60201);
  EXPECT_EQ(barColumns(cell(), 0, ui::kRed), (std::vector<int>{11, 12, 13, 15, 16, 17}));
}

TEST_F(Render, ArmourBarRowsOfTwoCellShips) {
  struct Case {
    int n;
    int heading;
    int row;
  };  // row -1: no bar
  const Case cases[] = {{60001, 0, 0}, {60001, 1, -1}, {60001, 2, -1}, {60001, 3, -1}, {60001, 5, 3}, {60001, 7, 3},
                        {60101, 2, 1}, {60101, 1, 5},  {60101, 3, 5},  {60101, 0, -1}, {60101, 5, -1}};
  for (const Case& c : cases) {
    w.gs->cell(3, 3) = w.gs->cell(4, 3) = 0;
    game::UnitRecord& ship = w.place(60001, 53, 3, 3, c.heading);
    ship.OKLOP = 4;
    w.place(60101, 53, 4, 3, c.heading).OKLOP = 0;  // a second cell shows its ship's armour
    w.gs->unit(60101).HEADING = static_cast<std::uint8_t>(c.heading);
    painter.drawUnitCell(c.n);
    const int armour = game::ClassOf(53).Armor;
    const int x0 = (42 - armour * 4) / 2;
    for (int y = 0; y < 8; ++y) {
      const bool expected = c.row >= 0 && (y == c.row || y == c.row + 1);
      EXPECT_EQ(cell().pixelColor(x0, y) == ui::kNavy, expected) << c.n << " h" << c.heading << " y" << y;
    }
    if (c.row >= 0) {
      EXPECT_EQ(barColumns(cell(), c.row, ui::kNavy).size(), 12u) << c.n << " h" << c.heading;
    }
  }
}

TEST_F(Render, SelectionMarkAndPortArtillery) {
  w.place(60001, 43, 3, 3, 0).SELECTED = 1;
  painter.drawUnitCell(60001);
  EXPECT_EQ(cell().pixelColor(0, 0), ui::kYellow);
  EXPECT_EQ(cell().pixelColor(5, 5), ui::kYellow);
  EXPECT_EQ(cell().pixelColor(1, 1), ui::kNavy);
  EXPECT_EQ(cell().pixelColor(4, 4), ui::kNavy);
  EXPECT_NE(cell().pixelColor(6, 6), ui::kYellow);
  // Port artillery 103: the computer's sheet, picture x 8 + 1, no class mark.
  game::UnitRecord& art = w.place(60202, 103, 5, 5, 0);
  art.BMP = 3;
  art.OKLOP = 0;
  painter.drawUnitCell(60202);
  EXPECT_EQ(band(cell(), kUnitsPc), (Seen{kUnitsPc, 3 * 8 + 1}));
  EXPECT_NE(at(cell(), 15, 5).code, kMarksPc);
}

TEST_F(Render, PlaneOverAShipShowsTheShipUnderIt) {
  w.place(60002, 43, 3, 3, 4);
  game::UnitRecord& plane = w.place(60003, 80, 3, 3, 0);
  plane.BMP = 200;  // a picture past the strip draws nothing, so the ship shows in the band
  plane.ISPOD = 60002;
  painter.drawUnitCell(60003);
  EXPECT_EQ(band(cell(), kUnits), (Seen{kUnits, game::ClassOf(43).Picture * 8 + 4}));
  plane.ISPOD = 0;
  painter.drawUnitCell(60003);
  EXPECT_EQ(band(cell(), kUnits).code, kSea);
}

TEST(LastSeen, TableCorners) {
  EXPECT_EQ(ui::lastSeenLook(44).symbol, 8);
  EXPECT_EQ(ui::lastSeenLook(44).cls, 2);
  EXPECT_EQ(ui::lastSeenLook(66).cls, 78);
  EXPECT_EQ(ui::lastSeenLook(69).symbol, 10);
  EXPECT_EQ(ui::lastSeenLook(69).cls, 23);
  EXPECT_EQ(ui::lastSeenLook(76).cls, 74);
  EXPECT_EQ(ui::lastSeenLook(77).symbol, 0);
}

}  // namespace

// On the shipped pictures: a neighbour's hull half lies under what the cell
// itself shows, so ports, last-seen markers and units are never covered.
class RealArt : public ::testing::Test {
 protected:
  RealArt() {
    game::FillCatalogue();
    gs.paths.setRoot(KEELHAVEN_DATA_DIR);
    game::ResetMission(gs);
    game::ResetGame(gs);
    gs.MapW = gs.MapH = 40;
    gs.PlayerNation = 2;
    gs.EnemyNation = 4;
    strips.LoadStrips(gs.paths);
    strips.LoadRegionTextures(gs.paths, 1);
  }
  // The pixels where `own` differs from plain sea must be the same in `withHalf`.
  static int covered(const QImage& sea, const QImage& own, const QImage& withHalf) {
    int n = 0;
    for (int y = 0; y < 42; ++y)
      for (int x = 0; x < 42; ++x)
        if (own.pixel(x, y) != sea.pixel(x, y) && withHalf.pixel(x, y) != own.pixel(x, y)) ++n;
    return n;
  }
  game::GameState gs;
  ui::PictureStrips strips;
  ui::CellPainter painter{gs, strips};
};

// CLASSIC keeps the rules' order: terrain picture, then the neighbour's half
// over it, so the half covers part of a port's symbol and flag.
TEST_F(RealArt, ClassicDrawsHullHalvesOverPorts) {
  const int x = 5, y = 5;
  for (int H : {37, 38, 39, 40}) {
    int coveredCorners = 0;
    for (int corner = 1; corner <= 4; ++corner) {
      gs.overlayCell(x, y) = 0;
      painter.drawTerrainCell(1, x, y);
      const QImage sea = painter.picture().copy();
      painter.drawTerrainCell(static_cast<std::uint16_t>(H * 100), x, y);
      const QImage own = painter.picture().copy();
      gs.overlayCell(x, y) = static_cast<std::uint16_t>(10 + corner + 4);
      painter.drawTerrainCell(static_cast<std::uint16_t>(H * 100 + 1), x, y);
      if (covered(sea, own, painter.picture()) > 0) ++coveredCorners;
    }
    EXPECT_GT(coveredCorners, 0) << "terrain " << H;
  }
}

TEST_F(RealArt, HullHalvesLieUnderPortsMarkersAndUnits) {
  ui::ScopedLook look(true);  // ENHANCED
  for (auto kind : {game::ViewKind::Tactical, game::ViewKind::Strategic}) {
    gs.view.kind = kind;
    for (int corner = 1; corner <= 4; ++corner) {
      for (int entry : {10 + corner + 4, 60 + corner + 4}) {  // a player's and a computer's row 1
        const int x = 5, y = 5;
        gs.overlayCell(x, y) = 0;
        painter.drawTerrainCell(1, x, y);  // plain sea, no halves (U digit 1, empty overlay)
        const QImage sea = painter.picture().copy();
        gs.overlayCell(x, y) = static_cast<std::uint16_t>(entry);
        painter.drawTerrainCell(1, x, y);
        ASSERT_NE(painter.picture(), sea) << "the half is drawn";
        for (int H : {37, 38, 39, 40, 44, 61}) {
          gs.overlayCell(x, y) = 0;
          painter.drawTerrainCell(static_cast<std::uint16_t>(H * 100), x, y);
          const QImage own = painter.picture().copy();
          gs.overlayCell(x, y) = static_cast<std::uint16_t>(entry);
          painter.drawTerrainCell(static_cast<std::uint16_t>(H * 100 + 1), x, y);
          EXPECT_EQ(covered(sea, own, painter.picture()), 0) << "terrain " << H << " corner " << corner;
        }
        // A submarine and a destroyer, each side, over the half.
        for (int n : {60001, 60201}) {
          for (int cls : {13, 43}) {
            game::UnitRecord& u = gs.unit(n);
            u.TIP = static_cast<std::uint8_t>(cls);
            u.BMP = game::ClassOf(cls).Picture;
            u.OKLOP = game::ClassOf(cls).Armor;
            u.X = x, u.Y = y, u.VID = 1, u.ALIVE = 1;
            for (int h = 0; h < 8; ++h) {
              u.HEADING = static_cast<std::uint8_t>(h);
              gs.overlayCell(x, y) = 0;
              u.POZADINA = 0;
              painter.drawUnitCell(n);
              const QImage own = painter.picture().copy();
              gs.overlayCell(x, y) = static_cast<std::uint16_t>(entry);
              u.POZADINA = 1;
              painter.drawUnitCell(n);
              EXPECT_EQ(covered(sea, own, painter.picture()), 0) << n << " class " << cls << " heading " << h;
            }
          }
        }
      }
    }
  }
}
