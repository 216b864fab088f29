// The whole game in progress: mode, scenario and campaign, counters, the unit
// table, the two map layers, ports, the opponent's zones and groups, and the
// working lists. One instance per game; every layer reads and writes it directly.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data_paths.h"
#include "game/frontend.h"
#include "game/opponent.h"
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
// Opponent states of a computer unit.
// G_MOD_IGRE: what a right click on the map means.
enum OrderMode : std::uint8_t { MovementOrders = 1, AwaitingFireTarget = 2 };
// G_MOD_GRUPNI: a group picked by a drag waits for its destination, or moves.
enum GroupMode : std::uint8_t { NoGroupPicked = 0, GroupPicked = 1, GroupMoving = 2 };
enum OpponentState : std::uint8_t { None = 0, ToLane = 1, Patrol = 2, ToZone = 10, SeekSector = 11, ToPort = 12, Hold = 20 };

// One unit, 56 bytes, laid out as the saved game stores it.
struct UnitRecord {
  std::uint16_t reserved0 = 0;
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t HEADING = 0;
  std::uint8_t HULL = 0;
  PString<15> IME;
  std::uint8_t STANJE = 0;
  std::uint8_t X2 = 0;
  std::uint8_t Y2 = 0;
  std::uint8_t VID = 0;
  std::uint8_t reserved26 = 0;
  std::uint8_t reserved27 = 0;
  std::uint8_t X3 = 0;
  std::uint8_t Y3 = 0;
  std::uint8_t ZONA = 0;
  std::uint8_t SEKTOR = 0;
  std::uint8_t SINA = 0;
  std::uint8_t GRUPA = 0;
  std::uint8_t SPEED = 0;
  std::uint8_t RANGE = 0;
  std::uint8_t OKLOP = 0;
  std::uint8_t PALJBA = 0;
  std::uint8_t TIP = 0;
  std::uint8_t reserved39 = 0;
  std::uint16_t POZADINA = 0;
  std::uint16_t BMP = 0;
  std::uint8_t reserved44 = 0;
  std::uint8_t reserved45 = 0;
  std::uint8_t SELECTED = 0;
  std::uint8_t ACTED = 0;
  std::uint8_t AICOUNT = 0;
  std::uint8_t reserved49 = 0;
  std::uint16_t ISPOD = 0;
  std::uint8_t ALIVE = 0;
  std::uint8_t HITBY = 0;
  std::uint8_t HITBYPORT = 0;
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
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t Owner = 0;
  std::uint8_t FirstOwner = 0;
  std::uint8_t LUKA_ZONE = 0;
  std::uint8_t Kind = 0;  // 1 major port, 2 port
  std::uint8_t Awarded = 0;
};
static_assert(sizeof(Port) == 7);

struct Lane {
  std::uint8_t FU = 0;
  std::int32_t EKS0X = 0;
  std::int32_t EKS0Y = 0;
  std::int32_t EKS1X = 0;
  std::int32_t EKS1Y = 0;
  std::uint8_t TIP_SH = 0;  // 1 short, 2 normal, 3 long
};

struct Sector {
  char type = ' ';  // 'H', 'V', 'K', or ' ' when unset
  std::array<Lane, 4> lanes{};  // 1..3
  std::uint8_t group = 0;       // the group holding the sector, 0 free
  std::uint8_t VELICINA = 0;    // how many lanes are usable
};

struct Zone {
  std::uint8_t Size = 0;  // map zones: side length (6 = port zone); entry zones: heading
  std::uint8_t X0 = 0;
  std::uint8_t Y0 = 0;
  std::array<std::uint8_t, 5> Links{};
  std::uint8_t EntryKey = 0;
  std::array<Sector, 30> Sectors{};  // 1..29
  std::uint8_t SectorCount = 0;
  std::uint8_t LUKA_ZONE = 0;  // port index this zone belongs to
};

struct Group {
  std::uint8_t GRUPA_BR = 0;
  std::uint8_t SEKTOR_GRUPE = 0;
  std::uint8_t ZONA_GRUPE = 0;
  std::uint8_t PrevZone = 0;
  char TIP_SEKTORA_GRUPE = ' ';
  std::uint8_t BrBRODOVA_U_GR = 0;
  std::array<std::uint16_t, 4> BRODOVI{};
  std::int32_t T = 0;
  std::uint8_t T_U_ZONI = 0;
  std::uint8_t ZoneMoveMode = 0;
};

struct ContactList {  // AODSTREL: the contacts of the current scan
  std::uint16_t count = 0;
  std::array<std::uint16_t, kContactSlots + 1> units{};  // 1..count
};

struct HuntList {  // AGONIC: player units fired at in this enemy phase
  std::uint16_t count = 0;
  std::array<std::uint16_t, kHuntSlots + 1> units{};  // slots 1..30, 0 = free
};

struct Loss {
  std::uint8_t cls = 0;
  std::uint8_t side = 0;
};
struct LossList {
  std::uint8_t count = 0;
  std::array<Loss, kMaxLosses + 1> entries{};  // 1..count
};

struct LastSeenMarker {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint16_t tile = 0;
};
struct LastSeenList {
  std::array<LastSeenMarker, 30> slots{};  // slot 0's X holds the count; 1..29 markers
  std::uint8_t count() const { return slots[0].X; }
  void setCount(std::uint8_t n) { slots[0].X = n; }
};

struct CampaignResult {
  std::uint8_t result = 0;
  std::uint8_t reserved = 0;
  std::uint16_t score = 0;
  std::uint16_t maxScore = 0;
};

struct CampaignState {
  std::uint8_t BROJ_KAMPANJE = 0;
  std::uint16_t IDX_KAPMANJE = 0;
  PString<15> CampaignName;
  std::uint16_t CampaignPP = 0;
  std::uint16_t CampaignScore = 0;
  std::uint8_t CampaignMission = 0;
  std::uint8_t CampaignMissionReserved = 0;
  std::uint16_t CampaignExtra = 0;
  std::array<CampaignResult, 17> CampaignResults{};  // 1..16
  std::uint8_t CampaignOver = 0;
};

enum class ViewKind : std::uint8_t { Tactical = 0, Strategic = 1 };

// The main window's view, kept in the core because the turn cycle centres it.
struct ViewState {
  int ViewOriginX = 0;
  int ViewOriginY = 0;
  int CellSize = 42;
  int ViewCells = 14;
  ViewKind kind = ViewKind::Tactical;
};

struct GameState {
  // Game variables.
  std::uint8_t TIP_IGRE = 0;
  std::uint8_t G_MOD_IGRE = 0;
  std::uint8_t G_MOD_GRUPNI = 0;
  std::uint16_t GVREME = 0;
  std::int32_t PARE_JA = 0;
  std::uint16_t PARE_PC = 0;
  std::uint16_t SCORE = 0;
  std::uint16_t PCVALUE = 0;
  std::uint8_t BrBROD = 0;
  std::uint8_t BrAVION = 0;
  std::uint8_t Br_PC_BROD = 0;
  std::uint8_t BrGRUPA = 0;
  std::uint8_t NO_ZONA = 0;
  std::uint16_t BB_MAPE = 0;
  std::uint8_t BR_SCEN = 0;
  std::uint8_t IDX_SCEN = 0;
  std::uint16_t GMARKobj = 0;
  std::int32_t MapW = 96;
  std::int32_t MapH = 96;
  std::uint8_t PlayerNation = 0;
  std::uint8_t EnemyNation = 0;
  std::uint8_t DifficultyLevel = CAPTAIN;
  std::uint8_t MissionOver = 0;
  std::uint8_t MissionResult = 0;
  std::uint8_t SetupDone = 0;
  std::uint8_t NamedPlaces = 0;
  std::uint8_t NewContact = 0;  // set when a scan reveals an enemy unit; stops a group move
  PString<40> DataRoot;  // as stored; the real path lives in `paths`

  // The current scenario (the fields ReadScenario copies) and the campaign.
  ScenarioRecord scenario;
  CampaignState campaign;

  std::array<UnitRecord, kUnitCount> units{};
  std::array<std::uint16_t, kGridSide * kGridSide> terrain{};  // the MapGrid
  std::array<std::uint16_t, kGridSide * kGridSide> overlay{};  // hull halves
  std::array<Port, kMaxPorts + 1> ports{};
  std::array<Zone, kZoneCount + 1> zones{};      // 1..26
  std::array<Group, kGroupCount + 1> groups{};   // 1..20
  ContactList AODSTREL;
  HuntList AGONIC;
  LossList Losses;
  LastSeenList LastSeen;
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
// True for 60001..60089 and 60101..60199: the player's units and their second cells.
bool IsPlayerUnit(int n);
// The terrain code of a cell, looking through a unit to its POZADINA.
std::uint16_t TerrainAt(const GameState& gs, int x, int y);

}  // namespace game
