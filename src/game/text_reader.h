// Reads the game's text data files the way they are written: whitespace-separated
// decimal integers (line breaks count as whitespace), the rest of a line skipped
// after the values it carries.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class TextReader {
 public:
  explicit TextReader(std::string text) : text_(std::move(text)) {}

  // The next integer, skipping whitespace and line breaks before it. Fails
  // (nullopt, and failed() from then on) at the end of the text, on a token
  // that is not a whole decimal number, or on a value beyond 32 bits.
  std::optional<std::int64_t> readInt();
  // Skips the rest of the current line, including its line break.
  void skipLine();
  bool atEnd() const { return pos_ >= text_.size(); }
  bool failed() const { return failed_; }
  // 1-based line of the reading position, for messages.
  int line() const;

 private:
  std::string text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  // Line breaks counted so far, up to countedTo_: the reading position only
  // moves on, so line() keeps counting from where it stopped.
  mutable std::size_t countedTo_ = 0;
  mutable int breaks_ = 0;
};

}  // namespace game
