#include "solver/AutoPlay.h"

#include <optional>

namespace solver {

bool AutoPlay::IsSafe(const Position& p, int card) {
  if (!p.CanGoHome(card)) return false;
  const int rank = RankOf(card);
  if (rank <= 2) return true;
  const int first = IsRed(card) ? 2 : 0;
  return p.home[first] >= rank - 1 && p.home[first + 1] >= rank - 1;
}

int AutoPlay::AfterMove(Position& p, int freeCells, const Move& move, std::vector<Move>* played) {
  const bool grew = move.to.kind == PlaceKind::Foundation;
  const bool bared = move.from.kind == PlaceKind::Column && p.heights[move.from.index] != 0 &&
                     IsSafe(p, p.Top(move.from.index));
  return grew || bared ? Run(p, freeCells, played) : 0;
}

int AutoPlay::Run(Position& p, int freeCells, std::vector<Move>* played) {
  // Only each suit's next card can go home, and whether it is safe hangs on the foundations
  // alone: most calls end after four looks.
  int count = 0;
  bool moved = true;
  while (moved) {
    moved = false;
    for (int suit = 0; suit < kSuits; ++suit) {
      if (p.home[suit] == kRanks) continue;
      const int card = MakeCard(suit, p.home[suit] + 1);
      if (!IsSafe(p, card)) continue;
      std::optional<Place> from;
      for (int i = 0; i < freeCells && !from; ++i) {
        if (p.cells[i] == card) from = Place::Cell(i);
      }
      for (int c = 0; c < Position::kColumns && !from; ++c) {
        if (p.heights[c] != 0 && p.Top(c) == card) from = Place::Column(c);
      }
      if (!from) continue;
      const Move move{*from, Place::Home(), 1};
      p.Apply(move);
      if (played) played->push_back(move);
      ++count;
      moved = true;
    }
  }
  return count;
}

}  // namespace solver
