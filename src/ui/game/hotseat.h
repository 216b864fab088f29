// Two players at one screen: the texts both sides' screens share.
#pragma once
#include <QString>

namespace game {
struct GameState;
}

namespace ui {

// "ADMIRAL OF <NATION>" for nation 1..4.
QString admiralOf(int nation);
// The end-of-mission line for both admirals: side 1's result as the rules
// decided it, side 2 winning where side 1 reached no victory level. Empty for
// a one-player game or a mission left before its end.
QString bothAdmiralsResult(const game::GameState& gs);

}  // namespace ui
