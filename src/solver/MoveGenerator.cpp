#include "solver/MoveGenerator.h"

#include <algorithm>
#include <array>
#include <bit>

namespace solver {
namespace {

std::uint8_t Code(int card) { return static_cast<std::uint8_t>(card); }

// The two cards each card may be put on (one rank higher, of the other colour), as bits by code.
struct NeighbourTables {
  std::uint64_t higher[kDeckSize + 1]{};
  constexpr NeighbourTables() {
    for (int card = 1; card <= kDeckSize; ++card) {
      const int first = IsRed(card) ? 2 : 0;  // the other colour's suits
      for (int suit = first; suit < first + 2; ++suit) {
        if (RankOf(card) < kRanks) higher[card] |= std::uint64_t{1} << MakeCard(suit, RankOf(card) + 1);
      }
    }
  }
};
constexpr NeighbourTables kNeighbours{};

std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

}  // namespace

void MoveGenerator::Generate(const Position& p, int freeCells, MoveList& out, MoveSet set,
                             const Heuristic::ColumnCounts* columns) {
  out.Clear();
  // The cards in the free cells and the column tops, as bits.
  std::uint64_t inCells = 0;
  std::uint64_t tops = 0;

  int firstEmptyCell = -1;
  int emptyCells = 0;
  for (int i = 0; i < freeCells; ++i) {
    const int card = p.cells[i];
    if (card == 0) {
      if (firstEmptyCell < 0) firstEmptyCell = i;
      ++emptyCells;
    } else {
      inCells |= Bit(card);
    }
  }
  int firstEmptyColumn = -1;
  int emptyColumns = 0;
  std::array<std::uint8_t, Position::kColumns> runs;
  for (int c = 0; c < Position::kColumns; ++c) {
    const int height = p.heights[c];
    runs[c] = 0;
    if (height == 0) {
      if (firstEmptyColumn < 0) firstEmptyColumn = c;
      ++emptyColumns;
      continue;
    }
    const auto& cards = p.columns[c];
    int run = 1;
    if (columns) {
      run = columns[c].topRun;
    } else {
      while (run < height && Stacks(cards[height - run], cards[height - run - 1])) ++run;
    }
    tops |= Bit(cards[height - 1]);
    runs[c] = static_cast<std::uint8_t>(run);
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

  // Onto a column's top card: part or all of a top run, or a card from a free cell. Each card
  // that could move is tested against the column tops at once; most fit none.
  std::array<std::uint8_t, kDeckSize + 1> topColumn;  // read only for cards in tops
  for (int c = 0; c < Position::kColumns; ++c) {
    if (p.heights[c] != 0) topColumn[p.Top(c)] = static_cast<std::uint8_t>(c);
  }
  for (int s = 0; s < Position::kColumns; ++s) {
    const int height = p.heights[s];
    const int most = std::min<int>(runs[s], capacity);
    for (int count = 1; count <= most; ++count) {
      const int card = p.columns[s][height - count];
      for (std::uint64_t onto = kNeighbours.higher[card] & tops; onto != 0; onto &= onto - 1) {
        const int target = std::countr_zero(onto);
        out.Add({Place::Column(s), Place::Column(topColumn[target]), Code(count)}, {Code(card), Code(target)});
      }
    }
  }
  for (int i = 0; i < freeCells; ++i) {
    const int card = p.cells[i];
    if (card == 0) continue;
    for (std::uint64_t onto = kNeighbours.higher[card] & tops; onto != 0; onto &= onto - 1) {
      const int target = std::countr_zero(onto);
      out.Add({Place::Cell(i), Place::Column(topColumn[target]), 1}, {Code(card), Code(target)});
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
  std::uint64_t needed = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    if (p.home[suit] < kRanks) needed |= Bit(MakeCard(suit, p.home[suit] + 1));
  }
  if ((needed & inCells) != 0) {
    for (int i = 0; i < freeCells; ++i) {
      if (p.cells[i] != 0 && (needed & Bit(p.cells[i]))) out.Add({Place::Cell(i), Place::Home(), 1}, {p.cells[i], Step::kToHome});
    }
  }
  if ((needed & tops) != 0) {
    for (int s = 0; s < Position::kColumns; ++s) {
      const int card = p.Top(s);
      if (card != 0 && (needed & Bit(card))) out.Add({Place::Column(s), Place::Home(), 1}, {Code(card), Step::kToHome});
    }
  }
}

}  // namespace solver
