#include "game/scenario_record.h"
#include "game/record_bytes.h"

#include <cstring>

namespace game {

using bytes::get16;
using bytes::getString;
using bytes::put16;
using bytes::putString;

void encodeObjective(const Objective& o, std::uint8_t* out) { std::memcpy(out, &o, kObjectiveSize); }

Objective decodeObjective(const std::uint8_t* in) {
  Objective o;
  std::memcpy(&o, in, kObjectiveSize);
  return o;
}

std::array<std::uint8_t, kScenarioRecordSize> encodeScenarioRecord(const ScenarioRecord& r) {
  std::array<std::uint8_t, kScenarioRecordSize> b{};
  std::uint8_t* p = b.data();
  put16(p + 0, r.Number);
  p[2] = r.Key;
  p[3] = r.GameType;
  putString(p + 4, r.Title);
  putString(p + 30, r.reserved30);
  p[41] = r.PlayerNation;
  p[42] = r.EnemyNation;
  putString(p + 43, r.reserved43);
  std::memcpy(p + 54, r.CampaignKeys.data(), 16);
  put16(p + 70, r.reserved70);
  put16(p + 72, r.MapNumber);
  p[74] = r.Region;
  p[75] = r.reserved75;
  put16(p + 76, r.reserved76);
  put16(p + 78, r.reserved78);
  put16(p + 80, r.PlayerPP);
  put16(p + 82, r.GarrisonStrength);
  p[84] = r.GarrisonKinds;
  p[85] = r.reserved85;
  p[86] = r.reserved86;
  p[87] = r.AttackPeriod;
  p[88] = r.Restriction;
  p[89] = r.DefendPorts;
  encodeObjective(r.Objective1, p + 90);
  encodeObjective(r.Objective2, p + 101);
  putString(p + 112, r.ShipName1);
  putString(p + 128, r.ShipName2);
  p[144] = r.ShipClass1;
  p[145] = r.ShipClass2;
  p[146] = r.ScatterFamily1;
  p[147] = r.ScatterFamily2;
  for (std::size_t i = 0; i < 6; ++i) {
    p[148 + 3 * i] = r.FixedPositions[i].Class;
    p[149 + 3 * i] = r.FixedPositions[i].Column;
    p[150 + 3 * i] = r.FixedPositions[i].Row;
  }
  p[166] = r.FixedHeading;
  p[167] = r.reserved167;
  return b;
}

ScenarioRecord decodeScenarioRecord(const std::uint8_t* p) {
  ScenarioRecord r;
  r.Number = get16(p + 0);
  r.Key = p[2];
  r.GameType = p[3];
  getString(p + 4, r.Title);
  getString(p + 30, r.reserved30);
  r.PlayerNation = p[41];
  r.EnemyNation = p[42];
  getString(p + 43, r.reserved43);
  std::memcpy(r.CampaignKeys.data(), p + 54, 16);
  r.reserved70 = get16(p + 70);
  r.MapNumber = get16(p + 72);
  r.Region = p[74];
  r.reserved75 = p[75];
  r.reserved76 = get16(p + 76);
  r.reserved78 = get16(p + 78);
  r.PlayerPP = get16(p + 80);
  r.GarrisonStrength = get16(p + 82);
  r.GarrisonKinds = p[84];
  r.reserved85 = p[85];
  r.reserved86 = p[86];
  r.AttackPeriod = p[87];
  r.Restriction = p[88];
  r.DefendPorts = p[89];
  r.Objective1 = decodeObjective(p + 90);
  r.Objective2 = decodeObjective(p + 101);
  getString(p + 112, r.ShipName1);
  getString(p + 128, r.ShipName2);
  r.ShipClass1 = p[144];
  r.ShipClass2 = p[145];
  r.ScatterFamily1 = p[146];
  r.ScatterFamily2 = p[147];
  for (std::size_t i = 0; i < 6; ++i) {
    r.FixedPositions[i].Class = p[148 + 3 * i];
    r.FixedPositions[i].Column = p[149 + 3 * i];
    r.FixedPositions[i].Row = p[150 + 3 * i];
  }
  r.FixedHeading = p[166];
  r.reserved167 = p[167];
  return r;
}

}  // namespace game
