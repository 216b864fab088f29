#include "ui/auxiliary/stage_question.h"
#include "ui/app/tr.h"
#include "ui/app/language.h"
#include "ui/forces/purchase_screen.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "engine/orders.h"
#include "mission/mission.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/sound_player.h"
#include "ui/forces/forces_common.h"
#include "ui/game/colours.h"

namespace ui {
namespace {

constexpr int kRowHeight = 42;
constexpr std::array<int, 8> kColumnWidths = {120, 120, 35, 40, 40, 40, 40, 40};
const char* const kHeadings[8] = {"",
                                  QT_TRANSLATE_NOOP("Text", "Type"),
                                  QT_TRANSLATE_NOOP("Text", "Fire"),
                                  QT_TRANSLATE_NOOP("Text", "Armor"),
                                  QT_TRANSLATE_NOOP("Text", "Speed"),
                                  QT_TRANSLATE_NOOP("Text", "Range"),
                                  QT_TRANSLATE_NOOP("Text", "Sonar"),
                                  QT_TRANSLATE_NOOP("Text", "Price")};

// Paints cells from the game data at the moment of drawing. The table therefore holds no items,
// and an update of its viewport is enough to show a change.
class PurchaseDelegate : public QStyledItemDelegate {
 public:
  explicit PurchaseDelegate(const PurchaseScreen& s, QObject* parent) : QStyledItemDelegate(parent), s_(s) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? kNavy : kGrey);
    p->setClipRect(option.rect);
    s_.paintCell(*p, option.rect, index.row() + 1, index.column());
    p->restore();
  }

 private:
  const PurchaseScreen& s_;
};

QLabel* label(QWidget* parent, const QString& text, int x, int y, int px, const QColor& colour, const QString& hint,
              const QString& family = "Courier New") {
  auto* l = new QLabel(text, parent);
  l->setFont(pixelFont(family, px));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, colour);
  // Labels are opaque in the screen's silver, so they stay readable where
  // they stand on the picture at the foot of the screen.
  pal.setColor(QPalette::Window, kSilver);
  l->setPalette(pal);
  l->setAutoFillBackground(true);
  l->move(x, y);
  l->adjustSize();
  if (!hint.isEmpty()) l->setToolTip(hint);
  return l;
}

QPushButton* button(QWidget* parent, const QString& text, QRect r, const QFont& font, const QString& hint) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(r);
  b->setFont(font);
  b->setToolTip(hint);
  // Buttons take no keyboard focus, so a click does not leave the space bar bound to the last one
  // pressed.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

PurchaseScreen::PurchaseScreen(game::GameState& gs, const PictureStrips& strips, QWidget* parent)
    : QWidget(parent), gs_(gs), strips_(strips) {
  setFixedSize(800, 600);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  setAutoFillBackground(true);

  label(this, Text::tr("Keelhaven Purchase"), 80, 15, 19, kBlack, {});
  IMzastava_ = new QLabel(this);
  IMzastava_->setGeometry(7, 6, 52, 33);

  DG1_ = new QTableWidget(engine::kPurchaseRows, 28, this);
  DG1_->setGeometry(4, 42, 794, 335);
  DG1_->setToolTip(Text::tr("CLICK ANY ROW TO SELECT UNIT FOR PURCHASING"));
  DG1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  DG1_->setSelectionMode(QAbstractItemView::SingleSelection);
  DG1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DG1_->verticalHeader()->hide();
  DG1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  DG1_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  DG1_->horizontalHeader()->setFixedHeight(20);
  DG1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  DG1_->horizontalHeader()->setHighlightSections(false);
  DG1_->setShowGrid(true);
  DG1_->setFocusPolicy(Qt::NoFocus);
  // The headings' font is the header's own, so that what measures it sees it.
  DG1_->horizontalHeader()->setFont(pixelFont("Arial", 12, false));
  setHeadings();
  DG1_->setStyleSheet(
      "QTableWidget { background: rgb(128,128,128); gridline-color: rgb(192,192,192); }"
      "QHeaderView::section { background: rgb(192,192,192); color: yellow;"
      " border: 1px solid rgb(128,128,128); padding: 0px 2px; }");
  DG1_->setItemDelegate(new PurchaseDelegate(*this, DG1_));
  connect(DG1_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
    if (r >= 0) selectRow(r + 1);
  });

  const QString ppHint = Text::tr("CURRENT AMOUNT OF PRODUCTION POINTS");
  label(this, Text::tr("PRODUCTION POINTS:"), 9, 387, 15, kBlack, ppHint)->setObjectName("lbPP");
  LbLOVA_ = label(this, "0", 176, 386, 16, kRed, ppHint);
  LbLOVA_->setObjectName("LbLOVA");

  pbISPIS_ = new QWidget(this);
  pbISPIS_->setGeometry(8, 408, 205, 132);
  pbISPIS_->installEventFilter(this);
  info_ = QImage(205, 145, QImage::Format_RGB32);
  info_.fill(kGrey);

  btKUPI_ = button(this, Text::tr("PURCHASE"), QRect(260, 407, 81, 33), pixelFont("Courier New", 13),
                   Text::tr("PURCHASE SELECTED UNIT"));
  btVRATI_ = button(this, Text::tr("REMOVE"), QRect(357, 407, 81, 33), pixelFont("Courier New", 13),
                    Text::tr("REMOVE SELECTED UNIT FROM THE LIST"));
  connect(btKUPI_, &QPushButton::clicked, this, &PurchaseScreen::btKUPIClick);
  connect(btVRATI_, &QPushButton::clicked, this, &PurchaseScreen::btVRATIClick);

  const QString restHint = Text::tr("Types of purchase restrictions in current mission");
  auto* tx = label(this, Text::tr("RESTRICTION:"), 518, 388, 13, kBlack, restHint);
  tx->setObjectName("lbTXrest");
  lbREST1_ = label(this, "", 518, 407, 13, kRed, restHint);
  lbREST2_ = label(this, "", 518, 428, 13, kRed, restHint);

  BTfinish_ = button(this, Text::tr("FINISH"), QRect(632, 563, 164, 25), pixelFont("Arial", 12),
                     Text::tr("FINISH PURCHASING AND BACK TO BATTLE"));
  connect(BTfinish_, &QPushButton::clicked, this, &PurchaseScreen::BTfinishClick);
  setEscapeButton(this, BTfinish_);

  showMessage = [this](const QString& text) {
    // ENHANCED tells on the stage in the screens' look.
    if (QWidget* stage = panelStage(this)) {
      tellOnStage(stage, text);
      return;
    }
    QMessageBox::information(this, "Keelhaven", text);
  };
}

void PurchaseScreen::showEvent(QShowEvent* e) {
  // The window coming back from being minimised is no new opening: the order
  // list, already paid for, stays.
  if (e->spontaneous()) return;
  QWidget* before = currentScreen();
  // Without the null check, no current screen and no registered briefing would compare equal and
  // count as an opening from the briefing.
  open(before != nullptr && before == screenFlow().screen("briefing"));
}

void PurchaseScreen::setHeadings() {
  // In the language in force when the screen opens; a heading wider than its
  // column (another language's) widens the column to it.
  QStringList heads;
  for (int c = 0; c < 28; ++c) heads << (c < 8 ? Text::tr(kHeadings[c]) : QString());
  DG1_->setHorizontalHeaderLabels(heads);
  const QFontMetrics fm(DG1_->horizontalHeader()->font());
  for (int c = 0; c < 28; ++c) {
    const int standard = c < 8 ? kColumnWidths[static_cast<std::size_t>(c)] : 42;
    // The header's padding takes 2 on each side.
    DG1_->setColumnWidth(c, std::max(standard, fm.horizontalAdvance(heads[c]) + 4));
  }
}

void PurchaseScreen::open(bool fromBriefing) {
  fromBriefing_ = fromBriefing;
  setHeadings();
  gs_.purchase.clear();
  background_ = pictureOr(gs_, "\\BMP\\MENI\\KRATKITIRP.BMP", 1, 1, kSilver);
  const int nation = gs_.PlayerNation >= 1 && gs_.PlayerNation <= 4 ? gs_.PlayerNation : 1;
  IMzastava_->setPixmap(QPixmap::fromImage(strips_.Strip(StripId::Flags, nation - 1)));
  const game::RestrictionLines lines = game::briefingRestriction(gs_.scenario.Restriction, gs_.scenario.Title.str());
  lbREST1_->setText(rulesText(lines.heading));
  lbREST2_->setText(rulesText(lines.consequence));
  lbREST1_->adjustSize();
  lbREST2_->adjustSize();
  BTfinish_->setText(Text::tr("FINISH"));
  DG1_->selectRow(row_ - 1);
  drawInfo(engine::RowClass(row_));
  refresh();
}

void PurchaseScreen::selectRow(int row) {
  // Numbers outside the list leave the earlier choice standing, so row_ stays within 1 to
  // kPurchaseRows.
  if (row < 1 || row > engine::kPurchaseRows) return;
  row_ = row;
  drawInfo(engine::RowClass(row));
  pbISPIS_->update();
}

const engine::PurchaseOrder& PurchaseScreen::order() const { return gs_.purchase; }

engine::PurchaseNotices PurchaseScreen::notices() {
  engine::PurchaseNotices n;
  n.report = [this](int code) {
    if (showReport) showReport(code);
  };
  n.messageBox = [this](const std::string& text) {
    if (showMessage) showMessage(rulesText(text));
  };
  return n;
}

void PurchaseScreen::purchase(bool buy) {
  soundPlayer().play(254);
  // PURCHASE and REMOVE are orders; a refused one tells the player why.
  const int cls = engine::RowClass(row_);
  if (!mission::give(gs_, {.kind = engine::OrderKind::Purchase, .unit = cls, .x = buy ? 1 : 0}))
    engine::TellPurchaseRefusal(engine::PurchaseCheck(gs_, gs_.purchase, cls, buy), gs_, notices(), cls);
  refresh();
}

void PurchaseScreen::btKUPIClick() { purchase(true); }
void PurchaseScreen::btVRATIClick() { purchase(false); }

void PurchaseScreen::BTfinishClick() {
  soundPlayer().play(253);
  BTfinish_->setText(Text::tr("GENERATING NAMES..."));
  BTfinish_->repaint();
  int planeRows = 0;
  for (int row = 1; row <= engine::kPurchaseRows; ++row)
    if (gs_.purchase.count[static_cast<std::size_t>(row)] > 0 && game::isPlane(engine::RowClass(row))) ++planeRows;
  mission::give(gs_, {.kind = engine::OrderKind::FinishPurchase});
  for (int k = 0; k < planeRows; ++k)
    if (startAirDeployment) startAirDeployment();
  const bool anyUnit = engine::AnyUnitToPlay(gs_);
  BTfinish_->setText(Text::tr("FINISH"));
  refresh();
  if (!anyUnit) {
    if (showMessage) showMessage(engine::kMustBuyMessage);
    return;
  }
  const bool toBriefing = gs_.GVREME == 0 || fromBriefing_;
  if (leave) {
    leave(toBriefing);
  } else if (toBriefing) {
    screenFlow().show("briefing");
  } else if (!screenFlow().show("hq")) {
    screenFlow().show("game");
  }
}

QString PurchaseScreen::pointsText() const { return LbLOVA_->text(); }
QString PurchaseScreen::restrictionLine(int n) const { return (n == 1 ? lbREST1_ : lbREST2_)->text(); }
QString PurchaseScreen::finishCaption() const { return BTfinish_->text(); }

void PurchaseScreen::refresh() {
  LbLOVA_->setText(QString::number(gs_.PARE_JA));
  LbLOVA_->adjustSize();
  DG1_->viewport()->update();
}

void PurchaseScreen::paintCell(QPainter& p, const QRect& r, int row, int col) const {
  const int cls = engine::RowClass(row);
  const game::UnitClass& c = game::ClassOf(cls);
  p.setFont(pixelFont("Arial", 12));
  p.setPen(kYellow);
  switch (col) {
    case 0:
      p.drawImage(r.x(), r.y() + (r.height() - 33) / 2, strips_.Strip(StripId::ClassPictures, game::ClassIcon(cls)));
      return;
    case 1:
      p.drawText(r.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, unitClassName(cls));
      return;
    case 2:
    case 3:
    case 4:
    case 5: {
      static const QColor squares[4] = {kBlack, kRed, kBlue, kAqua};
      const int v = col == 2 ? c.Fire : col == 3 ? c.Armor : col == 4 ? c.Speed : c.Range;
      drawTextAt(p, r.x() + 2, r.y() + 2, QString::number(v));
      // One row of squares under the number, closer together when many must fit.
      const int pitch = v > 0 ? std::clamp((r.width() - 4) / v, 2, 4) : 4;
      for (int k = 0; k < v; ++k) p.fillRect(r.x() + 2 + k * pitch, r.y() + 22, pitch - 1, 4, squares[col - 2]);
      return;
    }
    case 6:
      if (game::HasSonar(cls)) p.drawText(r, Qt::AlignCenter, Text::tr("YES"));
      return;
    case 7:
      p.drawText(r, Qt::AlignCenter, QString::number(c.Price));
      return;
    default: {
      const int cell = gs_.purchase.pictures[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 7)];
      if (cell >= 0) p.drawImage(r.x(), r.y(), strips_.Strip(StripId::Units, cell));
      return;
    }
  }
}

void PurchaseScreen::drawInfo(int cls) {
  const game::UnitClass& c = game::ClassOf(cls);
  info_ = pictureOr(gs_, "\\BMP\\MENI\\maska.BMP", 205, 145, kGrey).convertToFormat(QImage::Format_RGB32);
  if (info_.width() < 205 || info_.height() < 145) {
    QImage full(205, 145, QImage::Format_RGB32);
    full.fill(kGrey);
    QPainter fp(&full);
    fp.drawImage(0, 0, info_);
    info_ = full;
  } else {
    info_ = info_.copy(0, 0, 205, 145);
  }
  QPainter p(&info_);
  const QFont bold = gameFont("ARIAL", scaledSize(9), true);
  const QFont plain = gameFont("ARIAL", scaledSize(9), false);
  p.setFont(bold);
  drawShadowed(p, 3, 2, QString::fromStdString(c.ClassCode.str()), kBlack, kYellow);
  drawShadowed(p, 31, 2, unitClassName(cls), kBlack, kYellow);

  p.fillRect(spanRect(3, 34, 143, 67), kSilver);
  p.setPen(kNavy);
  p.setBrush(Qt::NoBrush);
  p.drawRect(spanRect(3, 34, 143, 67).adjusted(0, 0, -1, -1));
  p.drawImage(12, 34, strips_.Strip(StripId::ClassPictures, game::ClassIcon(cls)));
  p.fillRect(spanRect(6, 37, 22, 49), kBlue);
  p.drawImage(7, 38, strips_.Strip(StripId::Marks, c.Silhouette));
  const int nation = gs_.PlayerNation >= 1 && gs_.PlayerNation <= 4 ? gs_.PlayerNation : 1;
  p.drawImage(148, 34, strips_.Strip(StripId::Flags, nation - 1));

  p.setFont(plain);
  const char* captions[4] = {QT_TRANSLATE_NOOP("Text", "FIRE"), QT_TRANSLATE_NOOP("Text", "ARMOR"),
                             QT_TRANSLATE_NOOP("Text", "SPEED"), QT_TRANSLATE_NOOP("Text", "SONAR")};
  for (int i = 0; i < 4; ++i) drawShadowed(p, 3, 71 + 15 * i, Text::tr(captions[i]), kNavy, kYellow);
  const QColor filled[3] = {kRed, kBlack, kBlue};
  const int values[3] = {c.Fire, c.Armor, c.Speed};
  p.setFont(bold);
  for (int i = 0; i < 3; ++i) {
    const int y = 75 + 15 * i;
    p.fillRect(spanRect(57, y - 4, 72, y + 8), kGrey);
    drawShadowed(p, 59, y - 5, QString::number(values[i]), kBlack, kYellow);
    for (int b = 1; b <= 10; ++b) p.fillRect(68 + 7 * b, y, 5, 6, b <= values[i] ? filled[i] : kSilver);
  }
  drawShadowed(p, 57, 114, game::HasSonar(cls) ? Text::tr("YES") : Text::tr("NO  "), kBlack, kYellow);

  if (!game::isTransporter(cls) && !game::isAuxiliary(cls)) {
    const bool sonar = game::HasSonar(cls);
    for (int i = -3; i <= 3; ++i)
      for (int j = -3; j <= 3; ++j) {
        const int x = 169 + 8 * i;
        const int y = 96 + 8 * j;
        p.fillRect(x, y, 7, 7, kBlue);
        if (!game::RadarMask(c.Range, i, j)) continue;
        if (sonar)
          p.fillRect(x, y, 7, 7, kAqua);
        else
          p.drawImage(x, y, strips_.Strip(StripId::Brush, 0));
      }
  }
}

void PurchaseScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(1, 368, background_);
}

bool PurchaseScreen::eventFilter(QObject* watched, QEvent* event) {
  // Runs inside the panel's own paint event, the time when Qt allows a painter on it. Returning
  // true keeps the event from the panel; everything else passes on.
  if (watched == pbISPIS_ && event->type() == QEvent::Paint) {
    QPainter p(pbISPIS_);
    p.drawImage(0, 0, info_);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ui
