#include "solver/MoveGenerator.h"

#include <algorithm>
#include <array>

namespace solver {
namespace {

std::uint8_t Code(int card) { return static_cast<std::uint8_t>(card); }

// The two cards that may be put on each card (one rank lower, of the other colour), and the
// two each card may be put on.
struct NeighbourTables {
  std::uint8_t lower[kDeckSize + 1][2]{};
  std::uint64_t higher[kDeckSize + 1]{};  // as bits by code
  constexpr NeighbourTables() {
    for (int card = 1; card <= kDeckSize; ++card) {
      const int first = IsRed(card) ? 2 : 0;  // the other colour's suits
      if (RankOf(card) > 1) {
        lower[card][0] = static_cast<std::uint8_t>(MakeCard(first, RankOf(card) - 1));
        lower[card][1] = static_cast<std::uint8_t>(MakeCard(first + 1, RankOf(card) - 1));
      }
      if (RankOf(card) < kRanks) {
        higher[card] = std::uint64_t{1} << MakeCard(first, RankOf(card) + 1) | std::uint64_t{1} << MakeCard(first + 1, RankOf(card) + 1);
      }
    }
  }
};
constexpr NeighbourTables kNeighbours{};

constexpr std::uint8_t kNowhere = 0xFF;

}  // namespace

void MoveGenerator::Generate(const Position& p, int freeCells, MoveList& out, MoveSet set) {
  out.Clear();
  // Where each card that could move lies: the column whose top run holds it and how many cards
  // move with it, or the free cell that holds it.
  std::array<std::uint8_t, kDeckSize + 1> runColumn;
  std::array<std::uint8_t, kDeckSize + 1> runCount;
  std::array<std::uint8_t, kDeckSize + 1> cellOf;
  runColumn.fill(kNowhere);
  cellOf.fill(kNowhere);

  int firstEmptyCell = -1;
  int emptyCells = 0;
  for (int i = 0; i < freeCells; ++i) {
    if (p.cells[i] == 0) {
      if (firstEmptyCell < 0) firstEmptyCell = i;
      ++emptyCells;
    } else {
      cellOf[p.cells[i]] = static_cast<std::uint8_t>(i);
    }
  }
  int firstEmptyColumn = -1;
  int emptyColumns = 0;
  std::uint8_t runs[Position::kColumns];
  std::uint64_t tops = 0;
  for (int c = 0; c < Position::kColumns; ++c) {
    const int height = p.heights[c];
    runs[c] = 0;
    if (height == 0) {
      if (firstEmptyColumn < 0) firstEmptyColumn = c;
      ++emptyColumns;
      continue;
    }
    const auto& cards = p.columns[c];
    int n = 1;
    runColumn[cards[height - 1]] = static_cast<std::uint8_t>(c);
    runCount[cards[height - 1]] = 1;
    tops |= std::uint64_t{1} << cards[height - 1];
    while (n < height && Stacks(cards[height - n], cards[height - n - 1])) {
      ++n;
      runColumn[cards[height - n]] = static_cast<std::uint8_t>(c);
      runCount[cards[height - n]] = static_cast<std::uint8_t>(n);
    }
    runs[c] = static_cast<std::uint8_t>(n);
  }
  const int capacity = Position::Capacity(emptyCells, emptyColumns, false);
  const int capacityToEmpty = emptyColumns ? Position::Capacity(emptyCells, emptyColumns, true) : 0;

  // Column to free cell.
  if (firstEmptyCell >= 0) {
    for (int s = 0; s < Position::kColumns; ++s) {
      const int height = p.heights[s];
      if (height == 0) continue;
      const int card = p.columns[s][height - 1];
      if (set == MoveSet::Likely) {
        // A card lying in sequence rarely needs a cell, unless it covers one that can go home;
        // nor does one that fits on another column.
        if (runs[s] >= 2 && !p.CanGoHome(p.columns[s][height - 2])) continue;
        if ((tops & kNeighbours.higher[card]) != 0) continue;
      }
      out.Add({Place::Column(s), Place::Cell(firstEmptyCell), 1}, {Code(card), Step::kToCell});
    }
  }

  // Onto a column's top card: the run that ends in a card fitting it, or a card from a free cell.
  for (int d = 0; d < Position::kColumns; ++d) {
    if (p.heights[d] == 0) continue;
    const int target = p.Top(d);
    for (const int card : kNeighbours.lower[target]) {
      if (card == 0) continue;
      const int s = runColumn[card];
      if (s != kNowhere && s != d && runCount[card] <= capacity) {
        out.Add({Place::Column(s), Place::Column(d), runCount[card]}, {Code(card), Code(target)});
      }
      const int cell = cellOf[card];
      if (cell != kNowhere) out.Add({Place::Cell(cell), Place::Column(d), 1}, {Code(card), Code(target)});
    }
  }

  // Into the first empty column: part or all of a run (not a whole column: the same position),
  // or a card from a free cell.
  if (firstEmptyColumn >= 0) {
    for (int s = 0; s < Position::kColumns; ++s) {
      const int height = p.heights[s];
      const int most = std::min<int>(runs[s], capacityToEmpty);
      for (int count = 1; count <= most && count < height; ++count) {
        // Splitting a run rarely helps, unless the card it bares can go home.
        if (set == MoveSet::Likely && count < runs[s] && !p.CanGoHome(p.columns[s][height - count - 1])) continue;
        out.Add({Place::Column(s), Place::Column(firstEmptyColumn), Code(count)},
                       {p.columns[s][height - count], Step::kToEmptyColumn});
      }
    }
    for (int i = 0; i < freeCells; ++i) {
      const int card = p.cells[i];
      if (card != 0) {
        out.Add({Place::Cell(i), Place::Column(firstEmptyColumn), 1}, {Code(card), Step::kToEmptyColumn});
      }
    }
  }

  // To the foundations (the safe ones were played already).
  for (int i = 0; i < freeCells; ++i) {
    const int card = p.cells[i];
    if (card != 0 && p.CanGoHome(card)) out.Add({Place::Cell(i), Place::Home(), 1}, {Code(card), Step::kToHome});
  }
  for (int s = 0; s < Position::kColumns; ++s) {
    const int card = p.Top(s);
    if (card != 0 && p.CanGoHome(card)) out.Add({Place::Column(s), Place::Home(), 1}, {Code(card), Step::kToHome});
  }
}

}  // namespace solver
