#include "engine/combat.h"

#include <algorithm>

#include "engine/awards.h"
#include "engine/movement.h"
#include "engine/radar.h"
#include "engine/turn_cycle.h"
#include "engine/view.h"
#include "engine/visibility.h"
#include "game/game_state.h"
#include "game/terrain.h"
#include "game/unit_class.h"

namespace engine {

using game::GameState;

namespace {
// X = 0 marks a unit that is no longer on the map.
bool contactExists(const GameState& gs, int c) {
  const game::UnitRecord& u = gs.unit(c);
  return u.TIP != 0 && u.X != 0;
}

bool onMajorPort(const GameState& gs, int n) {
  const game::UnitRecord& u = gs.unit(n);
  if (u.X == 0) return false;
  const int p = game::DecodeCell(gs, u.X, u.Y).portSymbol;
  return p == 1 || p == 2;
}

// The player's unit shows its contacts and waits for its target (order mode
// 2, the HQ disabled); Fire orders resume it, one shot each.
void playerFirePhase(GameState& gs, int /*n*/) {
  const game::ContactList& list = gs.AODSTREL;
  for (int i = 1; i <= list.count; ++i) RevealContact(gs, list.units[static_cast<std::size_t>(i)]);
  AwaitFireTarget(gs);
}

// Destroy empties slots in the middle of the list, so both loops scan every slot instead of
// stopping at count. The whole list is searched for c before a free slot is taken, which prevents
// duplicates; a full list drops the newcomer.
void addToHuntList(GameState& gs, int c) {
  game::HuntList& h = gs.AGONIC;
  for (int i = 1; i <= game::kHuntSlots; ++i)
    if (h.units[static_cast<std::size_t>(i)] == c) return;
  for (int i = 1; i <= game::kHuntSlots; ++i)
    if (h.units[static_cast<std::size_t>(i)] == 0) {
      h.units[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(c);
      ++h.count;
      return;
    }
}

// ENHANCED: before a shooter the player sees fires at a unit, the view goes
// to it, with its target when both fit in the view; otherwise it is framed
// where it stands and the shot takes the view on to the target. An unseen
// shooter is never shown.
void showEnemyShooter(GameState& gs, int s, int t) {
  const game::UnitRecord& shooter = gs.unit(s);
  if (!gs.fe().enhanced() || gs.MissionOver || shooter.VID != 1 || shooter.X == 0) return;
  t = shipOf(t);
  const game::UnitRecord& target = gs.unit(t);
  int left = std::min<int>(shooter.X, target.X), right = std::max<int>(shooter.X, target.X);
  int top = std::min<int>(shooter.Y, target.Y), bottom = std::max<int>(shooter.Y, target.Y);
  if (game::isTwoCell(target.TIP)) {
    const game::UnitRecord& stern = gs.unit(t + game::kSecondCellOffset);
    left = std::min<int>(left, stern.X), right = std::max<int>(right, stern.X);
    top = std::min<int>(top, stern.Y), bottom = std::max<int>(bottom, stern.Y);
  }
  if (showCellsInView(gs, left, top, right, bottom)) return;
  CentreViewOnUnit(gs, s);
  gs.fe().showShooter(s);
}

void enemyFirePhase(GameState& gs, int n) {
  const std::vector<int> order = enemyTargetOrder(gs);
  bool outOfFire = false;
  for (int c : order) {
    bool first = true;
    while (gs.unit(c).ALIVE && gs.unit(c).X != 0) {
      if (gs.unit(n).PALJBA == 0) {
        outOfFire = true;
        break;
      }
      if (first) showEnemyShooter(gs, n, c);
      Shot(gs, n, c);
      if (first) ReportAttack(gs, c, n);
      first = false;
    }
    if (outOfFire) break;
  }
  for (int c : order)
    if (gs.unit(c).X != 0) addToHuntList(gs, c);
}
}  // namespace

void AwaitFireTarget(GameState& gs) {
  gs.G_MOD_IGRE = game::AwaitingFireTarget;
  gs.fe().setHQEnabled(false);
  if (!gs.fe().enhanced()) return;
  // ENHANCED: with no contact in the view, the view moves to the first one,
  // so the player sees what to aim at.
  const game::ContactList& list = gs.AODSTREL;
  const game::ViewState& v = gs.view;
  int first = 0;
  for (int i = 1; i <= list.count; ++i) {
    const int c = list.units[static_cast<std::size_t>(i)];
    if (!contactExists(gs, c)) continue;
    const game::UnitRecord& u = gs.unit(c);
    if (u.X > v.ViewOriginX && u.X <= v.ViewOriginX + v.ViewCells && u.Y > v.ViewOriginY &&
        u.Y <= v.ViewOriginY + v.ViewCells)
      return;
    if (first == 0) first = c;
  }
  if (first != 0) scrollViewToInclude(gs, gs.unit(first).X, gs.unit(first).Y);
}

void ReportUnusedShots(GameState& gs, int n) {
  if (!gs.fe().enhanced() || !GameState::isUnitNumber(n) || gs.unit(n).PALJBA == 0) return;
  const int left = gs.unit(n).PALJBA;
  gs.fe().insertMessage(unitLine(gs, n) + ": " + std::to_string(left) + (left == 1 ? " shot" : " shots") +
                        " left, no target");
}

bool FireGoesOn(const GameState& gs, int n) {
  if (gs.unit(n).PALJBA == 0) return false;
  const game::ContactList& list = gs.AODSTREL;
  for (int i = 1; i <= list.count; ++i)
    if (contactExists(gs, list.units[static_cast<std::size_t>(i)])) return true;
  return false;
}

// Picks the best remaining contact again and again: the highest class first, the earlier one on a
// tie. Classes 30, 63 and 50 come out as 63, 50, 30. A contact of an objective's class, when an
// objective names a port, or one on a major port counts as 200 and goes ahead of them; among
// several such contacts the last in the list is taken first.
std::vector<int> enemyTargetOrder(const GameState& gs) {
  const game::ContactList& list = gs.AODSTREL;
  std::vector<int> left(list.units.begin() + 1, list.units.begin() + 1 + list.count);
  std::vector<int> order;
  const game::Objective& o1 = gs.scenario.Objective1;
  const game::Objective& o2 = gs.scenario.Objective2;
  const bool escort = o1.Port != 0 || o2.Port != 0;
  const bool ports = gs.portCount() > 0;
  while (!left.empty()) {
    int best = 0;
    std::size_t pick = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const int c = left[i];
      const int cls = gs.unit(c).TIP;
      if (cls > best) best = cls, pick = i;
      if (escort && (cls == o1.Class || cls == o2.Class)) best = 200, pick = i;
      if (ports && (onMajorPort(gs, c) || (game::isTwoCell(cls) && onMajorPort(gs, c + game::kSecondCellOffset))))
        best = 200, pick = i;
    }
    order.push_back(left[pick]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return order;
}

void FirePhase(GameState& gs, int n) {
  if (isEnemySide(n) && gs.side2Aims) {
    // A person aims side 2's shots: its contacts are in its own view already.
    gs.action.lastTarget = 0;
    AwaitFireTarget(gs);
  } else if (isEnemySide(n))
    enemyFirePhase(gs, n);
  else
    playerFirePhase(gs, n);
}

bool Side2CanFireAt(const GameState& gs, int s, int v) {
  if (!(v > game::kPlayerBase && v < game::kComputerBase) || gs.unit(s).PALJBA == 0) return false;
  const game::ContactList& list = gs.AODSTREL;
  const int t = shipOf(v);
  for (int i = 1; i <= list.count; ++i) {
    const int c = list.units[static_cast<std::size_t>(i)];
    if ((c == t || c == v) && contactExists(gs, c)) return CanFire(gs, s, v);
  }
  return false;
}

void Side2Shot(GameState& gs, int s, int v) {
  const int t = shipOf(v);
  Shot(gs, s, v);
  if (gs.action.lastTarget != t) ReportAttack(gs, t, s);
  gs.action.lastTarget = t;
}

void EndSide2FirePhase(GameState& gs) {
  const game::ContactList& list = gs.AODSTREL;
  for (int i = 1; i <= list.count; ++i) {
    const int c = list.units[static_cast<std::size_t>(i)];
    if (gs.unit(c).X != 0) addToHuntList(gs, c);
  }
  gs.action.lastTarget = 0;
}

// Both numbers are checked before any record is read. The shooter must be able to detect the
// target's class and also have the target's cell in its firing pattern.
bool CanFire(const GameState& gs, int s, int t) {
  if (!GameState::isUnitNumber(s) || !GameState::isUnitNumber(t)) return false;
  const game::UnitRecord& shooter = gs.unit(s);
  const game::UnitRecord& target = gs.unit(t);
  if (!canDetect(shooter.TIP, target.TIP)) return false;
  return inPattern(gs, s, shooter.X, shooter.Y, target.X, target.Y);
}

int pauseAfterShot(int cls, bool destroyed) {
  if (destroyed) return 1560;
  if (game::isSubmarine(cls)) return 1080;
  if (game::isLightEscort(cls)) return 322;
  if (game::isDestroyer(cls)) return 466;
  if (game::isCruiser(cls)) return 416;
  if (game::isBattleship(cls)) return 484;
  if (cls >= 70 && cls <= 89) return 1000;
  if (game::isPortArtillery(cls)) return 420;
  return 0;
}

void Shot(GameState& gs, int s, int t) {
  t = shipOf(t);
  game::UnitRecord& target = gs.unit(t);
  game::UnitRecord& shooter = gs.unit(s);
  const bool twoCell = game::isTwoCell(target.TIP);
  // ENHANCED keeps the view still while shooter and target are both in it,
  // so the next click of the same fire phase finds the target where it was.
  const auto inView = [&gs](const game::UnitRecord& u) {
    const game::ViewState& v = gs.view;
    return u.X > v.ViewOriginX && u.X <= v.ViewOriginX + v.ViewCells && u.Y > v.ViewOriginY &&
           u.Y <= v.ViewOriginY + v.ViewCells;
  };
  const bool stayPut = gs.fe().enhanced() && inView(shooter) && inView(target) &&
                       (!twoCell || inView(gs.unit(t + game::kSecondCellOffset)));
  if (!stayPut) CentreViewOnUnit(gs, t);

  if (target.OKLOP > 0) --target.OKLOP;
  const bool kill = target.OKLOP == 0;
  gs.fe().hit(t, target.X, target.Y, s);
  gs.fe().playSound(kill ? 250 : 100 + shooter.TIP);

  const int firstFrame = kill ? 4 : 0;
  const game::UnitRecord& stern = gs.unit(t + game::kSecondCellOffset);
  for (int f = firstFrame; f < firstFrame + 5; ++f) {
    gs.fe().drawExplosionFrame(target.X, target.Y, f);
    if (twoCell) gs.fe().drawExplosionFrame(stern.X, stern.Y, f);
    Wait(gs, 60);
  }
  redrawCell(gs, target.X, target.Y);
  if (twoCell) redrawCell(gs, stern.X, stern.Y);

  if (shooter.PALJBA > 0) --shooter.PALJBA;
  target.AICOUNT = 100;

  const int cls = shooter.TIP;
  int air = target.HITBY / 100, gun = (target.HITBY / 10) % 10, torpedo = target.HITBY % 10;
  if (cls >= 70 && cls <= 89) air = 1;
  if (cls >= 20 && cls <= 69) gun = 2;
  if (game::isSubmarine(cls)) torpedo = 3;
  target.HITBY = static_cast<std::uint8_t>(air * 100 + gun * 10 + torpedo);
  if (isPlayerSide(t) && game::isPortArtillery(cls)) target.HITBYPORT = 4;

  // ENHANCED reports the player's own hits with the lines an enemy's give.
  if (gs.fe().enhanced() && isPlayerSide(s) && !isPlayerSide(t) && !kill) ReportAttack(gs, t, s);
  if (kill) Destroy(gs, t);

  if (isPlayerSide(s)) {
    if (gs.G_MOD_GRUPNI == game::NoGroupPicked) {
      gs.fe().refreshValueRow(s, 1);
      if (!kill) gs.fe().refreshValueRow(t, 2);
    } else {
      gs.fe().showUnitData(s, true);
      if (!kill) gs.fe().showUnitData(t, true);
    }
  }
  if (isPlayerSide(t)) Wait(gs, pauseAfterShot(cls, kill));
}

void Destroy(GameState& gs, int t) {
  game::UnitRecord& u = gs.unit(t);
  const int cls = u.TIP;
  const bool player = isPlayerSide(t);
  gs.fe().unitDestroyed(t, u.X, u.Y);
  Award(gs, player ? kAwardLoss : kAwardKill, cls);
  // The player's losses are told; ENHANCED tells what the player sank too,
  // and says "destroyed" for port artillery as for planes.
  const bool enhanced = gs.fe().enhanced();
  if (player || enhanced) {
    const bool destroyed = game::isPlane(cls) || (enhanced && game::isPortArtillery(cls));
    gs.fe().insertMessage(unitLine(gs, t) + "     " + (destroyed ? "destroyed" : "sank") + " at " +
                          std::to_string(u.X) + "-" + std::to_string(u.Y));
  }
  gs.fe().showUnitData(t, false);
  const bool twoCell = game::isTwoCell(cls);
  if (twoCell && isDiagonal(u.HEADING)) RemoveHullHalves(gs, t);

  if (player) {
    game::HuntList& h = gs.AGONIC;
    for (int i = 1; i <= game::kHuntSlots; ++i)
      if (h.units[static_cast<std::size_t>(i)] == t) {
        h.units[static_cast<std::size_t>(i)] = 0;
        if (h.count > 0) --h.count;
      }
  }

  const auto [x, y] = removeFromMap(gs, t);

  if (!player && !game::isPortArtillery(cls) && u.GRUPA >= 1 && u.GRUPA <= game::kGroupCount) {
    game::Group& g = gs.groups[u.GRUPA];
    if (g.BrBRODOVA_U_GR > 0 && --g.BrBRODOVA_U_GR == 0) {
      g.SEKTOR_GRUPE = 0;
      g.ZONA_GRUPE = 0;
      g.TIP_SEKTORA_GRUPE = 'H';
      g.BRODOVI.fill(0);
      g.T = 0;
      g.T_U_ZONI = 0;
    }
  }
  gs.fe().paintMinimapCell(x, y, 0, 0);

  if (twoCell) {
    const auto [sx, sy] = removeFromMap(gs, t + game::kSecondCellOffset);
    gs.fe().paintMinimapCell(sx, sy, 0, 0);
  }

  if (!game::isPortArtillery(cls) && gs.Losses.count < game::kMaxLosses) {
    const std::uint8_t k = ++gs.Losses.count;
    gs.Losses.entries[k] = {static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(player ? 1 : 2)};
  }
  if (player) gs.fe().repaintUnitsToActStrip();
}

void ReportAttack(GameState& gs, int t, int s) {
  const game::UnitRecord& u = gs.unit(t);
  const int cls = gs.unit(s).TIP;
  std::string word;
  if (game::isSubmarine(cls) && u.HITBY % 10 != 0) word = " torpedo ";
  if (cls >= 20 && cls <= 69 && (u.HITBY / 10) % 10 != 0) word = " artillery ";
  if (cls >= 70 && cls <= 89 && u.HITBY / 100 != 0) word = " air ";
  if (game::isPortArtillery(cls) && u.HITBYPORT != 0) word = " port artillery ";
  // ENHANCED names an enemy shooter in sight and frames it (an unseen one stays unseen).
  const game::UnitRecord& shooter = gs.unit(s);
  if (gs.fe().enhanced() && isEnemySide(s) && shooter.VID == 1 && shooter.X != 0) {
    gs.fe().insertMessage("          hit by " + unitLine(gs, s) + " from " + std::to_string(shooter.X) + "-" +
                          std::to_string(shooter.Y));
    gs.fe().showShooter(s);
  }
  // The list takes lines at the top: the attack line first puts it second.
  gs.fe().insertMessage("          -under" + word + "attack");
  gs.fe().insertMessage(unitLine(gs, t));
}

}  // namespace engine
