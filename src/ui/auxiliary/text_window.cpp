#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/text_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>
#include <sstream>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

std::string introFilePath(int nation) {
  switch (nation) {
    case 1:
      return "\\BAZE\\TXT\\USA.TXT";
    case 2:
      return "\\BAZE\\TXT\\ger.TXT";
    case 3:
      return "\\BAZE\\TXT\\GB.TXT";
    case 4:
      return "\\BAZE\\TXT\\JAP.TXT";
    default:
      return {};
  }
}

// Each line holds four numbers, k a b c; one that does not start with four is skipped, and
// anything after them is ignored. With k below 10, k is the panel and a, b are a column and row
// counted from 1. From 10 up, k / 10 is the panel and a, b are pixels.
std::vector<LevelItem> levelItems(const std::string& text, int cell) {
  std::vector<LevelItem> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    int k = 0, a = 0, b = 0, c = 0;
    if (!(ls >> k >> a >> b >> c)) continue;
    // Numbers far beyond any place on the screen would overflow the layout sums.
    auto onScreenScale = [](int v) { return v >= -100000 && v <= 100000; };
    if (!onScreenScale(k) || !onScreenScale(a) || !onScreenScale(b) || !onScreenScale(cell)) continue;
    LevelItem it;
    if (k < 10) {
      it.kind = LevelItem::Unit;
      // With cell 42, "2 3 1 c" gives x = 42 * (12 + 3 - 6) = 378 and y = 88: third column, top
      // row of panel 2.
      it.x = cell * (6 * k + a - 6);
      it.y = (b - 1) * cell + 88;
      it.cls = c;
      it.twoCell = c >= 50 && c <= 79;
    } else {
      it.kind = c == 10 ? LevelItem::Frame : LevelItem::Insignia;
      // The last digit of k does not matter. With cell 42, k = 20 and a = 5 give x = 42 * 7 + 5 =
      // 299, five pixels in from the first column of panel 2.
      it.x = cell * (6 * (k / 10) - 5) + a;
      it.y = b + 14;
      it.insignia = c;
    }
    out.push_back(it);
  }
  return out;
}

// Panels count from 1. Each is five cells square with a margin of three pixels around the cells:
// panel 2 with cell 42 runs from (291, 85) to (507, 301), and its first cell starts at (294, 88).
QRect levelPanel(int i, int cell) {
  return QRect(QPoint(cell * (6 * i - 5) - 3, 85), QPoint(6 * i * cell + 3, 5 * cell + 91));
}

F130_TEKST::F130_TEKST(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);
  setFont(heightFont("Arial", 16, true));
  const QFont small = heightFont("Arial", 13, true);
  SBtCAD_ = addFlatButton(this, Text::tr("CADET"), 37, 311, 217, 33, small, kRed);
  SBtCAP_ = addFlatButton(this, Text::tr("CAPTAIN"), 291, 311, 217, 33, small, kRed);
  SBtADM_ = addFlatButton(this, Text::tr("ADMIRAL"), 545, 311, 217, 33, small, kRed);
  connect(SBtCAD_, &QPushButton::clicked, this, [this] { SBtCADClick(); });
  connect(SBtCAP_, &QPushButton::clicked, this, [this] { SBtCAPClick(); });
  connect(SBtADM_, &QPushButton::clicked, this, [this] { SBtADMClick(); });
  LbTEZINA_ = addLabel(this, Text::tr("SELECT DIFFICULTY LEVEL"), 286, 450, heightFont("Arial", 16, true), kYellow);
  Button1_ = addButton(this, Text::tr("OK"), 328, 546, 145, 31, heightFont("Arial", 19, true));
  connect(Button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
  setEscapeButton(this, Button1_);
  Memo_ = new QTextEdit(this);
  Memo_->setGeometry(33, 38, 737, 505);
  Memo_->setReadOnly(true);
  Memo_->setFrameShape(QFrame::NoFrame);
  Memo_->setStyleSheet("QTextEdit { background: silver; color: black; }");
  Memo_->hide();
}

QPushButton* F130_TEKST::button(int level) const {
  // Null for a level outside 1 to 3; callers that use the pointer must stay in that range.
  return level == 1 ? SBtCAD_ : level == 2 ? SBtCAP_ : level == 3 ? SBtADM_ : nullptr;
}
QString F130_TEKST::memoText() const { return Memo_->toPlainText(); }
bool F130_TEKST::memoVisible() const { return Memo_->isVisible(); }

// Reads the level from the game state, so it has to be called after the level is written.
void F130_TEKST::showChoice() {
  for (int level = 1; level <= 3; ++level) {
    const bool chosen = gs_.DifficultyLevel == level;
    setButtonLook(button(level), gameFont("Arial", chosen ? 14 : 10, true), chosen ? kYellow : kRed);
  }
}

void F130_TEKST::open(int mode) {
  mode_ = mode;
  Memo_->hide();
  LbTEZINA_->hide();
  SBtCAD_->hide();
  SBtCAP_->hide();
  SBtADM_->hide();
  if (mode_ == 0) {
    // Read here, not on every repaint.
    levelText_.reset();
    if (auto path = gs_.paths.resolve("/BAZE/LEVEL.TXT")) levelText_ = game::readWholeFile(*path);
    gs_.DifficultyLevel = game::CAPTAIN;
    showChoice();
    SBtCAD_->show();
    SBtCAP_->show();
    SBtADM_->show();
    LbTEZINA_->show();
  } else {
    int base = gs_.PlayerNation == 2 ? 10 : 12;
    QFont f("Arial");
    f.setPointSize(std::max(1, static_cast<int>(std::lround(fontScale() * base))));
    Memo_->setFont(f);
    Memo_->clear();
    Memo_->show();
    const std::string rel = introFilePath(gs_.PlayerNation);
    std::optional<std::string> text;
    if (auto p = gs_.paths.resolve(rel)) text = game::readWholeFile(localizedFile(*p));
    if (text) {
      Memo_->setPlainText(QString::fromLatin1(text->data(), static_cast<int>(text->size())));
      Memo_->setAlignment(Qt::AlignHCenter);
      QTextCursor c(Memo_->document());
      c.select(QTextCursor::Document);
      QTextBlockFormat bf;
      bf.setAlignment(Qt::AlignHCenter);
      c.mergeBlockFormat(bf);
    } else {
      flowMessage(this, QString(Text::tr("Cannot read the file %1")).arg(QString::fromStdString(rel)));
    }
  }
  if (mode_ == 0) insignia_.clear();
  update();
}

void F130_TEKST::choose(int level) {
  clickSound();
  gs_.DifficultyLevel = static_cast<std::uint8_t>(level);
  showChoice();
}

void F130_TEKST::Button1Click() {
  clickSound();
  // Clearing comes before onOk, so a handler that opens this window again at once keeps what it
  // loaded.
  Memo_->clear();
  if (mode_ == 0) insignia_.clear();
  if (onOk) onOk(mode_);
}

void F130_TEKST::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  // In text mode the memo is a child widget and draws itself over the black.
  if (mode_ != 0) return;
  // Cut on the first paint after being cleared: eight pieces of 51 x 15, 16 pixels apart. A
  // missing strip leaves the list empty and the next paint tries again.
  if (insignia_.empty()) {
    const QImage& strip = keptPicture(gs_.paths, "\\BMP\\MR_CIN.BMP");
    for (int i = 0; i < 8 && !strip.isNull(); ++i) insignia_.push_back(strip.copy(0, 16 * i, 51, 15));
  }
  const QImage& back = keptPicture(gs_.paths, "\\BMP\\MENI\\TIRP.BMP");
  if (!back.isNull()) p.drawImage(0, 0, back);
  const int cell = 42;
  for (int i = 1; i <= 3; ++i) p.fillRect(levelPanel(i, cell), kBlue);

  if (const std::optional<std::string>& text = levelText_) {
    const PictureStrips& strips = pictureStrips();
    for (const LevelItem& it : levelItems(*text, cell)) {
      switch (it.kind) {
        case LevelItem::Unit: {
          const int pic = game::ClassOf(it.cls).Picture;
          p.drawImage(it.x, it.y, strips.Strip(StripId::Units, pic * 8 + 6));
          // The lower half is the same position in the following picture's group of eight: picture
          // 5 uses strips 46 and 54.
          if (it.twoCell) p.drawImage(it.x, it.y + cell, strips.Strip(StripId::Units, pic * 8 + 14));
          break;
        }
        case LevelItem::Frame:
          p.setPen(kGrey);
          p.setBrush(Qt::NoBrush);
          // The outline adds one pixel to each size, so the frame covers 51 x 15, just like an
          // insignia.
          p.drawRect(it.x, it.y, 50, 14);
          break;
        case LevelItem::Insignia:
          // The number comes unchecked from the layout file; one without a picture, or an empty
          // list, draws nothing.
          if (it.insignia >= 0 && it.insignia < static_cast<int>(insignia_.size()))
            p.drawImage(it.x, it.y, insignia_[static_cast<std::size_t>(it.insignia)]);
          break;
      }
    }
  }
  // The grey boxes start three pixels right of and below the pictures drawn next, so they must be
  // painted first to lie underneath.
  p.fillRect(QRect(QPoint(26, 75), QPoint(102, 168)), kGrey);
  p.fillRect(QRect(QPoint(274, 75), QPoint(350, 168)), kGrey);
  p.fillRect(QRect(QPoint(524, 75), QPoint(600, 168)), kGrey);
  auto pic = [&](const char* rel, int x, int y) {
    const QImage& img = keptPicture(gs_.paths, rel);
    if (!img.isNull()) p.drawImage(x, y, img);
  };
  pic("\\BMP\\1\\KIM.JPG", 23, 72);
  pic("\\BMP\\1\\SPR.JPG", 271, 72);
  pic("\\BMP\\1\\NIM.JPG", 521, 72);
}

}  // namespace ui
