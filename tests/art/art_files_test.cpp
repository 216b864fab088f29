// The generated pictures and sounds: every file the game reads exists with
// the size its cut needs, BMPs are 24-bit uncompressed, masked sheets keep
// magenta in their gaps, the two halves of two-cell ships meet, the WAVs are
// short 16-bit PCM without clipping, and two runs write identical files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kData = KEELHAVEN_DATA_DIR;

std::vector<uint8_t> readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<uint8_t>& b, size_t o) {
  return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t o) { return uint16_t(b[o] | b[o + 1] << 8); }

// px and key do no bounds check. They rely on ok, which readBmp sets only when bytes holds every
// padded row of a w x h picture.
struct Bmp {
  int w = 0, h = 0;
  std::vector<uint8_t> bytes;
  bool ok = false;
  // RGB of pixel (x, y), y counted from the top.
  uint32_t px(int x, int y) const {
    // BMP rows are padded to a multiple of 4 bytes: a 42-pixel row has 126 bytes of colour and
    // takes 128.
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    // Pixels begin after the 54 header bytes with the bottom row first. In a 42 x 42 picture the
    // top left pixel is therefore at 54 + 41 * 128 = 5302.
    const size_t o = 54 + size_t(h - 1 - y) * stride + size_t(x) * 3;
    // The file stores blue, green, red; the shifts turn that into 0xRRGGBB.
    return uint32_t(bytes[o + 2]) << 16 | uint32_t(bytes[o + 1]) << 8 | bytes[o];
  }
  bool key(int x, int y) const { return px(x, y) == 0xFF00FF; }
};

Bmp readBmp(const fs::path& p) {
  Bmp b;
  b.bytes = readFile(p);
  const auto& d = b.bytes;
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return b;
  b.w = int(le32(d, 18));
  b.h = int(le32(d, 22));
  const size_t stride = (size_t(b.w) * 3 + 3) & ~size_t(3);
  b.ok = le32(d, 10) == 54 && le32(d, 14) == 40 && le16(d, 26) == 1 && le16(d, 28) == 24 && le32(d, 30) == 0 &&
         d.size() == 54 + stride * size_t(b.h) && le32(d, 2) == d.size();
  return b;
}

struct Expect {
  const char* file;
  int w, h;
  // True when the transparency key must occur somewhere in the sheet, false when it must occur
  // nowhere.
  bool masked;
};

// Sizes follow the cut of each sheet: 42-pixel tiles on a 43-pixel pitch,
// marks 14 x 10 on 15 x 11, flags at 53 and 18 pixels, VELIKA's two blocks
// of 121 x 34 cells, the medals on 71 x 101 and the insignia 16 apart.
const Expect kSheets[] = {
    {"BMP/0.BMP", 42, 42, false},
    {"BMP/BRUSH2.BMP", 7, 7, false},
    {"BMP/MR_POZ.BMP", 20 * 43, 43, false},
    {"BMP/MR_SIM.BMP", 16 * 43, 43, true},
    {"BMP/MR_COSAK.BMP", 4 * 43, 4 * 43, true},
    {"BMP/MR_ZEM.BMP", 5 * 43, 10 * 43, true},
    {"BMP/ZASTAVE.BMP", 4 * 53, 33, false},
    {"BMP/MR_OZN.BMP", 45, 165, false},
    {"BMP/MR_OZN2.BMP", 45, 165, false},
    {"BMP/MR_OZNpc.BMP", 45, 165, false},
    {"BMP/MR_OBJ.BMP", 344, 16 * 43, true},
    {"BMP/MR_OBJ2.BMP", 344, 17 * 43, true},
    {"BMP/MR_OBJ3.BMP", 344, 8 * 43, true},
    {"BMP/MR_OBJpc.BMP", 344, 16 * 43, true},
    {"BMP/MR_OBJ2pc.BMP", 344, 17 * 43, true},
    {"BMP/MR_OBJ3pc.BMP", 344, 8 * 43, true},
    {"BMP/MR_SARA.BMP", 3 * 43, 43, true},
    {"BMP/VELIKA.BMP", 8 * 121, 6 * 34, false},
    {"BMP/MR_BUM.BMP", 5 * 43, 3 * 43, true},
    {"BMP/MR_MZAS.BMP", 4 * 18, 12, false},
    {"BMP/MR_STETA.BMP", 4 * 18, 17, false},
    {"BMP/MR_TEX.BMP", 17 * 85, 17 * 43, true},
    {"BMP/MR_MED.BMP", 220, 410, true},
    {"BMP/bmPOM1.BMP", 70, 100, false},
    {"BMP/MR_CIN.BMP", 51, 128, false},
    {"BMP/MENI/uvod.bmp", 800, 600, false},
    {"BMP/MENI/ZNAK.BMP", 150, 110, true},
    {"BMP/MENI/LOGO.BMP", 160, 60, true},
    {"BMP/MENI/TIRP.BMP", 800, 600, false},
    {"BMP/MENI/KRATKITIRP.BMP", 400, 300, false},
    {"BMP/MENI/GOTOVnos.BMP", 800, 600, false},
    {"BMP/MENI/GOTOVHOOD.BMP", 753, 415, false},
    {"BMP/MENI/GOTOVSARA.BMP", 753, 415, false},
    {"BMP/MENI/POBusa.BMP", 794, 594, false},
    {"BMP/MENI/POBnem.BMP", 794, 594, false},
    {"BMP/MENI/POBeng.BMP", 794, 594, false},
    {"BMP/MENI/POBjap.BMP", 794, 594, false},
    {"BMP/MENI/PORAZ.BMP", 794, 594, false},
    {"BMP/MENI/HQ.BMP", 796, 596, false},
    {"BMP/MENI/LEX.BMP", 796, 592, false},
    {"BMP/MENI/MALIbrod.BMP", 200, 39, false},
    {"BMP/MENI/maska.BMP", 205, 285, false},
    {"BMP/MENI/maska2.BMP", 205, 156, false},
};

TEST(ArtFiles, BmpSheetsAre24BitWithTheSizesTheirCutNeeds) {
  for (const Expect& e : kSheets) {
    SCOPED_TRACE(e.file);
    const Bmp b = readBmp(kData / e.file);
    ASSERT_TRUE(b.ok) << "not a 24-bit uncompressed BMP";
    EXPECT_EQ(b.w, e.w);
    EXPECT_EQ(b.h, e.h);
    bool anyKey = false;
    for (int y = 0; y < b.h && !anyKey; ++y)
      for (int x = 0; x < b.w && !anyKey; ++x) anyKey = b.key(x, y);
    // Opaque pictures never contain the transparency key.
    if (!e.masked)
      EXPECT_FALSE(anyKey);
    else
      EXPECT_TRUE(anyKey);
  }
}

TEST(ArtFiles, MaskedTileSheetsKeepTheKeyInTheirGaps) {
  for (const char* f : {"BMP/MR_SIM.BMP", "BMP/MR_COSAK.BMP", "BMP/MR_ZEM.BMP", "BMP/MR_OBJ.BMP", "BMP/MR_OBJ2pc.BMP",
                        "BMP/MR_SARA.BMP", "BMP/MR_BUM.BMP"}) {
    SCOPED_TRACE(f);
    const Bmp b = readBmp(kData / f);
    ASSERT_TRUE(b.ok);
    for (int y = 0; y < b.h; ++y)
      for (int x = 42; x < b.w; x += 43) ASSERT_TRUE(b.key(x, y)) << x << "," << y;
    for (int y = 42; y < b.h; y += 43)
      for (int x = 0; x < b.w; ++x) ASSERT_TRUE(b.key(x, y)) << x << "," << y;
  }
}

// Unit picture p in heading h: tile 8 p + h of the three sheets appended.
struct UnitSheets {
  Bmp sheet[3];
  explicit UnitSheets(bool player) {
    const char* f[2][3] = {{"BMP/MR_OBJ.BMP", "BMP/MR_OBJ2.BMP", "BMP/MR_OBJ3.BMP"},
                           {"BMP/MR_OBJpc.BMP", "BMP/MR_OBJ2pc.BMP", "BMP/MR_OBJ3pc.BMP"}};
    for (int i = 0; i < 3; ++i) sheet[i] = readBmp(kData / f[player ? 0 : 1][i]);
  }
  // Pixel (x, y) of picture p in heading h; true when it is drawn.
  bool drawn(int p, int h, int x, int y) const {
    const int f = p < 16 ? 0 : (p < 33 ? 1 : 2);
    const int row = p - (f == 0 ? 0 : (f == 1 ? 16 : 33));
    return !sheet[f].key(43 * h + x, 43 * row + y);
  }
  int count(int p, int h) const {
    int n = 0;
    for (int y = 0; y < 42; ++y)
      for (int x = 0; x < 42; ++x) n += drawn(p, h, x, y);
    return n;
  }
  uint32_t px(int p, int h, int x, int y) const {
    const int f = p < 16 ? 0 : (p < 33 ? 1 : 2);
    const int row = p - (f == 0 ? 0 : (f == 1 ? 16 : 33));
    return sheet[f].px(43 * h + x, 43 * row + y);
  }
};

TEST(ArtFiles, EveryUnitPictureIsDrawnInAllHeadingsAndTheSidesDiffer) {
  const UnitSheets pl(true), pc(false);
  for (int p = 0; p <= 40; ++p)
    for (int h = 0; h < 8; ++h) {
      SCOPED_TRACE(testing::Message() << "picture " << p << " heading " << h);
      EXPECT_GT(pl.count(p, h), 40);
      EXPECT_GT(pc.count(p, h), 40);
      if (p == 25) continue;  // the port batteries always come from the computer's sheet
      int differ = 0;
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x) differ += pl.px(p, h, x, y) != pc.px(p, h, x, y);
      EXPECT_GT(differ, 20);
    }
}

// The bow picture p and the stern picture p + 1 are cut from one drawing: in a
// straight heading the rows (or columns) drawn on the shared edge agree; in a
// diagonal heading both halves reach the shared corner.
TEST(ArtFiles, TwoCellShipHalvesMeetInEveryHeading) {
  // The stern is always the next picture, so both numbers of a pair have to be in use: 31 goes
  // with 32, the last row of the second sheet.
  const int bows[] = {0, 2, 5, 12, 14, 16, 18, 21, 23, 26, 31, 38};
  // Step towards the bow for each heading, with y growing downwards: 0 points right, 2 down, 4
  // left, 6 up. Even headings are straight and odd ones diagonal, which the test on h % 2 uses.
  const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  for (bool player : {true, false}) {
    const UnitSheets s(player);
    for (int p : bows)
      for (int h = 0; h < 8; ++h) {
        SCOPED_TRACE(testing::Message() << (player ? "player" : "computer") << " picture " << p << " heading " << h);
        if (h % 2 == 0) {
          // The edge of the bow cell that faces the stern, against the stern's edge facing the bow.
          int matched = 0, drawnBow = 0;
          for (int i = 0; i < 42; ++i) {
            int bx, by, sx, sy;
            if (dx[h] != 0) {
              // In heading 0 the bow cell lies right of the stern cell, so the bow's column 0 is
              // held against the stern's column 41, row by row.
              bx = dx[h] > 0 ? 0 : 41, by = i, sx = dx[h] > 0 ? 41 : 0, sy = i;
            } else {
              // In heading 2 the bow lies below the stern: the bow's row 0 against the stern's row
              // 41, column by column.
              bx = i, by = dy[h] > 0 ? 0 : 41, sx = i, sy = dy[h] > 0 ? 41 : 0;
            }
            const bool b = s.drawn(p, h, bx, by), t = s.drawn(p + 1, h, sx, sy);
            drawnBow += b;
            // A pair matches when both pixels are drawn or both are clear; colours are not
            // compared.
            matched += b == t;
          }
          // Without this, two empty edges would match in all 42 places and pass. The next check
          // lets at most 2 of the 42 pairs differ.
          EXPECT_GE(drawnBow, 8);
          EXPECT_GE(matched, 40);
        } else {
          // Diagonal cells touch in one corner only. In heading 1 that is (0, 0) of the bow and
          // (41, 41) of the stern, hence the 41 - bx and 41 - by below.
          const int bx = dx[h] > 0 ? 0 : 41, by = dy[h] > 0 ? 0 : 41;
          EXPECT_TRUE(s.drawn(p, h, bx, by));
          EXPECT_TRUE(s.drawn(p + 1, h, 41 - bx, 41 - by));
        }
      }
  }
}

// Corner c of a hull-half tile is the one the hull crosses: 1 towards
// (-1, -1), 2 towards (+1, -1), 3 towards (+1, +1), 4 towards (-1, +1).
TEST(ArtFiles, HullHalfCornersSitInTheirCorners) {
  const Bmp b = readBmp(kData / "BMP/MR_COSAK.BMP");
  ASSERT_TRUE(b.ok);
  // Pixel of each corner inside a 42-pixel tile, in the order 1 to 4; index c stands for corner c
  // + 1.
  const int cx[4] = {0, 41, 41, 0}, cy[4] = {0, 0, 41, 41};
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << row << " corner " << c + 1);
      const int x0 = 43 * c, y0 = 43 * row;
      EXPECT_FALSE(b.key(x0 + cx[c], y0 + cy[c]));
      // The opposite corner and the centre stay clear, so a tile put in the wrong column of the
      // sheet fails.
      EXPECT_TRUE(b.key(x0 + 41 - cx[c], y0 + 41 - cy[c]));
      EXPECT_TRUE(b.key(x0 + 21, y0 + 21));
    }
}

TEST(ArtFiles, JpegPicturesDecodeWithTheirSizes) {
  std::map<std::string, std::pair<int, int>> files = {{"BMP/MENI/sareni.JPG", {800, 600}},
                                                      {"BMP/MENI/GOTOVUSA.JPG", {796, 592}},
                                                      {"BMP/MENI/GOTOVSCHAR.JPG", {796, 592}},
                                                      {"BMP/MENI/GOTOVENG.JPG", {796, 592}},
                                                      {"BMP/MENI/GOTOVJAPAN.JPG", {796, 592}},
                                                      {"BMP/MENI/AVIO.JPG", {346, 240}},
                                                      {"BMP/MENI/LUKA.JPG", {346, 240}},
                                                      {"BMP/MENI/LUKAPC.JPG", {346, 240}},
                                                      {"BMP/MENI/PORUKA.JPG", {346, 240}},
                                                      {"BMP/1/KIM.JPG", {76, 93}},
                                                      {"BMP/1/SPR.JPG", {76, 93}},
                                                      {"BMP/1/NIM.JPG", {76, 93}}};
  for (const char* n :
       {"E101", "E102", "E103", "E104", "E105", "E106", "E107", "E108", "E109", "E112", "G101", "G102", "G103",
        "G104", "G105", "G106", "G107", "G108", "G109", "G110", "G111", "G112", "G113", "G114", "G115", "G116",
        "J101", "J103", "J105", "J106", "J108", "J109", "J112", "J113", "U100", "U101", "U102", "U103", "U105",
        "U106", "U108", "U110", "U112", "U113", "U116", "U117", "U118", "U119", "U120", "U121", "U122", "U123",
        "U124", "X102", "X117", "X122", "X127", "X132", "X17",  "X22",  "X27",  "X32",  "X37",  "X44",  "X46",
        "X48",  "X52",  "X54",  "X56",  "X58",  "X62",  "X67",  "X72",  "X77",  "X87",  "X92",  "X97",  "x42"})
    files[std::string("BMP/1/") + n + ".JPG"] = {720, 520};
  for (const auto& [file, size] : files) {
    SCOPED_TRACE(file);
    FILE* f = std::fopen((kData / file).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
    EXPECT_EQ(int(cinfo.image_width), size.first);
    EXPECT_EQ(int(cinfo.image_height), size.second);
    EXPECT_EQ(cinfo.num_components, 3);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
  }
}

TEST(ArtFiles, SoundsAreShortSixteenBitPcmWithoutClipping) {
  for (const char* f :
       {"SIR10.WAV", "SIR20.WAV", "SIR30.WAV", "SIR_SON.WAV", "SIR_AV.WAV", "BUM_FRCO.WAV", "BUM_SUB.WAV", "BUM_DE.WAV",
        "BUM_CR.WAV", "BUM_BB.WAV", "BUM_AV.WAV", "BUM_ART.WAV", "POTOP.WAV", "1CLICK.wav"}) {
    SCOPED_TRACE(f);
    const auto d = readFile(kData / "EFF" / f);
    ASSERT_GE(d.size(), 44u);
    EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(d.begin() + 8, d.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(d, 4), d.size() - 8);
    EXPECT_EQ(le16(d, 20), 1);   // PCM
    EXPECT_EQ(le16(d, 22), 1);   // mono
    EXPECT_EQ(le16(d, 34), 16);  // bits
    const uint32_t rate = le32(d, 24);
    EXPECT_EQ(std::string(d.begin() + 36, d.begin() + 40), "data");
    const uint32_t bytes = le32(d, 40);
    ASSERT_EQ(bytes, d.size() - 44);
    const double seconds = double(bytes) / 2 / rate;
    EXPECT_GT(seconds, 0.01);
    EXPECT_LT(seconds, 2.5);
    int peak = 0;
    for (size_t i = 44; i + 1 < d.size(); i += 2) peak = std::max(peak, std::abs(int(int16_t(le16(d, i)))));
    EXPECT_GT(peak, 4000);
    EXPECT_LT(peak, 32000);
  }
}

std::map<std::string, std::vector<uint8_t>> tree(const fs::path& root) {
  std::map<std::string, std::vector<uint8_t>> m;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) m[fs::relative(e.path(), root).string()] = readFile(e.path());
  return m;
}

TEST(ArtFiles, TwoRunsWriteIdenticalFiles) {
  const fs::path base = fs::temp_directory_path() / ("artgen-test-" + std::to_string(::getpid()));
  fs::remove_all(base);
  std::vector<std::map<std::string, std::vector<uint8_t>>> runs;
  for (int i = 0; i < 2; ++i) {
    const fs::path dir = base / std::to_string(i);
    const std::string cmd =
        std::string("QT_QPA_PLATFORM=offscreen \"") + ARTGEN_EXE + "\" --out \"" + dir.string() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    runs.push_back(tree(dir));
  }
  fs::remove_all(base);
  ASSERT_GT(runs[0].size(), 140u);
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (const auto& [name, bytes] : runs[0]) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(runs[1].count(name));
    EXPECT_TRUE(bytes == runs[1].at(name));
  }
}

}  // namespace
