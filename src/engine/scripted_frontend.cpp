#include "engine/scripted_frontend.h"

#include "engine/combat.h"
#include "engine/orders.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace engine {

std::vector<ScriptedFrontend::Call> ScriptedFrontend::named(const std::string& name) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}

int ScriptedFrontend::count(const std::string& name) const {
  int n = 0;
  for (const Call& c : calls) n += c.name == name;
  return n;
}

void ScriptedFrontend::insertMessage(const std::string& line) {
  record("insertMessage", {}, line);
  messages.insert(messages.begin(), line);
}

void ScriptedFrontend::clearMessages() {
  record("clearMessages", {});
  messages.clear();
}

bool ScriptedFrontend::fireAt(int x, int y) { return apply(gs_, {.kind = OrderKind::Fire, .x = x, .y = y}).accepted(); }

void ScriptedFrontend::answerFire() {
  while (awaitingFire(gs_))
    if (!fireOnce()) apply(gs_, {.kind = OrderKind::HoldFire});
}

bool ScriptedFrontend::fireOnce() {
  record("awaitingFire", {gs_.GMARKobj});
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

void ScriptedFrontend::showShooter(int unit) {
  record("showShooter", {unit, gs_.view.ViewOriginX, gs_.view.ViewOriginY});
}

}  // namespace engine
