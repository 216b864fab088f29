#include "game/event.h"

namespace game {

const char* kindName(EventKind kind) {
  switch (kind) {
    case EventKind::CellShown:
      return "CellShown";
    case EventKind::ViewRepainted:
      return "ViewRepainted";
    case EventKind::RangeCircle:
      return "RangeCircle";
    case EventKind::RangeDisplay:
      return "RangeDisplay";
    case EventKind::ShotFrame:
      return "ShotFrame";
    case EventKind::ShooterShown:
      return "ShooterShown";
    case EventKind::Hit:
      return "Hit";
    case EventKind::UnitDestroyed:
      return "UnitDestroyed";
    case EventKind::ContactRevealed:
      return "ContactRevealed";
    case EventKind::MinimapRepainted:
      return "MinimapRepainted";
    case EventKind::MinimapCell:
      return "MinimapCell";
    case EventKind::UnitMoved:
      return "UnitMoved";
    case EventKind::ViewFrame:
      return "ViewFrame";
    case EventKind::UnitData:
      return "UnitData";
    case EventKind::ValueRow:
      return "ValueRow";
    case EventKind::GroupList:
      return "GroupList";
    case EventKind::GroupOrder:
      return "GroupOrder";
    case EventKind::UnitsToActStrip:
      return "UnitsToActStrip";
    case EventKind::HoveredUnitCleared:
      return "HoveredUnitCleared";
    case EventKind::ReadyForOrders:
      return "ReadyForOrders";
    case EventKind::EnemyPhaseRunning:
      return "EnemyPhaseRunning";
    case EventKind::ProductionPoints:
      return "ProductionPoints";
    case EventKind::MessageLine:
      return "MessageLine";
    case EventKind::MessagesCleared:
      return "MessagesCleared";
    case EventKind::BannerShown:
      return "BannerShown";
    case EventKind::BannerHidden:
      return "BannerHidden";
    case EventKind::BannerRepainted:
      return "BannerRepainted";
    case EventKind::RepairEnabled:
      return "RepairEnabled";
    case EventKind::HQEnabled:
      return "HQEnabled";
    case EventKind::StandEnabled:
      return "StandEnabled";
    case EventKind::Sound:
      return "Sound";
    case EventKind::Pause:
      return "Pause";
    case EventKind::ReportCaption:
      return "ReportCaption";
    case EventKind::Report:
      return "Report";
    case EventKind::MessageBox:
      return "MessageBox";
    case EventKind::EndOfMission:
      return "EndOfMission";
    case EventKind::TurnStarted:
      return "TurnStarted";
  }
  return "?";
}

const char* colourName(Colour colour) {
  switch (colour) {
    case Colour::Black:
      return "black";
    case Colour::Navy:
      return "navy";
    case Colour::Blue:
      return "blue";
    case Colour::Aqua:
      return "aqua";
    case Colour::Green:
      return "green";
    case Colour::Lime:
      return "lime";
    case Colour::Yellow:
      return "yellow";
    case Colour::Red:
      return "red";
    case Colour::Maroon:
      return "maroon";
    case Colour::Silver:
      return "silver";
    case Colour::Grey:
      return "grey";
    case Colour::White:
      return "white";
  }
  return "?";
}

namespace {

std::string cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string onOff(int v) { return v ? "on" : "off"; }
std::string quoted(const std::string& t) { return "\"" + t + "\""; }

}  // namespace

std::string describe(const Event& e) {
  const std::string k = kindName(e.kind);
  const std::string unit = std::to_string(e.unit);
  switch (e.kind) {
    case EventKind::CellShown:
      return k + " " + cell(e.x, e.y) + (e.unit ? " unit " + unit : " terrain " + std::to_string(e.value));
    case EventKind::RangeCircle:
    case EventKind::ShooterShown:
      return k + " " + unit;
    case EventKind::ShotFrame:
      return k + " " + cell(e.x, e.y) + " frame " + std::to_string(e.value);
    case EventKind::Hit:
      return k + " " + unit + " at " + cell(e.x, e.y) + " by " + std::to_string(e.value);
    case EventKind::UnitDestroyed:
    case EventKind::ContactRevealed:
      return k + " " + unit + " at " + cell(e.x, e.y);
    case EventKind::MinimapCell:
      return k + " " + cell(e.x, e.y) + " dot " + cell(e.x2, e.y2);
    case EventKind::UnitMoved:
      return k + " " + unit + " " + cell(e.x, e.y) + "->" + cell(e.x2, e.y2);
    case EventKind::UnitData:
      return k + " " + unit + " " + onOff(e.value);
    case EventKind::ValueRow:
      return k + " " + unit + " row " + std::to_string(e.value);
    case EventKind::GroupOrder:
      return k + " " + cell(e.x, e.y);
    case EventKind::RangeDisplay:
    case EventKind::ReadyForOrders:
    case EventKind::EnemyPhaseRunning:
    case EventKind::RepairEnabled:
    case EventKind::HQEnabled:
    case EventKind::StandEnabled:
      return k + " " + onOff(e.value);
    case EventKind::ProductionPoints:
    case EventKind::MessageLine:
    case EventKind::ReportCaption:
    case EventKind::MessageBox:
      return k + " " + quoted(e.text);
    case EventKind::BannerShown:
      return k + " " + quoted(e.text) + " " + colourName(e.colour) + " on " + colourName(e.background);
    case EventKind::Sound:
    case EventKind::Pause:
    case EventKind::Report:
    case EventKind::TurnStarted:
      return k + " " + std::to_string(e.value);
    case EventKind::ViewRepainted:
    case EventKind::MinimapRepainted:
    case EventKind::ViewFrame:
    case EventKind::GroupList:
    case EventKind::UnitsToActStrip:
    case EventKind::HoveredUnitCleared:
    case EventKind::MessagesCleared:
    case EventKind::BannerHidden:
    case EventKind::BannerRepainted:
    case EventKind::EndOfMission:
      break;
  }
  return k;
}

}  // namespace game
