#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// Searches that get stuck on different deals: most deals that drown one fall quickly to another.
// The first is the best alone; the first kLongHeuristics also serve the long rounds.
const std::array<Heuristic, 12> kHeuristics{
    Heuristic({.cardsOut = 2, .blocking = 3, .buried = 2, .cellsUsed = 11, .emptyColumns = 8, .breaks = 2,
               .unsorted = 3, .spread = 1}),
    Heuristic({.cardsOut = 3, .blocking = 2, .buried = 2, .cellsUsed = 7, .emptyColumns = 1, .breaks = 2,
               .aboveLowest = 1, .unsorted = 3, .spread = 1, .buriedNext = 1}),
    Heuristic({.cardsOut = 4, .blocking = 3, .buried = 0, .cellsUsed = 7, .emptyColumns = 10, .breaks = 4,
               .unsorted = 1}),
    Heuristic({.cardsOut = 4, .blocking = 0, .buried = 1, .cellsUsed = 7, .emptyColumns = 6, .breaks = 2, .unsorted = 3,
               .spread = 2, .buriedNext = 2}),
    Heuristic({.cardsOut = 4, .blocking = 0, .buried = 1, .cellsUsed = 2, .emptyColumns = 2, .unsorted = 2}),
    Heuristic({.cardsOut = 4, .blocking = 0, .buried = 1, .cellsUsed = 9, .emptyColumns = 6, .breaks = 2, .unsorted = 3,
               .spread = 2, .buriedNext = 1}),
    Heuristic({.cardsOut = 2, .blocking = 1, .buried = 0, .cellsUsed = 1, .emptyColumns = 1, .breaks = 1,
               .unsorted = 2}),
    Heuristic({.cardsOut = 1, .blocking = 1, .buried = 1, .cellsUsed = 1, .emptyColumns = 1, .breaks = 1}),
    Heuristic({.cardsOut = 4, .blocking = 3, .buried = 0, .cellsUsed = 8, .emptyColumns = 10, .breaks = 3,
               .unsorted = 1}),
    Heuristic({.cardsOut = 2, .blocking = 1, .buried = 1, .cellsUsed = 4, .emptyColumns = 3, .breaks = 1,
               .aboveLowest = 2}),
    Heuristic({.cardsOut = 2, .blocking = 1, .buried = 1, .cellsUsed = 4, .emptyColumns = 2, .breaks = 1, .spread = 1}),
    Heuristic({.cardsOut = 5, .blocking = 3, .buried = 0, .cellsUsed = 7, .emptyColumns = 10, .breaks = 3,
               .unsorted = 1, .buriedNext = 2}),
};

struct Attempt {
  std::uint8_t heuristic;  // index into kHeuristics
  std::uint32_t budget;    // stored positions
  std::uint32_t patience = QuickSearch::kNoPatience;  // stored positions without a better score
};
// Short fresh attempts, in the order that solved the most of deals 1..32000 per position spent
// on the deals the earlier attempts missed. Cheap tries with other weights come before a long one
// with the same: a deal one search drowns in is usually easy for another.
constexpr std::array kSchedule{
    Attempt{0, 3000}, Attempt{1, 1000}, Attempt{2, 1500}, Attempt{3, 2000}, Attempt{4, 2000},
    Attempt{5, 4000}, Attempt{6, 2000}, Attempt{7, 1000}, Attempt{8, 4000}, Attempt{9, 2000},
    Attempt{10, 8000}, Attempt{11, 1000}, Attempt{1, 8000}, Attempt{3, 6000}, Attempt{11, 4000},
    Attempt{9, 32000}, Attempt{1, 32000}, Attempt{6, 6000}, Attempt{2, 16000},
};
// Attempts up to this many positions use the hashed search, whose memory per position (the
// whole table, about 360 bytes) is seven times the exact one's.
constexpr std::size_t kQuickLimit = 256000;
// Past the table, rounds of longer searches, growing this many times a round.
constexpr std::size_t kLongFirst = 256000;
constexpr std::size_t kBudgetGrowth = 4;
constexpr std::size_t kLongHeuristics = 4;

}  // namespace

Search::Result Solver::RunPortfolio(const Position& start, int freeCells, std::size_t maxStates, bool restarts) {
  Search::Result last;
  std::size_t total = 0;
  bool exhausted = false;
  // True when the attempt settled the deal.
  const auto attempt = [&](const Heuristic& heuristic, std::size_t budget, std::size_t patience) {
    if (budget <= kQuickLimit) {
      const auto quick = quickSearch_->Run(start, freeCells, budget, heuristic, patience);
      last = quick.found;
      // Other weights would find no more: only the exact search can tell the deal is lost.
      exhausted = quick.exhausted;
    } else {
      last = search_->Run(start, freeCells, budget, heuristic);
    }
    total += last.states;
    return last.outcome != Outcome::GaveUp && !exhausted;
  };
  if (restarts) {
    for (const auto& a : kSchedule) {
      if (exhausted) break;
      if (a.budget >= maxStates) continue;
      if (attempt(kHeuristics[a.heuristic], a.budget, a.patience)) {
        last.states = total;
        return last;
      }
    }
    for (std::size_t budget = kLongFirst; !exhausted && budget < maxStates; budget *= kBudgetGrowth) {
      for (std::size_t h = 0; h < kLongHeuristics && !exhausted; ++h) {
        if (attempt(kHeuristics[h], budget, QuickSearch::kNoPatience)) {
          last.states = total;
          return last;
        }
      }
    }
  }
  // At the full limit one search is enough: it either finds a line or exhausts the deal.
  last = search_->Run(start, freeCells, maxStates, kHeuristics[0]);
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

  auto moves = Replay::Build(start, freeCells, found.steps);
  if (moves && options.shorten && moves->size() > options.shortenAbove) {
    found.steps = SolutionShortener::Shorten(start, freeCells, std::move(found.steps));
    moves = Replay::Build(start, freeCells, found.steps);
  }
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
