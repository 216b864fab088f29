// The picture strips: every map and unit picture sheet under BMP cut once at
// start into lists of equal tiles, addressed by index; the region textures are
// cut again for each mission. Also the one loader for single pictures.
#pragma once
#include <QImage>
#include <QRgb>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data_paths.h"

namespace ui {

enum class StripId {
  Blank,           // 0.BMP, sizes the tile buffer
  Brush,           // BRUSH2.BMP, radar pattern cell in the unit panel
  Sea,             // MR_POZ.BMP
  Symbols,         // MR_SIM.BMP: ports, sector marks, last-seen symbols, range overlays
  Hull,            // MR_COSAK.BMP: hull halves of diagonal two-cell ships
  Land,            // MR_ZEM.BMP
  Flags,           // ZASTAVE.BMP, 52 x 33
  Marks,           // MR_OZN.BMP, 14 x 10 class marks of units yet to act
  MarksActed,      // MR_OZN2.BMP
  MarksPc,         // MR_OZNpc.BMP
  Units,           // MR_OBJ, MR_OBJ2, MR_OBJ3: picture p heading h at 8 p + h
  UnitsPc,         // the computer's
  AntiAir,         // MR_SARA.BMP
  ClassPictures,   // VELIKA.BMP, 120 x 33, by class Icon
  Explosions,      // MR_BUM.BMP
  SmallFlags,      // MR_MZAS.BMP, 17 x 12
  Attacks,         // MR_STETA.BMP, 17 x 17
  RegionTextures,  // MR_TEX.BMP, one row per region
  Count
};
constexpr int kStripCount = static_cast<int>(StripId::Count);

// A missing or unreadable picture file; what() names its path.
class PictureError : public std::runtime_error {
 public:
  explicit PictureError(const std::string& path) : std::runtime_error("cannot load picture " + path), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The colour that masked sheets use for "nothing here".
QRgb maskKeyColour();

// One rectangle grid of a sheet: `rows` x `cols` tiles of w x h, the tile
// (r, c) at (x0 + c pitchX, y0 + r pitchY); column by column when `byColumn`.
struct Cut {
  int rows, cols, w, h, pitchX, pitchY, x0 = 0, y0 = 0;
  bool byColumn = false;
};
// Cuts a sheet into tiles; tiles that would reach past the sheet are left out.
std::vector<QImage> cutSheet(const QImage& sheet, const Cut& cut);
// A masked copy of a tile: the key colour (or an alpha channel the file has) becomes transparent.
QImage maskTile(const QImage& tile);

class PictureStrips {
 public:
  using Progress = std::function<void(int step, int total)>;

  // Loads and cuts every strip loaded at start; Progress is told after each
  // file. A missing file throws PictureError; the strips cut before it stay.
  void LoadStrips(const game::DataPaths& paths, const Progress& progress = {});
  // Cuts the region texture strip (region 1..17) anew.
  void LoadRegionTextures(const game::DataPaths& paths, int region);
  // One picture; an index outside the strip gives a null image (drawing it does nothing).
  const QImage& Strip(StripId id, int index) const;
  // The same picture without its mask (the view's sea sheet is drawn opaque).
  const QImage& opaque(StripId id, int index) const;
  int count(StripId id) const { return static_cast<int>(at(id).tiles.size()); }
  bool masked(StripId id) const { return at(id).masked; }
  bool loaded() const { return loaded_; }
  static int fileCount();

 private:
  struct Entry {
    bool masked = false;
    std::vector<QImage> tiles;  // as drawn
    std::vector<QImage> plain;  // unmasked, only for masked strips
  };
  const Entry& at(StripId id) const { return strips_[static_cast<std::size_t>(id)]; }
  Entry& at(StripId id) { return strips_[static_cast<std::size_t>(id)]; }
  void append(StripId id, bool masked, std::vector<QImage> tiles);

  std::array<Entry, kStripCount> strips_{};
  bool loaded_ = false;
};

// The process-wide strips.
PictureStrips& pictureStrips();

// No picture of the game comes near 2048 x 2048; larger ones are refused
// before they are decoded, so a hostile header cannot make the game allocate
// gigabytes.
constexpr int kMaxPictureSide = 4096;
constexpr int kPictureAllocationLimitMB = 64;  // 4096 x 4096 at 4 bytes a pixel
// An uncompressed 4096 x 4096 picture at 4 bytes a pixel, and its header.
constexpr qint64 kMaxPictureFileBytes = 65LL * 1024 * 1024;

// A picture file below the data folder by its game path ("\\BMP\\MENI\\AVIO.JPG").
// Throws PictureError when it is missing, broken or too large.
QImage loadPicture(const game::DataPaths& paths, std::string_view relative);
// A picture decoded once per data folder and kept for the program's run, so a
// repaint never reads a file; `masked` gives the copy with the key colour
// transparent. A missing or unreadable picture is remembered as a null image.
const QImage& keptPicture(const game::DataPaths& paths, std::string_view relative, bool masked = false);
// Decodes picture bytes (BMP, JPEG, ...: the format is told by the content)
// through Qt's image reader; a null image when they are no picture, when the
// picture is larger than kMaxPictureSide either way, or when memory runs out.
QImage decodePicture(const QByteArray& bytes);

}  // namespace ui
