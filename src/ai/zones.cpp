#include "ai/zones.h"

#include <algorithm>
#include <cstdint>

#include "ai/tables.h"
#include "game/game_state.h"

namespace ai {

namespace {

struct DiagonalLine {
  int x0, y0, x1, y1;
  int capacity;
};

// Here l counts cells from 1 at the zone's first column or row to Size at its last. Scanning from
// both sides finds the outermost water cells, so land between them stays inside the lane.
void walkLaneEnds(const game::GameState& gs, const game::Zone& zone, char type, game::Lane& lane) {
  auto cellAt = [&](int l, int& x, int& y) {
    if (type == 'H') {
      x = zone.X0 - 1 + l;
      y = lane.FU;
    } else {
      x = lane.FU;
      y = zone.Y0 - 1 + l;
    }
  };
  int x = 0, y = 0;
  for (int l = 1; l <= zone.Size; ++l) {
    cellAt(l, x, y);
    if (!isLand(gs, x, y)) {
      lane.EKS0X = x;
      lane.EKS0Y = y;
      break;
    }
  }
  // A lane of nothing but land keeps the ends it had.
  for (int l = zone.Size; l >= 1; --l) {
    cellAt(l, x, y);
    if (!isLand(gs, x, y)) {
      lane.EKS1X = x;
      lane.EKS1Y = y;
      break;
    }
  }
}

void setLaneType(const game::Zone& zone, char type, game::Lane& lane) {
  const auto length =
      static_cast<std::uint8_t>(type == 'H' ? lane.EKS1X - lane.EKS0X + 1 : lane.EKS1Y - lane.EKS0Y + 1);
  lane.TIP_SH = 2;
  if (length >= zone.Size * 75 / 100) lane.TIP_SH = 3;
  if (length < zone.Size * 45 / 100) lane.TIP_SH = 1;
}

// One step of a diagonal end towards the other end.
int towards(int from, int to) { return to < from ? from - 1 : from + 1; }

// Each end moves at most five cells, so it may still stand on land afterwards. The second end
// heads for the first one's new place.
void pullOffLand(const game::GameState& gs, game::Lane& lane) {
  for (int i = 0; i < 5 && isLand(gs, lane.EKS0X, lane.EKS0Y); ++i) {
    lane.EKS0X = towards(lane.EKS0X, lane.EKS1X);
    lane.EKS0Y = towards(lane.EKS0Y, lane.EKS1Y);
  }
  for (int i = 0; i < 5 && isLand(gs, lane.EKS1X, lane.EKS1Y); ++i) {
    lane.EKS1X = towards(lane.EKS1X, lane.EKS0X);
    lane.EKS1Y = towards(lane.EKS1Y, lane.EKS0Y);
  }
}

void prepareZone(game::GameState& gs, game::Zone& zone) {
  const bool port = zone.LUKA_ZONE != 0;
  // The record holds 29 sectors; a zone too large for them keeps the first strips.
  const int maxStraight = port ? kMaxSectors / 2 : (kMaxSectors - 6) / 2;
  const int n = std::min(zone.Size / 6, maxStraight);
  zone.SectorCount = static_cast<std::uint8_t>(2 * n);
  static constexpr int kLaneOffsets[3] = {0, 3, 5};
  for (int k = 1; k <= 2 * n; ++k) {
    game::Sector& s = zone.Sectors[static_cast<std::size_t>(k)];
    const bool horizontal = k <= n;
    s.type = horizontal ? 'H' : 'V';
    s.group = 0;
    const int strip = horizontal ? k : k - n;
    const int base = (horizontal ? zone.Y0 : zone.X0) + 6 * (strip - 1);
    int shortLanes = 0;
    for (int l = 1; l <= 3; ++l) {
      game::Lane& lane = s.lanes[static_cast<std::size_t>(l)];
      lane.FU = static_cast<std::uint8_t>(base + kLaneOffsets[l - 1]);
      walkLaneEnds(gs, zone, s.type, lane);
      setLaneType(zone, s.type, lane);
      if (lane.TIP_SH == 1) ++shortLanes;
    }
    s.VELICINA = static_cast<std::uint8_t>(3 - shortLanes);
  }
  if (port) return;

  const int x0 = zone.X0, y0 = zone.Y0;
  const int xm = zone.X0 + zone.Size - 1, ym = zone.Y0 + zone.Size - 1;
  const DiagonalLine lines[6] = {
      {x0, y0, xm, ym, 3}, {x0, y0 + 4, xm - 4, ym, 1}, {x0 + 4, y0, xm, ym - 4, 1},
      {x0, ym, xm, y0, 3}, {x0 + 4, ym, xm, y0 + 4, 1}, {x0, ym - 4, xm - 4, y0, 1},
  };
  for (int i = 0; i < 6; ++i) {
    game::Sector& s = zone.Sectors[static_cast<std::size_t>(2 * n + 1 + i)];
    const DiagonalLine& d = lines[i];
    s.type = 'K';
    s.group = 0;
    s.VELICINA = static_cast<std::uint8_t>(d.capacity);
    const int lanesSet = d.capacity == 3 ? 3 : 1;
    for (int l = 1; l <= lanesSet; ++l) {
      game::Lane& lane = s.lanes[static_cast<std::size_t>(l)];
      lane.FU = 0;
      lane.EKS0X = d.x0;
      lane.EKS0Y = d.y0;
      lane.EKS1X = d.x1;
      lane.EKS1Y = d.y1;
      lane.TIP_SH = 3;
      pullOffLand(gs, lane);
    }
  }
  zone.SectorCount = static_cast<std::uint8_t>(zone.SectorCount + 6);
}

}  // namespace

void PrepareZones(game::GameState& gs) {
  for (int z = firstMapZone(); z <= lastMapZone(gs); ++z) prepareZone(gs, gs.zones[static_cast<std::size_t>(z)]);
}

}  // namespace ai
