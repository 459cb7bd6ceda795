#include "solver/Heuristic.h"

#include <algorithm>
#include <array>

namespace solver {

Heuristic::ColumnCounts Heuristic::CountColumn(const Position& p, int column) {
  ColumnCounts counts;
  const int height = p.heights[column];
  if (height == 0) return counts;
  const auto& cards = p.columns[column];
  int lowest = RankOf(cards[0]);
  for (int i = 1; i < height; ++i) {
    const int card = cards[i];
    const int rank = RankOf(card);
    counts.blocking += rank > lowest;
    lowest = std::min(lowest, rank);
    counts.breaks += !Stacks(card, cards[i - 1]);
  }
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

int Heuristic::Buried(const Position& p, const std::uint8_t* placeOf) {
  int buried = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    if (p.home[suit] == kRanks) continue;
    const int place = placeOf[MakeCard(suit, p.home[suit] + 1)];
    if (place != kNotInColumn) buried += p.heights[place >> 5] - 1 - (place & 31);
  }
  return buried;
}

Heuristic::Evaluation Heuristic::Evaluate(const Position& p, int freeCells, const ColumnCounts* columns,
                                          int buried) const {
  int blocking = 0;
  int breaks = 0;
  int emptyColumns = 0;
  for (int c = 0; c < Position::kColumns; ++c) {
    blocking += columns[c].blocking;
    breaks += columns[c].breaks;
    emptyColumns += p.heights[c] == 0;
  }
  int cellsUsed = 0;
  for (int i = 0; i < freeCells; ++i) cellsUsed += p.cells[i] != 0;
  const int out = kDeckSize - p.CardsHome();
  const Weights& w = weights_;
  Evaluation e;
  e.finished = blocking == 0;
  // The constant keeps the empty-column bonus from going below zero.
  const int score = 64 + w.cardsOut * out + w.blocking * blocking + w.buried * buried + w.cellsUsed * cellsUsed -
                    w.emptyColumns * emptyColumns + w.breaks * breaks;
  e.score = std::clamp(score, 0, kMaxScore);
  return e;
}

}  // namespace solver
