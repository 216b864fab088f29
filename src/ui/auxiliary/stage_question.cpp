#include "ui/auxiliary/stage_question.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/tr.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

StageQuestion::StageQuestion(QWidget* stage, const QString& text, bool question) : QDialog(stage) {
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
  if (!question) {
    // A message: one OK, which Enter, Space and Esc press too.
    yes_ = addFlatButton(this, Text::tr("OK"), panel.center().x() - 60, by, 120, 33, bf, kNavy);
    yes_->setDefault(true);
    connect(yes_, &QPushButton::clicked, this, [this] {
      clickSound();
      accept();
    });
    return;
  }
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

QLineEdit* StageQuestion::addField(const QString& text) {
  const QRect panel = panelRect();
  text_->setGeometry(panel.x() + 20, panel.y() + 14, panel.width() - 40, 26);
  field_ = new QLineEdit(text, this);
  field_->setFont(heightFont("Arial", 16, true));
  field_->setGeometry(panel.x() + 40, panel.y() + 50, panel.width() - 80, 34);
  field_->setMaxLength(60);
  field_->selectAll();
  yes_->setText(Text::tr("OK"));
  if (no_ != nullptr) no_->setText(Text::tr("CANCEL"));
  connect(field_, &QLineEdit::returnPressed, this, [this] {
    clickSound();
    accept();
  });
  return field_;
}

void StageQuestion::keyPressEvent(QKeyEvent* e) {
  // A message closes on any of the keys that answer a box; Esc is NO for a question.
  if (no_ == nullptr && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space ||
                         e->key() == Qt::Key_Escape)) {
    accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void StageQuestion::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  raise();
  if (field_ != nullptr)
    field_->setFocus(Qt::OtherFocusReason);
  else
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

QWidget* stageForPanels() {
  ScreenHost* host = screenFlow().host();
  return host != nullptr && host->isVisible() ? host->stage() : nullptr;
}

QWidget* panelStage(QWidget* parent) {
  if (!enhanced() || QApplication::activeModalWidget() != nullptr) return nullptr;
  QWidget* stage = stageForPanels();
  if (stage == nullptr || (parent != nullptr && parent->window() != stage)) return nullptr;
  return stage;
}

StageQuestion* tellOnStage(QWidget* stage, const QString& text, std::function<void()> closed) {
  auto* q = new StageQuestion(stage, text, false);
  q->setProperty("keelhavenKeep", true);
  QObject::connect(q, &QDialog::finished, q, [q, closed = std::move(closed)](int) {
    q->hide();
    q->deleteLater();
    if (closed) closed();
  });
  q->show();
  q->raise();
  q->setFocus(Qt::OtherFocusReason);
  return q;
}

bool askOnStageNow(QWidget* stage, const QString& text) {
  StageQuestion q(stage, text);
  q.setProperty("keelhavenKeep", true);
  // Laid over the whole stage, it takes every click and key there meanwhile.
  return execAwaitingAnswer(q) == QDialog::Accepted;
}

std::optional<QString> askTextOnStage(QWidget* stage, const QString& label, const QString& proposed) {
  StageQuestion q(stage, label);
  q.setProperty("keelhavenKeep", true);
  q.addField(proposed);
  q.field()->setFocus(Qt::OtherFocusReason);
  if (execAwaitingAnswer(q) != QDialog::Accepted) return std::nullopt;
  return q.field()->text();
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
