#include "game/score_message.h"

#include "game/data_paths.h"
#include "game/score_table.h"
#include "game/settings_file.h"

namespace game {

std::string submissionBody(const SubmissionForm& f) {
  std::string body = "NICK NAME:" + f.nickName + " EMAIL:" + f.contactMail + " Score included:";
  if (f.missionTable) body += "MISSION ";
  if (f.deathMatchTable) body += "DEATH-M ";
  if (f.campaignTable) body += "CAMPAIGN ";
  body += " c1:" + f.comment1 + " c2:" + f.comment2 + " c3:" + f.comment3;
  return body;
}

std::string ScoreMessage::value(std::string_view name) const {
  for (const auto& [n, v] : values)
    if (n == name) return v;
  return {};
}

std::vector<std::string> ScoreMessage::attachments() const {
  std::vector<std::string> out;
  for (int i = 0;; ++i) {
    std::string v = value("attachment" + std::to_string(i));
    if (v.empty()) break;
    out.push_back(v);
  }
  return out;
}

ScoreMessage buildScoreMessage(const SubmissionForm& form, const Settings& settings, const DataPaths& paths) {
  ScoreMessage m;
  m.values.emplace_back("to", settings.get(kScoreMailbox));
  m.values.emplace_back("subject", kScoreSubject);
  m.values.emplace_back("body", submissionBody(form));
  for (int t = 1; t <= 3; ++t) {
    // The table where the game keeps it; a table never written yet is named
    // where it would be, and the mail program reports it missing.
    auto file = paths.resolve(scoreTableReadPath(t));
    fs::path p = file ? *file : paths.root() / "BAZE" / ("SK" + std::to_string(t) + ".OBJ");
    m.values.emplace_back("attachment" + std::to_string(t - 1), p.string());
  }
  return m;
}

}  // namespace game
