#include "game/state_digest.h"

#include <cstdio>

#include "game/game_state.h"

namespace game {
namespace {

class Fnv {
 public:
  void byte(std::uint8_t b) {
    h_ ^= b;
    h_ *= 0x100000001b3ULL;
  }
  void u16(std::uint16_t v) {
    byte(static_cast<std::uint8_t>(v));
    byte(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void ch(char c) { byte(static_cast<std::uint8_t>(c)); }
  template <std::size_t N>
  void str(const PString<N>& s) {
    byte(s.len);
    for (char c : s.chars) ch(c);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

void objective(Fnv& f, const Objective& o) {
  for (std::uint8_t b :
       {o.Type, o.Major, o.Victory, o.Minor, o.reserved4, o.Class, o.Count, o.Port, o.Escorted, o.reserved9, o.Turns})
    f.byte(b);
}

void scenario(Fnv& f, const ScenarioRecord& r) {
  f.u16(r.Number);
  f.byte(r.Key);
  f.byte(r.GameType);
  f.str(r.Title);
  f.byte(r.PlayerNation);
  f.byte(r.EnemyNation);
  for (std::uint8_t k : r.CampaignKeys) f.byte(k);
  f.u16(r.MapNumber);
  f.byte(r.Region);
  f.u16(r.PlayerPP);
  f.u16(r.GarrisonStrength);
  f.byte(r.GarrisonKinds);
  f.byte(r.AttackPeriod);
  f.byte(r.Restriction);
  f.byte(r.DefendPorts);
  objective(f, r.Objective1);
  objective(f, r.Objective2);
  f.str(r.ShipName1);
  f.str(r.ShipName2);
  f.byte(r.ShipClass1);
  f.byte(r.ShipClass2);
  f.byte(r.ScatterFamily1);
  f.byte(r.ScatterFamily2);
  for (const FixedPosition& p : r.FixedPositions) {
    f.byte(p.Class);
    f.byte(p.Column);
    f.byte(p.Row);
  }
  f.byte(r.FixedHeading);
}

void campaign(Fnv& f, const CampaignState& c) {
  f.byte(c.BROJ_KAMPANJE);
  f.u16(c.IDX_KAPMANJE);
  f.str(c.CampaignName);
  f.u16(c.CampaignPP);
  f.u16(c.CampaignScore);
  f.byte(c.CampaignMission);
  f.u16(c.CampaignExtra);
  for (const CampaignResult& r : c.CampaignResults) {
    f.byte(r.result);
    f.u16(r.score);
    f.u16(r.maxScore);
  }
  f.byte(c.CampaignOver);
}

// Every field but SELECTED, which only marks the highlighted unit.
void unit(Fnv& f, const UnitRecord& u) {
  for (std::uint8_t b : {u.X, u.Y, u.HEADING, u.HULL}) f.byte(b);
  f.str(u.IME);
  for (std::uint8_t b : {u.STANJE, u.X2, u.Y2, u.VID, u.X3, u.Y3, u.ZONA, u.SEKTOR, u.SINA, u.GRUPA, u.SPEED, u.RANGE,
                         u.OKLOP, u.PALJBA, u.TIP})
    f.byte(b);
  f.u16(u.POZADINA);
  f.u16(u.BMP);
  f.byte(u.ACTED);
  f.byte(u.AICOUNT);
  f.u16(u.ISPOD);
  for (std::uint8_t b : {u.ALIVE, u.HITBY, u.HITBYPORT}) f.byte(b);
}

void zone(Fnv& f, const Zone& z) {
  f.byte(z.Size);
  f.byte(z.X0);
  f.byte(z.Y0);
  for (std::uint8_t l : z.Links) f.byte(l);
  f.byte(z.EntryKey);
  for (const Sector& s : z.Sectors) {
    f.ch(s.type);
    for (const Lane& l : s.lanes) {
      f.byte(l.FU);
      f.i32(l.EKS0X);
      f.i32(l.EKS0Y);
      f.i32(l.EKS1X);
      f.i32(l.EKS1Y);
      f.byte(l.TIP_SH);
    }
    f.byte(s.group);
    f.byte(s.VELICINA);
  }
  f.byte(z.SectorCount);
  f.byte(z.LUKA_ZONE);
}

void group(Fnv& f, const Group& g) {
  f.byte(g.GRUPA_BR);
  f.byte(g.SEKTOR_GRUPE);
  f.byte(g.ZONA_GRUPE);
  f.byte(g.PrevZone);
  f.ch(g.TIP_SEKTORA_GRUPE);
  f.byte(g.BrBRODOVA_U_GR);
  for (std::uint16_t b : g.BRODOVI) f.u16(b);
  f.i32(g.T);
  f.byte(g.T_U_ZONI);
  f.byte(g.ZoneMoveMode);
}

}  // namespace

std::uint64_t StateDigest(const GameState& gs) {
  Fnv f;
  f.byte(gs.TIP_IGRE);
  f.u16(gs.GVREME);
  f.i32(gs.PARE_JA);
  f.u16(gs.PARE_PC);
  f.u16(gs.SCORE);
  f.u16(gs.PCVALUE);
  for (std::uint8_t b : {gs.BrBROD, gs.BrAVION, gs.Br_PC_BROD, gs.BrGRUPA, gs.NO_ZONA}) f.byte(b);
  f.u16(gs.BB_MAPE);
  f.byte(gs.BR_SCEN);
  f.byte(gs.IDX_SCEN);
  f.i32(gs.MapW);
  f.i32(gs.MapH);
  for (std::uint8_t b : {gs.PlayerNation, gs.EnemyNation, gs.DifficultyLevel, gs.MissionOver, gs.MissionResult,
                         gs.SetupDone, gs.NamedPlaces})
    f.byte(b);
  scenario(f, gs.scenario);
  campaign(f, gs.campaign);
  for (const UnitRecord& u : gs.units) unit(f, u);
  for (std::uint16_t v : gs.terrain) f.u16(v);
  for (std::uint16_t v : gs.overlay) f.u16(v);
  for (const Port& p : gs.ports)
    for (std::uint8_t b : {p.X, p.Y, p.Owner, p.FirstOwner, p.LUKA_ZONE, p.Kind, p.Awarded}) f.byte(b);
  for (const Zone& z : gs.zones) zone(f, z);
  for (const Group& g : gs.groups) group(f, g);
  f.byte(gs.Losses.count);
  for (const Loss& l : gs.Losses.entries) {
    f.byte(l.cls);
    f.byte(l.side);
  }
  for (const LastSeenMarker& m : gs.LastSeen.slots) {
    f.byte(m.X);
    f.byte(m.Y);
    f.u16(m.tile);
  }
  return f.value();
}

std::string digestText(std::uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

std::string StateDigestText(const GameState& gs) { return digestText(StateDigest(gs)); }

}  // namespace game
