#include <gtest/gtest.h>

#include "PositionBuilder.h"
#include "solver/Heuristic.h"

namespace {

using solver::Heuristic;
using solver::HeuristicWeights;

// Each term alone on one table, where every count is worked out by hand:
//   KS QH JC 5D 9S 2H  a king run of three, then 9S on the lower 5D
//   3C 8D 7S AH        8D and 7S on the lower 3C
//   2S TD 9C           two cards above the column's lowest
//   2C 6H              the clubs' next card under one card
//   KH                 a king alone is in place
// with 4D and QS in cells, A-2 of diamonds and the club ace home, three columns empty.
class HeuristicTermTest : public ::testing::Test {
 protected:
  solver::Position p = MakePosition({"KS QH JC 5D 9S 2H", "3C 8D 7S AH", "2S TD 9C", "2C 6H", "KH"},
                                    {"4D", "", "QS", ""}, {2, 0, 1, 0});
};

TEST_F(HeuristicTermTest, EachTermCountsItsOwnCards) {
  struct Case {
    const char* term;
    int HeuristicWeights::*weight;
    int freeCells;
    int expected;  // the term's count; the empty-column bonus counts down
  };
  const Case cases[] = {
      {"cardsOut", &HeuristicWeights::cardsOut, 4, 49},
      {"blocking", &HeuristicWeights::blocking, 4, 6},
      {"buried", &HeuristicWeights::buried, 4, 1},
      {"cellsUsed", &HeuristicWeights::cellsUsed, 4, 2},
      {"cellsUsed with two cells", &HeuristicWeights::cellsUsed, 2, 1},
      {"emptyColumns", &HeuristicWeights::emptyColumns, 4, -3},
      {"breaks", &HeuristicWeights::breaks, 4, 7},
      {"aboveLowest", &HeuristicWeights::aboveLowest, 4, 3},
      {"unsorted", &HeuristicWeights::unsorted, 4, 12},
      {"spread", &HeuristicWeights::spread, 4, 2},
      // 4D waits in a cell: only 3C (three cards above) and 2S (two) count.
      {"buriedNext", &HeuristicWeights::buriedNext, 4, 5},
  };
  for (const auto& c : cases) {
    HeuristicWeights w{.cardsOut = 0, .blocking = 0, .buried = 0, .cellsUsed = 0};
    w.*c.weight = 2;
    const Heuristic h(w);
    const auto full = h.Evaluate(p, c.freeCells);
    EXPECT_EQ(full.score - 64, 2 * c.expected) << c.term;
    EXPECT_FALSE(full.finished) << c.term;
  }
}

TEST_F(HeuristicTermTest, ColumnCountsAreTheColumnsShare) {
  struct Case {
    int column;
    int blocking, breaks, aboveLowest, unsorted, topRun;
  };
  const Case cases[] = {{0, 1, 3, 0, 3, 1}, {1, 2, 2, 0, 4, 1}, {2, 2, 1, 2, 3, 2},
                        {3, 1, 1, 1, 2, 1}, {4, 0, 0, 0, 0, 1}, {5, 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    const auto counts = Heuristic::CountColumn(p, c.column);
    EXPECT_EQ(int{counts.blocking}, c.blocking) << c.column;
    EXPECT_EQ(int{counts.breaks}, c.breaks) << c.column;
    EXPECT_EQ(int{counts.aboveLowest}, c.aboveLowest) << c.column;
    EXPECT_EQ(int{counts.unsorted}, c.unsorted) << c.column;
    EXPECT_EQ(int{counts.topRun}, c.topRun) << c.column;
  }
}

// A king run broken by one card out of sequence is in place only below the break; a run on any
// other bottom card is not, however long.
TEST(HeuristicTest, OnlyARunFromAKingAtTheBottomIsInPlace) {
  struct Case {
    const char* column;
    int unsorted;
  };
  const Case cases[] = {{"KD QS JH TS", 0}, {"KD QS JS TH", 2}, {"QS JH TS 9H", 4}, {"5C KD QS", 3}};
  for (const auto& c : cases) {
    const auto p = MakePosition({c.column});
    EXPECT_EQ(int{Heuristic::CountColumn(p, 0).unsorted}, c.unsorted) << c.column;
  }
}

// The queue key adds the moves made, weighted, and never leaves the queue's range.
TEST(HeuristicTest, RankAddsTheWeightedDepthWithinTheQueue) {
  struct Case {
    int depthWeight, score, depth, rank;
  };
  const Case cases[] = {{1, 200, 0, 200}, {1, 200, 37, 237}, {0, 200, 37, 200}, {3, 100, 10, 130},
                        {1, Heuristic::kMaxScore - 5, 40, Heuristic::kMaxScore}};
  for (const auto& c : cases) {
    const Heuristic h(HeuristicWeights{.depth = c.depthWeight});
    EXPECT_EQ(h.Rank({c.score, false}, c.depth), c.rank) << c.score << " at depth " << c.depth;
  }
}

}  // namespace
