#include "solver/MoveGenerator.h"

#include <algorithm>

namespace solver {
namespace {

std::uint8_t Code(int card) { return static_cast<std::uint8_t>(card); }

}  // namespace

void MoveGenerator::Generate(const Position& p, int freeCells, std::vector<Candidate>& out) {
  out.clear();
  int firstEmptyCell = -1;
  int emptyCells = 0;
  for (int i = 0; i < freeCells; ++i) {
    if (p.cells[i] == 0) {
      if (firstEmptyCell < 0) firstEmptyCell = i;
      ++emptyCells;
    }
  }
  int firstEmptyColumn = -1;
  int emptyColumns = 0;
  for (int c = 0; c < Position::kColumns; ++c) {
    if (p.heights[c] == 0) {
      if (firstEmptyColumn < 0) firstEmptyColumn = c;
      ++emptyColumns;
    }
  }
  const int capacity = Position::Capacity(emptyCells, emptyColumns, false);
  const int capacityToEmpty = emptyColumns ? Position::Capacity(emptyCells, emptyColumns, true) : 0;

  // Column to free cell.
  if (firstEmptyCell >= 0) {
    for (int s = 0; s < Position::kColumns; ++s) {
      if (p.heights[s] == 0) continue;
      out.push_back({{Place::Column(s), Place::Cell(firstEmptyCell), 1}, {p.Top(s), Step::kToCell}});
    }
  }

  // Column to column: onto a card the run's matching card fits, or part of the run to an empty column.
  for (int s = 0; s < Position::kColumns; ++s) {
    const int height = p.heights[s];
    if (height == 0) continue;
    const int run = p.RunLength(s);
    const int topRank = RankOf(p.Top(s));
    for (int d = 0; d < Position::kColumns; ++d) {
      if (d == s || p.heights[d] == 0) continue;
      const int target = p.Top(d);
      const int count = RankOf(target) - 1 - topRank + 1;
      if (count < 1 || count > run || count > capacity) continue;
      const int card = p.columns[s][height - count];
      if (!Stacks(card, target)) continue;
      out.push_back({{Place::Column(s), Place::Column(d), Code(count)}, {Code(card), Code(target)}});
    }
    if (firstEmptyColumn >= 0) {
      const int most = std::min(run, capacityToEmpty);
      for (int count = 1; count <= most; ++count) {
        if (count == height) break;
        const int card = p.columns[s][height - count];
        out.push_back({{Place::Column(s), Place::Column(firstEmptyColumn), Code(count)}, {Code(card), Step::kToEmptyColumn}});
      }
    }
  }

  // Free cell to column.
  for (int i = 0; i < freeCells; ++i) {
    const int card = p.cells[i];
    if (card == 0) continue;
    for (int d = 0; d < Position::kColumns; ++d) {
      const int target = p.Top(d);
      if (target != 0 && Stacks(card, target)) {
        out.push_back({{Place::Cell(i), Place::Column(d), 1}, {Code(card), Code(target)}});
      }
    }
    if (firstEmptyColumn >= 0) {
      out.push_back({{Place::Cell(i), Place::Column(firstEmptyColumn), 1}, {Code(card), Step::kToEmptyColumn}});
    }
  }

  // To the foundations (the safe ones were played already).
  for (int i = 0; i < freeCells; ++i) {
    const int card = p.cells[i];
    if (card != 0 && p.CanGoHome(card)) out.push_back({{Place::Cell(i), Place::Home(), 1}, {Code(card), Step::kToHome}});
  }
  for (int s = 0; s < Position::kColumns; ++s) {
    const int card = p.Top(s);
    if (card != 0 && p.CanGoHome(card)) out.push_back({{Place::Column(s), Place::Home(), 1}, {Code(card), Step::kToHome}});
  }
}

}  // namespace solver
