// Two players at one screen: side 2 is played by a person. Between the
// sides' phases a hand-over screen hides the map, so neither player sees the
// other's fog; side 2's turn shows its own view and its clicks become Act
// orders, its right clicks on a target while a unit aims its Fire orders,
// its STAND and REPAIR its own; its END TURN side 2's EndTurn.
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "game/game_state.h"
#include "engine/orders.h"
#include "engine/turn_cycle.h"
#include "engine/view.h"
#include "game/order.h"
#include "mission/mission.h"
#include "ui/app/tr.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"
#include "ui/game/game_window.h"
#include "ui/game/hotseat.h"
#include "ui/game/map_view.h"
#include "ui/game/minimap.h"
#include "ui/game/side_panels.h"

namespace ui {

namespace {

QString nationName(int nation) {
  switch (nation) {
    case 1:
      return Text::tr("THE UNITED STATES");
    case 2:
      return Text::tr("GERMANY");
    case 3:
      return Text::tr("GREAT BRITAIN");
    case 4:
      return Text::tr("JAPAN");
    default:
      return QString();
  }
}

// The whole window under one colour: a click anywhere hands the turn over.
class HandOverScreen : public QWidget {
 public:
  HandOverScreen(GameWindow* w) : QWidget(w), w_(w) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kNavy);
    setPalette(pal);
    setObjectName("handOver");
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    w_->handOverClick();
  }

 private:
  GameWindow* w_;
};

}  // namespace

QString admiralOf(int nation) { return Text::tr("ADMIRAL OF %1").arg(nationName(nation)); }

QString bothAdmiralsResult(const game::GameState& gs) {
  if (gs.side2 != game::GameState::Controller::Person || gs.MissionResult == game::Aborted) return {};
  const bool side1Wins = gs.MissionResult != game::Defeat;
  const QString win = Text::tr("VICTORY"), lose = Text::tr("DEFEAT");
  return QString("%1: %2\n%3: %4")
      .arg(admiralOf(gs.PlayerNation), side1Wins ? win : lose, admiralOf(gs.EnemyNation), side1Wins ? lose : win);
}

bool GameWindow::hotseat() const { return gs_.side2 == game::GameState::Controller::Person; }

bool GameWindow::handOverShown() const { return handOver_ != nullptr && handOver_->isVisibleTo(this); }

void GameWindow::checkHandOver() {
  if (netSide_ != 0) return updateNetWaiting();
  // A replay of two players' game shows side 1's view and hands nothing over.
  if (mission::playingBack()) return;
  if (!hotseat() || gs_.MissionOver || !isVisible()) return;
  // Side 1's phase is over and side 2's waits for its person.
  if (gs_.side2Waiting && viewer_ != game::kSide2 && !handOverShown()) {
    updateBusy();
    showHandOver(game::kSide2);
  }
}

void GameWindow::showHandOver(int side) {
  if (handOver_ == nullptr) {
    handOver_ = new HandOverScreen(this);
    handOverText_ = addLabel(handOver_, QString(), 0, 250, heightFont("Arial", 27, true), kYellow, 800, 40,
                             Qt::AlignHCenter | Qt::AlignVCenter);
    handOverText_->setObjectName("lbHANDOVER");
    QLabel* hint = addLabel(handOver_, Text::tr("CLICK TO CONTINUE"), 0, 310, heightFont("Arial", 15, true), kSilver,
                            800, 24, Qt::AlignHCenter | Qt::AlignVCenter);
    hint->setObjectName("lbHANDOVERHINT");
  }
  handOverSide_ = side;
  const int nation = side == game::kSide2 ? gs_.EnemyNation : gs_.PlayerNation;
  handOverText_->setText(Text::tr("%1: YOUR TURN").arg(admiralOf(nation)));
  handOverText_->setGeometry(0, height() / 2 - 40, width(), 40);
  handOver_->findChild<QLabel*>("lbHANDOVERHINT")->setGeometry(0, height() / 2 + 20, width(), 24);
  handOver_->setGeometry(rect());
  handOver_->show();
  handOver_->raise();
}

void GameWindow::setViewer(int side) {
  if (viewer_ == side) return;
  viewer_ = side;
  side2Selected_ = 0;
  EKR_->painter().setViewer(side);
  EKR_->painter().setSide2Selected(0);
  // The minimap and the messages are side 1's: side 2 sees neither.
  SMPBox_->setVisible(side != game::kSide2);
  if (side == game::kSide2) {
    side1Messages_ = messages();
    clearMessages();
    // The unit panel's upper part is side 1's selected unit.
    ISPIS_->showUnitData(game::kFirstUnit, false);
  } else {
    clearMessages();
    for (auto it = side1Messages_.crbegin(); it != side1Messages_.crend(); ++it) insertMessage(*it);
    side1Messages_.clear();
  }
}

void GameWindow::handOverClick() {
  const int side = handOverSide_;
  if (side == 0) return;
  handOver_->hide();
  handOverSide_ = 0;
  setViewer(side);
  if (side == game::kSide2) {
    hideBanner();
    updateBusy();
    // Side 2's fleet in view, as side 1's first unit is at its turn's start.
    for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs_.Br_PC_BROD; ++n) {
      const game::UnitRecord& u = gs_.unit(n);
      if (u.ALIVE && !u.ACTED && u.X != 0) {
        engine::CentreViewOnUnit(gs_, n);
        break;
      }
    }
    repaintAll();
    return;
  }
  // Side 2's END TURN: its units still to act stand and scan, then side 1's
  // next turn begins with its report.
  give({.kind = game::OrderKind::EndTurn, .side = game::kSide2}, [this](engine::OrderResult) {
    updateBusy();
    repaintAll();
  });
}

bool GameWindow::side2MouseDown(int col, int row, Qt::MouseButton button) {
  // The host's side 2 is played over the connection.
  if (!gs_.onMap(col, row) || netSide_ == game::kSide1) return true;
  if (button == Qt::LeftButton) {
    const int v = gs_.cell(col, row);
    side2Selected_ = 0;
    // Not while one of its units waits for its target: the fire phase owns it.
    if (game::GameState::isUnitNumber(v) && game::isComputerSide(v) && !side2Aiming()) {
      const int head = game::isSecondCell(v) ? v - game::kSecondCellOffset : v;
      const game::UnitRecord& u = gs_.unit(head);
      if (u.ALIVE && !u.ACTED) side2Selected_ = head;
    }
    EKR_->painter().setSide2Selected(side2Selected_);
    if (side2Selected_ != 0) ISPIS_->showUnitData(side2Selected_, true);
    setRepairEnabled(side2Selected_ != 0 && engine::RepairEnabled(gs_, side2Selected_));
    EKR_->paintView();
    return true;
  }
  if (button != Qt::RightButton) return true;
  // A unit whose scan found side 1's units waits for side 2's aimed shots.
  if (side2Aiming()) {
    give({.kind = game::OrderKind::Fire, .x = col, .y = row, .side = game::kSide2},
         [this, col, row](engine::OrderResult r) {
           if (!r) EKR_->flashRefused(col, row);
           repaintAll();
         });
    return true;
  }
  if (side2Selected_ == 0) return true;
  side2Order({.kind = game::OrderKind::Act, .unit = side2Selected_, .x = col, .y = row, .side = game::kSide2}, col,
             row);
  return true;
}

bool GameWindow::side2Aiming() const {
  return gs_.side2Waiting && engine::awaitingFire(gs_) && game::isComputerSide(gs_.action.unit);
}

void GameWindow::side2Order(const game::Order& o, int col, int row) {
  give(o, [this, col, row](engine::OrderResult r) {
    if (r) {
      setRepairEnabled(false);
      // A unit waiting for its aimed shots stays marked until its fire phase is over.
      if (!side2Aiming()) {
        side2Selected_ = 0;
        EKR_->painter().setSide2Selected(0);
      }
    } else if (col != 0) {
      EKR_->flashRefused(col, row);
    }
    repaintAll();
  });
}

bool GameWindow::side2Command(game::OrderKind kind) {
  if (!hotseat() || !gs_.side2Waiting || handOverShown()) return false;
  if (netSide_ == game::kSide1) return true;
  if (kind == game::OrderKind::Stand && side2Aiming()) {
    // STAND while aiming: the unit fires no more this phase.
    side2Order({.kind = game::OrderKind::HoldFire, .side = game::kSide2}, 0, 0);
  } else if (side2Selected_ != 0 && !side2Aiming()) {
    const game::UnitRecord& u = gs_.unit(side2Selected_);
    // STAND is side 2's Act on its own cell: it stays, scans and may fire.
    if (kind == game::OrderKind::Stand)
      side2Order({.kind = game::OrderKind::Act, .unit = side2Selected_, .x = u.X, .y = u.Y, .side = game::kSide2}, 0,
                 0);
    else
      side2Order({.kind = game::OrderKind::Repair, .unit = side2Selected_, .side = game::kSide2}, 0, 0);
  }
  return true;
}

void GameWindow::resetHandOver() {
  if (handOver_ != nullptr) handOver_->hide();
  handOverSide_ = 0;
  setViewer(netSide_ == game::kSide2 ? game::kSide2 : game::kSide1);
  side1Messages_.clear();
  // A game that ended in side 2's phase left its phase running: input is taken again.
  if (enemyPhaseRunning_) setEnemyPhaseRunning(false);
}

void GameWindow::side2EndTurn() {
  if (!gs_.side2Waiting || handOverShown() || side2Aiming()) return;
  if (netSide_ != 0) {
    // Over the network nobody else looks at this screen: the phase ends at once.
    if (netSide_ == game::kSide2)
      give({.kind = game::OrderKind::EndTurn, .side = game::kSide2}, [this](engine::OrderResult) {
        updateNetWaiting();
        repaintAll();
      });
    return;
  }
  showHandOver(game::kSide1);
}

void GameWindow::setNetSide(int side) {
  netSide_ = side;
  if (side == 0 && netWaiting_ != nullptr) netWaiting_->hide();
  updateBusy();
}

bool GameWindow::netMyPhase() const {
  if (netSide_ == 0) return true;
  return (netSide_ == game::kSide2) == gs_.side2Waiting;
}

void GameWindow::updateNetWaiting() {
  if (netSide_ == 0) return;
  if (netWaiting_ == nullptr) {
    netWaiting_ = addLabel(this, QString(), 4, 4, heightFont("Arial", 13, true), kYellow, 588, 22,
                           Qt::AlignHCenter | Qt::AlignVCenter);
    netWaiting_->setObjectName("lbNETWAITING");
    netWaiting_->setAutoFillBackground(true);
    QPalette pal = netWaiting_->palette();
    pal.setColor(QPalette::Window, kNavy);
    netWaiting_->setPalette(pal);
    netWaiting_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const bool waiting = !netMyPhase() && !gs_.MissionOver;
  // Side 2's phase begins here: its fleet in view, as at the hand-over at one screen.
  if (netSide_ == game::kSide2 && !waiting && netWaiting_->isVisible()) {
    for (int n = game::kComputerBase + 1; n <= game::kComputerBase + gs_.Br_PC_BROD; ++n) {
      const game::UnitRecord& u = gs_.unit(n);
      if (u.ALIVE && !u.ACTED && u.X != 0) {
        engine::CentreViewOnUnit(gs_, n);
        break;
      }
    }
    repaintAll();
  }
  const int other = netSide_ == game::kSide1 ? gs_.EnemyNation : gs_.PlayerNation;
  netWaiting_->setText(Text::tr("%1 PLAYS: PLEASE WAIT").arg(admiralOf(other)));
  netWaiting_->setVisible(waiting);
  if (waiting) netWaiting_->raise();
  updateBusy();
}

}  // namespace ui
