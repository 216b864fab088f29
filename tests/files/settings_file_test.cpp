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
  EXPECT_EQ(s.get("SCORE_MAILBOX"), "hall@scores.invalid");
  EXPECT_EQ(s.get(kScoreSite), "https://scores.invalid/?a=b");
  EXPECT_EQ(s.get(kMakerSite), "second");
  EXPECT_EQ(s.values.size(), 3u);
}

TEST(SettingsFile, MissingFileAndMissingNamesGiveTheBuiltInValues) {
  TempFolder folder;
  Settings s = ReadSettings(DataPaths(folder.path()));
  EXPECT_EQ(s.get(kScoreMailbox), "scores@keelhaven.invalid");
  EXPECT_EQ(s.get(kScoreSite), "scores.keelhaven.invalid");
  EXPECT_EQ(s.get(kMakerSite), "www.keelhaven.invalid");
  EXPECT_EQ(s.get("unknown"), "");
  folder.write("BAZE/settings.txt", "score_site = elsewhere.invalid\n");
  Settings t = ReadSettings(DataPaths(folder.path()));
  EXPECT_EQ(t.get(kScoreSite), "elsewhere.invalid");
  EXPECT_EQ(t.get(kScoreMailbox), "scores@keelhaven.invalid");
}

TEST(SettingsFile, TheShippedFileNamesOnlyPlaceholderAddresses) {
  DataPaths shipped(fs::path(KEELHAVEN_FIXTURES) / ".." / ".." / "data");
  auto file = shipped.resolve(kSettingsPath);
  ASSERT_TRUE(file);
  Settings s = parseSettings(readWholeFile(*file).value());
  for (const char* name : {kScoreMailbox, kScoreSite, kMakerSite}) {
    ASSERT_TRUE(s.values.count(name)) << name;
    EXPECT_NE(s.values.at(name).find(".invalid"), std::string::npos) << name;
  }
}
