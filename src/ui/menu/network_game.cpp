#include "ui/menu/network_game.h"

#include <QInputDialog>

#include "game/game_state.h"
#include "keelhaven_version.h"
#include "game/saved_game.h"
#include "game/second_player.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "ui/app/recording.h"
#include "ui/app/waits.h"
#include "ui/app/rules_runner.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/game_window.h"
#include "ui/game/turn_report_window.h"
#include "ui/menu/flow_screens.h"

namespace ui {

NetworkGame::NetworkGame(game::GameState& gs, GameWindow& window) : gs_(gs), window_(&window) {
  idle_.setInterval(20);
  connect(&idle_, &QTimer::timeout, this, &NetworkGame::closeWhenIdle);
}

NetworkGame::~NetworkGame() {
  if (link_ && !link_->ended()) link_->leave(net::Bye::Left);
  release();
}

void NetworkGame::release() {
  if (link_) link_->detach();
  if (!started_) return;
  started_ = false;
  TurnReport::autoClose() = autoCloseBefore_;
  setEnhanced(enhancedBefore_);
  gs_.side2 = game::GameState::Controller::Computer;
  gs_.side2Waiting = gs_.side2PhaseOver = false;
  if (!window_) return;
  window_->setNetSide(0);
  window_->resetHandOver();
}

bool NetworkGame::open(net::LinkOptions o, const std::filesystem::path& savedFile, std::string* problem) {
  o.version = KEELHAVEN_VERSION;
  savedFile_ = savedFile;
  if (!savedFile.empty()) {
    std::string why;
    const auto bytes = game::readWholeFile(savedFile, game::kMaxSavedGameBytes, &why);
    if (!bytes) {
      if (problem) *problem = "The saved game " + savedFile.filename().string() + " cannot be read: " + why + ".";
      return false;
    }
    o.savedGame = *bytes;
  }
  link_ = std::make_unique<net::LiveLink>(gs_, std::move(o));
  link_->onStart = [this](const net::Start& s) { start(s); };
  link_->onEnd = [this](const std::string& why) { ended(why); };
  // The peer's orders go through the window's runner, as the player's own.
  link_->rulesIdle = [] { return !rulesRunner().busy(); };
  link_->give = [this](const game::Order& o, std::function<void(engine::OrderResult)> done) {
    rulesRunner().give(gs_, o, std::move(done));
  };
  link_->onPeerOrder = [this] {
    if (!window_) return;
    window_->updateNetWaiting();
    if (window_->isVisible()) window_->repaintAll();
  };
  return link_->open(problem);
}

bool NetworkGame::host(int record, int difficulty, std::uint64_t seed, int port, bool local, std::string* problem,
                       const std::filesystem::path& savedFile) {
  net::LinkOptions o;
  o.host = true;
  o.port = port;
  o.local = local;
  o.start = {record, difficulty, seed, 0};
  if (!open(std::move(o), savedFile, problem)) return false;
  if (onStatus) onStatus(Text::tr("WAITING FOR THE OTHER ADMIRAL ON PORT %1").arg(link_->port()));
  return true;
}

bool NetworkGame::join(const std::string& address, int port, std::string* problem,
                       const std::filesystem::path& savedFile) {
  net::LinkOptions o;
  o.host = false;
  o.address = address;
  o.port = port;
  if (!open(std::move(o), savedFile, problem)) return false;
  if (onStatus) onStatus(Text::tr("CONNECTING TO %1:%2").arg(QString::fromStdString(address)).arg(port));
  return true;
}

void NetworkGame::start(const net::Start& s) {
  // Both games start from the same fresh state: whatever the last game left goes.
  game::ResetMission(gs_);
  game::ResetGame(gs_);
  const bool resumed = s.state != 0;
  mission::ReplayStart from;
  from.record = s.record;
  from.difficulty = s.difficulty;
  from.seed = s.seed;
  from.savedGame = resumed ? link_->savedGame() : std::string();
  from.twoPlayers = true;
  // A new mission, or the saved game loaded and the generator seeded alike in both games.
  const mission::Outcome r = mission::startReplayed(gs_, from);
  if (!r.ok) {
    link_->leave(net::Bye::Left);
    ended("cannot start scenario " + std::to_string(s.record) + ": " + r.problem);
    return;
  }
  if (resumed) {
    // Side 2's own view comes from the note beside this game's copy, when it has one.
    bool damaged = false;
    if (const auto second = game::readSecondPlayer(savedFile_, &damaged, nullptr)) game::applySecondPlayer(gs_, *second);
    if (window_) window_->setFirstRepaint(true);
  }
  gs_.side2 = game::GameState::Controller::Person;
  gs_.side2Waiting = gs_.side2PhaseOver = false;
  started_ = true;
  // Both games play ENHANCED: the look moves the view, and the rules pick the next unit by it.
  enhancedBefore_ = enhanced();
  setEnhanced(true);
  // Each side's replay holds both sides' orders: the link passes them on to it.
  startRecording(gs_, s.seed, resumed ? link_->savedGame() : std::string());
  window_->setNetSide(link_->side());
  // Side 1's turn reports are not side 2's to read: they close at once there.
  autoCloseBefore_ = TurnReport::autoClose();
  if (link_->side() == game::kSide2) TurnReport::autoClose() = true;
  link_->attach();
  enterGame(gs_);
  if (window_) window_->updateNetWaiting();
}

void NetworkGame::ended(const std::string& why) {
  // The mission's own end: the peer leaving its end screen is no news.
  if (gs_.MissionOver && started_) return;
  why_ = QString::fromStdString(why);
  told_ = false;
  // Never from inside the rules: the box and the way back wait for the event loop.
  idle_.start();
}

void NetworkGame::closeWhenIdle() {
  if (telling_ || rulesRunner().inside() || (link_ && !link_->betweenOrders())) return;
  if (!told_) {
    told_ = true;
    // Before the mission the network screen says why; in it, a box does.
    telling_ = true;
    if (started_) flowMessage(window_.data(), Text::tr("THE NETWORK GAME IS OVER.\n%1").arg(why_));
    telling_ = false;
  }
  // A report the rules stopped at is closed first.
  if (rulesRunner().busy()) return;
  idle_.stop();
  offerSave();
  release();
  if (onOver) onOver(why_);
}

std::function<std::optional<std::string>(const std::string&)>& NetworkGame::saveNameHook() {
  static std::function<std::optional<std::string>(const std::string&)> hook;
  return hook;
}

// The game as it stands can be kept: it loads as a game of two players, or
// both games resume it over the network again.
void NetworkGame::offerSave() {
  if (!started_ || gs_.MissionOver || gs_.GVREME == 0) return;
  telling_ = true;
  const bool save = flowQuestion(window_.data(), Text::tr("SAVE THE GAME?"));
  telling_ = false;
  if (!save) return;
  auto ask = [this](const std::string& proposed) -> std::optional<std::string> {
    if (saveNameHook()) return saveNameHook()(proposed);
    QInputDialog dialog(window_.data());
    dialog.setWindowTitle(Text::tr("SAVE GAME"));
    dialog.setLabelText(Text::tr("Save the game as:"));
    dialog.setTextValue(QString::fromStdString(proposed));
    if (execAwaitingAnswer(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
  };
  telling_ = true;
  const game::SaveLoadResult r = game::SaveGameFromTurnReport(gs_, ask);
  if (!r.ok && !r.message.empty()) flowMessage(window_.data(), QString::fromStdString(r.message));
  telling_ = false;
}

void NetworkGame::leave() {
  idle_.stop();
  if (link_ && !link_->ended()) link_->leave(net::Bye::End);
  release();
}

}  // namespace ui
