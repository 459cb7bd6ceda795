/*
 * Fills a card record and turns it into text, long for ToString and two characters for ShortName.
 */
#include "engine/Card.h"

namespace SolitaireEngine {

namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// Assigns field by field, because replacing the whole record would clear the moved flags.
void Card::SetCard(int newId, int newRank, int newSuit, bool opened) {
  id = newId;
  rank = newRank;
  suit = newSuit;
  isOpened = opened;
}

std::string Card::ToString() const {
  return "[Card: Id=" + std::to_string(id) + ", Rank=" + std::to_string(rank) +
         ", Suit=" + std::to_string(suit) + ", IsOpened=" + BoolText(isOpened) +
         ", IsRed=" + BoolText(IsRed()) + ", IsAce=" + BoolText(IsAce()) +
         ", IsKing=" + BoolText(IsKing()) + "]";
}

std::string Card::ShortName() const {
  static constexpr const char* kRanks = "A23456789TJQK";
  static constexpr const char* kSuits = "DHCS";  // by suit code
  // Must precede the indexing below: a default card has rank and suit -1.
  if (rank < ACE || rank > KING || suit < 0 || suit > 3) return "??";
  // Rank 13, suit 2 reads kRanks[12] and kSuits[2]: "KC".
  return {kRanks[rank - 1], kSuits[suit]};
}

}  // namespace SolitaireEngine
