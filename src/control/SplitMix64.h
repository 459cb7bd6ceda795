#pragma once

#include <cstdint>

namespace control {

// The seeded generator behind the daily-challenge list. An installation keeps its shuffle seed for
// good, so the daily deals it shows must come out the same in every release: this algorithm and
// its mapping to numbers are frozen (the tests hold golden values).
//
// Algorithm: SplitMix64 (Steele, Lea and Flood). The state starts at the seed; each step adds
// 0x9E3779B97F4A7C15 to it and mixes a copy:
//   z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;  z ^= z >> 31.
// NextBelow(n) is Next() % n (the bias, below n / 2^64, is far too small to matter);
// NextUnit() is the top 53 bits of Next() scaled into [0, 1).
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // A whole number in [0, bound); bound must be positive.
  int NextBelow(int bound);
  double NextUnit();

 private:
  std::uint64_t state_;
};

}  // namespace control
