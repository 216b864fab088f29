#include "art_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <jpeglib.h>

namespace artgen {

uint32_t hashString(const QString& s) {
  uint32_t h = 2166136261u;
  for (QChar c : s) {
    h ^= uint32_t(c.unicode());
    h *= 16777619u;
  }
  return h;
}

// Hashes a grid point to a fixed value from 0 to 1, both included, using the low 24 bits. The
// arithmetic is unsigned so that overflow wraps in a defined way and negative coordinates work.
static double lattice(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double periodicNoise(double x, double y, int period, uint32_t seed) {
  // Floor, not a cast: x = -0.25 must fall in cell -1 with fraction 0.75, whereas a cast would
  // give cell 0 and a negative fraction.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const double tx = x - fx, ty = y - fy;
  // In C++ -1 % 8 is -1, so the period is added and the remainder taken again, giving 7. This
  // joins the last cell to the first; period must be above zero.
  auto wrap = [period](int v) { return ((v % period) + period) % period; };
  const double a = lattice(wrap(ix), wrap(iy), seed), b = lattice(wrap(ix + 1), wrap(iy), seed);
  const double c = lattice(wrap(ix), wrap(iy + 1), seed), d = lattice(wrap(ix + 1), wrap(iy + 1), seed);
  // Smoothstep flattens the blend at both ends (0.25 becomes about 0.156), so no creases show
  // along the grid lines.
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Adds layers of noise, each with half the cell size and half the weight of the one before. Period
// 64 with cell 16 gives grids of 4, 8 and 16 cells weighted 1, 0.5 and 0.25, divided by 1.75 to
// stay within 0 to 1. A layer repeats exactly at period only if its cell size divides it.
double fractalNoise(double x, double y, int period, int cell, int octaves, uint32_t seed) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves && cell >= 1; ++o) {
    const int cells = period / cell;
    sum += amp * periodicNoise(x / cell, y / cell, cells > 0 ? cells : 1, seed + uint32_t(o) * 101u);
    norm += amp;
    amp *= 0.5;
    cell /= 2;
  }
  // With no octaves, or a cell below 1, nothing was added; the middle value avoids dividing by
  // zero.
  return norm > 0 ? sum / norm : 0.5;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor(int(std::lround(a.red() + (b.red() - a.red()) * t)),
                int(std::lround(a.green() + (b.green() - a.green()) * t)),
                int(std::lround(a.blue() + (b.blue() - a.blue()) * t)),
                int(std::lround(a.alpha() + (b.alpha() - a.alpha()) * t)));
}

QColor shade(const QColor& c, double f) {
  if (f <= 1.0) return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f), c.alpha());
  const double t = std::min(1.0, f - 1.0);
  return mix(c, QColor(255, 255, 255, c.alpha()), t);
}

QImage newArgb(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so it has to be cleared before anything is drawn on
  // it.
  img.fill(Qt::transparent);
  return img;
}

void setupPainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Moves pure magenta by one step of red, invisible to the eye, so that no painted pixel carries
// that exact value.
static QRgb notKey(QRgb c) { return (c & 0xFFFFFF) == 0xFF00FF ? qRgb(254, 0, 255) : c; }

QImage toKeyed(const QImage& argb, int alphaThreshold) {
  const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) d[x] = qAlpha(s[x]) >= alphaThreshold ? notKey(s[x] | 0xFF000000) : kKey;
  }
  return out;
}

QImage flatten(const QImage& argb, const QColor& bg) {
  QImage out(argb.size(), QImage::Format_RGB32);
  out.fill(bg);
  QPainter p(&out);
  p.drawImage(0, 0, argb);
  p.end();
  avoidKey(out);
  return out;
}

void avoidKey(QImage& img) {
  if (img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) d[x] = notKey(d[x] | 0xFF000000);
  }
}

QImage newSheet(int w, int h, QRgb fill) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

void placeTile(QImage& sheet, const QImage& tile, int x, int y) {
  const QImage t = tile.convertToFormat(QImage::Format_RGB32);
  for (int ty = 0; ty < t.height(); ++ty) {
    if (y + ty < 0 || y + ty >= sheet.height()) continue;
    const QRgb* s = reinterpret_cast<const QRgb*>(t.constScanLine(ty));
    QRgb* d = reinterpret_cast<QRgb*>(sheet.scanLine(y + ty));
    for (int tx = 0; tx < t.width(); ++tx)
      if (x + tx >= 0 && x + tx < sheet.width()) d[x + tx] = s[tx] | 0xFF000000;
  }
}

static void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
static void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

static bool writeBytes(const QString& path, const std::vector<uint8_t>& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// Uncompressed 24-bit BMP, bottom-up rows padded to four bytes.
bool writeBmp24(const QImage& src, const QString& path) {
  const QImage img = src.convertToFormat(QImage::Format_RGB32);
  const uint32_t w = uint32_t(img.width()), h = uint32_t(img.height());
  const uint32_t stride = (w * 3 + 3) & ~3u;
  const uint32_t dataSize = stride * h;
  std::vector<uint8_t> b;
  b.reserve(54 + dataSize);
  b.push_back('B');
  b.push_back('M');
  put32(b, 54 + dataSize);
  put32(b, 0);
  put32(b, 54);
  put32(b, 40);
  put32(b, w);
  put32(b, h);
  put16(b, 1);
  put16(b, 24);
  put32(b, 0);  // BI_RGB
  put32(b, dataSize);
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  for (int y = int(h) - 1; y >= 0; --y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (uint32_t x = 0; x < w; ++x) {
      b.push_back(uint8_t(qBlue(s[x])));
      b.push_back(uint8_t(qGreen(s[x])));
      b.push_back(uint8_t(qRed(s[x])));
    }
    for (uint32_t p = w * 3; p < stride; ++p) b.push_back(0);
  }
  return writeBytes(path, b);
}

bool writeJpeg(const QImage& src, const QString& path, int quality) {
  const QImage img = src.convertToFormat(QImage::Format_RGB888);
  QDir().mkpath(QFileInfo(path).absolutePath());
  FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (!f) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = JDIMENSION(img.width());
  cinfo.image_height = JDIMENSION(img.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(img.constScanLine(int(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(f) == 0;
}

bool writeWav(const std::vector<int16_t>& samples, int rate, const QString& path) {
  std::vector<uint8_t> b;
  const uint32_t dataSize = uint32_t(samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  put32(b, 36 + dataSize);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, uint32_t(rate));
  put32(b, uint32_t(rate * 2));
  put16(b, 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, dataSize);
  for (int16_t s : samples) put16(b, uint16_t(s));
  return writeBytes(path, b);
}

QString Output::path(const QString& rel) const { return root_ + "/" + rel; }

void Output::bmp(const QString& rel, const QImage& img) {
  if (!writeBmp24(img, path(rel))) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path(rel)));
    ok_ = false;
  }
  written_ << rel;
}

void Output::jpg(const QString& rel, const QImage& img, int quality) {
  if (!writeJpeg(img, path(rel), quality)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path(rel)));
    ok_ = false;
  }
  written_ << rel;
}

void Output::wav(const QString& rel, const std::vector<int16_t>& samples, int rate) {
  if (!writeWav(samples, rate, path(rel))) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path(rel)));
    ok_ = false;
  }
  written_ << rel;
}

}  // namespace artgen
