#include "ui/app/tr.h"
#include "ui/menu/submit_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "game/game_state.h"
#include "game/settings_file.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/sound_player.h"
#include "ui/game/colours.h"
#include "ui/menu/submit_mail.h"

namespace ui {
namespace {

QFont arial(int px, bool bold = true) {
  // The 10 passed here does not matter: setPixelSize replaces the size, so captions keep their
  // pixel positions whatever the screen's DPI.
  QFont f = gameFont("Arial", 10, bold);
  f.setPixelSize(px);
  return f;
}

// Alpha 215 of 255 lets a little of the background show through the plate.
const QColor kCaptionPlate(0, 0, 96, 215);

// (x, y) is the top left corner of the text, not its baseline. The rectangle is just a generous
// anchor; TextDontClip lets longer text run past it.
void drawAt(QPainter& p, int x, int y, const QString& s) {
  p.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

// The left-hand captions, each drawn in blue with a yellow copy over it.
struct Caption {
  int x, y;
  const char* text;
  int px;
};
const Caption kCaptions[] = {
    {8, 20, QT_TRANSLATE_NOOP("Text", "Enter your nick-name"), 13},
    {240, 44, QT_TRANSLATE_NOOP("Text", "This name will appear on Stormwake web score page"), 11},
    {8, 77, QT_TRANSLATE_NOOP("Text", "Enter your contact e-mail (optional)"), 13},
    {240, 101, QT_TRANSLATE_NOOP("Text", "If you want to contact with other players"), 11},
    {8, 124, QT_TRANSLATE_NOOP("Text", "Submit:"), 13},
    {240, 190, QT_TRANSLATE_NOOP("Text", "Choose the score table you want to send"), 11},
    {8, 264, QT_TRANSLATE_NOOP("Text", "Add comment:"), 13},
    {240, 312, QT_TRANSLATE_NOOP("Text", "Comment regarding the score or the game"), 11},
    {240, 404, QT_TRANSLATE_NOOP("Text", "Keelhaven team will check your score and"), 11},
    {240, 420, QT_TRANSLATE_NOOP("Text", "publish your results within 1-3 days"), 11},
};

}  // namespace

std::vector<SubmitCaption> submitCaptions(const QString& site) {
  // The top-right block stands clear of the longest left caption's line.
  std::vector<SubmitCaption> out = {
      {560, 12, Text::tr("SCORE SUBMISSION"), 19, kRed, false},
      {560, 40, Text::tr("to the"), 13, kRed, false},
      {560, 58, site, 19, kNavy, false},
  };
  for (const Caption& c : kCaptions) out.push_back({c.x, c.y, Text::tr(c.text), c.px, kBlue, true});
  return out;
}

FSUBMIT::FSUBMIT(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setFont(arial(13));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  setAutoFillBackground(true);

  auto line = [this](const char* name, QRect r) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setGeometry(r);
    return e;
  };
  QLineEdit* name = line("edNAME", QRect(8, 40, 225, 24));
  line("edMAIL", QRect(8, 97, 225, 24));
  auto check = [this](const char* objectName, const QString& text, QRect r) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(objectName);
    c->setGeometry(r);
    c->setChecked(true);
    c->setStyleSheet("QCheckBox { color: navy; }");
    return c;
  };
  check("CB1", Text::tr("MISSION SCORE TABLE"), QRect(8, 144, 225, 33));
  check("CB2", Text::tr("DEATH-MATCH SCORE TABLE"), QRect(8, 177, 225, 41));
  check("CB3", Text::tr("CAMPAIGN SCORE TABLE"), QRect(8, 218, 225, 33));
  line("ED1", QRect(8, 284, 227, 24));
  line("ED2", QRect(8, 309, 227, 24));
  line("ED3", QRect(8, 333, 227, 24));

  auto button = [this](const char* objectName, const QString& text, QRect r) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(objectName);
    b->setGeometry(r);
    return b;
  };
  connect(button("btSEND", Text::tr("SEND (VIA E-MAIL)"), QRect(8, 400, 225, 41)), &QPushButton::clicked, this,
          &FSUBMIT::btSENDClick);
  connect(button("btCANCEL", Text::tr("CLEAR"), QRect(608, 515, 73, 41)), &QPushButton::clicked, this,
          &FSUBMIT::btCANCELClick);
  QPushButton* back = button("btBACK", Text::tr("BACK"), QRect(696, 515, 73, 41));
  connect(back, &QPushButton::clicked, this, &FSUBMIT::btBACKClick);
  setEscapeButton(this, back);
  setFocusProxy(name);

  startProcess = startMailComposer;
  showError = [this](const QString& text, const QString& caption) { QMessageBox::critical(this, caption, text); };
}

// Null for a name the constructor did not assign; the calls in form() and btCANCELClick() use the
// result unchecked, so their names must match exactly.
QLineEdit* FSUBMIT::edit(const char* name) const { return findChild<QLineEdit*>(name); }
QCheckBox* FSUBMIT::box(const char* name) const { return findChild<QCheckBox*>(name); }

void FSUBMIT::showEvent(QShowEvent*) {
  QWidget* before = screenFlow().host() ? screenFlow().host()->currentScreen() : nullptr;
  // If the host already reports this form as current, the earlier value stays; otherwise BACK
  // would lead to the form itself. Without a host previous_ becomes null, and BACK goes to the
  // menu.
  if (before != this) previous_ = before;
  try {
    background_ = loadPicture(gs_.paths, "\\BMP\\MENI\\HQ.BMP");
  } catch (const PictureError&) {
    // A null image makes paintEvent skip the picture, and the silver window colour set in the
    // constructor remains.
    background_ = QImage();
  }
  // Read again on each show, so a changed site setting appears the next time the form opens.
  site_ = QString::fromStdString(game::ReadSettings(gs_.paths).get(game::kScoreSite));
  edit("edNAME")->setFocus();
  update();
}

// Copies the fields as they stand, as UTF-8 and without trimming or checking; an empty field gives
// an empty string.
game::SubmissionForm FSUBMIT::form() const {
  game::SubmissionForm f;
  f.nickName = edit("edNAME")->text().toStdString();
  f.contactMail = edit("edMAIL")->text().toStdString();
  f.missionTable = box("CB1")->isChecked();
  f.deathMatchTable = box("CB2")->isChecked();
  f.campaignTable = box("CB3")->isChecked();
  f.comment1 = edit("ED1")->text().toStdString();
  f.comment2 = edit("ED2")->text().toStdString();
  f.comment3 = edit("ED3")->text().toStdString();
  return f;
}

void FSUBMIT::btSENDClick() {
  soundPlayer().play(253);
  const game::ScoreMessage message = game::buildScoreMessage(form(), game::ReadSettings(gs_.paths), gs_.paths);
  const MailCommand cmd = submitMailCommand(message);
  QStringList args;
  for (const std::string& a : cmd.args) args << QString::fromStdString(a);
  if (!startProcess) return;
  QPointer<FSUBMIT> self(this);
  startProcess(QString::fromStdString(cmd.program), args, [self] {
    if (self && self->showError) self->showError(kSendMailError, Text::tr("Error"));
  });
}

void FSUBMIT::btCANCELClick() {
  soundPlayer().play(253);
  for (const char* name : {"edNAME", "edMAIL", "ED1", "ED2", "ED3"}) edit(name)->clear();
  // Cleared means back to the constructor's state, in which the three tables are ticked.
  for (const char* name : {"CB1", "CB2", "CB3"}) box(name)->setChecked(true);
}

void FSUBMIT::btBACKClick() {
  soundPlayer().play(253);
  if (onBack) {
    onBack();
    return;
  }
  ScreenHost* host = screenFlow().host();
  if (previous_ != nullptr && host != nullptr)
    host->setScreen(previous_);
  else
    screenFlow().show("menu");
}

QString submitMailHint() {
  // The mail goes through the desktop's composer (xdg-email), not a mail
  // program's Windows option.
  return Text::tr(
      " Problems with sending mail? The mail opens in your desktop's e-mail program (xdg-email): set one as your "
      "default mail client ");
}

void FSUBMIT::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) p.drawImage(2, 2, background_);
  for (const SubmitCaption& c : submitCaptions(site_)) {
    p.setFont(arial(c.px));
    // The small yellow captions get a dark plate: the pale map behind them
    // left them unreadable.
    if (c.shadowed && c.px < 13) {
      const QFontMetrics fm(p.font());
      // The plate leaves 3 pixels free on either side, 2 above and 1 below: the caption at (240,
      // 44) gets one starting at (237, 42). It must be filled before the text is drawn, or it
      // would cover it.
      p.fillRect(QRect(c.x - 3, c.y - 2, fm.horizontalAdvance(c.text) + 6, fm.height() + 3), kCaptionPlate);
    }
    p.setPen(c.colour);
    drawAt(p, c.x, c.y, c.text);
    if (c.shadowed) {
      p.setPen(kYellow);
      // One pixel up and to the left of the first copy, so the blue stays visible as an edge at
      // the lower right.
      drawAt(p, c.x - 1, c.y - 1, c.text);
    }
  }
  const QString bottom = submitMailHint();
  p.setFont(arial(11));
  const QFontMetrics fm(p.font());
  // Measured with the font just set, so the yellow strip is as wide as the advice itself.
  const QRect r(4, 574, fm.horizontalAdvance(bottom), fm.height());
  p.fillRect(r, kYellow);
  p.setPen(kNavy);
  drawAt(p, r.x(), r.y(), bottom);
}

}  // namespace ui
