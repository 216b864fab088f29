// A small sea built by hand for the unit action tests: units are put on cells
// directly, the screen is a ScriptedFrontend, and the invariant checker runs
// after every action.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/movement.h"
#include "engine/scripted_frontend.h"
#include "engine/unit_action.h"
#include "game/game_state.h"
#include "setup/unit_creation.h"
#include "game/invariants.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace testing_world {

// The unit numbers the tests use most: the player's first three, the computer's first two.
constexpr int P1 = 60001, P2 = 60002, P3 = 60003, E1 = 60201, E2 = 60202;

struct World {
  game::GameState gs;
  engine::ScriptedFrontend fe{gs};

  explicit World(int w = 20, int h = 20) {
    game::FillCatalogue();
    gs.frontend = &fe;
    gs.MapW = w;
    gs.MapH = h;
    gs.GVREME = 1;
    gs.G_MOD_IGRE = 1;
    gs.DifficultyLevel = game::CAPTAIN;
  }
  ~World() { gs.frontend = &game::nullFrontend(); }

  // Puts a unit of class cls with bow at (x, y); a two-cell ship gets its
  // second cell behind the bow and its hull halves when diagonal.
  int put(int n, int cls, int x, int y, int heading = 0) {
    const game::UnitClass& c = game::ClassOf(cls);
    game::UnitRecord& u = gs.unit(n);
    u = setup::unitFromClass(n, cls);
    u.VID = engine::isPlayerSide(n) ? 1 : 0;
    u.HEADING = static_cast<std::uint8_t>(heading);
    u.IME.set(" " + std::string(c.ClassCode.str()) + std::to_string(n % 1000) + " ");
    stand(n, x, y);
    if (n < 60200) {
      if (n - game::kPlayerBase > gs.BrBROD) gs.BrBROD = static_cast<std::uint8_t>(n - game::kPlayerBase);
    } else if (n - game::kComputerBase > gs.Br_PC_BROD) {
      gs.Br_PC_BROD = static_cast<std::uint8_t>(n - game::kComputerBase);
    }
    if (game::isTwoCell(cls)) {
      const int s = n + game::kSecondCellOffset;
      game::UnitRecord& st = gs.unit(s);
      st = game::UnitRecord{};
      st.TIP = u.TIP;
      st.ALIVE = 1;
      st.VID = u.VID;
      st.HEADING = u.HEADING;
      st.BMP = static_cast<std::uint16_t>(u.BMP + 1);
      stand(s, x - game::headingDx(heading), y - game::headingDy(heading));
      if (engine::isDiagonal(heading)) engine::PlaceHullHalves(gs, n);
    }
    return n;
  }

  void stand(int n, int x, int y) {
    game::UnitRecord& u = gs.unit(n);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.POZADINA = gs.cell(x, y);
    gs.cell(x, y) = static_cast<std::uint16_t>(n);
  }

  void land(int x, int y) { gs.cell(x, y) = game::kPlainLand; }

  // Orders unit n to (x, y) and runs its whole action, its fire phase
  // answered by the scripted frontend's clicks.
  void act(int n, int x, int y) {
    gs.unit(n).X2 = static_cast<std::uint8_t>(x);
    gs.unit(n).Y2 = static_cast<std::uint8_t>(y);
    if (engine::isPlayerSide(n)) gs.GMARKobj = static_cast<std::uint16_t>(n);
    engine::UnitAction(gs, n);
    fe.answerFire();
    EXPECT_THAT(game::checkInvariants(gs), testing::IsEmpty()) << "after the action of " << n;
  }

  std::uint16_t terrain(int x, int y) { return engine::terrainSlot(gs, x, y); }
  int at(int x, int y) const { return gs.cell(x, y); }
};

}  // namespace testing_world
