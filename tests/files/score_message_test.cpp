/*
 * A submission form is turned into the text of a message and then into a list of named values with
 * a recipient, a subject, a body and attachments. The tests compare the exact text, spaces
 * included, and show that the tick boxes affect only the body, not the tables attached.
 */
#include "game/score_message.h"

#include <gtest/gtest.h>

#include "file_test_support.h"
#include "game/data_paths.h"
#include "game/settings_file.h"

using namespace game;
using files_test::TempFolder;

TEST(ScoreMessage, BodyHoldsTheFieldsAsTyped) {
  SubmissionForm f;
  f.nickName = "Sea Wolf";
  f.contactMail = "wolf@example.invalid";
  f.deathMatchTable = false;
  f.comment1 = "first";
  f.comment3 = "third";
  // Every ticked table adds its name and a space, and the next label starts with a space too,
  // hence the two before "c1:".
  EXPECT_EQ(submissionBody(f),
            "NICK NAME:Sea Wolf EMAIL:wolf@example.invalid Score included:MISSION CAMPAIGN  c1:first c2: c3:third");
}

TEST(ScoreMessage, EmptyFieldsAndNoTablesLeaveNothingBetweenTheLabels) {
  SubmissionForm f;
  f.missionTable = f.deathMatchTable = f.campaignTable = false;
  EXPECT_EQ(submissionBody(f), "NICK NAME: EMAIL: Score included: c1: c2: c3:");
}

TEST(ScoreMessage, AllTablesTicked) {
  EXPECT_EQ(submissionBody(clearedSubmissionForm()),
            "NICK NAME: EMAIL: Score included:MISSION DEATH-M CAMPAIGN  c1: c2: c3:");
}

TEST(ScoreMessage, ClearedFormHasEveryBoxTicked) {
  SubmissionForm f = clearedSubmissionForm();
  EXPECT_TRUE(f.missionTable && f.deathMatchTable && f.campaignTable);
  EXPECT_TRUE(f.nickName.empty() && f.contactMail.empty() && f.comment1.empty() && f.comment2.empty() &&
              f.comment3.empty());
}

TEST(ScoreMessage, RecipientSubjectAndTheThreeTablesWhateverTheBoxes) {
  TempFolder folder;
  // The first two tables are spelled differently on purpose: lookup ignores case but must return
  // the name found on disk.
  folder.write("BAZE/SK1.OBJ", "");
  folder.write("BAZE/sk2.OBJ", "");
  DataPaths paths(folder.path());
  Settings settings = parseSettings("score_mailbox = hall@scores.invalid\n");
  SubmissionForm f;
  f.missionTable = f.deathMatchTable = f.campaignTable = false;
  ScoreMessage m = buildScoreMessage(f, settings, paths);
  EXPECT_EQ(m.value("to"), "hall@scores.invalid");
  EXPECT_EQ(m.value("subject"), "KH:SW Score Submission");
  EXPECT_EQ(m.value("body"), submissionBody(f));
  // All three are attached although every box is off.
  ASSERT_EQ(m.attachments().size(), 3u);
  EXPECT_EQ(fs::path(m.value("attachment0")), folder.path() / "BAZE" / "SK1.OBJ");
  EXPECT_EQ(fs::path(m.value("attachment1")), folder.path() / "BAZE" / "sk2.OBJ");  // the file as it is spelled
  EXPECT_EQ(fs::path(m.value("attachment2")), folder.path() / "BAZE" / "SK3.OBJ");  // not written yet
  EXPECT_EQ(m.values[0].first, "to");
  EXPECT_EQ(m.values[1].first, "subject");
  EXPECT_EQ(m.values[2].first, "body");
}

TEST(ScoreMessage, AttachmentsStopAtTheFirstMissingOne) {
  ScoreMessage m;
  // The empty value ends the list, so "/c" is not reached.
  m.values = {{"attachment0", "/a"}, {"attachment1", ""}, {"attachment2", "/c"}};
  EXPECT_EQ(m.attachments(), std::vector<std::string>{"/a"});
}
