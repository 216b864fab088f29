#include "game/forces_file.h"

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/text_reader.h"

namespace game {

ForcesBlock parseForces(const std::string& text, int blockKey) {
  ForcesBlock block;
  TextReader in(text);
  for (;;) {
    // A line is told by its first number; the rest of it does not matter.
    auto first = in.readInt();
    if (!first) {
      // Text that ends without the block is no error: found stays false and every group stays
      // zero.
      if (in.atEnd()) return block;
      throw DataFileError("forces file: a line before block " + std::to_string(blockKey) +
                          " does not start with a number (line " + std::to_string(in.line()) + ")");
    }
    in.skipLine();
    // The key's own line is already skipped, so the block's numbers start on the line after it.
    if (*first == blockKey) break;
  }
  block.found = true;
  auto next = [&](const char* what) -> int {
    auto v = in.readInt();
    if (!v)
      throw DataFileError("forces file: block " + std::to_string(blockKey) + " ends early or holds a non-number (" +
                          what + ", line " + std::to_string(in.line()) + ")");
    return static_cast<int>(*v);
  };
  // Read only to step past it; otherwise every group field would take the number before its own.
  next("the leading number");
  for (ForceGroup& g : block.groups) {
    g.class1 = next("class1");
    g.count1 = next("count1");
    g.class2 = next("class2");
    g.count2 = next("count2");
  }
  return block;
}

ForcesBlock ReadForces(const GameState& gs, int key, int side) {
  auto text = gs.paths.read(kForcesFilePath);
  if (!text) throw DataFileError("cannot find or read the forces file TAKT.TXT");
  return parseForces(*text, key + side);
}

}  // namespace game
