// What most keelhaven-tool commands share: a game state on a data folder.
#pragma once
#include <cstdint>
#include <memory>

#include "command.h"
#include "game/game_state.h"

namespace tool {

// A fresh game state as at program start, on the folder named by --data (or
// KEELHAVEN_DATA, or the current folder), with the scenario pack of --pack in
// front of it; a broken pack ends the program with exit 3 unless anyPack.
std::unique_ptr<game::GameState> openState(const Args& args, bool anyPack = false);

// The game's seed: --seed S, else one from the clock (printed with the
// results, so the game can be played again).
std::uint64_t seedOption(const Args& args);

// A Frontend for tools: message boxes go to stderr.
class ToolFrontend : public game::NullFrontend {
 public:
  void on(const game::Event& e) override;
};
ToolFrontend& toolFrontend();

}  // namespace tool
