#include "mission/mission.h"

#include <chrono>
#include <memory>
#include <random>

#include "ai/groups.h"
#include "ai/opponent.h"
#include "ai/zones.h"
#include "engine/enemy_phase.h"
#include "engine/movement.h"
#include "engine/turn_cycle.h"
#include "engine/victory.h"
#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/map_file.h"
#include "game/random.h"
#include "game/saved_game.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "setup/scenario_selection.h"

namespace mission {

using game::GameState;

namespace {

int& playbackDepth() {
  static int depth = 0;
  return depth;
}

MissionWatcher* watcherOf(const GameState& gs) { return dynamic_cast<MissionWatcher*>(gs.orderSink); }

std::uint64_t freshSeed() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

// Reads the map into a scratch game, so a map that cannot be read is known
// before the mission's own layers are touched.
std::string mapProblem(const game::DataPaths& paths, int mapNumber) {
  if (mapNumber == 0) return "it names no map";
  auto scratch = std::make_unique<GameState>();
  scratch->paths = paths;
  game::PrepareMapLayers(*scratch);
  const game::MapLoad load = game::LoadMap(*scratch, mapNumber);
  if (!load.ok) return "its map " + std::to_string(mapNumber) + " cannot be read (" + load.problem + ")";
  return {};
}

// The hull halves of every living diagonal two-cell ship of both sides: the
// overlay layer is not saved, and placing again changes nothing.
void placeHullHalves(GameState& gs) {
  auto place = [&](int first, int count) {
    for (int n = first; n < first + count; ++n) {
      const game::UnitRecord& u = gs.unit(n);
      if (u.ALIVE && u.X != 0 && game::isTwoCell(u.TIP) && engine::isDiagonal(u.HEADING))
        engine::PlaceHullHalves(gs, n);
    }
  };
  place(game::kPlayerBase + 1, gs.BrBROD);
  place(game::kComputerBase + 1, gs.Br_PC_BROD);
}

// The computer takes the enemy's side unless the caller put in an opponent of
// its own (a checked or a replayed one). It holds no state of its own, so one
// serves every game.
void handOver(GameState& gs) {
  static ai::ComputerOpponent computer;
  if (gs.opponent == nullptr) gs.opponent = &computer;
}

}  // namespace

std::uint64_t drawSeed(game::Random& rng) {
  const std::uint64_t high = rng.next();
  return high << 32 | rng.next();
}

std::string recordProblem(const game::ScenarioRecord& r) {
  const int type = r.Objective1.Type;
  if (r.GameType < game::DeathMatch || r.GameType > game::Campaign)
    return "its game type is " + std::to_string(r.GameType);
  if (r.PlayerNation < game::UnitedStates || r.PlayerNation > game::Japan) return "it names no player nation";
  if (r.GameType == game::Campaign) return {};
  if (r.EnemyNation < game::UnitedStates || r.EnemyNation > game::Japan) return "it names no enemy nation";
  if (r.MapNumber == 0) return "it names no map";
  if (type < 1 || type > 6) return "its objective type is " + std::to_string(type);
  if (r.Restriction > 4) return "its restriction is " + std::to_string(r.Restriction);
  return {};
}

namespace {

Outcome setUpMission(GameState& gs, std::optional<std::uint64_t> seed) {
  Outcome out;
  try {
    const bool campaign = gs.TIP_IGRE == game::Campaign;
    const int record = campaign ? game::FindScenarioByKey(gs, gs.IDX_SCEN) : gs.BR_SCEN;
    if (record == 0)
      return {false, "The scenario catalogue holds no mission with key " + std::to_string(gs.IDX_SCEN) + ".", {}, 0};
    const game::ScenarioRecord r = game::readScenarioRecord(gs.paths, record);
    std::string problem = recordProblem(r);
    if (problem.empty()) problem = mapProblem(gs.paths, campaign ? r.MapNumber : gs.BB_MAPE);
    if (!problem.empty())
      return {false,
              "Scenario " + std::to_string(record) + " (" + r.Title.str() + ") cannot be played: " + problem + ".",
              {},
              0};
    if (seed) {
      gs.rng.seed(*seed);
      out.seed = *seed;
    }
  } catch (const game::DataFileError& e) {
    return {false, e.what(), {}, 0};
  }
  try {
    out.report = setup::SetupMission(gs);
  } catch (const game::DataFileError& e) {
    // Nothing half set up stays behind: the next try starts clean.
    game::ResetMission(gs);
    return {false, e.what(), {}, out.seed};
  }
  return out;
}

}  // namespace

Playback::Playback() { ++playbackDepth(); }
Playback::~Playback() { --playbackDepth(); }
bool playingBack() { return playbackDepth() > 0; }

Outcome setUp(GameState& gs, std::optional<std::uint64_t> seed) {
  // A campaign's next mission is not over because the last one was: its
  // first turn must start (the briefing clears the flag as it opens).
  gs.MissionOver = 0;
  Outcome out = setUpMission(gs, seed);
  if (MissionWatcher* r = watcherOf(gs); r && out.ok) r->setUp(out.seed);
  return out;
}

Outcome newMission(GameState& gs, const NewMission& m) {
  const std::uint64_t seed = m.seed ? *m.seed : freshSeed();
  gs.rng.seed(seed);
  try {
    setup::chooseRecord(gs, m.record, m.difficulty, m.campaignPP);
  } catch (const game::DataFileError& e) {
    return {false, e.what(), {}, seed};
  }
  Outcome out = setUpMission(gs, std::nullopt);
  out.seed = seed;
  return out;
}

void begin(GameState& gs, const std::function<void()>& shown, TurnHook onPlayerTurn) {
  if (MissionWatcher* r = watcherOf(gs)) r->began();
  gs.onPlayerTurn = nullptr;
  if (onPlayerTurn)
    gs.onPlayerTurn = [hook = std::move(onPlayerTurn)](const GameState& g) {
      // A replay's turns are not the player's game: no autosave of them.
      if (!playingBack()) hook(g);
    };
  handOver(gs);
  ai::PrepareZones(gs);
  gs.GMARKobj = 0;
  gs.G_MOD_IGRE = 1;
  gs.G_MOD_GRUPNI = 0;
  gs.view.kind = game::ViewKind::Tactical;
  placeHullHalves(gs);
  if (shown) shown();
  engine::StartPlayerTurn(gs);
}

Outcome loadBytes(GameState& gs, std::string_view bytes) {
  game::SaveLoadHooks hooks;
  hooks.rebuildRosters = [](GameState& g) {
    ai::PrepareZones(g);
    ai::RebuildGroupRosters(g);
  };
  const game::SaveLoadResult r = game::decodeSavedGame(gs, bytes, hooks);
  if (!r.ok) return {false, r.message, {}, 0};
  gs.MissionOver = 0;
  handOver(gs);
  placeHullHalves(gs);
  // The saved game holds no generator: the game goes on from a seed of its
  // own, so its replay can start it again.
  Outcome out;
  out.seed = drawSeed(gs.rng);
  gs.rng.seed(out.seed);
  return out;
}

Outcome load(GameState& gs, const std::filesystem::path& file) {
  std::string why;
  auto bytes = game::readWholeFile(file, game::kMaxSavedGameBytes, &why);
  if (!bytes) return {false, "The saved game " + file.filename().string() + " cannot be read: " + why + ".", {}, 0};
  const auto before = gs.paths.sharedOverlay();
  if (const std::string problem = game::usePackOfSavedGame(gs.paths, file); !problem.empty())
    return {false, problem, {}, 0};
  Outcome out = loadBytes(gs, *bytes);
  if (!out.ok) gs.paths.setOverlay(before);
  return out;
}

void advance(GameState& gs) {
  for (;;) {
    if (gs.side2PhaseOver) {
      // A person's side 2 gave its END TURN: the phase's end, then the turn's.
      gs.side2PhaseOver = false;
      engine::reloadEnemyFire(gs);
      engine::endEnemyPhase(gs);
    } else if (gs.playerPhaseOver && !gs.MissionOver) {
      gs.playerPhaseOver = false;
      engine::EndPlayerPhase(gs);
      if (gs.side2 == GameState::Controller::Person) {
        // Side 2's phase runs on its person's orders: the loop waits for them.
        engine::beginEnemyPhase(gs);
        gs.side2Waiting = true;
        return;
      }
      engine::EnemyPhase(gs);
    } else {
      break;
    }
    engine::EndOfTurnCheck(gs);
    if (gs.MissionOver) {
      engine::EndOfMission(gs);
      return;
    }
    engine::StartNextPlayerTurn(gs);
  }
  gs.playerPhaseOver = false;
}

engine::OrderResult give(GameState& gs, const game::Order& order) {
  // Either side's: side 2's too when a person plays it.
  const engine::OrderResult r = engine::apply(gs, order);
  advance(gs);
  return r;
}

engine::NextScreen end(GameState& gs) {
  MissionWatcher* r = watcherOf(gs);
  if (r) r->missionEnded(gs);
  const engine::NextScreen next = engine::Continue(gs);
  if (r) r->continued();
  return next;
}

}  // namespace mission
