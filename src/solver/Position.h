#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Card.h"
#include "solver/CardCode.h"
#include "solver/Move.h"

namespace solver {

// A FreeCell table in compact form: eight columns listed bottom to top, four free-cell slots
// and the top rank of each suit's foundation. Plain value, cheap to copy.
struct Position {
  static constexpr int kColumns = 8;
  static constexpr int kCells = 4;
  // The longest column FreeCell allows is 19 cards (seven dealt plus queen down to ace).
  static constexpr int kMaxHeight = 20;

  std::array<std::array<CardCode, kMaxHeight>, kColumns> columns{};
  std::array<std::uint8_t, kColumns> heights{};
  std::array<CardCode, kCells> cells{};
  std::array<std::uint8_t, kSuits> home{};

  // Card k of the deal goes onto column k mod 8, bottom to top.
  static Position FromDeal(const std::vector<SolitaireEngine::Card>& deal);
  static Position FromDealNumber(int dealNumber);

  CardCode Top(int column) const { return heights[column] ? columns[column][heights[column] - 1] : 0; }
  bool CanGoHome(int card) const { return home[SuitOf(card)] + 1 == RankOf(card); }
  int CardsHome() const { return home[0] + home[1] + home[2] + home[3]; }
  bool IsWon() const { return CardsHome() == kDeckSize; }

  int EmptyCells(int freeCells) const;
  int EmptyColumns() const;
  // Cards at the top of the column that form a run: each one lower and of the other colour.
  int RunLength(int column) const;
  // Largest run that may move at once; a target that is an empty column does not count.
  static int Capacity(int emptyCells, int emptyColumns, bool toEmptyColumn);

  // Checks a move against the rules with freeCells usable cells; never changes the position.
  bool IsLegal(const Move& move, int freeCells) const;
  // Applies a move known to be legal. Inline: the searches apply one per position they reach.
  void Apply(const Move& move) {
    CardCode moving[kMaxHeight];
    const int count = move.count;
    if (move.from.kind == PlaceKind::Column) {
      auto& h = heights[move.from.index];
      h = static_cast<std::uint8_t>(h - count);
      std::memcpy(moving, &columns[move.from.index][h], static_cast<std::size_t>(count));
    } else {
      moving[0] = cells[move.from.index];
      cells[move.from.index] = 0;
    }
    switch (move.to.kind) {
      case PlaceKind::Foundation:
        ++home[SuitOf(moving[0])];
        break;
      case PlaceKind::FreeCell:
        cells[move.to.index] = moving[0];
        break;
      case PlaceKind::Column: {
        auto& h = heights[move.to.index];
        std::memcpy(&columns[move.to.index][h], moving, static_cast<std::size_t>(count));
        h = static_cast<std::uint8_t>(h + count);
        break;
      }
    }
  }
  // IsLegal, then Apply; false (and no change) when illegal.
  bool TryApply(const Move& move, int freeCells);

  bool operator==(const Position&) const = default;
};

}  // namespace solver
