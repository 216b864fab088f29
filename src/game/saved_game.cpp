#include "game/second_player.h"
#include "game/saved_game.h"

#include "game/pack.h"
#include "keelhaven_version.h"

#include <array>
#include <bit>
#include <cstring>
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/game_state.h"
#include "game/invariants.h"
#include "game/map_file.h"
#include "game/scenario.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "game/record_bytes.h"

namespace game {

using bytes::get16;
using bytes::getString;
using bytes::put16;
using bytes::putString;

// memcpy moves a UnitRecord straight into and out of the file, so its 16-bit fields must lie in
// memory low byte first, as put16 and get16 have them.
static_assert(std::endian::native == std::endian::little, "unit records are copied byte for byte");
static_assert(std::is_trivially_copyable_v<UnitRecord>);

namespace {

using Record = std::array<std::uint8_t, kSaveRecordSize>;

// Where the twelve bytes of each losses record go, in the order of the list.
constexpr std::array<int, 12> kLossPositions = {2, 3, 23, 29, 40, 42, 50, 36, 37, 53, 54, 22};
// 17 records of 12 bytes give 204: byte 0 for the count, 1 to 202 for the pairs, and 203 left at
// zero.
constexpr int kLossRecords = 17;
constexpr int kLossBytes = kLossRecords * 12;  // the count, 101 (class, side) pairs and a spare byte

// Record numbers start at 1 and the blocks follow without gaps: losses 3 to 19, campaign 20,
// results 21 to 36, ports 37 to 49, markers 50 to 79, then units. Making one block longer shifts
// the later ones, and files already saved no longer read.
constexpr int kFirstLossRecord = 3;
constexpr int kCampaignRecord = 20;
constexpr int kFirstResultRecord = 21;
constexpr int kFirstPortRecord = 37;
// Two ports share a record, so 13 records have 26 halves for at most 25 ports; the last half stays
// zero.
constexpr int kPortRecords = 13;
constexpr int kFirstMarkerRecord = 50;
// Slots 0 to 29 are stored. Slot 0 carries the list's count in its X byte, and the markers
// themselves start at slot 1.
constexpr int kMarkerSlots = 30;
constexpr int kFirstUnitRecord = 80;

// Entry k takes bytes 2k - 1 and 2k: entry 1 goes to bytes 1 and 2, entry 101 to 201 and 202.
// Entries beyond the count are written too.
std::array<std::uint8_t, kLossBytes> lossBytes(const LossList& l) {
  std::array<std::uint8_t, kLossBytes> b{};
  b[0] = l.count;
  for (int k = 1; k <= kMaxLosses; ++k) {
    b[static_cast<std::size_t>(2 * k - 1)] = l.entries[static_cast<std::size_t>(k)].cls;
    b[static_cast<std::size_t>(2 * k)] = l.entries[static_cast<std::size_t>(k)].side;
  }
  return b;
}

LossList lossesFrom(const std::array<std::uint8_t, kLossBytes>& b) {
  LossList l;
  l.count = b[0];
  for (int k = 1; k <= kMaxLosses; ++k) {
    l.entries[static_cast<std::size_t>(k)].cls = b[static_cast<std::size_t>(2 * k - 1)];
    l.entries[static_cast<std::size_t>(k)].side = b[static_cast<std::size_t>(2 * k)];
  }
  return l;
}

int markerCount(const GameState& gs) { return std::min<int>(gs.LastSeen.count(), kMaxLastSeen); }

// The terrain under a unit as the file keeps it: a last-seen marker on its
// cell is taken out again, giving back the hundreds the cell had before.
std::uint16_t backgroundWithoutMarker(const GameState& gs, const UnitRecord& u) {
  std::uint16_t v = u.POZADINA;
  if (isUnitValue(v)) return v;  // a plane on its carrier keeps the carrier's number
  for (int k = 1; k <= markerCount(gs); ++k) {
    const LastSeenMarker& m = gs.LastSeen.slots[static_cast<std::size_t>(k)];
    if (m.X != 0 && m.Y != 0 && m.X == u.X && m.Y == u.Y) v = static_cast<std::uint16_t>(v % 100 + m.tile * 100);
  }
  return v;
}

void appendRecord(std::string& out, const Record& r) { out.append(reinterpret_cast<const char*>(r.data()), r.size()); }

void appendUnit(std::string& out, const GameState& gs, int n) {
  const UnitRecord& u = gs.unit(n);
  Record r{};
  std::memcpy(r.data(), &u, kSaveRecordSize);
  // The raw copy above filled these bytes already, so the number and the cleaned background must
  // be written after it.
  put16(&r[0], static_cast<std::uint16_t>(n));
  put16(&r[40], backgroundWithoutMarker(gs, u));
  appendRecord(out, r);
  if (!isTwoCell(u.TIP)) return;
  const int m = n + kSecondCellOffset;
  const UnitRecord& s = gs.unit(m);
  // Just the fields set here are stored for the second cell. Its ALIVE flag is not among them: the
  // decoder takes it from the ship.
  Record c{};
  put16(&c[0], static_cast<std::uint16_t>(m));
  c[2] = s.X;
  c[3] = s.Y;
  c[4] = s.HEADING;
  c[25] = s.VID;
  c[38] = s.TIP;
  put16(&c[40], backgroundWithoutMarker(gs, s));
  put16(&c[42], s.BMP);
  put16(&c[50], s.ISPOD);
  appendRecord(out, c);
}

// Given to the scratch state so that the message box LoadMap shows on a bad map does not go to the
// player's own Frontend; the load reports the problem in its result instead.
class SilentFrontend : public NullFrontend {};

// What may lie under a unit or show on a cell: a terrain code, or the number
// of a unit (the carrier under a landed plane).
bool cellValue(std::uint16_t v) { return !isUnitValue(v) || GameState::isUnitNumber(v); }

std::string num(long v) { return std::to_string(v); }

// A terrain code without the count of hull halves in its units digit. The
// overlay layer that holds the halves is not saved; the first repaint after
// a load places them again and counts them anew.
std::uint16_t withoutHullHalves(std::uint16_t v) {
  return !isUnitValue(v) ? static_cast<std::uint16_t>(v - v % 10) : v;
}

// What a cell is whatever happens in play: land keeps its tile, a port its
// kind (its owner changes), sea its being sea (markers change its tile).
std::string cellKind(std::uint16_t v) {
  if (isLandCode(v)) return "land (tile " + num(v / 100) + ")";
  const int k = v / 100;
  if (k == 37 || k == 38) return "a major port";
  if (k == 39 || k == 40) return "a port";
  return "sea";
}

// Where a value saved for a cell says otherwise than the map file about what
// never changes there; empty when they agree. A last-seen marker may stand
// on a port (a ship was seen there), and a unit number is no terrain.
std::string terrainMismatch(std::uint16_t mapValue, std::uint16_t saved) {
  if (isUnitValue(saved) || isUnitValue(mapValue)) return {};
  const bool marker = saved / 100 >= 44 && saved / 100 <= 76;
  const std::string onMap = cellKind(mapValue), inFile = cellKind(saved);
  if (onMap == inFile) return {};
  if (marker && (onMap == "a major port" || onMap == "a port")) return {};
  return "the file keeps " + inFile + " where the map has " + onMap;
}

// The unit fields the rules keep within bounds: a file beyond them would
// overflow a picture slot, a table or the reachable grid once play starts.
std::string unitFieldProblem(int n, const UnitRecord& u) {
  const std::string who = "unit " + num(n);
  const UnitClass& c = ClassOf(u.TIP);
  if (c.Name.len == 0) return who + " has class " + num(u.TIP) + ", which the game does not know";
  // A ship's hull row picks one of the 4 rows of hull-half pictures; a plane's
  // is 1 while it waits in the air panel.
  if (u.HULL > (isPlane(u.TIP) ? 1 : 3))
    return who + " has hull row " + num(u.HULL) + ", beyond " + (isPlane(u.TIP) ? "1 for a plane" : "the 4 rows 0..3");
  if (u.SPEED > 10) return who + " has speed " + num(u.SPEED) + ", more than 10";
  if (u.RANGE > 5) return who + " has radar pattern " + num(u.RANGE) + ", none of 0..5";
  if (u.OKLOP > c.Armor) return who + " has armour " + num(u.OKLOP) + ", more than its class's " + num(c.Armor);
  if (u.PALJBA > c.Fire) return who + " has " + num(u.PALJBA) + " shots, more than its class's " + num(c.Fire);
  switch (u.STANJE) {
    case None:
    case ToLane:
    case Patrol:
    case ToZone:
    case SeekSector:
    case ToPort:
    case Hold:
      break;
    default:
      return who + " has opponent state " + num(u.STANJE) + ", which is none of the game's";
  }
  if (u.ZONA > kZoneCount) return who + " is in zone " + num(u.ZONA) + ", beyond " + num(kZoneCount);
  if (u.SINA > 3) return who + " patrols lane " + num(u.SINA) + ", none of 1..3";
  if (u.GRUPA > kGroupCount) return who + " is in group " + num(u.GRUPA) + ", beyond 20";
  if (u.ALIVE > 1 || u.ACTED > 1 || u.VID > 1 || u.SELECTED > 1) return who + " has a flag that is neither 0 nor 1";
  return {};
}

// Turns DataFileError into false and lets other exceptions pass. The state given here is the
// scratch one, so a scenario read halfway is dropped with it.
bool readScenarioFromCatalogue(GameState& gs, int record) {
  try {
    ReadScenario(gs, record);
    return true;
  } catch (const DataFileError&) {
    return false;
  }
}

}  // namespace

std::string encodeSavedGame(const GameState& gs, std::optional<std::uint16_t> turn) {
  std::string out;
  out.reserve(kSaveRecordSize * (kSaveFixedRecords + 2 * (gs.BrBROD + gs.Br_PC_BROD)));

  Record h{};
  h[2] = gs.TIP_IGRE;
  h[3] = static_cast<std::uint8_t>(turn.value_or(gs.GVREME) & 0xff);
  h[22] = gs.BrGRUPA;
  h[23] = gs.BR_SCEN;
  h[24] = static_cast<std::uint8_t>(gs.PARE_JA < 0 ? 1 : 0);
  h[28] = gs.DifficultyLevel;
  h[29] = gs.IDX_SCEN;
  h[36] = gs.PlayerNation;
  h[37] = gs.EnemyNation;
  put16(&h[40], static_cast<std::uint16_t>(gs.PARE_JA < 0 ? -static_cast<std::int64_t>(gs.PARE_JA) : gs.PARE_JA));
  put16(&h[42], gs.PARE_PC);
  put16(&h[50], gs.BB_MAPE);
  h[53] = gs.BrBROD;
  h[54] = gs.Br_PC_BROD;
  appendRecord(out, h);

  Record c{};
  c[3] = gs.scenario.Objective1.Escorted;
  put16(&c[40], gs.SCORE);
  put16(&c[42], gs.PCVALUE);
  appendRecord(out, c);

  const auto losses = lossBytes(gs.Losses);
  for (int j = 0; j < kLossRecords; ++j) {
    Record r{};
    for (int b = 0; b < 12; ++b)
      r[static_cast<std::size_t>(kLossPositions[static_cast<std::size_t>(b)])] =
          losses[static_cast<std::size_t>(12 * j + b)];
    appendRecord(out, r);
  }

  const CampaignState& cs = gs.campaign;
  Record k{};
  put16(&k[0], cs.IDX_KAPMANJE);
  k[2] = cs.BROJ_KAMPANJE;
  k[3] = cs.CampaignMission;
  putString(&k[6], cs.CampaignName);
  put16(&k[40], cs.CampaignPP);
  put16(&k[42], cs.CampaignScore);
  k[47] = cs.CampaignOver;
  put16(&k[50], cs.CampaignExtra);
  appendRecord(out, k);
  for (int e = 1; e <= 16; ++e) {
    const CampaignResult& res = cs.CampaignResults[static_cast<std::size_t>(e)];
    Record r{};
    r[2] = res.result;
    put16(&r[40], res.score);
    put16(&r[50], res.maxScore);
    appendRecord(out, r);
  }

  for (int i = 0; i < kPortRecords; ++i) {
    Record r{};
    const int a = 2 * i + 1, b = 2 * i + 2;
    if (a <= kMaxPorts && gs.ports[static_cast<std::size_t>(a)].X != 0) {
      const Port& p = gs.ports[static_cast<std::size_t>(a)];
      r[38] = p.Owner;
      put16(&r[40], p.FirstOwner);
      r[2] = p.Kind;
      r[47] = p.Awarded;
    }
    if (b <= kMaxPorts && gs.ports[static_cast<std::size_t>(b)].X != 0) {
      const Port& p = gs.ports[static_cast<std::size_t>(b)];
      put16(&r[42], p.Owner);
      r[44] = p.FirstOwner;
      r[3] = p.Kind;
      r[52] = p.Awarded;
    }
    appendRecord(out, r);
  }

  for (int s = 0; s < kMarkerSlots; ++s) {
    const LastSeenMarker& m = gs.LastSeen.slots[static_cast<std::size_t>(s)];
    Record r{};
    r[2] = m.X;
    r[3] = m.Y;
    put16(&r[40], m.tile);
    if (m.X != 0 && m.Y != 0) put16(&r[42], TerrainAt(gs, m.X, m.Y));
    appendRecord(out, r);
  }

  const int players = std::min<int>(gs.BrBROD, 100);
  const int computers = std::min<int>(gs.Br_PC_BROD, kMaxComputerUnits);
  for (int n = kPlayerBase + 1; n <= kPlayerBase + players; ++n) appendUnit(out, gs, n);
  for (int n = kComputerBase + 1; n <= kComputerBase + computers; ++n) appendUnit(out, gs, n);
  return out;
}

namespace {

// A refusal of the file itself, and one of what the data folder lacks.
SaveLoadResult damaged(const std::string& why) {
  return SaveLoadResult{false, "This saved game is damaged and cannot be loaded: " + why + "."};
}
SaveLoadResult missing(const std::string& why) {
  return SaveLoadResult{false, "This saved game cannot be loaded: " + why + "."};
}

// The file's 56-byte records, numbered from 1.
struct SaveRecords {
  std::string_view bytes;
  int count = 0;
  const std::uint8_t* operator()(int r) const {
    return reinterpret_cast<const std::uint8_t*>(bytes.data()) + static_cast<std::size_t>(r - 1) * kSaveRecordSize;
  }
};

// Where a unit's records are in the file.
struct UnitAt {
  int number;
  int record;
  int second;  // record of the second cell, 0 for one-cell units
};

// The shape of the file, its header and counts, and the unit records: every
// unit the counts name, in number order, each two-cell ship followed by its
// second cell, and nothing after them. Empty when all is well.
std::string layoutProblem(const SaveRecords& rec, std::vector<UnitAt>& units) {
  const std::string_view bytes = rec.bytes;
  const int records = rec.count;
  auto problem = [](const std::string& why) { return why; };
  // 1. The shape of the file.
  if (bytes.size() % kSaveRecordSize != 0)
    return problem("its length of " + num(static_cast<long>(bytes.size())) +
                   " bytes is not a whole number of 56-byte records");
  if (records < kSaveFixedRecords)
    return problem("it holds " + num(records) + " records, fewer than the 79 every saved game starts with");
  if (records > kSaveFixedRecords + kSaveMaxUnitRecords)
    return problem("it holds " + num(records) + " records, more than a game has units");

  // 2. The header and the counts before anything is read into a state.
  const std::uint8_t* h = rec(1);
  if (h[2] < DeathMatch || h[2] > Campaign) return problem("its game mode " + num(h[2]) + " is none of 1, 2 and 3");
  if (h[28] < CADET || h[28] > ADMIRAL) return problem("its difficulty level " + num(h[28]) + " is none of 1, 2 and 3");
  if (h[36] < UnitedStates || h[36] > Japan) return problem("the player's nation " + num(h[36]) + " is not 1..4");
  if (h[37] < UnitedStates || h[37] > Japan) return problem("the enemy's nation " + num(h[37]) + " is not 1..4");
  if (h[23] == 0) return problem("it names no scenario");
  if (get16(h + 50) == 0) return problem("it names no map");
  const int players = h[53], computers = h[54];
  if (players > 100) return problem("it counts " + num(players) + " player units, more than 100");
  if (computers > kMaxComputerUnits) return problem("it counts " + num(computers) + " computer units, more than 100");
  if (h[22] > kGroupCount) return problem("it counts " + num(h[22]) + " computer groups, more than 20");
  if (rec(kFirstLossRecord)[kLossPositions[0]] > kMaxLosses)
    return problem("its losses list counts more than 101 entries");
  if (rec(kCampaignRecord)[3] > 16)
    return problem("its campaign mission " + num(rec(kCampaignRecord)[3]) + " lies beyond 16");
  if (rec(kFirstMarkerRecord)[2] > kMaxLastSeen) return problem("its last-seen list counts more than 29 markers");

  units.reserve(static_cast<std::size_t>(players + computers));
  int r = kFirstUnitRecord;
  auto takeUnit = [&](int n) -> std::string {
    if (r > records) return "the file ends before unit " + num(n);
    const std::uint8_t* u = rec(r);
    if (get16(u) != n)
      return "record " + num(r) + " holds unit number " + num(get16(u)) + " where unit " + num(n) + " belongs";
    if (u[38] > kMaxClass) return "unit " + num(n) + " has class " + num(u[38]) + ", beyond 150";
    UnitRecord fields;
    std::memcpy(&fields, u, kSaveRecordSize);
    if (auto why = unitFieldProblem(n, fields); !why.empty()) return why;
    UnitAt at{n, r, 0};
    ++r;
    if (isTwoCell(u[38])) {
      if (r > records) return "the file ends before the second cell of unit " + num(n);
      const std::uint8_t* s = rec(r);
      if (get16(s) != n + kSecondCellOffset)
        return "unit " + num(n) + " is a two-cell ship but record " + num(r) + " is not its second cell";
      if (s[38] != u[38]) return "the second cell of unit " + num(n) + " has another class than its ship";
      at.second = r;
      ++r;
    }
    units.push_back(at);
    return {};
  };
  for (int n = kPlayerBase + 1; n <= kPlayerBase + players; ++n)
    if (auto why = takeUnit(n); !why.empty()) return problem(why);
  for (int n = kComputerBase + 1; n <= kComputerBase + computers; ++n)
    if (auto why = takeUnit(n); !why.empty()) return problem(why);
  if (r <= records) return problem("it holds " + num(records - r + 1) + " records after the last unit it counts");

  return {};
}

// The game variables of the header into the scratch state.
void readHeader(GameState& s, const std::uint8_t* h) {
  s.GroupList.clear();       // the window's last drag is not part of a saved game
  s.side2View = SideView{};  // nor side 2's view: side 2 scans afresh
  s.TIP_IGRE = h[2];
  s.GVREME = h[3];
  s.BR_SCEN = h[23];
  s.DifficultyLevel = h[28];
  s.IDX_SCEN = h[29];
  s.PARE_JA = h[24] != 0 ? -static_cast<std::int32_t>(get16(h + 40)) : static_cast<std::int32_t>(get16(h + 40));
  s.PARE_PC = get16(h + 42);
  s.BB_MAPE = get16(h + 50);
  s.PlayerNation = h[36];
  s.EnemyNation = h[37];
  s.BrBROD = h[53];
  s.Br_PC_BROD = h[54];
  s.BrGRUPA = h[22];
}

// What the map file put on each cell, before the file's own values.
using MapTerrain = decltype(GameState::terrain);

// What needs the map: positions on it, ports of it, terrain values. Empty when all is well.
std::string mapProblem(const GameState& s, const SaveRecords& rec, const std::vector<UnitAt>& units,
                       const MapTerrain& mapTerrain) {
  auto problem = [](const std::string& why) { return why; };
  auto mapValue = [&](int x, int y) { return mapTerrain[GameState::cellIndex(x, y)]; };
  auto onMap = [&](int x, int y) { return x >= 1 && y >= 1 && x <= s.MapW && y <= s.MapH; };
  auto cellText = [](int x, int y) { return num(x) + ", " + num(y); };
  for (const UnitAt& at : units) {
    const std::uint8_t* u = rec(at.record);
    const bool alive = u[52] != 0;
    if (alive && u[2] != 0) {
      if (!onMap(u[2], u[3]))
        return problem("unit " + num(at.number) + " stands at " + num(u[2]) + ", " + num(u[3]) + ", outside the map");
      if (!cellValue(get16(u + 40)))
        return problem("unit " + num(at.number) + " stands on a cell value that is neither terrain nor a unit");
    }
    if (at.second != 0 && alive) {
      const std::uint8_t* c = rec(at.second);
      if (c[2] != 0 && c[3] != 0) {
        if (!onMap(c[2], c[3])) return problem("the second cell of unit " + num(at.number) + " lies outside the map");
        if (!cellValue(get16(c + 40)))
          return problem("the second cell of unit " + num(at.number) +
                         " stands on a cell value that is neither terrain nor a unit");
      }
    }
  }
  auto portFits = [&](int index, int owner, int kind, int firstOwner, int awarded) -> std::string {
    if (index > s.portCount())
      return "it keeps a state for port " + num(index) + " but map " + num(s.BB_MAPE) + " has " + num(s.portCount()) +
             " ports";
    if (owner > ComputerSide) return "port " + num(index) + " has owner " + num(owner);
    if (kind < 1 || kind > 2) return "port " + num(index) + " has kind " + num(kind);
    if (firstOwner < PlayerSide || firstOwner > ComputerSide)
      return "port " + num(index) + " has first owner " + num(firstOwner);
    if (awarded > 1)
      return "port " + num(index) + " has its capture bonus marked " + num(awarded) + ", neither 0 nor 1";
    return {};
  };
  for (int i = 0; i < kPortRecords; ++i) {
    const std::uint8_t* p = rec(kFirstPortRecord + i);
    if (p[38] == 0) continue;
    if (auto why = portFits(2 * i + 1, p[38], p[2], get16(p + 40) & 0xff, p[47]); !why.empty()) return problem(why);
    if (get16(p + 42) != 0 && 2 * i + 2 <= kMaxPorts)
      if (auto why = portFits(2 * i + 2, get16(p + 42), p[3], p[44], p[52]); !why.empty()) return problem(why);
  }
  // The losses list, the campaign's results and its end mark keep the values
  // the rules give them.
  {
    const int losses = rec(kFirstLossRecord)[kLossPositions[0]];
    for (int e = 1; e <= losses; ++e) {
      const int at = 2 * e - 1;  // byte of the class; the side follows
      auto lossByte = [&](int b) {
        return rec(kFirstLossRecord + b / 12)[kLossPositions[static_cast<std::size_t>(b % 12)]];
      };
      const int cls = lossByte(at), side = lossByte(at + 1);
      if (side != PlayerSide && side != ComputerSide)
        return problem("loss " + num(e) + " is of side " + num(side) + ", neither 1 nor 2");
      if (cls > kMaxClass) return problem("loss " + num(e) + " is of class " + num(cls) + ", beyond 150");
    }
    for (int e = 1; e <= 16; ++e)
      if (const int result = rec(kFirstResultRecord + e - 1)[2]; result > MajorVictory)
        return problem("campaign mission " + num(e) + " has result " + num(result) + ", none of 0..3");
    if (rec(kCampaignRecord)[47] > 1)
      return problem("its campaign's end mark is " + num(rec(kCampaignRecord)[47]) + ", neither 0 nor 1");
  }
  for (int m = 0; m < kMarkerSlots; ++m) {
    const std::uint8_t* p = rec(kFirstMarkerRecord + m);
    if (p[2] == 0 || p[3] == 0) continue;
    if (!onMap(p[2], p[3])) return problem("a last-seen marker lies outside the map");
    if (!cellValue(get16(p + 42)) || get16(p + 40) >= 600)
      return problem("a last-seen marker keeps a value that is no terrain");
    if (auto why = terrainMismatch(mapValue(p[2], p[3]), get16(p + 42)); !why.empty())
      return problem("at the last-seen marker on " + cellText(p[2], p[3]) + " " + why);
  }

  return {};
}

// Everything checked: the file's values into the scratch state. Returns the
// units (and second cells) that stand on the map.
std::vector<int> fillFromRecords(GameState& s, const SaveRecords& rec, const std::vector<UnitAt>& units,
                                 const MapTerrain& mapTerrain) {
  auto mapValue = [&](int x, int y) { return mapTerrain[GameState::cellIndex(x, y)]; };
  s.PCVALUE = get16(rec(2) + 42);
  s.SCORE = get16(rec(2) + 40);
  s.scenario.Objective1.Escorted = rec(2)[3];

  std::array<std::uint8_t, kLossBytes> lb{};
  for (int j = 0; j < kLossRecords; ++j)
    for (int b = 0; b < 12; ++b)
      lb[static_cast<std::size_t>(12 * j + b)] = rec(kFirstLossRecord + j)[kLossPositions[static_cast<std::size_t>(b)]];
  s.Losses = lossesFrom(lb);

  const std::uint8_t* k = rec(kCampaignRecord);
  CampaignState& cs = s.campaign;
  cs.IDX_KAPMANJE = get16(k);
  cs.BROJ_KAMPANJE = k[2];
  cs.CampaignMission = k[3];
  getString(k + 6, cs.CampaignName);
  cs.CampaignPP = get16(k + 40);
  cs.CampaignScore = get16(k + 42);
  cs.CampaignOver = k[47];
  cs.CampaignExtra = get16(k + 50);
  for (int e = 1; e <= 16; ++e) {
    const std::uint8_t* p = rec(kFirstResultRecord + e - 1);
    CampaignResult& res = cs.CampaignResults[static_cast<std::size_t>(e)];
    res.result = p[2];
    res.reserved = 0;
    res.score = get16(p + 40);
    res.maxScore = get16(p + 50);
  }

  auto restorePort = [&](int index, int owner, int firstOwner, int kind, int awarded) {
    Port& port = s.ports[static_cast<std::size_t>(index)];
    port.Owner = static_cast<std::uint8_t>(owner);
    port.FirstOwner = static_cast<std::uint8_t>(firstOwner);
    port.Kind = static_cast<std::uint8_t>(kind);
    port.Awarded = static_cast<std::uint8_t>(awarded);
    std::uint16_t code = kind == 1 ? (owner == PlayerSide ? 3700 : 3800) : (owner == PlayerSide ? 3900 : 4000);
    s.cell(port.X, port.Y) = code;
  };
  for (int i = 0; i < kPortRecords; ++i) {
    const std::uint8_t* p = rec(kFirstPortRecord + i);
    // Ports are numbered without gaps: an empty first half means an empty second.
    if (p[38] == 0) continue;
    restorePort(2 * i + 1, p[38], get16(p + 40) & 0xff, p[2], p[47]);
    if (get16(p + 42) != 0 && 2 * i + 2 <= kMaxPorts) restorePort(2 * i + 2, get16(p + 42), p[44], p[3], p[52]);
  }

  std::array<std::uint16_t, kMarkerSlots> markerTerrain{};
  for (int m = 0; m < kMarkerSlots; ++m) {
    const std::uint8_t* p = rec(kFirstMarkerRecord + m);
    LastSeenMarker& slot = s.LastSeen.slots[static_cast<std::size_t>(m)];
    slot.X = p[2];
    slot.Y = p[3];
    slot.tile = get16(p + 40);
    markerTerrain[static_cast<std::size_t>(m)] = withoutHullHalves(get16(p + 42));
    if (slot.X != 0 && slot.Y != 0) s.cell(slot.X, slot.Y) = markerTerrain[static_cast<std::size_t>(m)];
  }
  // The file keeps the terrain under a unit without the marker on its cell;
  // the marker's own record keeps what the cell showed, which goes back under
  // the unit, so the loaded game shows the marker as the saved one did.
  auto underUnit = [&](const UnitRecord& u) {
    std::uint16_t v = withoutHullHalves(u.POZADINA);
    if (isUnitValue(v)) return v;
    // Land never changes in play: the map file's land is under the unit
    // whatever the file says, so the checks below see a ship on land.
    if (const std::uint16_t m = mapValue(u.X, u.Y); isLandCode(m))
      return static_cast<std::uint16_t>(m - m % 100 + v % 100);
    for (int m = 1; m <= markerCount(s); ++m) {
      const LastSeenMarker& slot = s.LastSeen.slots[static_cast<std::size_t>(m)];
      const std::uint16_t shown = markerTerrain[static_cast<std::size_t>(m)];
      if (slot.X != 0 && slot.Y != 0 && slot.X == u.X && slot.Y == u.Y && !isUnitValue(shown)) v = shown;
    }
    return v;
  };
  std::vector<int> entered;
  entered.reserve(units.size() * 2);

  for (const UnitAt& at : units) {
    UnitRecord& u = s.unit(at.number);
    std::memcpy(&u, rec(at.record), kSaveRecordSize);
    const bool alive = u.ALIVE != 0;
    if (alive && u.X != 0 && u.Y != 0) {
      u.POZADINA = underUnit(u);
      s.cell(u.X, u.Y) = static_cast<std::uint16_t>(at.number);
      entered.push_back(at.number);
    }
    if (at.second == 0) continue;
    const std::uint8_t* c = rec(at.second);
    const int m = at.number + kSecondCellOffset;
    UnitRecord& second = s.unit(m);
    second.HEADING = c[4];
    second.VID = c[25];
    second.TIP = c[38];
    second.POZADINA = get16(c + 40);
    second.BMP = get16(c + 42);
    second.ISPOD = get16(c + 50);
    // The second cell lives and dies with its ship.
    second.ALIVE = alive ? 1 : 0;
    if (alive) {
      second.X = c[2];
      second.Y = c[3];
      if (second.X != 0 && second.Y != 0) {
        second.POZADINA = underUnit(second);
        s.cell(second.X, second.Y) = static_cast<std::uint16_t>(m);
        entered.push_back(m);
      }
    } else {
      second.X = second.Y = 0;
    }
  }

  // Where units lie on one another (planes on their carrier), the cell shows
  // the top one, whatever the order of their numbers.
  std::vector<bool> covered(kUnitCount, false);
  for (int n : entered) {
    const UnitRecord& u = s.unit(n);
    if (GameState::isUnitNumber(u.POZADINA)) {
      const UnitRecord& below = s.unit(u.POZADINA);
      if (below.ALIVE && below.X == u.X && below.Y == u.Y)
        covered[static_cast<std::size_t>(u.POZADINA - kFirstUnit)] = true;
    }
  }
  for (int n : entered)
    if (!covered[static_cast<std::size_t>(n - kFirstUnit)])
      s.cell(s.unit(n).X, s.unit(n).Y) = static_cast<std::uint16_t>(n);

  return entered;
}

// The loaded game keeps the game's own rules, or the damage would spread in
// play; nor may the file make land, or a port, where the map has none.
std::string rulesProblem(const GameState& s, const std::vector<int>& entered, const MapTerrain& mapTerrain) {
  if (const auto faults = checkInvariants(s, HullHalves::NotYetPlaced); !faults.empty()) return faults.front();
  for (int n : entered) {
    const UnitRecord& u = s.unit(n);
    if (auto why = terrainMismatch(mapTerrain[GameState::cellIndex(u.X, u.Y)], u.POZADINA); !why.empty())
      return "under unit " + num(n) + " at " + num(u.X) + ", " + num(u.Y) + " " + why;
  }
  return {};
}

}  // namespace

SaveLoadResult decodeSavedGame(GameState& gs, std::string_view bytes, const SaveLoadHooks& hooks) {
  const SaveRecords rec{bytes, static_cast<int>(bytes.size() / kSaveRecordSize)};
  std::vector<UnitAt> units;
  if (auto why = layoutProblem(rec, units); !why.empty()) return damaged(why);

  // A scratch copy takes the game variables and the mission's frame.
  auto scratch = std::make_unique<GameState>(gs);
  GameState& s = *scratch;
  SilentFrontend silent;
  s.frontend = &silent;
  readHeader(s, rec(1));
  const bool scenarioRead =
      hooks.readScenario ? hooks.readScenario(s, s.BR_SCEN) : readScenarioFromCatalogue(s, s.BR_SCEN);
  if (!scenarioRead) return missing("its scenario " + num(s.BR_SCEN) + " is not in the scenario catalogue");
  PrepareMapLayers(s);
  MapLoad map = LoadMap(s, s.BB_MAPE);
  if (!map.ok) return missing("its map " + num(s.BB_MAPE) + " cannot be read (" + map.problem + ")");
  const auto mapTerrain = std::make_unique<const MapTerrain>(s.terrain);

  if (auto why = mapProblem(s, rec, units, *mapTerrain); !why.empty()) return damaged(why);
  const std::vector<int> entered = fillFromRecords(s, rec, units, *mapTerrain);
  if (auto why = rulesProblem(s, entered, *mapTerrain); !why.empty()) return damaged(why);

  // Replace the game, then the steps of the higher layers.
  Frontend* frontend = gs.frontend;
  gs = s;
  gs.frontend = frontend;
  if (hooks.regionPictures) hooks.regionPictures(gs);
  if (hooks.rebuildRosters) hooks.rebuildRosters(gs);
  return {true, {}};
}

std::string usePackOfSavedGame(DataPaths& paths, const fs::path& file) {
  std::string problem;
  if (auto note = readPackCompanion(file, &problem)) {
    if (note->damaged) return problem;
    problem = usePackByName(paths, note->name, note->fingerprint, KEELHAVEN_VERSION);
    if (!problem.empty()) return "The saved game " + file.filename().string() + " cannot be loaded. " + problem;
  } else {
    paths.setOverlay(nullptr);
  }
  return {};
}

SaveLoadResult loadSavedGameFile(GameState& gs, const fs::path& file, const SaveLoadHooks& hooks) {
  std::string why;
  auto bytes = readWholeFile(file, kMaxSavedGameBytes, &why);
  if (!bytes) return {false, "The saved game " + file.filename().string() + " cannot be read: " + why + "."};
  const auto before = gs.paths.sharedOverlay();
  if (const std::string problem = usePackOfSavedGame(gs.paths, file); !problem.empty()) return {false, problem};
  SaveLoadResult r = decodeSavedGame(gs, *bytes, hooks);
  if (!r.ok) gs.paths.setOverlay(before);
  return r;
}

SaveLoadResult writeSavedGameFile(const GameState& gs, const fs::path& file, std::optional<std::uint16_t> turn) {
  std::string error;
  if (!writeFileAtomic(file, encodeSavedGame(gs, turn), &error))
    return {false, "The game could not be saved (" + error + "); an earlier file of that name is unchanged."};
  if (!writePackCompanion(file, gs.paths, &error))
    return {false, "The game was saved, but the note naming its mission pack could not be written (" + error + ")."};
  if (!writeSecondPlayer(gs, file, &error))
    return {false, "The game was saved, but the note holding its second player could not be written (" + error + ")."};
  return {true, {}};
}

// The prefix for the player's nation counts towards the 33 characters, the turn does not: "Cm_UK_"
// leaves 27 for the title. The turn is cut to its low byte, like the one in the header.
std::string proposedSaveName(const GameState& gs) {
  static constexpr std::array<const char*, 5> kPrefix = {"", "Cm_US_", "Cm_GER_", "Cm_UK_", "Cm_JA_"};
  std::string name;
  if (gs.TIP_IGRE == Campaign && gs.PlayerNation >= 1 && gs.PlayerNation <= 4) name = kPrefix[gs.PlayerNation];
  name += gs.scenario.Title.str();
  if (name.size() > 33) name.resize(33);
  return name + " T" + std::to_string(gs.GVREME & 0xff);
}

// Turns the confirmed name into a path: "Midway T5" becomes /SAVE/midway t5.sav. Double dots and
// separators are refused so that a name cannot lead out of the SAVE folder. The problem pointer
// may be null and is written only on refusal.
std::optional<fs::path> saveFileFor(const DataPaths& paths, std::string_view confirmedName, std::string* problem) {
  auto fail = [&](const char* why) -> std::optional<fs::path> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  if (confirmedName.empty()) return fail("The name is empty.");
  if (confirmedName.find("..") != std::string_view::npos) return fail("A saved game's name may not hold \"..\".");
  std::string lower;
  for (char ch : confirmedName) {
    // As unsigned, bytes above 0x7f pass the test below; where char is signed they would be
    // negative and count as control characters.
    auto c = static_cast<unsigned char>(ch);
    if (c == '/' || c == '\\') return fail("A saved game's name may not hold a folder separator.");
    if (c < 0x20 || c == 0x7f) return fail("A saved game's name may not hold control characters.");
    // Lowers ASCII letters alone, so names that differ just in the case of these lead to one file.
    lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : ch);
  }
  // One folder entry holds at most 255 bytes.
  if (lower.size() + 4 > 255) return fail("A saved game's name may have at most 251 characters.");
  auto target = paths.writeTarget("/SAVE/" + lower + ".sav");
  if (!target) return fail("The SAVE folder cannot be created.");
  return target;
}

// Takes five bytes from the positions encodeSavedGame uses, without testing their values; that is
// left to decodeSavedGame. Fewer than 56 bytes give no header.
std::optional<SavedGameHeader> readSavedGameHeader(std::string_view bytes) {
  if (bytes.size() < kSaveRecordSize) return std::nullopt;
  auto byte = [&](std::size_t at) { return static_cast<int>(static_cast<unsigned char>(bytes[at])); };
  SavedGameHeader h;
  h.gameMode = byte(2);
  h.turn = byte(3);
  h.scenario = byte(23);
  h.difficulty = byte(28);
  h.playerNation = byte(36);
  return h;
}

// The name x.sav only serves to get a path from writeTarget, whose folder is then returned.
std::optional<fs::path> saveFolder(const DataPaths& paths) {
  auto probe = paths.writeTarget("/SAVE/x.sav");
  if (!probe) return std::nullopt;
  return probe->parent_path();
}

// Passes no turn, so the header takes the counter as it stands; SaveGameFromTurnReport relies on
// that.
SaveLoadResult SaveGame(const GameState& gs, std::string_view confirmedName) {
  std::string problem;
  auto file = saveFileFor(gs.paths, confirmedName, &problem);
  if (!file) return {false, problem};
  return writeSavedGameFile(gs, *file);
}

// The counter has moved on by the time of the report, so it is set back for both the proposed name
// and the file: at turn 6 the name ends in T5 and the header holds 5. It is raised again whether
// or not a name came; without a name nothing is written.
SaveLoadResult SaveGameFromTurnReport(GameState& gs,
                                      const std::function<std::optional<std::string>(const std::string&)>& askName) {
  gs.GVREME = static_cast<std::uint16_t>(gs.GVREME - 1);
  SaveLoadResult result;
  if (auto name = askName(proposedSaveName(gs))) result = SaveGame(gs, *name);
  gs.GVREME = static_cast<std::uint16_t>(gs.GVREME + 1);
  return result;
}

}  // namespace game
