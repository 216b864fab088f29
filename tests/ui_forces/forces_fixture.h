// A mission in progress on an open sea of 30 x 30 without data files: the
// player's port at (10, 10), helpers to put units into slots.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "engine/purchase.h"

namespace forces_test {

constexpr std::uint16_t kLand = 37000;  // a land code: family 10

struct Mission {
  Mission() {
    game::FillCatalogue();
    gs = std::make_unique<game::GameState>();
    gs->paths.setRoot("/nonexistent-keelhaven-data");
    game::ResetMission(*gs);
    game::ResetGame(*gs);
    gs->TIP_IGRE = game::SingleMission;
    gs->MapW = gs->MapH = 30;
    gs->PlayerNation = game::UnitedStates;
    gs->EnemyNation = game::Japan;
    gs->GVREME = 3;
    gs->setPortCount(1);
    gs->ports[1] = game::Port{10, 10, game::PlayerSide, game::PlayerSide, 0, 1, 0};
    notices.report = [this](int code) { reports.push_back(code); };
    notices.messageBox = [this](const std::string& text) { messages.push_back(text); };
  }
  // An alive player unit of class cls in slot i, off the map.
  void alive(int slot, int cls) {
    game::UnitRecord& u = gs->unit(game::kPlayerBase + slot);
    u.ALIVE = 1;
    u.TIP = static_cast<std::uint8_t>(cls);
    u.BMP = game::ClassOf(cls).Picture;
    if (slot > gs->BrBROD) gs->BrBROD = static_cast<std::uint8_t>(slot);
  }
  void fill(int firstSlot, int count, int cls) {
    for (int i = 0; i < count; ++i) alive(firstSlot + i, cls);
  }
  engine::PurchaseOutcome buy(int cls) { return engine::Purchase(*gs, order, cls, true, notices); }
  engine::PurchaseOutcome remove(int cls) { return engine::Purchase(*gs, order, cls, false, notices); }
  int ordered(int cls) const { return order.count[static_cast<std::size_t>(engine::rowOfClass(cls))]; }
  int cell(int cls, int k) const {
    return order.pictures[static_cast<std::size_t>(engine::rowOfClass(cls))][static_cast<std::size_t>(k)];
  }

  std::unique_ptr<game::GameState> gs;
  engine::PurchaseOrder order;
  engine::PurchaseNotices notices;
  std::vector<int> reports;
  std::vector<std::string> messages;
};

}  // namespace forces_test
