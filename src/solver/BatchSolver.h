#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "solver/Solver.h"

namespace solver {

// Solves many deals on several threads, one solver per thread, and hands the results back in
// the order of the deals, on the calling thread, as soon as each one and all before it are done.
class BatchSolver {
 public:
  using ResultHandler = std::function<void(std::size_t index, int deal, const SolveResult& result)>;

  static void SolveDeals(const std::vector<int>& deals, const SolverOptions& options, int threads,
                         const ResultHandler& onResult);
};

}  // namespace solver
