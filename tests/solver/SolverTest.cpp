/*
 * Runs the solver on numbered FreeCell deals and judges its answers by replaying the moves through
 * ReplaysToWin or by comparing outcomes with known ones. A Solver object often serves several
 * deals within one test, so anything a search leaves behind for the next one can show up as a
 * wrong or different answer. Options passed with each call vary the free cells, the state limit,
 * the stop flag and the shortening of lines. The batch tests solve lists of deals on several
 * threads and expect the results in list order, even when a solve or the result handler throws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "SolverHelpers.h"
#include "platform/Log.h"
#include "solver/BatchSolver.h"
#include "solver/Solver.h"

namespace {

using solver::Outcome;

TEST(SolverTest, SolutionsOfManyDealsReplayOnTheIndependentChecker) {
  solver::Solver s;
  for (int deal = 1; deal <= 150; ++deal) {
    EXPECT_TRUE(ReplaysToWin(deal, 4, s.SolveDeal(deal)));
  }
}

TEST(SolverTest, SolutionsWithFewerFreeCellsUseOnlyThoseCells) {
  struct Case {
    int deal;
    int freeCells;
  };
  // Deals that these cell counts are known to solve; the checker refuses any cell beyond them.
  const Case cases[] = {{1, 3}, {2, 3}, {3, 2}, {5, 2}, {164, 1}, {892, 1}, {1012, 1}};
  solver::Solver s;
  for (const auto& c : cases) {
    solver::SolverOptions options;
    options.freeCells = c.freeCells;
    EXPECT_TRUE(ReplaysToWin(c.deal, c.freeCells, s.SolveDeal(c.deal, options))) << "cells " << c.freeCells;
  }
}

TEST(SolverTest, UnsolvableDealsAreProvedSo) {
  solver::Solver s;
  for (int deal : {11982, 146692, 455889, 781948}) {
    const auto result = s.SolveDeal(deal);
    // Unsolvable needs a search run to its end. If the default limits cut it short, the outcome
    // would be GaveUp and this would fail.
    EXPECT_EQ(result.outcome, Outcome::Unsolvable) << deal;
    EXPECT_TRUE(result.moves.empty());
  }
}

// Solving the same deal again with the default options shows that the missing cell, and not the
// deal, causes the first answer. It also takes one solver straight from three cells to four.
TEST(SolverTest, DealsNeedingAllFourCellsAreUnsolvableWithThree) {
  solver::Solver s;
  solver::SolverOptions three;
  three.freeCells = 3;
  for (int deal : {169, 575}) {
    EXPECT_EQ(s.SolveDeal(deal, three).outcome, Outcome::Unsolvable) << deal;
    EXPECT_TRUE(ReplaysToWin(deal, 4, s.SolveDeal(deal)));
  }
}

TEST(SolverTest, GivesUpAtTheWorkLimitInsteadOfAnsweringWrongly) {
  solver::Solver s;
  solver::SolverOptions tiny;
  tiny.maxStates = 50;
  // 11982 has no solution, but 50 positions are far too few to show it.
  const auto unsolvable = s.SolveDeal(11982, tiny);
  EXPECT_EQ(unsolvable.outcome, Outcome::GaveUp);
  EXPECT_TRUE(unsolvable.moves.empty());
  // Deal 1 does have a solution, so GaveUp tells the caller nothing about whether a deal can be
  // won.
  EXPECT_EQ(s.SolveDeal(1, tiny).outcome, Outcome::GaveUp);
}

// A search stopped from outside gives up: it neither proves a loss it has not searched out nor
// keeps its memory from the next search.
TEST(SolverTest, AStoppedSearchGivesUpAndTheSolverServesTheNextOne) {
  solver::Solver s;
  std::atomic<bool> stop{true};
  solver::SolverOptions options;
  // The options hold only a pointer, so the flag must outlive the calls, and changing it later
  // takes effect without building new options.
  options.stop = &stop;
  const auto stopped = s.SolveDeal(11982, options);
  EXPECT_EQ(stopped.outcome, Outcome::GaveUp);
  EXPECT_TRUE(stopped.moves.empty());
  // The flag is set before the search begins. The bound leaves room for a search that looks at it
  // only now and then.
  EXPECT_LT(stopped.states, 200'000u);
  stop = false;
  EXPECT_EQ(s.SolveDeal(11982, options).outcome, Outcome::Unsolvable);
  EXPECT_TRUE(ReplaysToWin(1, 4, s.SolveDeal(1, options)));
}

TEST(SolverTest, ShorteningKeepsSolutionsValidAndNeverLonger) {
  solver::Solver s;
  solver::SolverOptions raw;
  raw.shorten = false;
  solver::SolverOptions always;
  // With a threshold of 0, a line of one move or more is already long enough for the pass.
  always.shortenAbove = 0;
  long rawTotal = 0;
  long shortTotal = 0;
  for (int deal = 200; deal < 230; ++deal) {
    const auto plain = s.SolveDeal(deal, raw);
    const auto shortened = s.SolveDeal(deal, always);
    ASSERT_TRUE(ReplaysToWin(deal, 4, plain));
    ASSERT_TRUE(ReplaysToWin(deal, 4, shortened));
    EXPECT_LE(shortened.moves.size(), plain.moves.size()) << deal;
    rawTotal += static_cast<long>(plain.moves.size());
    shortTotal += static_cast<long>(shortened.moves.size());
  }
  // The check for each deal accepts equal lengths, so a pass that did nothing would get through
  // it. Only the sum over the 30 deals shows that something was cut.
  EXPECT_LT(shortTotal, rawTotal);
}

// Only lines longer than the threshold are worth the pass; the others come out as found.
TEST(SolverTest, ShortensOnlyLinesLongerThanTheThreshold) {
  solver::Solver s;
  solver::SolverOptions raw;
  raw.shorten = false;
  int checked = 0;
  for (int deal = 200; deal < 230; ++deal) {
    const auto plain = s.SolveDeal(deal, raw);
    solver::SolverOptions atLength;
    // The threshold itself is excluded: with a line of 80 moves, 80 leaves it as found and 79
    // sends it through the pass.
    atLength.shortenAbove = plain.moves.size();
    EXPECT_EQ(s.SolveDeal(deal, atLength).moves, plain.moves) << deal;
    atLength.shortenAbove = plain.moves.size() - 1;
    const auto shortened = s.SolveDeal(deal, atLength);
    ASSERT_TRUE(ReplaysToWin(deal, 4, shortened));
    if (shortened.moves.size() < plain.moves.size()) ++checked;
  }
  EXPECT_GT(checked, 0) << "no deal whose line the pass shortens";
}

TEST(SolverTest, TheSameDealGivesTheSameSolutionOnAReusedSolver) {
  solver::Solver reused;
  const auto first = reused.SolveDeal(617);
  // A full search without a solution runs between the two solves of 617, so leftovers from it
  // would change the second line.
  reused.SolveDeal(11982);
  const auto again = reused.SolveDeal(617);
  EXPECT_EQ(first.moves, again.moves);
  EXPECT_EQ(first.moves, solver::Solver().SolveDeal(617).moves);
}

TEST(BatchSolverTest, ReportsEveryDealInOrderWithAnyThreadCount) {
  // With 11982 at the head, quicker deals may finish first on other threads, yet they must still
  // be reported after it.
  const std::vector<int> deals{11982, 5, 1, 617, 3, 2};
  std::vector<std::vector<solver::Move>> single;
  solver::BatchSolver::SolveDeals(deals, {}, 1, [&](std::size_t i, int deal, const solver::SolveResult& r) {
    // The size before the push is the number of calls so far, so the indexes must come as 0, 1, 2
    // and so on.
    EXPECT_EQ(i, single.size());
    EXPECT_EQ(deal, deals[i]);
    single.push_back(r.moves);
  });
  std::size_t next = 0;
  solver::BatchSolver::SolveDeals(deals, {}, 4, [&](std::size_t i, int deal, const solver::SolveResult& r) {
    // The counter is a plain variable without a lock, so the test relies on handler calls that do
    // not overlap.
    EXPECT_EQ(i, next++);
    EXPECT_EQ(deal, deals[i]);
    EXPECT_EQ(r.moves, single[i]);
    EXPECT_EQ(r.outcome, deal == 11982 ? Outcome::Unsolvable : Outcome::Solved);
  });
  EXPECT_EQ(next, deals.size());
}

// A deal whose solve throws counts as given up, a handler that throws is logged, and neither
// stops the other deals or the process.
TEST(BatchSolverTest, AThrowingSolveOrHandlerLeavesTheOtherDealsGoing) {
  platform::LogCapture log;
  std::vector<int> seen;
  std::vector<Outcome> outcomes;
  solver::BatchSolver::SolveDeals(
      {1, 2, 3, 5}, {}, 3,
      [&](std::size_t, int deal, const solver::SolveResult& r) {
        seen.push_back(deal);
        outcomes.push_back(r.outcome);
        // The throw comes after both pushes, so deal 3 is still recorded, and as Solved.
        if (deal == 3) throw std::runtime_error("disk full");
      },
      [](solver::Solver& s, int deal, const solver::SolverOptions& options) {
        if (deal == 2) throw std::runtime_error("out of memory");
        return s.SolveDeal(deal, options);
      });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::Solved, Outcome::GaveUp, Outcome::Solved, Outcome::Solved}));
  EXPECT_TRUE(log.Contains("deal 2 could not be solved: out of memory"));
  EXPECT_TRUE(log.Contains("the result of deal 3 was refused: disk full"));
}

}  // namespace
