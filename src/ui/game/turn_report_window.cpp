#include "ui/app/tr.h"
#include "ui/app/language.h"
#include "ui/game/turn_report_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

#include "ui/app/logging.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "game/game_state.h"
#include "game/saved_game.h"
#include "engine/victory.h"
#include "ui/app/fonts.h"
#include "ui/app/picture_strips.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/stage_question.h"
#include "ui/game/colours.h"

namespace ui {
namespace {
// Where the five lines sit in the 346 x 240 window.
constexpr int kLineY[5] = {18, 62, 100, 136, 172};
// The flag's left edge.
constexpr int kFlagX = 346 - 52 - 10;
}  // namespace

TurnReport::TurnReport(game::GameState& gs, const PictureStrips& strips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), gs_(gs), strips_(strips), home_(parent) {
  setFixedSize(346, 240);
  setModal(true);
  setToolTip(Text::tr("CLICK TO CONTINUE"));
  save_ = new QPushButton(Text::tr("SAVE GAME"), this);
  save_->setToolTip(Text::tr("SAVE THE CURRENT GAME"));
  save_->setGeometry(123, 208, 100, 24);
  save_->setFont(gameFont("Arial", 8, true));
  // Keys close the window; only a click saves.
  save_->setFocusPolicy(Qt::NoFocus);
  save_->setAutoDefault(false);
  save_->setDefault(false);
  save_->setObjectName("btSAVE");
  save_->hide();
  connect(save_, &QPushButton::clicked, this, &TurnReport::save);
}

TurnReport::~TurnReport() = default;

bool& TurnReport::autoClose() {
  static bool on = false;
  return on;
}

bool TurnReport::prepare(int code) {
  lastCode_ = code;
  contents_ = engine::turnReportContents(gs_, code, caption_, web_);
  if (!contents_.show) return false;
  try {
    background_ = loadPicture(gs_.paths, contents_.background);
  } catch (const PictureError&) {
    background_ = QImage(346, 240, QImage::Format_RGB32);
    background_.fill(kSilver);
  }
  // Two players' games save too: the second player goes in a note beside the file.
  save_->setVisible(contents_.saveButton);
  if (parentWidget() != nullptr && !onStage_) {
    QWidget* top = parentWidget()->window();
    QPoint centre = top->mapToGlobal(top->rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
  }
  return true;
}

void TurnReport::placeForLook(bool onStage) {
  if (onStage == onStage_) return;
  onStage_ = onStage;
  if (onStage) {
    setParent(stageForPanels(), Qt::Widget);
    setProperty("keelhavenOverlay", true);
  } else {
    setParent(home_, Qt::Dialog | Qt::FramelessWindowHint);
    setProperty("keelhavenOverlay", false);
    setModal(true);
  }
}

void TurnReport::showReport(int code) {
  placeForLook(false);
  if (!prepare(code)) return;
  if (autoClose()) QTimer::singleShot(0, this, &QDialog::accept);
  running_ = true;
  execAwaitingAnswer(*this);
  running_ = false;
}

bool TurnReport::openReport(int code, std::function<void()> closed) {
  placeForLook(enhanced() && stageForPanels() != nullptr && QApplication::activeModalWidget() == nullptr);
  if (!prepare(code) || autoClose()) return false;
  if (onStage_) move((800 - width()) / 2, (600 - height()) / 2);
  running_ = true;
  closed_ = std::move(closed);
  // Opened by the computer's phase or under a banner too: it takes its own click or key.
  awaiting_ = std::make_unique<AwaitingAnswer>(this);
  open();
  if (onStage_) {
    raise();
    setFocus(Qt::OtherFocusReason);
  }
  return true;
}

void TurnReport::done(int r) {
  QDialog::done(r);
  // Back on the stage the keys go to the game again.
  if (onStage_ && home_ != nullptr && home_->isVisible()) home_->setFocus(Qt::OtherFocusReason);
  if (!awaiting_) return;
  awaiting_.reset();
  running_ = false;
  if (std::function<void()> f = std::exchange(closed_, nullptr)) f();
}

void TurnReport::save() {
  QString typed;
  auto ask = [this, &typed](const std::string& proposed) -> std::optional<std::string> {
    // ENHANCED: the report is on the stage, and so is the question of the name.
    if (onStage_) {
      const std::optional<QString> name =
          askTextOnStage(parentWidget(), Text::tr("Save the game as:"), QString::fromStdString(proposed));
      if (!name) return std::nullopt;
      typed = *name;
      return typed.toStdString();
    }
    QInputDialog dialog(this);
    dialog.setWindowTitle(Text::tr("SAVE GAME"));
    dialog.setLabelText(Text::tr("Save the game as:"));
    dialog.setTextValue(QString::fromStdString(proposed));
    if (execAwaitingAnswer(dialog) != QDialog::Accepted) return std::nullopt;
    typed = dialog.textValue();
    return typed.toStdString();
  };
  game::SaveLoadResult r = game::SaveGameFromTurnReport(gs_, ask);
  // ENHANCED says the game was written.
  if (r.ok && enhanced()) gs_.fe().insertMessage(QString("SAVED: %1").arg(typed.toLower()).toStdString());
  if (!r.ok && !r.message.empty()) {
    qCWarning(lcSave).noquote() << "the game was not saved:" << QString::fromStdString(r.message);
    QMessageBox box(QMessageBox::Warning, Text::tr("SAVE GAME"), QString::fromStdString(r.message), QMessageBox::Ok,
                    this);
    execAwaitingAnswer(box);
  }
  save_->hide();
  accept();
}

QRect TurnReport::lineRect(int i, const QString& text, const QFontMetrics& fm) {
  const QRect whole(10, kLineY[i], 326, 30);
  // The first line shares its row with the flag: a long one (the about
  // notice's title) is centred in the room left of it instead.
  if (i == 0 && whole.center().x() + fm.horizontalAdvance(text) / 2 >= kFlagX - 4)
    return QRect(10, kLineY[0], kFlagX - 14, 30);
  return whole;
}

void TurnReport::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(rect(), background_);
  const int fx = kFlagX, fy = 10;
  p.drawImage(fx, fy, strips_.Strip(StripId::Flags, contents_.flagNation - 1));
  if (contents_.overlayFlagNation != 0)
    p.drawImage(fx, fy, strips_.Strip(StripId::Flags, contents_.overlayFlagNation - 1));
  for (int i = 0; i < 5; ++i) {
    const engine::ReportLine& l = contents_.lines[static_cast<std::size_t>(i)];
    if (l.text.empty()) continue;
    p.setFont(gameFont("Arial", i == 0 ? 14 : 11, i == 0 || l.bold));
    p.setPen(toQColor(l.colour));
    const QString text = rulesText(l.text);
    p.drawText(lineRect(i, text, p.fontMetrics()), Qt::AlignHCenter | Qt::AlignVCenter, text);
  }
  // How far the mission is: in the empty second line, or under the turn when
  // the time left fills it.
  if (const QString progress = progressLine(); !progress.isEmpty()) {
    const bool free = contents_.lines[1].text.empty();
    p.setPen(toQColor(game::Colour::Maroon));
    const QRect where = free ? QRect(10, kLineY[1], 326, 30) : QRect(10, 44, 326, 18);
    // A long class name, or another language's words, is set smaller rather than cut.
    p.setFont(shrunkFont(gameFont("Arial", free ? 11 : 9, true), progress, where.width(), 0.6));
    p.drawText(where, Qt::AlignHCenter | Qt::AlignVCenter, progress);
  }
}

QString TurnReport::progressLine() const {
  if (lastCode_ != engine::kReportTurnStart || !enhanced()) return {};
  return rulesText(engine::objectiveProgress(gs_));
}

void TurnReport::mousePressEvent(QMouseEvent* e) {
  // The about notice's second line opens the maker's page instead of closing.
  if (contents_.line2OpensWebPage && QRect(10, kLineY[1], 326, 30).contains(e->position().toPoint())) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(web_)));
    return;
  }
  accept();
}

void TurnReport::keyPressEvent(QKeyEvent*) { accept(); }

}  // namespace ui
