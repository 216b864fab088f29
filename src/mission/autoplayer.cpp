#include "mission/autoplayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ai/enemy_phase.h"
#include "ai/opponent.h"
#include "ai/zones.h"
#include "engine/awards.h"
#include "engine/combat.h"
#include "engine/movement.h"
#include "engine/orders.h"
#include "engine/port_rules.h"
#include "engine/purchase.h"
#include "engine/radar.h"
#include "engine/turn_cycle.h"
#include "engine/turn_report.h"
#include "engine/unit_action.h"
#include "engine/victory.h"
#include "game/game_state.h"
#include "game/text_encoding.h"
#include "game/invariants.h"
#include "game/random.h"
#include "game/saved_game.h"
#include "game/scenario.h"
#include "game/state_digest.h"
#include "game/score_table.h"
#include "game/terrain.h"
#include "game/unit_class.h"
#include "setup/mission_setup.h"
#include "mission/mission.h"
#include "mission/watched_opponent.h"
#include "mission/replay.h"

namespace mission {

using engine::Order;
using engine::OrderKind;
using game::GameState;
using game::UnitRecord;

namespace {

// Largest 16-bit value: marks unreached cells in a distance field, starts the searches for a
// minimum, and as a radius means no limit.
constexpr int kFar = 0xFFFF;

// A diagonal step counts as one: from (2, 3) to (5, 4) is 3.
int chebyshev(int ax, int ay, int bx, int by) { return std::max(std::abs(ax - bx), std::abs(ay - by)); }

int lastPlayerUnit(const GameState& gs) { return game::kPlayerBase + gs.BrBROD; }
int lastComputerUnit(const GameState& gs) { return game::kComputerBase + gs.Br_PC_BROD; }

bool fights(int cls) { return game::ClassOf(cls).Fire > 0 && !game::isTransporter(cls) && !game::isAuxiliary(cls); }
// Transporters, submarines, planes and auxiliaries never take ports.
bool takesPorts(int cls) {
  return !game::isTransporter(cls) && !game::isSubmarine(cls) && !game::isPlane(cls) && !game::isAuxiliary(cls);
}

// A screen that never waits.
class AutoplayFrontend : public game::NullFrontend {
 public:
  explicit AutoplayFrontend(GameState& gs) : gs_(gs) {}
  void on(const game::Event& e) override;
  bool enhanced() const override { return enhancedTexts; }
  bool endScreen = false;
  bool enhancedTexts = false;
  std::function<void(const std::string&)> onShownText;

 private:
  void shown(const std::string& text);
  void showTurnReport(int code);
  void showEndOfMissionScreen();
  GameState& gs_;
};

// Only the texts matter here, and the end of the mission.
void AutoplayFrontend::on(const game::Event& e) {
  switch (e.kind) {
    case game::EventKind::MessageLine:
    case game::EventKind::BannerShown:
    case game::EventKind::MessageBox:
      shown(e.text);
      break;
    case game::EventKind::Report:
      showTurnReport(e.value);
      break;
    case game::EventKind::EndOfMission:
      showEndOfMissionScreen();
      break;
    default:
      break;
  }
}

void AutoplayFrontend::shown(const std::string& text) {
  if (onShownText && !text.empty()) onShownText(text);
}

void AutoplayFrontend::showTurnReport(int code) {
  if (!onShownText) return;
  for (const auto& line : engine::turnReportContents(gs_, code, std::string(), std::string()).lines) shown(line.text);
  shown(engine::objectiveProgress(gs_));
}

void AutoplayFrontend::showEndOfMissionScreen() {
  endScreen = true;
  if (!onShownText) return;
  const engine::EndScreenContents c = engine::endOfMissionContents(gs_);
  for (const std::string* t : {&c.resultText, &c.rankLine, &c.missionScoreLine, &c.campaignScoreLine}) shown(*t);
}

// One Fire order, as a player's click, on the contact most worth a shot: the
// objective's class first, then whatever is nearest to sinking, then the
// biggest. False when no shot is accepted.
bool fireOnce(GameState& gs, const OrderRoute& submit) {
  const int s = gs.GMARKobj;
  if (!GameState::isUnitNumber(s)) return false;
  const game::Objective& o = gs.scenario.Objective1;
  int best = 0;
  long bestKey = -1;
  for (int i = 1; i <= gs.AODSTREL.count && i <= game::kContactSlots; ++i) {
    const int c = gs.AODSTREL.units[static_cast<std::size_t>(i)];
    if (!GameState::isUnitNumber(c)) continue;
    const UnitRecord& t = gs.unit(c);
    if (!t.ALIVE || t.X == 0) continue;
    const bool twoCell = game::isTwoCell(t.TIP) && c + game::kSecondCellOffset <= game::kLastUnit;
    if (!engine::CanFire(gs, s, c) && !(twoCell && engine::CanFire(gs, s, c + game::kSecondCellOffset))) continue;
    long key = (255 - t.OKLOP) * 1000L + t.TIP;
    if (o.Type == game::ObjectiveSinkClass && t.TIP == o.Class) key += 1'000'000L;
    if (key > bestKey) bestKey = key, best = c;
  }
  if (best == 0) return false;
  const UnitRecord& t = gs.unit(best);
  if (submit(gs, {.kind = OrderKind::Fire, .x = t.X, .y = t.Y})) return true;
  if (!game::isTwoCell(t.TIP)) return false;
  const UnitRecord& stern = gs.unit(best + game::kSecondCellOffset);
  return stern.X != 0 && submit(gs, {.kind = OrderKind::Fire, .x = stern.X, .y = stern.Y}).accepted();
}

}  // namespace

void answerFirePhase(GameState& gs) { answerFirePhase(gs, rulesRoute()); }

void answerFirePhase(GameState& gs, const OrderRoute& submit) {
  while (engine::awaitingFire(gs))
    if (!fireOnce(gs, submit)) submit(gs, {.kind = OrderKind::HoldFire});
}

const OrderRoute& rulesRoute() {
  static const OrderRoute route = [](GameState& gs, const game::Order& o) { return mission::give(gs, o); };
  return route;
}

namespace {

// The scripted player's choices for one unit at a time. It reads only what a
// player sees: its own units, the ports' owners, the contacts shown on the map
// and the last-seen markers.
class Player {
 public:
  Player(GameState& gs, std::uint64_t seed, OrderRoute submit)
      : gs_(gs), submit_(std::move(submit)), rng_(seed ^ 0x9e3779b97f4a7c15ULL) {}

  void newMission();
  void newTurn();
  // Places every plane that waits off the map, as clicks in the air deployment
  // panel and on the map would. True when one was placed.
  bool deployPlanes();
  bool buyUnits();
  // One order for the selected unit n: REPAIR, a destination, or STAND.
  void act(int n);

 private:
  // A cell to head for. While valid is false nothing suitable was found and the other fields mean
  // nothing.
  struct Goal {
    bool valid = false;
    int x = 0, y = 0;
    int near = 0;  // close enough when this many cells (or fewer) away
  };

  Goal goalFor(int n);
  // The parts of goalFor, in the order it asks them.
  Goal repairGoal(int n);
  Goal fleetGoal(int n);
  Goal contactGoal(int n);
  Goal objectiveGoal(int n);
  Goal huntGoal(int n);
  Goal nearestContact(int n, int radius, bool objectiveOnly);
  Goal nearestPort(int n, int owner, int kind, int near);
  Goal waypoint(int n);
  bool wantsRepair(int n);
  bool enemyInSight(int x, int y, int d) const;
  const std::vector<std::uint16_t>& field(int x, int y);
  int distance(int n, const Goal& g, int x, int y);
  void pickWaypoint(int i);

  GameState& gs_;
  OrderRoute submit_;
  game::Random rng_;
  std::vector<std::uint8_t> land_;
  std::vector<std::uint8_t> swept_;  // cells our radars have covered this mission
  void sweep();
  // Distance fields by goal cell. They depend on the land map alone, so they last for a mission
  // and must be dropped when land_ changes.
  std::map<int, std::vector<std::uint16_t>> fields_;
  struct Waypoint {
    int x = 0, y = 0, age = 0;
  };
  std::array<Waypoint, 4> waypoints_{};
  std::map<int, int> guards_;  // defended port -> its guard
  // Where each enemy unit was last shown on the map, and in which turn.
  struct Sighting {
    int x = 0, y = 0, turn = 0, cls = 0;
  };
  // Keyed by unit number, so a new sighting replaces the old one and the walk through them has a
  // fixed order.
  std::map<int, Sighting> sightings_;
  void noteSightings();
  Goal nearestSighting(int n);
};

// Drops all that was remembered of the last map and rebuilds it. Land and swept cells must be
// ready before the waypoints are picked, since the picking reads both.
void Player::newMission() {
  fields_.clear();
  guards_.clear();
  sightings_.clear();
  land_.assign(static_cast<std::size_t>(game::kGridSide * game::kGridSide), 0);
  for (int x = 1; x <= gs_.MapW; ++x)
    for (int y = 1; y <= gs_.MapH; ++y)
      land_[GameState::cellIndex(x, y)] = game::isLandCode(game::TerrainAt(gs_, x, y)) ? 1 : 0;
  swept_.assign(static_cast<std::size_t>(game::kGridSide * game::kGridSide), 0);
  sweep();
  for (std::size_t i = 0; i < waypoints_.size(); ++i) pickWaypoint(static_cast<int>(i));
}

// The search goes to sea no radar of ours has swept yet, the waypoints kept apart.
void Player::pickWaypoint(int i) {
  Waypoint& w = waypoints_[static_cast<std::size_t>(i)];
  w = {gs_.MapW / 2, gs_.MapH / 2, 0};
  auto apart = [&](int x, int y) {
    for (std::size_t j = 0; j < waypoints_.size(); ++j)
      if (static_cast<int>(j) != i && chebyshev(x, y, waypoints_[j].x, waypoints_[j].y) < 12) return false;
    return true;
  };
  int fallbackX = 0, fallbackY = 0;
  for (int tries = 0; tries < 300; ++tries) {
    const int x = 1 + rng_.below(gs_.MapW), y = 1 + rng_.below(gs_.MapH);
    const std::size_t c = GameState::cellIndex(x, y);
    if (land_[c]) continue;
    if (fallbackX == 0 || (!swept_[c] && swept_[GameState::cellIndex(fallbackX, fallbackY)]))
      fallbackX = x, fallbackY = y;
    if (!swept_[c] && apart(x, y)) {
      w = {x, y, 0};
      return;
    }
  }
  if (fallbackX != 0) w = {fallbackX, fallbackY, 0};
}

// Marks the square of three cells to each side of every living unit on the map, whatever its
// class. A unit at (2, 10) marks x 1..5 and y 7..13.
void Player::sweep() {
  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs_); ++n) {
    const UnitRecord& u = gs_.unit(n);
    if (!u.ALIVE || u.X == 0) continue;
    for (int x = std::max(1, u.X - 3); x <= std::min<int>(gs_.MapW, u.X + 3); ++x)
      for (int y = std::max(1, u.Y - 3); y <= std::min<int>(gs_.MapH, u.Y + 3); ++y)
        swept_[GameState::cellIndex(x, y)] = 1;
  }
}

void Player::newTurn() {
  // Waypoints that someone reached, or that nobody reached for long, move on.
  for (std::size_t i = 0; i < waypoints_.size(); ++i) {
    Waypoint& w = waypoints_[i];
    // The age comes first in the condition so that it grows every turn, even when the cell is
    // already swept. A fresh waypoint starts at 0 and is replaced on the 13th turn at the latest.
    bool reached = ++w.age > 12 || swept_[GameState::cellIndex(w.x, w.y)];
    for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs_) && !reached; ++n) {
      const UnitRecord& u = gs_.unit(n);
      reached = u.ALIVE && u.X != 0 && chebyshev(u.X, u.Y, w.x, w.y) <= 3;
    }
    if (reached) pickWaypoint(static_cast<int>(i));
  }
  // In a defence each own major port gets the nearest ship that could take it as its guard.
  guards_.clear();
  // Only a defence uses guards. The list was emptied just before, so guards of an earlier turn
  // never linger.
  if (gs_.scenario.Objective1.Type != game::ObjectiveDefendPorts) return;
  std::vector<int> taken;
  for (int k = 1; k <= gs_.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& p = gs_.ports[static_cast<std::size_t>(k)];
    if (p.Owner != game::PlayerSide || p.Kind != 1) continue;
    int best = 0, bestD = kFar;
    for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs_); ++n) {
      const UnitRecord& u = gs_.unit(n);
      if (!u.ALIVE || u.X == 0 || !takesPorts(u.TIP) || !fights(u.TIP)) continue;
      // A ship guards one port at most. Ports choose in the order of their numbers, so a ship
      // close to two of them goes to the lower one.
      if (std::find(taken.begin(), taken.end(), n) != taken.end()) continue;
      const int d = chebyshev(u.X, u.Y, p.X, p.Y);
      if (d < bestD) bestD = d, best = n;
    }
    if (best) {
      guards_[k] = best;
      taken.push_back(best);
    }
  }
}

// Spends the production points as a player would on the purchase screen,
// through the same rules: a round of the wanted classes at a time, so the
// points buy a mix, until nothing more can be bought. Planes come first; the
// rules refuse them where the mission's restriction or the ports forbid.
bool Player::buyUnits() {
  static constexpr int kCheapest = 20;
  if (gs_.PARE_JA < kCheapest) return false;
  const game::Objective& o = gs_.scenario.Objective1;
  std::vector<int> wanted = {83, 86, 46, 56};
  if (o.Type == game::ObjectiveSinkClass && game::isSubmarine(o.Class)) wanted = {82, 43, 30};
  if (o.Type == game::ObjectiveEscort) wanted = {83, 46, 43};
  wanted.push_back(43);
  wanted.push_back(23);  // the cheapest ship, for what is left
  bool any = false;
  for (int round = 0; round < 100; ++round) {
    bool bought = false;
    for (int cls : wanted)
      if (submit_(gs_, {.kind = OrderKind::Purchase, .unit = cls, .x = 1})) bought = any = true;
    if (!bought) break;
  }
  if (any) submit_(gs_, {.kind = OrderKind::FinishPurchase});
  return any;
}

bool Player::deployPlanes() {
  bool placed = false;
  for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs_); ++n) {
    const UnitRecord& u = gs_.unit(n);
    if (!u.ALIVE || !game::isPlane(u.TIP) || u.X != 0) continue;
    bool done = false;
    for (int k = 1; k <= gs_.portCount() && k <= game::kMaxPorts && !done; ++k) {
      const game::Port& p = gs_.ports[static_cast<std::size_t>(k)];
      if (p.Owner != game::PlayerSide) continue;
      for (int dx = -3; dx <= 3 && !done; ++dx)
        for (int dy = -3; dy <= 3 && !done; ++dy) {
          const int x = p.X + dx, y = p.Y + dy;
          if (!gs_.onMap(x, y) || !engine::AirBaseTest(gs_, x, y, game::PlayerSide)) continue;
          done = placed = submit_(gs_, {.kind = OrderKind::PlacePlane, .unit = n, .x = x, .y = y}).accepted();
        }
    }
  }
  return placed;
}

// Distances from every water cell to one goal, found by a breadth-first search outward from the
// goal and kept for later calls. The returned reference holds only until the cache is emptied, so
// don't keep it across another call.
const std::vector<std::uint16_t>& Player::field(int gx, int gy) {
  const int key = static_cast<int>(GameState::cellIndex(gx, gy));
  auto it = fields_.find(key);
  if (it != fields_.end()) return it->second;
  if (fields_.size() > 256) fields_.clear();
  // Steps over water from the goal; the goal itself may be land (a port's
  // battery, a plane on an island).
  std::vector<std::uint16_t> f(static_cast<std::size_t>(game::kGridSide * game::kGridSide), kFar);
  std::vector<int> queue;
  queue.reserve(static_cast<std::size_t>(gs_.MapW * gs_.MapH));
  f[GameState::cellIndex(gx, gy)] = 0;
  queue.push_back(key);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    // Undoes cellIndex, which counts from zero: index 2 * kGridSide + 4 is x 3, y 5.
    const int x = queue[head] / game::kGridSide + 1, y = queue[head] % game::kGridSide + 1;
    const std::uint16_t d = f[static_cast<std::size_t>(queue[head])];
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int nx = x + dx, ny = y + dy;
        if ((dx == 0 && dy == 0) || !gs_.onMap(nx, ny)) continue;
        const std::size_t i = GameState::cellIndex(nx, ny);
        // A cell is entered once, and in a breadth-first search the first visit is the shortest
        // way. Land is never entered, so only the goal itself can be land with a distance.
        if (f[i] != kFar || land_[i]) continue;
        f[i] = static_cast<std::uint16_t>(d + 1);
        queue.push_back(static_cast<int>(i));
      }
  }
  return fields_.emplace(key, std::move(f)).first->second;
}

// Cells to the goal: over water for ships, straight for planes; straight as
// well when the water does not lead there at all.
int Player::distance(int n, const Goal& g, int x, int y) {
  const UnitRecord& u = gs_.unit(n);
  if (game::isPlane(u.TIP)) return chebyshev(x, y, g.x, g.y);
  const auto& f = field(g.x, g.y);
  // The test is on the unit's own cell, not on (x, y), so the present cell and all candidate cells
  // are measured the same way and can be compared.
  if (f[GameState::cellIndex(u.X, u.Y)] == kFar) return chebyshev(x, y, g.x, g.y);
  return f[GameState::cellIndex(x, y)];
}

bool Player::enemyInSight(int x, int y, int d) const {
  for (int m = game::kComputerBase + 1; m <= lastComputerUnit(gs_); ++m) {
    const UnitRecord& e = gs_.unit(m);
    if (e.ALIVE && e.X != 0 && e.VID == 1 && chebyshev(x, y, e.X, e.Y) <= d) return true;
  }
  return false;
}

// Considers only enemies shown on the map that this unit's class can detect. With objectiveOnly
// set, the result is invalid unless the mission is to sink a class and one of that class is in
// view.
Player::Goal Player::nearestContact(int n, int radius, bool objectiveOnly) {
  const UnitRecord& u = gs_.unit(n);
  const game::Objective& o = gs_.scenario.Objective1;
  Goal g;
  int bestD = kFar;
  for (int m = game::kComputerBase + 1; m <= lastComputerUnit(gs_); ++m) {
    const UnitRecord& e = gs_.unit(m);
    if (!e.ALIVE || e.X == 0 || e.VID != 1 || !engine::canDetect(u.TIP, e.TIP)) continue;
    if (objectiveOnly && !(o.Type == game::ObjectiveSinkClass && e.TIP == o.Class)) continue;
    const int d = chebyshev(u.X, u.Y, e.X, e.Y);
    if (d <= radius && d < bestD) bestD = d, g = {true, e.X, e.Y, 1};
  }
  return g;
}

// Kind 0 accepts ports of any kind. The distance is by water for ships, so a port just across a
// spit of land can lose to one farther off in a straight line.
Player::Goal Player::nearestPort(int n, int owner, int kind, int near) {
  const UnitRecord& u = gs_.unit(n);
  Goal g;
  int bestD = kFar;
  for (int k = 1; k <= gs_.portCount() && k <= game::kMaxPorts; ++k) {
    const game::Port& p = gs_.ports[static_cast<std::size_t>(k)];
    if (p.Owner != owner || (kind != 0 && p.Kind != kind) || p.X == 0) continue;
    const Goal here{true, p.X, p.Y, near};
    const int d = distance(n, here, u.X, u.Y);
    if (d < bestD) bestD = d, g = here;
  }
  return g;
}

Player::Goal Player::waypoint(int n) {
  // Units share the four waypoints by number: 5, 9 and 13 all head for waypoint 1.
  const Waypoint& w = waypoints_[static_cast<std::size_t>(n % static_cast<int>(waypoints_.size()))];
  return {true, w.x, w.y, 2};
}

Player::Goal Player::goalFor(int n) {
  const int cls = gs_.unit(n).TIP;
  const game::Objective& o = gs_.scenario.Objective1;
  // Convoy ships make for the escort port.
  if (o.Type == game::ObjectiveEscort && cls == o.Class && o.Port >= 1 && o.Port <= gs_.portCount() &&
      o.Port <= game::kMaxPorts) {
    const game::Port& p = gs_.ports[o.Port];
    return {true, p.X, p.Y, 0};
  }
  if (Goal g = repairGoal(n); g.valid) return g;
  if (o.Type == game::ObjectiveDefendPorts) {
    for (const auto& [k, guard] : guards_)
      if (guard == n)
        return {true, gs_.ports[static_cast<std::size_t>(k)].X, gs_.ports[static_cast<std::size_t>(k)].Y, 0};
  }
  if (!fights(cls)) return fleetGoal(n);
  if (Goal g = contactGoal(n); g.valid) return g;
  if (Goal g = objectiveGoal(n); g.valid) return g;
  return huntGoal(n);
}

// Badly damaged ships go where they can be repaired.
Player::Goal Player::repairGoal(int n) {
  const UnitRecord& u = gs_.unit(n);
  const game::UnitClass& c = game::ClassOf(u.TIP);
  const int speed = std::max<int>(1, u.SPEED);
  if (!game::isPlane(u.TIP) && c.Armor > 1 && u.OKLOP * 3 <= c.Armor) {
    Goal g = nearestPort(n, game::PlayerSide, 0, 0);
    int bestD = g.valid ? distance(n, g, u.X, u.Y) : kFar;
    for (int m = game::kFirstUnit; m <= lastPlayerUnit(gs_); ++m) {
      const UnitRecord& a = gs_.unit(m);
      if (m == n || !a.ALIVE || a.X == 0 || !(a.TIP == 90 || a.TIP == 93 || a.TIP == 96)) continue;
      const Goal here{true, a.X, a.Y, 1};
      const int d = distance(n, here, u.X, u.Y);
      if (d < bestD) bestD = d, g = here;
    }
    if (g.valid && bestD <= 4 * speed) return g;
  }
  return {};
}

// Auxiliaries and transporters keep with the fleet, the damaged first.
Player::Goal Player::fleetGoal(int n) {
  const UnitRecord& u = gs_.unit(n);
  Goal g;
  int bestD = kFar;
  for (int pass = 0; pass < 2 && !g.valid; ++pass)
    for (int m = game::kFirstUnit; m <= lastPlayerUnit(gs_); ++m) {
      const UnitRecord& f = gs_.unit(m);
      if (m == n || !f.ALIVE || f.X == 0 || game::isPlane(f.TIP) || !fights(f.TIP)) continue;
      if (pass == 0 && f.OKLOP >= game::ClassOf(f.TIP).Armor) continue;
      const Goal here{true, f.X, f.Y, 1};
      const int d = distance(n, here, u.X, u.Y);
      if (d < bestD) bestD = d, g = here;
    }
  return g;
}

// A fighting unit goes for the contacts in its reach (any distance when the
// mission is to hunt).
Player::Goal Player::contactGoal(int n) {
  const UnitRecord& u = gs_.unit(n);
  const game::Objective& o = gs_.scenario.Objective1;
  const bool plane = game::isPlane(u.TIP);
  const int speed = std::max<int>(1, u.SPEED);
  if (o.Type == game::ObjectiveSinkClass) {
    Goal g = nearestContact(n, kFar, true);
    if (g.valid) return g;
  }
  const bool hunt = o.Type == game::ObjectiveSinkClass || o.Type == game::ObjectiveDestroyAll ||
                    o.Type == game::ObjectiveNone || o.Type == game::ObjectiveTransports;
  Goal g = nearestContact(n, plane ? speed + 3 : hunt ? kFar : 2 * speed + 4, false);
  if (g.valid) return g;
  return {};
}

// What the mission's objective asks of a fighting unit with no contact near.
Player::Goal Player::objectiveGoal(int n) {
  const int cls = gs_.unit(n).TIP;
  const game::Objective& o = gs_.scenario.Objective1;
  switch (o.Type) {
    case game::ObjectiveConquerPorts: {
      Goal g = nearestPort(n, game::ComputerSide, 1, takesPorts(cls) ? 0 : 2);
      if (g.valid) return g;
      break;
    }
    case game::ObjectiveDefendPorts: {
      if (takesPorts(cls)) {
        // A major port the enemy took is taken back first.
        for (int k = 1; k <= gs_.portCount() && k <= game::kMaxPorts; ++k) {
          const game::Port& p = gs_.ports[static_cast<std::size_t>(k)];
          if (p.Kind == 1 && p.Owner == game::ComputerSide && p.FirstOwner == game::PlayerSide)
            return {true, p.X, p.Y, 0};
        }
      }
      Goal g = nearestPort(n, game::PlayerSide, 1, 3);
      if (g.valid) return g;
      break;
    }
    case game::ObjectiveEscort: {
      // Escorts keep beside the convoy ship nearest to its port.
      Goal g;
      int bestD = kFar;
      if (o.Port >= 1 && o.Port <= gs_.portCount() && o.Port <= game::kMaxPorts) {
        const game::Port& p = gs_.ports[o.Port];
        for (int m = game::kFirstUnit; m <= lastPlayerUnit(gs_); ++m) {
          const UnitRecord& f = gs_.unit(m);
          if (!f.ALIVE || f.X == 0 || f.TIP != o.Class) continue;
          const int d = chebyshev(f.X, f.Y, p.X, p.Y);
          if (d < bestD) bestD = d, g = {true, f.X, f.Y, 2};
        }
      }
      if (g.valid) return g;
      break;
    }
    default:
      break;
  }
  return {};
}

// Hunting: where contacts were last seen, then the enemy's ports, then the open sea.
Player::Goal Player::huntGoal(int n) {
  const UnitRecord& u = gs_.unit(n);
  const int cls = u.TIP;
  const game::Objective& o = gs_.scenario.Objective1;
  const int speed = std::max<int>(1, u.SPEED);
  Goal g;
  int bestD = kFar;
  for (int i = 1; i <= gs_.LastSeen.count() && i <= game::kMaxLastSeen; ++i) {
    const game::LastSeenMarker& m = gs_.LastSeen.slots[static_cast<std::size_t>(i)];
    if (m.X == 0 || !gs_.onMap(m.X, m.Y)) continue;
    const int d = chebyshev(u.X, u.Y, m.X, m.Y);
    if (d <= 3 * speed + 6 && d < bestD) bestD = d, g = {true, m.X, m.Y, 1};
  }
  if (g.valid) return g;
  g = nearestSighting(n);
  if (g.valid) return g;
  if (!game::isSubmarine(cls) || o.Type == game::ObjectiveDestroyAll) {
    g = nearestPort(n, game::ComputerSide, 0, takesPorts(cls) ? 0 : 2);
    if (g.valid) return g;
  }
  return waypoint(n);
}

// Records where visible enemies are now, then forgets sightings that no longer help. It has to run
// often, because an enemy that drops out of view keeps the cell of the last call.
void Player::noteSightings() {
  for (int m = game::kComputerBase + 1; m <= lastComputerUnit(gs_); ++m) {
    const UnitRecord& e = gs_.unit(m);
    if (e.ALIVE && e.X != 0 && e.VID == 1) sightings_[m] = {e.X, e.Y, gs_.GVREME, e.TIP};
  }
  for (auto it = sightings_.begin(); it != sightings_.end();) {
    const Sighting& s = it->second;
    // A sighting of turn 4 still counts in turn 10 and is dropped in turn 11.
    bool stale = !gs_.unit(it->first).ALIVE || gs_.GVREME > s.turn + 6;
    // Someone got there and it is gone.
    for (int n = game::kFirstUnit; n <= lastPlayerUnit(gs_) && !stale; ++n) {
      const UnitRecord& u = gs_.unit(n);
      stale = u.ALIVE && u.X != 0 && u.ACTED && chebyshev(u.X, u.Y, s.x, s.y) <= 1 && gs_.unit(it->first).VID == 0;
    }
    // Erasing returns the next entry, so the walk goes on without touching the removed one.
    it = stale ? sightings_.erase(it) : std::next(it);
  }
}

Player::Goal Player::nearestSighting(int n) {
  const UnitRecord& u = gs_.unit(n);
  const game::Objective& o = gs_.scenario.Objective1;
  Goal g;
  long bestKey = -1;
  for (const auto& [m, s] : sightings_) {
    if (!engine::canDetect(u.TIP, s.cls)) continue;
    // The objective's class first, then the freshest, then the nearest.
    const long key = (o.Type == game::ObjectiveSinkClass && s.cls == o.Class ? 1'000'000L : 0) + s.turn * 1000L +
                     (999 - std::min(999, chebyshev(u.X, u.Y, s.x, s.y)));
    if (key > bestKey) bestKey = key, g = {true, s.x, s.y, 1};
  }
  return g;
}

// At half armour or less the unit repairs even with enemies near; with lighter damage only when
// none is in sight within four cells. With armour 5, OKLOP 2 is the first case and 3 the second.
bool Player::wantsRepair(int n) {
  if (!engine::RepairEnabled(gs_, n)) return false;
  const UnitRecord& u = gs_.unit(n);
  if (u.OKLOP * 2 <= game::ClassOf(u.TIP).Armor) return true;
  return !enemyInSight(u.X, u.Y, 4);
}

void Player::act(int n) {
  noteSightings();
  sweep();
  const UnitRecord& u = gs_.unit(n);
  // A plane that found no base stands nowhere: STAND lets its turn pass.
  if (u.X == 0) {
    submit_(gs_, {.kind = OrderKind::Stand, .unit = n});
    return;
  }
  if (wantsRepair(n)) {
    submit_(gs_, {.kind = OrderKind::Repair, .unit = n});
    return;
  }
  const Goal g = goalFor(n);
  int tx = u.X, ty = u.Y;
  if (g.valid && g.x != 0) {
    const int here = distance(n, g, u.X, u.Y);
    if (here > g.near) {
      // The right click may only go to a cell shaded as reachable.
      const int s = u.SPEED;
      int best = here;
      long bestTie = 0;
      for (int x = std::max(1, u.X - s); x <= std::min<int>(gs_.MapW, u.X + s); ++x)
        for (int y = std::max(1, u.Y - s); y <= std::min<int>(gs_.MapH, u.Y + s); ++y) {
          if ((x == u.X && y == u.Y) || !engine::isMoveTarget(gs_, x, y)) continue;
          const int d = distance(n, g, x, y);
          const long tie = static_cast<long>(x - g.x) * (x - g.x) + static_cast<long>(y - g.y) * (y - g.y);
          if (d < best || (d == best && d < here && tie < bestTie)) best = d, bestTie = tie, tx = x, ty = y;
        }
    }
  }
  if (tx != u.X || ty != u.Y) {
    if (submit_(gs_, {.kind = OrderKind::Move, .unit = n, .x = tx, .y = ty})) return;
  }
  submit_(gs_, {.kind = OrderKind::Stand, .unit = n});
}

// The opponent plays for the time of one game.
struct Installed {
  // Puts the opponent in place and gives back the previous one when the scope is left, by return
  // or by exception. The opponent must outlive this object.
  Installed(GameState& gs, WatchedOpponent& opponent) : gs_(gs), previous_(gs.opponent) { gs.opponent = &opponent; }
  ~Installed() { gs_.opponent = previous_; }
  GameState& gs_;
  game::Opponent* previous_;
};

class Game {
 public:
  Game(GameState& gs, const AutoplayOptions& o, AutoplayResult& r)
      : gs_(gs), o_(o), r_(r), fe_(gs), submit_(o.submit ? o.submit : rulesRoute()), player_(gs, o.seed, submit_) {
    fe_.onShownText = o.onShownText;
    fe_.enhancedTexts = o.enhancedTexts;
    opponent_.afterAction = [this](int n) {
      ++r_.actions;
      check("enemy unit " + std::to_string(n));
      if (o_.onProgress) o_.onProgress(record_, gs_.GVREME);
    };
    opponent_.atStart = [this] {
      showReplay();
      if (o_.enemyPhaseStarts) o_.enemyPhaseStarts();
    };
    opponent_.atEnd = [this] {
      check("the end of the turn", true);
      emitTurn();
      if (o_.enemyPhaseEnds) o_.enemyPhaseEnds();
    };
    if (o_.enemyOrder) opponent_.submit = o_.enemyOrder;
  }

  void run();
  game::Frontend& frontend() { return fe_; }

 private:
  // After an action only what it changed; `whole` at the end of each turn.
  void check(const std::string& after, bool whole = false);
  void fail(const std::string& what) {
    if (r_.ok) {
      r_.ok = false;
      r_.failure = what;
      r_.failedRecord = record_;
      r_.failedTurn = gs_.GVREME;
    }
  }
  void emitTurn();
  bool endScreen() const { return o_.endScreenShown ? o_.endScreenShown() : fe_.endScreen; }
  void showReplay() {
    if (recorder_ && o_.onReplay) o_.onReplay(recorder_->replay());
  }
  void saveGame();
  void enterHallOfFame(AutoplayMission& m);
  AutoplayMission playMission(int mission);

  GameState& gs_;
  const AutoplayOptions& o_;
  AutoplayResult& r_;
  AutoplayFrontend fe_;
  OrderRoute submit_;
  Player player_;
  WatchedOpponent opponent_;
  int mission_ = 1;
  int record_ = 0;
  int lastTurnEmitted_ = -1;
  game::InvariantWatch watch_;

 public:
  // Public because the replay is finished and written by Autoplay after run() has returned, even
  // when the run failed.
  std::unique_ptr<Recorder> recorder_;
};

void Game::check(const std::string& after, bool whole) {
  // Nothing more is checked after a failure.
  if (!o_.checkInvariants || !r_.ok) return;
  const std::vector<std::string> faults = whole ? watch_.checkAll(gs_) : watch_.checkChanges(gs_);
  if (!faults.empty())
    fail("invariant violated after " + after + " in turn " + std::to_string(gs_.GVREME) + ": " + faults.front());
}

void Game::emitTurn() {
  const AutoplayTurn t = turnSummary(gs_, mission_, record_, o_.turnDigests);
  // Remembered so that playMission does not report the same turn twice when the mission ends.
  lastTurnEmitted_ = gs_.GVREME;
  if (o_.onTurn) o_.onTurn(t);
}

void Game::saveGame() {
  std::string file;
  const game::SaveLoadResult r = game::SaveGameFromTurnReport(gs_, [&](const std::string& proposed) {
    const std::string name = o_.saveName.empty() ? proposed : o_.saveName;
    if (auto path = game::saveFileFor(gs_.paths, name)) file = path->string();
    return std::optional<std::string>(name);
  });
  if (r.ok)
    r_.savedFile = file;
  else
    r_.saveProblem = r.message.empty() ? "not saved" : r.message;
}

// What the end-of-mission screen does with a name typed for the hall of fame.
void Game::enterHallOfFame(AutoplayMission& m) {
  // Needs a name and one of the victory results; the comparison relies on these being consecutive
  // values.
  if (o_.hallOfFameName.empty() || m.result < game::MinorVictory || m.result > game::MajorVictory) return;
  const bool campaign = gs_.TIP_IGRE == game::Campaign;
  // In a campaign only the finished campaign is entered, with its own rank, not each mission.
  if (campaign && !gs_.campaign.CampaignOver) return;
  const int rank = campaign ? engine::CampaignRankNumber(gs_) : m.rank;
  m.hallOfFamePlace = game::EnterScore(gs_, gs_.TIP_IGRE, o_.hallOfFameName, rank);
}

AutoplayMission Game::playMission(int mission) {
  mission_ = mission;
  record_ = gs_.BR_SCEN;
  lastTurnEmitted_ = -1;
  AutoplayMission m;
  m.mission = mission;
  m.record = record_;
  m.title = gs_.scenario.Title.str();
  m.objectiveType = gs_.scenario.Objective1.Type;

  const game::Objective& ob = gs_.scenario.Objective1;
  const int type = ob.Type;
  const int lastTurn =
      (type == game::ObjectiveConquerPorts || type == game::ObjectiveSinkClass || type == game::ObjectiveDestroyAll)
          ? ob.Minor
      : (type == game::ObjectiveDefendPorts || type == game::ObjectiveEscort) ? ob.Turns
                                                                              : 0;
  const int hardLimit = lastTurn > 0 ? lastTurn + 2 : 0;
  const int softLimit = o_.maxTurns > 0 ? o_.maxTurns : hardLimit > 0 ? hardLimit : 40;

  // As the game window opens a mission; the state is checked where the window paints it.
  auto shown = [this] {
    check("the mission setup", true);
    player_.newMission();
    fe_.endScreen = false;
  };
  if (o_.beginMission)
    o_.beginMission(gs_, shown);
  else
    mission::begin(gs_, shown);
  if (!r_.ok) return m;
  int turnSeen = -1;
  long phaseSteps = 0;
  while (r_.ok && !endScreen()) {
    if (gs_.GVREME != turnSeen) {
      turnSeen = gs_.GVREME;
      phaseSteps = 0;
      ++r_.turns;
      std::string abort;
      if (hardLimit > 0 && turnSeen > hardLimit) {
        fail("the mission did not end by its last turn " + std::to_string(lastTurn));
        break;
      } else if (turnSeen > softLimit) {
        abort = "turn limit " + std::to_string(softLimit) + " reached";
      }
      if (!abort.empty()) {
        // END MISSION on the headquarters screen.
        m.note = abort;
        submit_(gs_, {.kind = OrderKind::EndMission});
        break;
      }
      if (mission == 1 && o_.saveAtTurn == turnSeen) saveGame();
      player_.newTurn();
      // The briefing's PURCHASE before the first turn, the headquarters' later.
      if (player_.buyUnits()) check("buying units");
      if (player_.deployPlanes()) {
        check("placing planes");
        // A placed plane that is the selected unit is clicked again to show its range.
        const int n = gs_.GMARKobj;
        if (GameState::isUnitNumber(n) && game::isPlane(gs_.unit(n).TIP) && !gs_.unit(n).ACTED)
          submit_(gs_, {.kind = OrderKind::Select, .unit = n});
      }
    }
    if (++phaseSteps > 4L * (gs_.BrBROD + 2) + 20) {
      fail("the player phase of turn " + std::to_string(turnSeen) + " does not end");
      break;
    }
    const int n = gs_.GMARKobj;
    if (!GameState::isUnitNumber(n) || !game::IsPlayerUnit(n) || n >= game::kPlayerBase + 90 || !gs_.unit(n).ALIVE ||
        gs_.unit(n).ACTED) {
      submit_(gs_, {.kind = OrderKind::NextUnit});
      if (gs_.GMARKobj == n && gs_.GVREME == turnSeen && !endScreen()) {
        fail("the turn cycle chooses no unit in turn " + std::to_string(turnSeen));
        break;
      }
      continue;
    }
    if (o_.onProgress) o_.onProgress(record_, gs_.GVREME);
    showReplay();
    player_.act(n);
    answerFirePhase(gs_, submit_);
    ++r_.actions;
    check("player unit " + std::to_string(n));
  }
  if (!r_.ok) return m;
  if (lastTurnEmitted_ != gs_.GVREME) emitTurn();
  missionEnded(m, gs_);
  enterHallOfFame(m);
  return m;
}

void Game::run() {
  Installed installed(gs_, opponent_);
  record_ = o_.record;
  const Outcome started =
      o_.savedGame.empty() ? newMission(gs_, {o_.record, o_.difficulty, o_.seed, 0}) : loadBytes(gs_, o_.savedGame);
  if (!started.ok) {
    fail((o_.savedGame.empty() ? "data: " : "") + started.problem);
    return;
  }
  if (!o_.savedGame.empty()) {
    gs_.rng.seed(o_.seed);
    record_ = gs_.BR_SCEN;
  }
  if (!o_.replayOut.empty() || o_.keepReplay) {
    const int difficulty = o_.savedGame.empty() ? o_.difficulty : gs_.DifficultyLevel;
    recorder_ = std::make_unique<Recorder>(ReplayStart{
        record_, difficulty, o_.seed, game::latin1ToUtf8(game::ScenarioTitle(gs_, record_)), 0, o_.savedGame});
    recorder_->notePack(gs_);
    gs_.orderSink = recorder_.get();
  }
  r_.campaign = gs_.TIP_IGRE == game::Campaign;
  for (int mission = 1; r_.ok; ++mission) {
    AutoplayMission m = playMission(mission);
    if (!r_.ok) return;
    r_.missions.push_back(m);
    if (o_.onMission) o_.onMission(m);
    if (!r_.campaign) return;
    r_.campaignScore = gs_.campaign.CampaignScore;
    if (gs_.campaign.CampaignOver) r_.campaignRank = engine::CampaignRankNumber(gs_);
    if (o_.nextMission) {
      if (mission >= 16 || !o_.nextMission(gs_)) return;
      continue;
    }
    if (end(gs_) != engine::NextScreen::Briefing || gs_.campaign.CampaignOver) return;
    if (mission >= 16) {
      fail("the campaign goes on after 16 missions");
      return;
    }
    // The next mission goes on with the game's generator.
    const Outcome next = setUp(gs_);
    if (!next.ok) {
      fail("data: " + next.problem);
      return;
    }
  }
}

}  // namespace

AutoplayResult Autoplay(GameState& gs, const AutoplayOptions& o) {
  AutoplayResult r;
  game::Frontend* previous = gs.frontend;
  {
    Game game(gs, o, r);
    if (!o.keepFrontend) gs.frontend = &game.frontend();
    try {
      game.run();
    } catch (const game::DataFileError& e) {
      r.ok = false;
      r.failure = std::string("data: ") + e.what();
      r.failedRecord = o.record;
      r.failedTurn = gs.GVREME;
    }
    r.digest = game::StateDigest(gs);
    if (game.recorder_) {
      game.recorder_->finish(gs);
      gs.orderSink = nullptr;
      if (o.onReplay) o.onReplay(game.recorder_->replay());
      if (!o.replayOut.empty() && !writeReplay(o.replayOut, game.recorder_->replay(), &r.replayProblem) &&
          r.replayProblem.empty())
        r.replayProblem = "not written";
    }
    gs.frontend = previous;
  }
  return r;
}

}  // namespace mission
