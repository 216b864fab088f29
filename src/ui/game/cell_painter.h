// Composes one map cell into the 42 x 42 cell picture: the terrain of a cell
// (sea texture, range overlays, decorations, ports and flags, sector marks,
// last-seen markers, land, anti-air pattern, reachable square, hull halves) or
// a unit over its terrain (class mark, picture, armour bar, selection mark).
#pragma once
#include <QImage>
#include <cstdint>

namespace game {
struct GameState;
}

namespace ui {

class PictureStrips;

constexpr int kCell = 42;
// The tile of "MR_SIM.BMP" that shades a reachable cell.
constexpr int kReachableTile = 12;

// The symbol and class drawn for a last-seen marker code H (44..76); s is 1-based.
struct LastSeenLook {
  int symbol = 0;
  int cls = 0;
};
LastSeenLook lastSeenLook(int H);

class CellPainter {
 public:
  CellPainter(const game::GameState& gs, const PictureStrips& strips);

  // Draw terrain cell: the terrain code v of column x, row y.
  void drawTerrainCell(std::uint16_t v, int x, int y);
  // Draw unit cell: the cell of unit n, its POZADINA under it. `markShown`
  // false draws it without its selection mark (the blink's dark phase).
  void drawUnitCell(int n, bool markShown = true);
  // What a map value shows: a visible unit, else the terrain (hidden units show their POZADINA).
  void drawMapValue(std::uint16_t v, int x, int y);

  // Whose view the map shows: side 1's (every one-player game) or, in a
  // game of two players at one screen, side 2's own fog, radar and markers.
  void setViewer(int side) { viewer_ = side; }
  // Watching a replay or the computer: every unit drawn, seen or not. Only
  // the picture changes; the rules' sight stays as it is.
  void setRevealAll(bool on) { revealAll_ = on; }
  bool revealAll() const { return revealAll_; }
  int viewer() const { return viewer_; }
  // Side 2's chosen unit, framed as side 1's selection is.
  void setSide2Selected(int unit) { side2Selected_ = unit; }
  // Whether the viewer sees unit n (either cell of a ship).
  bool shows(int n) const;

  const QImage& picture() const { return cell_; }
  QImage& picture() { return cell_; }

 private:
  bool strategic() const;
  void classMark(class QPainter& p, int n, int cls, int heading);
  void armourBar(class QPainter& p, int n, int cls);

  const game::GameState& gs_;
  const PictureStrips& strips_;
  QImage cell_;
  int viewer_ = 1;
  bool revealAll_ = false;
  int side2Selected_ = 0;
};

}  // namespace ui
