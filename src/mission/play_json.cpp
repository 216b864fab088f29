#include "mission/play_json.h"

#include "game/text_encoding.h"

#include "game/game_state.h"
#include "game/state_digest.h"

namespace mission {

namespace {
std::string text(std::string_view s) { return game::latin1ToUtf8(s); }
}  // namespace

using nlohmann::json;

void ToZoneOverrun::turn(const game::GameState& gs, const mission::AutoplayTurn& t) {
  if (t.mission != mission_) {
    mission_ = t.mission;
    turns_.fill(0);
  }
  for (int i = 1; i <= gs.Br_PC_BROD && i <= game::kMaxComputerUnits; ++i) {
    const game::UnitRecord& u = gs.unit(game::kComputerBase + i);
    int& turns = turns_[static_cast<std::size_t>(i)];
    turns = u.ALIVE && u.X != 0 && u.STANJE == game::ToZone ? turns + 1 : 0;
    if (turns > 12) ++count;
  }
}

std::string jsonLine(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

json turnJson(const mission::AutoplayTurn& t) {
  return {{"mission", t.mission},
          {"record", t.record},
          {"turn", t.turn},
          {"alive", {{"player", t.playerAlive}, {"enemy", t.enemyAlive}}},
          {"ports", {{"player", t.playerPorts}, {"enemy", t.enemyPorts}}},
          {"losses", {{"player", t.playerLosses}, {"enemy", t.enemyLosses}}},
          {"score", t.score},
          {"pp", t.productionPoints},
          {"digest", game::digestText(t.digest)}};
}

json missionJson(const mission::AutoplayMission& m) {
  json j{{"mission", m.mission},
         {"record", m.record},
         {"title", text(m.title)},
         {"objective", m.objectiveType},
         {"result", resultName(m.result)},
         {"resultCode", m.result},
         {"score", m.score},
         {"maxScore", m.maxScore},
         {"turns", m.turns},
         {"rank", m.rank},
         {"digest", game::digestText(m.digest)}};
  if (!m.note.empty()) j["note"] = m.note;
  if (m.hallOfFamePlace != 0) j["hallOfFamePlace"] = m.hallOfFamePlace;
  return j;
}

json finalJson(const mission::AutoplayResult& r, const game::GameState& gs, int record, std::uint64_t seed,
               int difficulty) {
  json missions = json::array();
  for (const auto& m : r.missions) missions.push_back(missionJson(m));
  json final{{"final", true}, {"record", record},    {"seed", seed}, {"difficulty", difficulty},
             {"ok", r.ok},    {"actions", r.actions}};
  if (!r.missions.empty()) {
    const mission::AutoplayMission& last = r.missions.back();
    final["title"] = text(r.campaign ? gs.campaign.CampaignName.str() : last.title);
    final["result"] = resultName(last.result);
    final["resultCode"] = last.result;
    if (!last.note.empty()) final["note"] = last.note;
    if (last.hallOfFamePlace != 0) final["hallOfFamePlace"] = last.hallOfFamePlace;
  }
  if (!r.savedFile.empty()) final["savedFile"] = r.savedFile;
  if (!r.saveProblem.empty()) final["saveProblem"] = r.saveProblem;
  if (r.campaign) {
    int turns = 0;
    for (const auto& m : r.missions) turns += m.turns;
    final["campaign"] = true;
    final["missions"] = missions;
    final["score"] = r.campaignScore;
    final["turns"] = turns;
    final["rank"] = r.campaignRank;
  } else if (!r.missions.empty()) {
    final["score"] = r.missions.back().score;
    final["maxScore"] = r.missions.back().maxScore;
    final["turns"] = r.missions.back().turns;
    final["rank"] = r.missions.back().rank;
  }
  final["digest"] = game::digestText(r.digest);
  if (!r.replayProblem.empty()) final["replayProblem"] = r.replayProblem;
  if (!r.ok) {
    final["failure"] = r.failure;
    final["failedRecord"] = r.failedRecord;
    final["failedTurn"] = r.failedTurn;
  }
  return final;
}

}  // namespace mission
