// Ship names: the nations' name files, the classes that share a list, and
// the drawing of a name no living unit of the side already carries.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

namespace game {
struct GameState;
}

namespace setup {

// The class whose name list class cls uses (16 for 18, 63 for 60, ...).
int nameKey(int cls);
// "\BAZE\IME\F30_NUSA.TXT" .. "F30_NJAP.TXT" for nations 1..4; empty otherwise.
std::string nameFilePath(int nation);

// A name file read once: the four lines after the first line of each class.
class NameFile {
 public:
  explicit NameFile(const std::string& text);
  // See parseNameList.
  std::vector<std::string> names(int key) const;

 private:
  std::map<int, std::array<std::string, 4>> following_;
};

// The names listed for key k in a name file's text: 10, 15 or 20 names of 16
// characters each, padded as the file holds them. Empty when no line starts
// with k.
std::vector<std::string> parseNameList(const std::string& text, int key);

// Gives unit n a list name that no living unit of its side has, drawn at
// random; "M-" and a number 0..998 when every name is taken, when the list is
// empty, or when the nation's name file cannot be read.
void NameUnit(game::GameState& gs, int n);

}  // namespace setup
