#include "ui/menu/submit_mail.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace ui {

MailCommand submitMailCommand(const game::ScoreMessage& message) {
  MailCommand c;
  c.program = "xdg-email";
  c.args = {"--subject", message.value("subject"), "--body", message.value("body")};
  for (const std::string& file : message.attachments()) {
    c.args.push_back("--attach");
    c.args.push_back(file);
  }
  // As a mailto: address the mailbox can never be taken for an option, and
  // its encoding keeps "?" or "&" in it from adding fields to the message.
  // (xdg-email takes no "--": it calls that an unexpected option.)
  const QByteArray to = QUrl::toPercentEncoding(QString::fromStdString(message.value("to")), "@");
  c.args.push_back("mailto:" + to.toStdString());
  return c;
}

QProcessEnvironment mailComposerEnvironment(QProcessEnvironment env) {
  // The attachment paths are UTF-8; in the C locale xdg-email drops what is
  // not ASCII. A locale that already is UTF-8 stays as the player set it.
  auto utf8 = [](const QString& v) {
    const QString l = v.toLower();
    return l.contains("utf-8") || l.contains("utf8");
  };
  const QString all = env.value("LC_ALL");
  const QString ctype = !all.isEmpty()                     ? all
                        : !env.value("LC_CTYPE").isEmpty() ? env.value("LC_CTYPE")
                                                           : env.value("LANG");
  if (utf8(ctype)) return env;
  if (!all.isEmpty())
    env.insert("LC_ALL", "C.UTF-8");
  else
    env.insert("LC_CTYPE", "C.UTF-8");
  return env;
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
  proc->setProcessEnvironment(mailComposerEnvironment(QProcessEnvironment::systemEnvironment()));
  proc->start(program, args);
}

}  // namespace ui
