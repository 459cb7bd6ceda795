/*
 * Deals by drawing from an ordered pack with a seeded generator, so a seed always gives the same
 * order.
 */
#include "engine/FreeCellDeals.h"

#include <array>

namespace SolitaireEngine {

int FreeCellDeals::RNG::Next() {
  state = state * 214013u + 2531011u;
  // Keeps bits 16 to 30, giving 0..32767.
  return static_cast<int>((state >> 16) & 0x7FFFu);
}

std::vector<Card> FreeCellDeals::GetDeal(int seed) {
  // Within each rank: clubs, diamonds, hearts, spades.
  static constexpr std::array<int, 4> kSuitOrder{2, 0, 1, 3};
  std::vector<Card> pack;
  pack.reserve(52);
  for (int rank = Card::ACE; rank <= Card::KING; ++rank) {
    for (int suit : kSuitOrder) pack.emplace_back(suit * 13 + rank, rank, suit, false);
  }

  RNG rng(seed);
  std::vector<Card> deal;
  deal.reserve(52);
  for (auto n = pack.size(); n > 0; --n) {
    // Seed 1 first draws 41; 41 % 52 picks pack[41], the jack of diamonds.
    const auto i = static_cast<std::size_t>(rng.Next()) % n;
    deal.push_back(pack[i]);
    // The last card fills the gap.
    pack[i] = pack[n - 1];
  }
  return deal;
}

}  // namespace SolitaireEngine
