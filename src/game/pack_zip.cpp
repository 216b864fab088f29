#include "game/pack_zip.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <random>
#include <set>
#include <system_error>

#include "game/data_paths.h"

namespace game {

namespace fs = std::filesystem;

namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

// The file name of an entry "name" or "folder/name"; empty when the path may
// not be unpacked. `folder` receives the folder part.
std::string entryFileName(const std::string& path, std::string& folder, std::string& why) {
  folder.clear();
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos || path.find(':') != std::string::npos) {
    why = "is not a plain relative path";
    return {};
  }
  std::vector<std::string> parts;
  std::string cur;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (cur == ".." || cur == ".") {
        why = "leaves its folder";
        return {};
      }
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += path[i];
    }
  }
  if (parts.empty() || parts.size() > 2) {
    why = parts.empty() ? "has no name" : "lies in a sub-folder";
    return {};
  }
  if (parts.size() == 2) folder = parts[0];
  // A folder entry of its own ("name/") holds nothing.
  if (path.back() == '/') {
    if (parts.size() == 1) return "/";
    why = "is a sub-folder";
    return {};
  }
  return parts.back();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> readPackZip(const std::string& zipBytes,
                                                             std::vector<PackProblem>& problems) {
  std::vector<std::pair<std::string, std::string>> files;
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &err);
  if (!src) {
    problems.push_back({"", 0, "", 0, "the zip cannot be read"});
    zip_error_fini(&err);
    return files;
  }
  std::unique_ptr<zip_t, ZipCloser> z(zip_open_from_source(src, ZIP_RDONLY, &err));
  if (!z) {
    zip_source_free(src);
    problems.push_back({"", 0, "", 0, std::string("the zip cannot be read: ") + zip_error_strerror(&err)});
    zip_error_fini(&err);
    return files;
  }
  zip_error_fini(&err);
  const zip_int64_t count = zip_get_num_entries(z.get(), 0);
  if (count > PackLimits::kFiles) {
    problems.push_back(
        {"", 0, "", 0,
         "the zip holds " + std::to_string(count) + " entries, more than " + std::to_string(PackLimits::kFiles)});
    return files;
  }
  std::set<std::string> folders;
  std::uintmax_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      problems.push_back({"", 0, "", 0, "entry " + std::to_string(i + 1) + " of the zip cannot be read"});
      continue;
    }
    const std::string path = st.name;
    std::string folder, why;
    const std::string name = entryFileName(path, folder, why);
    if (name.empty() && !why.empty()) {
      problems.push_back({path, 0, "", 0, why + "; it is not unpacked"});
      continue;
    }
    if (!folder.empty()) folders.insert(folder);
    if (name.empty() || name == "/") {
      if (name == "/") folders.insert(path.substr(0, path.size() - 1));
      continue;
    }
    const PackFileKind kind = packFileKind(name);
    if (kind == PackFileKind::Unknown) {
      problems.push_back({name, 0, "", 0, "is not a file a pack may hold"});
      continue;
    }
    const std::uintmax_t limit = packFileLimit(kind);
    if ((st.valid & ZIP_STAT_SIZE) && st.size > limit) {
      problems.push_back({name, 0, "", 0,
                          "is " + std::to_string(st.size) + " bytes, more than the " + std::to_string(limit) +
                              " such a file may have"});
      continue;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(z.get(), static_cast<zip_uint64_t>(i), 0),
                                                        zip_fclose);
    if (!f) {
      problems.push_back({name, 0, "", 0, "cannot be unpacked"});
      continue;
    }
    // Read no more than the limit, whatever the entry's header claims.
    std::string bytes;
    char buf[16384];
    bool tooLarge = false, failed = false;
    for (;;) {
      const zip_int64_t n = zip_fread(f.get(), buf, sizeof buf);
      if (n < 0) {
        failed = true;
        break;
      }
      if (n == 0) break;
      if (bytes.size() + static_cast<std::size_t>(n) > limit) {
        tooLarge = true;
        break;
      }
      bytes.append(buf, static_cast<std::size_t>(n));
    }
    if (tooLarge) {
      problems.push_back(
          {name, 0, "", 0, "unpacks to more than the " + std::to_string(limit) + " bytes such a file may have"});
      continue;
    }
    if (failed) {
      problems.push_back({name, 0, "", 0, "is damaged in the zip"});
      continue;
    }
    total += bytes.size();
    if (total > PackLimits::kTotal) {
      problems.push_back(
          {"", 0, "", 0, "the zip unpacks to more than " + std::to_string(PackLimits::kTotal) + " bytes"});
      files.clear();
      return files;
    }
    files.push_back({name, std::move(bytes)});
  }
  if (folders.size() > 1) problems.push_back({"", 0, "", 0, "the zip holds more than one folder"});
  return files;
}

bool writePackZip(const Pack& pack, const fs::path& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (pack.info.name.empty()) return fail("the pack has no name");
  std::vector<std::pair<std::string, std::string>> contents;
  for (const std::string& lowerName : pack.files) {
    // Keep the file's own spelling in the zip.
    std::error_code ec;
    fs::path file;
    for (fs::directory_iterator it(pack.dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::string n = it->path().filename().string();
      std::string l = n;
      for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (l == lowerName) file = it->path();
    }
    if (file.empty()) return fail("cannot find " + lowerName + " in " + pack.dir.string());
    auto bytes = readWholeFile(file);
    if (!bytes) return fail("cannot read " + file.string());
    contents.push_back({file.filename().string(), std::move(*bytes)});
  }
  fs::path tmp = out;
  tmp += ".tmp" + std::to_string(std::random_device{}() % 1000000);
  int errorCode = 0;
  zip_t* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
  if (!z) return fail("cannot write " + out.string());
  for (const auto& [name, bytes] : contents) {
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    const std::string entry = pack.info.name + "/" + name;
    if (!s || zip_file_add(z, entry.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (s) zip_source_free(s);
      zip_discard(z);
      return fail("cannot add " + name + " to the zip");
    }
  }
  if (zip_close(z) != 0) {
    zip_discard(z);
    std::error_code ec;
    fs::remove(tmp, ec);
    return fail("cannot write " + out.string());
  }
  std::error_code ec;
  fs::rename(tmp, out, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return fail("cannot write " + out.string());
  }
  return true;
}

PackInstall installPackZip(const fs::path& zip, const fs::path& packsDir, const std::string& gameVersion) {
  PackInstall result;
  std::error_code ec;
  const auto size = fs::file_size(zip, ec);
  if (ec) {
    result.error = "cannot read " + zip.string();
    return result;
  }
  if (size > PackLimits::kTotal + 1024 * 1024) {
    result.error = zip.filename().string() + " is larger than a pack may be";
    return result;
  }
  auto bytes = readWholeFile(zip);
  if (!bytes) {
    result.error = "cannot read " + zip.string();
    return result;
  }
  std::vector<PackProblem> problems;
  auto files = readPackZip(*bytes, problems);
  Pack pack = readPackFiles(files, gameVersion);
  problems.insert(problems.end(), pack.problems.begin(), pack.problems.end());
  if (!problems.empty()) {
    result.error = zip.filename().string() + ": " + describe(problems.front());
    return result;
  }
  // The name was checked to be a plain folder name; the file names are pack file names.
  fs::create_directories(packsDir, ec);
  const fs::path target = packsDir / pack.info.name;
  const fs::path tmp =
      packsDir / (".unpack-" + pack.info.name + "-" + std::to_string(std::random_device{}() % 1000000));
  fs::create_directory(tmp, ec);
  if (ec) {
    result.error = "cannot write into " + packsDir.string();
    return result;
  }
  for (const auto& [name, data] : files) {
    if (!writeFileAtomic(tmp / name, data)) {
      fs::remove_all(tmp, ec);
      result.error = "cannot write " + (tmp / name).string();
      return result;
    }
  }
  const fs::path old = packsDir / (".old-" + pack.info.name);
  fs::remove_all(old, ec);
  if (fs::exists(target, ec)) fs::rename(target, old, ec);
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove_all(tmp, ec);
    result.error = "cannot write " + target.string();
    return result;
  }
  fs::remove_all(old, ec);
  result.ok = true;
  result.dir = target;
  return result;
}

std::vector<std::pair<std::string, std::string>> installDroppedZips(const DataPaths& paths,
                                                                    const std::string& gameVersion) {
  std::vector<std::pair<std::string, std::string>> refused;
  if (paths.userRoot().empty()) return refused;
  const fs::path folder = paths.userRoot() / "packs";
  std::error_code ec;
  std::vector<fs::path> zips;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".zip" && fs::is_regular_file(it->symlink_status(ec))) zips.push_back(it->path());
  }
  std::sort(zips.begin(), zips.end());
  for (const fs::path& zip : zips) {
    const PackInstall r = installPackZip(zip, folder, gameVersion);
    if (!r.ok) {
      refused.push_back({zip.filename().string(), r.error});
      continue;
    }
    fs::rename(zip, fs::path(zip.string() + ".installed"), ec);
  }
  return refused;
}

}  // namespace game
