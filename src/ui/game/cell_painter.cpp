#include "ui/game/cell_painter.h"

#include <QHash>
#include <QPainter>

#include "game/game_state.h"
#include "game/order.h"
#include "game/unit_class.h"
#include "ui/app/picture_strips.h"
#include "ui/app/settings.h"
#include "ui/game/colours.h"

namespace ui {
namespace {

// The last-seen marker codes 44..76: symbol number and class.
constexpr LastSeenLook kLastSeen[33] = {
    {8, 2},   {8, 3},   {8, 6},   {9, 10},  {9, 13},  {9, 16},  {10, 20}, {10, 30}, {10, 40}, {10, 43}, {10, 46},
    {11, 50}, {11, 53}, {11, 56}, {11, 60}, {11, 63}, {11, 66}, {12, 70}, {12, 73}, {12, 76}, {12, 71}, {12, 72},
    {12, 78}, {11, 51}, {11, 52}, {10, 23}, {10, 26}, {9, 18},  {11, 68}, {11, 58}, {11, 54}, {10, 48}, {12, 74},
};

// A 3 x 3 pattern of tiles 11 to 19 repeated over the map: cell (1, 1) gets 11, cell (3, 2) gets
// 11 + 3 + 2 = 16.
int seaTexture(int x, int y) { return 11 + 3 * ((y + 2) % 3) + ((x + 2) % 3); }

enum class Side { Player, Acted, Enemy };

int lum(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

// A class mark in the colour-safe palette: its letters (whatever differs
// from the mark's own field colour) on the side's colour in a black frame.
QImage safeMark(const QImage& mark, Side side) {
  QImage out = mark.convertToFormat(QImage::Format_ARGB32);
  QHash<QRgb, int> count;
  for (int y = 1; y + 1 < mark.height(); ++y)
    for (int x = 2; x + 1 < mark.width(); ++x) ++count[mark.pixel(x, y)];
  QRgb field = 0;
  int most = -1;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() > most) most = it.value(), field = it.key();
  const QColor bg = side == Side::Player ? kSafePlayer : side == Side::Acted ? kSafeActed : kSafeEnemy;
  const QColor ink = side == Side::Player ? kWhite : kBlack;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const bool edge = x == 0 || y == 0 || x == out.width() - 1 || y == out.height() - 1;
      const bool letter = !edge && x >= 2 && std::abs(lum(mark.pixel(x, y)) - lum(field)) > 60;
      out.setPixelColor(x, y, edge ? kBlack : letter ? ink : bg);
    }
  return out;
}

// The side's shape in the cell's lower right corner: a square for the
// player's units, a diamond for the enemy's and their last-seen marks.
void sideShape(QPainter& p, Side side) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kBlack, 1));
  if (side == Side::Enemy) {
    p.setBrush(kSafeEnemy);
    const QPoint d[4] = {{36, 31}, {41, 36}, {36, 41}, {31, 36}};
    p.drawPolygon(d, 4);
  } else {
    p.setBrush(side == Side::Player ? kSafePlayer : kSafeActed);
    p.drawRect(32, 32, 8, 8);
  }
  p.restore();
}

}  // namespace

LastSeenLook lastSeenLook(int H) {
  // Outside 44 to 76 both fields are 0, so test the code before using symbol - 1 as a tile number.
  if (H < 44 || H > 76) return {};
  return kLastSeen[H - 44];
}

CellPainter::CellPainter(const game::GameState& gs, const PictureStrips& strips)
    : gs_(gs), strips_(strips), cell_(kCell, kCell, QImage::Format_RGB32) {
  cell_.fill(kRed);
}

bool CellPainter::strategic() const { return gs_.view.kind == game::ViewKind::Strategic; }

bool CellPainter::shows(int n) const {
  if (!game::GameState::isUnitNumber(n)) return false;
  if (revealAll_) {
    const int head = game::isSecondCell(n) ? n - game::kSecondCellOffset : n;
    return gs_.unit(head).ALIVE && gs_.unit(n).X != 0;
  }
  if (viewer_ != game::kSide2) return gs_.unit(n).VID == 1;
  if (game::isComputerSide(n)) {
    const int head = game::isSecondCell(n) ? n - game::kSecondCellOffset : n;
    return gs_.unit(head).ALIVE && gs_.unit(n).X != 0;
  }
  return gs_.side2View.sees(n);
}

void CellPainter::drawTerrainCell(std::uint16_t v, int x, int y) {
  const bool str = strategic();
  QPainter p(&cell_);
  const bool side2 = viewer_ == game::kSide2 && game::GameState::inGrid(x, y);
  if (v == 0 && !side2) {
    p.drawImage(0, 0, strips_.opaque(StripId::Sea, str ? 5 : seaTexture(x, y)));
    return;
  }
  int H = v / 100;
  int T = (v % 100) / 10;
  const int U = v % 10;
  int k = T % 5;
  if (side2) {
    // Side 1's markers, radar and reach are not side 2's to see.
    if (H >= 44 && H <= 76) H = 0;
    k = gs_.side2View.radarAt(x, y) % 5;
    T = k;
  }
  if (U >= 5) return;
  const bool side24 = gs_.MapW == 24 || gs_.MapH == 24;
  // Sea under everything, with the radar or sonar range shown over it.
  if (!str) {
    p.drawImage(0, 0, strips_.opaque(StripId::Sea, seaTexture(x, y)));
    if (k == 1 || k == 3)
      p.drawImage(0, 0, strips_.Strip(StripId::Symbols, 14));
    else if (k == 2 || k == 4)
      p.drawImage(0, 0, strips_.Strip(StripId::Symbols, 15));
  } else {
    int tile = 5;
    if (k == 1 || k == 3)
      tile = side24 ? 6 : 4;
    else if (k == 2 || k == 4)
      tile = 3;
    p.drawImage(0, 0, strips_.opaque(StripId::Sea, tile));
  }
  auto antiAir = [&] {
    if (k != 3 && k != 4) return;
    int tile = !str ? 0 : (gs_.MapW == 24 ? 1 : 2);
    p.drawImage(0, 0, strips_.Strip(StripId::AntiAir, tile));
  };
  auto halves = [&] {
    if (U == 0 || !game::GameState::inGrid(x, y)) return;
    const int o = gs_.overlayCell(x, y);
    for (int c : {o / 100, o % 100}) {
      if (c == 0) continue;
      int t = c / 10;
      int u = c % 10;
      if (u < 5) continue;  // an invisible half still blocks moves but is not drawn
      int row = t >= 5 ? t - 5 : t;
      int corner = u - 4;
      p.drawImage(0, 0, strips_.Strip(StripId::Hull, row * 4 + corner - 1));
    }
  };
  // ENHANCED: a neighbour's hull half never covers a port or a last-seen
  // marker: they go over it, as a unit does. The rules draw it over them.
  const bool halvesUnder = enhanced() && ((H >= 37 && H <= 40) || (H >= 44 && H <= 76));
  if (halvesUnder) halves();
  const int q = H / 37;
  const int r = H % 37;
  if (H == 0) {
  } else if (H <= 36) {
    p.drawImage(0, 0, strips_.Strip(StripId::RegionTextures, H - 1));
  } else if (H <= 43) {
    p.drawImage(0, 0, strips_.Strip(StripId::Symbols, H - 37));
    if (H == 37 || H == 39) p.drawImage(0, 0, strips_.Strip(StripId::SmallFlags, gs_.PlayerNation - 1));
    if (H == 38 || H == 40) p.drawImage(0, 0, strips_.Strip(StripId::SmallFlags, gs_.EnemyNation - 1));
  } else if (H <= 76) {
    LastSeenLook look = lastSeenLook(H);
    p.drawImage(0, 0, strips_.Strip(StripId::Symbols, look.symbol - 1));
    const QImage& mark = strips_.Strip(StripId::MarksPc, game::ClassOf(look.cls).Silhouette);
    if (colourSafe()) {
      p.drawImage(15, 26, safeMark(mark, Side::Enemy));
      sideShape(p, Side::Enemy);
    } else {
      p.drawImage(15, 26, mark);
    }
  } else if (q >= 10 && q <= 14 && r == 0) {
    p.drawImage(0, 0, strips_.Strip(StripId::Land, q - 10));
    antiAir();
  } else if (q >= 10 && q <= 14) {
    p.drawImage(0, 0, strips_.Strip(StripId::Land, q - 8));
    p.drawImage(0, 0, strips_.Strip(StripId::RegionTextures, r - 1));
  } else if (H >= 555 && H <= 628) {
    p.drawImage(0, 0, strips_.Strip(StripId::Land, H - 550));
    antiAir();
  }
  // Codes 77..369 are never written by maps or play: sea only.
  // The reachable shading: the generated frame of symbol tile 12, which shows
  // on any sea, land or overlay, and the small navy square in the middle.
  auto reachable = [&] {
    if (T < 5) return;
    p.drawImage(0, 0, strips_.Strip(StripId::Symbols, kReachableTile));
    p.fillRect(19, 19, 3, 3, kNavy);
  };
  if (!halvesUnder) halves();
  reachable();
  if (side2) {
    // Side 2's own last-seen markers: the class of side 1's ship that went out of its sight.
    for (const game::SideView::Marker& m : gs_.side2View.markers) {
      if (m.X != x || m.Y != y) continue;
      p.drawImage(0, 0, strips_.Strip(StripId::Symbols, lastSeenLook(44).symbol - 1));
      p.drawImage(15, 26, strips_.Strip(StripId::Marks, game::ClassOf(m.cls).Silhouette));
    }
  }
}

void CellPainter::classMark(QPainter& p, int n, int cls, int h) {
  int mx = 0, my = 0;
  if (game::isPlane(cls)) {
    if (h == 0 || h == 2 || h == 6)
      mx = 0, my = 29;
    else if (h == 1 || h == 3 || h == 4)
      mx = 0, my = 0;
    else
      mx = 14, my = 29;
  } else {
    if (h == 0 || h == 4)
      mx = 13, my = 3;
    else if (h == 1 || h == 5)
      mx = 28, my = 8;
    else if (h == 2)
      mx = 28, my = 30;
    else if (h == 3 || h == 7)
      mx = 28, my = 26;
    else
      mx = 28, my = 4;
  }
  const game::UnitRecord& u = gs_.unit(n);
  StripId sheet = StripId::MarksPc;
  if (!game::isComputerSide(n) && !(n >= game::kReservedFirst && n < game::kReservedLast))
    sheet = u.ACTED ? StripId::MarksActed : StripId::Marks;
  const QImage& mark = strips_.Strip(sheet, game::ClassOf(cls).Silhouette);
  if (colourSafe()) {
    const Side side = sheet == StripId::MarksPc      ? Side::Enemy
                      : sheet == StripId::MarksActed ? Side::Acted
                                                     : Side::Player;
    p.drawImage(mx, my, safeMark(mark, side));
  } else {
    p.drawImage(mx, my, mark);
  }
  if (game::HasSonar(cls)) p.fillRect(mx + 1, my + 10, 6, 2, kYellow);
}

void CellPainter::armourBar(QPainter& p, int n, int cls) {
  const bool second = game::isSecondCell(n);
  const game::UnitRecord& u = gs_.unit(n);
  const int w = game::isPlane(cls) ? 2 : 3;
  int a = second ? gs_.unit(n - 100).OKLOP : u.OKLOP;
  int y = 0;
  if (second) {
    if (u.HEADING == 2)
      y = 1;
    else if (u.HEADING == 1 || u.HEADING == 3)
      y = 5;
    else
      return;
  } else if (game::isTwoCell(cls)) {
    if (u.HEADING >= 1 && u.HEADING <= 3) return;
    if (u.HEADING == 5 || u.HEADING == 7) y = 3;
  }
  const int armour = game::ClassOf(cls).Armor;
  const int x0 = (42 - armour * (w + 1)) / 2;
  const QColor colour = game::IsPlayerUnit(n) ? kNavy : kRed;
  for (int i = 1; i <= a; ++i) p.fillRect(x0 + (i - 1) * (w + 1), y, w, 2, colour);
}

void CellPainter::drawUnitCell(int n, bool markShown) {
  if (!game::GameState::isUnitNumber(n)) return;
  const game::UnitRecord& u = gs_.unit(n);
  drawTerrainCell(u.POZADINA, u.X, u.Y);
  if (!shows(n)) return;
  int cls = u.TIP;
  const bool second = game::isSecondCell(n);
  if (cls == 0 && second) cls = gs_.unit(n - 100).TIP;
  QPainter p(&cell_);
  if (n < game::kComputerBase && game::isPlane(cls) && u.ISPOD != 0 && game::GameState::isUnitNumber(u.ISPOD)) {
    const game::UnitRecord& under = gs_.unit(u.ISPOD);
    if (shows(u.ISPOD)) p.drawImage(0, 0, strips_.Strip(StripId::Units, under.BMP * 8 + under.HEADING));
  }
  const bool first = (n > game::kPlayerBase && n < game::kPlayerSecondCells) ||
                     (n > game::kComputerBase && n < game::kComputerSecondCells);
  if (first && !game::isPortArtillery(cls)) classMark(p, n, cls, u.HEADING);
  if (!game::isPortArtillery(cls)) {
    p.drawImage(0, 0,
                strips_.Strip(!game::isComputerSide(n) ? StripId::Units : StripId::UnitsPc, u.BMP * 8 + u.HEADING));
  } else if (cls == 100) {
    p.drawImage(0, 0, strips_.Strip(StripId::UnitsPc, u.BMP * 8 + 2));
  } else if (cls == 103) {
    p.drawImage(0, 0, strips_.Strip(StripId::UnitsPc, u.BMP * 8 + 1));
  } else if (cls == 106) {
    p.drawImage(0, 0, strips_.Strip(StripId::UnitsPc, u.BMP * 8));
  }
  armourBar(p, n, cls);
  if (colourSafe() && first && !game::isPortArtillery(cls))
    sideShape(p, game::isComputerSide(n) ? Side::Enemy : u.ACTED ? Side::Acted : Side::Player);
  const bool selected = viewer_ == game::kSide2 ? side2Selected_ != 0 && (n == side2Selected_ ||
                                                                          n == side2Selected_ + game::kSecondCellOffset)
                                                : u.SELECTED == 1 || u.SELECTED == 2;
  if (markShown && selected) {
    p.fillRect(0, 0, 6, 6, kYellow);
    p.fillRect(1, 1, 4, 4, kNavy);
  }
}

void CellPainter::drawMapValue(std::uint16_t v, int x, int y) {
  if (v < 59901) {
    drawTerrainCell(v, x, y);
  } else if (game::GameState::isUnitNumber(v)) {
    const game::UnitRecord& u = gs_.unit(v);
    if ((revealAll_ || viewer_ == game::kSide2) ? shows(v) : u.VID != 0)
      drawUnitCell(v);
    else
      drawTerrainCell(u.POZADINA, x, y);
  }
}

}  // namespace ui
