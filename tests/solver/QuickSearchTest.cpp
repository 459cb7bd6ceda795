#include <gtest/gtest.h>

#include "solver/QuickSearch.h"
#include "solver/Replay.h"
#include "solver/Search.h"

namespace {

using solver::Outcome;
using solver::Position;

TEST(QuickSearchTest, FoundLinesPlayToAWin) {
  struct Case {
    int deal;
    int freeCells;
  };
  const Case cases[] = {{1, 4}, {617, 4}, {11981, 4}, {3, 2}, {164, 1}};
  solver::QuickSearch search;
  for (const auto& c : cases) {
    const auto start = Position::FromDealNumber(c.deal);
    const auto result = search.Run(start, c.freeCells, 200'000, solver::Heuristic());
    ASSERT_EQ(result.found.outcome, Outcome::Solved) << c.deal;
    const auto moves = solver::Replay::Build(start, c.freeCells, result.found.steps);
    ASSERT_TRUE(moves.has_value()) << c.deal;
    EXPECT_TRUE(solver::Replay::Verify(start, c.freeCells, *moves)) << c.deal;
  }
}

// Running dry is never a proof, but with every move it must reach exactly the positions the exact
// search does: a hash that missed a changed column would merge or split positions and change the count.
TEST(QuickSearchTest, RunningDryReachesThePositionsOfTheExactSearchAndClaimsNoProof) {
  struct Case {
    int deal;
    int freeCells;
  };
  const Case cases[] = {{169, 3}, {575, 3}, {11982, 4}};
  solver::QuickSearch quick(solver::MoveSet::All);
  solver::Search exact;
  for (const auto& c : cases) {
    const auto start = Position::FromDealNumber(c.deal);
    const auto proof = exact.Run(start, c.freeCells, 10'000'000, solver::Heuristic());
    ASSERT_EQ(proof.outcome, Outcome::Unsolvable) << c.deal;
    const auto result = quick.Run(start, c.freeCells, 10'000'000, solver::Heuristic());
    EXPECT_TRUE(result.exhausted) << c.deal;
    EXPECT_EQ(result.found.outcome, Outcome::GaveUp) << c.deal;
    EXPECT_EQ(result.found.states, proof.states) << c.deal;
  }
}

// Over the likely moves the search never moves again, but home, the card the step before took:
// such a move nearly always leads back to a position seen before. With every move it may.
TEST(QuickSearchTest, LikelyLinesNeverMoveTheSameCardTwiceInARow) {
  const auto movesACardTwice = [](const std::vector<solver::Step>& steps) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
      if (steps[i].card == steps[i - 1].card && steps[i].target != solver::Step::kToHome) return true;
    }
    return false;
  };
  solver::QuickSearch likely;
  solver::QuickSearch all(solver::MoveSet::All);
  bool allDid = false;
  for (int deal = 1; deal <= 40; ++deal) {
    const auto start = Position::FromDealNumber(deal);
    const auto found = likely.Run(start, 4, 200'000, solver::Heuristic());
    ASSERT_EQ(found.found.outcome, Outcome::Solved) << deal;
    EXPECT_FALSE(movesACardTwice(found.found.steps)) << deal;
    allDid |= movesACardTwice(all.Run(start, 4, 200'000, solver::Heuristic()).found.steps);
  }
  EXPECT_TRUE(allDid) << "no deal whose line over every move moves a card twice in a row";
}

TEST(QuickSearchTest, StopsAtTheWorkLimit) {
  solver::QuickSearch search;
  const auto result = search.Run(Position::FromDealNumber(11982), 4, 100, solver::Heuristic());
  EXPECT_FALSE(result.exhausted);
  EXPECT_EQ(result.found.outcome, Outcome::GaveUp);
  EXPECT_EQ(result.found.states, 100u);
}

// Deal 11982 has no solution, so the search stalls: patience must stop it well before it runs dry,
// counted from the last time the best score fell rather than from the start, and never as a proof.
TEST(QuickSearchTest, PatienceGivesUpOnAStalledSearch) {
  const auto start = Position::FromDealNumber(11982);
  solver::QuickSearch search;
  const auto dry = search.Run(start, 4, 1'000'000, solver::Heuristic());
  ASSERT_TRUE(dry.exhausted);
  std::size_t previous = 0;
  for (const std::size_t patience : {50u, 200u, 1000u}) {
    const auto result = search.Run(start, 4, 1'000'000, solver::Heuristic(), patience);
    EXPECT_FALSE(result.exhausted) << patience;
    EXPECT_EQ(result.found.outcome, Outcome::GaveUp) << patience;
    EXPECT_GT(result.found.states, patience + 1) << patience;
    EXPECT_LT(result.found.states, dry.found.states) << patience;
    EXPECT_GT(result.found.states, previous) << patience;
    previous = result.found.states;
  }
}

// A search that keeps making progress finds the same line with patience as without.
TEST(QuickSearchTest, PatienceThatDoesNotRunOutChangesNothing) {
  solver::QuickSearch search;
  for (const int deal : {1, 617, 11981}) {
    const auto start = Position::FromDealNumber(deal);
    const auto plain = search.Run(start, 4, 200'000, solver::Heuristic());
    ASSERT_EQ(plain.found.outcome, Outcome::Solved) << deal;
    const auto patient = search.Run(start, 4, 200'000, solver::Heuristic(), plain.found.states);
    ASSERT_EQ(patient.found.outcome, Outcome::Solved) << deal;
    EXPECT_EQ(patient.found.states, plain.found.states) << deal;
    EXPECT_EQ(patient.found.steps, plain.found.steps) << deal;
  }
}

}  // namespace
