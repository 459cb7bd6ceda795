#include "solver/AutoPlay.h"

namespace solver {

bool AutoPlay::IsSafe(const Position& p, int card) {
  if (!p.CanGoHome(card)) return false;
  const int rank = RankOf(card);
  if (rank <= 2) return true;
  const int first = IsRed(card) ? 2 : 0;
  return p.home[first] >= rank - 1 && p.home[first + 1] >= rank - 1;
}

void AutoPlay::AfterMove(Position& p, int freeCells, const Move& move, std::vector<Move>* played) {
  const bool grew = move.to.kind == PlaceKind::Foundation;
  const bool bared = move.from.kind == PlaceKind::Column && p.heights[move.from.index] != 0 &&
                     IsSafe(p, p.Top(move.from.index));
  if (grew || bared) Run(p, freeCells, played);
}

void AutoPlay::Run(Position& p, int freeCells, std::vector<Move>* played) {
  bool moved = true;
  while (moved) {
    moved = false;
    for (int i = 0; i < freeCells; ++i) {
      const int card = p.cells[i];
      if (card != 0 && IsSafe(p, card)) {
        p.cells[i] = 0;
        ++p.home[SuitOf(card)];
        if (played) played->push_back({Place::Cell(i), Place::Home(), 1});
        moved = true;
      }
    }
    for (int c = 0; c < Position::kColumns; ++c) {
      while (p.heights[c] != 0 && IsSafe(p, p.Top(c))) {
        ++p.home[SuitOf(p.Top(c))];
        --p.heights[c];
        if (played) played->push_back({Place::Column(c), Place::Home(), 1});
        moved = true;
      }
    }
  }
}

}  // namespace solver
