#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStyle>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "game/data_paths.h"
#include "ui/app/picture_strips.h"
#include "ui/app/sound_player.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/help_window.h"
#include "ui/auxiliary/stage_question.h"

namespace ui {

QFont heightFont(const QString& family, int pixels, bool bold) {
  QFont f(family);
  // Qt accepts only pixel sizes above zero, so a computed height of 0 or less becomes 1.
  f.setPixelSize(std::max(1, pixels));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void setLabelColour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

// Weighs the channels by perceived brightness. Yellow (255, 255, 0) comes to about 226 and gets
// the dark halo; navy (0, 0, 128) comes to about 15 and gets the white one.
QColor haloColour(const QColor& text) {
  const double luma = 0.299 * text.red() + 0.587 * text.green() + 0.114 * text.blue();
  return luma >= 128 ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200);
}

namespace {
// A one-pixel outline around a label's text in the halo colour, painted just
// before the label paints itself. Not a QGraphicsEffect: a widget effect on
// the scaled stage (a graphics scene) draws nothing above a scale of 1, and
// the results of the end of the mission, the hall of fame and the briefing's
// levels were blank at 1280 x 1024 and 1920 x 1080.
class Halo : public QObject {
 public:
  explicit Halo(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }
  void setColour(const QColor& c) {
    colour_ = c;
    label_->update();
  }
  QColor colour() const { return colour_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != label_ || event->type() != QEvent::Paint) return false;
    const QString text = label_->text();
    if (text.isEmpty() || label_->textFormat() == Qt::RichText ||
        (label_->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
      return false;
    // Where and how QLabel draws plain text: its contents less the margin, its alignment.
    const int m = label_->margin();
    const QRect r = label_->contentsRect().adjusted(m, m, -m, -m);
    int flags = QStyle::visualAlignment(label_->layoutDirection(), label_->alignment());
    if (label_->wordWrap()) flags |= Qt::TextWordWrap;
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, colour_);
    QPainter p(label_);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy)
          label_->style()->drawItemText(&p, r.translated(dx, dy), flags, pal, true, text, QPalette::WindowText);
    return false;
  }

 private:
  QLabel* label_;
  QColor colour_;
};
}  // namespace

void setHalo(QWidget* widget, const QColor& textColour) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (label == nullptr) return;
  auto* halo = label->findChild<Halo*>(QString(), Qt::FindDirectChildrenOnly);
  if (!halo) halo = new Halo(label);
  halo->setColour(haloColour(textColour));
}

QColor haloOn(const QWidget* widget) {
  const auto* halo = widget ? widget->findChild<Halo*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  return halo ? halo->colour() : QColor();
}

QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& colour, int w,
                 int h, Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setAutoFillBackground(false);
  l->setAlignment(align);
  setLabelColour(l, colour);
  l->move(x, y);
  // Both sizes must be positive for a fixed label; with just one given, it is still sized to its
  // text. The font has to be set before adjustSize measures.
  if (w > 0 && h > 0) {
    l->setFixedSize(w, h);
  } else {
    l->setProperty("autoSized", true);
    l->adjustSize();
  }
  return l;
}

void setLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  if (label->property("autoSized").toBool()) label->adjustSize();
}

QFont shrunkFont(QFont font, const QString& text, int width, double least) {
  const double full = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
  auto widest = [&text](const QFont& f) {
    const QFontMetrics fm(f);
    int w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
  };
  for (double size = full; widest(font) > width;) {
    size -= full / 24;
    if (size < full * least - 1e-6) break;
    if (font.pointSizeF() > 0)
      font.setPointSizeF(size);
    else
      font.setPixelSize(static_cast<int>(size));
  }
  return font;
}

void setFittedText(QLabel* label, const QString& text) {
  if (!label->property("fittedFont").isValid()) label->setProperty("fittedFont", label->font());
  const QFont font = label->property("fittedFont").value<QFont>();
  label->setFont(shrunkFont(font, text, label->contentsRect().width() - 2 * label->margin()));
  label->setText(text);
}

void setButtonLook(QPushButton* b, const QFont& font, const QColor& colour) {
  b->setFont(font);
  QPalette pal = b->palette();
  pal.setColor(QPalette::ButtonText, colour);
  b->setPalette(pal);
  if (b->property("flat").toBool()) {
    b->setStyleSheet(
        QString("QPushButton { color: %1; background: rgba(0,0,0,70); border: 1px solid rgba(255,255,255,90); }"
                "QPushButton:hover { border: 1px solid %1; background: rgba(0,0,0,120); }"
                "QPushButton:focus { border: 2px solid %1; }"
                "QPushButton:disabled { color: rgba(160,160,160,200); }")
            .arg(colour.name()));
  }
}

QPushButton* addFlatButton(QWidget* parent, const QString& caption, int x, int y, int w, int h, const QFont& font,
                           const QColor& colour) {
  auto* b = new QPushButton(caption, parent);
  // Must be set before setButtonLook, which reads it to decide on the style sheet.
  b->setProperty("flat", true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setGeometry(x, y, w, h);
  setButtonLook(b, font, colour);
  return b;
}

QPushButton* addButton(QWidget* parent, const QString& caption, int x, int y, int w, int h, const QFont& font,
                       const QColor& colour) {
  auto* b = new QPushButton(caption, parent);
  b->setGeometry(x, y, w, h);
  setButtonLook(b, font, colour);
  return b;
}

QImage tryPicture(const game::DataPaths& paths, std::string_view relative) {
  try {
    // Only PictureError becomes a null image; any other exception passes through to the caller.
    return loadPicture(paths, relative);
  } catch (const PictureError&) {
    return {};
  }
}

void drawTransparent(QPainter& p, const QImage& picture, int x, int y) {
  if (picture.isNull()) return;
  p.drawImage(x, y, maskTile(picture));
}

void drawTransparent(QPainter& p, const QImage& picture, const QRect& into) {
  if (picture.isNull()) return;
  p.drawImage(into, maskTile(picture));
}

std::vector<QImage> medalPictures(const game::DataPaths& paths) {
  std::vector<QImage> out;
  QImage sheet = tryPicture(paths, "\\BMP\\MR_MED.BMP");
  if (sheet.isNull()) return out;
  // Row by row, so medal index = row * 3 + col: index 4 is cut at (71, 101).
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) out.push_back(maskTile(sheet.copy(col * 71, row * 101, 70, 100)));
  return out;
}

void drawMedal(QPainter& p, const std::vector<QImage>& medals, int index, const QRect& into) {
  // The ground is painted even for an index without a medal, so a missing sheet leaves a white
  // box.
  p.fillRect(into, Qt::white);
  if (index >= 0 && index < static_cast<int>(medals.size())) p.drawImage(into, medals[static_cast<std::size_t>(index)]);
}

void clickSound() { soundPlayer().play(253); }

std::function<void(const QString&)>& messageHook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

void flowMessage(QWidget* parent, const QString& text, const QString& title) {
  if (messageHook()) {
    messageHook()(text);
    return;
  }
  if (QWidget* stage = panelStage(parent)) {
    tellOnStage(stage, text);
    return;
  }
  QMessageBox::information(parent, title, text);
}

std::function<bool(const QString&)>& desktopOpener() {
  static std::function<bool(const QString&)> opener = [](const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  };
  return opener;
}

void openHelpPage(QWidget* parent, const QString& path) { HelpWindow::open(parent, path); }

std::function<bool(const QString&)>& questionHook() {
  static std::function<bool(const QString&)> hook;
  return hook;
}

bool flowQuestion(QWidget* parent, const QString& text) {
  if (questionHook()) return questionHook()(text);
  if (QWidget* stage = panelStage(parent)) return askOnStageNow(stage, text);
  return QMessageBox::question(parent, Text::tr("Confirm"), text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace ui
