#include "mission/chart.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/text_encoding.h"
#include "game/unit_class.h"
#include "mission/replay.h"

namespace mission {

using game::GameState;

namespace {

void count(const GameState& gs, int first, int last, ChartSide& side) {
  for (int n = first; n <= last && n <= game::kLastUnit; ++n) {
    const game::UnitRecord& u = gs.unit(n);
    if (!u.ALIVE || game::isSecondCell(n)) continue;
    ++side.units;
    side.value += game::ClassOf(u.TIP).Price;
    side.armour += u.OKLOP;
  }
}

std::string sideName(int side) { return side == game::PlayerSide ? "player" : "enemy"; }

std::string className(int cls) { return game::latin1ToUtf8(game::ClassOf(cls).Name.str()); }

}  // namespace

ChartTurn chartRow(const GameState& gs, int mission) {
  ChartTurn t;
  t.mission = mission;
  t.turn = gs.GVREME;
  count(gs, game::kFirstUnit, game::kPlayerBase + gs.BrBROD, t.player);
  count(gs, game::kComputerBase + 1, game::kComputerBase + gs.Br_PC_BROD, t.enemy);
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k) {
    const int owner = gs.ports[static_cast<std::size_t>(k)].Owner;
    t.player.ports += owner == game::PlayerSide;
    t.enemy.ports += owner == game::ComputerSide;
  }
  t.score = gs.SCORE;
  return t;
}

void ChartRecorder::begin(const GameState& gs, int mission) {
  mission_ = mission;
  lossesSeen_ = gs.Losses.count;
  playerLossesRow_ = enemyLossesRow_ = 0;
  portOwners_.clear();
  for (int k = 1; k <= gs.portCount() && k <= game::kMaxPorts; ++k)
    portOwners_.push_back(gs.ports[static_cast<std::size_t>(k)].Owner);
  contacted_.assign(game::kUnitCount, false);
  if (chart_.title.empty()) chart_.title = game::latin1ToUtf8(gs.scenario.Title.str());
  ChartTurn start = chartRow(gs, mission_);
  start.turn = 0;
  chart_.turns.push_back(start);
}

void ChartRecorder::afterEntry(const GameState& gs, std::size_t entry) {
  auto event = [&](ChartEvent::Kind kind, int side, std::string text) {
    chart_.events.push_back({mission_, gs.GVREME, kind, side, std::move(text), entry});
  };
  // Contacts: a computer unit comes into the player's sight for the first time.
  for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs.Br_PC_BROD && n <= game::kLastUnit; ++n) {
    const game::UnitRecord& u = gs.unit(n);
    const auto i = static_cast<std::size_t>(n - game::kFirstUnit);
    if (!u.ALIVE || !u.VID || contacted_[i]) continue;
    contacted_[i] = true;
    event(ChartEvent::Kind::Contact, game::PlayerSide,
          "contact: " + className(u.TIP) + " at " + std::to_string(u.X) + "," + std::to_string(u.Y));
  }
  for (int i = lossesSeen_ + 1; i <= gs.Losses.count && i <= game::kMaxLosses; ++i) {
    const game::Loss& l = gs.Losses.entries[static_cast<std::size_t>(i)];
    (l.side == game::PlayerSide ? playerLossesRow_ : enemyLossesRow_) += 1;
    event(ChartEvent::Kind::Sinking, l.side, className(l.cls) + " lost (" + sideName(l.side) + ")");
  }
  lossesSeen_ = gs.Losses.count;
  for (std::size_t k = 0; k < portOwners_.size(); ++k) {
    const game::Port& p = gs.ports[k + 1];
    if (p.Owner == portOwners_[k]) continue;
    portOwners_[k] = p.Owner;
    if (p.Owner == game::PlayerSide || p.Owner == game::ComputerSide)
      event(ChartEvent::Kind::PortTaken, p.Owner,
            "port at " + std::to_string(p.X) + "," + std::to_string(p.Y) + " taken by the " + sideName(p.Owner));
  }
}

void ChartRecorder::addRow(const GameState& gs) {
  ChartTurn row = chartRow(gs, mission_);
  row.playerSunk = playerLossesRow_;
  row.enemySunk = enemyLossesRow_;
  playerLossesRow_ = enemyLossesRow_ = 0;
  // A mission's end right after a turn's end is the same row.
  if (!chart_.turns.empty() && chart_.turns.back().mission == row.mission && chart_.turns.back().turn == row.turn) {
    row.playerSunk += chart_.turns.back().playerSunk;
    row.enemySunk += chart_.turns.back().enemySunk;
    chart_.turns.back() = row;
    return;
  }
  chart_.turns.push_back(row);
}

void ChartRecorder::turnEnded(const GameState& gs) { addRow(gs); }

MissionChart chartOf(GameState& gs, const Replay& r) {
  ChartRecorder rec;
  int mission = 0;
  int shotsTurn = -1, shots = 0;
  std::size_t shotsEntry = 0;
  auto flushShots = [&] {
    if (shots > 0)
      rec.chart().events.push_back({mission, shotsTurn, ChartEvent::Kind::Shots, game::PlayerSide,
                                    std::to_string(shots) + (shots == 1 ? " shot" : " shots") + " fired", shotsEntry});
    shots = 0;
  };
  std::size_t played = 0;
  ReplayOptions o;
  o.checkInvariants = false;
  o.turnDigests = false;
  o.onTurn = [&](const AutoplayTurn&) { rec.turnEnded(gs); };
  o.onEntry = [&](std::size_t entry, const GameState& g) {
    const ReplayEntry::Kind kind = r.entries[entry].kind;
    if (kind == ReplayEntry::Kind::Begin) {
      flushShots();
      rec.begin(g, ++mission);
    }
    // The shots a step fired: its own Fire order and those it took from the file.
    for (std::size_t i = played; i <= entry && i < r.entries.size(); ++i) {
      const ReplayEntry& e = r.entries[i];
      if (e.kind != ReplayEntry::Kind::Order || e.order.kind != game::OrderKind::Fire) continue;
      if (shotsTurn != g.GVREME) {
        flushShots();
        shotsTurn = g.GVREME;
        shotsEntry = entry;
      }
      ++shots;
    }
    played = entry + 1;
    if (mission > 0) rec.afterEntry(g, entry);
  };
  const AutoplayResult played_ = playReplay(gs, r, o);
  flushShots();
  MissionChart out = std::move(rec.chart());
  if (out.title.empty()) out.title = r.start.title;
  out.ok = played_.ok;
  out.failure = played_.failure;
  // The events in the order they happened (the shots of a turn are told at its first shot).
  std::stable_sort(out.events.begin(), out.events.end(), [](const ChartEvent& a, const ChartEvent& b) {
    const bool aShots = a.kind == ChartEvent::Kind::Shots, bShots = b.kind == ChartEvent::Kind::Shots;
    return a.entry != b.entry ? a.entry < b.entry : aShots && !bShots;
  });
  return out;
}

std::string chartCsv(const MissionChart& c) {
  std::string s =
      "mission,turn,player_units,player_value,player_armour,player_ports,enemy_units,enemy_value,enemy_armour,enemy_"
      "ports,"
      "score,player_sunk,enemy_sunk\n";
  for (const ChartTurn& t : c.turns) {
    for (int v : {t.mission, t.turn, t.player.units, t.player.value, t.player.armour, t.player.ports, t.enemy.units,
                  t.enemy.value, t.enemy.armour, t.enemy.ports, t.score, t.playerSunk})
      s += std::to_string(v) + ",";
    s += std::to_string(t.enemySunk) + "\n";
  }
  return s;
}

}  // namespace mission
