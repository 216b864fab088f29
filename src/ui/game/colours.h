// The named colours of the game's screens.
#pragma once
#include <QColor>

#include "game/frontend.h"

namespace ui {

// As inline variables these are one object each for the whole program, however many files include
// them.
inline const QColor kBlack(0, 0, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kBlue(0, 0, 255);
inline const QColor kAqua(0, 255, 255);
inline const QColor kGreen(0, 128, 0);
inline const QColor kLime(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kSilver(192, 192, 192);
inline const QColor kGrey(128, 128, 128);
inline const QColor kWhite(255, 255, 255);

// The colour-safe markings: three sides' label colours that stay apart in
// brightness as well as hue, so that protanopia, deuteranopia and tritanopia
// still tell them apart (after Okabe and Ito's palette).
inline const QColor kSafePlayer(0, 114, 178);   // blue
inline const QColor kSafeActed(235, 235, 235);  // near white
inline const QColor kSafeEnemy(230, 159, 0);    // orange

inline QColor toQColor(game::Colour c) {
  switch (c) {
    case game::Colour::Black:
      return kBlack;
    case game::Colour::Navy:
      return kNavy;
    case game::Colour::Blue:
      return kBlue;
    case game::Colour::Aqua:
      return kAqua;
    case game::Colour::Green:
      return kGreen;
    case game::Colour::Lime:
      return kLime;
    case game::Colour::Yellow:
      return kYellow;
    case game::Colour::Red:
      return kRed;
    case game::Colour::Maroon:
      return kMaroon;
    case game::Colour::Silver:
      return kSilver;
    case game::Colour::Grey:
      return kGrey;
    case game::Colour::White:
      return kWhite;
  }
  return kBlack;
}

}  // namespace ui
