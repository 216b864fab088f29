// Officer rank titles from the nation's rank file "\BAZE\RANK\<nation>RANK.TXT":
// one rank a line, the number, six characters skipped, then the title.
#pragma once
#include <string>

namespace game {
struct GameState;
}

namespace engine {

// The relative path of the nation's rank file.
std::string rankFilePath(int nation);

// The title of rank `rank` (1 highest .. 28 lowest) for `nation` (1..4),
// blanks trimmed. A missing file, a nation outside 1..4 or a rank without a
// line gives an empty title, so the screen shows the rest of its text.
std::string RankTitle(const game::GameState& gs, int nation, int rank);

// The title on the line for `rank` in the text of a rank file; empty when no
// line carries that number.
std::string rankTitleInText(const std::string& text, int rank);

}  // namespace engine
