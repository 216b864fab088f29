// The one random generator of the rules core: PCG32 with our own bounded draw,
// so the same seed gives the same game with every compiler and library.
#pragma once
#include <cstdint>

namespace game {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { seed_(seed); }
  void seed(std::uint64_t s) { seed_(s); }
  std::uint64_t seedValue() const { return seedValue_; }

  std::uint32_t next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // A draw below n: uniform in 0..n-1 (0 when n <= 0). Rejection keeps it unbiased.
  int below(int n) {
    if (n <= 1) return 0;
    auto bound = static_cast<std::uint32_t>(n);
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
      std::uint32_t r = next();
      if (r >= threshold) return static_cast<int>(r % bound);
    }
  }

 private:
  void seed_(std::uint64_t s) {
    seedValue_ = s;
    state_ = 0;
    inc_ = (0xda3e39cb94b95bdbULL << 1u) | 1u;
    next();
    state_ += s;
    next();
  }
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 1;
  std::uint64_t seedValue_ = 0;
};

}  // namespace game
