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

void Solver::ReleaseMemory() {
  search_ = std::make_unique<Search>();
  quickSearch_ = std::make_unique<QuickSearch>();
}

namespace {

// Searches that get stuck on different deals: most deals that drown one fall quickly to another.
// The first is the best alone; the first kLongHeuristics also serve the long rounds.
const std::array<Heuristic, 10> kHeuristics{
    Heuristic({.cardsOut = 4, .blocking = 2, .buried = 2, .cellsUsed = 12, .emptyColumns = 4, .breaks = 7,
               .unsorted = 2, .spread = 1, .depth = 2}),
    Heuristic({.cardsOut = 4, .blocking = 0, .buried = 1, .cellsUsed = 7, .emptyColumns = 6, .breaks = 2, .unsorted = 3,
               .spread = 2, .buriedNext = 1}),
    Heuristic({.cardsOut = 1, .blocking = 1, .buried = 1, .cellsUsed = 1, .emptyColumns = 1, .breaks = 1,
               .unsorted = 2}),
    Heuristic({.cardsOut = 4, .blocking = 3, .buried = 0, .cellsUsed = 7, .emptyColumns = 10, .breaks = 3,
               .unsorted = 1}),
    Heuristic({.cardsOut = 4, .blocking = 0, .buried = 1, .cellsUsed = 2, .emptyColumns = 2, .unsorted = 2}),
    Heuristic({.cardsOut = 2, .blocking = 3, .buried = 0, .cellsUsed = 5, .emptyColumns = 4, .unsorted = 1}),
    Heuristic({.cardsOut = 3, .blocking = 2, .buried = 2, .cellsUsed = 7, .emptyColumns = 1, .aboveLowest = 1,
               .unsorted = 3, .spread = 1, .buriedNext = 1}),
    Heuristic({.cardsOut = 6, .blocking = 0, .buried = 0, .cellsUsed = 4, .emptyColumns = 7, .breaks = 2, .unsorted = 4,
               .spread = 1, .buriedNext = 1}),
    Heuristic({.cardsOut = 2, .blocking = 1, .buried = 1, .cellsUsed = 4, .emptyColumns = 3, .breaks = 1}),
    Heuristic({.cardsOut = 1, .blocking = 2, .buried = 2, .cellsUsed = 9, .emptyColumns = 5, .breaks = 3,
               .aboveLowest = 2, .unsorted = 4, .buriedNext = 1}),
};

struct Attempt {
  std::uint8_t heuristic;  // index into kHeuristics
  std::uint32_t budget;    // stored positions
  std::uint32_t patience;  // stored positions without a better score before giving up; 0: none
};
// Short fresh attempts, in the order that solved deals 1..32000 with the fewest positions in all.
// Most give up as soon as their search stalls: a deal one search drowns in is usually easy for
// another, so an early stop wastes less than a full budget. The last has no patience, so a lost
// deal with few positions runs it dry and goes straight to the exact search.
constexpr std::array kSchedule{
    Attempt{0, 3000, 200},  Attempt{9, 8000, 200}, Attempt{3, 24000, 200}, Attempt{8, 4000, 1000},
    Attempt{4, 1000, 200},  Attempt{5, 4000, 0},   Attempt{2, 24000, 750}, Attempt{7, 6000, 3000},
    Attempt{6, 64000, 0},
};
// Attempts up to this many positions use the hashed search, whose memory per position (the
// whole table, about 360 bytes) is seven times the exact one's.
constexpr std::size_t kQuickLimit = 256000;
// Past the table, rounds of longer searches, growing this many times a round.
constexpr std::size_t kLongFirst = 256000;
constexpr std::size_t kBudgetGrowth = 4;
constexpr std::size_t kLongHeuristics = 4;

}  // namespace

Search::Result Solver::RunPortfolio(const Position& start, int freeCells, std::size_t maxStates, bool restarts,
                                    const std::atomic<bool>* stop) {
  const auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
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
    if (stopped()) {
      last.outcome = Outcome::GaveUp;
      return true;
    }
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
  if (stopped()) {
    last.outcome = Outcome::GaveUp;
    return last;
  }
  // At the full limit one search is enough: it either finds a line or exhausts the deal.
  last = search_->Run(start, freeCells, maxStates, kHeuristics[0]);
  last.states += total;
  return last;
}

SolveResult Solver::Solve(const Position& start, const SolverOptions& options) {
  const int freeCells = std::clamp(options.freeCells, 0, Position::kCells);
  search_->SetStop(options.stop);
  quickSearch_->SetStop(options.stop);
  auto found =
      RunPortfolio(start, freeCells, std::max<std::size_t>(options.maxStates, 1), options.restarts, options.stop);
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
