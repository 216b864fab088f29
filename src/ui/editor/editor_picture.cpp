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
  return last_[static_cast<std::size_t>((y - 1) * W_ + (x - 1))];
}

void MapPicture::update(const EditorDocument& doc, const game::DataPaths& paths, int cell) {
  PictureStrips& strips = pictureStrips();
  const int region = std::clamp(int(doc.record.Region), 1, 17);
  bool all = doc.width() != W_ || doc.height() != H_ || cell != cell_;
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
  if (all) {
    W_ = doc.width();
    H_ = doc.height();
    cell_ = cell;
    image_ = QImage(W_ * cell_, H_ * cell_, QImage::Format_RGB32);
    last_.assign(static_cast<std::size_t>(W_ * H_), 0xFFFF);
  }
  redrawn_ = 0;
  for (int y = 1; y <= H_; ++y)
    for (int x = 1; x <= W_; ++x) {
      const std::uint16_t v = gs.cell(x, y);
      std::uint16_t& was = last_[static_cast<std::size_t>((y - 1) * W_ + (x - 1))];
      if (v == was) continue;
      was = v;
      drawCell(x, y, v);
      ++redrawn_;
    }
}

void MapPicture::drawCell(int x, int y, std::uint16_t v) {
  QPainter p(&image_);
  const QRect r((x - 1) * cell_, (y - 1) * cell_, cell_, cell_);
  if (!tiles_) {
    const int k = v / 100;
    p.fillRect(r, game::isLandCode(v) ? kGreen : k >= 37 && k <= 40 ? (k % 2 ? kNavy : kRed) : kBlue);
    return;
  }
  painter_->drawTerrainCell(v, x, y);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(r, painter_->picture());
}

}  // namespace ui::editor
