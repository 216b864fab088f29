// The parts of the generator; each writes its files below the output root.
#pragma once

#include "art_common.h"

namespace artgen {

void genUnits(Output& out);     // unit pictures of both sides and the hull-half corners
void genMapTiles(Output& out);  // sea, symbols, land, region textures, anti-air pattern, explosions
void genPanels(Output& out);    // flags, class marks, attack marks, class side views, medals, insignia
void genScreens(Output& out);   // the pictures of the menus and screens, mission pictures
void genSounds(Output& out);    // the sound effects

// A stylised national flag (nation 1..4) filling r.
void drawFlag(QPainter& p, int nation, const QRectF& r);

// Reads the generated sheets back, cuts them as the game does and draws every
// strip with its indices; partsDir (optional) also gets one PNG per section.
bool writeContactSheet(const QString& dataRoot, const QString& png, const QString& partsDir);

}  // namespace artgen
