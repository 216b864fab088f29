// A game state on the synthetic data folder, with the strips loaded from it.
#pragma once
#include <QTemporaryDir>
#include <memory>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "synthetic_data.h"
#include "ui/app/picture_strips.h"

namespace testdata {

struct SyntheticWorld {
  SyntheticWorld() {
    writeSyntheticData(dir.path().toStdString());
    game::FillCatalogue();
    gs = std::make_unique<game::GameState>();
    gs->paths.setRoot(dir.path().toStdString());
    game::ResetMission(*gs);
    game::ResetGame(*gs);
    gs->MapW = gs->MapH = 40;
    gs->PlayerNation = 2;
    gs->EnemyNation = 4;
    strips.LoadStrips(gs->paths);
    strips.LoadRegionTextures(gs->paths, 1);
  }
  // Puts unit n of class cls on (x, y) over the terrain there, visible.
  game::UnitRecord& place(int n, int cls, int x, int y, int heading = 0) {
    game::UnitRecord& u = gs->unit(n);
    u.TIP = static_cast<std::uint8_t>(cls);
    u.BMP = game::ClassOf(cls).Picture;
    u.OKLOP = game::ClassOf(cls).Armor;
    u.SPEED = game::ClassOf(cls).Speed;
    u.RANGE = game::ClassOf(cls).Range;
    u.PALJBA = game::ClassOf(cls).Fire;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.HEADING = static_cast<std::uint8_t>(heading);
    u.VID = 1;
    u.ALIVE = 1;
    u.POZADINA = gs->cell(x, y);
    gs->cell(x, y) = static_cast<std::uint16_t>(n);
    return u;
  }
  QTemporaryDir dir;
  std::unique_ptr<game::GameState> gs;
  ui::PictureStrips strips;
};

}  // namespace testdata
