#include "ui/editor/editor_picture.h"

#include <QPainter>

#include "game/game_state.h"
#include "game/map_file.h"
#include "game/terrain.h"
#include "ui/app/picture_strips.h"
#include "ui/editor/editor_document.h"
#include "ui/game/cell_painter.h"
#include "ui/game/colours.h"

namespace ui::editor {

MapPicture::MapPicture() : gs_(std::make_unique<game::GameState>()) {
  game::ResetMission(*gs_);
  game::ResetGame(*gs_);
  painter_ = std::make_unique<CellPainter>(*gs_, pictureStrips());
}

MapPicture::~MapPicture() = default;

std::uint16_t MapPicture::terrain(int x, int y) const {
  if (x < 1 || y < 1 || x > W_ || y > H_) return 0;
  return gs_->cell(x, y);
}

void MapPicture::update(const EditorDocument& doc, const game::DataPaths& paths, int cell, int x0, int y0, int cols,
                        int rows) {
  PictureStrips& strips = pictureStrips();
  const int region = std::clamp(int(doc.record.Region), 1, 17);
  if (cols <= 0) cols = doc.width();
  if (rows <= 0) rows = doc.height();
  cols = std::min(cols, doc.width());
  rows = std::min(rows, doc.height());
  x0 = std::clamp(x0, 0, doc.width() - cols);
  y0 = std::clamp(y0, 0, doc.height() - rows);
  bool all = doc.width() != W_ || doc.height() != H_ || cell != cell_ || x0 != x0_ || y0 != y0_ || cols != cols_ ||
             rows != rows_;
  try {
    if (!strips.loaded()) strips.LoadStrips(paths);
    // The game cuts the region's decorations for each mission; the editor for the record's region.
    if (region != region_ || strips.count(StripId::RegionTextures) == 0) {
      strips.LoadRegionTextures(paths, region);
      all = true;
    }
    if (!tiles_) all = true;
    tiles_ = true;
  } catch (const PictureError&) {
    if (tiles_) all = true;
    tiles_ = false;
  }
  region_ = region;
  // Ports show their nations' flags.
  const int nations = doc.record.PlayerNation * 10 + doc.record.EnemyNation;
  if (nations != nations_) all = true;
  nations_ = nations;
  game::GameState& gs = *gs_;
  gs.PlayerNation = doc.record.PlayerNation;
  gs.EnemyNation = doc.record.EnemyNation;
  gs.scenario.Region = static_cast<std::uint8_t>(region);
  // Read as for a port objective, so the major ports keep their codes.
  gs.scenario.Objective1.Type = game::ObjectiveConquerPorts;
  gs.MapW = static_cast<std::uint8_t>(doc.width());
  gs.MapH = static_cast<std::uint8_t>(doc.height());
  game::PrepareMapLayers(gs);
  game::LoadMapText(gs, doc.mapText());
  // Small cells show the strategic view's tiles, large ones the tactical view's.
  gs.view.kind = cell >= 21 ? game::ViewKind::Tactical : game::ViewKind::Strategic;
  W_ = doc.width();
  H_ = doc.height();
  if (all) {
    cell_ = cell;
    x0_ = x0;
    y0_ = y0;
    cols_ = cols;
    rows_ = rows;
    image_ = QImage(cols_ * cell_, rows_ * cell_, QImage::Format_RGB32);
    last_.assign(static_cast<std::size_t>(cols_ * rows_), 0xFFFF);
  }
  redrawn_ = 0;
  for (int y = y0_ + 1; y <= y0_ + rows_; ++y)
    for (int x = x0_ + 1; x <= x0_ + cols_; ++x) {
      const std::uint16_t v = gs.cell(x, y);
      std::uint16_t& was = last_[static_cast<std::size_t>((y - y0_ - 1) * cols_ + (x - x0_ - 1))];
      if (v == was) continue;
      was = v;
      drawCell(x, y, v);
      ++redrawn_;
    }
}

void MapPicture::drawCell(int x, int y, std::uint16_t v) {
  QPainter p(&image_);
  const QRect r((x - x0_ - 1) * cell_, (y - y0_ - 1) * cell_, cell_, cell_);
  if (!tiles_) {
    const int k = v / 100;
    p.fillRect(r, game::isLandCode(v) ? kGreen : k >= 37 && k <= 40 ? (k % 2 ? kNavy : kRed) : kBlue);
    return;
  }
  painter_->drawTerrainCell(v, x, y);
  if (cell_ == kCell) {
    p.drawImage(r.topLeft(), painter_->picture());  // the game's own scale
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(r, painter_->picture());
}

}  // namespace ui::editor
