// Top-down unit pictures: ships, planes and port batteries in eight headings,
// the two halves of two-cell ships and the hull-half corner tiles.
#pragma once

#include <QImage>
#include <QPainter>

namespace artgen {

enum class Side { Player, Computer };

// Number of unit pictures; picture p in heading h is tile 8 p + h.
inline constexpr int kPictures = 41;

struct UnitSheets {
  QImage player[3];    // MR_OBJ, MR_OBJ2, MR_OBJ3 (pictures 0..15, 16..32, 33..40)
  QImage computer[3];  // the same for the computer
  QImage hullHalves;   // MR_COSAK: 4 hull rows x 4 corners
};

UnitSheets makeUnitSheets();

// Draws the side view of a class picture (the 120 x 33 purchase-list icons
// and the large screen pictures use it). Kind numbers are the Icon indices.
void drawSideView(QPainter& p, int icon, double scale, const QColor& body, const QColor& detail);

}  // namespace artgen
