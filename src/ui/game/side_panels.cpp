#include "ui/app/tr.h"
#include "ui/game/side_panels.h"

#include <QPainter>
#include <QWheelEvent>

#include "engine/orders.h"
#include "mission/mission.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/language.h"
#include "ui/app/picture_strips.h"
#include "ui/game/colours.h"

namespace ui {
namespace {

QString trimmed(const std::string& s) { return QString::fromStdString(s).trimmed(); }

// x and y give the top left corner of the text, not its baseline. Text longer than the box is not
// cut off.
void text(QPainter& p, int x, int y, const QString& s) {
  p.drawText(QRect(x, y, 400, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

// w and h size only the plain substitute picture; a picture that loads keeps its own size.
QImage loadOr(const game::GameState& gs, const char* rel, int w, int h, const QColor& fallback) {
  QImage img;
  try {
    img = loadPicture(gs.paths, rel).convertToFormat(QImage::Format_RGB32);
  } catch (const PictureError&) {
    img = QImage(w, h, QImage::Format_RGB32);
    img.fill(fallback);
  }
  return img;
}

}  // namespace

UnitPanel::UnitPanel(game::GameState& gs, const PictureStrips& strips, QWidget* parent)
    : QWidget(parent), gs_(gs), strips_(strips) {
  setFixedSize(205, 290);
  img_ = QImage(205, 290, QImage::Format_RGB32);
  // Plain navy stands in for the backgrounds until makePictures loads them, so the panel can be
  // drawn before that.
  img_.fill(kNavy);
  compose_ = img_;
  playerBg_ = QImage(205, 285, QImage::Format_RGB32);
  playerBg_.fill(kNavy);
  enemyBg_ = QImage(205, 156, QImage::Format_RGB32);
  enemyBg_.fill(kNavy);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void UnitPanel::makePictures() {
  compose_ = QImage(205, 290, QImage::Format_RGB32);
  compose_.fill(kNavy);
  playerBg_ = loadOr(gs_, "\\BMP\\MENI\\maska.BMP", 205, 285, kNavy);
  enemyBg_ = loadOr(gs_, "\\BMP\\MENI\\maska2.BMP", 205, 156, kNavy);
}

void UnitPanel::composeUnit(int n) {
  const game::UnitRecord& u = gs_.unit(n);
  const game::UnitClass& c = game::ClassOf(u.TIP);
  const bool player = n < game::kComputerBase;
  const bool own = game::IsPlayerUnit(n);
  const QColor ink = player ? kNavy : kRed;
  QPainter p(&compose_);
  p.drawImage(0, 0, player ? playerBg_ : enemyBg_);
  p.fillRect(QRect(QPoint(3, 34), QPoint(142, 66)), kSilver);
  p.drawImage(12, 34, strips_.Strip(StripId::ClassPictures, game::ClassIcon(u.TIP)));
  p.setPen(own ? kNavy : kRed);
  p.setBrush(Qt::NoBrush);
  p.drawRect(3, 34, 139, 32);
  p.fillRect(QRect(QPoint(6, 37), QPoint(21, 48)), kBlue);
  p.drawImage(7, 38, strips_.Strip(player ? StripId::Marks : StripId::MarksPc, c.Silhouette));
  p.drawImage(148, 34, strips_.Strip(StripId::Flags, (player ? gs_.PlayerNation : gs_.EnemyNation) - 1));
  auto shadowed = [&](int x, int y, const QString& s, const QFont& f) {
    p.setFont(f);
    p.setPen(kYellow);
    text(p, x + 1, y + 1, s);
    p.setPen(ink);
    text(p, x, y, s);
  };
  const QFont f9 = gameFont("ARIAL", scaledSize(9), true);
  shadowed(2, 1, QString::fromStdString(c.ClassCode.str()), f9);
  shadowed(30, 1, unitClassName(u.TIP), f9);
  shadowed(2, 17, QString::fromStdString(u.IME.str()), gameFont("ARIAL", scaledSize(10), true));
  const char* captions[4] = {QT_TRANSLATE_NOOP("Text", "FIRE"), QT_TRANSLATE_NOOP("Text", "Armor"),
                             QT_TRANSLATE_NOOP("Text", "SPEED"), QT_TRANSLATE_NOOP("Text", "SONAR")};
  for (int i = 0; i < 4; ++i) shadowed(2, 70 + 15 * i, Text::tr(captions[i]), f9);
  const QFont num = gameFont("CURIER NEW", scaledSize(9), true);
  for (int r = 1; r <= 3; ++r) {
    const int y = 60 + 15 * r;
    const int v = r == 1 ? u.PALJBA : r == 2 ? u.OKLOP : u.SPEED;
    const QColor inner = r == 1 ? kRed : r == 2 ? kBlack : kBlue;
    for (int k = 1; k <= 10; ++k) p.fillRect(68 + 7 * k, y, 5, 6, kSilver);
    for (int k = 1; k <= v; ++k) {
      p.fillRect(67 + 7 * k, y - 1, 7, 8, kYellow);
      p.fillRect(68 + 7 * k, y, 5, 6, inner);
    }
    p.fillRect(QRect(QPoint(57, y - 4), QPoint(71, y + 7)), kSilver);
    p.setFont(num);
    p.setPen(ink);
    text(p, 58, y - 6, QString::number(v));
  }
  {
    const int y = 120;
    const QString s = game::HasSonar(u.TIP) ? Text::tr(" Yes") : Text::tr(" No ");
    const QFont f8 = gameFont("ARIAL", scaledSize(8), true);
    p.setFont(f8);
    QFontMetrics fm(f8);
    p.fillRect(QRect(51, y - 5, fm.horizontalAdvance(s), fm.height()), ink);
    p.setPen(kYellow);
    text(p, 51, y - 5, s);
  }
  if (n >= game::kFirstUnit && n <= game::kPlayerBase + game::kMaxPlayerUnits && u.ALIVE) {
    int place = 0;
    auto mark = [&](int tile) {
      if (place < 3) p.drawImage(145 + 20 * place++, 2, strips_.Strip(StripId::Attacks, tile));
    };
    if ((u.HITBY / 100) % 10 != 0) mark(0);
    if ((u.HITBY / 10) % 10 != 0) mark(1);
    if (u.HITBY % 10 != 0) mark(2);
    if (u.HITBYPORT != 0) mark(3);
  }
  const bool sonar = game::HasSonar(u.TIP);
  for (int i = -3; i <= 3; ++i)
    for (int j = -3; j <= 3; ++j) p.fillRect(169 + 8 * i, 96 + 8 * j, 7, 7, kBlue);
  if (!game::isTransporter(u.TIP) && !game::isAuxiliary(u.TIP)) {
    for (int i = -3; i <= 3; ++i) {
      for (int j = -3; j <= 3; ++j) {
        if (!game::RadarMask(u.RANGE, i, j)) continue;
        if (sonar)
          p.fillRect(169 + 8 * i, 96 + 8 * j, 7, 7, kAqua);
        else
          p.drawImage(169 + 8 * i, 96 + 8 * j, strips_.Strip(StripId::Brush, 0));
      }
    }
  }
  p.fillRect(169, 96, 7, 7, kNavy);
}

void UnitPanel::showUnitData(int n, bool show) {
  if (!game::GameState::isUnitNumber(n)) return;
  const bool enemy = game::isComputerSide(n);
  QPainter p(&img_);
  if (show) {
    composeUnit(n);
    if (enemy)
      p.drawImage(0, 130, compose_, 0, 0, 205, 160);
    else
      p.drawImage(0, 0, compose_);
  } else if (enemy) {
    // The background is shorter than the part it clears.
    p.fillRect(0, 130, 205, 160, kNavy);
    p.drawImage(0, 130, enemyBg_);
  } else {
    p.drawImage(0, 0, playerBg_);
  }
  // Every drawing of the player's part covers the lower part too.
  shownEnemy_ = enemy && show ? n : 0;
  update();
}

void UnitPanel::refreshValueRow(int n, int row) {
  if (!game::GameState::isUnitNumber(n) || row < 1 || row > 2) return;
  if (game::isComputerSide(n) && n != shownEnemy_) return;
  const game::UnitRecord& u = gs_.unit(n);
  const int y = (game::isComputerSide(n) ? 130 : 0) + 60 + 15 * row;
  const int v = row == 1 ? u.PALJBA : u.OKLOP;
  QPainter p(&img_);
  for (int k = 1; k <= 10; ++k) p.fillRect(68 + 7 * k, y, 5, 6, kSilver);
  for (int k = 1; k <= v; ++k) p.fillRect(68 + 7 * k, y, 5, 6, row == 1 ? kRed : kBlack);
  p.fillRect(QRect(QPoint(57, y - 4), QPoint(71, y + 7)), kSilver);
  p.setFont(gameFont("CURIER NEW", scaledSize(9), true));
  p.setPen(game::IsPlayerUnit(n) ? kNavy : kRed);
  text(p, 58, y - 6, QString::number(v));
  update();
}

void UnitPanel::showGroupList(const std::vector<int>& group) {
  // The list takes the enemy's part too, so a later refreshValueRow for that enemy must not draw
  // into it.
  shownEnemy_ = 0;
  QPainter p(&img_);
  p.drawImage(0, 0, playerBg_);
  p.setFont(gameFont("ARIAL", scaledSize(9), true));
  int k = 0;
  for (int n : group) {
    // Empty places in the group are skipped without using up a row. After ten units the list
    // stops.
    if (n == 0) continue;
    if (++k > 10) break;
    const int y = 25 * k;
    const game::UnitRecord& u = gs_.unit(n);
    const QString code = QString::fromStdString(game::ClassOf(u.TIP).ClassCode.str());
    QFontMetrics fm(p.font());
    p.fillRect(QRect(2, y - 19, fm.horizontalAdvance(code), fm.height()), kYellow);
    p.setPen(kBlack);
    text(p, 2, y - 19, code);
    p.setPen(kYellow);
    text(p, 22, y - 19, trimmed(u.IME.str()));
    p.drawImage(120, y - 34, strips_.Strip(StripId::Units, u.BMP * 8 + 4));
    // The second half of a two-cell unit is the same tile in the next set of eight, put 42 pixels
    // to the right.
    if (game::isTwoCell(u.TIP)) p.drawImage(162, y - 34, strips_.Strip(StripId::Units, u.BMP * 8 + 12));
    auto run = [&](int base, int count, const QColor& c) {
      for (int i = 1; i <= count; ++i) p.fillRect(base + 5 * i - 5, y - 3, 3, 3, c);
    };
    run(2, u.PALJBA, kRed);
    run(35, u.OKLOP, kBlack);
    run(80, u.SPEED, kBlue);
  }
  update();
}

void UnitPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, img_);
}

AirPanel::AirPanel(game::GameState& gs, const PictureStrips& strips, QWidget* parent)
    : QWidget(parent), gs_(gs), strips_(strips) {
  setFixedSize(195, 255);
  img_ = QImage(195, 255, QImage::Format_RGB32);
  img_.fill(kNavy);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

std::vector<int> AirPanel::listed() const {
  std::vector<int> out;
  const int last = game::kPlayerBase + gs_.BrBROD + gs_.BrAVION;
  for (int n = game::kFirstUnit; n <= std::min(last, game::kPlayerSecondCells); ++n) {
    const game::UnitRecord& u = gs_.unit(n);
    if (game::isPlane(u.TIP) && u.HULL == 1) out.push_back(n);
  }
  return out;
}

int AirPanel::open() {
  int waiting = 0;
  for (int n = game::kFirstUnit; n <= game::kPlayerSecondCells; ++n) {
    const game::UnitRecord& u = gs_.unit(n);
    if (game::isPlane(u.TIP) && u.ALIVE && u.X == 0) ++waiting;
  }
  mission::give(gs_, {.kind = engine::OrderKind::BeginAirDeployment});
  firstRow_ = 0;
  picked_ = 0;
  followUnplaced();
  redraw();
  return waiting;
}

// Y2 counts list rows from 1, and X is 0 until the plane is placed. The page moves only if the
// lowest such row is out of view, and then to a multiple of kRowsShown, which keeps it in step
// with the wheel's paging.
void AirPanel::followUnplaced() {
  // Keep a page in view that still holds a plane to place.
  int lowest = -1;
  for (int n : listed()) {
    const game::UnitRecord& u = gs_.unit(n);
    if (u.X == 0 && u.Y2 > 0 && (lowest < 0 || u.Y2 - 1 < lowest)) lowest = u.Y2 - 1;
  }
  if (lowest < 0) return;
  if (lowest < firstRow_ || lowest >= firstRow_ + kRowsShown) firstRow_ = (lowest / kRowsShown) * kRowsShown;
}

void AirPanel::drawRow(int plane, bool placed) {
  const game::UnitRecord& u = gs_.unit(plane);
  // Rows follow the list order, which is the order the planes were numbered in.
  int idx = -1;
  auto list = listed();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == plane) idx = static_cast<int>(i);
  if (idx < firstRow_ || idx >= firstRow_ + kRowsShown) return;
  const int y = 23 * (idx - firstRow_);
  QPainter p(&img_);
  if (placed) {
    p.fillRect(QRect(QPoint(2, y), QPoint(206, y + 20)), kGrey);
    return;
  }
  p.fillRect(QRect(QPoint(2, y), QPoint(216, y + 20)), kSilver);
  p.setFont(gameFont("CURIER NEW", scaledSize(8), false));
  p.setPen(kYellow);
  text(p, 47, y + 1, QString::fromStdString(game::ClassOf(u.TIP).ClassCode.str()) + "    " + trimmed(u.IME.str()));
  QImage pic(42, 42, QImage::Format_RGB32);
  pic.fill(kBlue);
  {
    QPainter q(&pic);
    q.drawImage(0, 0, strips_.Strip(StripId::Units, game::ClassOf(u.TIP).Picture * 8 + 6));
  }
  p.drawImage(QRect(QPoint(2, y), QPoint(22, y + 20)), pic);
}

void AirPanel::redraw() {
  img_.fill(kNavy);
  {
    // This painter must be gone before drawRow opens its own on the same image.
    QPainter p(&img_);
    p.setPen(kGrey);
    p.drawRect(0, 0, 349, 199);
  }
  for (int n : listed()) drawRow(n, gs_.unit(n).X != 0);
  // The fill above also wiped the line naming the picked plane.
  if (picked_ != 0) showPicked(picked_);
  update();
}

// Returns 0 where there is no plane. For y = 50 the row is 50 / 23 = 2, so the plane is entry
// firstRow_ + 2. Planes already placed are returned as well, so the caller has to tell them apart.
int AirPanel::planeAt(int y) const {
  if (y < 0) return 0;
  const int row = y / 23;
  if (row >= kRowsShown) return 0;
  auto list = listed();
  const int idx = firstRow_ + row;
  if (idx >= static_cast<int>(list.size())) return 0;
  return list[static_cast<std::size_t>(idx)];
}

void AirPanel::showPicked(int plane) {
  picked_ = plane;
  QPainter p(&img_);
  p.fillRect(QRect(QPoint(1, 230), QPoint(204, 249)), kGrey);
  if (plane == 0) return;
  const game::UnitRecord& u = gs_.unit(plane);
  p.setFont(gameFont("CURIER NEW", scaledSize(8), false));
  p.setPen(kYellow);
  text(p, 2, 230,
       Text::tr("SELECTED: ") + QString::fromStdString(game::ClassOf(u.TIP).ClassCode.str()) + "    " +
           trimmed(u.IME.str()));
  update();
}

// Call this once the plane's X is set: followUnplaced and redraw both read it to know which planes
// are still waiting. The row is greyed before the page may move, since its position depends on
// firstRow_.
void AirPanel::markPlaced(int plane) {
  picked_ = 0;
  drawRow(plane, true);
  const int before = firstRow_;
  followUnplaced();
  if (before != firstRow_) redraw();
  update();
}

void AirPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, img_);
}

// The position is in panel pixels; its y is what planeAt expects.
void AirPanel::mousePressEvent(QMouseEvent* e) { Q_EMIT pressed(e->position().toPoint()); }

void AirPanel::wheelEvent(QWheelEvent* e) {
  const int rows = static_cast<int>(listed().size());
  // A turn towards the user goes one page on, otherwise one page back. A step before the first row
  // or past the last listed plane is ignored, so firstRow_ stays on a page boundary.
  int next = firstRow_ + (e->angleDelta().y() < 0 ? kRowsShown : -kRowsShown);
  if (next < 0 || next >= rows) return;
  firstRow_ = next;
  redraw();
}

}  // namespace ui
