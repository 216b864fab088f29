// Any bytes as a scenario catalogue record or a score table.
#include <cstdint>
#include <string_view>

#include "game/scenario.h"
#include "game/scenario_record.h"
#include "game/score_table.h"

// Runs each input through both decoders in turn and passes the decoded values on to the code that
// uses or re-encodes them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The decoder gets a bare pointer and no length, so shorter inputs must skip it.
  if (size >= game::kScenarioRecordSize) {
    game::ScenarioRecord r = game::decodeScenarioRecord(data);
    (void)game::objectiveText(r.Objective1, r.Region);
    (void)game::objectiveText(r.Objective2, r.Region);
    (void)game::restrictionHeading(r.Restriction);
    (void)game::briefingRestriction(r.Restriction, r.Title.str());
    auto back = game::encodeScenarioRecord(r);
    (void)back;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)game::scoreTableProblem(bytes);
  // Decoded even if the check above found a problem, since its answer is dropped.
  game::ScoreTable t = game::decodeScoreTable(bytes);
  (void)game::encodeScoreTable(t);
  (void)game::QualifyingPlace(t, size % 3000);
  return 0;
}
