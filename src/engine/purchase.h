// Buying units with production points, without a window: the 41 rows of the
// purchase list and their classes, the order list with its pictures, buying
// and removing with every refusal in its order, and FINISH creating the
// ordered units. The purchase screen and the scripted player both use it.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "game/purchase_order.h"

namespace game {
struct GameState;
}

namespace engine {

using game::kOrderCells;
using game::kPurchaseRows;
using game::PurchaseOrder;
// Player slots 1..89 are the ones the rest of the game treats as the player's.
constexpr int kPlayerSlots = 89;

inline constexpr const char* kClassLimitMessage = "YOU CANT HAVE MORE UNITS OF THIS TYPE.";
inline constexpr const char* kFleetFullMessage = "YOUR FLEET IS COMPLETE. THERE IS NO PLACE FOR MORE UNITS.";
inline constexpr const char* kMustBuyMessage = "YOU MUST BUY SOMETHING.";

// The class shown in row 1..41; 0 outside.
int RowClass(int row);
// The row that lists a class; 0 when it is not for sale.
int rowOfClass(int cls);

// 14 of a two-cell class, 20 of any other.
int classLimit(int cls);
// The player's alive units of a class among 60001 .. 60000 + BrBROD.
int aliveOfClass(const game::GameState& gs, int cls);
// The player's alive units in slots 1..89.
int alivePlayerSlots(const game::GameState& gs);
// Whether some cell within 3 in both directions of a player port is land without a unit.
bool freeLandNearPlayerPort(const game::GameState& gs);
bool ownsPort(const game::GameState& gs);

// How the screen tells the player a refusal: the turn report window with a
// report code, or a message box.
struct PurchaseNotices {
  std::function<void(int code)> report;
  std::function<void(const std::string& text)> messageBox;
};

enum class PurchaseOutcome {
  Bought,
  Removed,
  NothingToRemove,
  OutOfResources,  // 57
  Restricted,      // 251..254
  NoPort,          // 255
  NoFreeLand,      // 250
  ClassLimit,
  FleetFull
};

// PURCHASE (buy) or REMOVE of one unit of class cls. Refusals change nothing.
PurchaseOutcome Purchase(game::GameState& gs, PurchaseOrder& order, int cls, bool buy, const PurchaseNotices& notices);
// What Purchase would do, changing nothing and telling nothing.
PurchaseOutcome PurchaseCheck(const game::GameState& gs, const PurchaseOrder& order, int cls, bool buy);
// Tells the player a refused purchase of class cls as the screen does: the
// turn report's code or the message box.
void TellPurchaseRefusal(PurchaseOutcome why, const game::GameState& gs, const PurchaseNotices& notices, int cls);
// Whether one of the player's units 60001..60050 is alive: FINISH may leave the screen.
bool AnyUnitToPlay(const game::GameState& gs);

struct FinishResult {
  int created = 0;
  bool planes = false;
  bool anyUnit = false;  // one of 60001..60050 is alive: the screen may close
};
// Creates the ordered units in the first free player slots, row by row, and
// sets BrBROD and BrAVION. `planesOrdered` is called once per plane row.
FinishResult Finish(game::GameState& gs, const PurchaseOrder& order, const std::function<void()>& planesOrdered);

}  // namespace engine
