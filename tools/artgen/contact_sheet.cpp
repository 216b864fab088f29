// The contact sheet: every strip read back from the written files and cut
// the way the game cuts it, with the index under each picture, and the unit
// pictures composed over the sea as the map view draws them.
#include "generators.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>

#include <cstdio>
#include <algorithm>
#include <functional>

namespace artgen {
namespace {

QImage load(const QString& root, const QString& rel) {
  QImage img(root + "/" + rel);
  if (img.isNull()) std::fprintf(stderr, "artgen: contact sheet cannot read %s\n", qPrintable(rel));
  return img.convertToFormat(QImage::Format_ARGB32);
}

// Cuts one picture; masked strips turn the key colour transparent.
QImage cut(const QImage& sheet, int x, int y, int w, int h, bool masked) {
  QImage t = sheet.copy(x, y, w, h).convertToFormat(QImage::Format_ARGB32);
  if (masked)
    for (int j = 0; j < t.height(); ++j) {
      QRgb* d = reinterpret_cast<QRgb*>(t.scanLine(j));
      for (int i = 0; i < t.width(); ++i)
        if ((d[i] & 0xFFFFFF) == 0xFF00FF) d[i] = 0;
    }
  return t;
}

// The name becomes the section title. stripSection takes its cell size from the first picture, so
// the pictures of one strip should share a size.
struct Strip {
  QString name;
  std::vector<QImage> tiles;
};

Strip gridStrip(const QString& root, const QString& rel, int cols, int rows, int w, int h, int px, int py, bool masked,
                int x0 = 0, int y0 = 0, bool columnMajor = false) {
  Strip s{rel, {}};
  const QImage sheet = load(root, rel);
  if (sheet.isNull()) return s;
  if (columnMajor) {
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) s.tiles.push_back(cut(sheet, x0 + px * c, y0 + py * r, w, h, masked));
  } else {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) s.tiles.push_back(cut(sheet, x0 + px * c, y0 + py * r, w, h, masked));
  }
  return s;
}

void checker(QPainter& p, const QRect& r) {
  for (int y = r.top(); y < r.bottom(); y += 6)
    for (int x = r.left(); x < r.right(); x += 6)
      p.fillRect(QRect(x, y, 6, 6).intersected(r),
                 ((x - r.left()) / 6 + (y - r.top()) / 6) % 2 ? QColor(150, 150, 150) : QColor(120, 120, 120));
}

// A section of the contact sheet: a dark page with its title in the corner.
QImage blankSection(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32);
  img.fill(QColor(40, 44, 52));
  return img;
}

// Draws the title and returns its font, which the section may change for labels.
QFont drawSectionTitle(QPainter& p, const QString& title) {
  QFont f("DejaVu Sans");
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(250, 220, 120));
  p.drawText(6, 16, title);
  return f;
}

// One section: a title and the strip's pictures in a grid, each scaled and
// labelled with its index.
QImage stripSection(const Strip& s, int perRow, int scale, int firstIndex = 0) {
  if (s.tiles.empty()) return {};
  const int tw = s.tiles[0].width() * scale, th = s.tiles[0].height() * scale;
  const int cw = std::max(tw + 6, 30), ch = th + 16;
  const int n = int(s.tiles.size());
  const int cols = std::min(perRow, n), rows = (n + perRow - 1) / perRow;
  QImage img = blankSection(cols * cw + 8, rows * ch + 28);
  QPainter p(&img);
  QFont f = drawSectionTitle(p, s.name + QString("  (%1 pictures)").arg(n));
  f.setPixelSize(10);
  f.setBold(false);
  p.setFont(f);
  for (int i = 0; i < n; ++i) {
    const int x = 4 + (i % perRow) * cw, y = 24 + (i / perRow) * ch;
    checker(p, QRect(x, y, tw, th));
    p.drawImage(QRect(x, y, tw, th), s.tiles[size_t(i)]);
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(x, y + th, cw, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::number(firstIndex + i));
  }
  return img;
}

// pic is the first picture number; heading h of it is found at index 8 * pic + h. For a two-cell
// ship, pic + 1 holds the other half. silhouette indexes the class mark strip, with -1 for no
// mark. hull is the row of the hull-corner sheet and also the switch between the two kinds: -1
// means a one-cell unit. armor is the number of segments in the bar.
struct UnitInfo {
  int pic, silhouette, hull, armor;
  bool plane;
  QString code;
};

const UnitInfo kUnits[] = {
    {0, 0, 0, 8, false, "AH"},    {2, 4, 1, 10, false, "BB"},   {5, 6, 2, 8, false, "CH"},
    {12, 5, 1, 8, false, "BC"},   {14, 7, 2, 7, false, "CR"},   {16, 8, 2, 6, false, "CL"},
    {18, 1, 3, 8, false, "AC"},   {21, 27, 2, 5, false, "CE"},  {23, 3, 1, 10, false, "BH"},
    {26, 2, 3, 6, false, "AL"},   {31, 25, 3, 5, false, "AE"},  {38, 38, 1, 9, false, "BF"},
    {4, 10, -1, 5, false, "DE"},  {34, 36, -1, 5, false, "DF"}, {10, 16, -1, 3, false, "CO"},
    {30, 32, -1, 3, false, "PB"}, {11, 13, -1, 4, false, "SU"}, {28, 14, -1, 3, false, "SL"},
    {37, 17, -1, 5, false, "SF"}, {29, 22, -1, 4, false, "TR"}, {33, 34, -1, 6, false, "XS"},
    {7, 20, -1, 5, true, "FT"},   {35, 40, -1, 5, true, "FL"},  {9, 19, -1, 6, true, "NV"},
    {36, 39, -1, 6, true, "NL"},  {20, 18, -1, 8, true, "BO"},  {40, 41, -1, 7, true, "BH"},
    {8, 30, -1, 8, true, "BS"},   {25, -1, -1, 4, false, "PA"},
};

// The cell step for headings 0 to 7. With y growing downward, 0 points right and the numbers turn
// clockwise: 2 is down, 4 left, 6 up.
const int kHeadingDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
const int kHeadingDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

QPoint markPos(int h, bool plane) {
  if (plane) {
    if (h == 0 || h == 2 || h == 6) return {0, 29};
    if (h == 1 || h == 3 || h == 4) return {0, 0};
    return {14, 29};
  }
  switch (h) {
    case 0:
    case 4:
      return {13, 3};
    case 1:
    case 5:
      return {28, 8};
    case 2:
      return {28, 30};
    case 3:
    case 7:
      return {28, 26};
    default:
      return {28, 4};
  }
}

// Strips shared by the composed views. objP and objC join three files per side into one run, so
// that 8 * picture + heading works across the file borders.
struct Sheets {
  std::vector<QImage> sea, sim, cosak, objP, objC, mark, markPc;
};

void armourBar(QPainter& p, int x, int y, int armor, bool plane, bool player) {
  const int w = plane ? 2 : 3;
  const int x0 = (42 - armor * (w + 1)) / 2;
  for (int i = 0; i < armor; ++i)
    p.fillRect(x + x0 + i * (w + 1), y, w + 1, 3, player ? QColor(0, 0, 128) : QColor(255, 0, 0));
}

QImage seaCell(const Sheets& s, int col, int row) { return s.sea[size_t(11 + 3 * ((row + 2) % 3) + ((col + 2) % 3))]; }

// The unit pictures as the map view composes them: sea, class mark, picture,
// armour bar; two-cell ships over a 3 x 3 block with their hull halves.
QImage unitSection(const Sheets& s, bool player, bool twoCell, const std::vector<int>& only = {}) {
  std::vector<const UnitInfo*> list;
  for (const UnitInfo& u : kUnits)
    if ((u.hull >= 0) == twoCell && (only.empty() || std::find(only.begin(), only.end(), u.pic) != only.end()))
      list.push_back(&u);
  const int block = twoCell ? 3 * 42 : 42;
  const int cw = block + 6, ch = block + 6;
  QImage img = blankSection(8 * cw + 60, int(list.size()) * ch + 28);
  QPainter p(&img);
  QFont f = drawSectionTitle(
      p, QString("%1 units, %2, headings 0..7")
             .arg(player ? "player" : "computer", twoCell ? "two-cell ships with hull halves" : "one-cell units"));
  const auto& obj = player ? s.objP : s.objC;
  const auto& marks = player ? s.mark : s.markPc;
  for (size_t i = 0; i < list.size(); ++i) {
    const UnitInfo& u = *list[i];
    const int y = 24 + int(i) * ch;
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRect(2, y, 56, 20), Qt::AlignLeft, QString("%1 p%2").arg(u.code).arg(u.pic));
    for (int h = 0; h < 8; ++h) {
      const int x = 58 + h * cw;
      const int n = twoCell ? 3 : 1;
      for (int cy = 0; cy < n; ++cy)
        for (int cx = 0; cx < n; ++cx) p.drawImage(x + 42 * cx, y + 42 * cy, seaCell(s, cx + h, cy + int(i)));
      const int bx = x + (twoCell ? 42 : 0), by = y + (twoCell ? 42 : 0);
      // Port artillery: heavy, medium, light in headings 0, 1, 2, always the computer's sheet.
      if (u.pic == 25) {
        p.drawImage(bx, by, s.objC[size_t(8 * u.pic + h)]);
        continue;
      }
      if (u.silhouette >= 0) {
        const QPoint m = markPos(h, u.plane);
        p.drawImage(bx + m.x(), by + m.y(), marks[size_t(u.silhouette)]);
      }
      p.drawImage(bx, by, obj[size_t(8 * u.pic + h)]);
      if (twoCell) {
        const int sx = bx - 42 * kHeadingDx[h], sy = by - 42 * kHeadingDy[h];
        p.drawImage(sx, sy, obj[size_t(8 * (u.pic + 1) + h)]);
        struct F {
          int h, dx, dy, corner;
        };
        static const F fl[8] = {{1, -1, 0, 2}, {1, 0, -1, 4}, {3, 0, -1, 3}, {3, 1, 0, 1},
                                {5, 0, 1, 2},  {5, 1, 0, 4},  {7, -1, 0, 3}, {7, 0, 1, 1}};
        for (const F& q : fl)
          if (q.h == h) p.drawImage(bx + 42 * q.dx, by + 42 * q.dy, s.cosak[size_t(4 * u.hull + q.corner - 1)]);
        if (h >= 1 && h <= 3)
          armourBar(p, sx, sy, u.armor, false, player);
        else
          armourBar(p, bx, by + (h == 5 || h == 7 ? 3 : 0), u.armor, false, player);
      } else {
        armourBar(p, bx, by, u.armor, u.plane, player);
      }
    }
  }
  return img;
}

// The sea texture and the overlays tiled over a field, to check the seams.
QImage seaSection(const Sheets& s) {
  const int n = 9;
  QImage img = blankSection(n * 42 * 2 + 30, n * 42 + 30);
  QPainter p(&img);
  drawSectionTitle(p, "tactical sea 11..19 tiled; right: radar overlay 14 (top) and sonar overlay 15 (bottom)");
  for (int panel = 0; panel < 2; ++panel)
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const int x = 6 + panel * (n * 42 + 14) + c * 42, y = 24 + r * 42;
        p.drawImage(x, y, seaCell(s, c + 1, r + 1));
        if (panel == 1) p.drawImage(x, y, s.sim[size_t(r < n / 2 ? 14 : 15)]);
      }
  return img;
}

// A small chart assembled from the land tiles over the sea, to check that
// coasts meet: an island of edges and corners with a bay, capes and islets.
QImage landSection(const Sheets& s, const std::vector<QImage>& land, const std::vector<QImage>& bum) {
  // -1 open sea; other values are land tile numbers (map item code - 8).
  static const int chart[7][10] = {
      {-1, -1, -1, 25, -1, -1, -1, -1, 29, -1}, {-1, 13, 9, 0, 9, 14, -1, -1, -1, -1},
      {-1, 8, 5, 1, 3, 16, 9, 14, -1, 47},      {-1, 8, 17, 7, 18, 0, 6, 10, -1, -1},
      {24, 0, 10, -1, 8, 39, 4, 10, -1, 30},    {-1, 12, 7, 7, 19, 20, 7, 11, -1, -1},
      {-1, -1, -1, -1, -1, -1, 23, -1, 48, -1},
  };
  QImage img = blankSection(10 * 42 + 12, 7 * 42 + 30);
  QPainter p(&img);
  drawSectionTitle(p, "land tiles assembled over the sea (coasts meet at edge middles)");
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 10; ++c) {
      const int x = 6 + 42 * c, y = 24 + 42 * r;
      p.drawImage(x, y, seaCell(s, c + 1, r + 1));
      if (chart[r][c] >= 0 && size_t(chart[r][c]) < land.size()) p.drawImage(x, y, land[size_t(chart[r][c])]);
    }
  // Two port symbols on the coast and an explosion frame, as the game layers them.
  if (s.sim.size() > 3) {
    p.drawImage(6 + 42 * 8, 24 + 42 * 3, s.sim[0]);
    p.drawImage(6 + 42 * 3, 24 + 42 * 4, s.sim[3]);
  }
  if (bum.size() > 2) p.drawImage(6 + 42 * 0, 24 + 42 * 6, bum[2]);
  return img;
}

QImage thumbs(const QString& root, const QStringList& files, int maxW, int maxH, const QString& title) {
  const int cw = maxW + 10, ch = maxH + 34, perRow = 4;
  const int rows = (int(files.size()) + perRow - 1) / perRow;
  QImage img = blankSection(perRow * cw + 10, rows * ch + 28);
  QPainter p(&img);
  QFont f = drawSectionTitle(p, title);
  f.setBold(false);
  f.setPixelSize(10);
  p.setFont(f);
  for (int i = 0; i < files.size(); ++i) {
    const int x = 6 + (i % perRow) * cw, y = 24 + (i / perRow) * ch;
    QImage im = load(root, files[i]);
    if (im.isNull()) continue;
    const QString size = QString("%1 %2x%3").arg(QFileInfo(files[i]).fileName()).arg(im.width()).arg(im.height());
    for (int j = 0; j < im.height(); ++j) {
      QRgb* d = reinterpret_cast<QRgb*>(im.scanLine(j));
      for (int k = 0; k < im.width(); ++k)
        if ((d[k] & 0xFFFFFF) == 0xFF00FF) d[k] = 0;
    }
    QImage sc = im.scaled(maxW, maxH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    checker(p, QRect(x, y, sc.width(), sc.height()));
    p.drawImage(x, y, sc);
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(x, y + sc.height() + 2, cw, 14), Qt::AlignLeft, size);
  }
  return img;
}

}  // namespace

bool writeContactSheet(const QString& root, const QString& png, const QString& partsDir) {
  std::vector<std::pair<QString, QImage>> sections;
  auto add = [&](const QString& name, const QImage& img) {
    if (!img.isNull()) sections.push_back({name, img});
  };
  auto tiles42 = [&](const QString& rel, int cols, int rows, bool masked) {
    return gridStrip(root, rel, cols, rows, 42, 42, 43, 43, masked);
  };
  Sheets s;
  s.sea = tiles42("BMP/MR_POZ.BMP", 20, 1, false).tiles;
  s.sim = tiles42("BMP/MR_SIM.BMP", 16, 1, true).tiles;
  s.cosak = tiles42("BMP/MR_COSAK.BMP", 4, 4, true).tiles;
  for (int side = 0; side < 2; ++side) {
    const char* files[2][3] = {{"BMP/MR_OBJ.BMP", "BMP/MR_OBJ2.BMP", "BMP/MR_OBJ3.BMP"},
                               {"BMP/MR_OBJpc.BMP", "BMP/MR_OBJ2pc.BMP", "BMP/MR_OBJ3pc.BMP"}};
    const int rows[3] = {16, 17, 8};
    auto& dst = side == 0 ? s.objP : s.objC;
    for (int f = 0; f < 3; ++f)
      for (const QImage& t : tiles42(files[side][f], 8, rows[f], true).tiles) dst.push_back(t);
  }
  s.mark = gridStrip(root, "BMP/MR_OZN.BMP", 3, 15, 14, 10, 15, 11, false).tiles;
  s.markPc = gridStrip(root, "BMP/MR_OZNpc.BMP", 3, 15, 14, 10, 15, 11, false).tiles;
  const bool units = s.sea.size() == 20 && s.sim.size() == 16 && s.cosak.size() == 16 && s.objP.size() == 328 &&
                     s.objC.size() == 328 && s.mark.size() == 45 && s.markPc.size() == 45;
  if (units) {
    add("units_two_cell_player", unitSection(s, true, true));
    add("units_two_cell_computer", unitSection(s, false, true));
    add("units_one_cell_player", unitSection(s, true, false));
    add("units_one_cell_computer", unitSection(s, false, false));
    add("sea_tiling", seaSection(s));
    // Enlarged views for reviewing details.
    for (bool pl : {true, false}) {
      const QImage a = unitSection(s, pl, true, {2, 18, 21});
      add(pl ? "zoom_two_cell_player" : "zoom_two_cell_computer",
          a.scaled(a.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
      const QImage b = unitSection(s, pl, false, {4, 10, 11, 29, 33, 7, 20, 36, 25});
      add(pl ? "zoom_one_cell_player" : "zoom_one_cell_computer",
          b.scaled(b.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  }
  if (units)
    add("land_chart",
        landSection(s, tiles42("BMP/MR_ZEM.BMP", 5, 10, true).tiles, tiles42("BMP/MR_BUM.BMP", 5, 3, true).tiles));
  add("MR_POZ", stripSection({"BMP/MR_POZ.BMP", s.sea}, 20, 1));
  add("MR_SIM", stripSection({"BMP/MR_SIM.BMP", s.sim}, 16, 1));
  add("MR_COSAK", stripSection({"BMP/MR_COSAK.BMP (row = hull, column = corner - 1)", s.cosak}, 4, 2));
  add("MR_ZEM", stripSection(tiles42("BMP/MR_ZEM.BMP", 5, 10, true), 10, 1));
  add("MR_SARA", stripSection(tiles42("BMP/MR_SARA.BMP", 3, 1, true), 3, 1));
  add("MR_BUM", stripSection(tiles42("BMP/MR_BUM.BMP", 5, 3, true), 15, 1));
  add("MR_OBJ_player", stripSection({"BMP/MR_OBJ + MR_OBJ2 + MR_OBJ3 (index = 8 picture + heading)", s.objP}, 24, 1));
  add("MR_OBJ_computer", stripSection({"BMP/MR_OBJpc + MR_OBJ2pc + MR_OBJ3pc", s.objC}, 24, 1));
  add("MR_OZN", stripSection({"BMP/MR_OZN.BMP", s.mark}, 15, 3));
  add("MR_OZN2", stripSection(gridStrip(root, "BMP/MR_OZN2.BMP", 3, 15, 14, 10, 15, 11, false), 15, 3));
  add("MR_OZNpc", stripSection({"BMP/MR_OZNpc.BMP", s.markPc}, 15, 3));
  add("ZASTAVE", stripSection(gridStrip(root, "BMP/ZASTAVE.BMP", 4, 1, 52, 33, 53, 0, false), 4, 2));
  add("MR_MZAS", stripSection(gridStrip(root, "BMP/MR_MZAS.BMP", 4, 1, 17, 12, 18, 0, false), 4, 4));
  add("MR_STETA", stripSection(gridStrip(root, "BMP/MR_STETA.BMP", 4, 1, 17, 17, 18, 0, false), 4, 4));
  {
    Strip v = gridStrip(root, "BMP/VELIKA.BMP", 8, 3, 120, 33, 121, 34, false, 0, 0, true);
    Strip b2 = gridStrip(root, "BMP/VELIKA.BMP", 5, 3, 120, 33, 121, 34, false, 0, 102, true);
    for (const QImage& t : b2.tiles) v.tiles.push_back(t);
    v.name = "BMP/VELIKA.BMP (index = Icon; blocks cut column by column)";
    add("VELIKA", stripSection(v, 6, 1));
  }
  add("MR_MED", stripSection(gridStrip(root, "BMP/MR_MED.BMP", 3, 2, 70, 100, 71, 101, true), 6, 1));
  add("MR_CIN", stripSection(gridStrip(root, "BMP/MR_CIN.BMP", 1, 8, 51, 15, 0, 16, false), 8, 2));
  add("small", stripSection({"BMP/BRUSH2.BMP, BMP/0.BMP, BMP/bmPOM1.BMP",
                             {load(root, "BMP/BRUSH2.BMP"), load(root, "BMP/0.BMP")}},
                            2, 4));
  for (int r = 1; r <= 17; ++r) {
    Strip t{QString("BMP/MR_TEX.BMP region %1").arg(r), {}};
    const QImage sheet = load(root, "BMP/MR_TEX.BMP");
    if (sheet.isNull()) break;
    for (int i = 0; i < 17; ++i)
      for (int j = 0; j < 2; ++j) t.tiles.push_back(cut(sheet, 85 * i + 42 * j, 43 * (r - 1), 42, 42, true));
    add(QString("MR_TEX_%1").arg(r, 2, 10, QChar('0')), stripSection(t, 34, 1));
  }
  QStringList meni, mission;
  QDir md(root + "/BMP/MENI");
  for (const QString& f : md.entryList(QDir::Files, QDir::Name)) meni << "BMP/MENI/" + f;
  QDir d1(root + "/BMP/1");
  for (const QString& f : d1.entryList(QDir::Files, QDir::Name)) mission << "BMP/1/" + f;
  for (int i = 0; i < meni.size(); i += 12)
    add(QString("screens_%1").arg(i / 12), thumbs(root, meni.mid(i, 12), 300, 225, "BMP/MENI"));
  for (int i = 0; i < mission.size(); i += 16)
    add(QString("missions_%1").arg(i / 16), thumbs(root, mission.mid(i, 16), 240, 174, "BMP/1"));

  int w = 0, h = 0;
  for (const auto& sec : sections) {
    w = std::max(w, sec.second.width());
    h += sec.second.height() + 8;
  }
  QImage all(std::max(w, 100), std::max(h, 100), QImage::Format_ARGB32);
  all.fill(QColor(24, 26, 30));
  QPainter p(&all);
  int y = 0;
  for (const auto& sec : sections) {
    p.drawImage(0, y, sec.second);
    y += sec.second.height() + 8;
  }
  p.end();
  bool ok = all.save(png);
  if (!partsDir.isEmpty()) {
    QDir().mkpath(partsDir);
    for (const auto& sec : sections) ok = sec.second.save(partsDir + "/" + sec.first + ".png") && ok;
  }
  if (!ok) std::fprintf(stderr, "artgen: cannot write the contact sheet %s\n", qPrintable(png));
  return ok;
}

}  // namespace artgen
