#include <gtest/gtest.h>

#include "SolverHelpers.h"
#include "solver/Replay.h"
#include "solver/Search.h"
#include "solver/SolutionShortener.h"

namespace {

using solver::Move;
using solver::Place;
using solver::Position;
using solver::Step;

std::vector<Step> RawSteps(const Position& start) {
  solver::Search search;
  auto found = search.Run(start, 4, 1'000'000, solver::Heuristic());
  EXPECT_EQ(found.outcome, solver::Outcome::Solved);
  return found.steps;
}

// A deal whose dealt columns have a top card that already fits on the card under it, so a
// detour "to a free cell and back" can be added in front of its solution.
TEST(SolutionShortenerTest, DropsACardsMoveThatItsNextMoveUndoes) {
  for (int deal = 1; deal < 50; ++deal) {
    const Position start = Position::FromDealNumber(deal);
    int column = -1;
    for (int c = 0; c < Position::kColumns; ++c) {
      const int h = start.heights[c];
      if (solver::Stacks(start.columns[c][h - 1], start.columns[c][h - 2])) column = c;
    }
    if (column < 0) continue;
    const std::uint8_t top = start.Top(column);
    const std::uint8_t under = start.columns[column][start.heights[column] - 2];
    std::vector<Step> steps = RawSteps(start);
    std::vector<Step> padded = steps;
    padded.insert(padded.begin(), {{top, Step::kToCell}, {top, under}});
    const auto plain = solver::Replay::Build(start, 4, steps);
    const auto detour = solver::Replay::Build(start, 4, padded);
    if (!plain || !detour || detour->size() <= plain->size()) continue;

    const auto shortened = solver::Replay::Build(start, 4, solver::SolutionShortener::Shorten(start, 4, padded));
    ASSERT_TRUE(shortened.has_value());
    EXPECT_LE(shortened->size(), plain->size()) << "deal " << deal;
    EXPECT_TRUE(ReplaysToWin(deal, 4, {solver::Outcome::Solved, *shortened, 0}));
    return;
  }
  FAIL() << "no deal with a fitting top card found";
}

// A run carried by hand through the free cells becomes the one run move again.
TEST(SolutionShortenerTest, CollapsesSingleCardShufflesIntoTheRunMove) {
  for (int deal = 1; deal < 200; ++deal) {
    const Position start = Position::FromDealNumber(deal);
    const auto built = solver::Replay::Build(start, 4, RawSteps(start));
    ASSERT_TRUE(built.has_value());
    const auto moves = std::optional(solver::SolutionShortener::CollapseRuns(start, 4, *built));
    Position p = start;
    for (std::size_t i = 0; i < moves->size(); ++i) {
      const Move run = (*moves)[i];
      if (run.count >= 2 && run.to.kind == solver::PlaceKind::Column && p.Top(run.to.index) != 0 &&
          p.EmptyCells(4) >= run.count - 1) {
        // The top cards to free cells, the bottom card across, then the rest back on top.
        std::vector<Move> singles;
        std::vector<int> used;
        for (int c = 0; c < 4 && static_cast<int>(used.size()) < run.count - 1; ++c) {
          if (p.cells[c] == 0) used.push_back(c);
        }
        for (int c : used) singles.push_back({run.from, Place::Cell(c), 1});
        singles.push_back({run.from, run.to, 1});
        for (auto it = used.rbegin(); it != used.rend(); ++it) singles.push_back({Place::Cell(*it), run.to, 1});
        std::vector<Move> expanded(moves->begin(), moves->begin() + static_cast<std::ptrdiff_t>(i));
        expanded.insert(expanded.end(), singles.begin(), singles.end());
        expanded.insert(expanded.end(), moves->begin() + static_cast<std::ptrdiff_t>(i) + 1, moves->end());
        ASSERT_TRUE(ReplaysToWin(deal, 4, {solver::Outcome::Solved, expanded, 0}));

        const auto collapsed = solver::SolutionShortener::CollapseRuns(start, 4, expanded);
        EXPECT_EQ(collapsed.size(), moves->size());
        EXPECT_EQ(collapsed[i], run);
        EXPECT_TRUE(ReplaysToWin(deal, 4, {solver::Outcome::Solved, collapsed, 0}));
        return;
      }
      p.Apply(run);
    }
  }
  FAIL() << "no run move found to expand";
}

}  // namespace
