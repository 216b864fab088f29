#include "ui/menu/submit_mail.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace ui {

MailCommand submitMailCommand(const game::ScoreMessage& message) {
  MailCommand c;
  c.program = "xdg-email";
  c.args = {"--subject", message.value("subject"), "--body", message.value("body")};
  for (const std::string& file : message.attachments()) {
    c.args.push_back("--attach");
    c.args.push_back(file);
  }
  c.args.push_back(message.value("to"));
  return c;
}

void startMailComposer(const QString& program, const QStringList& args, const std::function<void()>& failed) {
  // No parent: leaving the game must not kill a composer still open.
  auto* proc = new QProcess;
  QObject::connect(proc, &QProcess::finished, proc, [proc, failed](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) failed();
    proc->deleteLater();
  });
  QObject::connect(proc, &QProcess::errorOccurred, proc, [proc, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failed();
    proc->deleteLater();
  });
  proc->start(program, args);
}

}  // namespace ui
