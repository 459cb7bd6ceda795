#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "solver/Move.h"

namespace solver {

enum class Outcome {
  Solved,
  Unsolvable,  // every reachable position was searched without a win
  GaveUp,      // the work limit was reached first
};

// "solved", "unsolvable" or "gave-up".
std::string_view OutcomeName(Outcome outcome);

struct SolveResult {
  Outcome outcome = Outcome::GaveUp;
  // Every card movement of the solution, the automatic foundation moves included.
  std::vector<Move> moves;
  // Positions the search stored.
  std::size_t states = 0;
};

}  // namespace solver
