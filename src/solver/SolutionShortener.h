#pragma once

#include <vector>

#include "solver/Position.h"
#include "solver/StateStore.h"

namespace solver {

// Makes a found solution shorter. Every edit is kept only when the whole solution still plays
// legally to a win and ends up with fewer moves.
class SolutionShortener {
 public:
  // Drops a card's move when its next move undoes it, sends a card straight to where its next
  // move takes it, and drops moves that are not needed.
  static std::vector<Step> Shorten(const Position& start, int freeCells, std::vector<Step> steps);
};

}  // namespace solver
