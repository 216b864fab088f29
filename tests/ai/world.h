// Hand-made game states for the opponent's tests: a tiny map written as map
// file text, units put straight onto cells, and a stand-in unit action.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "setup/unit_creation.h"
#include "game/invariants.h"
#include "game/map_file.h"
#include "game/order.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace aitest {

struct TinyMap {
  int width = 30;
  int height = 30;
  std::vector<std::string> items;  // "flag code column row"
  std::vector<std::string> zones;  // "number size x0 y0 l1 l2 l3 l4 l5 key port", ascending
  TinyMap& land(int x, int y) {
    items.push_back("1 8 " + std::to_string(x) + " " + std::to_string(y));
    return *this;
  }
  // A row of land from x0 to x1 (two line end points).
  TinyMap& landRow(int y, int x0, int x1) {
    items.push_back("1 60 " + std::to_string(x0) + " " + std::to_string(y));
    items.push_back("1 60 " + std::to_string(x1) + " " + std::to_string(y));
    return *this;
  }
  TinyMap& landColumn(int x, int y0, int y1) {
    items.push_back("1 60 " + std::to_string(x) + " " + std::to_string(y0));
    items.push_back("1 60 " + std::to_string(x) + " " + std::to_string(y1));
    return *this;
  }
  // code 1 player major port, 2 computer major port, 3 player port, 4 computer port
  TinyMap& port(int code, int x, int y) {
    items.push_back("1 " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y));
    return *this;
  }
  TinyMap& zone(const std::string& line) {
    zones.push_back(line);
    return *this;
  }
  std::string text() const {
    std::string t = std::to_string(width) + " " + std::to_string(height) + "\n";
    for (const auto& i : items) t += i + " item\n";
    t += "0 0 0 0\n0\n0\n0\n";
    for (const auto& z : zones) t += z + "\n";
    t += "0 0 0 0 0 0 0 0 0 0 0\n";
    return t;
  }
};

struct World {
  std::unique_ptr<game::GameState> state = std::make_unique<game::GameState>();
  game::GameState& gs = *state;

  explicit World(const TinyMap& map, int objectiveType = 0) {
    game::FillCatalogue();
    game::ResetMission(gs);
    gs.PlayerNation = game::UnitedStates;
    gs.EnemyNation = game::Germany;
    gs.scenario.Objective1.Type = static_cast<std::uint8_t>(objectiveType);
    gs.MapW = map.width;
    gs.MapH = map.height;
    game::PrepareMapLayers(gs);
    auto load = game::LoadMapText(gs, map.text());
    if (!load.ok) throw std::runtime_error(load.problem);
  }

  // Puts unit n of class cls on (x, y); a two-cell ship's stern goes behind it
  // by its heading. Computer units join group g.
  int put(int n, int cls, int x, int y, int heading = 0, int g = 0) {
    game::UnitRecord& u = gs.unit(n);
    u = setup::unitFromClass(n, cls);
    u.HEADING = static_cast<std::uint8_t>(heading);
    u.GRUPA = static_cast<std::uint8_t>(g);
    place(n, x, y);
    if (game::isTwoCell(cls)) {
      game::UnitRecord& s = gs.unit(n + 100);
      s = u;
      s.GRUPA = 0;
      place(n + 100, x - game::headingDx(heading), y - game::headingDy(heading));
    }
    if (n > game::kComputerBase && n <= 60300 && n - game::kComputerBase > gs.Br_PC_BROD)
      gs.Br_PC_BROD = static_cast<std::uint8_t>(n - game::kComputerBase);
    if (n <= 60089 && n - game::kPlayerBase > gs.BrBROD) gs.BrBROD = static_cast<std::uint8_t>(n - game::kPlayerBase);
    return n;
  }
  void place(int n, int x, int y) {
    game::UnitRecord& u = gs.unit(n);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.POZADINA = gs.cell(x, y);
    gs.cell(x, y) = static_cast<std::uint16_t>(n);
  }
  // Moves a one-cell unit to (x, y).
  void moveTo(int n, int x, int y) {
    game::UnitRecord& u = gs.unit(n);
    gs.cell(u.X, u.Y) = u.POZADINA;
    place(n, x, y);
  }
  // Group g gets the ships in slot order.
  void group(int g, std::vector<int> ships, int zone) {
    game::Group& grp = gs.groups[static_cast<std::size_t>(g)];
    grp.BrBRODOVA_U_GR = static_cast<std::uint8_t>(ships.size());
    for (std::size_t i = 0; i < ships.size(); ++i) {
      grp.BRODOVI[i] = static_cast<std::uint16_t>(ships[i]);
      gs.unit(ships[i]).GRUPA = static_cast<std::uint8_t>(g);
      gs.unit(ships[i]).ZONA = static_cast<std::uint8_t>(zone);
    }
    grp.ZONA_GRUPE = static_cast<std::uint8_t>(zone);
    if (g > gs.BrGRUPA) gs.BrGRUPA = static_cast<std::uint8_t>(g);
  }
  game::Zone& zone(int z) { return gs.zones[static_cast<std::size_t>(z)]; }
  game::Group& grp(int g) { return gs.groups[static_cast<std::size_t>(g)]; }
  game::UnitRecord& unit(int n) { return gs.unit(n); }
  std::vector<std::string> problems() const { return game::checkInvariants(gs); }
};

// The rules for tests: the opponent's order is recorded, a one-cell unit
// jumps to its destination when that cell is free sea; a computer air unit
// records its strike cell.
struct StandInAction {
  std::vector<int> acted;
  std::vector<game::Order> orders;
  std::vector<std::pair<int, int>> strikes;
  void operator()(game::GameState& gs, const game::Order& order) {
    orders.push_back(order);
    const int n = order.unit;
    acted.push_back(n);
    game::UnitRecord& u = gs.unit(n);
    u.ACTED = 1;
    if (game::isPlane(u.TIP) && n > game::kComputerBase) {
      u.X3 = static_cast<std::uint8_t>(order.x);
      u.Y3 = static_cast<std::uint8_t>(order.y);
      strikes.emplace_back(u.X3, u.Y3);
      return;
    }
    u.X2 = static_cast<std::uint8_t>(order.x);
    u.Y2 = static_cast<std::uint8_t>(order.y);
    const int x = u.X2, y = u.Y2;
    if (x != 0 && y != 0 && !game::isTwoCell(u.TIP) && u.STANJE != game::Hold && gs.onMap(x, y) &&
        gs.cell(x, y) < 60000 && !game::isLandCode(gs.cell(x, y))) {
      gs.cell(u.X, u.Y) = u.POZADINA;
      u.X = static_cast<std::uint8_t>(x);
      u.Y = static_cast<std::uint8_t>(y);
      u.POZADINA = gs.cell(x, y);
      gs.cell(x, y) = static_cast<std::uint16_t>(n);
    }
    u.X2 = u.Y2 = 0;
  }
};

}  // namespace aitest
