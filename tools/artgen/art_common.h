// Shared helpers of the art generator: the transparency key, a deterministic
// random source, periodic noise, tile sheets and the file writers.
//
// Transparency: BMP files are 24-bit and hold no alpha. Every masked sheet
// marks its transparent pixels (background and the one-pixel gaps between
// tiles) with pure magenta, #FF00FF. No drawn pixel ever has that exact
// colour, so a loader treats exactly RGB (255, 0, 255) as transparent and
// every other colour as opaque. Opaque sheets hold no magenta in their tiles.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace artgen {

inline constexpr QRgb kKey = 0xFFFF00FF;

// splitmix64: small, fast and the same on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double a, double b) { return a + (b - a) * uniform(); }
  int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

 private:
  uint64_t s_;
};

uint32_t hashString(const QString& s);

// Smooth value noise in 0..1 that repeats every `period` units in x and y.
double periodicNoise(double x, double y, int period, uint32_t seed);
// A few octaves of periodicNoise; cell is the size of the coarsest octave.
double fractalNoise(double x, double y, int period, int cell, int octaves, uint32_t seed);

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double f);  // f < 1 darker, f > 1 lighter

// A transparent ARGB picture and an antialiasing painter for it.
QImage newArgb(int w, int h);
void setupPainter(QPainter& p);

// Turns a drawn ARGB picture into an RGB picture whose transparent pixels are
// the key colour; partly covered pixels at or above the threshold become solid.
QImage toKeyed(const QImage& argb, int alphaThreshold = 110);
// Flattens a picture onto a solid colour (for opaque sheets).
QImage flatten(const QImage& argb, const QColor& bg);
// Makes sure no pixel of an opaque picture equals the key colour.
void avoidKey(QImage& img);

// A sheet of tiles: pixels not covered by a tile stay the key colour.
QImage newSheet(int w, int h, QRgb fill = kKey);
void placeTile(QImage& sheet, const QImage& tile, int x, int y);

bool writeBmp24(const QImage& img, const QString& path);
bool writeJpeg(const QImage& img, const QString& path, int quality = 88);
bool writeWav(const std::vector<int16_t>& samples, int rate, const QString& path);

// Collects every file written below the output root.
class Output {
 public:
  explicit Output(QString root) : root_(std::move(root)) {}
  void bmp(const QString& rel, const QImage& img);
  void jpg(const QString& rel, const QImage& img, int quality = 88);
  void wav(const QString& rel, const std::vector<int16_t>& samples, int rate = 22050);
  bool ok() const { return ok_; }
  const QStringList& written() const { return written_; }
  QString path(const QString& rel) const;

 private:
  QString root_;
  QStringList written_;
  bool ok_ = true;
};

}  // namespace artgen
