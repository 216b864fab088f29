#include "game/pack.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "game/data_paths.h"
#include "game/forces_file.h"
#include "game/scenario.h"
#include "game/scenario_source.h"

namespace game {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool allDigits(const std::string& s) {
  return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The version's numbers: "1.73.0" -> 1, 73, 0; empty for anything else.
std::vector<long> versionParts(const std::string& v) {
  std::vector<long> out;
  std::string cur;
  for (std::size_t i = 0; i <= v.size(); ++i) {
    if (i == v.size() || v[i] == '.') {
      if (!allDigits(cur)) return {};
      out.push_back(std::stol(cur));
      cur.clear();
    } else {
      cur += v[i];
    }
  }
  return out.size() > 3 ? std::vector<long>{} : out;
}

std::string hex16(std::uint64_t h) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

void fnv(std::uint64_t& h, std::string_view bytes) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
}

const char* const kNameFiles[] = {"f30_nusa.txt", "f30_nger.txt", "f30_nbri.txt", "f30_njap.txt"};

void readInfo(Pack& pack, const std::string& text, const std::string& gameVersion) {
  const std::string file = "pack.json";
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Not only bad syntax: a number too large for any type is refused as well.
    pack.problems.push_back({file, 0, "", 0, std::string("is not JSON: ") + e.what()});
    return;
  }
  if (!j.is_object()) {
    pack.problems.push_back({file, 0, "", 0, "must hold one JSON object"});
    return;
  }
  static const std::set<std::string> known{"name", "title", "author", "version", "licence", "game"};
  for (const auto& [key, value] : j.items())
    if (!known.count(key)) pack.problems.push_back({file, 0, key, 0, "is not a field of pack.json"});
  auto field = [&](const char* name, bool required, std::size_t maxLength) -> std::string {
    auto it = j.find(name);
    if (it == j.end()) {
      if (required) pack.problems.push_back({file, 0, name, 0, "is missing"});
      return {};
    }
    if (!it->is_string()) {
      pack.problems.push_back({file, 0, name, 0, "must be a text in double quotes"});
      return {};
    }
    std::string v = it->get<std::string>();
    if (v.size() > maxLength) {
      pack.problems.push_back({file, 0, name, 0, "is longer than " + std::to_string(maxLength) + " characters"});
      v.resize(maxLength);
    }
    return v;
  };
  PackInfo& info = pack.info;
  info.name = field("name", true, 40);
  info.title = field("title", true, 40);
  info.author = field("author", false, 80);
  info.version = field("version", false, 20);
  info.licence = field("licence", false, 80);
  info.game = field("game", true, 20);
  if (!info.name.empty() && !std::all_of(info.name.begin(), info.name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
      }))
    pack.problems.push_back({file, 0, "name", 0, "may hold only a-z, 0-9, '-' and '_' (it names the pack's folder)"});
  if (!info.game.empty()) {
    if (versionParts(info.game).empty())
      pack.problems.push_back({file, 0, "game", 0, "\"" + info.game + "\" is not a version such as \"1.73\""});
    else if (!versionAtLeast(gameVersion, info.game))
      pack.problems.push_back(
          {file, 0, "game", 0, "the pack needs game version " + info.game + ", this is " + gameVersion});
  }
}

void readScenarios(Pack& pack, const std::string& text) {
  std::vector<scenc::SourceProblem> problems;
  pack.records = scenc::parseScenarioSource(text, problems);
  for (const auto& p : problems) {
    // The parser names the field first ("Key: ..."); keep it as the field.
    std::string field, what = p.text;
    if (auto colon = what.find(": "); colon != std::string::npos && colon < 20 && what.find(' ') > colon) {
      field = what.substr(0, colon);
      what = what.substr(colon + 2);
    }
    pack.problems.push_back({"scenarios.txt", 0, field, p.line, what});
  }
  if (problems.empty() && pack.records.empty()) pack.problems.push_back({"scenarios.txt", 0, "", 0, "holds no record"});
  if (static_cast<int>(pack.records.size()) > PackLimits::kRecords)
    pack.problems.push_back({"scenarios.txt", 0, "", 0,
                             "holds " + std::to_string(pack.records.size()) + " records, more than " +
                                 std::to_string(PackLimits::kRecords)});
}

}  // namespace

std::string describe(const PackProblem& p) {
  std::string s = p.file;
  if (p.line > 0) s += ":" + std::to_string(p.line);
  if (!s.empty()) s += ": ";
  if (p.record > 0) s += "record " + std::to_string(p.record) + ": ";
  if (!p.field.empty()) s += p.field + ": ";
  return s + p.text;
}

PackFileKind packFileKind(const std::string& fileName, int* mapNumber) {
  const std::string n = lower(fileName);
  if (n == "pack.json") return PackFileKind::Info;
  if (n == "scenarios.txt") return PackFileKind::Scenarios;
  if (n == "takt.txt") return PackFileKind::Forces;
  if (n == "help.htm") return PackFileKind::Help;
  for (const char* f : kNameFiles)
    if (n == f) return PackFileKind::Names;
  if (n.size() > 9 && n[0] == 'f' && n.ends_with("_ost.txt")) {
    const std::string digits = n.substr(1, n.size() - 9);
    if (allDigits(digits) && digits[0] != '0') {
      const long m = std::stol(digits);
      if (m >= 1 && m <= 65535) {
        if (mapNumber) *mapNumber = static_cast<int>(m);
        return PackFileKind::Map;
      }
    }
  }
  // A briefing picture per record: brief<n>.bmp or brief<n>.jpg.
  if (n.size() > 9 && n.starts_with("brief") && (n.ends_with(".bmp") || n.ends_with(".jpg")) &&
      allDigits(n.substr(5, n.size() - 9)))
    return PackFileKind::Picture;
  return PackFileKind::Unknown;
}

std::uintmax_t packFileLimit(PackFileKind kind) {
  switch (kind) {
    case PackFileKind::Info:
      return PackLimits::kInfo;
    case PackFileKind::Picture:
      return PackLimits::kPicture;
    case PackFileKind::Unknown:
      return 0;
    default:
      return PackLimits::kText;
  }
}

bool versionAtLeast(const std::string& a, const std::string& b) {
  auto pa = versionParts(a), pb = versionParts(b);
  if (pb.empty()) return false;
  pa.resize(3, 0);
  pb.resize(3, 0);
  return pa >= pb;
}

Pack readPackFiles(const std::vector<std::pair<std::string, std::string>>& files, const std::string& gameVersion) {
  Pack pack;
  auto overlay = std::make_shared<DataOverlay>();
  std::vector<std::pair<std::string, const std::string*>> sorted;
  std::set<std::string> seen;
  std::uintmax_t total = 0;
  const std::string* info = nullptr;
  const std::string* scenarios = nullptr;
  bool forces = false;
  for (const auto& [name, bytes] : files) {
    const std::string key = lower(name);
    if (!seen.insert(key).second) {
      pack.problems.push_back({name, 0, "", 0, "appears twice (names are matched without regard to case)"});
      continue;
    }
    int map = 0;
    const PackFileKind kind = packFileKind(name, &map);
    if (kind == PackFileKind::Unknown) {
      pack.problems.push_back({name, 0, "", 0, "is not a file a pack may hold"});
      continue;
    }
    if (bytes.size() > packFileLimit(kind)) {
      pack.problems.push_back({name, 0, "", 0,
                               "is " + std::to_string(bytes.size()) + " bytes, more than the " +
                                   std::to_string(packFileLimit(kind)) + " such a file may have"});
      continue;
    }
    total += bytes.size();
    sorted.push_back({key, &bytes});
    switch (kind) {
      case PackFileKind::Info:
        info = &bytes;
        break;
      case PackFileKind::Scenarios:
        scenarios = &bytes;
        break;
      case PackFileKind::Forces:
        forces = true;
        overlay->bytes[DataOverlay::key(kForcesFilePath)] = bytes;
        break;
      case PackFileKind::Map:
        pack.mapNumbers.push_back(map);
        overlay->bytes["baze/zem/f" + std::to_string(map) + "_ost.txt"] = bytes;
        break;
      default:
        break;
    }
  }
  if (static_cast<int>(files.size()) > PackLimits::kFiles)
    pack.problems.push_back(
        {"", 0, "", 0,
         "the pack holds " + std::to_string(files.size()) + " files, more than " + std::to_string(PackLimits::kFiles)});
  if (total > PackLimits::kTotal)
    pack.problems.push_back({"", 0, "", 0,
                             "the pack's files come to " + std::to_string(total) + " bytes, more than " +
                                 std::to_string(PackLimits::kTotal)});
  if (!info)
    pack.problems.push_back({"pack.json", 0, "", 0, "is missing"});
  else
    readInfo(pack, *info, gameVersion);
  if (!scenarios)
    pack.problems.push_back({"scenarios.txt", 0, "", 0, "is missing"});
  else
    readScenarios(pack, *scenarios);
  if (!forces) {
    pack.problems.push_back({"TAKT.TXT", 0, "", 0, "is missing"});
    // The game's blocks must not stand in for the pack's.
    overlay->bytes[DataOverlay::key(kForcesFilePath)] = "";
  }
  std::sort(pack.mapNumbers.begin(), pack.mapNumbers.end());

  std::sort(sorted.begin(), sorted.end());
  std::uint64_t h = 14695981039346656037ull;
  for (const auto& [name, bytes] : sorted) {
    pack.files.push_back(name);
    fnv(h, name);
    fnv(h, std::string_view("\0", 1));
    fnv(h, std::to_string(bytes->size()));
    fnv(h, *bytes);
  }
  pack.fingerprint = hex16(h);
  overlay->bytes[DataOverlay::key(kScenarioCataloguePath)] = scenc::encodeCatalogue(pack.records);
  overlay->packName = pack.info.name;
  overlay->packTitle = pack.info.title;
  overlay->fingerprint = pack.fingerprint;
  pack.overlay = overlay;
  pack.usable = pack.problems.empty();
  return pack;
}

Pack readPack(const fs::path& dir, const std::string& gameVersion) {
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<PackProblem> problems;
  std::map<std::string, fs::path> paths;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(dir, ec)) && !fs::is_directory(dir, ec)) {
    Pack pack;
    pack.dir = dir;
    pack.problems.push_back({dir.filename().string(), 0, "", 0, "is not a folder"});
    return pack;
  }
  int count = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (++count > PackLimits::kFiles) {
      problems.push_back({"", 0, "", 0, "the pack holds more than " + std::to_string(PackLimits::kFiles) + " files"});
      break;
    }
    // A link could point anywhere; a pack holds its own files only.
    const auto status = fs::symlink_status(it->path(), ec);
    if (ec) break;
    if (fs::is_symlink(status)) {
      problems.push_back({name, 0, "", 0, "is a symbolic link; a pack holds plain files only"});
      continue;
    }
    if (fs::is_directory(status)) {
      if (name != "." && name != "..") problems.push_back({name, 0, "", 0, "is a folder; a pack holds no folders"});
      continue;
    }
    if (!fs::is_regular_file(status)) {
      problems.push_back({name, 0, "", 0, "is not a plain file"});
      continue;
    }
    // Temporary files of an interrupted write and the editor's autosave are no part of the pack.
    if (name.find(".tmp") != std::string::npos || name.starts_with(".")) continue;
    const PackFileKind kind = packFileKind(name);
    const auto size = fs::file_size(it->path(), ec);
    if (ec) break;
    if (kind != PackFileKind::Unknown && size > packFileLimit(kind)) {
      problems.push_back({name, 0, "", 0,
                          "is " + std::to_string(size) + " bytes, more than the " +
                              std::to_string(packFileLimit(kind)) + " such a file may have"});
      continue;
    }
    std::string bytes;
    if (kind != PackFileKind::Unknown) {
      auto read = readWholeFile(it->path());
      if (!read) {
        problems.push_back({name, 0, "", 0, "cannot be read"});
        continue;
      }
      bytes = std::move(*read);
    }
    paths[lower(name)] = it->path();
    files.push_back({name, std::move(bytes)});
  }
  if (ec) problems.push_back({"", 0, "", 0, "the folder cannot be read: " + ec.message()});
  Pack pack = readPackFiles(files, gameVersion);
  pack.dir = dir;
  pack.problems.insert(pack.problems.begin(), problems.begin(), problems.end());
  pack.usable = pack.problems.empty();
  // Some readers look a file up by its path (the name files); they find the pack's.
  auto overlay = std::make_shared<DataOverlay>(*pack.overlay);
  for (const auto& [name, path] : paths) {
    int map = 0;
    switch (packFileKind(name, &map)) {
      case PackFileKind::Names:
        overlay->files["baze/ime/" + name] = path;
        break;
      case PackFileKind::Forces:
        overlay->files[DataOverlay::key(kForcesFilePath)] = path;
        break;
      case PackFileKind::Map:
        overlay->files["baze/zem/f" + std::to_string(map) + "_ost.txt"] = path;
        break;
      default:
        break;
    }
  }
  overlay->packDir = dir;
  pack.overlay = overlay;
  return pack;
}

void usePack(DataPaths& paths, const Pack& pack) { paths.setOverlay(pack.overlay); }

std::optional<fs::path> packFileInUse(const DataPaths& paths, PackFileKind kind, int record) {
  const DataOverlay* o = paths.overlay();
  if (!o || o->packDir.empty() || (kind != PackFileKind::Picture && kind != PackFileKind::Help)) return std::nullopt;
  const std::string brief = "brief" + std::to_string(record);
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(o->packDir, ec)) {
    const std::string name = lower(e.path().filename().string());
    const bool wanted = kind == PackFileKind::Help ? name == "help.htm"
                                                   : record > 0 && (name == brief + ".jpg" || name == brief + ".bmp");
    if (!wanted || packFileKind(name) != kind || e.is_symlink(ec) || !e.is_regular_file(ec)) continue;
    if (e.file_size(ec) > packFileLimit(kind) || ec) return std::nullopt;
    return e.path();
  }
  return std::nullopt;
}

std::vector<fs::path> packFolders(const fs::path& userRoot, const fs::path& installedPacks) {
  std::vector<fs::path> out;
  if (!userRoot.empty()) out.push_back(userRoot / "packs");
  if (!installedPacks.empty()) out.push_back(installedPacks);
  return out;
}

std::vector<fs::path> findPacks(const std::vector<fs::path>& folders) {
  std::map<std::string, fs::path> byName;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    std::vector<fs::path> here;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (!fs::is_directory(it->symlink_status(ec)) || ec) continue;
      if (it->path().filename().string().starts_with(".")) continue;
      if (!fs::exists(it->path() / "pack.json", ec)) continue;
      here.push_back(it->path());
    }
    for (const fs::path& p : here) byName.emplace(p.filename().string(), p);
  }
  std::vector<fs::path> out;
  for (auto& [name, p] : byName) out.push_back(p);
  return out;
}

std::vector<fs::path> packFolders(const DataPaths& paths) {
  return packFolders(paths.userRoot(), paths.root().empty() ? fs::path() : paths.root() / "packs");
}

std::vector<Pack> readInstalledPacks(const DataPaths& paths, const std::string& gameVersion) {
  std::vector<Pack> out;
  for (const fs::path& dir : findPacks(packFolders(paths))) out.push_back(readPack(dir, gameVersion));
  return out;
}

std::string usePackByName(DataPaths& paths, const std::string& name, const std::string& fingerprint,
                          const std::string& gameVersion) {
  if (const DataOverlay* o = paths.overlay(); o && o->packName == name && o->fingerprint == fingerprint) return {};
  for (const fs::path& dir : findPacks(packFolders(paths))) {
    if (dir.filename().string() != name) continue;
    Pack pack = readPack(dir, gameVersion);
    if (pack.info.name != name) continue;
    if (!pack.usable) return "The mission pack \"" + name + "\" is broken: " + pack.firstProblem();
    if (pack.fingerprint != fingerprint)
      return "The mission pack \"" + name + "\" has changed since this game was played (it is now " + pack.fingerprint +
             ", the game needs " + fingerprint + ").";
    usePack(paths, pack);
    return {};
  }
  return "The mission pack \"" + name + "\" is not installed; put it into " +
         (paths.userRoot().empty() ? std::string("a packs folder") : (paths.userRoot() / "packs").string()) + ".";
}

std::string companionPath(const fs::path& file) { return file.string() + ".pack"; }

bool writePackCompanion(const fs::path& file, const DataPaths& paths, std::string* error) {
  std::error_code ec;
  const DataOverlay* o = paths.overlay();
  if (!o || o->packName.empty()) {
    // A shipped mission saved over a pack mission's file leaves no stale note.
    fs::remove(companionPath(file), ec);
    return true;
  }
  const nlohmann::json j{{"pack", o->packName}, {"title", o->packTitle}, {"fingerprint", o->fingerprint}};
  return writeFileAtomic(companionPath(file), j.dump() + "\n", error);
}

std::optional<PackNote> readPackCompanion(const fs::path& file, std::string* problem) {
  std::error_code ec;
  if (!fs::exists(companionPath(file), ec)) return std::nullopt;
  auto text = readWholeFile(companionPath(file));
  PackNote note;
  try {
    if (!text || text->size() > PackLimits::kInfo) throw std::runtime_error("unreadable");
    const auto j = nlohmann::json::parse(*text);
    note.name = j.at("pack").get<std::string>();
    note.title = j.value("title", std::string());
    note.fingerprint = j.at("fingerprint").get<std::string>();
  } catch (const std::exception&) {
    if (problem) *problem = "The note " + companionPath(file) + " that names this game's mission pack is damaged.";
    note.damaged = true;
  }
  return note;
}

}  // namespace game
