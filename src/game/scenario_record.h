// The 168-byte scenario record and the 11-byte objective of the scenario
// catalogue "SCENARIO.FLS", with their byte layout.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/pstring.h"

namespace game {

constexpr std::size_t kScenarioRecordSize = 168;
constexpr std::size_t kObjectiveSize = 11;

// What a scenario's objective asks of the player.
enum ObjectiveType : std::uint8_t {
  ObjectiveNone = 0,
  ObjectiveConquerPorts = 1,  // take every enemy major port
  ObjectiveDefendPorts = 2,   // keep your major ports for Turns turns
  ObjectiveSinkClass = 3,     // sink Count enemy ships of Class
  ObjectiveEscort = 4,        // bring ships of Class to port Port within Turns turns
  ObjectiveDestroyAll = 5,    // destroy every enemy unit
  ObjectiveTransports = 6,    // sink as many transports as possible in Turns turns
};

struct Objective {
  std::uint8_t Type = 0;
  std::uint8_t Major = 0;
  std::uint8_t Victory = 0;
  std::uint8_t Minor = 0;
  std::uint8_t reserved4 = 0;
  std::uint8_t Class = 0;
  std::uint8_t Count = 0;
  std::uint8_t Port = 0;
  std::uint8_t Escorted = 0;
  std::uint8_t reserved9 = 0;
  std::uint8_t Turns = 0;
};
static_assert(sizeof(Objective) == kObjectiveSize);

struct FixedPosition {
  std::uint8_t Class = 0;
  std::uint8_t Column = 0;
  std::uint8_t Row = 0;
};

struct ScenarioRecord {
  std::uint16_t Number = 0;
  std::uint8_t Key = 0;
  std::uint8_t GameType = 0;  // 1 death match, 2 mission, 3 campaign
  PString<25> Title;
  PString<10> reserved30;
  std::uint8_t PlayerNation = 0;
  std::uint8_t EnemyNation = 0;
  PString<10> reserved43;
  std::array<std::uint8_t, 16> CampaignKeys{};
  std::uint16_t reserved70 = 0;
  std::uint16_t MapNumber = 0;
  std::uint8_t Region = 0;
  std::uint8_t reserved75 = 0;
  std::uint16_t reserved76 = 0;
  std::uint16_t reserved78 = 0;
  std::uint16_t PlayerPP = 0;
  std::uint16_t GarrisonStrength = 0;
  std::uint8_t GarrisonKinds = 0;
  std::uint8_t reserved85 = 0;
  std::uint8_t reserved86 = 0;
  std::uint8_t AttackPeriod = 0;
  std::uint8_t Restriction = 0;
  std::uint8_t DefendPorts = 0;
  Objective Objective1;
  Objective Objective2;
  PString<15> ShipName1;
  PString<15> ShipName2;
  std::uint8_t ShipClass1 = 0;
  std::uint8_t ShipClass2 = 0;
  std::uint8_t ScatterFamily1 = 0;
  std::uint8_t ScatterFamily2 = 0;
  std::array<FixedPosition, 6> FixedPositions{};
  std::uint8_t FixedHeading = 0;
  std::uint8_t reserved167 = 0;
};

// Byte form of a record, exactly as the catalogue file holds it.
std::array<std::uint8_t, kScenarioRecordSize> encodeScenarioRecord(const ScenarioRecord& r);
ScenarioRecord decodeScenarioRecord(const std::uint8_t* bytes);

void encodeObjective(const Objective& o, std::uint8_t* out);
Objective decodeObjective(const std::uint8_t* in);

}  // namespace game
