#include "ui/app/tr.h"
#include "ui/forces/order_of_battle.h"

#include <QPainter>
#include <QToolButton>

#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/language.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/app/sound_player.h"
#include "ui/forces/battle_rules.h"
#include "ui/forces/forces_common.h"
#include "ui/game/colours.h"

namespace ui {
namespace {

const char* nationPicture(int nation) {
  switch (nation) {
    case 2:
      return "\\BMP\\MENI\\GOTOVSCHAR.JPG";
    case 3:
      return "\\BMP\\MENI\\GOTOVENG.JPG";
    case 4:
      return "\\BMP\\MENI\\GOTOVJAPAN.JPG";
    default:
      return "\\BMP\\MENI\\GOTOVUSA.JPG";
  }
}

int flagIndex(int nation) { return (nation >= 1 && nation <= 4 ? nation : 1) - 1; }

// Measures with the font already set on the painter and leaves two pixels of navy on either side
// of the text.
void titleText(QPainter& p, int x, int y, const QString& s) {
  const QFontMetrics fm(p.font());
  p.fillRect(x, y, fm.horizontalAdvance(s) + 4, fm.height(), kNavy);
  p.setPen(kYellow);
  drawTextAt(p, x + 2, y, s);
}

}  // namespace

OrderOfBattleScreen::OrderOfBattleScreen(game::GameState& gs, const PictureStrips& strips, QWidget* parent)
    : QWidget(parent), gs_(gs), strips_(strips) {
  setFixedSize(800, 600);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);
  setAutoFillBackground(true);
  btOK_ = new QToolButton(this);
  setEscapeButton(this, btOK_);
  btOK_->setText(Text::tr("OK"));
  btOK_->setAutoRaise(true);
  btOK_->setGeometry(618, 3, 175, 33);
  btOK_->setFont(pixelFont("Courier New", 21));
  btOK_->setFocusPolicy(Qt::NoFocus);
  btOK_->setStyleSheet(
      "QToolButton { color: red; background: rgba(192,192,192,200); border: 1px solid "
      "rgba(0,0,0,80); }");
  connect(btOK_, &QToolButton::clicked, this, &OrderOfBattleScreen::btOKClick);
}

void OrderOfBattleScreen::showEvent(QShowEvent*) {
  QWidget* before = currentScreen();
  // If the host already names this screen as current, the old value stays, so that OK does not
  // lead back here.
  if (before != this) previous_ = before;
  update();
}

void OrderOfBattleScreen::btOKClick() {
  soundPlayer().play(253);
  if (onClose)
    onClose();
  else
    showScreen(previous_, "hq");
}

QImage OrderOfBattleScreen::render() {
  QImage img(800, 600, QImage::Format_RGB32);
  img.fill(kBlack);
  QPainter p(&img);
  if (viewMode_ == 2)
    paintLosses(p);
  else
    paintOrder(p);
  return img;
}

void OrderOfBattleScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (viewMode_ == 2)
    paintLosses(p);
  else
    paintOrder(p);
}

void OrderOfBattleScreen::paintOrder(QPainter& p) {
  p.drawImage(2, 4, pictureOr(gs_, nationPicture(gs_.PlayerNation), 786, 528, kGrey));
  const auto& boxes = battleBoxes();
  const int cell = gs_.view.CellSize > 0 ? gs_.view.CellSize : 42;
  p.setPen(kYellow);
  p.drawLine(399, 25, 399, 530);
  p.drawLine(146, 55, 652, 55);
  p.drawLine(146, 361, 652, 361);
  p.drawLine(146, 532, 652, 532);
  p.drawLine(146, 55, 146, 69);
  p.drawLine(652, 55, 652, 69);
  p.drawLine(146, 361, 146, 376);
  p.drawLine(652, 361, 652, 376);
  // The titles go over the rules, so the middle line does not cross them.
  p.setFont(gameFont("Arial", scaledSize(9), true));
  for (int b = 1; b <= 8; ++b) {
    const BattleBox& box = boxes[static_cast<std::size_t>(b)];
    titleText(p, box.titleX, box.titleY, Text::tr(box.title));
  }
  for (int b = 1; b <= 8; ++b) {
    const BattleBox& box = boxes[static_cast<std::size_t>(b)];
    const int h = cell * box.rowCells;
    for (int k = 0; k < box.places; ++k) {
      const int x = box.cornerX + (k % box.perRow) * cell;
      const int y = box.cornerY + (k / box.perRow) * h;
      p.fillRect(QRect(x + 5, y + 3, cell - 10, h - 6), kBlue);
    }
  }
  p.drawImage(372, 5, strips_.Strip(StripId::Flags, flagIndex(gs_.PlayerNation)));
  for (const BattlePlace& place : battlePlaces(gs_, cell)) {
    const game::UnitRecord& u = gs_.unit(place.unit);
    p.drawImage(place.x, place.y, strips_.Strip(StripId::Units, u.BMP * 8 + 6));
    p.drawImage(place.x + 27, place.y + 3, strips_.Strip(StripId::Marks, game::ClassOf(u.TIP).Silhouette));
    if (place.box <= 3) p.drawImage(place.x, place.y + cell, strips_.Strip(StripId::Units, u.BMP * 8 + 14));
  }
}

int OrderOfBattleScreen::shoreBatteriesLost(int side) const {
  int n = 0;
  const int first = side == 1 ? game::kPlayerBase + 1 : game::kComputerBase + 1;
  for (int u = first; u < first + 99; ++u) {
    const game::UnitRecord& r = gs_.unit(u);
    if (game::isPortArtillery(r.TIP) && !r.ALIVE) ++n;
  }
  return n;
}

QStringList OrderOfBattleScreen::legendLines() {
  QStringList out;
  QStringList seen;
  for (int c = 1; c <= 150; ++c) {
    const game::UnitClass& k = game::ClassOf(c);
    const QString code = QString::fromStdString(k.ClassCode.str()).trimmed();
    if (code.isEmpty() || seen.contains(code) || game::isPortArtillery(c)) continue;
    seen << code;
    out << code + " " + unitClassName(c);
  }
  return out;
}

// ENHANCED: what the tally codes stand for, and the shore batteries each side
// lost (the rules' list leaves them out).
void OrderOfBattleScreen::paintLossesLegend(QPainter& s) {
  const QStringList lines = legendLines();
  const int columns = 5;
  const int rows = (static_cast<int>(lines.size()) + columns - 1) / columns;
  const QRect panel(130, 122, 640, std::min(132, rows * 12 + 8));
  s.fillRect(panel, QColor(0, 0, 40, 200));
  s.setFont(gameFont("ARIAL", scaledSize(6), true));
  s.setPen(kSilver);
  for (int i = 0; i < static_cast<int>(lines.size()) && i / columns < 11; ++i)
    s.drawText(QRect(panel.x() + 4 + (i % columns) * 127, panel.y() + 4 + (i / columns) * 12, 124, 12),
               Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  s.setFont(gameFont("ARIAL", scaledSize(8), true));
  s.setPen(kYellow);
  drawTextAt(s, 230, 575, Text::tr("SHORE BATTERIES: %1").arg(shoreBatteriesLost(1)));
  drawTextAt(s, 660, 575, Text::tr("SHORE BATTERIES: %1").arg(shoreBatteriesLost(2)));
}

void OrderOfBattleScreen::paintLosses(QPainter& p) {
  QImage sheet = pictureOr(gs_, "\\BMP\\MENI\\LEX.BMP", 786, 592, kBlack).convertToFormat(QImage::Format_RGB32);
  {
    QPainter s(&sheet);
    s.drawImage(102, 260, strips_.Strip(StripId::Flags, flagIndex(gs_.PlayerNation)));
    s.drawImage(500, 260, strips_.Strip(StripId::Flags, flagIndex(gs_.EnemyNation)));
    s.setFont(gameFont("ARIAL", scaledSize(9), true));
    s.setPen(kYellow);
    drawTextAt(s, 102, 575, Text::tr("LOST UNITS"));
    drawTextAt(s, 500, 575, Text::tr("DESTROYED ENEMY UNITS"));
    const QFont tallyFont = gameFont("ARIAL", scaledSize(7), true);
    for (int side = 1; side <= 2; ++side) {
      const int base = side == 1 ? 2 : 400;
      const engine::LossBlock block = lossesOf(gs_, side);
      // A long row of pictures stops at the edge of its own half.
      s.setClipRect(QRect(base, 0, side == 1 ? 398 : sheet.width() - base, sheet.height()));
      for (int r = 1; r <= 12; ++r) {
        int m = 0;
        for (int cls : block.pictures[static_cast<std::size_t>(r)]) {
          ++m;
          const int x = base + m * 21 + 79;
          const int y = r * 22 + 288;
          const int frame = game::ClassOf(cls).Picture * 8 + 6;
          s.fillRect(x, y, 21, 21, kBlue);
          s.drawImage(QRect(x, y, 21, 21), strips_.Strip(StripId::Units, frame));
          if (game::isTwoCell(cls)) {
            s.fillRect(x, y + 21, 21, 21, kBlue);
            s.drawImage(QRect(x, y + 21, 21, 21), strips_.Strip(StripId::Units, frame + 8));
          }
        }
      }
      s.setClipping(false);
      s.fillRect(spanRect(base, 310, base + 100, 571), kBlack);
      s.setPen(kRed);
      for (int r : {1, 3, 5, 7, 8, 9, 10, 12}) s.drawLine(0, r * 22 + 287, sheet.width(), r * 22 + 287);
      s.setFont(tallyFont);
      s.setPen(side == 1 ? kAqua : kRed);
      for (int r = 1; r <= 12; ++r) {
        const auto& row = block.tallies[static_cast<std::size_t>(r)];
        for (std::size_t i = 0; i < row.size(); ++i) {
          // A tally of two or more digits is narrowed to keep clear of the next.
          const QString text = QString::fromStdString(row[i].code) + ":" + QString::number(row[i].count);
          s.setFont(fittedFont(tallyFont, text, 23));
          drawTextAt(s, base + static_cast<int>(i) * 25, r * 22 + 288, text);
        }
      }
      s.setPen(kRed);
      s.drawLine(0, 573, sheet.width(), 573);
    }
    if (enhanced()) paintLossesLegend(s);
    try {
      QImage znak = maskTile(loadPicture(gs_.paths, "\\BMP\\MENI\\ZNAK.BMP"));
      s.drawImage(QRect(QPoint(57, 70), QPoint(119, 115)), znak);
    } catch (const PictureError&) {
    }
  }
  p.drawImage(2, 4, sheet);
}

}  // namespace ui
