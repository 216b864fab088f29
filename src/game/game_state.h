// The whole game in progress: mode, scenario and campaign, counters, the unit
// table, the two map layers, ports, the opponent's zones and groups, and the
// working lists. One instance per game; every layer reads and writes it directly.
#pragma once
#include <array>
#include <functional>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data_paths.h"
#include "game/frontend.h"
#include "game/opponent.h"
#include "game/purchase_order.h"
#include "game/order.h"
#include "game/pstring.h"
#include "game/random.h"
#include "game/scenario_record.h"

namespace game {

// Unit numbers: the player's from 60001, the computer's from 60201; a
// two-cell ship n keeps its second cell in record n + 100.
constexpr std::uint16_t kPlayerBase = 60000;
constexpr std::uint16_t kComputerBase = 60200;
constexpr std::uint16_t kFirstUnit = 60001;
constexpr std::uint16_t kLastUnit = 60400;
constexpr int kUnitCount = 400;
constexpr int kSecondCellOffset = 100;
constexpr int kMaxPlayerUnits = 89;
constexpr int kMaxComputerUnits = 100;
// 60100 and 60300: the second cells of the player's and the computer's ships lie above these.
constexpr int kPlayerSecondCells = kPlayerBase + kSecondCellOffset;
constexpr int kComputerSecondCells = kComputerBase + kSecondCellOffset;
// 60091..60099: the reserved slots between the player's units and their
// second cells; the map shows them in yellow and they can be fired at.
constexpr int kReservedFirst = kPlayerBase + 91;
constexpr int kReservedLast = kPlayerBase + 99;
constexpr bool isReservedSlot(int v) { return v >= kReservedFirst && v <= kReservedLast; }
// A cell value of kPlayerBase or more is a unit number; below it, a terrain code.
constexpr bool isUnitValue(int v) { return v >= kPlayerBase; }
// The computer's units and their second cells.
constexpr bool isComputerSide(int n) { return n > kComputerBase; }
// The second cell of a two-cell ship: 60101..60199 and above 60300.
constexpr bool isSecondCell(int n) { return (n > kPlayerSecondCells && n < kComputerBase) || n > kComputerSecondCells; }

constexpr int kGridSide = 100;
constexpr int kMinMapSide = 18;
constexpr int kMaxMapSide = 96;
constexpr int kMaxPorts = 25;
constexpr int kZoneCount = 26;
constexpr int kGroupCount = 20;
constexpr int kMaxLosses = 101;
constexpr int kMaxLastSeen = 29;
constexpr int kContactSlots = 20;
constexpr int kHuntSlots = 30;

enum Nation : std::uint8_t { NoNation = 0, UnitedStates = 1, Germany = 2, GreatBritain = 3, Japan = 4 };
enum GameMode : std::uint8_t { NoGame = 0, DeathMatch = 1, SingleMission = 2, Campaign = 3 };
enum Side : std::uint8_t { PlayerSide = 1, ComputerSide = 2 };
enum Difficulty : std::uint8_t { CADET = 1, CAPTAIN = 2, ADMIRAL = 3 };
enum Result : std::uint8_t { Defeat = 0, MinorVictory = 1, Victory = 2, MajorVictory = 3, Aborted = 100 };
// G_MOD_IGRE: what a right click on the map means.
enum OrderMode : std::uint8_t { MovementOrders = 1, AwaitingFireTarget = 2 };
// G_MOD_GRUPNI: a group picked by a drag waits for its destination, or moves.
enum GroupMode : std::uint8_t { NoGroupPicked = 0, GroupPicked = 1, GroupMoving = 2 };
// Opponent states of a computer unit (its STANJE).
enum OpponentState : std::uint8_t {
  None = 0,         // not in play yet, or outside the group scheme (planes, port artillery)
  ToLane = 1,       // heading for the far end of its lane
  Patrol = 2,       // going back and forth along its lane
  ToZone = 10,      // travelling to the centre of a new zone
  SeekSector = 11,  // in its zone, waiting for a sector
  ToPort = 12,      // heading for the port of its zone
  Hold = 20,        // stays where it is (a port's guard, or no sector free)
};

// One unit, 56 bytes, laid out as the saved game stores it.
struct UnitRecord {
  std::uint16_t reserved0 = 0;
  std::uint8_t X = 0;        // column on the map, 1..100; 0 = off the map (a plane not yet placed, a unit taken off)
  std::uint8_t Y = 0;        // row on the map; 0 = off the map
  std::uint8_t HEADING = 0;  // direction 0..7 of the last step; places a two-cell ship's second cell
  std::uint8_t HULL = 0;     // ships: row of the hull-half pictures; planes: 1 while listed in the air panel
  PString<15> IME;           // the unit's name
  std::uint8_t STANJE = 0;   // opponent state of a computer unit (OpponentState); 0 for player units
  std::uint8_t X2 = 0;       // ordered destination column, 0 = none
  std::uint8_t Y2 = 0;       // ordered destination row, 0 = none; a listed plane's row in the air panel
  std::uint8_t VID = 0;      // 1 while the unit shows on the player's map
  std::uint8_t reserved26 = 0;
  std::uint8_t reserved27 = 0;
  std::uint8_t X3 = 0;      // computer: target column; player plane: column it took off from this turn
  std::uint8_t Y3 = 0;      // row of X3
  std::uint8_t ZONA = 0;    // the opponent's zone of the unit
  std::uint8_t SEKTOR = 0;  // its sector inside that zone
  std::uint8_t SINA = 0;    // its lane (1..3) inside the sector
  std::uint8_t GRUPA = 0;   // group it was created in (1..20); 0 for units bought in play
  std::uint8_t SPEED = 0;   // cells per turn, from the class
  std::uint8_t RANGE = 0;   // radar range index, from the class
  std::uint8_t OKLOP = 0;   // armour left; each hit takes 1
  std::uint8_t PALJBA = 0;  // shots left this turn
  std::uint8_t TIP = 0;     // unit class number
  std::uint8_t reserved39 = 0;
  std::uint16_t POZADINA = 0;  // the map cell value under the unit, put back when it leaves
  std::uint16_t BMP = 0;       // picture index of the map image (the ship's + 1 in a second cell)
  std::uint8_t reserved44 = 0;
  std::uint8_t reserved45 = 0;
  std::uint8_t SELECTED = 0;  // 1 while the unit is selected or highlighted
  std::uint8_t ACTED = 0;     // 1 once the unit has moved, stood or repaired this turn
  std::uint8_t AICOUNT = 0;   // lane ends a computer unit reached; 100 after a hit
  std::uint8_t reserved49 = 0;
  std::uint16_t ISPOD = 0;     // player plane: unit drawn under it (no rule sets it)
  std::uint8_t ALIVE = 0;      // 1 while the record is in use and the unit exists
  std::uint8_t HITBY = 0;      // attacks suffered, a digit each: 100 air, 20 gunfire, 3 torpedo
  std::uint8_t HITBYPORT = 0;  // player units: 4 when hit by port artillery this phase
  std::uint8_t reserved55 = 0;
};
static_assert(sizeof(UnitRecord) == 56);
static_assert(offsetof(UnitRecord, X) == 2);
static_assert(offsetof(UnitRecord, HEADING) == 4);
static_assert(offsetof(UnitRecord, IME) == 6);
static_assert(offsetof(UnitRecord, STANJE) == 22);
static_assert(offsetof(UnitRecord, VID) == 25);
static_assert(offsetof(UnitRecord, X3) == 28);
static_assert(offsetof(UnitRecord, ZONA) == 30);
static_assert(offsetof(UnitRecord, GRUPA) == 33);
static_assert(offsetof(UnitRecord, TIP) == 38);
static_assert(offsetof(UnitRecord, POZADINA) == 40);
static_assert(offsetof(UnitRecord, BMP) == 42);
static_assert(offsetof(UnitRecord, SELECTED) == 46);
static_assert(offsetof(UnitRecord, ACTED) == 47);
static_assert(offsetof(UnitRecord, AICOUNT) == 48);
static_assert(offsetof(UnitRecord, ISPOD) == 50);
static_assert(offsetof(UnitRecord, ALIVE) == 52);
static_assert(offsetof(UnitRecord, HITBY) == 53);
static_assert(offsetof(UnitRecord, HITBYPORT) == 54);

// A port, 7 bytes. Record 0 of the list holds the port count in its first byte.
struct Port {
  std::uint8_t X = 0;           // column of the port cell
  std::uint8_t Y = 0;           // row of the port cell
  std::uint8_t Owner = 0;       // Side owning it now
  std::uint8_t FirstOwner = 0;  // Side owning it when the mission began
  std::uint8_t LUKA_ZONE = 0;   // the opponent's zone of this port, 0 none
  std::uint8_t Kind = 0;        // 1 major port, 2 port
  std::uint8_t Awarded = 0;     // 1 once the player has owned it; the capture bonus is paid only before
};
static_assert(sizeof(Port) == 7);

struct Lane {
  std::uint8_t FU = 0;      // fixed coordinate: the row of an H lane, the column of a V lane; 0 for K
  std::int32_t EKS0X = 0;   // end 0 (first sea cell), column
  std::int32_t EKS0Y = 0;   // end 0, row
  std::int32_t EKS1X = 0;   // end 1 (last sea cell), column
  std::int32_t EKS1Y = 0;   // end 1, row
  std::uint8_t TIP_SH = 0;  // lane type: 1 short, 2 normal, 3 long
};

struct Sector {
  char type = ' ';              // 'H' horizontal strip, 'V' vertical, 'K' diagonal line, ' ' unset
  std::array<Lane, 4> lanes{};  // 1..3
  std::uint8_t group = 0;       // the group holding the sector, 0 free
  std::uint8_t VELICINA = 0;    // how many lanes are usable
};

struct Zone {
  std::uint8_t Size = 0;                // map zones: side length (6 = port zone); entry zones: heading
  std::uint8_t X0 = 0;                  // left column
  std::uint8_t Y0 = 0;                  // top row
  std::array<std::uint8_t, 5> Links{};  // neighbouring zones, 0 = none
  std::uint8_t EntryKey = 0;            // entry zones 1..4: matched against a nation to place its arrivals
  std::array<Sector, 30> Sectors{};     // 1..29
  std::uint8_t SectorCount = 0;         // sectors in use
  std::uint8_t LUKA_ZONE = 0;           // port index this zone belongs to
};

struct Group {
  std::uint8_t GRUPA_BR = 0;               // the group's own number
  std::uint8_t SEKTOR_GRUPE = 0;           // sector it holds, 0 none yet
  std::uint8_t ZONA_GRUPE = 0;             // zone it is in or heading for
  std::uint8_t PrevZone = 0;               // zone it was in before
  char TIP_SEKTORA_GRUPE = ' ';            // type letter of its sector (unused by the opponent)
  std::uint8_t BrBRODOVA_U_GR = 0;         // ships in the group, 0..4
  std::array<std::uint16_t, 4> BRODOVI{};  // unit numbers of its ships, 0 = empty slot
  std::int32_t T = 0;                      // turns since the mission began
  std::uint8_t T_U_ZONI = 0;               // turns since it entered its zone
  std::uint8_t ZoneMoveMode = 0;           // always 0
};

struct ContactList {                                     // AODSTREL: the contacts of the current scan
  std::uint16_t count = 0;                               // contacts listed
  std::array<std::uint16_t, kContactSlots + 1> units{};  // 1..count
};

struct HuntList {                                     // AGONIC: player units fired at in this enemy phase
  std::uint16_t count = 0;                            // the slots 1..count in use
  std::array<std::uint16_t, kHuntSlots + 1> units{};  // slots 1..30, 0 = free
};

struct Loss {
  std::uint8_t cls = 0;   // class of the destroyed unit
  std::uint8_t side = 0;  // Side it belonged to
};
struct LossList {
  std::uint8_t count = 0;                      // losses recorded
  std::array<Loss, kMaxLosses + 1> entries{};  // 1..count
};

struct LastSeenMarker {
  std::uint8_t X = 0;      // column where an enemy was last seen
  std::uint8_t Y = 0;      // row
  std::uint16_t tile = 0;  // hundreds part of the terrain code the cell showed
};
struct LastSeenList {
  std::array<LastSeenMarker, 30> slots{};  // slot 0's X holds the count; 1..29 markers
  std::uint8_t count() const { return slots[0].X; }
  void setCount(std::uint8_t n) { slots[0].X = n; }
};

// What side 2 has found of side 1, computed by the same rules from side 2's
// own scans. The rules' other view is side 1's and lives in the game itself
// (the units' VID, the radar digits and markers in the terrain codes); this
// one is kept apart from it, and it is neither in a one-player saved game nor
// in the state digest.
struct SideView {
  // A last-seen marker: where a side-1 ship of class `cls` went out of sight.
  struct Marker {
    std::uint8_t X = 0, Y = 0;
    std::uint8_t cls = 0;
    std::uint16_t unit = 0;
    bool operator==(const Marker&) const = default;
  };
  std::array<std::uint8_t, kUnitCount> seen{};              // by unit number - 60001, both cells of a ship
  std::array<std::uint8_t, kGridSide * kGridSide> radar{};  // the radar digit (1..4) side 2's scans raised this phase
  std::vector<Marker> markers;                              // at most kMaxLastSeen, as side 1's list
  bool sees(int unit) const {
    return unit >= kFirstUnit && unit <= kLastUnit && seen[static_cast<std::size_t>(unit - kFirstUnit)] != 0;
  }
  int radarAt(int x, int y) const {
    if (x < 1 || x > kGridSide || y < 1 || y > kGridSide) return 0;
    return radar[static_cast<std::size_t>((x - 1) * kGridSide + (y - 1))];
  }
};

struct CampaignResult {
  std::uint8_t result = 0;  // the mission's Result
  std::uint8_t reserved = 0;
  std::uint16_t score = 0;     // its SCORE
  std::uint16_t maxScore = 0;  // its maximum score
};

struct CampaignState {
  std::uint8_t BROJ_KAMPANJE = 0;    // record number of the campaign's own record
  std::uint16_t IDX_KAPMANJE = 0;    // the campaign's key
  PString<15> CampaignName;          // its title
  std::uint16_t CampaignPP = 0;      // production points carried into the next mission
  std::uint16_t CampaignScore = 0;   // sum of the finished missions' scores
  std::uint8_t CampaignMission = 0;  // position 1..16 of the current mission
  std::uint8_t CampaignMissionReserved = 0;
  std::uint16_t CampaignExtra = 0;                   // saved and cleared, never set
  std::array<CampaignResult, 17> CampaignResults{};  // 1..16
  std::uint8_t CampaignOver = 0;                     // 1 when the campaign has ended
};

enum class ViewKind : std::uint8_t { Tactical = 0, Strategic = 1 };

// The main window's view, kept in the core because the turn cycle centres it.
struct ViewState {
  int ViewOriginX = 0;                 // columns left of the view
  int ViewOriginY = 0;                 // rows above the view
  int CellSize = 42;                   // pixels per cell
  int ViewCells = 14;                  // cells across the view
  ViewKind kind = ViewKind::Tactical;  // tactical or strategic view
};

struct GameState {
  // Game variables.
  std::uint8_t TIP_IGRE = 0;      // the GameMode being played
  std::uint8_t G_MOD_IGRE = 0;    // order mode of the game window (OrderMode): 1 orders, 2 picking a fire target
  std::uint8_t G_MOD_GRUPNI = 0;  // group move (GroupMode): 1 waiting for its destination, 2 moving, 0 none
  std::uint16_t GVREME = 0;       // turn counter; 0 before the first turn
  std::int32_t PARE_JA = 0;       // the player's production points (may fall below 0)
  std::uint16_t PARE_PC = 0;      // the computer's production points, kept but never spent
  std::uint16_t SCORE = 0;        // score of the current mission
  std::uint16_t PCVALUE = 0;      // total price of the computer's units in this mission
  std::uint8_t BrBROD = 0;        // the player's highest unit slot in use (units 60001..60000 + BrBROD)
  std::uint8_t BrAVION = 0;       // the player's living planes
  std::uint8_t Br_PC_BROD = 0;    // computer unit numbers in use from 60201
  std::uint8_t BrGRUPA = 0;       // computer groups in use
  std::uint8_t NO_ZONA = 0;       // map zones: numbered 5..4 + NO_ZONA
  std::uint16_t BB_MAPE = 0;      // number of the map file in use
  std::uint8_t BR_SCEN = 0;       // record number of the scenario in the catalogue
  std::uint8_t IDX_SCEN = 0;      // key of that scenario (of the current mission in a campaign)
  std::uint16_t GMARKobj = 0;     // unit number of the selected unit, 0 none
  std::int32_t MapW = 96;         // map width in cells
  std::int32_t MapH = 96;         // map height in cells
  std::uint8_t PlayerNation = 0;  // the player's Nation
  std::uint8_t EnemyNation = 0;   // the computer's Nation
  std::uint8_t DifficultyLevel = CAPTAIN;  // CADET, CAPTAIN or ADMIRAL
  std::uint8_t MissionOver = 0;            // 1 once the mission has ended
  std::uint8_t MissionResult = 0;          // the Result of the mission
  std::uint8_t SetupDone = 0;              // 1 once the mission's forces are set up
  std::uint8_t NamedPlaces = 0;            // place markers read from the map file
  std::uint8_t NewContact = 0;             // set when a scan reveals an enemy unit; stops a group move
  PString<40> DataRoot;                    // as stored; the real path lives in `paths`

  // The current scenario (the fields ReadScenario copies) and the campaign.
  ScenarioRecord scenario;
  CampaignState campaign;

  std::array<UnitRecord, kUnitCount> units{};                  // units 60001..60400, by number
  std::array<std::uint16_t, kGridSide * kGridSide> terrain{};  // the MapGrid
  std::array<std::uint16_t, kGridSide * kGridSide> overlay{};  // hull halves
  std::array<Port, kMaxPorts + 1> ports{};                     // 1..portCount(); record 0 holds the count
  std::array<Zone, kZoneCount + 1> zones{};                    // the opponent's zones 1..26 (1..4 entry zones)
  std::array<Group, kGroupCount + 1> groups{};                 // the computer's groups 1..20
  ContactList AODSTREL;                                        // enemies found by the current scan
  HuntList AGONIC;                                             // player units the computer fired at this phase
  LossList Losses;                                             // every unit destroyed, in order
  LastSeenList LastSeen;                                       // where discovered enemies were last seen
  SideView side2View;                                          // side 2's own view (not saved with a one-player game)
  ViewState view;

  // Not part of the game itself: where files are, the one generator, the screen.
  DataPaths paths;
  Random rng;
  Frontend* frontend = &nullFrontend();
  // The computer opponent the rules call upward (nullptr: a stand-in whose
  // units never act), and whoever watches the orders applied (a recorder).
  Opponent* opponent = nullptr;
  OrderSink* orderSink = nullptr;
  // The units of the last drag rectangle (the window's group list, not saved).
  std::vector<std::uint16_t> GroupList;
  // A player unit's action stopped in its fire phase (order mode 2): what the
  // rules run once its shots are over. Not saved: the HQ, and so saving, is
  // disabled while a unit waits for its target.
  struct ActionInProgress {
    int unit = 0;        // the unit waiting for its target; 0: no action is stopped
    int groupNext = -1;  // a group move: the GroupList index of the next unit to go; -1 none
    int endTurn = -1;    // an END TURN running in this turn: STAND for the rest follows; -1 none
    int lastTarget = 0;  // side 2's aimed fire: the unit its last shot hit (a new target is reported)
  } action;
  // Set by the turn cycle when no player unit is left to act: the mission's
  // turn loop (mission::advance) ends the player phase and runs the enemy's
  // after the order that set it (not saved: no order comes in between).
  bool playerPhaseOver = false;
  // Who plays side 2: the computer opponent (every one-player game), or a
  // person whose orders the turn loop waits for. While side2Waiting, side 2's
  // phase runs on its orders (Act, then EndTurn of side 2); side2PhaseOver
  // hands the turn back to the loop. Not saved with a one-player game.
  enum class Controller : std::uint8_t { Computer, Person };
  Controller side2 = Controller::Computer;
  bool side2Waiting = false;
  bool side2PhaseOver = false;
  // Set while one order of a person's side 2 runs: its unit's scan stops in
  // the fire phase and waits for side 2's Fire orders, as side 1's does.
  bool side2Aims = false;
  // Told at the start of every player turn, after the first unit is selected
  // and before the turn's report: the mission's caller puts its autosave here
  // (mission::begin's parameter; not saved).
  std::function<void(const GameState&)> onPlayerTurn;
  // The purchase screen's order list, built by Purchase orders and emptied by
  // FinishPurchase (not saved: it never outlives the screen).
  PurchaseOrder purchase;

  GameState();

  UnitRecord& unit(int number) { return units[static_cast<std::size_t>(number - kFirstUnit)]; }
  const UnitRecord& unit(int number) const { return units[static_cast<std::size_t>(number - kFirstUnit)]; }
  static bool isUnitNumber(int v) { return v >= kFirstUnit && v <= kLastUnit; }

  static std::size_t cellIndex(int x, int y) { return static_cast<std::size_t>((x - 1) * kGridSide + (y - 1)); }
  static bool inGrid(int x, int y) { return x >= 1 && x <= kGridSide && y >= 1 && y <= kGridSide; }
  bool onMap(int x, int y) const { return x >= 1 && x <= MapW && y >= 1 && y <= MapH; }
  std::uint16_t& cell(int x, int y) { return terrain[cellIndex(x, y)]; }
  std::uint16_t cell(int x, int y) const { return terrain[cellIndex(x, y)]; }
  std::uint16_t& overlayCell(int x, int y) { return overlay[cellIndex(x, y)]; }
  std::uint16_t overlayCell(int x, int y) const { return overlay[cellIndex(x, y)]; }

  int portCount() const { return ports[0].X; }
  void setPortCount(int n) { ports[0].X = static_cast<std::uint8_t>(n); }

  Frontend& fe() const { return *frontend; }
};

// Clears what a new mission starts without; see the notes in the source.
void ResetMission(GameState& gs);
// Starts a new game or campaign.
void ResetGame(GameState& gs);
// What the maps read before and a game played before leave in the state: a
// map read fills only the zones its file names and keeps the ports' zone
// links, and the groups' zone counters outlive a mission. A game started
// after others (or after the selection showed other rows' maps) would then
// differ from the same game started fresh, and its replay would part from
// it at the first turn. Every zone back to none, no port linked to one, the
// groups' counters at 0.
void ForgetEarlierMaps(GameState& gs);
// True for 60001..60089 and 60101..60199: the player's units and their second cells.
bool IsPlayerUnit(int n);
// The terrain code of a cell, looking through a unit to its POZADINA.
std::uint16_t TerrainAt(const GameState& gs, int x, int y);

}  // namespace game
