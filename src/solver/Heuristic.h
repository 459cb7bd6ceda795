#pragma once

#include "solver/Position.h"

namespace solver {

// How far a position looks from a win; the search expands the lowest score first. The weights
// make different searches: one that drowns in a deal is often quick with another.
struct HeuristicWeights {
  int cardsOut = 1;   // cards not yet home
  int blocking = 3;   // cards lying on a lower card of their column
  int buried = 1;     // cards above a card that could go home
  int cellsUsed = 1;  // occupied free cells
  int emptyColumns = 0;
  int breaks = 0;  // places in a column where the cards are not in sequence
};

class Heuristic {
 public:
  using Weights = HeuristicWeights;
  static constexpr int kMaxScore = 1023;

  struct Evaluation {
    int score = 0;
    // No card lies on a lower one, so the rest is foundation moves only.
    bool finished = false;
  };

  explicit Heuristic(Weights weights = {}) : weights_(weights) {}
  Evaluation Evaluate(const Position& p, int freeCells) const;

 private:
  Weights weights_;
};

}  // namespace solver
