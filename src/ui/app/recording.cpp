#include "ui/app/recording.h"

#include <QDateTime>
#include <iostream>
#include <memory>
#include <utility>

#include "game/game_state.h"
#include "game/text_encoding.h"
#include "game/scenario.h"
#include "mission/replay.h"

namespace ui {
namespace {

struct Recording {
  std::unique_ptr<mission::Recorder> recorder;
  std::filesystem::path file;
  std::string problem;  // not yet told the player
};

Recording& recording() {
  static Recording r;
  return r;
}

}  // namespace

void startRecording(game::GameState& gs, std::uint64_t seed, const std::string& savedGame) {
  stopRecording(gs);
  const bool campaign = gs.TIP_IGRE == game::Campaign;
  const int record = campaign ? gs.campaign.BROJ_KAMPANJE : gs.BR_SCEN;
  std::string title;
  try {
    title = game::ScenarioTitle(gs, record);
  } catch (const game::DataFileError&) {
    return;
  }
  Recording& r = recording();
  r.recorder = std::make_unique<mission::Recorder>(
      mission::ReplayStart{record, gs.DifficultyLevel, seed, game::latin1ToUtf8(title),
                           campaign ? gs.campaign.CampaignPP : 0, savedGame,
                           gs.side2 == game::GameState::Controller::Person});
  const std::string when = QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm-ss").toStdString();
  r.recorder->notePack(gs);
  r.file = mission::replayFolder() / mission::replayFileName(title, when);
  // Two games begun within one second keep a file each.
  for (int n = 2; std::filesystem::exists(r.file) && n < 100; ++n)
    r.file = mission::replayFolder() / mission::replayFileName(title, when + " " + std::to_string(n));
  std::string problem;
  if (r.recorder->journal(r.file, &problem))
    mission::pruneReplays(r.file.parent_path());
  else {
    std::cerr << "keelhaven: the replay " << r.file.string() << " is kept in memory only: " << problem << "\n";
    r.problem = problem;
  }
  gs.orderSink = r.recorder.get();
}

namespace {
// The recorder takes the game's orders, itself or behind a sink that passes them on.
bool records(const game::GameState& gs, const mission::Recorder* recorder) {
  for (const game::OrderSink* s = gs.orderSink; s != nullptr; s = s->passesTo())
    if (s == recorder) return recorder != nullptr;
  return false;
}
}  // namespace

void stopRecording(game::GameState& gs) {
  Recording& r = recording();
  if (r.recorder && !r.recorder->finished() && records(gs, r.recorder.get())) saveRecording(gs, true);
  if (gs.orderSink == r.recorder.get()) gs.orderSink = nullptr;
  r.recorder.reset();
  r.file.clear();
}

std::optional<std::filesystem::path> saveRecording(game::GameState& gs, bool left) {
  Recording& r = recording();
  if (!r.recorder || !records(gs, r.recorder.get())) return std::nullopt;
  if (r.recorder->finished()) return r.file;
  const bool journaled = !r.recorder->journalFile().empty();
  r.recorder->finish(gs, left);
  // Without its journal (the folder could not be written at the start) the whole file, once more.
  if (!journaled) {
    std::string problem;
    if (!mission::writeReplay(r.file, r.recorder->replay(), &problem)) {
      std::cerr << "keelhaven: the replay " << r.file.string() << " was not written: " << problem << "\n";
      return std::nullopt;
    }
    mission::pruneReplays(r.file.parent_path());
  }
  return r.file;
}

std::filesystem::path recordingFile() { return recording().file; }

const mission::Replay* recordingReplay() {
  const Recording& r = recording();
  return r.recorder ? &r.recorder->replay() : nullptr;
}

std::string takeRecordingProblem() { return std::exchange(recording().problem, std::string()); }

}  // namespace ui
