#pragma once

#include <vector>

#include "solver/Position.h"
#include "solver/StateStore.h"

namespace solver {

// A legal move of a position, with the same move told by cards so that it survives the column
// order of canonical positions.
struct Candidate {
  Move move;
  Step step;
};

// Every legal move: single cards and whole or partial runs within the capacity. Empty columns
// and free cells are interchangeable, so only the first empty one is offered as a target; a
// whole column is never moved to an empty one (the same position).
class MoveGenerator {
 public:
  static void Generate(const Position& p, int freeCells, std::vector<Candidate>& out);
};

}  // namespace solver
