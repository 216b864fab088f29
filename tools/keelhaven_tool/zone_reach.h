// The zone reach test lives in the mission layer, where the map editor's
// AUTO ZONES uses it too.
#pragma once
#include "mission/zone_reach.h"

namespace tool {
using mission::unreachableZoneCentres;
using mission::ZoneReachProblem;
}  // namespace tool
