/*
 * Builds the game state that commands work on and gives it a frontend that needs no screen, one
 * shared object for the whole process.
 */
#include "common.h"

#include <filesystem>
#include <iostream>

#include "game/unit_class.h"

namespace tool {

void ToolFrontend::showMessageBox(const std::string& text) { std::cerr << text << "\n"; }

ToolFrontend& toolFrontend() {
  static ToolFrontend f;
  return f;
}

std::unique_ptr<game::GameState> openState(const Args& args) {
  auto gs = std::make_unique<game::GameState>();
  // The paths must be set first: DataRoot on the next line is filled from their root.
  game::setUpDataPaths(gs->paths, args.value("--data"));
  gs->DataRoot.set(gs->paths.root().string());
  gs->frontend = &toolFrontend();
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

}  // namespace tool
