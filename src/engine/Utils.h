#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace SolitaireEngine {

// The engine's helper: its own random generator and a counter for new card ids. The generator
// is seeded from the game's shared random source unless a seed is given, so tests can fix it.
class Utils {
 public:
  Utils();
  explicit Utils(std::uint64_t seed);

  // A whole number in [minInclusive, maxExclusive).
  int Range(int minInclusive, int maxExclusive) { return random_.Range(minInclusive, maxExclusive); }

  // A uniform shuffle; the order of the search results it is used on has no effect on the rules.
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

  // Ids counted from 1, for decks the engine makes itself.
  int NewCardId() { return ++lastCardId_; }
  void ResetCardIds() { lastCardId_ = 0; }

 private:
  platform::Random random_;
  int lastCardId_ = 0;
};

}  // namespace SolitaireEngine
