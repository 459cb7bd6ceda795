#include "solver/Solver.h"

#include <algorithm>
#include <array>

#include "platform/Log.h"
#include "solver/Replay.h"
#include "solver/Search.h"
#include "solver/SolutionShortener.h"

namespace solver {

std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Solved:
      return "solved";
    case Outcome::Unsolvable:
      return "unsolvable";
    case Outcome::GaveUp:
      break;
  }
  return "gave-up";
}

Solver::Solver() : search_(std::make_unique<Search>()), quickSearch_(std::make_unique<QuickSearch>()) {}
Solver::~Solver() = default;

namespace {

// Searches that get stuck on different deals. Short attempts with each, growing four times a
// round, beat one long search: most deals fall quickly to one of them.
const std::array<Heuristic, 4> kPortfolio{
    Heuristic({.cardsOut = 2, .blocking = 1, .buried = 1, .cellsUsed = 4, .emptyColumns = 3, .breaks = 1}),
    Heuristic({.cardsOut = 2, .blocking = 3, .buried = 0, .cellsUsed = 5, .emptyColumns = 5, .breaks = 0}),
    Heuristic({.cardsOut = 1, .blocking = 1, .buried = 1, .cellsUsed = 1, .emptyColumns = 1, .breaks = 1}),
    Heuristic({.cardsOut = 5, .blocking = 3, .buried = 1, .cellsUsed = 3, .emptyColumns = 8, .breaks = 0}),
};
constexpr std::size_t kFirstBudget = 4000;
constexpr std::size_t kBudgetGrowth = 4;
// Short attempts up to this many positions use the hashed search, whose memory per position is
// ten times the exact one's.
constexpr std::size_t kQuickLimit = 1000000;

}  // namespace

Search::Result Solver::RunPortfolio(const Position& start, int freeCells, std::size_t maxStates, bool restarts) {
  Search::Result last;
  std::size_t total = 0;
  bool exhausted = false;
  for (std::size_t budget = std::min(kFirstBudget, maxStates); restarts && !exhausted && budget < maxStates;
       budget *= kBudgetGrowth) {
    for (const auto& heuristic : kPortfolio) {
      if (budget <= kQuickLimit) {
        const auto quick = quickSearch_->Run(start, freeCells, budget, heuristic);
        last = quick.found;
        // Other weights would find no more: only the exact search can tell the deal is lost.
        exhausted = quick.exhausted;
      } else {
        last = search_->Run(start, freeCells, budget, heuristic);
      }
      total += last.states;
      if (last.outcome != Outcome::GaveUp && !exhausted) {
        last.states = total;
        return last;
      }
      if (exhausted) break;
    }
  }
  // At the full limit one search is enough: it either finds a line or exhausts the deal.
  last = search_->Run(start, freeCells, maxStates, kPortfolio[0]);
  last.states += total;
  return last;
}

SolveResult Solver::Solve(const Position& start, const SolverOptions& options) {
  const int freeCells = std::clamp(options.freeCells, 0, Position::kCells);
  auto found = RunPortfolio(start, freeCells, std::max<std::size_t>(options.maxStates, 1), options.restarts);
  SolveResult result;
  result.outcome = found.outcome;
  result.states = found.states;
  if (found.outcome != Outcome::Solved) return result;

  if (options.shorten) found.steps = SolutionShortener::Shorten(start, freeCells, std::move(found.steps));
  auto moves = Replay::Build(start, freeCells, found.steps);
  // A solution is only ever given out after it played through.
  if (!moves || !Replay::Verify(start, freeCells, *moves)) {
    platform::Log::Error("Solver", "found line did not replay; reporting no answer");
    result.outcome = Outcome::GaveUp;
    return result;
  }
  result.moves = std::move(*moves);
  return result;
}

SolveResult Solver::SolveDeal(int dealNumber, const SolverOptions& options) {
  return Solve(Position::FromDealNumber(dealNumber), options);
}

}  // namespace solver
