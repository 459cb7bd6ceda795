#include <gtest/gtest.h>

#include <chrono>

#include "control/solve/ShortestKnown.h"
#include "platform/MemoryPrefStore.h"
#include "solver/Solver.h"
#include "storage/PrefKeys.h"

namespace control {
namespace {

using namespace std::chrono_literals;

class ShortestKnownTest : public ::testing::Test {
 protected:
  // Runs the worker until it has nothing left, then hands what it found to the store.
  void Finish(ShortestKnown& counts) {
    ASSERT_TRUE(counts.WaitIdle(120s));
    counts.Poll(store);
  }
  platform::MemoryPrefStore store;
};

// The count is the solver's for the deal and the free cells it is played with, each count kept
// under its own key, and a deal the solver can't win kept as having none (617 needs its four
// cells); nothing is in the store before the main thread polls.
TEST_F(ShortestKnownTest, KeepsTheSolversCountOfEachDealAndCellCount) {
  ShortestKnown counts;
  counts.Ensure(store, 617, 4);
  counts.Ensure(store, 617, 3);
  ASSERT_TRUE(counts.WaitIdle(120s));
  EXPECT_FALSE(ShortestKnown::Of(store, 617, 4)) << "written by the worker rather than by the main thread";
  counts.Poll(store);
  for (const int cells : {4, 3}) {
    SCOPED_TRACE(cells);
    solver::SolverOptions options;
    options.freeCells = cells;
    const solver::SolveResult expected = solver::Solver().SolveDeal(617, options);
    ASSERT_EQ(expected.outcome, cells == 4 ? solver::Outcome::Solved : solver::Outcome::Unsolvable);
    EXPECT_TRUE(store.HasKey(storage::PrefKeys::ShortestKnown(617, cells)));
    if (cells == 4) {
      EXPECT_EQ(ShortestKnown::Of(store, 617, cells), static_cast<int>(expected.moves.size()));
    } else {
      EXPECT_FALSE(ShortestKnown::Of(store, 617, cells));
    }
  }
  EXPECT_FALSE(ShortestKnown::Of(store, 618, 4));
}

// A deal whose count is kept is not searched again, in this process or the next; nor is one
// that waits already.
TEST_F(ShortestKnownTest, SearchesADealOnce) {
  store.SetInt(storage::PrefKeys::ShortestKnown(1, 4), 90);
  ShortestKnown counts(ShortestKnown::Worker::Held);
  counts.Ensure(store, 1, 4);
  EXPECT_TRUE(counts.WaitIdle(0ms)) << "a kept count was queued";
  counts.Ensure(store, 2, 4);
  counts.Ensure(store, 2, 4);
  EXPECT_FALSE(counts.WaitIdle(0ms));
  counts.Start();
  Finish(counts);
  EXPECT_EQ(ShortestKnown::Of(store, 1, 4), 90);
  ASSERT_TRUE(ShortestKnown::Of(store, 2, 4));
  store.SetInt(storage::PrefKeys::ShortestKnown(2, 4), 1);
  counts.Ensure(store, 2, 4);
  Finish(counts);
  EXPECT_EQ(ShortestKnown::Of(store, 2, 4), 1) << "searched again once kept";
}

// A kept -1 (the solver found no win) reads as no count, and a damaged value likewise.
TEST_F(ShortestKnownTest, AStoredValueWithNoCountReadsAsNone) {
  for (const int stored : {-1, 0, -7}) {
    store.SetInt(storage::PrefKeys::ShortestKnown(5, 4), stored);
    EXPECT_FALSE(ShortestKnown::Of(store, 5, 4)) << stored;
  }
}

// Ending the game while deals wait or one is searched neither hangs nor keeps a count the search
// was stopped before finding.
TEST_F(ShortestKnownTest, AnEndDuringASearchKeepsNothing) {
  {
    ShortestKnown counts;
    for (int deal = 1; deal <= 6; ++deal) counts.Ensure(store, deal, 4);
  }
  for (int deal = 1; deal <= 6; ++deal) EXPECT_FALSE(store.HasKey(storage::PrefKeys::ShortestKnown(deal, 4))) << deal;
}

}  // namespace
}  // namespace control
