// The score submission message handed to the user's mail program: recipient,
// subject, a one-line body from the submission form, and the three score
// table files as attachments.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class DataPaths;
struct Settings;

inline constexpr const char* kScoreSubject = "KH:SW Score Submission";

// What the player typed and ticked on the submission screen.
struct SubmissionForm {
  std::string nickName;
  std::string contactMail;
  bool missionTable = true;     // "MISSION SCORE TABLE"
  bool deathMatchTable = true;  // "DEATH-MATCH SCORE TABLE"
  bool campaignTable = true;    // "CAMPAIGN SCORE TABLE"
  std::string comment1, comment2, comment3;
};

// The form as it is when the screen opens and after "CLEAR".
inline SubmissionForm clearedSubmissionForm() { return {}; }

// The body line; the fields go in as typed.
std::string submissionBody(const SubmissionForm& form);

// Named values in order: "to", "subject", "body", "attachment0".."attachment2".
struct ScoreMessage {
  std::vector<std::pair<std::string, std::string>> values;
  // The value of a name, empty when absent.
  std::string value(std::string_view name) const;
  // The attachments, read in order up to the first missing or empty one.
  std::vector<std::string> attachments() const;
};

// The message for the form: the recipient from the settings, the three table
// files whatever the check boxes say (the boxes only name tables in the body).
ScoreMessage buildScoreMessage(const SubmissionForm& form, const Settings& settings, const DataPaths& paths);

}  // namespace game
