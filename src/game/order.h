// A player's order as one plain value, and the seam through which every
// applied order can be watched (a replay recorder). engine::apply carries the
// orders out; they are declared here, beside the Frontend, so the game state
// can hold the watcher.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

struct GameState;

// Stored as numbers in replay files: append new kinds at the end.
enum class OrderKind : std::uint8_t {
  Select = 1,          // left click on one of the player's units: `unit` becomes the selected unit
  Deselect,            // left click on any other cell: the selection and the group are dropped
  SelectArea,          // a drag rectangle released: the cells (x, y)..(x2, y2) pick the group
  Move,                // right click: the selected `unit` goes towards (x, y)
  GroupMove,           // right click while a group is picked: the group goes towards (x, y)
  PlacePlane,          // a plane `unit` from the air deployment panel is based at (x, y)
  Fire,                // right click in the fire phase: the selected unit shoots at (x, y)
  Stand,               // STAND: `unit` stays where it is, scans and may fire
  Repair,              // REPAIR for the selected `unit`
  NextUnit,            // the turn cycle chooses the next unit to act
  EndAirDeployment,    // the last plane was placed: the deployment panel closes
  EndMission,          // END MISSION from the headquarters
  BeginAirDeployment,  // the deployment panel opens on the planes still off the map
  // A side played without clicks (the computer opponent): its `unit` that has
  // not acted this phase acts once. A ship or submarine goes towards (x, y) as
  // far as speed and terrain allow (port artillery and a holding unit stay),
  // then scans, fires and takes a port; a plane strikes around (x, y).
  Act,
  EndTurn,         // END TURN (and E): STAND for every unit still to act, in the order the rules choose them
  HoldFire,        // the unit waiting for its target fires no more (a headless player with no target to give)
  Purchase,        // PURCHASE (x 1) or REMOVE (x 0) of one unit of class `unit` on the purchase screen's list
  FinishPurchase,  // FINISH on the purchase screen: the listed units are created and the list empties
  // One more of the player's units joins the picked group (the first drops the
  // single selection), as a drag picks it: the window's group keys and its
  // strategic-view drag, and a kept group picked again at a new turn.
  AddToGroup,
  // The report or message box the rules stopped at was closed (mission::Runner
  // takes it; the rules themselves refuse it). It decides nothing, so it is
  // never stored: replays and peers do without it.
  Acknowledge,
};
// The last kind stored in replays, for their readers.
inline constexpr OrderKind kLastOrderKind = OrderKind::AddToGroup;

// The sides: 1 the player's (units from 60001), 2 the computer's (from 60201).
constexpr std::uint8_t kSide1 = 1;
constexpr std::uint8_t kSide2 = 2;

struct Order {
  OrderKind kind = OrderKind::Stand;
  int unit = 0;        // the unit it is for (Select, Move, PlacePlane, Stand, Repair, Act), else 0
  int x = 0, y = 0;    // the target cell
  int x2 = 0, y2 = 0;  // SelectArea: the other corner of the rectangle
  // Whose order it is. Act is side 2's; a person playing side 2 also gives
  // Fire, HoldFire, Repair and EndTurn of side 2; every other kind is side 1's.
  std::uint8_t side = kSide1;
  bool operator==(const Order&) const = default;
};

// Why an order was refused. Only NoAirBase shows the player anything (the
// turn report's message 54); the rest are clicks the game ignores.
enum class Refusal : std::uint8_t {
  None = 0,
  WrongMode,     // not in this order mode (movement orders, a unit waiting to fire, a group picked)
  OffMap,        // the cell lies outside the map
  NoUnit,        // not one of the player's units able to take the order now
  NotSelected,   // the unit is not the selected unit
  NotReachable,  // the cell is not shaded as reachable, or a visible unit stands there
  NoTarget,      // no visible computer unit on the cell, or it cannot be fired at
  NoAirBase,     // the air-base test failed
  NoGroup,       // no group is picked
  NotAvailable,  // the command is not available for the unit (REPAIR)
  WrongSide,     // the order, or the unit it names, belongs to the other side
  NotBought,     // the purchase rules refuse it (engine::PurchaseCheck says which notice)
};

// Watches every order apply accepts, in the order they were given: it is
// told before the order is carried out. A move (STAND, a group move, END
// TURN) whose unit finds contacts stops in its fire phase and returns; the
// Fire orders that resume it come after it.
class OrderSink {
 public:
  virtual ~OrderSink() = default;
  virtual void applied(const GameState& gs, const Order& order) = 0;
  // An order the rules refused (nothing changed).
  virtual void refused(const GameState& /*gs*/, const Order& /*order*/, Refusal /*why*/) {}
  // A player turn began: the counter moved on and the first unit is selected;
  // the turn's report comes next.
  virtual void playerTurnStarted(const GameState& /*gs*/) {}
  // A sink in front of another that it passes everything on to (a network
  // link before the replay recorder), or nullptr.
  virtual OrderSink* passesTo() const { return nullptr; }
};

}  // namespace game
