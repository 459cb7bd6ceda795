/*
 * Turns a solver result into a gtest assertion: the moves go as text to TableChecker, and the
 * first problem ends the replay with a message naming the deal.
 */
#pragma once

#include <gtest/gtest.h>

#include "TableChecker.h"
#include "solver/SolveResult.h"

// Replays a solution on the independent checker and expects a win.
inline ::testing::AssertionResult ReplaysToWin(int deal, int freeCells, const solver::SolveResult& result) {
  if (result.outcome != solver::Outcome::Solved) {
    return ::testing::AssertionFailure() << "deal " << deal << " not solved: " << solver::OutcomeName(result.outcome);
  }
  TableChecker table(deal, freeCells);
  for (std::size_t i = 0; i < result.moves.size(); ++i) {
    if (!table.Play(result.moves[i].ToString())) {
      return ::testing::AssertionFailure() << "deal " << deal << " move " << i << ": " << table.Error();
    }
  }
  // Legal moves alone do not make a win, and with an empty move list this is the sole check on the
  // table.
  if (!table.AllHome()) return ::testing::AssertionFailure() << "deal " << deal << " ends with cards out";
  return ::testing::AssertionSuccess();
}
