#include "synthetic_data.h"

#include <QPainter>

namespace testdata {
namespace fs = std::filesystem;

// Red holds the code, green the index above 255 and blue its low byte: index 300 gives green 65
// and blue 44. Codes must be 1 to 31 and indices below 1024, or the channels overflow and no
// longer decode.
QRgb tileColour(int code, int index) { return qRgb(code * 8, (index >> 8) * 64 + 1, index & 255); }

// Reverses tileColour: green 65 and blue 44 give 1 * 256 + 44 = 300. A colour that breaks the
// pattern, such as one with red 0, returns the default Decoded.
Decoded decode(QRgb c) {
  Decoded d;
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  if (r % 8 != 0 || r == 0 || (g - 1) % 64 != 0) return d;
  d.code = r / 8;
  d.index = ((g - 1) / 64) * 256 + b;
  return d;
}

Band bandOf(int code) {
  switch (code) {
    case kSymbols:
      return {0, 6};
    case kRegion:
      return {6, 6};
    case kLand:
      return {12, 6};
    case kAntiAir:
      return {18, 6};
    case kHull:
      return {24, 6};
    case kUnits:
      return {30, 6};
    case kUnitsPc:
      return {36, 6};
    default:
      return {0, 42};
  }
}

namespace {

bool maskedCode(int code) {
  switch (code) {
    case kSymbols:
    case kRegion:
    case kLand:
    case kAntiAir:
    case kHull:
    case kUnits:
    case kUnitsPc:
      return true;
    default:
      return false;
  }
}

void fillTile(QImage& sheet, int x, int y, int w, int h, int code, int index) {
  QPainter p(&sheet);
  if (maskedCode(code)) {
    Band b = bandOf(code);
    p.fillRect(x + b.x0, y, b.w, h, QColor::fromRgb(tileColour(code, index)));
  } else {
    p.fillRect(x, y, w, h, QColor::fromRgb(tileColour(code, index)));
  }
}

// Filled with the mask colour first, so gaps between tiles and the unpainted part of masked tiles
// count as transparent.
QImage sheet(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor::fromRgb(ui::maskKeyColour()));
  return img;
}

// A grid of tiles; `first` is the strip index of the sheet's first tile.
QImage grid(int rows, int cols, int tw, int th, int px, int py, int code, int first = 0, bool byColumn = false) {
  // The last tile has no gap after it: 20 tiles of 42 at a pitch of 43 make 20 * 43 - 1 = 859
  // pixels.
  QImage img = sheet(cols * px - (px - tw), rows * py - (py - th));
  int k = first;
  if (byColumn) {
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) fillTile(img, c * px, r * py, tw, th, code, k++);
  } else {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) fillTile(img, c * px, r * py, tw, th, code, k++);
  }
  return img;
}

// QImage does not create folders, so they are made first. BMP keeps colours exactly, which decode
// depends on.
void save(const QImage& img, const fs::path& root, const std::string& name) {
  fs::create_directories((root / name).parent_path());
  img.save(QString::fromStdString((root / name).string()), "BMP");
}

}  // namespace

void writeSyntheticData(const fs::path& root) {
  QImage blank(42, 42, QImage::Format_RGB32);
  blank.fill(QColor::fromRgb(tileColour(kBlank, 0)));
  save(blank, root, "BMP/0.BMP");
  QImage brush(7, 7, QImage::Format_RGB32);
  brush.fill(QColor::fromRgb(tileColour(kBrush, 0)));
  save(brush, root, "BMP/BRUSH2.BMP");
  save(grid(1, 20, 42, 42, 43, 43, kSea), root, "BMP/MR_POZ.BMP");
  save(grid(1, 16, 42, 42, 43, 43, kSymbols), root, "BMP/MR_SIM.BMP");
  save(grid(4, 4, 42, 42, 43, 43, kHull), root, "BMP/MR_COSAK.BMP");
  save(grid(10, 5, 42, 42, 43, 43, kLand), root, "BMP/MR_ZEM.BMP");
  save(grid(1, 4, 52, 33, 53, 34, kFlags), root, "BMP/ZASTAVE.BMP");
  save(grid(15, 3, 14, 10, 15, 11, kMarks), root, "BMP/MR_OZN.BMP");
  save(grid(15, 3, 14, 10, 15, 11, kMarksActed), root, "BMP/MR_OZN2.BMP");
  save(grid(15, 3, 14, 10, 15, 11, kMarksPc), root, "BMP/MR_OZNpc.BMP");
  // The unit strip runs on over three sheets: 16 * 8 = 128 tiles, then 17 * 8 = 136 up to 264,
  // then 64 more. Each start index must equal the tiles before it; the kUnitsPc sheets use the
  // same numbering.
  save(grid(16, 8, 42, 42, 43, 43, kUnits, 0), root, "BMP/MR_OBJ.BMP");
  save(grid(17, 8, 42, 42, 43, 43, kUnits, 128), root, "BMP/MR_OBJ2.BMP");
  save(grid(8, 8, 42, 42, 43, 43, kUnits, 264), root, "BMP/MR_OBJ3.BMP");
  save(grid(16, 8, 42, 42, 43, 43, kUnitsPc, 0), root, "BMP/MR_OBJpc.BMP");
  save(grid(17, 8, 42, 42, 43, 43, kUnitsPc, 128), root, "BMP/MR_OBJ2pc.BMP");
  save(grid(8, 8, 42, 42, 43, 43, kUnitsPc, 264), root, "BMP/MR_OBJ3pc.BMP");
  save(grid(1, 3, 42, 42, 43, 43, kAntiAir), root, "BMP/MR_SARA.BMP");
  {
    // Two blocks, both numbered down the columns: 8 columns of 3 hold 0 to 23, and 5 columns below
    // them, from y = 102, hold 24 to 38.
    QImage v = sheet(8 * 121 - 1, 102 + 3 * 34 - 1);
    int k = 0;
    for (int c = 0; c < 8; ++c)
      for (int r = 0; r < 3; ++r) fillTile(v, c * 121, r * 34, 120, 33, kClassPictures, k++);
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < 3; ++r) fillTile(v, c * 121, 102 + r * 34, 120, 33, kClassPictures, k++);
    save(v, root, "BMP/VELIKA.BMP");
  }
  save(grid(3, 5, 42, 42, 43, 43, kExplosions), root, "BMP/MR_BUM.BMP");
  save(grid(1, 4, 17, 12, 18, 13, kSmallFlags), root, "BMP/MR_MZAS.BMP");
  save(grid(1, 4, 17, 17, 18, 18, kAttacks), root, "BMP/MR_STETA.BMP");
  {
    // Region r's tiles are numbered 40 r + i, so a test sees which row was cut.
    QImage t = sheet(85 * 17 - 1, 17 * 43 - 1);
    // Tiles come in touching pairs with a one-pixel gap after each pair, 42 + 42 + 1 = 85. Region
    // 1 uses 40 to 73 and region 2 starts at 80, so no index belongs to two regions; the highest,
    // 713, still fits the colour code.
    for (int region = 1; region <= 17; ++region) {
      for (int i = 0; i < 17; ++i) {
        fillTile(t, 85 * i, 43 * (region - 1), 42, 42, kRegion, 40 * region + 2 * i);
        fillTile(t, 85 * i + 42, 43 * (region - 1), 42, 42, kRegion, 40 * region + 2 * i + 1);
      }
    }
    save(t, root, "BMP/MR_TEX.BMP");
  }
  QImage bg(205, 285, QImage::Format_RGB32);
  // Red 10 is not a multiple of 8, so decode does not mistake this background for a tile.
  bg.fill(QColor(10, 20, 90));
  save(bg, root, "BMP/MENI/maska.BMP");
  save(bg.copy(0, 0, 205, 156), root, "BMP/MENI/maska2.BMP");
  fs::create_directories(root / "BAZE");
}

}  // namespace testdata
