#include "control/solve/LosingMoveWarning.h"

namespace control {

bool LosingMoveWarning::Loses(const solver::Position& after, int freeCells) {
  const auto start = std::chrono::steady_clock::now();
  solver::SolverOptions options;
  options.freeCells = freeCells;
  options.maxStates = kStates;
  // One exhaustive search proves a loss; the short attempts of other heuristics find only wins.
  options.restarts = false;
  options.shorten = false;
  const bool lost = solver_.Solve(after, options).outcome == solver::Outcome::Unsolvable;
  // An answer later than the frame is not waited for: the move has gone through by then.
  return lost && std::chrono::steady_clock::now() - start <= budget_;
}

}  // namespace control
