#include "engine/scripted_frontend.h"

#include "engine/combat.h"
#include "engine/orders.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

std::vector<game::Event> ScriptedFrontend::named(game::EventKind kind) const {
  std::vector<game::Event> out;
  for (const game::Event& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

int ScriptedFrontend::count(game::EventKind kind) const {
  int n = 0;
  for (const game::Event& e : events) n += e.kind == kind;
  return n;
}

void ScriptedFrontend::on(const game::Event& e) {
  events.push_back(e);
  switch (e.kind) {
    case game::EventKind::MessageLine:
      messages.insert(messages.begin(), e.text);
      break;
    case game::EventKind::MessagesCleared:
      messages.clear();
      break;
    case game::EventKind::ShooterShown:
      shooterViews.emplace_back(gs_.view.ViewOriginX, gs_.view.ViewOriginY);
      break;
    default:
      break;
  }
}

bool ScriptedFrontend::fireAt(int x, int y) { return apply(gs_, {.kind = OrderKind::Fire, .x = x, .y = y}).accepted(); }

void ScriptedFrontend::answerFire() {
  while (awaitingFire(gs_))
    if (!fireOnce()) apply(gs_, {.kind = OrderKind::HoldFire});
}

bool ScriptedFrontend::fireOnce() {
  firePrompts.push_back(gs_.GMARKobj);
  while (!fireClicks.empty()) {
    const auto [x, y] = fireClicks.front();
    fireClicks.pop_front();
    if (fireAt(x, y)) return true;
  }
  if (!autoFire) return false;
  const game::ContactList& list = gs_.AODSTREL;
  for (int i = 1; i <= list.count; ++i) {
    const int c = list.units[static_cast<std::size_t>(i)];
    const game::UnitRecord& u = gs_.unit(c);
    if (u.X != 0 && fireAt(u.X, u.Y)) return true;
    if (game::isTwoCell(u.TIP)) {
      const game::UnitRecord& s = gs_.unit(c + game::kSecondCellOffset);
      if (s.X != 0 && fireAt(s.X, s.Y)) return true;
    }
  }
  return false;
}

}  // namespace engine
