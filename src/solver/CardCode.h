#pragma once

#include <cstdint>

namespace solver {

// Cards are the game's ids 1..52 (suit * 13 + rank); 0 means no card.
using CardCode = std::uint8_t;

constexpr int kNoCard = 0;
constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kDeckSize = 52;

// Rank, suit and colour of every code, looked up rather than divided in the search's inner loops.
struct CardTables {
  std::uint8_t rank[kDeckSize + 1]{};
  std::uint8_t suit[kDeckSize + 1]{};
  std::uint8_t red[kDeckSize + 1]{};
  constexpr CardTables() {
    for (int card = 1; card <= kDeckSize; ++card) {
      rank[card] = static_cast<std::uint8_t>((card - 1) % kRanks + 1);
      suit[card] = static_cast<std::uint8_t>((card - 1) / kRanks);
      red[card] = suit[card] <= 1;
    }
  }
};
inline constexpr CardTables kCardTables{};

constexpr int RankOf(int card) { return kCardTables.rank[card]; }
constexpr int SuitOf(int card) { return kCardTables.suit[card]; }
constexpr bool IsRed(int card) { return kCardTables.red[card] != 0; }
constexpr int MakeCard(int suit, int rank) { return suit * kRanks + rank; }

// True when upper may lie on lower in a column: one rank lower and the other colour.
constexpr bool Stacks(int upper, int lower) {
  return RankOf(upper) + 1 == RankOf(lower) && IsRed(upper) != IsRed(lower);
}

}  // namespace solver
