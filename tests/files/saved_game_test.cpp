#include "game/saved_game.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <functional>
#include <memory>

#include "file_test_support.h"
#include "game/game_state.h"
#include "game/invariants.h"
#include "game/map_file.h"
#include "game/unit_class.h"

using namespace game;
using files_test::placeUnit;
using files_test::TempFolder;

namespace {

// Stands in for the scenario catalogue: records 1..3 exist.
bool stubScenario(GameState& gs, int record) {
  // A refusal here is what makes the case "scenario not in the catalogue" fail to load: it asks
  // for record 9.
  if (record < 1 || record > 3) return false;
  ScenarioRecord& s = gs.scenario;
  // Record 2 gives key 12, the value midMission also puts in IDX_SCEN.
  s.Key = static_cast<std::uint8_t>(10 + record);
  // Record 2 has a short title with a space, which the file name tests expect to see; the others
  // have the full 25 characters.
  s.Title.set(record == 2 ? "CORAL SEA" : "ABCDEFGHIJKLMNOPQRSTUVWXY");
  s.MapNumber = 7;
  s.Region = 9;
  s.Objective1 = Objective{};
  s.Objective1.Type = 1;
  // The value depends on DifficultyLevel, so the level must be in the state before this is called.
  // ADMIRAL gives 5.
  s.Objective1.Victory = gs.DifficultyLevel == ADMIRAL ? 5 : 4;
  s.Objective2 = Objective{};
  return true;
}

// Records count from 1, so record 80, the first unit, starts at byte 79 * 56 = 4424. There is no
// range check: the caller must know that the bytes reach that far.
const std::uint8_t* recordAt(const std::string& bytes, int r) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data()) + (r - 1) * 56;
}
// Reads two bytes with the low one first, so 0x34 followed by 0x12 is 0x1234. The position counts
// from 0 within the record.
std::uint16_t field16(const std::string& bytes, int r, int pos) {
  const std::uint8_t* p = recordAt(bytes, r) + pos;
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// An enemy unit going dark leaves a marker: the cell's symbol is kept in the
// list and the terrain under the unit shows the marker.
void darkenWithMarker(GameState& gs, int n, int slot) {
  UnitRecord& u = gs.unit(n);
  // The symbol is the background without its last two digits. It has to be taken before POZADINA
  // is overwritten below, or the list would keep the marker instead of the terrain under it.
  const int k = u.POZADINA / 100;
  gs.LastSeen.slots[static_cast<std::size_t>(slot)] = {u.X, u.Y, static_cast<std::uint16_t>(k)};
  // Only the symbol changes; the last two digits, which hold the hull half count, are carried
  // over.
  u.POZADINA = static_cast<std::uint16_t>((ClassOf(u.TIP).Silhouette + 43) * 100 + u.POZADINA % 100);
  u.VID = 0;
}

// A diagonal ship's hull half in one corner of a cell beside it: the overlay
// entry and the count in the cell's units digit.
void addHullHalf(GameState& gs, int x, int y, int corner) {
  gs.overlayCell(x, y) = static_cast<std::uint16_t>(corner);
  // Every call adds one, so a cell is counted once for each half: open sea with one half goes from
  // 0 to 1.
  gs.cell(x, y) = static_cast<std::uint16_t>(gs.cell(x, y) + 1);
}
// The cells midMission passes to addHullHalf. The round trip test takes one off each of them, so
// both places must change together.
const std::vector<std::pair<int, int>> kHullHalfCells = {{9, 10}, {10, 9}, {20, 19}, {21, 20}};

// The overlay is not saved: until the first repaint puts the hull halves
// back, the checker misses them; everything else must hold.
std::vector<std::string> problemsBesidesHullHalves(const GameState& gs) {
  return checkInvariants(gs, HullHalves::NotYetPlaced);
}

// The data folder, hooks and ready-made states that the loading tests share. The hooks keep a
// pointer to this object, so a World must not be copied or moved: the copy's hooks would count in
// the first object.
struct World {
  TempFolder folder;
  SaveLoadHooks hooks;
  // Counts calls of the regionPictures hook; rosters does the same for rebuildRosters. A
  // successful load raises each by one and a refused load leaves both alone.
  int pictures = 0;
  int rosters = 0;

  World() {
    folder.write("BAZE/ZEM/F7_OST.TXT", files_test::mapSeven());
    // Map 8 has 25 ports, an odd number, so that its last port fills only half a record.
    folder.write("BAZE/ZEM/F8_OST.TXT", files_test::mapWithPorts(25));
    FillCatalogue();
    hooks.readScenario = stubScenario;
    hooks.regionPictures = [this](GameState&) { ++pictures; };
    hooks.rebuildRosters = [this](GameState&) { ++rosters; };
  }

  // A state as the menu leaves it: reset, on this data folder.
  std::unique_ptr<GameState> fresh() const { return files_test::freshState(folder); }

  // A campaign mission in its twelfth turn: ships of both sides on the map,
  // a diagonal ship with hull halves, a plane waiting to deploy, a sunk
  // battleship, a captured port, losses and three last-seen markers, one of
  // them under an enemy submarine that has not moved since.
  std::unique_ptr<GameState> midMission() const {
    // The steps depend on one another: the difficulty comes before the scenario, the scenario
    // before the changes to it, and the map before anything is placed on it.
    auto owned = fresh();
    GameState& gs = *owned;
    gs.TIP_IGRE = Campaign;
    gs.PlayerNation = GreatBritain;
    gs.EnemyNation = Japan;
    gs.DifficultyLevel = ADMIRAL;
    gs.BR_SCEN = 2;
    gs.IDX_SCEN = 12;
    gs.BB_MAPE = 7;
    stubScenario(gs, gs.BR_SCEN);
    PrepareMapLayers(gs);
    // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and so compiles
    // only in a function returning void.
    EXPECT_TRUE(LoadMap(gs, 7).ok);
    gs.GVREME = 11;
    // Negative, because the file keeps the amount and its sign in different bytes.
    gs.PARE_JA = -150;
    gs.PARE_PC = 40;
    gs.SCORE = 321;
    gs.PCVALUE = 900;
    gs.BrGRUPA = 2;
    // Set after stubScenario, which replaces the whole objective. The loader calls the same hook,
    // so finding 2 after a load shows that the value came from the saved game.
    gs.scenario.Objective1.Escorted = 2;

    CampaignState& c = gs.campaign;
    c.BROJ_KAMPANJE = 4;
    // The two bytes differ, so a swapped byte order or a lost upper byte shows up in the
    // comparisons.
    c.IDX_KAPMANJE = 0x1234;
    c.CampaignName.set("PACIFIC WAR");
    c.CampaignPP = 77;
    c.CampaignScore = 1500;
    c.CampaignMission = 3;
    c.CampaignResults[1] = {MajorVictory, 0, 400, 500};
    c.CampaignResults[2] = {MinorVictory, 0, 200, 450};

    // Entries are filled from index 1, and the count is the index of the last one used.
    gs.Losses.count = 3;
    gs.Losses.entries[1] = {43, PlayerSide};
    gs.Losses.entries[2] = {13, ComputerSide};
    gs.Losses.entries[3] = {63, PlayerSide};

    // Heading 1 puts the second cell, unit 60101, at (9, 9). A second cell's number is its ship's
    // plus 100. The hull halves go on the two other corners of that square, (9, 10) and (10, 9).
    placeUnit(gs, 60001, 53, 10, 10, 1, "HMS AJAX");
    addHullHalf(gs, 9, 10, 2);
    addHullHalf(gs, 10, 9, 4);
    // Filled in by hand and not through placeUnit, which would put the plane on a cell. X and Y
    // stay 0, and that marks it as not on the map.
    UnitRecord& plane = gs.unit(60002);
    plane.ALIVE = 1;
    plane.TIP = 80;
    plane.HULL = 1;
    plane.Y2 = 2;
    plane.VID = 1;
    plane.OKLOP = 5;
    plane.IME.set("SPITFIRE 1");
    placeUnit(gs, 60003, 43, 12, 14, 4, "HMS ACHATES");
    gs.unit(60003).ACTED = 1;
    gs.unit(60003).HITBY = 20;
    gs.unit(60003).OKLOP = 3;
    // Sunk: both records kept, off the map.
    placeUnit(gs, 60004, 63, 5, 12, 0, "HMS HOOD");
    for (int n : {60004, 60104}) {
      UnitRecord& u = gs.unit(n);
      // The cell gets its background back while the record still knows its position. With X and Y
      // cleared first, the ship's number would stay on the map.
      gs.cell(u.X, u.Y) = u.POZADINA;
      u.X = u.Y = 0;
      u.ALIVE = 0;
      u.VID = 0;
    }
    gs.unit(60004).OKLOP = 0;
    // Counts the numbers 60001 to 60004, the plane among them. The second cells 60101 and 60104
    // are not counted although they have records of their own.
    gs.BrBROD = 4;
    gs.BrAVION = 1;

    placeUnit(gs, 60201, 73, 20, 20, 3, "AKAGI");
    addHullHalf(gs, 20, 19, 3);
    addHullHalf(gs, 21, 20, 1);
    UnitRecord& carrier = gs.unit(60201);
    // These fields get values other than zero so that one dropped by the encoder or the loader
    // would show in the byte comparison.
    carrier.STANJE = Patrol;
    carrier.ZONA = 6;
    carrier.SEKTOR = 1;
    carrier.SINA = 2;
    carrier.GRUPA = 1;
    carrier.X3 = 15;
    carrier.Y3 = 15;
    carrier.AICOUNT = 1;
    placeUnit(gs, 60202, 13, 13, 11, 0, "I-58");
    gs.unit(60202).GRUPA = 2;
    // Comes after placeUnit because position and background are read from the unit's record. Slot
    // 1 becomes (13, 11) with symbol 0, open sea.
    darkenWithMarker(gs, 60202, 1);
    // A marker left behind by a unit that moved on, on open sea and on a place marker.
    gs.LastSeen.slots[2] = {11, 22, 0};
    // The cell shows the marker while the slot above keeps symbol 0 for the terrain under it. The
    // next pair does the same with symbol 2 under 4600.
    gs.cell(11, 22) = 4500;
    gs.LastSeen.slots[3] = {18, 18, 2};
    gs.cell(18, 18) = 4600;
    // Slots are used from 1, so a count of 3 covers slots 1 to 3.
    gs.LastSeen.setCount(3);
    // A unit with an empty name, so that names of length zero go through the file as well.
    placeUnit(gs, 60203, 100, 25, 25, 0, "");
    gs.Br_PC_BROD = 3;

    // The computer's plain port at (20, 5) taken by the player.
    gs.ports[4].Owner = PlayerSide;
    gs.ports[4].Awarded = 1;
    // The symbol on the map has to agree with the port's owner: 3900 here for the player, 4000 in
    // the test where a port goes to the computer.
    gs.cell(20, 5) = 3900;
    return owned;
  }
};

// Byte pos of record r (1-based) of a saved game's bytes.
char& at(std::string& b, int record, int pos) { return b[static_cast<std::size_t>((record - 1) * 56 + pos)]; }

// What a refused load must leave untouched.
struct Snapshot {
  // Covers what the file carries. The layers, raw units, scenario and map size are held separately
  // because a load could disturb them without changing these bytes; the overlay, for one, is not
  // saved.
  std::string save;
  std::array<std::uint16_t, kGridSide * kGridSide> terrain;
  std::array<std::uint16_t, kGridSide * kGridSide> overlay;
  // The whole unit table as raw bytes, unused records included, so that a stray write to any unit
  // is noticed.
  std::array<std::uint8_t, sizeof(UnitRecord) * kUnitCount> units;
  std::array<std::uint8_t, kScenarioRecordSize> scenario;
  int mapW, mapH, portCount;

  explicit Snapshot(const GameState& gs)
      : save(encodeSavedGame(gs)),
        terrain(gs.terrain),
        overlay(gs.overlay),
        scenario(encodeScenarioRecord(gs.scenario)),
        mapW(gs.MapW),
        mapH(gs.MapH),
        portCount(gs.portCount()) {
    std::memcpy(units.data(), gs.units.data(), units.size());
  }
  bool operator==(const Snapshot&) const = default;
};

}  // namespace

TEST(SavedGame, LayoutOfTheFixedRecords) {
  World w;
  auto gs = w.midMission();
  const std::string b = encodeSavedGame(*gs);
  // 79 fixed records, then 60001+60101, 60002, 60003, 60004+60104, 60201+60301, 60202, 60203.
  ASSERT_EQ(b.size(), (79u + 10u) * 56u);
  const std::uint8_t* h = recordAt(b, 1);
  EXPECT_EQ(h[2], Campaign);
  EXPECT_EQ(h[3], 11);
  EXPECT_EQ(h[22], 2);
  EXPECT_EQ(h[23], 2);
  EXPECT_EQ(h[28], ADMIRAL);
  EXPECT_EQ(h[29], 12);
  EXPECT_EQ(h[36], GreatBritain);
  EXPECT_EQ(h[37], Japan);
  EXPECT_EQ(field16(b, 1, 42), 40);
  EXPECT_EQ(field16(b, 1, 50), 7);
  EXPECT_EQ(h[53], 4);
  EXPECT_EQ(h[54], 3);
  EXPECT_EQ(recordAt(b, 2)[3], 2);
  EXPECT_EQ(field16(b, 2, 40), 321);
  EXPECT_EQ(field16(b, 2, 42), 900);
  // Losses: bytes 0..11 of the list in record 3 at 2, 3, 23, 29, 40, 42, 50, 36, ...
  EXPECT_EQ(recordAt(b, 3)[2], 3);   // the count
  EXPECT_EQ(recordAt(b, 3)[3], 43);  // class of the first loss
  EXPECT_EQ(recordAt(b, 3)[23], 1);  // its side
  EXPECT_EQ(recordAt(b, 3)[29], 13);
  EXPECT_EQ(field16(b, 3, 40), 2);
  EXPECT_EQ(field16(b, 3, 42), 63);
  EXPECT_EQ(field16(b, 3, 50), 1);
  // Campaign header and results.
  EXPECT_EQ(field16(b, 20, 0), 0x1234);
  EXPECT_EQ(recordAt(b, 20)[2], 4);
  EXPECT_EQ(recordAt(b, 20)[3], 3);
  EXPECT_EQ(recordAt(b, 20)[6], 11);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(recordAt(b, 20) + 7), 11), "PACIFIC WAR");
  EXPECT_EQ(field16(b, 20, 40), 77);
  EXPECT_EQ(field16(b, 20, 42), 1500);
  EXPECT_EQ(recordAt(b, 21)[2], MajorVictory);
  EXPECT_EQ(field16(b, 21, 40), 400);
  EXPECT_EQ(field16(b, 21, 50), 500);
  // Ports 1 and 2 in record 37, 3 and 4 in record 38.
  EXPECT_EQ(recordAt(b, 37)[38], PlayerSide);
  EXPECT_EQ(recordAt(b, 37)[2], 1);
  EXPECT_EQ(recordAt(b, 37)[47], 1);
  EXPECT_EQ(field16(b, 37, 42), ComputerSide);
  EXPECT_EQ(recordAt(b, 37)[44], ComputerSide);
  EXPECT_EQ(field16(b, 38, 42), PlayerSide);  // the captured port
  EXPECT_EQ(recordAt(b, 38)[44], ComputerSide);
  EXPECT_EQ(recordAt(b, 38)[3], 2);
  EXPECT_EQ(recordAt(b, 38)[52], 1);
  EXPECT_EQ(recordAt(b, 39)[38], 0);
  // Markers: the count, then the cells with their saved symbol and what the cell shows now.
  EXPECT_EQ(recordAt(b, 50)[2], 3);
  EXPECT_EQ(recordAt(b, 51)[2], 13);
  EXPECT_EQ(recordAt(b, 51)[3], 11);
  EXPECT_EQ(field16(b, 51, 42), gs->unit(60202).POZADINA);
  EXPECT_EQ(field16(b, 53, 40), 2);
  EXPECT_EQ(field16(b, 53, 42), 4600);
  // Units: the number at 0..1; the dark submarine's background without its marker.
  EXPECT_EQ(field16(b, 80, 0), 60001);
  EXPECT_EQ(field16(b, 81, 0), 60101);
  EXPECT_EQ(recordAt(b, 81)[2], 9);
  EXPECT_EQ(field16(b, 82, 0), 60002);
  EXPECT_EQ(field16(b, 88, 0), 60202);
  EXPECT_EQ(field16(b, 88, 40), 0);
  EXPECT_EQ(std::memcmp(recordAt(b, 82) + 2, reinterpret_cast<const std::uint8_t*>(&gs->unit(60002)) + 2, 54), 0);
}

TEST(SavedGame, RoundTripOfAMidMissionCampaignGivesTheSameFile) {
  World w;
  auto original = w.midMission();
  // Makes sure the starting state obeys the rules, so that a violation found after loading comes
  // from saving or loading.
  ASSERT_EQ(checkInvariants(*original), std::vector<std::string>{});
  ASSERT_EQ(original->cell(9, 10), 1);
  const std::string first = encodeSavedGame(*original);

  auto loaded = w.fresh();
  SaveLoadResult r = decodeSavedGame(*loaded, first, w.hooks);
  ASSERT_TRUE(r.ok) << r.message;
  // Encoding the loaded state again compares every saved field at once, including those without a
  // check of their own below.
  EXPECT_EQ(encodeSavedGame(*loaded), first);
  EXPECT_EQ(w.pictures, 1);
  EXPECT_EQ(w.rosters, 1);

  // The map is the saved one (ports, markers, units); the hull halves come back with the first repaint.
  auto expected = original->terrain;
  for (auto [x, y] : kHullHalfCells) {
    EXPECT_EQ(loaded->overlayCell(x, y), 0);
    // The loaded cells lack the count of hull halves: (9, 10) is 1 before saving and 0 after
    // loading.
    expected[GameState::cellIndex(x, y)] = static_cast<std::uint16_t>(expected[GameState::cellIndex(x, y)] - 1);
  }
  EXPECT_EQ(loaded->terrain, expected);
  EXPECT_EQ(problemsBesidesHullHalves(*loaded), std::vector<std::string>{});
  // Runs over the whole table, so a unit that appears in an unused record fails too. The first two
  // bytes are left out because the file uses them for the unit's number.
  for (int n = kFirstUnit; n <= kLastUnit; ++n)
    EXPECT_EQ(std::memcmp(reinterpret_cast<const std::uint8_t*>(&loaded->unit(n)) + 2,
                          reinterpret_cast<const std::uint8_t*>(&original->unit(n)) + 2, 54),
              0)
        << "unit " << n;
  EXPECT_EQ(TerrainAt(*loaded, 13, 11), original->unit(60202).POZADINA);  // the marker under the submarine
  EXPECT_EQ(loaded->PARE_JA, -150);
  EXPECT_EQ(loaded->campaign.CampaignName.str(), "PACIFIC WAR");
  EXPECT_EQ(loaded->campaign.CampaignResults[2].maxScore, 450);
  EXPECT_EQ(loaded->Losses.count, 3);
  EXPECT_EQ(loaded->Losses.entries[3].cls, 63);
  EXPECT_EQ(loaded->scenario.Objective1.Escorted, 2);
  EXPECT_EQ(loaded->ports[4].Owner, PlayerSide);
  EXPECT_EQ(loaded->ports[4].FirstOwner, ComputerSide);

  // And once more through files, as the resave command does.
  const fs::path a = w.folder.path() / "a.sav", b = w.folder.path() / "b.sav";
  ASSERT_TRUE(writeSavedGameFile(*loaded, a).ok);
  auto again = w.fresh();
  ASSERT_TRUE(loadSavedGameFile(*again, a, w.hooks).ok);
  ASSERT_TRUE(writeSavedGameFile(*again, b).ok);
  // A second generation must equal the first byte for byte, so repeated saving cannot drift. A
  // missing file compares as an empty optional and fails the check.
  EXPECT_EQ(readWholeFile(b), std::optional<std::string>(first));
}

// The turn report saves with the turn counter one lower. The name, the bytes and the reloaded
// state must all say 11, while the running game is back at 12 when the call returns.
TEST(SavedGame, TurnTwelveIsStoredAsElevenAndNamedSo) {
  World w;
  auto gs = w.midMission();
  gs->GVREME = 12;
  std::string proposed;
  // The callback plays the dialog: it gets the proposed name and returns the confirmed one, or
  // nothing for a cancel.
  SaveLoadResult r = SaveGameFromTurnReport(*gs, [&](const std::string& p) {
    proposed = p;
    return std::optional<std::string>(p);
  });
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(proposed, "Cm_UK_CORAL SEA T11");
  EXPECT_EQ(gs->GVREME, 12);
  auto bytes = readWholeFile(w.folder.path() / "SAVE" / "cm_uk_coral sea t11.sav");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(recordAt(*bytes, 1)[3], 11);

  auto loaded = w.fresh();
  ASSERT_TRUE(loadSavedGameFile(*loaded, w.folder.path() / "SAVE" / "cm_uk_coral sea t11.sav", w.hooks).ok);
  EXPECT_EQ(loaded->GVREME, 11);  // the player turn that follows the load counts it up to 12 again
}

TEST(SavedGame, CancellingTheDialogWritesNothing) {
  World w;
  auto gs = w.midMission();
  gs->GVREME = 5;
  SaveLoadResult r = SaveGameFromTurnReport(*gs, [](const std::string&) { return std::optional<std::string>(); });
  EXPECT_FALSE(r.ok);
  // An empty message with ok false is how a cancel is told apart from a failure, which carries a
  // text.
  EXPECT_TRUE(r.message.empty());
  // The counter was lowered for the proposal, so a cancel has to put it back as well.
  EXPECT_EQ(gs->GVREME, 5);
  EXPECT_FALSE(fs::exists(w.folder.path() / "SAVE"));
}

TEST(SavedGame, ProposedNames) {
  World w;
  auto gs = w.fresh();
  stubScenario(*gs, 2);
  gs->GVREME = 11;
  struct Case {
    int mode, nation;
    const char* expected;
  };
  // Only a campaign gets a prefix, made from the nation: 1 US, 2 GER, 3 UK, 4 JA. The other modes
  // use the title and turn alone.
  for (const Case& c : {Case{SingleMission, 3, "CORAL SEA T11"}, Case{DeathMatch, 1, "CORAL SEA T11"},
                        Case{Campaign, 1, "Cm_US_CORAL SEA T11"}, Case{Campaign, 2, "Cm_GER_CORAL SEA T11"},
                        Case{Campaign, 3, "Cm_UK_CORAL SEA T11"}, Case{Campaign, 4, "Cm_JA_CORAL SEA T11"}}) {
    gs->TIP_IGRE = static_cast<std::uint8_t>(c.mode);
    gs->PlayerNation = static_cast<std::uint8_t>(c.nation);
    EXPECT_EQ(proposedSaveName(*gs), c.expected);
  }
  // The longest prefix and a full 25-character title stay under the 33 kept.
  stubScenario(*gs, 3);
  // The prefix still depends on the mode: the last pass of the loop left Campaign in TIP_IGRE.
  gs->PlayerNation = Germany;
  gs->GVREME = 300;  // the file keeps the low 8 bits
  // 300 - 256 = 44, so the name shows the turn the file will hold.
  EXPECT_EQ(proposedSaveName(*gs), "Cm_GER_ABCDEFGHIJKLMNOPQRSTUVWXY T44");
}

TEST(SavedGame, ConfirmedNamesStayInTheSaveFolder) {
  TempFolder folder;
  DataPaths paths(folder.path());
  EXPECT_EQ(saveFileFor(paths, "Cm_UK_CORAL SEA T11"), folder.path() / "SAVE" / "cm_uk_coral sea t11.sav");
  EXPECT_EQ(saveFileFor(paths, "old.sav"), folder.path() / "SAVE" / "old.sav.sav");
  EXPECT_EQ(saveFolder(paths), folder.path() / "SAVE");
  // An existing file of that name in other letters is the one replaced.
  fs::create_directories(folder.path() / "SAVE");
  std::ofstream(folder.path() / "SAVE" / "MIDWAY T3.SAV") << "old";
  EXPECT_EQ(saveFileFor(paths, "Midway T3"), folder.path() / "SAVE" / "MIDWAY T3.SAV");
  EXPECT_EQ(saveFileFor(paths, std::string(251, 'a')), folder.path() / "SAVE" / (std::string(251, 'a') + ".sav"));
  const std::vector<std::string> bads = {"",     "..",   "../escape", "a/b",
                                         "a\\b", "up..", "tab\there", std::string(252, 'a')};
  for (const std::string& bad : bads) {
    std::string problem;
    EXPECT_FALSE(saveFileFor(paths, bad, &problem)) << bad;
    EXPECT_FALSE(problem.empty()) << bad;
  }
}

TEST(SavedGame, NegativeProductionPointsKeepTheirSign) {
  World w;
  for (int pp : {-150, 150, 0}) {
    auto gs = w.midMission();
    gs->PARE_JA = pp;
    const std::string b = encodeSavedGame(*gs);
    // Byte 24 is the sign and the word at 40 the amount: -150 is stored as 1 and 150. Zero counts
    // as not negative.
    EXPECT_EQ(recordAt(b, 1)[24], pp < 0 ? 1 : 0);
    EXPECT_EQ(field16(b, 1, 40), pp < 0 ? -pp : pp);
    auto loaded = w.fresh();
    ASSERT_TRUE(decodeSavedGame(*loaded, b, w.hooks).ok);
    EXPECT_EQ(loaded->PARE_JA, pp);
  }
}

TEST(SavedGame, SunkTwoCellShipStaysOffTheMap) {
  World w;
  auto gs = w.midMission();
  // Even a second cell that still names a cell is taken off the map with its ship.
  gs->unit(60104).X = 14;
  gs->unit(60104).Y = 15;
  const std::string b = encodeSavedGame(*gs);
  EXPECT_EQ(field16(b, 84, 0), 60004);
  EXPECT_EQ(field16(b, 85, 0), 60104);
  auto loaded = w.fresh();
  ASSERT_TRUE(decodeSavedGame(*loaded, b, w.hooks).ok);
  EXPECT_EQ(loaded->unit(60004).ALIVE, 0);
  EXPECT_EQ(loaded->unit(60004).IME.str(), "HMS HOOD");
  EXPECT_EQ(loaded->unit(60104).X, 0);
  EXPECT_EQ(loaded->unit(60104).Y, 0);
  EXPECT_EQ(loaded->unit(60104).TIP, 63);
  // The entire map is searched, since a wrongly placed ship could be on any cell.
  for (int x = 1; x <= loaded->MapW; ++x)
    for (int y = 1; y <= loaded->MapH; ++y) {
      EXPECT_NE(loaded->cell(x, y), 60004);
      EXPECT_NE(loaded->cell(x, y), 60104);
    }
}

TEST(SavedGame, UndeployedPlaneIsKeptButNotOnTheMap) {
  World w;
  auto gs = w.midMission();
  auto loaded = w.fresh();
  ASSERT_TRUE(decodeSavedGame(*loaded, encodeSavedGame(*gs), w.hooks).ok);
  const UnitRecord& plane = loaded->unit(60002);
  EXPECT_EQ(plane.ALIVE, 1);
  // Zero in X is what keeps the plane off the map although it is alive.
  EXPECT_EQ(plane.X, 0);
  EXPECT_EQ(plane.HULL, 1);
  EXPECT_EQ(plane.Y2, 2);
  EXPECT_EQ(plane.IME.str(), "SPITFIRE 1");
  for (int x = 1; x <= loaded->MapW; ++x)
    for (int y = 1; y <= loaded->MapH; ++y) EXPECT_NE(loaded->cell(x, y), 60002);
}

TEST(SavedGame, TwentyFivePortsFillRecordsUpToTheFirstHalfOfThe49th) {
  World w;
  auto gs = w.fresh();
  gs->TIP_IGRE = SingleMission;
  gs->PlayerNation = UnitedStates;
  gs->EnemyNation = Germany;
  gs->BR_SCEN = 1;
  // The stub scenario names map 7, so the load below finds 25 ports only if the map number comes
  // from the saved game.
  gs->BB_MAPE = 8;
  stubScenario(*gs, 1);
  PrepareMapLayers(*gs);
  ASSERT_TRUE(LoadMap(*gs, 8).ok);
  ASSERT_EQ(gs->portCount(), 25);
  Port& last = gs->ports[25];
  last.Owner = ComputerSide;
  // The map must show the new owner too, or port list and cell would disagree.
  gs->cell(last.X, last.Y) = 4000;
  const std::string b = encodeSavedGame(*gs);
  // Twelve records, 37 to 48, hold ports 1 to 24 with both halves in use. Port 25 is in record 37
  // + 24 / 2 = 49.
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(recordAt(b, 37 + i)[38], PlayerSide) << "record " << 37 + i;
    EXPECT_EQ(field16(b, 37 + i, 42), PlayerSide) << "record " << 37 + i;
  }
  const std::uint8_t* r49 = recordAt(b, 49);
  EXPECT_EQ(r49[38], ComputerSide);
  EXPECT_EQ(r49[2], 2);
  // From here on the unused second half of the record has to be zero.
  EXPECT_EQ(field16(b, 49, 42), 0);
  EXPECT_EQ(r49[44], 0);
  EXPECT_EQ(r49[3], 0);
  EXPECT_EQ(r49[52], 0);

  auto loaded = w.fresh();
  ASSERT_TRUE(decodeSavedGame(*loaded, b, w.hooks).ok);
  EXPECT_EQ(loaded->ports[25].Owner, ComputerSide);
  EXPECT_EQ(loaded->cell(last.X, last.Y), 4000);
  EXPECT_EQ(encodeSavedGame(*loaded), b);
}

TEST(SavedGame, DamagedFilesAreRefusedAndTheGameStaysAsItWas) {
  World w;
  const std::string good = encodeSavedGame(*w.midMission());
  // The game in memory: another mission, loaded before.
  auto gs = w.fresh();
  {
    auto other = w.midMission();
    other->BR_SCEN = 3;
    other->GVREME = 40;
    other->PARE_JA = 999;
    ASSERT_TRUE(decodeSavedGame(*gs, encodeSavedGame(*other), w.hooks).ok);
  }
  const Snapshot before(*gs);
  const int pictures = w.pictures, rosters = w.rosters;

  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const std::vector<Case> cases = {
      {"one byte short", [](std::string& b) { b.pop_back(); }},
      {"one unit record short", [](std::string& b) { b.resize(b.size() - 56); }},
      {"shorter than the fixed part", [](std::string& b) { b.resize(78 * 56); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"one record too many", [](std::string& b) { b.append(56, '\0'); }},
      {"far too many records", [](std::string& b) { b.resize(480 * 56); }},
      {"game mode", [&](std::string& b) { at(b, 1, 2) ^= 0x04; }},
      {"player's nation", [&](std::string& b) { at(b, 1, 36) ^= 0x10; }},
      {"enemy's nation", [&](std::string& b) { at(b, 1, 37) = 0; }},
      {"difficulty", [&](std::string& b) { at(b, 1, 28) ^= 0x40; }},
      {"player unit count", [&](std::string& b) { at(b, 1, 53) ^= 0x80; }},
      {"computer unit count", [&](std::string& b) { at(b, 1, 54) ^= 0x01; }},
      {"group count", [&](std::string& b) { at(b, 1, 22) ^= 0x20; }},
      {"scenario not in the catalogue", [&](std::string& b) { at(b, 1, 23) = 9; }},
      {"map missing", [&](std::string& b) { at(b, 1, 50) = 99; }},
      {"losses count", [&](std::string& b) { at(b, 3, 2) = static_cast<char>(0xf0); }},
      {"campaign mission", [&](std::string& b) { at(b, 20, 3) ^= 0x40; }},
      {"marker count", [&](std::string& b) { at(b, 50, 2) ^= 0x20; }},
      {"marker outside the map", [&](std::string& b) { at(b, 52, 2) ^= 0x40; }},
      {"marker terrain", [&](std::string& b) { at(b, 52, 43) = static_cast<char>(0xf0); }},
      {"port the map does not have",
       [&](std::string& b) {
         at(b, 39, 38) = 1;
         at(b, 39, 2) = 2;
       }},
      {"port owner", [&](std::string& b) { at(b, 37, 38) = 3; }},
      {"port kind", [&](std::string& b) { at(b, 38, 3) = 7; }},
      {"unit number", [&](std::string& b) { at(b, 82, 1) ^= 0x80; }},
      {"units out of order", [&](std::string& b) { at(b, 83, 0) ^= 0x01; }},
      {"second cell missing", [&](std::string& b) { at(b, 81, 0) ^= 0x02; }},
      {"second cell of another class", [&](std::string& b) { at(b, 81, 38) = 60; }},
      {"class beyond the catalogue", [&](std::string& b) { at(b, 83, 38) = static_cast<char>(200); }},
      {"a one-cell unit turned two-cell", [&](std::string& b) { at(b, 83, 38) = 53; }},
      {"unit outside the map", [&](std::string& b) { at(b, 83, 2) ^= 0x80; }},
      {"unit on row 0", [&](std::string& b) { at(b, 83, 3) = 0; }},
      {"second cell outside the map", [&](std::string& b) { at(b, 81, 3) = 31; }},
      {"neither terrain nor a unit under a unit", [&](std::string& b) { at(b, 83, 41) = static_cast<char>(0xff); }},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    c.damage(bad);
    SaveLoadResult r = decodeSavedGame(*gs, bad, w.hooks);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_NE(r.message.find("cannot be loaded"), std::string::npos) << c.what << ": " << r.message;
    EXPECT_TRUE(Snapshot(*gs) == before) << c.what;
  }
  EXPECT_EQ(w.pictures, pictures);
  EXPECT_EQ(w.rosters, rosters);
}

TEST(SavedGame, FilesThatBreakTheGamesRulesAreRefusedWithTheFirstViolation) {
  World w;
  const std::string good = encodeSavedGame(*w.midMission());
  auto gs = w.fresh();
  ASSERT_TRUE(decodeSavedGame(*gs, good, w.hooks).ok);
  const Snapshot before(*gs);
  // Records 80..89: 60001 (cruiser at (10, 10), heading 1) and its second
  // cell, 60002 (a plane not deployed), 60003 (destroyer at (12, 14)), the
  // sunk 60004 and its second cell, 60201 and its second cell, 60202
  // (submarine at (13, 11)), 60203.
  auto put16 = [&](std::string& b, int record, int pos, int v) {
    at(b, record, pos) = static_cast<char>(v & 0xff);
    at(b, record, pos + 1) = static_cast<char>(v >> 8);
  };
  auto deployPlane = [&](std::string& b, int x, int y, int under) {
    at(b, 82, 2) = static_cast<char>(x);
    at(b, 82, 3) = static_cast<char>(y);
    put16(b, 82, 40, under);
  };
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* violation;
  };
  const std::vector<Case> cases = {
      {"two ships on one cell",
       [&](std::string& b) {
         at(b, 83, 2) = 13;
         at(b, 83, 3) = 11;
       },
       "unit 60003 stands at (13, 11) but the cell holds 60202"},
      {"a ship on land", [&](std::string& b) { put16(b, 83, 40, 37000); },
       "unit 60003 (class 43) is a ship standing on land at (12, 14)"},
      {"a ship lying on another",
       [&](std::string& b) {
         at(b, 83, 2) = 13;
         at(b, 83, 3) = 11;
         put16(b, 83, 40, 60202);
       },
       "unit 60003 shares its cell with unit 60202, but only planes may share a cell"},
      {"a plane stacked on itself", [&](std::string& b) { deployPlane(b, 15, 15, 60002); },
       "the units on cell (15, 15) lie on one another in a circle"},
      {"a plane on a sunk ship", [&](std::string& b) { deployPlane(b, 5, 12, 60004); },
       "unit 60002 lies on unit 60004, which is not there"},
      {"a heading beyond 7", [&](std::string& b) { at(b, 83, 4) = 9; },
       "unit 60003 has heading 9, which is none of 0..7"},
      {"a second cell away from its ship", [&](std::string& b) { at(b, 81, 2) = 7; },
       "unit 60001 heading 1 at (10, 10) has its second cell at (7, 9) instead of (9, 9)"},
      {"a sunk ship on the map",
       [&](std::string& b) {
         at(b, 84, 2) = 5;
         at(b, 84, 3) = 12;
       },
       "unit 60004 is sunk but still stands on the map at (5, 12)"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    c.damage(bad);
    const SaveLoadResult r = decodeSavedGame(*gs, bad, w.hooks);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, std::string("This saved game is damaged and cannot be loaded: ") + c.violation + ".")
        << c.what;
    EXPECT_TRUE(Snapshot(*gs) == before) << c.what;
  }
  std::string planeOnCarrier = good;
  deployPlane(planeOnCarrier, 20, 20, 60201);
  EXPECT_TRUE(decodeSavedGame(*gs, planeOnCarrier, w.hooks).ok) << "a plane on its carrier is no fault";
}

// Land and the ports' places never change in play, so the terrain a file
// keeps under a unit or a marker must agree with the map file there. Map 7
// has land at (15, 2) only. A ship put there over a background claiming sea
// is refused with the checker's own words, as a ship on land is; a plane on
// that land gets the map's land under it whatever the file says.
TEST(SavedGame, TerrainThatDisagreesWithTheMapFileIsRefused) {
  World w;
  const std::string good = encodeSavedGame(*w.midMission());
  auto put16 = [&](std::string& b, int record, int pos, int v) {
    at(b, record, pos) = static_cast<char>(v & 0xff);
    at(b, record, pos + 1) = static_cast<char>(v >> 8);
  };
  auto moveTo = [&](std::string& b, int record, int x, int y, int under) {
    at(b, record, 2) = static_cast<char>(x);
    at(b, record, 3) = static_cast<char>(y);
    put16(b, record, 40, under);
  };
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* violation;  // empty: it loads
  };
  const std::vector<Case> cases = {
      {"a ship on the map's land, sea in the file", [&](std::string& b) { moveTo(b, 83, 15, 2, 0); },
       "unit 60003 (class 43) is a ship standing on land at (15, 2)"},
      {"a plane on the map's land, sea in the file", [&](std::string& b) { moveTo(b, 82, 15, 2, 0); }, ""},
      {"a plane on sea, land in the file", [&](std::string& b) { moveTo(b, 82, 16, 3, 37000); },
       "under unit 60002 at 16, 3 the file keeps land (tile 370) where the map has sea"},
      {"a ship on sea, a port in the file", [&](std::string& b) { put16(b, 83, 40, 3900); },
       "under unit 60003 at 12, 14 the file keeps a port where the map has sea"},
      {"a marker on the map's land",
       [&](std::string& b) {
         at(b, 52, 2) = 15;
         at(b, 52, 3) = 2;
       },
       "at the last-seen marker on 15, 2 the file keeps sea where the map has land (tile 555)"},
  };
  for (const Case& c : cases) {
    std::string changed = good;
    c.damage(changed);
    auto gs = w.fresh();
    const SaveLoadResult r = decodeSavedGame(*gs, changed, w.hooks);
    if (*c.violation == 0) {
      ASSERT_TRUE(r.ok) << c.what << ": " << r.message;
      EXPECT_EQ(gs->unit(60002).POZADINA, 55500) << c.what;
      EXPECT_TRUE(problemsBesidesHullHalves(*gs).empty()) << c.what;
    } else {
      EXPECT_FALSE(r.ok) << c.what;
      EXPECT_EQ(r.message, std::string("This saved game is damaged and cannot be loaded: ") + c.violation + ".")
          << c.what;
    }
  }
}

// Every field the rules keep within bounds is checked on load: a hull
// row of 160 (one flipped byte of a sound file) would overflow the two-digit
// hull-half entries once the ship turns diagonally. Record 83 holds the
// destroyer 60003 (class 43), record 82 the plane 60002.
TEST(SavedGame, FieldsBeyondTheRulesBoundsAreRefused) {
  World w;
  const std::string good = encodeSavedGame(*w.midMission());
  const int armour = ClassOf(43).Armor, fire = ClassOf(43).Fire;
  struct Case {
    int record, pos, value;
    std::string violation;
  };
  const std::vector<Case> cases = {
      {83, 5, 160, "unit 60003 has hull row 160, beyond the 4 rows 0..3"},
      {82, 5, 2, "unit 60002 has hull row 2, beyond 1 for a plane"},
      {83, 38, 44, "unit 60003 has class 44, which the game does not know"},
      {83, 34, 11, "unit 60003 has speed 11, more than 10"},
      {83, 35, 6, "unit 60003 has radar pattern 6, none of 0..5"},
      {83, 36, armour + 1,
       "unit 60003 has armour " + std::to_string(armour + 1) + ", more than its class's " + std::to_string(armour)},
      {83, 37, fire + 1,
       "unit 60003 has " + std::to_string(fire + 1) + " shots, more than its class's " + std::to_string(fire)},
      {83, 22, 3, "unit 60003 has opponent state 3, which is none of the game's"},
      {83, 30, 27, "unit 60003 is in zone 27, beyond 26"},
      {83, 32, 4, "unit 60003 patrols lane 4, none of 1..3"},
      {83, 33, 21, "unit 60003 is in group 21, beyond 20"},
      {83, 47, 2, "unit 60003 has a flag that is neither 0 nor 1"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    at(bad, c.record, c.pos) = static_cast<char>(c.value);
    auto gs = w.fresh();
    const SaveLoadResult r = decodeSavedGame(*gs, bad, w.hooks);
    EXPECT_FALSE(r.ok) << c.violation;
    EXPECT_EQ(r.message, "This saved game is damaged and cannot be loaded: " + c.violation + ".");
  }
  // The fixed records' fields the rules bound: record 3 holds the losses'
  // count and the first loss (class at 3, side at 23), record 21 the first
  // campaign result, record 20 the campaign's end mark at 47, record 37 ports
  // 1 and 2 (first owner of port 1 at 40, its capture mark at 47).
  const std::vector<Case> fixed = {
      {3, 23, 3, "loss 1 is of side 3, neither 1 nor 2"},
      {3, 3, 151, "loss 1 is of class 151, beyond 150"},
      {21, 2, 4, "campaign mission 1 has result 4, none of 0..3"},
      {20, 47, 2, "its campaign's end mark is 2, neither 0 nor 1"},
      {37, 40, 3, "port 1 has first owner 3"},
      {37, 47, 2, "port 1 has its capture bonus marked 2, neither 0 nor 1"},
  };
  for (const Case& c : fixed) {
    std::string bad = good;
    at(bad, c.record, c.pos) = static_cast<char>(c.value);
    auto gs = w.fresh();
    const SaveLoadResult r = decodeSavedGame(*gs, bad, w.hooks);
    EXPECT_FALSE(r.ok) << c.violation;
    EXPECT_EQ(r.message, "This saved game is damaged and cannot be loaded: " + c.violation + ".");
  }
  // The bounds themselves load.
  for (const Case& c : {Case{83, 5, 3, ""}, Case{82, 5, 1, ""}, Case{83, 36, armour, ""}, Case{83, 22, Hold, ""},
                        Case{83, 30, 26, ""}, Case{21, 2, MajorVictory, ""}, Case{20, 47, 1, ""}}) {
    std::string edge = good;
    at(edge, c.record, c.pos) = static_cast<char>(c.value);
    auto gs = w.fresh();
    const SaveLoadResult r = decodeSavedGame(*gs, edge, w.hooks);
    EXPECT_TRUE(r.ok) << c.record << " " << c.pos << ": " << r.message;
  }
}

// Tries 8960 single-bit changes: ten fixed records and ten unit records of 448 bits each. Either
// outcome is allowed, but a refusal must change nothing and an accepted file must leave valid
// cells.
TEST(SavedGame, EveryFlippedBitIsRefusedCleanlyOrLoadsWithinTheTables) {
  World w;
  const std::string good = encodeSavedGame(*w.midMission());
  auto base = w.fresh();
  ASSERT_TRUE(decodeSavedGame(*base, good, w.hooks).ok);
  const Snapshot before(*base);
  int refused = 0;
  // The records whose values the reader relies on: header, counters, the
  // campaign header, the first ports, the markers in use, and every unit.
  std::vector<std::size_t> bits;
  for (int r : {1, 2, 20, 37, 38, 39, 50, 51, 52, 53})
    for (std::size_t b = 0; b < 56 * 8; ++b) bits.push_back(static_cast<std::size_t>(r - 1) * 56 * 8 + b);
  for (std::size_t b = 79 * 56 * 8; b < good.size() * 8; ++b) bits.push_back(b);
  for (std::size_t i : bits) {
    std::string bad = good;
    // Bit i is in byte i / 8 at place i % 8, counted from the lowest bit.
    bad[i / 8] = static_cast<char>(bad[i / 8] ^ (1 << (i % 8)));
    // A new copy for each bit, since an accepted load changes the state and would spoil the
    // comparison for the next one.
    auto trial = std::make_unique<GameState>(*base);
    if (decodeSavedGame(*trial, bad, w.hooks).ok) {
      // Whatever was accepted names only cells of the map and units of the table.
      for (int x = 1; x <= trial->MapW; ++x)
        for (int y = 1; y <= trial->MapH; ++y)
          ASSERT_TRUE(trial->cell(x, y) < 60000 || GameState::isUnitNumber(trial->cell(x, y))) << "bit " << i;
    } else {
      ++refused;
      ASSERT_TRUE(Snapshot(*trial) == before) << "bit " << i;
    }
  }
  // Without a single refusal the comparison above would never have run.
  EXPECT_GT(refused, 0);
}

TEST(SavedGame, AFailedWriteKeepsTheOldFile) {
  World w;
  auto gs = w.midMission();
  ASSERT_TRUE(SaveGame(*gs, "keep").ok);
  const fs::path file = w.folder.path() / "SAVE" / "keep.sav";
  const auto old = readWholeFile(file);
  ASSERT_TRUE(old);

  // A file size limit makes the writing fail half way, as a full disk would.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  gs->GVREME = 30;
  SaveLoadResult r = SaveGame(*gs, "keep");
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(readWholeFile(file), old);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(w.folder.path() / "SAVE")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}

TEST(SavedGame, AWriteThatCannotReplaceTheTargetReportsIt) {
  World w;
  auto gs = w.midMission();
  // A directory that is not empty has the target's name, so a file cannot be put in its place.
  fs::create_directories(w.folder.path() / "SAVE" / "taken.sav" / "inside");
  SaveLoadResult r = SaveGame(*gs, "taken");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(fs::is_directory(w.folder.path() / "SAVE" / "taken.sav" / "inside"));
}

TEST(SavedGame, PlanesOnTheirCarrierComeBackOnTopWhateverTheirNumbers) {
  World w;
  auto gs = w.midMission();
  // Player plane 60002 has landed on a carrier bought later, 60005.
  gs->BrBROD = 5;
  placeUnit(*gs, 60005, 70, 15, 20, 0, "HMS EAGLE");
  UnitRecord& plane = gs->unit(60002);
  plane.X = 15;
  plane.Y = 20;
  plane.HULL = 0;
  plane.Y2 = 0;
  // The stack is a chain: the cell names the plane, the plane names the carrier and the carrier
  // holds the terrain. Placing units in the order of their numbers would put 60005 over 60002, so
  // the loader has to follow these links.
  plane.POZADINA = 60005;
  gs->cell(15, 20) = 60002;
  ASSERT_EQ(problemsBesidesHullHalves(*gs), std::vector<std::string>{});
  const std::string first = encodeSavedGame(*gs);
  auto loaded = w.fresh();
  ASSERT_TRUE(decodeSavedGame(*loaded, first, w.hooks).ok);
  EXPECT_EQ(loaded->cell(15, 20), 60002);
  EXPECT_EQ(loaded->unit(60002).POZADINA, 60005);
  EXPECT_EQ(problemsBesidesHullHalves(*loaded), std::vector<std::string>{});
  EXPECT_EQ(encodeSavedGame(*loaded), first);
}
