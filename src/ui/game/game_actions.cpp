/*
 * Hands out a GameActions with both callbacks empty; calling one throws.
 */
#include "ui/game/game_actions.h"

namespace ui {

GameActions engineActions() { return {}; }

}  // namespace ui
