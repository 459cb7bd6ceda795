#include <gtest/gtest.h>

#include "SolverHelpers.h"
#include "solver/Replay.h"
#include "solver/Search.h"
#include "solver/SolutionShortener.h"

namespace {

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

}  // namespace
