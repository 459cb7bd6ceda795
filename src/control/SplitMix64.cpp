/*
 * Produces a repeatable number sequence from a seed; the unsigned additions and multiplications
 * rely on wrapping modulo 2^64.
 */
#include "control/SplitMix64.h"

namespace control {

std::uint64_t SplitMix64::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int SplitMix64::NextBelow(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

// Dropping 11 bits leaves 53, which a double holds exactly.
double SplitMix64::NextUnit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

}  // namespace control
