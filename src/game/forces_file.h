// The forces file "TAKT.TXT": for every scenario key k the player's starting
// groups (block k) and the computer's (block k + 1).
#pragma once
#include <array>
#include <string>

namespace game {

struct GameState;

inline constexpr const char* kForcesFilePath = "\\BAZE\\TAKT.TXT";
constexpr int kForceGroups = 20;

// One group of a block: count1 units of class1, then count2 of class2.
// A group whose class1 is 0 is empty, whatever its second part says.
struct ForceGroup {
  int class1 = 0;
  int count1 = 0;
  int class2 = 0;
  int count2 = 0;
  bool empty() const { return class1 == 0; }
};

struct ForcesBlock {
  bool found = false;                             // false: the side gets no units
  std::array<ForceGroup, kForceGroups> groups{};  // groups 1..20 at index 0..19
};

// The block key + side (side 0 the player, 1 the computer). Throws
// DataFileError when the file cannot be read, or when the block is found but
// its 81 numbers are cut short or are not all numbers.
ForcesBlock ReadForces(const GameState& gs, int key, int side);

// The same on the file's text. Lines before the block are scanned by their
// first number only, so a block's numbers may run over several lines.
ForcesBlock parseForces(const std::string& text, int blockKey);

}  // namespace game
