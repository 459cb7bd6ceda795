/*
 * Scores a position by adding weighted counts, lower meaning nearer to a win. CountColumn gathers
 * what depends on one column alone, Buried what depends on where the foundations' coming cards
 * lie. The Evaluate overloads form a chain: the first counts from the position, the second sums
 * the columns, the last adds cells and foundations. A caller that already holds counts can enter
 * further down, provided they match p.
 */
#include "solver/Heuristic.h"

#include <algorithm>
#include <array>

namespace solver {

// From the bottom up, black king, red queen, black 5, red 4, black 9 gives blocking 1 (the 9),
// breaks 2 (at the 5 and the 9), topRun 1, aboveLowest 1 and unsorted 3.
Heuristic::ColumnCounts Heuristic::CountColumn(const Position& p, int column) {
  ColumnCounts counts;
  const int height = p.heights[column];
  if (height == 0) return counts;
  const auto& cards = p.columns[column];
  int lowest = RankOf(cards[0]);
  int lowestAt = 0;
  // A run from a king at the bottom never has to move again.
  int sorted = RankOf(cards[0]) == kRanks ? 1 : 0;
  int lastBreak = 0;
  for (int i = 1; i < height; ++i) {
    const int card = cards[i];
    const int rank = RankOf(card);
    counts.blocking += rank > lowest;
    if (rank < lowest) {
      lowest = rank;
      lowestAt = i;
    }
    const bool stacks = Stacks(card, cards[i - 1]);
    counts.breaks += !stacks;
    if (!stacks) lastBreak = i;
    // sorted grows only while it equals i, so it stops at the first break and stays 0 when the
    // bottom card is no king.
    if (sorted == i && stacks) ++sorted;
  }
  counts.topRun = static_cast<std::uint8_t>(height - lastBreak);
  counts.aboveLowest = static_cast<std::uint8_t>(height - 1 - lowestAt);
  counts.unsorted = static_cast<std::uint8_t>(height - sorted);
  return counts;
}

Heuristic::Evaluation Heuristic::Evaluate(const Position& p, int freeCells) const {
  std::array<ColumnCounts, Position::kColumns> columns;
  std::array<std::uint8_t, kDeckSize + 1> placeOf;
  placeOf.fill(kNotInColumn);
  for (int c = 0; c < Position::kColumns; ++c) {
    columns[c] = CountColumn(p, c);
    for (int i = 0; i < p.heights[c]; ++i) placeOf[p.columns[c][i]] = PlaceOf(c, i);
  }
  return Evaluate(p, freeCells, columns.data(), Buried(p, placeOf.data()));
}

Heuristic::BuriedCounts Heuristic::Buried(const Position& p, const std::uint8_t* placeOf) const {
  const auto above = [&](int card) {
    const int place = placeOf[card];
    // Place 100 unpacks to column 3, index 4; with a height of 7, two cards lie above it.
    return place == kNotInColumn ? 0 : p.heights[place >> 5] - 1 - (place & 31);
  };
  BuriedCounts buried;
  for (int suit = 0; suit < kSuits; ++suit) {
    const int home = p.home[suit];
    if (weights_.buried != 0 && home < kRanks) buried.next += above(MakeCard(suit, home + 1));
    // Without the rank limit, suit 0 at 12 would ask for code 14, which is the ace of suit 1.
    if (weights_.buriedNext != 0 && home + 1 < kRanks) buried.afterNext += above(MakeCard(suit, home + 2));
  }
  return buried;
}

Heuristic::Evaluation Heuristic::Evaluate(const Position& p, int freeCells, const ColumnCounts* columns,
                                          BuriedCounts buried) const {
  ColumnTotals totals;
  for (int c = 0; c < Position::kColumns; ++c) {
    totals.score += ColumnShare(columns[c], p.heights[c]);
    totals.blocking += columns[c].blocking;
  }
  return Evaluate(p, freeCells, totals, buried);
}

Heuristic::Evaluation Heuristic::Evaluate(const Position& p, int freeCells, ColumnTotals columns,
                                          BuriedCounts buried) const {
  int cellsUsed = 0;
  for (int i = 0; i < freeCells; ++i) cellsUsed += p.cells[i] != 0;
  const int out = kDeckSize - p.CardsHome();
  const auto [low, high] = std::minmax({p.home[0], p.home[1], p.home[2], p.home[3]});
  const Weights& w = weights_;
  Evaluation e;
  e.finished = columns.blocking == 0;
  // The constant keeps the empty-column bonus from going below zero.
  const int score = 64 + columns.score + w.cardsOut * out + w.buried * buried.next + w.cellsUsed * cellsUsed +
                    w.spread * (high - low) + w.buriedNext * buried.afterNext;
  // The clamp keeps the score within 0 to kMaxScore whatever the weights are.
  e.score = std::clamp(score, 0, kMaxScore);
  return e;
}

}  // namespace solver
