#pragma once

#include <chrono>
#include <cstddef>

#include "solver/Position.h"
#include "solver/Solver.h"

namespace control {

// Decides within a frame whether the table a move would leave is lost: a search of the table
// after the move, on the main thread, bounded in positions so that it answers in a frame's budget
// (measured by the solver benchmark, BM_LosingMoveWarning). Only a search that ran out of
// positions to try says "lost"; a win found, or the bound reached, lets the move go unwarned.
class LosingMoveWarning {
 public:
  static constexpr std::chrono::microseconds kBudget{8000};
  static constexpr std::size_t kStates = 12'000;

  // The table after the move is proved lost, within the budget.
  bool Loses(const solver::Position& after, int freeCells);
  // Tests on a busy machine give it more time, so that the answer does not hang on its speed.
  void SetBudget(std::chrono::microseconds budget) { budget_ = budget; }

 private:
  solver::Solver solver_;
  std::chrono::microseconds budget_ = kBudget;
};

}  // namespace control
