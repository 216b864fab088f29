#include "ui/menu/submit_mail.h"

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

}  // namespace ui
