#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "solver/Solver.h"

namespace solver {

// Solves many deals on several threads, one solver per thread, and hands the results back in
// the order of the deals, on the calling thread, as soon as each one and all before it are done.
// A solve that throws counts as given up and a handler that throws is logged; either way the
// other deals go on.
class BatchSolver {
 public:
  using ResultHandler = std::function<void(std::size_t index, int deal, const SolveResult& result)>;
  // How one deal is solved on a worker's own solver; the solver's SolveDeal unless given.
  using SolveFunction = std::function<SolveResult(Solver& solver, int deal, const SolverOptions& options)>;

  static void SolveDeals(const std::vector<int>& deals, const SolverOptions& options, int threads,
                         const ResultHandler& onResult, const SolveFunction& solve = {});
};

}  // namespace solver
