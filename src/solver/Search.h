#pragma once

#include <cstddef>
#include <vector>

#include "solver/BucketQueue.h"
#include "solver/Heuristic.h"
#include "solver/MoveGenerator.h"
#include "solver/SolveResult.h"
#include "solver/StateKey.h"
#include "solver/StateStore.h"

namespace solver {

// Best-first search over canonical positions with safe foundation moves played after every
// move. Nothing reachable is ever cut, so running out of positions proves there is no win.
class Search {
 public:
  struct Result {
    Outcome outcome = Outcome::GaveUp;
    // The moves from start to a position that only needs foundation moves.
    std::vector<Step> steps;
    std::size_t states = 0;
  };

  Search();
  Result Run(const Position& start, int freeCells, std::size_t maxStates, const Heuristic& heuristic);

 private:
  std::vector<Step> PathTo(std::uint32_t index) const;

  KeyCodec codec_;
  StateStore store_;
  BucketQueue queue_;
  MoveList moves_;
};

}  // namespace solver
