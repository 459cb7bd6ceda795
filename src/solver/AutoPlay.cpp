/*
 * Sends home the cards that nothing in the columns can still need. IsSafe judges one card from the
 * foundations, and Run repeats passes over the free cells and column tops until a pass plays
 * nothing. AfterMove looks at the position a move has left, MayStartChain at the one it is about
 * to change.
 */
#include "solver/AutoPlay.h"

#include <cstdint>

namespace solver {

bool AutoPlay::IsSafe(const Position& p, int card) {
  if (!p.CanGoHome(card)) return false;
  const int rank = RankOf(card);
  if (rank <= 2) return true;
  // Suits 0 and 1 are red, 2 and 3 black, so a red 5 needs foundations 2 and 3 both at 4 or more.
  const int first = IsRed(card) ? 2 : 0;
  return p.home[first] >= rank - 1 && p.home[first + 1] >= rank - 1;
}

int AutoPlay::AfterMove(Position& p, int freeCells, const Move& move, std::vector<Move>* played) {
  const bool grew = move.to.kind == PlaceKind::Foundation;
  const bool bared = move.from.kind == PlaceKind::Column && p.heights[move.from.index] != 0 &&
                     IsSafe(p, p.Top(move.from.index));
  return grew || bared ? Run(p, freeCells, played) : 0;
}

bool AutoPlay::MayStartChain(const Position& before, const Move& move) {
  if (move.to.kind == PlaceKind::Foundation) return true;
  if (move.from.kind != PlaceKind::Column) return false;
  // The move is not yet applied: taking 2 cards from a column of 6 bares index 3.
  const int remaining = before.heights[move.from.index] - move.count;
  return remaining > 0 && IsSafe(before, before.columns[move.from.index][remaining - 1]);
}

int AutoPlay::Run(Position& p, int freeCells, std::vector<Move>* played) {
  // Only each suit's next card can go home, and whether it is safe hangs on the foundations
  // alone: most calls end after four looks, and a pass looks for the safe ones at once.
  int count = 0;
  for (;;) {
    std::uint64_t safe = 0;
    for (int suit = 0; suit < kSuits; ++suit) {
      if (p.home[suit] == kRanks) continue;
      const int card = MakeCard(suit, p.home[suit] + 1);
      if (IsSafe(p, card)) safe |= std::uint64_t{1} << card;
    }
    if (safe == 0) return count;
    const int before = count;
    // The safe set stays valid through the pass, since playing a card only raises a foundation.
    const auto play = [&](const Move& move) {
      p.Apply(move);
      if (played) played->push_back(move);
      ++count;
    };
    for (int i = 0; i < freeCells; ++i) {
      if (p.cells[i] != 0 && (safe >> p.cells[i] & 1)) play({Place::Cell(i), Place::Home(), 1});
    }
    for (int c = 0; c < Position::kColumns; ++c) {
      if (p.heights[c] != 0 && (safe >> p.Top(c) & 1)) play({Place::Column(c), Place::Home(), 1});
    }
    // Safe cards may all lie under others; without this exit the loop would never end.
    if (count == before) return count;
  }
}

}  // namespace solver
