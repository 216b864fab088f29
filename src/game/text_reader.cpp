#include "game/text_reader.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace game {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
}  // namespace

std::optional<std::int64_t> TextReader::readInt() {
  if (failed_) return std::nullopt;
  while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) {
    failed_ = true;
    return std::nullopt;
  }
  std::size_t start = pos_;
  while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
  std::string_view tok(text_.data() + start, pos_ - start);
  bool negative = false;
  std::size_t i = 0;
  if (tok[0] == '+' || tok[0] == '-') {
    negative = tok[0] == '-';
    i = 1;
  }
  // A lone sign has no digits, so it fails instead of reading as zero.
  if (i >= tok.size()) {
    failed_ = true;
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (; i < tok.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(tok[i]))) {
      failed_ = true;
      return std::nullopt;
    }
    value = value * 10 + (tok[i] - '0');
    // Tested after each digit, so a long token cannot overflow the 64-bit value. The bound is on
    // the magnitude: -4294967295 still passes.
    if (value > std::numeric_limits<std::uint32_t>::max()) {
      failed_ = true;
      return std::nullopt;
    }
  }
  return negative ? -value : value;
}

void TextReader::skipLine() {
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  if (pos_ < text_.size()) ++pos_;
}

int TextReader::line() const {
  const std::size_t to = std::min(pos_, text_.size());
  // A position before the counted part makes the count start again from the top.
  if (to < countedTo_) countedTo_ = 0, breaks_ = 0;
  breaks_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(countedTo_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
  countedTo_ = to;
  return 1 + breaks_;
}

}  // namespace game
