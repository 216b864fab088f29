/*
 * Checks how settings text turns into names and values, and how ReadSettings layers its sources.
 * The tests hand a string to parseSettings, or put files into a temporary folder for ReadSettings,
 * and then look names up with get. A name is taken from the installation's file first, then from
 * the data folder's file, and last from the built-in values.
 */
#include "game/settings_file.h"

#include <gtest/gtest.h>

#include "file_test_support.h"
#include "game/data_paths.h"

using namespace game;
using files_test::TempFolder;

TEST(SettingsFile, NameValueLines) {
  Settings s = parseSettings(
      "# a comment\n"
      "\n"
      "  Score_Mailbox =  hall@scores.invalid  \r\n"
      "score_site=https://scores.invalid/?a=b\n"
      "no equals sign here\n"
      " = nameless\n"
      "maker_site = first\n"
      "maker_site = second\n");
  EXPECT_EQ(s.get(kScoreMailbox), "hall@scores.invalid");
  // Lookup ignores case: the text writes Score_Mailbox.
  EXPECT_EQ(s.get("SCORE_MAILBOX"), "hall@scores.invalid");
  // The line splits at its first equals sign, so the second one stays in the value.
  EXPECT_EQ(s.get(kScoreSite), "https://scores.invalid/?a=b");
  EXPECT_EQ(s.get(kMakerSite), "second");
  // Four of the eight lines set a value, but the second maker_site replaces the first, which
  // leaves three names.
  EXPECT_EQ(s.values.size(), 3u);
}

TEST(SettingsFile, MissingFileAndMissingNamesGiveTheBuiltInValues) {
  TempFolder folder;
  Settings s = ReadSettings(DataPaths(folder.path()), "");
  EXPECT_EQ(s.get(kScoreMailbox), "scores@keelhaven.invalid");
  EXPECT_EQ(s.get(kScoreSite), "scores.keelhaven.invalid");
  EXPECT_EQ(s.get(kMakerSite), "www.keelhaven.invalid");
  EXPECT_EQ(s.get("unknown"), "");
  folder.write("BAZE/settings.txt", "score_site = elsewhere.invalid\n");
  Settings t = ReadSettings(DataPaths(folder.path()), "");
  EXPECT_EQ(t.get(kScoreSite), "elsewhere.invalid");
  EXPECT_EQ(t.get(kScoreMailbox), "scores@keelhaven.invalid");
}

// The installation's file wins for the names it sets; the data folder's fills in the rest.
TEST(SettingsFile, TheInstallationsFileComesBeforeTheDataFolders) {
  TempFolder folder;
  folder.write("BAZE/SETTINGS.TXT", "score_site = data.invalid\nmaker_site = data-maker.invalid\n");
  folder.write("etc/SETTINGS.TXT", "# packager\nscore_site = etc.invalid\n");
  const std::string etc = (folder.path() / "etc" / "SETTINGS.TXT").string();
  Settings s = ReadSettings(DataPaths(folder.path()), etc);
  EXPECT_EQ(s.get(kScoreSite), "etc.invalid");
  EXPECT_EQ(s.get(kMakerSite), "data-maker.invalid");
  EXPECT_EQ(s.get(kScoreMailbox), "scores@keelhaven.invalid");
  Settings missing = ReadSettings(DataPaths(folder.path()), (folder.path() / "none.txt").string());
  EXPECT_EQ(missing.get(kScoreSite), "data.invalid") << "a missing installation file changes nothing";
}

TEST(SettingsFile, TheShippedFileNamesOnlyPlaceholderAddresses) {
  DataPaths shipped(fs::path(KEELHAVEN_FIXTURES) / ".." / ".." / "data");
  auto file = shipped.resolve(kSettingsPath);
  ASSERT_TRUE(file);
  Settings s = parseSettings(readWholeFile(*file).value());
  for (const char* name : {kScoreMailbox, kScoreSite, kMakerSite}) {
    // Looks in values directly, so the name must stand in the file itself; at would throw for one
    // that is absent.
    ASSERT_TRUE(s.values.count(name)) << name;
    EXPECT_NE(s.values.at(name).find(".invalid"), std::string::npos) << name;
  }
}
