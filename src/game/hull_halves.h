// Where a two-cell ship lying diagonally puts its hull halves: the two cells
// flanking the diagonal between bow and stern, and the corner of each it fills.
#pragma once

namespace game {

// Offsets from the bow, and the corner 1..4 of that cell.
struct Flank {
  int dx, dy, corner;
};

// The two flanking cells for a diagonal heading; false for straight headings.
inline bool flankingCells(int heading, Flank& a, Flank& b) {
  switch (heading) {
    case 1:
      a = {-1, 0, 2};
      b = {0, -1, 4};
      return true;
    case 3:
      a = {0, -1, 3};
      b = {1, 0, 1};
      return true;
    case 5:
      a = {0, 1, 2};
      b = {1, 0, 4};
      return true;
    case 7:
      a = {-1, 0, 3};
      b = {0, 1, 1};
      return true;
    default:
      return false;
  }
}

}  // namespace game
