// The editor's map as the game draws it: every cell through the game's own
// cell painter and picture strips (sea, coasts and land tiles, ports with
// their flags, place markers in the region's decorations, sector marks),
// scaled to the editor's cells. Kept between edits: only the cells whose
// terrain changed are drawn again.
#pragma once
#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {
struct GameState;
class DataPaths;
}  // namespace game

namespace ui {
class CellPainter;
}

namespace ui::editor {

class EditorDocument;

class MapPicture {
 public:
  MapPicture();
  ~MapPicture();
  // The document's map at `cell` pixels a cell: the cols x rows cells from
  // column x0 + 1, row y0 + 1 (all of it by default). The strips are loaded
  // the first time when the game has not loaded them (a test, the editor
  // alone); without them the map is drawn in plain colours.
  void update(const EditorDocument& doc, const game::DataPaths& paths, int cell, int x0 = 0, int y0 = 0, int cols = 0,
              int rows = 0);
  const QImage& image() const { return image_; }
  bool drawnWithTiles() const { return tiles_; }
  // The terrain code of a cell as the game reads the map (0 outside).
  std::uint16_t terrain(int x, int y) const;
  // Cells drawn again by the last update (all of them after a new size).
  int lastRedrawn() const { return redrawn_; }

 private:
  void drawCell(int x, int y, std::uint16_t v);

  std::unique_ptr<game::GameState> gs_;
  std::unique_ptr<CellPainter> painter_;
  QImage image_;
  std::vector<std::uint16_t> last_;
  int W_ = 0, H_ = 0, cell_ = 0, region_ = 0, nations_ = 0;
  int x0_ = 0, y0_ = 0, cols_ = 0, rows_ = 0;  // the part of the map drawn
  bool tiles_ = false;
  int redrawn_ = 0;
};

}  // namespace ui::editor
