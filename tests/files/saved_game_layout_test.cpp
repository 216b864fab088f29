// The saved game's bytes built by hand, position by position, from the file's
// layout, and compared with what the writer makes of the same small game; the
// same bytes loaded give that game back. Round trips alone cannot see a field
// written and read at the same wrong position.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "file_test_support.h"
#include "game/game_state.h"
#include "game/map_file.h"
#include "game/saved_game.h"
#include "game/unit_class.h"

using namespace game;
using files_test::TempFolder;

namespace {

bool stubShortPassage(GameState& gs, int record) {
  if (record != 2) return false;
  gs.scenario.Key = 33;
  gs.scenario.Title.set("SHORT PASSAGE");
  gs.scenario.MapNumber = 7;
  return true;
}

// A file of 56-byte records, filled by record number (1-based) and position.
struct Bytes {
  std::string b;
  explicit Bytes(int records) : b(static_cast<std::size_t>(records) * 56, '\0') {}
  void u8(int record, int pos, int v) { b[static_cast<std::size_t>((record - 1) * 56 + pos)] = static_cast<char>(v); }
  void u16(int record, int pos, int v) {
    u8(record, pos, v & 0xff);
    u8(record, pos + 1, (v >> 8) & 0xff);
  }
  void text(int record, int pos, const std::string& s) {
    u8(record, pos, static_cast<int>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) u8(record, pos + 1 + static_cast<int>(i), s[i]);
  }
};

// Every byte that differs, by record and position.
std::string differences(const std::string& actual, const std::string& expected) {
  std::ostringstream out;
  if (actual.size() != expected.size()) out << "sizes " << actual.size() << " and " << expected.size() << "; ";
  int shown = 0;
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()) && shown < 40; ++i)
    if (actual[i] != expected[i]) {
      out << "record " << i / 56 + 1 << " position " << i % 56 << ": "
          << static_cast<int>(static_cast<std::uint8_t>(actual[i])) << " instead of "
          << static_cast<int>(static_cast<std::uint8_t>(expected[i])) << "; ";
      ++shown;
    }
  return out.str();
}

struct LayoutWorld {
  TempFolder folder;
  SaveLoadHooks hooks;
  LayoutWorld() {
    folder.write("BAZE/ZEM/F7_OST.TXT", files_test::mapSeven());
    FillCatalogue();
    hooks.readScenario = stubShortPassage;
  }
  std::unique_ptr<GameState> fresh() const { return files_test::freshState(folder); }

  // A campaign game on map 7 in which every stored field has its own value:
  // a cruiser with its second cell, a plane not yet deployed, and a dark
  // computer submarine standing on its last-seen marker.
  std::unique_ptr<GameState> game() const {
    auto owned = fresh();
    GameState& gs = *owned;
    gs.TIP_IGRE = Campaign;
    gs.GVREME = 0x0107;  // the file keeps 7
    gs.BrGRUPA = 5;
    gs.BR_SCEN = 2;
    gs.PARE_JA = -300;
    gs.DifficultyLevel = CADET;
    gs.IDX_SCEN = 33;
    gs.PlayerNation = Japan;
    gs.EnemyNation = UnitedStates;
    gs.PARE_PC = 0x0203;
    gs.BB_MAPE = 7;
    stubShortPassage(gs, 2);
    PrepareMapLayers(gs);
    EXPECT_TRUE(LoadMap(gs, 7).ok);
    gs.scenario.Objective1.Escorted = 6;
    gs.SCORE = 0x0405;
    gs.PCVALUE = 0x0607;

    gs.Losses.count = 7;
    for (int k = 1; k <= 7; ++k)
      gs.Losses.entries[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(10 + k),
                                                        static_cast<std::uint8_t>(k % 2 ? 1 : 2)};
    gs.Losses.entries[101] = {99, 2};  // memory beyond the count is stored as it lies

    CampaignState& c = gs.campaign;
    c.IDX_KAPMANJE = 0x0A0B;
    c.BROJ_KAMPANJE = 6;
    c.CampaignMission = 2;
    c.CampaignName.set("SOLOMONS");
    c.CampaignPP = 0x0111;
    c.CampaignScore = 0x0222;
    c.CampaignOver = 1;
    c.CampaignExtra = 0x0333;
    c.CampaignResults[1] = {MajorVictory, 0, 0x0140, 0x0150};
    c.CampaignResults[16] = {MinorVictory, 0, 0x0160, 0x0170};

    // Map 7's ports: (3, 3) and (25, 25) major, (5, 20) and (20, 5) plain.
    gs.ports[1] = {3, 3, PlayerSide, PlayerSide, 0, 1, 1};
    gs.ports[2] = {25, 25, ComputerSide, ComputerSide, 0, 1, 0};
    gs.ports[3] = {5, 20, ComputerSide, PlayerSide, 0, 2, 1};  // lost to the computer
    gs.cell(5, 20) = 4000;
    gs.ports[4] = {20, 5, PlayerSide, ComputerSide, 0, 2, 1};  // taken by the player
    gs.cell(20, 5) = 3900;

    UnitRecord& u = gs.unit(60001);
    u.X = 10;
    u.Y = 11;
    u.HEADING = 2;
    u.HULL = 3;
    u.IME.set("KAKO");
    u.STANJE = 0;
    u.X2 = 12;
    u.Y2 = 13;
    u.VID = 1;
    u.X3 = 14;
    u.Y3 = 15;
    u.ZONA = 16;
    u.SEKTOR = 17;
    u.SINA = 3;
    u.GRUPA = 19;
    u.SPEED = 4;
    u.RANGE = 5;
    u.OKLOP = 6;
    u.PALJBA = 2;
    u.TIP = 53;
    u.POZADINA = 0;
    u.BMP = 0x0123;
    u.SELECTED = 1;
    u.ACTED = 1;
    u.AICOUNT = 7;
    u.ISPOD = 0x0456;
    u.ALIVE = 1;
    u.HITBY = 123;
    u.HITBYPORT = 4;
    gs.cell(10, 11) = 60001;
    UnitRecord& s = gs.unit(60101);
    s.X = 10;
    s.Y = 10;
    s.HEADING = 2;
    s.VID = 1;
    s.TIP = 53;
    s.POZADINA = 0;
    s.BMP = 0x0124;
    s.ISPOD = 0x0789;
    s.ALIVE = 1;
    s.OKLOP = 9;  // not stored for a second cell
    s.IME.set("NOT STORED");
    gs.cell(10, 10) = 60101;

    UnitRecord& plane = gs.unit(60002);
    plane.ALIVE = 1;
    plane.TIP = 80;
    plane.HULL = 1;
    plane.Y2 = 2;
    plane.VID = 1;
    plane.OKLOP = 3;
    plane.BMP = 0x0200;
    plane.IME.set("ZERO 1");
    gs.BrBROD = 2;

    UnitRecord& sub = gs.unit(60201);
    sub.ALIVE = 1;
    sub.TIP = 13;
    sub.X = 15;
    sub.Y = 17;
    sub.HEADING = 6;
    sub.STANJE = Patrol;
    sub.ZONA = 6;
    sub.SEKTOR = 2;
    sub.SINA = 1;
    sub.GRUPA = 1;
    sub.X3 = 16;
    sub.Y3 = 18;
    sub.AICOUNT = 2;
    sub.OKLOP = 2;
    sub.BMP = 0x0050;
    sub.IME.set("GATO");
    sub.POZADINA = 4610;  // its marker over the sea, inside its radar coverage
    gs.cell(15, 17) = 60201;
    gs.Br_PC_BROD = 1;

    gs.LastSeen.slots[1] = {12, 14, 3};
    gs.cell(12, 14) = 4500;
    gs.LastSeen.slots[2] = {15, 17, 2};
    gs.LastSeen.setCount(2);
    return owned;
  }
};

// The file of LayoutWorld::game(), position by position.
std::string expectedFile() {
  Bytes f(79 + 4);
  // Record 1, the game header.
  f.u8(1, 2, 3);
  f.u8(1, 3, 7);
  f.u8(1, 22, 5);
  f.u8(1, 23, 2);
  f.u8(1, 24, 1);
  f.u8(1, 28, 1);
  f.u8(1, 29, 33);
  f.u8(1, 36, 4);
  f.u8(1, 37, 1);
  f.u16(1, 40, 300);
  f.u16(1, 42, 0x0203);
  f.u16(1, 50, 7);
  f.u8(1, 53, 2);
  f.u8(1, 54, 1);
  // Record 2, the mission counters.
  f.u8(2, 3, 6);
  f.u16(2, 40, 0x0405);
  f.u16(2, 42, 0x0607);
  // Records 3..19: twelve bytes of the losses list each, at these positions.
  const int where[12] = {2, 3, 23, 29, 40, 42, 50, 36, 37, 53, 54, 22};
  std::string list(204, '\0');
  list[0] = 7;
  for (int k = 1; k <= 7; ++k) {
    list[static_cast<std::size_t>(2 * k - 1)] = static_cast<char>(10 + k);
    list[static_cast<std::size_t>(2 * k)] = static_cast<char>(k % 2 ? 1 : 2);
  }
  list[201] = 99;
  list[202] = 2;
  for (int j = 0; j < 17; ++j)
    for (int b = 0; b < 12; ++b) f.u8(3 + j, where[b], list[static_cast<std::size_t>(12 * j + b)]);
  // Record 20, the campaign header.
  f.u16(20, 0, 0x0A0B);
  f.u8(20, 2, 6);
  f.u8(20, 3, 2);
  f.text(20, 6, "SOLOMONS");
  f.u16(20, 40, 0x0111);
  f.u16(20, 42, 0x0222);
  f.u8(20, 47, 1);
  f.u16(20, 50, 0x0333);
  // Records 21..36, the results of missions 1..16.
  f.u8(21, 2, 3);
  f.u16(21, 40, 0x0140);
  f.u16(21, 50, 0x0150);
  f.u8(36, 2, 1);
  f.u16(36, 40, 0x0160);
  f.u16(36, 50, 0x0170);
  // Records 37..49, two ports each.
  f.u8(37, 38, 1);
  f.u16(37, 40, 1);
  f.u8(37, 2, 1);
  f.u8(37, 47, 1);
  f.u16(37, 42, 2);
  f.u8(37, 44, 2);
  f.u8(37, 3, 1);
  f.u8(37, 52, 0);
  f.u8(38, 38, 2);
  f.u16(38, 40, 1);
  f.u8(38, 2, 2);
  f.u8(38, 47, 1);
  f.u16(38, 42, 1);
  f.u8(38, 44, 2);
  f.u8(38, 3, 2);
  f.u8(38, 52, 1);
  // Records 50..79, the last-seen slots: the count, then the markers with the
  // symbol saved under them and what their cell shows now.
  f.u8(50, 2, 2);
  f.u8(51, 2, 12);
  f.u8(51, 3, 14);
  f.u16(51, 40, 3);
  f.u16(51, 42, 4500);
  f.u8(52, 2, 15);
  f.u8(52, 3, 17);
  f.u16(52, 40, 2);
  f.u16(52, 42, 4610);  // the terrain under the submarine standing there
  // Record 80: the cruiser 60001, its unit record with the number in front.
  f.u16(80, 0, 60001);
  f.u8(80, 2, 10);
  f.u8(80, 3, 11);
  f.u8(80, 4, 2);
  f.u8(80, 5, 3);
  f.text(80, 6, "KAKO");
  f.u8(80, 22, 0);
  f.u8(80, 23, 12);
  f.u8(80, 24, 13);
  f.u8(80, 25, 1);
  f.u8(80, 28, 14);
  f.u8(80, 29, 15);
  f.u8(80, 30, 16);
  f.u8(80, 31, 17);
  f.u8(80, 32, 3);
  f.u8(80, 33, 19);
  f.u8(80, 34, 4);
  f.u8(80, 35, 5);
  f.u8(80, 36, 6);
  f.u8(80, 37, 2);
  f.u8(80, 38, 53);
  f.u16(80, 40, 0);
  f.u16(80, 42, 0x0123);
  f.u8(80, 46, 1);
  f.u8(80, 47, 1);
  f.u8(80, 48, 7);
  f.u16(80, 50, 0x0456);
  f.u8(80, 52, 1);
  f.u8(80, 53, 123);
  f.u8(80, 54, 4);
  // Record 81: its second cell 60101, only the fields a second cell keeps.
  f.u16(81, 0, 60101);
  f.u8(81, 2, 10);
  f.u8(81, 3, 10);
  f.u8(81, 4, 2);
  f.u8(81, 25, 1);
  f.u8(81, 38, 53);
  f.u16(81, 40, 0);
  f.u16(81, 42, 0x0124);
  f.u16(81, 50, 0x0789);
  // Record 82: the plane 60002, off the map.
  f.u16(82, 0, 60002);
  f.u8(82, 5, 1);
  f.text(82, 6, "ZERO 1");
  f.u8(82, 24, 2);
  f.u8(82, 25, 1);
  f.u8(82, 36, 3);
  f.u8(82, 38, 80);
  f.u16(82, 42, 0x0200);
  f.u8(82, 52, 1);
  // Record 83: the submarine 60201; under it the file keeps the sea with the
  // marker's saved symbol 2 in the hundreds: 4610 - 4600 + 200.
  f.u16(83, 0, 60201);
  f.u8(83, 2, 15);
  f.u8(83, 3, 17);
  f.u8(83, 4, 6);
  f.text(83, 6, "GATO");
  f.u8(83, 22, 2);
  f.u8(83, 28, 16);
  f.u8(83, 29, 18);
  f.u8(83, 30, 6);
  f.u8(83, 31, 2);
  f.u8(83, 32, 1);
  f.u8(83, 33, 1);
  f.u8(83, 36, 2);
  f.u8(83, 38, 13);
  f.u16(83, 40, 210);
  f.u16(83, 42, 0x0050);
  f.u8(83, 48, 2);
  f.u8(83, 52, 1);
  return f.b;
}

}  // namespace

TEST(SavedGameLayout, TheWriterPutsEveryFieldAtItsPosition) {
  LayoutWorld w;
  const std::string actual = encodeSavedGame(*w.game());
  const std::string expected = expectedFile();
  EXPECT_TRUE(actual == expected) << differences(actual, expected);
}

TEST(SavedGameLayout, TheHandBuiltFileLoadsIntoThatGame) {
  LayoutWorld w;
  auto gs = w.fresh();
  const SaveLoadResult r = decodeSavedGame(*gs, expectedFile(), w.hooks);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(gs->TIP_IGRE, Campaign);
  EXPECT_EQ(gs->GVREME, 7);
  EXPECT_EQ(gs->BrGRUPA, 5);
  EXPECT_EQ(gs->BR_SCEN, 2);
  EXPECT_EQ(gs->PARE_JA, -300);
  EXPECT_EQ(gs->DifficultyLevel, CADET);
  EXPECT_EQ(gs->IDX_SCEN, 33);
  EXPECT_EQ(gs->PlayerNation, Japan);
  EXPECT_EQ(gs->EnemyNation, UnitedStates);
  EXPECT_EQ(gs->PARE_PC, 0x0203);
  EXPECT_EQ(gs->BB_MAPE, 7);
  EXPECT_EQ(gs->BrBROD, 2);
  EXPECT_EQ(gs->Br_PC_BROD, 1);
  EXPECT_EQ(gs->scenario.Objective1.Escorted, 6);
  EXPECT_EQ(gs->SCORE, 0x0405);
  EXPECT_EQ(gs->PCVALUE, 0x0607);

  EXPECT_EQ(gs->Losses.count, 7);
  for (int k = 1; k <= 7; ++k) {  // the sixth lies across the first two records
    EXPECT_EQ(gs->Losses.entries[static_cast<std::size_t>(k)].cls, 10 + k) << "loss " << k;
    EXPECT_EQ(gs->Losses.entries[static_cast<std::size_t>(k)].side, k % 2 ? 1 : 2) << "loss " << k;
  }
  EXPECT_EQ(gs->Losses.entries[101].cls, 99);
  EXPECT_EQ(gs->Losses.entries[101].side, 2);

  const CampaignState& c = gs->campaign;
  EXPECT_EQ(c.IDX_KAPMANJE, 0x0A0B);
  EXPECT_EQ(c.BROJ_KAMPANJE, 6);
  EXPECT_EQ(c.CampaignMission, 2);
  EXPECT_EQ(c.CampaignName.str(), "SOLOMONS");
  EXPECT_EQ(c.CampaignPP, 0x0111);
  EXPECT_EQ(c.CampaignScore, 0x0222);
  EXPECT_EQ(c.CampaignOver, 1);
  EXPECT_EQ(c.CampaignExtra, 0x0333);
  EXPECT_EQ(c.CampaignResults[1].result, MajorVictory);
  EXPECT_EQ(c.CampaignResults[1].score, 0x0140);
  EXPECT_EQ(c.CampaignResults[1].maxScore, 0x0150);
  EXPECT_EQ(c.CampaignResults[16].result, MinorVictory);
  EXPECT_EQ(c.CampaignResults[16].maxScore, 0x0170);

  struct PortCase {
    int index, owner, firstOwner, kind, awarded, code;
  };
  for (const PortCase& p : {PortCase{1, 1, 1, 1, 1, 3700}, PortCase{2, 2, 2, 1, 0, 3800}, PortCase{3, 2, 1, 2, 1, 4000},
                            PortCase{4, 1, 2, 2, 1, 3900}}) {
    const Port& port = gs->ports[static_cast<std::size_t>(p.index)];
    EXPECT_EQ(port.Owner, p.owner) << "port " << p.index;
    EXPECT_EQ(port.FirstOwner, p.firstOwner) << "port " << p.index;
    EXPECT_EQ(port.Kind, p.kind) << "port " << p.index;
    EXPECT_EQ(port.Awarded, p.awarded) << "port " << p.index;
    EXPECT_EQ(gs->cell(port.X, port.Y), p.code) << "port " << p.index;
  }

  EXPECT_EQ(gs->LastSeen.count(), 2);
  EXPECT_EQ(gs->LastSeen.slots[1].X, 12);
  EXPECT_EQ(gs->LastSeen.slots[1].Y, 14);
  EXPECT_EQ(gs->LastSeen.slots[1].tile, 3);
  EXPECT_EQ(gs->cell(12, 14), 4500);
  EXPECT_EQ(gs->LastSeen.slots[2].tile, 2);

  // The units: byte for byte what the game had, each on its cell.
  auto want = w.game();
  for (int n : {60001, 60002, 60201})
    EXPECT_EQ(std::memcmp(reinterpret_cast<const std::uint8_t*>(&gs->unit(n)) + 2,
                          reinterpret_cast<const std::uint8_t*>(&want->unit(n)) + 2, 54),
              0)
        << "unit " << n;
  EXPECT_EQ(gs->unit(60001).reserved0, 60001);  // the record keeps the number it was read with
  EXPECT_EQ(gs->cell(10, 11), 60001);
  EXPECT_EQ(gs->cell(10, 10), 60101);
  EXPECT_EQ(gs->cell(15, 17), 60201);
  const UnitRecord& s = gs->unit(60101);
  EXPECT_EQ(s.X, 10);
  EXPECT_EQ(s.Y, 10);
  EXPECT_EQ(s.HEADING, 2);
  EXPECT_EQ(s.VID, 1);
  EXPECT_EQ(s.TIP, 53);
  EXPECT_EQ(s.BMP, 0x0124);
  EXPECT_EQ(s.ISPOD, 0x0789);
  EXPECT_EQ(s.OKLOP, 0);
  EXPECT_TRUE(s.IME.empty());
  // The submarine stands on its marker again: the marker's own record brings
  // back what the cell showed.
  EXPECT_EQ(gs->unit(60201).POZADINA, 4610);
  const std::string actual = encodeSavedGame(*gs);
  EXPECT_TRUE(actual == expectedFile()) << differences(actual, expectedFile());
}

// The scenario is read with the restored difficulty before the map; the
// region pictures and then the opponent's rosters come once the game is in
// place.
TEST(SavedGameLayout, TheLoadRunsItsStepsInOrder) {
  LayoutWorld w;
  std::vector<std::string> steps;
  SaveLoadHooks hooks;
  hooks.readScenario = [&](GameState& gs, int record) {
    steps.push_back("scenario " + std::to_string(record) + " at difficulty " + std::to_string(gs.DifficultyLevel) +
                    (gs.portCount() == 0 ? ", map not read" : ", map read"));
    return stubShortPassage(gs, record);
  };
  hooks.regionPictures = [&](GameState& gs) {
    steps.push_back("pictures for " + gs.scenario.Title.str() + (gs.cell(10, 11) == 60001 ? " with the units" : ""));
  };
  hooks.rebuildRosters = [&](GameState& gs) {
    steps.push_back("rosters of " + std::to_string(gs.Br_PC_BROD) + " computer unit");
  };
  auto gs = w.fresh();
  ASSERT_TRUE(decodeSavedGame(*gs, expectedFile(), hooks).ok);
  EXPECT_EQ(steps,
            (std::vector<std::string>{"scenario 2 at difficulty 1, map not read",
                                      "pictures for SHORT PASSAGE with the units", "rosters of 1 computer unit"}));
}
