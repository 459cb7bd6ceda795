#pragma once

#include <array>

#include "solver/Heuristic.h"
#include "solver/Position.h"
#include "solver/StateStore.h"

namespace solver {

// A legal move of a position, with the same move told by cards so that it survives the column
// order of canonical positions.
struct Candidate {
  Move move;
  Step step;
};

// The moves of one position, kept in place: the search makes one per position it expands.
class MoveList {
 public:
  // At most: a top card of each of 8 columns to a free cell; onto each of 8 column tops, the two
  // cards that fit (each lies in one place); up to 13 cards of the top run of each of 8 columns
  // into an empty column, and the 4 cells' cards; each suit's next card home.
  static constexpr int kCapacity = 8 + 8 * 2 + 8 * 13 + 4 + 4;

  void Clear() { size_ = 0; }
  void Add(Move move, Step step) { items_[size_++] = {move, step}; }
  int Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  const Candidate& operator[](int i) const { return items_[i]; }
  const Candidate* begin() const { return items_.data(); }
  const Candidate* end() const { return items_.data() + size_; }

 private:
  std::array<Candidate, kCapacity> items_;
  int size_ = 0;
};

enum class MoveSet {
  All,
  // All but moves that seldom lead anywhere: a search that needs no proof tries far fewer
  // positions with it, and one that runs dry with it proves nothing. (The hashed search also
  // leaves out moving again the card its last move took.)
  Likely,
};

// Every legal move: single cards and whole or partial runs within the capacity. Empty columns
// and free cells are interchangeable, so only the first empty one is offered as a target; a
// whole column is never moved to an empty one (the same position).
class MoveGenerator {
 public:
  // columns, when given, are the position's column counts: their top runs need no counting.
  static void Generate(const Position& p, int freeCells, MoveList& out, MoveSet set = MoveSet::All,
                       const Heuristic::ColumnCounts* columns = nullptr);
};

}  // namespace solver
