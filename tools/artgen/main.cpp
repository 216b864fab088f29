// artgen: draws every picture and synthesises every sound the game reads
// from its data folder. The output is the same on every run.
//
//   artgen --out DIR [--only units,tiles,panels,screens,sounds]
//          [--contact-sheet FILE.png] [--contact-parts DIR]
#include "generators.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QString out, sheet, parts, only;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    auto value = [&]() -> QString {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "artgen: %s needs a value\n", argv[i]);
        std::exit(2);
      }
      return QString::fromLocal8Bit(argv[++i]);
    };
    if (a == "--out")
      out = value();
    else if (a == "--contact-sheet")
      sheet = value();
    else if (a == "--contact-parts")
      parts = value();
    else if (a == "--only")
      only = value();
    else if (a == "--help" || a == "-h") {
      std::printf(
          "usage: artgen --out DIR [--only units,tiles,panels,screens,sounds]\n"
          "              [--contact-sheet FILE.png] [--contact-parts DIR]\n");
      return 0;
    } else {
      std::fprintf(stderr, "artgen: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (out.isEmpty()) {
    std::fprintf(stderr, "artgen: --out DIR is required\n");
    return 2;
  }
  QDir().mkpath(out);
  QElapsedTimer timer;
  timer.start();
  artgen::Output o(out);
  const QStringList parts_ =
      only.isEmpty() ? QStringList{"units", "tiles", "panels", "screens", "sounds"} : only.split(',');
  if (parts_.contains("units")) artgen::genUnits(o);
  if (parts_.contains("tiles")) artgen::genMapTiles(o);
  if (parts_.contains("panels")) artgen::genPanels(o);
  if (parts_.contains("screens")) artgen::genScreens(o);
  if (parts_.contains("sounds")) artgen::genSounds(o);
  std::printf("artgen: %lld files in %s (%.1f s)\n", static_cast<long long>(o.written().size()), qPrintable(out),
              timer.elapsed() / 1000.0);
  if (!o.ok()) return 1;
  if (!sheet.isEmpty() && !artgen::writeContactSheet(out, sheet, parts)) return 1;
  return 0;
}
