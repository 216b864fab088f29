// The readable source of the scenario catalogue: one block per record, every
// field by name, compiled into the 168-byte records of "SCENARIO.FLS".
#pragma once
#include <string>
#include <vector>

#include "game/scenario_record.h"

namespace scenc {

struct SourceProblem {
  int line = 0;
  std::string text;
};

// Parses the whole source. Every field must appear exactly once in each block;
// records must be numbered 1, 2, ... in order. Problems are collected, not thrown.
std::vector<game::ScenarioRecord> parseScenarioSource(const std::string& text, std::vector<SourceProblem>& problems);

// The catalogue file: record n at (n - 1) x 168, no header.
std::string encodeCatalogue(const std::vector<game::ScenarioRecord>& records);

// An empty score table: 15 records of 52 zero bytes.
std::string emptyScoreTable();

}  // namespace scenc
