// The inputs kept under fuzz/regressions/<target>/, read whole.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace regressions {

// Returns pairs of file name and contents in directory order, which is unspecified. A missing
// folder gives an empty list and no error, so callers assert that the list is not empty; a loop
// over nothing would pass.
inline std::vector<std::pair<std::string, std::string>> inputs(const std::string& target) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::filesystem::path dir = std::filesystem::path(KEELHAVEN_FUZZ_REGRESSIONS) / target;
  if (!std::filesystem::is_directory(dir)) return out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    // istreambuf_iterator keeps white space and zero bytes.
    out.emplace_back(e.path().filename().string(),
                     std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  return out;
}

}  // namespace regressions
