#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

#include "synthetic_data.h"
#include "ui/app/picture_strips.h"

namespace {
namespace fs = std::filesystem;
using ui::StripId;
using namespace testdata;

struct Expect {
  StripId id;
  // The number decode() must give back for a pixel of this strip; bandOf() takes the same number.
  int code;
  int count;
  int w, h;
};
// Every strip loaded at start: its tile count and size.
const Expect kStrips[] = {
    {StripId::Blank, kBlank, 1, 42, 42},
    {StripId::Brush, kBrush, 1, 7, 7},
    {StripId::Sea, kSea, 20, 42, 42},
    {StripId::Symbols, kSymbols, 16, 42, 42},
    {StripId::Hull, kHull, 16, 42, 42},
    {StripId::Land, kLand, 50, 42, 42},
    {StripId::Flags, kFlags, 4, 52, 33},
    {StripId::Marks, kMarks, 45, 14, 10},
    {StripId::MarksActed, kMarksActed, 45, 14, 10},
    {StripId::MarksPc, kMarksPc, 45, 14, 10},
    {StripId::Units, kUnits, 328, 42, 42},
    {StripId::UnitsPc, kUnitsPc, 328, 42, 42},
    {StripId::AntiAir, kAntiAir, 3, 42, 42},
    {StripId::ClassPictures, kClassPictures, 39, 120, 33},
    {StripId::Explosions, kExplosions, 15, 42, 42},
    {StripId::SmallFlags, kSmallFlags, 4, 17, 12},
    {StripId::Attacks, kAttacks, 4, 17, 17},
};

class SyntheticStrips : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the tests using this fixture must only read the folder; a
  // change made by one would reach the others.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir();
    writeSyntheticData(dir_->path().toStdString());
  }
  // Deleting the QTemporaryDir also removes the folder and the sheets in it.
  static void TearDownTestSuite() { delete dir_; }
  static game::DataPaths paths() { return game::DataPaths(dir_->path().toStdString()); }
  static QTemporaryDir* dir_;
};
QTemporaryDir* SyntheticStrips::dir_ = nullptr;

// The pixel that shows a tile's colour: inside its strip's band.
QRgb probe(const QImage& tile, int code) {
  Band b = bandOf(code);
  // A narrow band may miss the tile's middle, so its own centre column is read instead. A band of
  // 42 or more is read at half the tile's width: x = 21 for a 42-pixel tile.
  const int x = b.w >= 42 ? tile.width() / 2 : b.x0 + b.w / 2;
  return tile.pixel(x, tile.height() / 2);
}

TEST_F(SyntheticStrips, EveryStripHasItsTilesInCutOrder) {
  ui::PictureStrips s;
  s.LoadStrips(paths());
  ASSERT_TRUE(s.loaded());
  for (const Expect& e : kStrips) {
    SCOPED_TRACE(e.code);
    // ASSERT leaves the test on a wrong count, so the loop below never indexes tiles that were not
    // cut.
    ASSERT_EQ(s.count(e.id), e.count);
    for (int i = 0; i < e.count; ++i) {
      const QImage& t = s.Strip(e.id, i);
      ASSERT_EQ(t.size(), QSize(e.w, e.h));
      Decoded d = decode(probe(t, e.code));
      ASSERT_EQ(d.code, e.code) << "tile " << i;
      // The index painted in the sheet must equal the position in the strip; tiles cut in another
      // order would pass the size and code checks but fail here.
      ASSERT_EQ(d.index, i) << "tile " << i;
    }
  }
}

TEST_F(SyntheticStrips, MaskedStripsAreTransparentOnTheKeyColourOnly) {
  ui::PictureStrips s;
  s.LoadStrips(paths());
  const QImage& land = s.Strip(StripId::Land, 7);
  EXPECT_TRUE(s.masked(StripId::Land));
  EXPECT_EQ(qAlpha(land.pixel(0, 0)), 0);                   // key colour outside the band
  EXPECT_EQ(qAlpha(land.pixel(bandOf(kLand).x0, 5)), 255);  // drawn pixel
  // The unmasked copy keeps the key colour as it is.
  EXPECT_EQ(s.opaque(StripId::Land, 7).pixel(0, 0) & 0xFFFFFFu, ui::maskKeyColour() & 0xFFFFFFu);
  // Opaque strips are drawn as they are.
  EXPECT_FALSE(s.masked(StripId::Marks));
  EXPECT_FALSE(s.Strip(StripId::Marks, 3).hasAlphaChannel());
  // A masked tile drawn over another lets it show through.
  QImage cell(42, 42, QImage::Format_RGB32);
  cell.fill(Qt::white);
  {
    QPainter p(&cell);
    p.drawImage(0, 0, land);
  }
  EXPECT_EQ(cell.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(decode(cell.pixel(bandOf(kLand).x0, 5)).index, 7);
}

TEST_F(SyntheticStrips, RegionTexturesCutTheRegionsRow) {
  ui::PictureStrips s;
  for (int region : {1, 3, 17}) {
    // The same object is loaded three times, so each load must replace the previous region's
    // tiles: the count stays 34 and does not grow.
    s.LoadRegionTextures(paths(), region);
    ASSERT_EQ(s.count(StripId::RegionTextures), 34);
    for (int j = 0; j < 34; ++j) {
      Decoded d = decode(probe(s.Strip(StripId::RegionTextures, j), kRegion));
      // Painted indices advance by 40 per region though only 34 tiles are cut: region 3 gives 120
      // to 153, and region 4 would start at 160.
      ASSERT_EQ(d.index, 40 * region + j) << "region " << region << " tile " << j;
    }
  }
}

TEST_F(SyntheticStrips, ProgressIsToldAfterEveryFile) {
  ui::PictureStrips s;
  std::vector<std::pair<int, int>> steps;
  s.LoadStrips(paths(), [&](int step, int total) { steps.emplace_back(step, total); });
  ASSERT_EQ(static_cast<int>(steps.size()), ui::PictureStrips::fileCount());
  EXPECT_EQ(steps.front().first, 1);
  EXPECT_EQ(steps.back().first, steps.back().second);
}

TEST_F(SyntheticStrips, OutOfRangeIndicesGiveNullPictures) {
  ui::PictureStrips s;
  s.LoadStrips(paths());
  EXPECT_TRUE(s.Strip(StripId::Sea, -1).isNull());
  // Sea has 20 tiles, so 19 is the last valid index and 20 is the first one past the end.
  EXPECT_TRUE(s.Strip(StripId::Sea, 20).isNull());
  EXPECT_TRUE(s.Strip(StripId::RegionTextures, 0).isNull());  // not cut yet
}

TEST(Strips, MissingFileNamesItsPathAndKeepsWhatWasCut) {
  QTemporaryDir dir;
  writeSyntheticData(dir.path().toStdString());
  fs::remove(fs::path(dir.path().toStdString()) / "BMP" / "MR_OZN2.BMP");
  ui::PictureStrips s;
  try {
    s.LoadStrips(game::DataPaths(dir.path().toStdString()));
    // FAIL returns from the test, so the checks after the catch run only if PictureError was
    // thrown.
    FAIL() << "no error";
  } catch (const ui::PictureError& e) {
    EXPECT_NE(e.path().find("MR_OZN2.BMP"), std::string::npos) << e.path();
    EXPECT_NE(e.path().find(dir.path().toStdString()), std::string::npos) << e.path();
  }
  EXPECT_FALSE(s.loaded());
  // Marks is cut before the missing file is reached and keeps its 45 tiles, although the load as a
  // whole does not count as loaded.
  EXPECT_EQ(s.count(StripId::Marks), 45);
  EXPECT_EQ(s.count(StripId::MarksActed), 0);
}

TEST(Strips, CutLeavesOutTilesPastTheSheet) {
  QImage sheet(100, 42, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  // Five tiles are asked for at a step of 43. The second ends at 43 + 42 = 85, inside the
  // 100-pixel sheet.
  auto tiles = ui::cutSheet(sheet, ui::Cut{1, 5, 42, 42, 43, 43});
  EXPECT_EQ(tiles.size(), 2u);  // at 0 and 43; the third would end at 128
}

TEST(Strips, JpegIsDecodedAndGarbageRefused) {
  QImage src(64, 32, QImage::Format_RGB32);
  src.fill(QColor(200, 40, 40));
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  ASSERT_TRUE(src.save(&buf, "JPG", 95));
  QImage img = ui::decodePicture(bytes);
  ASSERT_EQ(img.size(), QSize(64, 32));
  QColor c = img.pixelColor(10, 10);
  // JPEG is lossy, so the colour is compared within 8 levels.
  EXPECT_NEAR(c.red(), 200, 8);
  EXPECT_NEAR(c.green(), 40, 8);
  // The length counts the two JPEG start bytes and the seven letters, without the closing null.
  EXPECT_TRUE(ui::decodePicture(QByteArray("\xFF\xD8garbage", 9)).isNull());
  EXPECT_TRUE(ui::decodePicture(QByteArray()).isNull());
}

TEST(Strips, PicturesLargerThan4096EitherWayAreRefusedBeforeDecoding) {
  // Headers that claim 65500 x 65500, 40000 x 40000, 4097 x 1, 8 x 5000 pixels.
  for (const char* kind : {"jpeg", "bmp"}) {
    const QDir dir(QString(KEELHAVEN_FUZZ_REGRESSIONS) + "/" + kind);
    const auto files = dir.entryInfoList(QDir::Files);
    // An empty or missing folder would let the loop below pass without testing anything.
    ASSERT_FALSE(files.isEmpty()) << kind;
    for (const QFileInfo& f : files) {
      QFile in(f.filePath());
      ASSERT_TRUE(in.open(QIODevice::ReadOnly));
      EXPECT_TRUE(ui::decodePicture(in.readAll()).isNull()) << f.fileName().toStdString();
    }
  }
  QImage edge(ui::kMaxPictureSide, 2, QImage::Format_RGB32);
  edge.fill(Qt::white);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  ASSERT_TRUE(edge.save(&buf, "BMP"));
  EXPECT_EQ(ui::decodePicture(bytes).size(), edge.size()) << "the limit itself is allowed";
}

TEST(Strips, AnOversizedPictureIsReportedAsABrokenFile) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "BMP" / "MENI");
  fs::copy_file(fs::path(KEELHAVEN_FUZZ_REGRESSIONS) / "jpeg" / "huge_65500.jpg", root / "BMP" / "MENI" / "sareni.JPG");
  game::DataPaths paths(root);
  try {
    ui::loadPicture(paths, "\\BMP\\MENI\\sareni.JPG");
    FAIL() << "loaded";
  } catch (const ui::PictureError& e) {
    // The request uses backslashes from the data root, but the error must carry the real path on
    // disk.
    EXPECT_EQ(e.path(), (root / "BMP" / "MENI" / "sareni.JPG").string());
  }
}

// A picture that is a link to /dev/zero is refused at once, not read for ever.
TEST(Strips, APictureLinkedToADeviceIsABrokenFile) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "BMP" / "MENI");
  fs::create_symlink("/dev/zero", root / "BMP" / "MENI" / "sareni.JPG");
  game::DataPaths paths(root);
  try {
    ui::loadPicture(paths, "\\BMP\\MENI\\sareni.JPG");
    FAIL() << "loaded";
  } catch (const ui::PictureError& e) {
    EXPECT_EQ(e.path(), (root / "BMP" / "MENI" / "sareni.JPG").string());
  }
}

TEST(KeptPicture, DecodedOnceAndKeptWhenTheFileGoesAway) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "BMP" / "MENI");
  QImage pic(6, 4, QImage::Format_RGB32);
  pic.fill(ui::maskKeyColour());
  pic.setPixel(1, 1, qRgb(10, 200, 30));
  // Saved in lower case and requested in upper case below, so the lookup must not depend on case.
  ASSERT_TRUE(pic.save(QString::fromStdString((root / "BMP" / "MENI" / "logo.bmp").string()), "BMP"));
  game::DataPaths paths(root);
  // Both references are used again after further calls, so a kept picture must stay at its address
  // while others are added.
  const QImage& plain = ui::keptPicture(paths, "\\BMP\\MENI\\LOGO.BMP");
  const QImage& masked = ui::keptPicture(paths, "\\BMP\\MENI\\LOGO.BMP", true);
  ASSERT_EQ(plain.size(), QSize(6, 4));
  EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(masked.pixel(1, 1)), 255);
  fs::remove_all(root / "BMP");
  // A repaint after this reads no file: the same pictures come back.
  EXPECT_EQ(&ui::keptPicture(paths, "\\BMP\\MENI\\LOGO.BMP"), &plain);
  EXPECT_EQ(ui::keptPicture(paths, "\\BMP\\MENI\\LOGO.BMP", true).pixel(1, 1), masked.pixel(1, 1));
  // A picture that cannot be found comes back null; an exception here would fail the test.
  EXPECT_TRUE(ui::keptPicture(paths, "\\BMP\\MENI\\NONE.BMP").isNull());
}

// The shipped pictures: every strip cuts to the counts and sizes the game indexes.
TEST(Strips, ShippedDataFolderCutsEveryStrip) {
  const fs::path root = KEELHAVEN_DATA_DIR;
  if (!fs::exists(root / "BMP" / "MR_OBJ.BMP")) GTEST_SKIP() << "no pictures built in " << root;
  game::DataPaths paths(root);
  ui::PictureStrips s;
  ASSERT_NO_THROW(s.LoadStrips(paths));
  for (const Expect& e : kStrips) {
    if (e.id == StripId::Blank || e.id == StripId::Brush) continue;
    SCOPED_TRACE(e.code);
    EXPECT_EQ(s.count(e.id), e.count);
    // A count of zero has already been reported above; this guard only avoids reading a first tile
    // that does not exist.
    if (s.count(e.id) > 0) {
      EXPECT_EQ(s.Strip(e.id, 0).size(), QSize(e.w, e.h));
    }
  }
  for (int region = 1; region <= 17; ++region) {
    s.LoadRegionTextures(paths, region);
    EXPECT_EQ(s.count(StripId::RegionTextures), 34) << region;
  }
}

}  // namespace
