#include "game/data_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using namespace game;

namespace {
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char tmpl[] = "/tmp/keelhaven-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    // A folder without write permission would not let its entries be removed. This restores the
    // top folder alone; a test that locks something deeper must unlock it itself.
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};
void touch(const fs::path& p, const std::string& text = "x") {
  fs::create_directories(p.parent_path());
  // The unnamed stream closes at the end of the statement, so the text is on file before the next
  // line runs.
  std::ofstream(p) << text;
}
}  // namespace

TEST(DataPaths, ResolvesEitherSeparatorWithoutRegardToCase) {
  TempDir t;
  touch(t.path / "BAZE" / "TAKT.TXT");
  touch(t.path / "BMP" / "MENI" / "GOTOVjapan.JPG");
  touch(t.path / "BAZE" / "sk1.OBJ");
  DataPaths p(t.path);
  // resolve answers with the spelling found on disk, not the one asked for.
  EXPECT_EQ(p.resolve("\\BAZE\\TAKT.TXT"), t.path / "BAZE" / "TAKT.TXT");
  EXPECT_EQ(p.resolve("/baze/takt.txt"), t.path / "BAZE" / "TAKT.TXT");
  EXPECT_EQ(p.resolve("\\BMP\\MENI\\GOTOVJAPAN.JPG"), t.path / "BMP" / "MENI" / "GOTOVjapan.JPG");
  EXPECT_EQ(p.resolve("/BAZE/SK1.OBJ"), t.path / "BAZE" / "sk1.OBJ");
  EXPECT_FALSE(p.resolve("/BAZE/NOPE.TXT"));
  // Refused although this path would lead back inside the folder: the .. itself is enough.
  EXPECT_FALSE(p.resolve("/BAZE/../BAZE/TAKT.TXT")) << "no way out of the data folder";
}

TEST(DataPaths, WritesGoBesideExistingFilesOrToTheUserFolderWhenReadOnly) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
  TempDir data, user;
  touch(data.path / "BAZE" / "sk1.OBJ");
  DataPaths p(data.path);
  p.setUserRoot(user.path);
  EXPECT_EQ(p.writeTarget("/BAZE/SK1.OBJ"), data.path / "BAZE" / "sk1.OBJ");
  // SAVE does not exist yet, and without write permission it cannot be made here, so the target
  // moves to the user folder.
  fs::permissions(data.path, fs::perms::owner_read | fs::perms::owner_exec);
  auto target = p.writeTarget("\\SAVE\\game.sav");
  ASSERT_TRUE(target);
  EXPECT_EQ(*target, user.path / "SAVE" / "game.sav");
  touch(*target);
  EXPECT_EQ(p.resolve("/save/GAME.SAV"), *target) << "the user folder overlays the data folder";
}

TEST(DataPaths, AtomicWriteReplacesOnlyWhenComplete) {
  TempDir t;
  fs::path f = t.path / "table.obj";
  ASSERT_TRUE(writeFileAtomic(f, "old"));
  ASSERT_TRUE(writeFileAtomic(f, "new contents"));
  EXPECT_EQ(readWholeFile(f), "new contents");
  std::string error;
  // The writer does not create a missing parent folder; it fails and gives a reason.
  EXPECT_FALSE(writeFileAtomic(t.path / "missing" / "x.obj", "y", &error));
  EXPECT_FALSE(error.empty());
  int files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(t.path)) ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(DataPaths, AtomicWriteKeepsTheTemporaryNameWithinOneFolderEntry) {
  TempDir t;
  // The name has 244 characters, and common Linux file systems allow 255 bytes. A leading dot, the
  // whole name, a dot, six digits and .tmp would come to 256, so the temporary name cannot always
  // carry the full name.
  const fs::path f = t.path / (std::string(240, 'a') + ".sav");
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(writeFileAtomic(f, "round " + std::to_string(i))) << i;
  EXPECT_EQ(readWholeFile(f), "round 19");
}

TEST(DataPaths, StaleTemporaryFilesOlderThanADayAreRemoved) {
  TempDir t;
  const fs::path save = t.path / "SAVE";
  // The writer's pattern is a dot, the target's name, a number and .tmp. The file called keep has
  // no number, so it stays however old it is.
  const fs::path old1 = save / ".game.sav.123456.tmp", old2 = t.path / "BAZE" / ".sk1.OBJ.7.tmp";
  const fs::path fresh = save / ".other.sav.42.tmp", keep = save / ".notes.tmp", game = save / "game.sav";
  for (const fs::path& p : {old1, old2, fresh, keep, game}) touch(p);
  const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
  // fresh is left out and keeps the time of its creation, which is what spares it.
  for (const fs::path& p : {old1, old2, keep, game}) fs::last_write_time(p, twoDaysAgo);
  DataPaths p(t.path);
  p.removeStaleTemporaryFiles();
  EXPECT_FALSE(fs::exists(old1));
  EXPECT_FALSE(fs::exists(old2));
  EXPECT_TRUE(fs::exists(fresh)) << "a write may be going on";
  EXPECT_TRUE(fs::exists(keep)) << "not a name the writer makes";
  EXPECT_TRUE(fs::exists(game));
}

TEST(DataPaths, ChooseDataRoot) {
  TempDir cwd, installed;
  // An explicit option comes before everything else, whatever KEELHAVEN_DATA holds at this point.
  EXPECT_EQ(chooseDataRoot(std::string("/opt/x"), cwd.path, installed.path), "/opt/x");
  // From here the environment must not decide, so that the two folders can be compared.
  unsetenv("KEELHAVEN_DATA");
  touch(installed.path / "BAZE" / "TAKT.TXT");
  EXPECT_EQ(chooseDataRoot(std::nullopt, cwd.path, installed.path), installed.path);
  // The current folder now has data too and comes before the installed one; the lower-case baze is
  // accepted.
  touch(cwd.path / "baze" / "TAKT.TXT");
  EXPECT_EQ(chooseDataRoot(std::nullopt, cwd.path, installed.path), cwd.path);
  setenv("KEELHAVEN_DATA", "/env/data", 1);
  EXPECT_EQ(chooseDataRoot(std::nullopt, cwd.path, installed.path), "/env/data");
  // The variable belongs to the whole process and would steer later tests.
  unsetenv("KEELHAVEN_DATA");
}

TEST(DataPaths, AStaleCopyInTheUserFolderDoesNotHideAWritableDataFolder) {
  TempDir data, user;
  touch(data.path / "BAZE" / "SK2.OBJ");
  touch(user.path / "BAZE" / "sk2.OBJ");
  DataPaths p(data.path);
  p.setUserRoot(user.path);
  // The data folder can be written, so its file is the target and the user folder's copy is passed
  // over.
  EXPECT_EQ(p.writeTarget("/BAZE/sk2.OBJ"), data.path / "BAZE" / "SK2.OBJ");
  EXPECT_EQ(p.resolve("/BAZE/SK2.OBJ"), data.path / "BAZE" / "SK2.OBJ") << "read back where it was written";
}

TEST(DataPaths, AProtectedDataFolderIsNeverWrittenThoughItIsWritable) {
  TempDir data, user;
  touch(data.path / "BAZE" / "SK1.OBJ", "shipped");
  DataPaths p(data.path);
  p.setUserRoot(user.path);
  // Protection outweighs the permission bits: the folder is writable, yet rootWritable turns
  // false.
  p.setRootProtected(true);
  EXPECT_FALSE(p.rootWritable());
  // No user copy exists yet, so the name is spelled as asked and not as SK1.OBJ in the data
  // folder.
  EXPECT_EQ(p.writeTarget("/BAZE/sk1.OBJ"), user.path / "BAZE" / "sk1.OBJ");
  EXPECT_EQ(p.writeTarget("/SAVE/game.sav"), user.path / "SAVE" / "game.sav");
  EXPECT_EQ(p.writeRoot("/SAVE"), user.path);
  EXPECT_EQ(p.resolve("/BAZE/SK1.OBJ"), data.path / "BAZE" / "SK1.OBJ") << "read from the data until written";
  touch(user.path / "BAZE" / "sk1.OBJ", "played");
  // Once a user copy exists it wins, the reverse of the order in a writable, unprotected data
  // folder.
  EXPECT_EQ(p.resolve("/BAZE/SK1.OBJ"), user.path / "BAZE" / "sk1.OBJ");
}

// In a writable data folder, each file that cannot be written there goes to the
// user folder on its own, and is read back from there; the rest stays beside the data.
TEST(DataPaths, UnwritableSavesOrScoreTablesInAWritableFolderGoToTheUserFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
  struct Case {
    const char* what;
    const char* readOnly;  // below the data folder
    const char* written;
    bool toUser;
  };
  // In the last case NEW does not exist, so the answer has to come from the read-only BAZE above
  // it. In the case before, the same read-only BAZE does not affect SAVE.
  const Case cases[] = {
      {"read-only SAVE folder", "SAVE", "/SAVE/game.sav", true},
      {"read-only score table", "BAZE/SK2.OBJ", "/BAZE/sk2.OBJ", true},
      {"another table beside it", "BAZE/SK2.OBJ", "/BAZE/SK1.OBJ", false},
      {"SAVE beside a read-only BAZE", "BAZE", "/SAVE/game.sav", false},
      {"a missing folder under a read-only one", "BAZE", "/BAZE/NEW/x.txt", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir data, user;
    touch(data.path / "BAZE" / "SK1.OBJ");
    touch(data.path / "BAZE" / "SK2.OBJ");
    fs::create_directories(data.path / "SAVE");
    // On a folder this stops new entries; on a file it stops writing to that file.
    fs::permissions(data.path / c.readOnly, fs::perms::owner_write, fs::perm_options::remove);
    DataPaths p(data.path);
    p.setUserRoot(user.path);
    // The root itself stays writable in these cases, so this flag alone cannot decide the target.
    EXPECT_TRUE(p.rootWritable());
    auto target = p.writeTarget(c.written);
    ASSERT_TRUE(target);
    // rfind with position 0 tries the start alone, so a result of 0 means the target begins with
    // that folder.
    EXPECT_EQ(target->string().rfind((c.toUser ? user.path : data.path).string(), 0), 0u) << *target;
    touch(*target, "written");
    EXPECT_EQ(p.resolve(c.written), *target) << "read back where it was written";
    // The destructor of TempDir restores the top folder alone, so this entry is unlocked before it
    // runs.
    fs::permissions(data.path / c.readOnly, fs::perms::owner_write, fs::perm_options::add);
  }
}

// The installed data folder (share/games/keelhaven beside the program's bin
// folder) is protected however it was chosen; any other folder is not.
TEST(DataPaths, SetUpProtectsOnlyTheInstalledFolder) {
  const fs::path installed = installedDataRoot();
  ASSERT_FALSE(installed.empty());
  std::error_code ec;
  // Two levels above share/games/keelhaven is share, so that whole folder is removed here and
  // again at the end.
  fs::remove_all(installed.parent_path().parent_path(), ec);  // a run that stopped half-way
  fs::create_directories(installed / "BAZE", ec);
  if (ec) GTEST_SKIP() << "cannot make " << installed;
  touch(installed / "BAZE" / "TAKT.TXT");
  TempDir elsewhere, other;
  touch(other.path / "BAZE" / "TAKT.TXT");
  const fs::path before = fs::current_path();
  // The current folder is searched before the installed one, so the test moves to an empty folder
  // to let the installed one be found.
  fs::current_path(elsewhere.path);
  unsetenv("KEELHAVEN_DATA");
  struct Case {
    const char* what;
    std::optional<std::string> option;
    fs::path root;
    bool writable;
  };
  const Case cases[] = {
      {"found as the installed folder", std::nullopt, installed, false},
      {"named with --data", installed.string(), installed, false},
      {"named through another spelling", (installed / "BAZE" / "..").string(), installed, false},
      {"another folder", other.path.string(), other.path, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataPaths p;
    setUpDataPaths(p, c.option);
    // Compares the folders themselves and not their spelling, since one case names the root
    // through BAZE/.. instead.
    EXPECT_TRUE(fs::equivalent(p.root(), c.root)) << p.root();
    EXPECT_EQ(p.rootWritable(), c.writable);
  }
  // Done before elsewhere is destroyed, so that the process does not stay in a deleted folder.
  fs::current_path(before);
  fs::remove_all(installed.parent_path().parent_path());
}

// A file read whole must be a regular file within its limit: a link to a
// device, a pipe, a folder or a sparse giant is refused before it is read,
// and at once (none of them blocks or runs on).
TEST(DataPaths, ReadWholeFileRefusesWhatIsNoRegularFileOrTooLarge) {
  TempDir d;
  touch(d.path / "small", "12345");
  fs::create_symlink("/dev/zero", d.path / "zero");
  ASSERT_EQ(::mkfifo((d.path / "pipe").c_str(), 0600), 0);
  fs::create_directories(d.path / "folder");
  {
    std::ofstream(d.path / "sparse").put('x');
    fs::resize_file(d.path / "sparse", std::uintmax_t{20} << 30);  // 20 GB, no blocks
  }
  fs::create_symlink(d.path / "small", d.path / "link");

  std::string why;
  EXPECT_EQ(readWholeFile(d.path / "small", 5, &why), "12345");
  EXPECT_EQ(readWholeFile(d.path / "link", 5, &why), "12345") << "a link to a regular file is read";
  EXPECT_FALSE(readWholeFile(d.path / "small", 4, &why));
  EXPECT_EQ(why, "it holds 5 bytes, more than the 4 such a file may hold");
  for (const char* name : {"zero", "pipe", "folder"}) {
    why.clear();
    EXPECT_FALSE(readWholeFile(d.path / name, kMaxDataFileBytes, &why)) << name;
    EXPECT_EQ(why, "it is not a regular file") << name;
  }
  EXPECT_FALSE(readWholeFile(d.path / "sparse", kMaxSavedGameBytes, &why));
  EXPECT_EQ(why, "it holds 21474836480 bytes, more than the 26824 such a file may hold");
  EXPECT_FALSE(readWholeFile(d.path / "sparse"));
  EXPECT_FALSE(readWholeFile(d.path / "missing", 10, &why));
  EXPECT_FALSE(why.empty());
}
