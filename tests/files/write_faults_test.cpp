// A failing system call in the middle of a file write: the write says so, the
// old file keeps its bytes and no temporary file is left in the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "file_test_support.h"
#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "game/score_table.h"

using namespace game;
using files_test::TempFolder;

namespace {

// WriteNothing is apart from Write because a write that returns 0 sets no errno. The EIO listed
// for it in kFaults has to come from the writer itself.
enum class Call { Write, WriteNothing, Fsync, Close, Rename };

// One injected failure. The error is both the errno that a fake sets and the text the writer's
// message must contain.
struct Fault {
  const char* name;
  Call call;
  int error;
};
// GoogleTest finds this by argument-dependent lookup and prints the fault's name in place of its
// raw bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

// What the fakes below do; plain function pointers cannot capture.
Fault gFault{};
// Counts calls for the Write fault alone, since the test of gFault.call comes first in the
// condition. InjectFault sets it back to 0.
int gWrites = 0;

// With 4096 bytes and the Write fault, the first call stores 1 byte and returns 1. The writer must
// then call again for the other 4095, and that call fails. For faults in later calls the data goes
// through in full.
long failingWrite(int fd, const void* data, std::size_t size) {
  if (gFault.call == Call::WriteNothing) return 0;
  // The first write takes one byte, as a nearly full disk might; the next fails.
  if (gFault.call == Call::Write && gWrites++ > 0) {
    errno = gFault.error;
    return -1;
  }
  const std::size_t n = gFault.call == Call::Write ? std::min<std::size_t>(size, 1) : size;
  return static_cast<long>(::write(fd, data, n));
}
int failingFsync(int fd) {
  if (gFault.call != Call::Fsync) return ::fsync(fd);
  errno = gFault.error;
  return -1;
}
int failingClose(int fd) {
  const int r = ::close(fd);  // Linux frees the descriptor even when close fails.
  if (gFault.call != Call::Close) return r;
  // Set after the real close, which could change errno itself.
  errno = gFault.error;
  return -1;
}
// The injected failure leaves the finished temporary file in place, so the writer has to remove
// it.
int failingRename(const char* from, const char* to) {
  if (gFault.call != Call::Rename) return ::rename(from, to);
  errno = gFault.error;
  return -1;
}

// Swaps in the failing calls for the life of the object.
class InjectFault {
 public:
  // The initialiser copies the real table before the body overwrites it; the other order would
  // save the fakes.
  explicit InjectFault(const Fault& f) : saved_(detail::fileCalls()) {
    gFault = f;
    gWrites = 0;
    detail::FileCalls& calls = detail::fileCalls();
    calls.write = failingWrite;
    calls.fsync = failingFsync;
    calls.close = failingClose;
    calls.rename = failingRename;
  }
  // Runs at the end of the enclosing block, so the checks that follow it read and write through
  // the real calls.
  ~InjectFault() { detail::fileCalls() = saved_; }
  // A copy would put the table back a second time, perhaps while another fault is in force.
  InjectFault(const InjectFault&) = delete;
  InjectFault& operator=(const InjectFault&) = delete;

 private:
  detail::FileCalls saved_;
};

// EXDEV is what rename gives across file systems. The writer must report it like the other errors
// and not fall back to copying.
const std::vector<Fault> kFaults = {
    {"WriteNoSpace", Call::Write, ENOSPC},
    {"WriteTakesNothing", Call::WriteNothing, EIO},
    {"FsyncIO", Call::Fsync, EIO},
    {"CloseIO", Call::Close, EIO},
    {"RenameCrossDevice", Call::Rename, EXDEV},
    {"RenameIO", Call::Rename, EIO},
};

// Directory order is unspecified, so the names are sorted to make two listings comparable.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class WriteFault : public testing::TestWithParam<Fault> {};

TEST_P(WriteFault, AtomicWriteFailsAndKeepsTheOldFile) {
  TempFolder t;
  const fs::path f = t.path() / "sk1.OBJ";
  const std::string old = "the old table";
  // Written with the real calls, so there is an old file to keep when the next write fails.
  ASSERT_TRUE(writeFileAtomic(f, old));
  std::string error;
  {
    InjectFault inject(GetParam());
    EXPECT_FALSE(writeFileAtomic(f, std::string(4096, 'n'), &error));
  }
  EXPECT_NE(error.find(std::strerror(GetParam().error)), std::string::npos) << error;
  EXPECT_EQ(readWholeFile(f), old);
  EXPECT_EQ(entries(t.path()), std::vector<std::string>{"sk1.OBJ"}) << "no temporary file is left behind";
  // And the real calls are back.
  ASSERT_TRUE(writeFileAtomic(f, "new"));
  EXPECT_EQ(readWholeFile(f), "new");
}

TEST_P(WriteFault, SavedGameWriterReportsIt) {
  TempFolder t;
  const fs::path f = t.path() / "game.sav";
  t.write("game.sav", "an earlier game");
  auto gs = std::make_unique<GameState>();
  SaveLoadResult r;
  {
    InjectFault inject(GetParam());
    r = writeSavedGameFile(*gs, f);
  }
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("could not be saved"), std::string::npos) << r.message;
  EXPECT_EQ(readWholeFile(f), "an earlier game");
  EXPECT_EQ(entries(t.path()), std::vector<std::string>{"game.sav"});
}

TEST_P(WriteFault, ScoreTableWriterReportsIt) {
  TempFolder t;
  DataPaths paths(t.path());
  fs::create_directories(t.path() / "BAZE");
  ASSERT_TRUE(WriteScoreTable(paths, SingleMission, ScoreTable{}));
  // The file name is taken from the listing, so the test does not depend on how the writer spells
  // it.
  const auto names = entries(t.path() / "BAZE");
  ASSERT_EQ(names.size(), 1u);
  const fs::path f = t.path() / "BAZE" / names[0];
  const auto old = readWholeFile(f);
  ScoreTable changed{};
  // The table must differ from the empty one on disk, or the comparison of bytes could not show a
  // replaced file.
  changed[0].name.set("NEW BEST");
  changed[0].score = 900;
  std::string error;
  {
    InjectFault inject(GetParam());
    EXPECT_FALSE(WriteScoreTable(paths, SingleMission, changed, &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readWholeFile(f), old);
  EXPECT_EQ(entries(t.path() / "BAZE"), names);
}

// The lambda ends each test's name with the fault's name, as in
// AtomicWriteFailsAndKeepsTheOldFile/FsyncIO. GoogleTest wants letters, digits and underscores
// there, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Calls, WriteFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& i) { return std::string(i.param.name); });

}  // namespace
