#include "ui/auxiliary/stage_question.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/app/screen_flow.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

StageQuestion::StageQuestion(QWidget* stage, const QString& text) : QDialog(stage) {
  setWindowFlags(Qt::Widget);
  // The keyboard navigator leaves the keys of a window laid over the stage to it.
  setProperty("keelhavenOverlay", true);
  setGeometry(0, 0, 800, 600);
  setFocusPolicy(Qt::StrongFocus);
  const QRect panel = panelRect();
  text_ = addLabel(this, text, panel.x() + 20, panel.y() + 22, heightFont("Arial", 15, true), kBlack);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text_->setGeometry(panel.x() + 20, panel.y() + 22, panel.width() - 40, 60);
  const QFont bf = heightFont("Arial", 16, true);
  const int by = panel.bottom() - 33 - 18;
  yes_ = addFlatButton(this, Text::tr("YES"), panel.center().x() - 20 - 120, by, 120, 33, bf, kRed);
  no_ = addFlatButton(this, Text::tr("NO"), panel.center().x() + 20, by, 120, 33, bf, kNavy);
  yes_->setDefault(true);
  connect(yes_, &QPushButton::clicked, this, [this] {
    clickSound();
    accept();
  });
  connect(no_, &QPushButton::clicked, this, [this] {
    clickSound();
    reject();
  });
}

void StageQuestion::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  raise();
  setFocus(Qt::OtherFocusReason);
}

void StageQuestion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 0, 90));
  const QRect panel = panelRect();
  p.fillRect(panel, kSilver);
  p.setPen(QPen(kNavy, 3));
  p.drawRect(panel.adjusted(1, 1, -2, -2));
}

void askOnStage(QWidget* parent, const QString& text, std::function<void()> onYes) {
  ScreenHost* host = screenFlow().host();
  if (questionHook() || host == nullptr || host->stage() == nullptr) {
    if (flowQuestion(parent, text) && onYes) onYes();
    return;
  }
  // No loop of its own: the answer comes back through the event loop, as a click does.
  auto* q = new StageQuestion(host->stage(), text);
  QObject::connect(q, &QDialog::finished, q, [q, onYes = std::move(onYes)](int result) {
    q->hide();
    q->deleteLater();
    if (result == QDialog::Accepted && onYes) onYes();
  });
  q->show();
  q->raise();
  q->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
