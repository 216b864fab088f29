// Where the game's files are: the data folder (DataRoot) and a per-user folder
// that takes the writes the data folder cannot, and overlays it for those files.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace fs = std::filesystem;

// Files that stand in for the data folder's own while a scenario pack is in
// use: game paths (lower case, '/' separated, no leading '/') mapped to a file
// of the pack, or to bytes made from it (the compiled catalogue).
struct DataOverlay {
  std::map<std::string, fs::path> files;
  std::map<std::string, std::string> bytes;
  // The pack the files come from: its name, title, fingerprint and folder.
  std::string packName, packTitle, fingerprint;
  fs::path packDir;
  // The overlay's key for a game path; empty for a bad path.
  static std::string key(std::string_view relative);
};

class DataPaths {
 public:
  DataPaths() = default;
  explicit DataPaths(fs::path root) { setRoot(std::move(root)); }

  void setRoot(fs::path root);
  const fs::path& root() const { return root_; }

  // Folder that receives writes when the data folder is not writable.
  void setUserRoot(fs::path userRoot) { userRoot_ = std::move(userRoot); }
  const fs::path& userRoot() const { return userRoot_; }

  // An installed data folder is never written, whatever its permissions say.
  void setRootProtected(bool on) { protected_ = on; }

  // An existing file or folder for a relative game path written with either
  // separator ("/BAZE/ZEM/F521_OST.TXT", "\\BAZE\\TAKT.TXT"), each component
  // matched without regard to letter case. Where writes of that path go to the
  // user folder, the user folder is looked in first.
  // Paths that try to leave the folder ("..") resolve to nothing.
  std::optional<fs::path> resolve(std::string_view relative) const;

  // Where a file of the game should be written: beside an existing file of that
  // name (in its letter case) in the data folder when that file (or the folder
  // that would hold it) is writable, otherwise in the user folder. Folders on
  // the way are created. Empty on a bad path.
  std::optional<fs::path> writeTarget(std::string_view relative) const;

  // The data folder may be written at all: not protected, and writable.
  bool rootWritable() const;
  // The folder that takes the writes of a game path: root() or userRoot().
  const fs::path& writeRoot(std::string_view relative) const;

  // Removes the temporary files an interrupted write left in the SAVE and
  // BAZE folders of both roots, when they are older than a day.
  void removeStaleTemporaryFiles() const;

  // A pack's files looked up before the data folder's (nullptr: none).
  void setOverlay(std::shared_ptr<const DataOverlay> overlay) { overlay_ = std::move(overlay); }
  const DataOverlay* overlay() const { return overlay_.get(); }
  const std::shared_ptr<const DataOverlay>& sharedOverlay() const { return overlay_; }

  // The bytes of a game file: the overlay's, else the file resolve() finds.
  std::optional<std::string> read(std::string_view relative) const;

  // Splits a game path into its components; nullopt for "..".
  static std::optional<std::vector<std::string>> components(std::string_view relative);

 private:
  bool writesToUser(const std::vector<std::string>& parts) const;

  fs::path root_;
  fs::path userRoot_;
  bool protected_ = false;
  std::shared_ptr<const DataOverlay> overlay_;
};

// Resolves one path below base, matching every component without regard to case.
std::optional<fs::path> resolveCaseInsensitive(const fs::path& base, const std::vector<std::string>& parts);

// The data folder for this run: --data, else KEELHAVEN_DATA, else the current
// folder when it holds a BAZE folder, else the installed folder (when given).
fs::path chooseDataRoot(const std::optional<std::string>& option, const fs::path& current, const fs::path& installed);

// Sets up the folders of a run the way the game and the tool both do: the
// chosen data folder (protected when it is the installed one) and the user folder.
void setUpDataPaths(DataPaths& paths, const std::optional<std::string>& option);

// The default user folder: $XDG_DATA_HOME/keelhaven or ~/.local/share/keelhaven.
fs::path defaultUserRoot();

// The installed data folder: share/games/keelhaven beside the program's bin
// folder, so an installed game finds its data from any current folder.
fs::path installedDataRoot();

// Writes a whole file through a temporary file in the same folder, synced to
// the disk and then renamed over the old file, so a failed write or a crash
// never loses the old one. The temporary file's name stays within 255 bytes.
bool writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error = nullptr);

namespace detail {
// The system calls writeFileAtomic makes, so a test can make one of them fail.
struct FileCalls {
  int (*open)(const char* path, int flags, unsigned mode);
  long (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
// The calls in use; the real ones unless a test has swapped them.
FileCalls& fileCalls();
}  // namespace detail

// Removes the temporary files of writeFileAtomic in dir that are at least
// `age` old; returns how many.
int removeStaleTemporaryFiles(const fs::path& dir, std::chrono::seconds age = std::chrono::hours(24));

// The most a file read whole may hold: the largest picture, sound or pack
// the game ships is a few megabytes. Readers of smaller kinds pass their own.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{64} << 20;
// A saved game: the 79 fixed records and at most 400 unit records of 56 bytes.
inline constexpr std::uintmax_t kMaxSavedGameBytes = (79 + 400) * 56;
// The settings file holds a few short lines.
inline constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

// Reads a whole file; nullopt when it cannot be read. Before a byte is read a
// file that is no regular file (a device, a pipe or a folder, also behind a
// link) or holds more than maxBytes is refused, with the reason in `problem`.
std::optional<std::string> readWholeFile(const fs::path& path, std::uintmax_t maxBytes = kMaxDataFileBytes,
                                         std::string* problem = nullptr);

}  // namespace game
