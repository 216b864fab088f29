// scenc: compiles the readable scenario source into "SCENARIO.FLS" and writes
// the three empty score tables beside it.
//   keelhaven-scenc SOURCE CATALOGUE_OUT [SCORE_DIR]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "scenario_source.h"

namespace fs = std::filesystem;

static bool writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  return !ec;
}

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: keelhaven-scenc SOURCE CATALOGUE_OUT [SCORE_DIR]\n";
    return 64;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "scenc: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<scenc::SourceProblem> problems;
  auto records = scenc::parseScenarioSource(ss.str(), problems);
  for (const auto& p : problems) std::cerr << argv[1] << ":" << p.line << ": " << p.text << "\n";
  if (!problems.empty()) return 1;
  if (!writeFile(argv[2], scenc::encodeCatalogue(records))) {
    std::cerr << "scenc: cannot write " << argv[2] << "\n";
    return 1;
  }
  if (argc == 4) {
    for (int t = 1; t <= 3; ++t) {
      fs::path p = fs::path(argv[3]) / ("SK" + std::to_string(t) + ".OBJ");
      if (!writeFile(p, scenc::emptyScoreTable())) {
        std::cerr << "scenc: cannot write " << p << "\n";
        return 1;
      }
    }
  }
  std::cout << "scenc: " << records.size() << " records\n";
  return 0;
}
