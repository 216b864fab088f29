// A tiny data folder for rendering tests: every tile of every picture sheet
// is filled with one distinct colour, so a composed cell's pixels tell which
// tile was drawn where. Masked sheets draw their colour only in the band of
// columns their strip owns and leave the rest the key colour, so the layers
// under them stay visible in the other bands.
#pragma once
#include <QImage>
#include <QRgb>
#include <filesystem>
#include <string>

#include "ui/app/picture_strips.h"

namespace testdata {

// Codes of the strips in the tile colours.
enum Code : int {
  kSea = 1,
  kSymbols,
  kHull,
  kLand,
  kFlags,
  kMarks,
  kMarksActed,
  kMarksPc,
  kUnits,
  kUnitsPc,
  kAntiAir,
  kClassPictures,
  kExplosions,
  kSmallFlags,
  kAttacks,
  kRegion,
  kBlank,
  kBrush
};

QRgb tileColour(int code, int index);
// The code and index a colour stands for; code 0 when it is no tile colour.
struct Decoded {
  int code = 0;
  int index = -1;
};
Decoded decode(QRgb c);

// The band of columns (x0, width) a masked strip draws in; the full tile for others.
struct Band {
  int x0, w;
};
Band bandOf(int code);
// A pixel row free of marks, armour bars and the shading square.
inline constexpr int kProbeY = 41;

// Writes the folder (BMP pictures, region textures of 17 regions).
void writeSyntheticData(const std::filesystem::path& root);

}  // namespace testdata
