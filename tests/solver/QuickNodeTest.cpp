/*
 * Checks the bookkeeping of QuickNode against nodes built afresh with Root. One test follows
 * random play, deriving each child from its parent and comparing position, hash and score after
 * every move. The other checks that the hash ignores the order of columns and cells but still
 * tells different layouts of the same cards apart.
 */
#include "solver/QuickNode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PositionBuilder.h"
#include "RandomPlay.h"

namespace {

using solver::Heuristic;
using solver::Position;
using solver::QuickNode;

// What a node keeps up to date move by move must equal what counting from scratch gives, or
// the search would merge different positions or order them wrongly.
TEST(QuickNodeTest, ChildrenAgreeWithNodesCountedFromScratch) {
  // The second set gives each term it names a nonzero weight, so an error in any of those counts
  // can reach the score.
  const Heuristic heuristics[] = {Heuristic(), Heuristic({.cardsOut = 2, .blocking = 1, .buried = 4, .cellsUsed = 3,
                                                          .emptyColumns = 5, .breaks = 2, .aboveLowest = 3,
                                                          .unsorted = 2, .spread = 1, .buriedNext = 2})};
  for (const auto& heuristic : heuristics) {
    for (int freeCells : {4, 2}) {
      for (int deal = 1; deal <= 8; ++deal) {
        // PlayRandomly begins from this same PlayStart position, so node matches the position
        // before the first move.
        QuickNode node = QuickNode::Root(PlayStart(deal, freeCells), heuristic);
        PlayRandomly(deal, freeCells, 300, static_cast<unsigned>(deal), [&](const Position&, const solver::Move& move,
                                                                           const Position& after) {
          QuickNode child;
          // Only the chosen move is passed in, yet after also includes the automatic moves home,
          // so the child has to account for those too.
          child.DeriveFrom(node, move, freeCells);
          child.RecountFrom(node, heuristic);
          ASSERT_EQ(child.position(), after) << "deal " << deal << " move " << move.ToString();
          const QuickNode fresh = QuickNode::Root(after, heuristic);
          ASSERT_EQ(child.Hash(freeCells), fresh.Hash(freeCells)) << "deal " << deal << " move " << move.ToString();
          const auto full = heuristic.Evaluate(after, freeCells);
          const auto kept = child.Evaluate(heuristic, freeCells);
          ASSERT_EQ(kept.score, full.score) << "deal " << deal << " move " << move.ToString();
          ASSERT_EQ(kept.finished, full.finished);
          // Deriving from the derived child lets a small error carry on through up to 300 moves. A
          // failed ASSERT leaves just the lambda and skips this line, so trust the first failure
          // reported.
          node = child;
        });
      }
    }
  }
}

TEST(QuickNodeTest, HashTakesColumnsAndCellsAsSets) {
  const Position p = MakePosition({"KS QH JC", "9D", "", "5C 4H", "AS", "", "TH", "7S"}, {"2D", "", "8C", ""});
  Position reordered = p;
  // Columns and heights are reversed together, or each column would be read with another's height.
  std::reverse(reordered.columns.begin(), reordered.columns.end());
  std::reverse(reordered.heights.begin(), reordered.heights.end());
  std::reverse(reordered.cells.begin(), reordered.cells.end());
  EXPECT_EQ(QuickNode::Root(p, Heuristic()).Hash(4), QuickNode::Root(reordered, Heuristic()).Hash(4));

  // The same cards in other places are another position.
  const Position swapped = MakePosition({"KS QH 9D", "JC", "", "5C 4H", "AS", "", "TH", "7S"}, {"2D", "", "8C", ""});
  // AS and 2D trade places between a column and a cell.
  const Position cellForColumn = MakePosition({"KS QH JC", "9D", "", "5C 4H", "2D", "", "TH", "7S"}, {"AS", "", "8C", ""});
  // JC moves from QH onto 4H, so two columns change height.
  const Position stackedOtherwise = MakePosition({"KS QH", "9D", "", "5C 4H JC", "AS", "", "TH", "7S"}, {"2D", "", "8C", ""});
  for (const auto& other : {swapped, cellForColumn, stackedOtherwise}) {
    EXPECT_NE(QuickNode::Root(p, Heuristic()).Hash(4), QuickNode::Root(other, Heuristic()).Hash(4));
  }
}

}  // namespace
