#include "game/data_paths.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace game {

namespace {

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

std::optional<fs::path> findEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  fs::path exact = dir / name;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalNoCase(it->path().filename().string(), name)) return it->path();
  }
  return std::nullopt;
}

}  // namespace

void DataPaths::setRoot(fs::path root) {
  std::error_code ec;
  fs::path abs = fs::absolute(root, ec);
  root_ = ec ? root : abs.lexically_normal();
}

std::optional<std::vector<std::string>> DataPaths::components(std::string_view relative) {
  std::vector<std::string> parts;
  std::string current;
  auto flush = [&]() -> bool {
    if (current == "..") return false;
    if (!current.empty() && current != ".") parts.push_back(current);
    current.clear();
    return true;
  };
  for (char c : relative) {
    if (c == '/' || c == '\\') {
      if (!flush()) return std::nullopt;
    } else if (c == '\0') {
      return std::nullopt;
    } else {
      current.push_back(c);
    }
  }
  if (!flush()) return std::nullopt;
  return parts;
}

std::optional<fs::path> resolveCaseInsensitive(const fs::path& base,
                                               const std::vector<std::string>& parts) {
  fs::path p = base;
  for (const auto& part : parts) {
    auto next = findEntry(p, part);
    if (!next) return std::nullopt;
    p = *next;
  }
  return p;
}

std::optional<fs::path> DataPaths::resolve(std::string_view relative) const {
  auto parts = components(relative);
  if (!parts) return std::nullopt;
  // The user folder overlays only the paths whose writes go there: a stale
  // copy there must not hide what was written into a writable data folder.
  if (!userRoot_.empty() && userRoot_ != root_ && writesToUser(*parts)) {
    if (auto p = resolveCaseInsensitive(userRoot_, *parts)) return p;
  }
  return resolveCaseInsensitive(root_, *parts);
}

bool DataPaths::rootWritable() const {
  return !protected_ && !root_.empty() && ::access(root_.c_str(), W_OK) == 0;
}

// The data folder takes a write when the file there (matched without regard to
// case), or else the nearest existing folder on its way, may be written.
bool DataPaths::writesToUser(const std::vector<std::string>& parts) const {
  if (userRoot_.empty()) return false;
  if (!rootWritable()) return true;
  fs::path p = root_;
  std::error_code ec;
  for (const auto& part : parts) {
    auto next = fs::is_directory(p, ec) ? findEntry(p, part) : std::nullopt;
    if (!next) return ::access(p.c_str(), W_OK) != 0;
    p = *next;
  }
  // Replacing a file renames a new one over it, so its folder must be writable too.
  if (fs::is_directory(p, ec)) return ::access(p.c_str(), W_OK) != 0;
  return ::access(p.c_str(), W_OK) != 0 || ::access(p.parent_path().c_str(), W_OK) != 0;
}

const fs::path& DataPaths::writeRoot(std::string_view relative) const {
  auto parts = components(relative);
  return parts && writesToUser(*parts) ? userRoot_ : root_;
}

std::optional<fs::path> DataPaths::writeTarget(std::string_view relative) const {
  auto parts = components(relative);
  if (!parts || parts->empty()) return std::nullopt;
  fs::path base = writesToUser(*parts) ? userRoot_ : root_;
  fs::path p = base;
  std::error_code ec;
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const auto& part = (*parts)[i];
    auto existing = fs::is_directory(p, ec) ? findEntry(p, part) : std::nullopt;
    p = existing ? *existing : p / part;
    if (i + 1 < parts->size()) {
      fs::create_directories(p, ec);
      if (ec) return std::nullopt;
    }
  }
  return p;
}

fs::path chooseDataRoot(const std::optional<std::string>& option, const fs::path& current,
                        const fs::path& installed) {
  if (option && !option->empty()) return fs::path(*option);
  if (const char* env = std::getenv("KEELHAVEN_DATA"); env && *env) return fs::path(env);
  if (resolveCaseInsensitive(current, {"BAZE"})) return current;
  if (!installed.empty() && resolveCaseInsensitive(installed, {"BAZE"})) return installed;
  return current;
}

void setUpDataPaths(DataPaths& paths, const std::optional<std::string>& option) {
  const fs::path installed = installedDataRoot();
  std::error_code ec;
  paths.setRoot(chooseDataRoot(option, fs::current_path(ec), installed));
  paths.setUserRoot(defaultUserRoot());
  paths.setRootProtected(!installed.empty() && fs::equivalent(paths.root(), installed, ec));
}

fs::path defaultUserRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return fs::path(xdg) / "keelhaven";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "keelhaven";
  return {};
}

fs::path installedDataRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (exe.parent_path().parent_path() / "share" / "games" / "keelhaven").lexically_normal();
}

bool writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::error_code ec;
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  static std::mt19937_64 tag{std::random_device{}()};
  fs::path temp = dir / ("." + target.filename().string() + "." + std::to_string(tag() % 1000000) + ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot create " + temp.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return fail("cannot write " + temp.string());
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return fail("cannot replace " + target.string() + ": " + ec.message());
  }
  return true;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

}  // namespace game
