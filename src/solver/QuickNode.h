#pragma once

#include <array>
#include <cstdint>

#include "solver/Heuristic.h"
#include "solver/Position.h"

namespace solver {

// A position with what the hashed search keeps up to date move by move instead of counting
// again: each column's hash, the columns' hashes summed, the heuristic's column counts and the
// place of every card. A child is made from its parent and a move; only the columns the move
// and the foundation moves after it changed are looked at.
class QuickNode {
 public:
  // Everything counted from scratch, the columns' shares weighted by heuristic; position is
  // taken as it is (no foundation moves played).
  static QuickNode Root(const Position& position, const Heuristic& heuristic);

  // This node becomes parent with move and then the safe foundation moves played; the counts
  // are left as the parent's until RecountFrom, which a search only needs for new positions.
  // A search keeps to one heuristic: the one its root was counted with.
  void DeriveFrom(const QuickNode& parent, const Move& move, int freeCells);
  void RecountFrom(const QuickNode& parent, const Heuristic& heuristic);

  // 64 bits of the canonical form: the same for columns or free cells in another order.
  std::uint64_t Hash(int freeCells) const;
  Heuristic::Evaluation Evaluate(const Heuristic& heuristic, int freeCells) const {
    return heuristic.Evaluate(position_, freeCells, totals_, heuristic.Buried(position_, placeOf_.data()));
  }
  const Position& position() const { return position_; }
  // Valid after Root or RecountFrom.
  const Heuristic::ColumnCounts* counts() const { return counts_.data(); }

 private:
  Position position_;
  std::array<std::uint64_t, Position::kColumns> columns_{};
  std::uint64_t columnSum_ = 0;  // the columns' mixed hashes added up
  std::array<Heuristic::ColumnCounts, Position::kColumns> counts_{};
  Heuristic::ColumnTotals totals_;
  std::array<std::uint8_t, kDeckSize + 1> placeOf_{};  // Heuristic::PlaceOf of every card
  std::uint8_t changed_ = 0;  // a bit for each column the last DeriveFrom changed
};

}  // namespace solver
