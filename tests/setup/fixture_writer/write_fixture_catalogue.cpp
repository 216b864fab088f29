// Writes a scenario catalogue from its readable JSON source: used by the build
// to give the setup test folder its SCENARIO.FLS.
//   write_fixture_catalogue SOURCE.json TARGET.FLS
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "game/scenario.h"

namespace {

using nlohmann::json;

// A name left out of the source reads as 0, so a record needs to list just its nonzero fields. A
// string where a number belongs makes get throw, which ends the run through the catch in main.
int num(const json& j, const char* name) { return j.contains(name) ? j.at(name).get<int>() : 0; }

// Values have to fit 0 to 255: the casts keep the low eight bits, so 300 would be stored as 44
// without an error.
game::Objective objective(const json& j) {
  game::Objective o;
  o.Type = static_cast<std::uint8_t>(num(j, "Type"));
  o.Major = static_cast<std::uint8_t>(num(j, "Major"));
  o.Victory = static_cast<std::uint8_t>(num(j, "Victory"));
  o.Minor = static_cast<std::uint8_t>(num(j, "Minor"));
  o.Class = static_cast<std::uint8_t>(num(j, "Class"));
  o.Count = static_cast<std::uint8_t>(num(j, "Count"));
  o.Port = static_cast<std::uint8_t>(num(j, "Port"));
  o.Turns = static_cast<std::uint8_t>(num(j, "Turns"));
  return o;
}

game::ScenarioRecord record(const json& j, int position) {
  game::ScenarioRecord r;
  r.Number = static_cast<std::uint16_t>(j.contains("Number") ? num(j, "Number") : position);
  r.Key = static_cast<std::uint8_t>(num(j, "Key"));
  r.GameType = static_cast<std::uint8_t>(num(j, "GameType"));
  r.Title.set(j.value("Title", ""));
  r.PlayerNation = static_cast<std::uint8_t>(num(j, "PlayerNation"));
  r.EnemyNation = static_cast<std::uint8_t>(num(j, "EnemyNation"));
  if (j.contains("CampaignKeys")) {
    std::size_t i = 0;
    for (const auto& k : j.at("CampaignKeys"))
      if (i < r.CampaignKeys.size()) r.CampaignKeys[i++] = static_cast<std::uint8_t>(k.get<int>());
  }
  r.MapNumber = static_cast<std::uint16_t>(num(j, "MapNumber"));
  r.Region = static_cast<std::uint8_t>(num(j, "Region"));
  r.PlayerPP = static_cast<std::uint16_t>(num(j, "PlayerPP"));
  r.GarrisonStrength = static_cast<std::uint16_t>(num(j, "GarrisonStrength"));
  r.GarrisonKinds = static_cast<std::uint8_t>(num(j, "GarrisonKinds"));
  r.AttackPeriod = static_cast<std::uint8_t>(num(j, "AttackPeriod"));
  r.Restriction = static_cast<std::uint8_t>(num(j, "Restriction"));
  r.DefendPorts = static_cast<std::uint8_t>(num(j, "DefendPorts"));
  if (j.contains("Objective1")) r.Objective1 = objective(j.at("Objective1"));
  if (j.contains("Objective2")) r.Objective2 = objective(j.at("Objective2"));
  r.ShipName1.set(j.value("ShipName1", ""));
  r.ShipName2.set(j.value("ShipName2", ""));
  r.ShipClass1 = static_cast<std::uint8_t>(num(j, "ShipClass1"));
  r.ShipClass2 = static_cast<std::uint8_t>(num(j, "ShipClass2"));
  r.ScatterFamily1 = static_cast<std::uint8_t>(num(j, "ScatterFamily1"));
  r.ScatterFamily2 = static_cast<std::uint8_t>(num(j, "ScatterFamily2"));
  if (j.contains("FixedPositions")) {
    std::size_t i = 0;
    for (const auto& t : j.at("FixedPositions")) {
      if (i >= r.FixedPositions.size()) break;
      r.FixedPositions[i++] = {static_cast<std::uint8_t>(t.at(0).get<int>()),
                               static_cast<std::uint8_t>(t.at(1).get<int>()),
                               static_cast<std::uint8_t>(t.at(2).get<int>())};
    }
  }
  r.FixedHeading = static_cast<std::uint8_t>(num(j, "FixedHeading"));
  return r;
}

}  // namespace

// The exit code tells the build what happened: 64 for a wrong argument count, 1 for a failure
// while reading or writing, 0 once the catalogue is written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_fixture_catalogue SOURCE.json TARGET.FLS\n";
    return 64;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    // Bad JSON, a missing "records" and values of the wrong type throw types derived from
    // std::exception, so they reach the same catch as the two errors raised here.
    const json source = json::parse(in);
    std::vector<game::ScenarioRecord> records;
    int position = 0;
    // The count rises before the call, so the first record gets 1. It also passes records with a
    // Number of their own: an unnumbered third record is 3 whatever the first two say.
    for (const auto& j : source.at("records")) records.push_back(record(j, ++position));
    std::string error;
    if (!game::writeScenarioCatalogue(argv[2], records, &error)) throw std::runtime_error(error);
  } catch (const std::exception& e) {
    std::cerr << "write_fixture_catalogue: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
