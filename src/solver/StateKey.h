#pragma once

#include <array>
#include <cstdint>

#include "solver/Position.h"

namespace solver {

// A position in canonical form packed into 192 bits: free cells and columns are taken as sets
// (sorted), and the foundations follow from the cards that are missing. A column is written as
// the part still lying as dealt (which dealt column, how many cards) or its bottom card, then
// one bit per card above: a card put on another is one rank lower and of the other colour, so
// only which of the two suits it is needs storing.
struct StateKey {
  std::array<std::uint64_t, 3> words{};

  std::uint64_t Hash() const {
    std::uint64_t h = words[0] * 0x9E3779B97F4A7C15ull;
    h ^= (words[1] + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
    h ^= (words[2] + 0x8CB92BA72F3D8DD7ull) * 0x94D049BB133111EBull;
    return h ^ (h >> 32);
  }
  bool operator==(const StateKey&) const = default;
};

class KeyCodec {
 public:
  // Remembers the start position's columns; keys are only meaningful for positions reached
  // from it by legal moves.
  void Reset(const Position& start);
  StateKey Encode(const Position& p) const;
  // The position in canonical order: cells filled from slot 0, columns sorted, empty ones last.
  Position Decode(const StateKey& key) const;

 private:
  // Writes into a zeroed key; the writer flushes its last word before Encode returns it.
  void Write(const Position& p, StateKey& key) const;

  static constexpr std::uint8_t kNotDealtBottom = 0xFF;
  static constexpr int kDealtBase = kDeckSize + 1;

  Position dealt_;
  std::array<std::uint8_t, kDeckSize + 1> dealtColumnOfBottom_{};
};

}  // namespace solver
