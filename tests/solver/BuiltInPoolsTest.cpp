/*
 * Pins down the three built-in deal pools and checks that their deals can be won. The early tests
 * compare sizes, order and the numbers at both ends, then how the pools overlap. The last one
 * solves the hard and extra-easy deals and replays each solution through ReplaysToWin. All tests
 * read the same constant copies of the pools.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "SolverHelpers.h"
#include "control/BuiltInPools.h"
#include "solver/BatchSolver.h"

namespace {

const std::vector<int> kHard(std::begin(control::stockHardLevels), std::end(control::stockHardLevels));
const std::vector<int> kEasy(std::begin(control::stockEasyLevels), std::end(control::stockEasyLevels));
const std::vector<int> kExtraEasy(std::begin(control::stockExtraEasyLevels), std::end(control::stockExtraEasyLevels));
const std::set<int> kUnsolvable{11982, 146692, 186216, 455889, 495505, 512118, 517776, 781948};

// n must not exceed v.size(), here or in Tail, so the tests assert a pool's size before slicing
// it.
std::vector<int> Head(const std::vector<int>& v, std::size_t n) { return {v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n)}; }
std::vector<int> Tail(const std::vector<int>& v, std::size_t n) { return {v.end() - static_cast<std::ptrdiff_t>(n), v.end()}; }
// Looks for a neighbour that is not larger than the one before, so 5, 5 fails as well as 5, 4:
// ascending here also means free of duplicates.
bool StrictlyAscending(const std::vector<int>& v) { return std::adjacent_find(v.begin(), v.end(), std::greater_equal<>()) == v.end(); }

TEST(BuiltInPoolsTest, HardPoolIsAscendingWithItsFixedEnds) {
  ASSERT_EQ(kHard.size(), 419u);
  EXPECT_TRUE(StrictlyAscending(kHard));
  EXPECT_EQ(Head(kHard, 6), (std::vector<int>{169, 178, 285, 454, 575, 598}));
  EXPECT_EQ(Tail(kHard, 4), (std::vector<int>{63499, 63697, 63833, 63893}));
}

TEST(BuiltInPoolsTest, ExtraEasyPoolIsDistinctWithItsFixedEnds) {
  ASSERT_EQ(kExtraEasy.size(), 128u);
  EXPECT_EQ(std::set<int>(kExtraEasy.begin(), kExtraEasy.end()).size(), 128u);
  EXPECT_EQ(Head(kExtraEasy, 6), (std::vector<int>{25904, 5152, 11987, 13464, 9998, 62090}));
  EXPECT_EQ(Tail(kExtraEasy, 4), (std::vector<int>{51232, 62799, 24176, 34898}));
}

TEST(BuiltInPoolsTest, EasyPoolIsAnAscendingListThenTheWholeExtraEasyPool) {
  ASSERT_EQ(kEasy.size(), 197u);
  const auto ascending = Head(kEasy, 69);
  EXPECT_TRUE(StrictlyAscending(ascending));
  EXPECT_EQ(Head(ascending, 6), (std::vector<int>{164, 892, 1012, 1081, 1150, 1529}));
  EXPECT_EQ(Tail(ascending, 2), (std::vector<int>{31185, 31316}));
  EXPECT_EQ(Tail(kEasy, 128), kExtraEasy);
  const std::set<int> extra(kExtraEasy.begin(), kExtraEasy.end());
  for (int deal : ascending) EXPECT_TRUE(extra.contains(deal)) << deal << " is not in the extra-easy pool";
  // The 69 leading deals all occur again in the last 128, so 197 entries hold just 128 different
  // deals.
  EXPECT_EQ(std::set<int>(kEasy.begin(), kEasy.end()).size(), 128u);
}

TEST(BuiltInPoolsTest, HardSharesNothingWithTheOthersAndNoPoolHoldsAnUnsolvableDeal) {
  const std::set<int> hard(kHard.begin(), kHard.end());
  for (int deal : kEasy) EXPECT_FALSE(hard.contains(deal)) << deal;
  for (const auto* pool : {&kHard, &kEasy, &kExtraEasy}) {
    for (int deal : *pool) EXPECT_FALSE(kUnsolvable.contains(deal)) << deal;
  }
}

TEST(BuiltInPoolsTest, EveryPoolDealIsSolvedWithFourCellsAndTheSolutionReplays) {
  // The easy pool is left out because its deals are all extra-easy ones; 419 + 128 = 547 deals are
  // solved.
  std::vector<int> deals = kHard;
  deals.insert(deals.end(), kExtraEasy.begin(), kExtraEasy.end());
  std::size_t checked = 0;
  // checked is a plain counter, so this relies on the callback not running on two threads at once.
  solver::BatchSolver::SolveDeals(deals, {}, 4, [&](std::size_t, int deal, const solver::SolveResult& result) {
    EXPECT_TRUE(ReplaysToWin(deal, 4, result));
    ++checked;
  });
  // A deal that was never reported would raise no failure in the callback; the count catches it.
  EXPECT_EQ(checked, deals.size());
}

}  // namespace
