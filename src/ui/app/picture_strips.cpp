#include "ui/app/picture_strips.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <map>

namespace ui {
namespace {

// Lookups return references, so a bad index needs an image that outlives the call.
const QImage& nullImage() {
  static const QImage img;
  return img;
}

QImage readSheet(const game::DataPaths& paths, const std::string& rel) { return loadPicture(paths, rel); }

// Each file of the start-up load: its path, the strip it feeds, how it is cut.
struct SheetSpec {
  const char* path;
  StripId id;
  bool masked;
  bool whole;
  Cut cut;
  Cut cut2;  // a second block (the class pictures); rows 0 = none
};

// The pitch is one more than the tile size because a one-pixel line separates the tiles: column 3
// starts at x = 129.
constexpr Cut kTile(int rows, int cols) { return Cut{rows, cols, 42, 42, 43, 43}; }
constexpr Cut kMarks{15, 3, 14, 10, 15, 11};
constexpr Cut kNone{0, 0, 0, 0, 0, 0};

// The order counts where several files feed one strip, since their tiles are appended. With full
// sheets the first Units file gives 16 x 8 = 128 tiles (0..127), the second 136 (128..263) and the
// third 64 (264..327), which keeps picture p, heading h at 8 p + h.
const std::vector<SheetSpec>& sheets() {
  static const std::vector<SheetSpec> list = {
      {"\\BMP\\0.BMP", StripId::Blank, false, true, kNone, kNone},
      {"\\BMP\\BRUSH2.BMP", StripId::Brush, false, true, kNone, kNone},
      {"\\BMP\\MR_POZ.BMP", StripId::Sea, true, false, kTile(1, 20), kNone},
      {"\\BMP\\MR_SIM.BMP", StripId::Symbols, true, false, kTile(1, 16), kNone},
      {"\\BMP\\MR_COSAK.BMP", StripId::Hull, true, false, kTile(4, 4), kNone},
      {"\\BMP\\MR_ZEM.BMP", StripId::Land, true, false, kTile(10, 5), kNone},
      {"\\BMP\\ZASTAVE.BMP", StripId::Flags, false, false, Cut{1, 4, 52, 33, 53, 34}, kNone},
      {"\\BMP\\MR_OZN.BMP", StripId::Marks, false, false, kMarks, kNone},
      {"\\BMP\\MR_OZN2.BMP", StripId::MarksActed, false, false, kMarks, kNone},
      {"\\BMP\\MR_OZNpc.BMP", StripId::MarksPc, false, false, kMarks, kNone},
      {"\\BMP\\MR_OBJ.BMP", StripId::Units, true, false, kTile(16, 8), kNone},
      {"\\BMP\\MR_OBJ2.BMP", StripId::Units, true, false, kTile(17, 8), kNone},
      {"\\BMP\\MR_OBJ3.BMP", StripId::Units, true, false, kTile(8, 8), kNone},
      {"\\BMP\\MR_OBJpc.BMP", StripId::UnitsPc, true, false, kTile(16, 8), kNone},
      {"\\BMP\\MR_OBJ2pc.BMP", StripId::UnitsPc, true, false, kTile(17, 8), kNone},
      {"\\BMP\\MR_OBJ3pc.BMP", StripId::UnitsPc, true, false, kTile(8, 8), kNone},
      {"\\BMP\\MR_SARA.BMP", StripId::AntiAir, true, false, kTile(1, 3), kNone},
      {"\\BMP\\VELIKA.BMP", StripId::ClassPictures, false, false, Cut{3, 8, 120, 33, 121, 34, 0, 0, true},
       Cut{3, 5, 120, 33, 121, 34, 0, 102, true}},
      {"\\BMP\\MR_BUM.BMP", StripId::Explosions, true, false, kTile(3, 5), kNone},
      {"\\BMP\\MR_MZAS.BMP", StripId::SmallFlags, false, false, Cut{1, 4, 17, 12, 18, 13}, kNone},
      {"\\BMP\\MR_STETA.BMP", StripId::Attacks, false, false, Cut{1, 4, 17, 17, 18, 18}, kNone},
  };
  return list;
}

}  // namespace

QRgb maskKeyColour() { return qRgb(255, 0, 255); }

std::vector<QImage> cutSheet(const QImage& sheet, const Cut& cut) {
  std::vector<QImage> out;
  auto take = [&](int r, int c) {
    int x = cut.x0 + c * cut.pitchX;
    int y = cut.y0 + r * cut.pitchY;
    // A skipped tile leaves no gap in the list, so the ones after it move down an index. On a
    // sheet 100 wide, 42-pixel tiles at x = 0 and 43 fit, but the one at 86 would end at 128.
    if (x + cut.w > sheet.width() || y + cut.h > sheet.height()) return;
    out.push_back(sheet.copy(x, y, cut.w, cut.h));
  };
  if (cut.byColumn) {
    for (int c = 0; c < cut.cols; ++c)
      for (int r = 0; r < cut.rows; ++r) take(r, c);
  } else {
    for (int r = 0; r < cut.rows; ++r)
      for (int c = 0; c < cut.cols; ++c) take(r, c);
  }
  return out;
}

QImage maskTile(const QImage& tile) {
  // A file with its own alpha channel is taken as it is; the key colour is not looked for.
  if (tile.hasAlphaChannel()) return tile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage m = tile.convertToFormat(QImage::Format_ARGB32);
  if (m.isNull()) return m;  // out of memory: nothing to draw
  // Only the 24 colour bits are compared, as the conversion gives opaque pixels an alpha of 255. A
  // match becomes 0, fully transparent.
  const QRgb key = maskKeyColour() & 0xFFFFFFu;
  for (int y = 0; y < m.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(m.scanLine(y));
    for (int x = 0; x < m.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == key) line[x] = 0;
  }
  return m.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Adds to the strip rather than replacing it, so callers clear the entry first. The masked flag is
// set for the whole strip by the latest call, so sheets that share a strip must agree on it. For
// masked strips tiles and plain grow together and one index fits both.
void PictureStrips::append(StripId id, bool masked, std::vector<QImage> tiles) {
  Entry& e = at(id);
  e.masked = masked;
  for (QImage& t : tiles) {
    QImage plain = t.convertToFormat(QImage::Format_RGB32);
    if (masked) {
      e.tiles.push_back(maskTile(t));
      e.plain.push_back(std::move(plain));
    } else {
      e.tiles.push_back(std::move(plain));
    }
  }
}

int PictureStrips::fileCount() { return static_cast<int>(sheets().size()); }

void PictureStrips::LoadStrips(const game::DataPaths& paths, const Progress& progress) {
  // The region textures are loaded on their own, so a reload here must not lose them.
  for (int i = 0; i < kStripCount; ++i)
    if (static_cast<StripId>(i) != StripId::RegionTextures) strips_[static_cast<std::size_t>(i)] = Entry{};
  // Stays false if a sheet throws, even though earlier strips are already filled.
  loaded_ = false;
  const auto& list = sheets();
  int step = 0;
  for (const SheetSpec& s : list) {
    QImage sheet = readSheet(paths, s.path);
    std::vector<QImage> tiles;
    if (s.whole) {
      tiles.push_back(sheet);
    } else {
      tiles = cutSheet(sheet, s.cut);
      // The class pictures go on below the first block: its 3 rows of pitch 34 end at y = 102,
      // where the second starts. Its 24 tiles take indexes 0..23, the second block's 15 take
      // 24..38.
      if (s.cut2.rows > 0) {
        auto more = cutSheet(sheet, s.cut2);
        tiles.insert(tiles.end(), more.begin(), more.end());
      }
    }
    append(s.id, s.masked, std::move(tiles));
    if (progress) progress(++step, static_cast<int>(list.size()));
  }
  loaded_ = true;
}

void PictureStrips::LoadRegionTextures(const game::DataPaths& paths, int region) {
  Entry& e = at(StripId::RegionTextures);
  // Emptied before the file is read, so a failed load leaves no textures of the previous region
  // behind.
  e = Entry{};
  if (region < 1) region = 1;
  QImage sheet = readSheet(paths, "\\BMP\\MR_TEX.BMP");
  std::vector<QImage> tiles;
  // Region 3 reads the row at y = 86. A region past the last row of the sheet yields an empty
  // strip.
  const int y = 43 * (region - 1);
  for (int i = 0; i < 17; ++i) {
    // Tiles come in touching pairs with a one-pixel line after each pair: x = 0 and 42, then 85
    // and 127. A full row gives 34 tiles, pair i at indexes 2 i and 2 i + 1.
    for (int x : {85 * i, 85 * i + 42}) {
      if (x + 42 <= sheet.width() && y + 42 <= sheet.height()) tiles.push_back(sheet.copy(x, y, 42, 42));
    }
  }
  append(StripId::RegionTextures, true, std::move(tiles));
}

// The reference holds only until the strip is loaded again.
const QImage& PictureStrips::Strip(StripId id, int index) const {
  const Entry& e = at(id);
  if (index < 0 || index >= static_cast<int>(e.tiles.size())) return nullImage();
  return e.tiles[static_cast<std::size_t>(index)];
}

const QImage& PictureStrips::opaque(StripId id, int index) const {
  const Entry& e = at(id);
  // Unmasked strips leave plain empty because their tiles are opaque already.
  const auto& v = e.masked ? e.plain : e.tiles;
  if (index < 0 || index >= static_cast<int>(v.size())) return nullImage();
  return v[static_cast<std::size_t>(index)];
}

PictureStrips& pictureStrips() {
  static PictureStrips strips;
  return strips;
}

QImage decodePicture(const QByteArray& bytes) {
  QByteArray data = bytes;  // the buffer only reads, but wants a non-const array
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  // The content decides the format, so a wrong file extension does no harm.
  reader.setDecideFormatFromContent(true);
  // The size comes from the header: refuse before anything is allocated.
  const QSize size = reader.size();
  // A format whose header tells no size is refused here as well.
  if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};
  reader.setAllocationLimit(kPictureAllocationLimitMB);
  QImage img = reader.read();
  // Checked again on the decoded image, since the first check knew only what the header claimed.
  if (img.isNull() || img.width() > kMaxPictureSide || img.height() > kMaxPictureSide) return {};
  if (img.hasAlphaChannel()) return img;
  return img.convertToFormat(QImage::Format_RGB32);  // null when it cannot be allocated
}

QImage loadPicture(const game::DataPaths& paths, std::string_view relative) {
  std::string rel(relative);
  for (char& c : rel)
    if (c == '\\') c = '/';
  while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
  std::string shown = (paths.root() / rel).string();
  auto path = paths.resolve(relative);
  if (!path) throw PictureError(shown);
  // Even the largest picture allowed is far smaller than this as a file; a
  // link to a device is no picture file either.
  const auto bytes = game::readWholeFile(*path, kMaxPictureFileBytes);
  if (!bytes) throw PictureError(path->string());
  QImage img = decodePicture(QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())));
  if (img.isNull()) throw PictureError(path->string());
  return img;
}

const QImage& keptPicture(const game::DataPaths& paths, std::string_view relative, bool masked) {
  static std::map<std::string, QImage> kept;
  const std::string key =
      paths.root().string() + '|' + paths.userRoot().string() + '|' + std::string(relative) + (masked ? "|masked" : "");
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  QImage img;
  if (masked) {
    img = keptPicture(paths, relative, false);
    if (!img.isNull()) img = maskTile(img);
  } else {
    try {
      img = loadPicture(paths, relative);
    } catch (const PictureError&) {
    }
  }
  return kept.emplace(key, std::move(img)).first->second;
}

}  // namespace ui
