#include "game/data_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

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
  // The exact spelling wins, which avoids a scan and settles a folder holding both TAKT.TXT and
  // takt.txt. Otherwise the first match in directory order is taken, and that order is
  // unspecified.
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
  // Empty pieces and "." are dropped, so "/BAZE//ZEM/./A.TXT" gives BAZE, ZEM, A.TXT and a leading
  // separator does not make the path absolute. Only a whole part equal to ".." is refused; "a..b"
  // is an ordinary name.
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
      // System calls take C strings, so a zero byte would cut the name short and reach a different
      // file.
      return std::nullopt;
    } else {
      current.push_back(c);
    }
  }
  // The last part has no separator after it and needs its own flush, which also catches a trailing
  // "..".
  if (!flush()) return std::nullopt;
  return parts;
}

std::optional<fs::path> resolveCaseInsensitive(const fs::path& base, const std::vector<std::string>& parts) {
  fs::path p = base;
  for (const auto& part : parts) {
    auto next = findEntry(p, part);
    if (!next) return std::nullopt;
    p = *next;
  }
  return p;
}

std::string DataOverlay::key(std::string_view relative) {
  auto parts = DataPaths::components(relative);
  if (!parts) return {};
  std::string k;
  for (const auto& part : *parts) {
    if (!k.empty()) k += '/';
    for (char c : part) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return k;
}

std::optional<std::string> DataPaths::read(std::string_view relative) const {
  if (overlay_) {
    auto it = overlay_->bytes.find(DataOverlay::key(relative));
    if (it != overlay_->bytes.end()) return it->second;
  }
  auto path = resolve(relative);
  if (!path) return std::nullopt;
  return readWholeFile(*path);
}

std::optional<fs::path> DataPaths::resolve(std::string_view relative) const {
  auto parts = components(relative);
  if (!parts) return std::nullopt;
  if (overlay_) {
    auto it = overlay_->files.find(DataOverlay::key(relative));
    if (it != overlay_->files.end()) return it->second;
  }
  // The user folder overlays only the paths whose writes go there: a stale
  // copy there must not hide what was written into a writable data folder.
  if (!userRoot_.empty() && userRoot_ != root_ && writesToUser(*parts)) {
    if (auto p = resolveCaseInsensitive(userRoot_, *parts)) return p;
  }
  return resolveCaseInsensitive(root_, *parts);
}

bool DataPaths::rootWritable() const { return !protected_ && !root_.empty() && ::access(root_.c_str(), W_OK) == 0; }

// The data folder takes a write when the file there (matched without regard to
// case), or else the nearest existing folder on its way, may be written.
bool DataPaths::writesToUser(const std::vector<std::string>& parts) const {
  if (userRoot_.empty()) return false;
  if (!rootWritable()) return true;
  fs::path p = root_;
  std::error_code ec;
  for (const auto& part : parts) {
    auto next = fs::is_directory(p, ec) ? findEntry(p, part) : std::nullopt;
    // For SAVE/A.SAV with SAVE present and A.SAV missing, p is the SAVE folder and its permission
    // decides.
    if (!next) return ::access(p.c_str(), W_OK) != 0;
    p = *next;
  }
  // Replacing a file renames a new one over it, so its folder must be writable too.
  if (fs::is_directory(p, ec)) return ::access(p.c_str(), W_OK) != 0;
  return ::access(p.c_str(), W_OK) != 0 || ::access(p.parent_path().c_str(), W_OK) != 0;
}

const fs::path& DataPaths::writeRoot(std::string_view relative) const {
  auto parts = components(relative);
  // A path that components refuses yields root_ here, whereas writeTarget returns nothing for it.
  return parts && writesToUser(*parts) ? userRoot_ : root_;
}

std::optional<fs::path> DataPaths::writeTarget(std::string_view relative) const {
  auto parts = components(relative);
  // A path such as "/" has no parts and so names no file to write.
  if (!parts || parts->empty()) return std::nullopt;
  fs::path base = writesToUser(*parts) ? userRoot_ : root_;
  fs::path p = base;
  std::error_code ec;
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const auto& part = (*parts)[i];
    auto existing = fs::is_directory(p, ec) ? findEntry(p, part) : std::nullopt;
    // Existing entries keep their spelling on disk; new ones take the spelling asked for.
    p = existing ? *existing : p / part;
    // The last part is the file itself, so only the folders before it are created.
    if (i + 1 < parts->size()) {
      fs::create_directories(p, ec);
      if (ec) return std::nullopt;
    }
  }
  return p;
}

fs::path chooseDataRoot(const std::optional<std::string>& option, const fs::path& current, const fs::path& installed) {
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
  // Must follow setRoot, since it compares the chosen root. equivalent looks at the real folders,
  // not their spelling, so an installed folder reached by option or symbolic link is protected
  // too. If the comparison fails, the result is false.
  paths.setRootProtected(!installed.empty() && fs::equivalent(paths.root(), installed, ec));
}

fs::path defaultUserRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "keelhaven";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "keelhaven";
  return {};
}

fs::path installedDataRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // A program at /opt/k/bin/game gives /opt/k/share/games/keelhaven.
  return (exe.parent_path().parent_path() / "share" / "games" / "keelhaven").lexically_normal();
}

namespace {

constexpr const char* kTempSuffix = ".tmp";
constexpr std::size_t kMaxNameBytes = 255;

// ".<name>.<tag>.tmp" beside the target; the name is cut so the whole stays
// within what one folder entry may hold.
fs::path temporaryFor(const fs::path& dir, const std::string& name, unsigned long tag) {
  const std::string tail = "." + std::to_string(tag) + kTempSuffix;
  // One byte goes to the leading dot. A tag of 123456 makes the tail 11 bytes long, leaving 255 -
  // 1 - 11 = 243 for the name.
  std::string head = name.substr(0, std::min(name.size(), kMaxNameBytes - 1 - tail.size()));
  return dir / ("." + head + tail);
}

bool isTemporaryName(const std::string& name) {
  const std::string suffix = kTempSuffix;
  if (name.size() < 1 + 2 + suffix.size() || name[0] != '.' ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  const std::string stem = name.substr(0, name.size() - suffix.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size()) return false;
  return std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(dot) + 1, stem.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const long n = detail::fileCalls().write(fd, bytes.data(), bytes.size());
    // A signal interrupted the call before it took any bytes, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing would spin here for ever.
      if (n == 0) errno = EIO;
      return false;
    }
    // write may take fewer bytes than offered; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

detail::FileCalls& detail::fileCalls() {
  // Built on first use and returned by reference, so a replaced call stays in force for later
  // writes.
  static FileCalls calls{
      [](const char* path, int flags, unsigned mode) { return ::open(path, flags, static_cast<mode_t>(mode)); },
      [](int fd, const void* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); },
      ::fsync,
      ::close,
      ::rename,
  };
  return calls;
}

bool writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  // Static, so the generator is seeded once and successive writes draw new tags.
  static std::mt19937_64 tag{std::random_device{}()};
  const fs::path temp = temporaryFor(dir, target.filename().string(), static_cast<unsigned long>(tag() % 1000000));
  auto dropTemp = [&] {
    std::error_code ignored;
    fs::remove(temp, ignored);
  };
  const detail::FileCalls& sys = detail::fileCalls();
  const int fd = sys.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + temp.string() + ": " + errnoText());
  // The data must be on the disk before the rename makes it the file, or a
  // crash could leave an empty file in place of the old one.
  if (!writeAll(fd, bytes) || sys.fsync(fd) != 0) {
    // The text is taken before close and remove, which may change errno.
    const std::string why = errnoText();
    sys.close(fd);
    dropTemp();
    return fail("cannot write " + temp.string() + ": " + why);
  }
  // A late write error (EIO on a network file system) may show only here.
  if (sys.close(fd) != 0) {
    const std::string why = errnoText();
    dropTemp();
    return fail("cannot write " + temp.string() + ": " + why);
  }
  // rename swaps the file in one step only within one file system, which is why the temporary sits
  // in the target's folder.
  if (sys.rename(temp.c_str(), target.c_str()) != 0) {
    const std::string why = errnoText();
    dropTemp();
    return fail("cannot replace " + target.string() + ": " + why);
  }
  // The rename itself lives in the folder. The new file is in place by now,
  // so a folder that cannot be synced (some file systems refuse) is no failure.
  const int dfd = sys.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dfd >= 0) {
    sys.fsync(dfd);
    sys.close(dfd);
  }
  return true;
}

int removeStaleTemporaryFiles(const fs::path& dir, std::chrono::seconds age) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code, so trouble with one entry skips that entry instead of ending the loop
    // through ec.
    std::error_code e;
    if (!it->is_regular_file(e) || !isTemporaryName(it->path().filename().string())) continue;
    const auto written = it->last_write_time(e);
    // A recent temporary may belong to a write still in progress in another process, so it is left
    // alone.
    if (e || now - written < age) continue;
    if (fs::remove(it->path(), e)) ++removed;
  }
  return removed;
}

void DataPaths::removeStaleTemporaryFiles() const {
  // Only folders this run may write into: never an installed data folder.
  for (const fs::path& base : {rootWritable() ? root_ : fs::path(), userRoot_}) {
    if (base.empty()) continue;
    for (const char* folder : {"SAVE", "BAZE"})
      if (auto dir = resolveCaseInsensitive(base, {folder})) game::removeStaleTemporaryFiles(*dir);
  }
}

std::optional<std::string> readWholeFile(const fs::path& path, std::uintmax_t maxBytes, std::string* problem) {
  auto fail = [problem](std::string why) -> std::optional<std::string> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  // Non-blocking, so that opening a pipe does not wait for a writer; the
  // checks then apply to the very file opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("it is not a regular file");
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > maxBytes)
    return fail("it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                " such a file may hold");
  std::string out;
  out.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  // A file that grows while it is read is cut at the limit and refused.
  while (true) {
    if (got == out.size()) {
      if (out.size() > maxBytes)
        return fail("it grew beyond the " + std::to_string(maxBytes) + " bytes such a file may hold");
      const std::uintmax_t next = std::max<std::uintmax_t>(out.size() * 2, 4096);
      out.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(next, maxBytes + 1)));
    }
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  if (got > maxBytes) return fail("it grew beyond the " + std::to_string(maxBytes) + " bytes such a file may hold");
  return out;
}

}  // namespace game
