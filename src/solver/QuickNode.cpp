#include "solver/QuickNode.h"

#include <bit>

#include "solver/AutoPlay.h"

namespace solver {
namespace {

// A column's hash is a sum over its cards of a random number per (height, card), so cards
// taken off or put on change it by their own terms alone. Columns are mixed before they are
// summed (which makes their order not matter, as in the canonical key), free cells likewise.
struct ZobristTable {
  std::uint64_t at[Position::kMaxHeight][kDeckSize + 1]{};
  std::uint64_t cell[kDeckSize + 1]{};  // 0 for an empty cell
  constexpr ZobristTable() {
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    for (auto& row : at) {
      for (auto& term : row) {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        term = z ^ (z >> 31);
      }
    }
    for (int card = 1; card <= kDeckSize; ++card) cell[card] = at[0][card] ^ 0xD6E8FEB86659FD93ull;
  }
};
constexpr ZobristTable kZobrist{};

// A column's terms summed are linear in its cards; what the columns add up to must not be, or
// two columns could trade cards at equal heights unseen. One xor-shift-multiply round does;
// an empty column adds nothing.
std::uint64_t MixedColumn(std::uint64_t h) {
  h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

}  // namespace

QuickNode QuickNode::Root(const Position& position, const Heuristic& heuristic) {
  QuickNode node;
  node.position_ = position;
  node.placeOf_.fill(Heuristic::kNotInColumn);
  for (int c = 0; c < Position::kColumns; ++c) {
    std::uint64_t h = 0;
    for (int i = 0; i < position.heights[c]; ++i) {
      const int card = position.columns[c][i];
      h += kZobrist.at[i][card];
      node.placeOf_[card] = Heuristic::PlaceOf(c, i);
    }
    node.columns_[c] = h;
    node.columnSum_ += MixedColumn(h);
    node.counts_[c] = Heuristic::CountColumn(position, c);
    node.totals_.score += heuristic.ColumnShare(node.counts_[c], position.heights[c]);
    node.totals_.blocking += node.counts_[c].blocking;
  }
  return node;
}

void QuickNode::DeriveFrom(const QuickNode& parent, const Move& move, int freeCells) {
  position_ = parent.position_;
  position_.Apply(move);
  // As AutoPlay::AfterMove, but asked of the parent: the child's cards are still being written.
  const int played = AutoPlay::MayStartChain(parent.position_, move) ? AutoPlay::Run(position_, freeCells) : 0;
  columns_ = parent.columns_;
  columnSum_ = parent.columnSum_;
  placeOf_ = parent.placeOf_;
  // Without foundation moves after it, a move changes only its own columns; else the heights
  // tell. Reads go to the parent, whose memory is not being written.
  changed_ = 0;
  if (played == 0) {
    if (move.from.kind == PlaceKind::Column) changed_ |= 1u << move.from.index;
    if (move.to.kind == PlaceKind::Column) changed_ |= 1u << move.to.index;
  } else {
    for (int c = 0; c < Position::kColumns; ++c) changed_ |= (position_.heights[c] != parent.position_.heights[c]) << c;
  }
  // A column only loses cards from its top or gains them there (a move never takes and puts on
  // one column, and the foundation moves after it only take), so below the lower of the two
  // heights it is the parent's column. Cards taken are marked before cards put, as a card may
  // leave one column for another.
  const auto& before = parent.position_.heights;
  const auto& after = position_.heights;
  unsigned grown = 0;
  for (unsigned left = changed_; left != 0; left &= left - 1) {
    const int c = std::countr_zero(left);
    if (after[c] > before[c]) {
      grown |= 1u << c;
      continue;
    }
    std::uint64_t h = parent.columns_[c];
    for (int i = after[c]; i < before[c]; ++i) {
      const int card = parent.position_.columns[c][i];
      h -= kZobrist.at[i][card];
      placeOf_[card] = Heuristic::kNotInColumn;
    }
    columnSum_ += MixedColumn(h) - MixedColumn(parent.columns_[c]);
    columns_[c] = h;
  }
  for (; grown != 0; grown &= grown - 1) {
    const int c = std::countr_zero(grown);
    std::uint64_t h = parent.columns_[c];
    for (int i = before[c]; i < after[c]; ++i) {
      const int card = position_.columns[c][i];
      h += kZobrist.at[i][card];
      placeOf_[card] = Heuristic::PlaceOf(c, i);
    }
    columnSum_ += MixedColumn(h) - MixedColumn(parent.columns_[c]);
    columns_[c] = h;
  }
}

void QuickNode::RecountFrom(const QuickNode& parent, const Heuristic& heuristic) {
  counts_ = parent.counts_;
  totals_ = parent.totals_;
  for (unsigned left = changed_; left != 0; left &= left - 1) {
    const int c = std::countr_zero(left);
    const auto& was = parent.counts_[c];
    const auto now = Heuristic::CountColumn(position_, c);
    totals_.score += heuristic.ColumnShare(now, position_.heights[c]) - heuristic.ColumnShare(was, parent.position_.heights[c]);
    totals_.blocking += now.blocking - was.blocking;
    counts_[c] = now;
  }
}

// The foundations follow from the cards left, so they need no term. The sum of random terms
// needs no mixing of its own to spread over the seen table. Never 0, which the table keeps
// for an empty slot.
std::uint64_t QuickNode::Hash(int freeCells) const {
  std::uint64_t h = columnSum_;
  for (int i = 0; i < freeCells; ++i) h += kZobrist.cell[position_.cells[i]];
  return h == 0 ? 1 : h;
}

}  // namespace solver
