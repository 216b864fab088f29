// scenc: compiles the readable scenario source into "SCENARIO.FLS" and writes
// the three empty score tables beside it.
//   keelhaven-scenc SOURCE CATALOGUE_OUT [SCORE_DIR]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "command_line.h"
#include "game/scenario_source.h"

namespace fs = std::filesystem;

// Writes the bytes to a ".tmp" file beside the target and renames it afterwards, so a write that
// is seen to fail leaves the previous target as it was. False means the write or the rename
// failed.
static bool writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  fs::path tmp = p;
  tmp += ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the rename.
    std::ofstream out(tmp, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  // The rename replaces an existing target; the error code form turns a failure into the return
  // value instead of an exception.
  fs::rename(tmp, p, ec);
  return !ec;
}

static const char* const kUsage = "usage: keelhaven-scenc SOURCE CATALOGUE_OUT [SCORE_DIR]\n";

int main(int argc, char** argv) {
  cli::Parsed line =
      cli::parse({argv + 1, argv + argc}, {{"--help", false}, {"-h", false}, {"--version", false}, {"-v", false}});
  if (line.flags.count("--version") || line.flags.count("-v")) {
    std::cout << cli::versionLine("keelhaven-scenc") << "\n";
    return 0;
  }
  if (line.flags.count("--help") || line.flags.count("-h")) {
    std::cout << kUsage;
    return 0;
  }
  const auto& args = line.positional;
  if (!line.error.empty() || (args.size() != 2 && args.size() != 3)) {
    std::cerr << "keelhaven-scenc: " << (line.error.empty() ? "needs two or three file names" : line.error) << "\n"
              << kUsage;
    return cli::kExitUsage;
  }
  std::ifstream in(args[0], std::ios::binary);
  if (!in) {
    std::cerr << "keelhaven-scenc: cannot read " << args[0] << "\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<scenc::SourceProblem> problems;
  auto records = scenc::parseScenarioSource(ss.str(), problems);
  for (const auto& p : problems) std::cerr << args[0] << ":" << p.line << ": " << p.text << "\n";
  if (!problems.empty()) return 1;
  if (!writeFile(args[1], scenc::encodeCatalogue(records))) {
    std::cerr << "keelhaven-scenc: cannot write " << args[1] << "\n";
    return 1;
  }
  if (args.size() == 3) {
    for (int t = 1; t <= 3; ++t) {
      fs::path p = fs::path(args[2]) / ("SK" + std::to_string(t) + ".OBJ");
      if (!writeFile(p, scenc::emptyScoreTable())) {
        std::cerr << "keelhaven-scenc: cannot write " << p << "\n";
        return 1;
      }
    }
  }
  std::cout << "scenc: " << records.size() << " records\n";
  return 0;
}
