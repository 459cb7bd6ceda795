#include "solver/Heuristic.h"

#include <algorithm>
#include <cstdint>

namespace solver {

Heuristic::Evaluation Heuristic::Evaluate(const Position& p, int freeCells) const {
  int blocking = 0;
  int buried = 0;
  int breaks = 0;
  int emptyColumns = 0;
  for (int c = 0; c < Position::kColumns; ++c) {
    const auto& cards = p.columns[c];
    const int height = p.heights[c];
    if (height == 0) {
      ++emptyColumns;
      continue;
    }
    int lowest = RankOf(cards[0]);
    if (p.CanGoHome(cards[0])) buried += height - 1;
    for (int i = 1; i < height; ++i) {
      const int card = cards[i];
      const int rank = RankOf(card);
      if (rank > lowest) ++blocking;
      lowest = std::min(lowest, rank);
      if (p.CanGoHome(card)) buried += height - 1 - i;
      if (!Stacks(card, cards[i - 1])) ++breaks;
    }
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

Heuristic::Evaluation Heuristic::Evaluate(const Position& p, int freeCells, const ColumnCounts* columns) const {
  // The next card each suit needs, as bits by code: one test per card.
  std::uint64_t needed = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    if (p.home[suit] < kRanks) needed |= std::uint64_t{1} << MakeCard(suit, p.home[suit] + 1);
  }
  int blocking = 0;
  int buried = 0;
  int breaks = 0;
  int emptyColumns = 0;
  for (int c = 0; c < Position::kColumns; ++c) {
    const int height = p.heights[c];
    if (height == 0) {
      ++emptyColumns;
      continue;
    }
    blocking += columns[c].blocking;
    breaks += columns[c].breaks;
    const auto& cards = p.columns[c];
    for (int i = 0; i < height - 1; ++i) {
      if ((needed >> cards[i]) & 1) buried += height - 1 - i;
    }
  }
  int cellsUsed = 0;
  for (int i = 0; i < freeCells; ++i) cellsUsed += p.cells[i] != 0;
  const int out = kDeckSize - p.CardsHome();
  const Weights& w = weights_;
  Evaluation e;
  e.finished = blocking == 0;
  const int score = 64 + w.cardsOut * out + w.blocking * blocking + w.buried * buried + w.cellsUsed * cellsUsed -
                    w.emptyColumns * emptyColumns + w.breaks * breaks;
  e.score = std::clamp(score, 0, kMaxScore);
  return e;
}

}  // namespace solver
