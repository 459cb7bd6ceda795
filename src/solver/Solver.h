#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "solver/Position.h"
#include "solver/QuickSearch.h"
#include "solver/Search.h"
#include "solver/SolveResult.h"

namespace solver {

// The work limit of the game's check whether the table can still be won, in stored positions:
// measured on mid-game positions by the solver benchmark (BM_WinnabilityCheck).
inline constexpr std::size_t kInGameCheckStates = 120'000;

struct SolverOptions {
  // Usable free cells, 0 to 4.
  int freeCells = 4;
  // The work limit: the search gives up once one attempt has stored this many positions
  // (short attempts with other heuristics come first, so the whole work is a few times this).
  std::size_t maxStates = 4'000'000;
  // Run the post-pass that shortens solutions, on lines found longer than shortenAbove moves;
  // shorter ones are kept as found. On an easy deal the pass costs half as much as the search;
  // over deals 1..32000 it would take the mean line from 94.8 to 94.2 moves.
  bool shorten = true;
  std::size_t shortenAbove = 110;
  // Short attempts with other heuristics before the one search with the full limit; without
  // them a deal is searched once, which suits proving a deal has no solution.
  bool restarts = true;
  // Another thread sets it to end the search early; the answer is then "gave up".
  const std::atomic<bool>* stop = nullptr;
};

// Finds FreeCell solutions. Keeps its memory between calls, so one solver per thread serves
// many deals; not safe to share between threads.
class Solver {
 public:
  Solver();
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  SolveResult Solve(const Position& start, const SolverOptions& options = {});
  SolveResult SolveDeal(int dealNumber, const SolverOptions& options = {});
  // Lets go of the tables the searches kept (tens of megabytes after a hard position); the next
  // search builds them again.
  void ReleaseMemory();

 private:
  Search::Result RunPortfolio(const Position& start, int freeCells, std::size_t maxStates, bool restarts,
                              const std::atomic<bool>* stop);

  std::unique_ptr<Search> search_;
  std::unique_ptr<QuickSearch> quickSearch_;
};

}  // namespace solver
