/*
 * Builds positions from deals and judges moves by the rules. IsLegal first finds the lowest moving
 * card at the source, then tests it against the target; TryApply changes the position only once
 * that test has passed. Capacity turns empty cells and columns into the length of run that may
 * move at once.
 */
#include "solver/Position.h"

#include "engine/FreeCellDeals.h"

namespace solver {

Position Position::FromDeal(const std::vector<SolitaireEngine::Card>& deal) {
  Position p;
  for (std::size_t k = 0; k < deal.size(); ++k) {
    // With 52 cards, columns 0 to 3 get seven each and columns 4 to 7 get six.
    const int column = static_cast<int>(k % kColumns);
    p.columns[column][p.heights[column]++] = static_cast<CardCode>(deal[k].id);
  }
  return p;
}

Position Position::FromDealNumber(int dealNumber) {
  return FromDeal(SolitaireEngine::FreeCellDeals::GetDeal(dealNumber));
}

int Position::EmptyCells(int freeCells) const {
  int n = 0;
  for (int i = 0; i < freeCells; ++i) n += cells[i] == 0;
  return n;
}

int Position::EmptyColumns() const {
  int n = 0;
  for (auto h : heights) n += h == 0;
  return n;
}

int Position::RunLength(int column) const {
  const int h = heights[column];
  if (h == 0) return 0;
  int n = 1;
  while (n < h && Stacks(columns[column][h - n], columns[column][h - n - 1])) ++n;
  return n;
}

int Position::Capacity(int emptyCells, int emptyColumns, bool toEmptyColumn) {
  // Two empty cells and one empty column allow (2 + 1) << 1 = 6 cards, or 3 when that column is
  // the target. toEmptyColumn needs at least one empty column, or the shift count turns negative.
  const int columnsUsable = emptyColumns - (toEmptyColumn ? 1 : 0);
  return (emptyCells + 1) << columnsUsable;
}

bool Position::IsLegal(const Move& move, int freeCells) const {
  const int count = move.count;
  if (count < 1) return false;
  // The moving cards: the top count cards of a column, or the card of a free cell.
  CardCode bottom = 0;
  switch (move.from.kind) {
    case PlaceKind::Column: {
      if (move.from.index >= kColumns) return false;
      const int h = heights[move.from.index];
      if (count > h || count > RunLength(move.from.index)) return false;
      // The run is already in sequence, so its lowest card alone decides whether it fits the
      // target.
      bottom = columns[move.from.index][h - count];
      break;
    }
    case PlaceKind::FreeCell:
      if (move.from.index >= freeCells || count != 1) return false;
      bottom = cells[move.from.index];
      if (bottom == 0) return false;
      break;
    case PlaceKind::Foundation:
      return false;
  }
  switch (move.to.kind) {
    case PlaceKind::Foundation:
      return count == 1 && CanGoHome(bottom);
    case PlaceKind::FreeCell:
      return count == 1 && move.to.index < freeCells && cells[move.to.index] == 0;
    case PlaceKind::Column: {
      if (move.to.index >= kColumns || move.to == move.from) return false;
      const CardCode top = Top(move.to.index);
      if (top != 0 && !Stacks(bottom, top)) return false;
      if (count == 1) return true;
      // An empty target is itself counted by EmptyColumns, so the shift count in Capacity stays at
      // 0 or more.
      return count <= Capacity(EmptyCells(freeCells), EmptyColumns(), top == 0);
    }
  }
  return false;
}

bool Position::TryApply(const Move& move, int freeCells) {
  if (!IsLegal(move, freeCells)) return false;
  Apply(move);
  return true;
}

}  // namespace solver
