#pragma once

#include <array>

namespace SolitaireEngine {

// The ids the table view needs to build its slots.
struct ConstantContainer {
  int NULL_CARD = -1;
  int DECK_STACK_HOLDER = -100;
  std::array<int, 4> FOUNDATION_STACK_HOLDER{-101, -102, -103, -104};
  std::array<int, 8> TABLEAU_STACK_HOLDER{-105, -106, -107, -108, -109, -110, -111, -112};

  bool operator==(const ConstantContainer&) const = default;
};

}  // namespace SolitaireEngine
