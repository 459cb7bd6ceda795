#pragma once

#include <cstdint>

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
  int aboveLowest = 0;  // cards above the lowest card of their column
  int unsorted = 0;     // cards not in a run that starts from a king at a column's bottom
  int spread = 0;       // how far the highest foundation is ahead of the lowest
  int buriedNext = 0;   // cards above the card each suit needs after the next one
  // Moves from the start, for searches that know them (the hashed one): a little of it keeps
  // lines short and a drowning search from wandering deeper.
  int depth = 1;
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

  // What a column adds to the score on its own, whatever the foundations hold: a search that
  // keeps these for unchanged columns need not count them again.
  struct ColumnCounts {
    std::uint8_t blocking = 0;
    std::uint8_t breaks = 0;
    std::uint8_t aboveLowest = 0;
    std::uint8_t unsorted = 0;
    // Not scored: the cards in sequence at the top, which the move generator needs too.
    std::uint8_t topRun = 0;
  };
  // Where a card lies in the columns, packed in a byte: column * 32 + height in it.
  static constexpr std::uint8_t kNotInColumn = 0xFF;
  static constexpr std::uint8_t PlaceOf(int column, int index) { return static_cast<std::uint8_t>(column << 5 | index); }

  explicit Heuristic(Weights weights = {}) : weights_(weights) {}
  Evaluation Evaluate(const Position& p, int freeCells) const;
  // Cards lying above the card each suit needs next, and above the one it needs after that.
  struct BuriedCounts {
    int next = 0;
    int afterNext = 0;
  };

  // The columns' shares of the score added up, and of the blocking cards.
  struct ColumnTotals {
    int score = 0;
    int blocking = 0;
  };

  // Evaluate, with the columns' counts given (one per column, from CountColumn on p) and the
  // buried counts (from Buried).
  Evaluation Evaluate(const Position& p, int freeCells, const ColumnCounts* columns, BuriedCounts buried) const;
  // The same, with the columns' counts already added up (ColumnShare for each).
  Evaluation Evaluate(const Position& p, int freeCells, ColumnTotals columns, BuriedCounts buried) const;
  // What one column adds to the score: its counts weighted, or the bonus of an empty column.
  int ColumnShare(const ColumnCounts& counts, int height) const {
    const Weights& w = weights_;
    if (height == 0) return -w.emptyColumns;
    return w.blocking * counts.blocking + w.breaks * counts.breaks + w.aboveLowest * counts.aboveLowest +
           w.unsorted * counts.unsorted;
  }
  static ColumnCounts CountColumn(const Position& p, int column);
  // The buried counts, given every card's PlaceOf (kNotInColumn for those in a free cell or
  // home), so only the at most eight such cards are looked at; a count these weights ignore
  // is left at 0.
  BuriedCounts Buried(const Position& p, const std::uint8_t* placeOf) const;
  // The queue's key for a position evaluated so, depth moves from the start.
  int Rank(Evaluation evaluation, int depth) const {
    const int rank = evaluation.score + weights_.depth * depth;
    return rank < kMaxScore ? rank : kMaxScore;
  }

 private:
  Weights weights_;
};

}  // namespace solver
