// The score message handed to the desktop's mail composer: xdg-email with
// the subject, the body and the three score tables, as an argument list.
#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "game/score_message.h"

namespace ui {

struct MailCommand {
  std::string program;
  std::vector<std::string> args;
};

// "xdg-email --subject S --body B --attach F1 --attach F2 --attach F3 mailto:TO",
// TO percent-encoded. Every value is one argument of its own; nothing passes
// through a shell.
MailCommand submitMailCommand(const game::ScoreMessage& message);

// The composer's environment: env with a UTF-8 character type when its own is not.
QProcessEnvironment mailComposerEnvironment(QProcessEnvironment env);

inline constexpr const char* kSendMailError = "Error while trying to send email";

// Starts the composer without waiting for it. `failed` is called (later, from
// the event loop) when it cannot be started or ends with an error, as
// xdg-email does when no mail program is set up.
void startMailComposer(const QString& program, const QStringList& args, const std::function<void()>& failed);

}  // namespace ui
