#pragma once

#include <cstdint>
#include <vector>

#include "engine/Card.h"

namespace SolitaireEngine {

// Turns a deal number into the 52 cards of the classic numbered-deal scheme, in deal order:
// card k goes onto tableau column k mod 8.
class FreeCellDeals {
 public:
  // The classic linear congruential generator; 15 bits of output per draw.
  class RNG {
   public:
    explicit RNG(int n) : state(static_cast<std::uint32_t>(n)) {}
    int Next();

    // Unsigned so the multiply wraps without undefined behaviour; the output bits are the same.
    std::uint32_t state;
  };

  // Every int is a valid seed. The cards are face down with both moved flags false.
  static std::vector<Card> GetDeal(int seed);
};

}  // namespace SolitaireEngine
