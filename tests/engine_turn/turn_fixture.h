// A small sea map with hand-placed units and a frontend that writes down what
// the rules showed (each event as a short line), for the turn engine's tests.
#pragma once
#include <string>
#include <vector>

#include "game/frontend.h"
#include "game/game_state.h"
#include "game/unit_class.h"

namespace turn_test {

class RecordingFrontend : public game::Frontend {
 public:
  std::vector<std::string> calls;

  void on(const game::Event& e) override {
    using K = game::EventKind;
    const auto onOff = [&](const char* what) { return std::string(what) + (e.value ? " on" : " off"); };
    switch (e.kind) {
      case K::MessageBox:
        calls.push_back("box " + e.text);
        break;
      case K::CellShown:
        if (e.unit != 0) calls.push_back("drawUnit " + std::to_string(e.unit));
        calls.push_back("put " + std::to_string(e.x) + "," + std::to_string(e.y));
        break;
      case K::ViewRepainted:
        calls.push_back("repaintView");
        break;
      case K::MinimapRepainted:
        calls.push_back("repaintMinimap");
        break;
      case K::ViewFrame:
        calls.push_back("viewFrame");
        break;
      case K::UnitMoved:
        calls.push_back("dot " + std::to_string(e.unit) + " " + std::to_string(e.x) + "," + std::to_string(e.y) + "->" +
                        std::to_string(e.x2) + "," + std::to_string(e.y2));
        break;
      case K::UnitData:
        calls.push_back("panel " + std::to_string(e.unit) + (e.value ? " on" : " off"));
        break;
      case K::UnitsToActStrip:
        calls.push_back("strip");
        break;
      case K::ReadyForOrders:
        calls.push_back(onOff("ready"));
        break;
      case K::EnemyPhaseRunning:
        calls.push_back(onOff("enemyPhase"));
        break;
      case K::ProductionPoints:
        calls.push_back("pp " + e.text);
        break;
      case K::MessageLine:
        messages.insert(messages.begin(), e.text);
        calls.push_back("message " + e.text);
        break;
      case K::MessagesCleared:
        calls.push_back("clearMessages");
        break;
      case K::BannerShown:
        calls.push_back("banner " + e.text + " " + colour(e.background) + " " + colour(e.colour));
        break;
      case K::BannerHidden:
        calls.push_back("hideBanner");
        break;
      case K::BannerRepainted:
        calls.push_back("repaintBanner");
        break;
      case K::RepairEnabled:
        calls.push_back(onOff("repair"));
        break;
      case K::Pause:
        calls.push_back("wait " + std::to_string(e.value));
        break;
      case K::ReportCaption:
        calls.push_back("caption " + e.text);
        break;
      case K::Report:
        calls.push_back("report " + std::to_string(e.value));
        break;
      case K::EndOfMission:
        calls.push_back("endScreen");
        break;
      default:  // what the turn's tests do not look at
        break;
    }
  }

  // The message list as the player sees it, newest line on top.
  std::vector<std::string> messages;

  // Matches the whole recorded line, arguments included; use only() to search by the start of a
  // line.
  bool saw(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }
  int count(const std::string& call) const {
    int n = 0;
    // The comparison yields 0 or 1, which is added to the count.
    for (const auto& c : calls) n += c == call;
    return n;
  }
  // The calls that start with `prefix`, in order.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the very start, so this is a prefix test. An empty
    // prefix returns all the calls.
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  static std::string colour(game::Colour c) {
    switch (c) {
      case game::Colour::Navy:
        return "navy";
      case game::Colour::Yellow:
        return "yellow";
      case game::Colour::Aqua:
        return "aqua";
      case game::Colour::Red:
        return "red";
      case game::Colour::Black:
        return "black";
      default:
        return "other";
    }
  }
};

// A 24 x 24 open-sea mission with the view at the top left.
struct Mission {
  game::GameState gs;
  // gs.frontend points at this member, so a Mission has to stay where it was built.
  RecordingFrontend fe;

  Mission() {
    // place() reads armour, fire, speed and range from the class catalogue, so it has to be filled
    // before the first unit is placed.
    game::FillCatalogue();
    gs.frontend = &fe;
    gs.MapW = gs.MapH = 24;
    gs.view = game::ViewState{};
    gs.G_MOD_IGRE = 1;
    gs.PlayerNation = 1;
    gs.EnemyNation = 4;
  }

  // Puts a unit of class cls on (x, y); two-cell ships get their stern behind
  // the bow by heading.
  int place(int n, int cls, int x, int y, int heading = 0) {
    const game::UnitClass& c = game::ClassOf(cls);
    auto put = [&](int m, int px, int py) {
      game::UnitRecord& u = gs.unit(m);
      // Starting from a blank record drops whatever an earlier unit with this number left behind.
      u = game::UnitRecord{};
      u.ALIVE = 1;
      u.TIP = static_cast<std::uint8_t>(cls);
      u.X = static_cast<std::uint8_t>(px);
      u.Y = static_cast<std::uint8_t>(py);
      u.HEADING = static_cast<std::uint8_t>(heading);
      u.OKLOP = c.Armor;
      u.PALJBA = c.Fire;
      u.SPEED = c.Speed;
      u.RANGE = c.Range;
      u.VID = game::IsPlayerUnit(m) ? 1 : 0;
      u.IME.set("UNIT " + std::to_string(m));
      // The old cell content must be saved before the unit number overwrites it, because kill()
      // writes POZADINA back to the map.
      u.POZADINA = gs.cell(px, py);
      gs.cell(px, py) = static_cast<std::uint16_t>(m);
    };
    put(n, x, y);
    // Heading indexes the two tables and must be 0 to 7 for these ships. The stern is a record of
    // its own, numbered n + 100: bow 60001 at (5, 5) with heading 0 gets stern 60101 at (4, 5).
    if (game::isTwoCell(cls)) {
      static constexpr int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
      static constexpr int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
      put(n + 100, x - dx[heading], y - dy[heading]);
    }
    // Holds the highest number placed, not how many units there are: placing 60003 alone gives 3.
    // kill() does not lower it.
    if (n < 60100 && n - 60000 > gs.BrBROD) gs.BrBROD = static_cast<std::uint8_t>(n - 60000);
    if (n > 60200 && n < 60300 && n - 60200 > gs.Br_PC_BROD) gs.Br_PC_BROD = static_cast<std::uint8_t>(n - 60200);
    return n;
  }

  int addPort(int x, int y, int owner, int kind) {
    // Ports count from 1, so the new one takes the slot after the last and its index is returned
    // for later changes.
    const int k = gs.portCount() + 1;
    game::Port& p = gs.ports[static_cast<std::size_t>(k)];
    p.X = static_cast<std::uint8_t>(x);
    p.Y = static_cast<std::uint8_t>(y);
    // Tests capture a port by changing Owner alone; FirstOwner then still tells who held it at the
    // start.
    p.Owner = p.FirstOwner = static_cast<std::uint8_t>(owner);
    p.Kind = static_cast<std::uint8_t>(kind);
    gs.setPortCount(k);
    // Kind 1 and owner 1 select the cell value: addPort(20, 20, 2, 1) writes 3800. A later change
    // of Owner does not touch the cell.
    gs.cell(x, y) = kind == 1 ? (owner == 1 ? 3700 : 3800) : (owner == 1 ? 3900 : 4000);
    return k;
  }

  void kill(int n) {
    game::UnitRecord& u = gs.unit(n);
    // The cell is restored first because the next lines clear the position it is found by.
    gs.cell(u.X, u.Y) = u.POZADINA;
    u.ALIVE = 0;
    u.X = u.Y = 0;
  }

  void addLoss(int cls, int side) {
    // The count goes up before the write, so with a count of 0 the first loss lands in entries[1].
    gs.Losses.count++;
    gs.Losses.entries[gs.Losses.count] = game::Loss{static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(side)};
  }
};

}  // namespace turn_test
