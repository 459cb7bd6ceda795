#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one source of everything the game draws at random. Tests seed it; the game seeds it from
// the clock at start.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A number in [0, 1).
  float Value();
  // A number in [min, max); min when the range is empty.
  float Uniform(float min, float max);

  // The shared source the game uses unless a test installs its own.
  static Random& Shared();
  static void SetShared(Random* random);

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
